// Size classes, centring, corners and stacking order of the main window.
#include "shell/WindowLayout.h"
#include "ui/frmMain.h"

using namespace quorvane;

// Finds the widget for a row of the layout table, or null for a name not listed. The table's names
// all have an entry here; a new row needs one as well, or ApplyLayoutRows would hand a null widget
// to SetTwips.
QWidget* frmMain::LayoutControl(const QString& name) const
{
    const QHash<QString, QWidget*> controls = {
        {QStringLiteral("Picture1"), Picture1},
        {QStringLiteral("Picture2"), Picture2},
        {QStringLiteral("hsbMovePicHoriz"), hsbMovePicHoriz},
        {QStringLiteral("hsbMovePicVert"), hsbMovePicVert},
        {QStringLiteral("txtOperatorMsg"), txtOperatorMsg},
        {QStringLiteral("txtOperatorScreen"), txtOperatorScreen},
        {QStringLiteral("txtTimeOut"), txtTimeOut},
        {QStringLiteral("lblScenes"), lblScenes},
        {QStringLiteral("lblCount"), lblCount},
        {QStringLiteral("lstSceneNames"), lstSceneNames},
        {QStringLiteral("lstSceneScreen"), lstSceneScreen},
        {QStringLiteral("lblinfo"), lblinfo},
        {QStringLiteral("txtInfoRead"), txtInfoRead},
        {QStringLiteral("txtInfoScreen"), txtInfoScreen},
        {QStringLiteral("frmSceneSave"), frmSceneSave},
        {QStringLiteral("FileTabs"), FileTabs},
    };
    return controls.value(name);
}

void frmMain::ApplyLayoutRows(SizeClass c, const QStringList& only, bool except)
{
    for (const LayoutRow& row : LayoutTable()) {
        // With except false only the listed controls are placed, with except true all the others.
        // An empty list with except true therefore lays out the whole table.
        if (only.contains(row.Control) == except)
            continue;
        const LayoutPlace& p = row.For(c);
        SetTwips(LayoutControl(row.Control), p.Left, p.Top, p.Width, p.Height);
    }
}

void frmMain::MarkSizeClass(SizeClass c)
{
    // Set before UpdateCommands, which would otherwise mark the previous size in the menu.
    Facts.Size = c;
    UpdateCommands();  // the check mark in Window > Size
    const TwipsSize area = PictureArea(c);
    // The largest area, 12220 by 8280, fits the 16-bit fields.
    PictureAreaWidth = qint16(area.Width);
    PictureAreaHeight = qint16(area.Height);
}

std::optional<SizeClass> frmMain::MarkedSizeClass() const
{
    return Facts.Size;
}

// Switches to Small or Large: mark the class, place the controls, resize, then centre. A window
// with a viewer's width usually keeps its size here, and cmdWindowSize_Click sets it afterwards.
void frmMain::ArrangeWindow(bool small)
{
    const SizeClass c = small ? SizeClass::Small : SizeClass::Large;
    MarkSizeClass(c);
    ApplyLayoutRows(c, {}, true);
    const TwipsSize size =
        ArrangedWindowSize(small, {WindowWidth, WindowHeight}, Plat.ScreenTwips().width());
    SetWindowTwips(std::nullopt, std::nullopt, size.Width, size.Height);
    // Last, because centring works from the window's width and height and would be off if the
    // resize came after it.
    CenterWindow();
}

// Places the controls in two passes around the resize: FileTabs and frmSceneSave before it, the
// others after it. Both passes use the same list with opposite except values, so each row is
// placed exactly once.
void frmMain::mnuHuge_Click()
{
    const QStringList first = {QStringLiteral("FileTabs"), QStringLiteral("frmSceneSave")};
    ApplyLayoutRows(SizeClass::Huge, first, false);
    MarkSizeClass(SizeClass::Huge);
    const TwipsSize size = HugeWindowSize(LaunchMode.toUpper() == QLatin1String("LOCATOR"));
    SetWindowTwips(std::nullopt, std::nullopt, size.Width, size.Height);
    ApplyLayoutRows(SizeClass::Huge, first, true);
    CenterWindow();
}

// Moves the window without resizing it, as only left and top are passed on.
void frmMain::CenterWindow()
{
    if (ClosingFile)
        return;  // closing the last file keeps the window where it is
    const QSize screen = Plat.ScreenTwips();
    const TwipsPoint p = CenteredPlace({double(screen.width()), double(screen.height())},
                                       {WindowWidth, WindowHeight});
    SetWindowTwips(p.Left, p.Top);
}

void frmMain::cmdWindowSize_Click()
{
    const std::optional<SizeClass> current = MarkedSizeClass();
    // Without a marked class there is nothing to step from, so the window stays as it is and only
    // the focus is handled.
    if (current) {
        const SizeClass next = NextSizeClass(*current, Facts.HugeOffered);
        switch (next) {
        case SizeClass::Huge:
            mnuHuge_Click();
            break;
        case SizeClass::Large:
            ArrangeWindow(false);
            break;
        case SizeClass::Small:
            ArrangeWindow(true);
            break;
        }
        // The step above used the editor's measures; a viewer now gets its own on top. A locator
        // stepping from Small to Large ends at 11450 by 7250 with a scene list 6353 high.
        if (ViewerMode) {
            const bool locator = LaunchMode.toUpper() == QLatin1String("LOCATOR");
            const ViewerSize v = ViewerWindowSize(next, locator);
            // Unset for the Huge locator, which keeps the 15000 by 9300 that mnuHuge_Click gave
            // it.
            if (v.Window)
                SetWindowTwips(std::nullopt, std::nullopt, v.Window->Width, v.Window->Height);
            if (v.ListHeight)
                SetTwips(lstSceneNames, std::nullopt, std::nullopt, std::nullopt, *v.ListHeight);
            MarkSizeClass(next);
            SetTwips(cmdDemoBack, 2400, 0);
            SetTwips(cmdDemoForward, 2895, 0);
            // Centred again because the window may have changed size since the first centring.
            // CenterWindow is not used, as it does nothing while ClosingFile is set.
            const QSize screen = Plat.ScreenTwips();
            const TwipsPoint p = CenteredPlace({double(screen.width()), double(screen.height())},
                                               {WindowWidth, WindowHeight});
            SetWindowTwips(p.Left, p.Top);
        }
    }
    // Outside the step, so a viewer's OK button gets the focus back even when no class was marked;
    // a hidden button is left alone.
    if (ViewerMode && !cmdOK->isHidden())
        cmdOK->setFocus();
}

void frmMain::PlaceInCorner(Corner corner)
{
    // Beside a panel, not under it: the whole frame stays in view.
    const QRect area = Plat.AvailableTwips();
    // The area's own left and top are passed along, since a panel at the left or top edge makes it
    // start beyond 0.
    const TwipsPoint p = CornerPlace(
        corner, {double(area.x()), double(area.y()), double(area.width()), double(area.height())},
        {WindowWidth, WindowHeight});
    SetWindowTwips(p.Left, p.Top);
}

void frmMain::mnuUpperLeft_Click()
{
    PlaceInCorner(Corner::UpperLeft);
}

void frmMain::mnuUpperRight_Click()
{
    PlaceInCorner(Corner::UpperRight);
}

void frmMain::mnuLowerLeft_Click()
{
    PlaceInCorner(Corner::LowerLeft);
}

void frmMain::mnuLowerRight_Click()
{
    PlaceInCorner(Corner::LowerRight);
}

// Sets both check marks explicitly, so exactly one is on afterwards, even if the entry was already
// checked and the click toggled it. mnuNotOnTop_Click is its mirror image.
void frmMain::mnuOnTop_Click()
{
    Plat.SetTopmost(*this, true);
    mnuNotOnTop->setChecked(false);
    mnuOnTop->setChecked(true);
}

void frmMain::mnuNotOnTop_Click()
{
    Plat.SetTopmost(*this, false);
    mnuNotOnTop->setChecked(true);
    mnuOnTop->setChecked(false);
}
