/*
 * Steps the main window through its size classes and puts it in the centre, in a corner or on top.
 * Measures come from the layout functions, while the placing goes out through hooks that move the
 * controls and the window. The marked class lives in the shared command facts and the picture area
 * in the session, so other code sees a change there. After each change of the facts the
 * FactsChanged hook has to run, or the menus would show the old state.
 */
#include "shell/WindowPlacementController.h"

#include <QRect>
#include <QSize>

#include "model/AppState.h"
#include "platform/Platform.h"
#include "session/CommandFacts.h"

namespace quorvane {

// Session, platform, facts and window are held by reference and must outlive the controller. The
// map of controls is its own copy, so a widget added to the caller's map later is not found here.
WindowPlacementController::WindowPlacementController(AppState& session, Platform& platform,
                                                     CommandFacts& facts, QWidget& window,
                                                     QHash<QString, QWidget*> controls, Hooks hooks)
    : Session(session), Plat(platform), Facts(facts), Window(window), Controls(std::move(controls)),
      Do(std::move(hooks))
{
}

// Compared in upper case, so the launch mode counts however its letters were typed.
bool WindowPlacementController::Locator() const
{
    return Session.LaunchMode.toUpper() == QLatin1String("LOCATOR");
}

void WindowPlacementController::ApplyLayoutRows(SizeClass c, const QStringList& only, bool except)
{
    for (const LayoutRow& row : LayoutTable()) {
        if (only.contains(row.Control) == except)
            continue;
        const LayoutPlace& p = row.For(c);
        // Unset measures go to the hook as they are. For lblScenes, Huge passes only the left edge
        // 12220, and its top of 120 stays from the layout before.
        Do.PlaceControl(Control(row.Control), p.Left, p.Top, p.Width, p.Height);
    }
}

void WindowPlacementController::MarkSizeClass(SizeClass c)
{
    Facts.Size = c;
    Do.FactsChanged();  // the check mark in Window > Size
    const TwipsSize area = PictureArea(c);
    Session.PictureAreaWidth = qint16(area.Width);
    Session.PictureAreaHeight = qint16(area.Height);
}

std::optional<SizeClass> WindowPlacementController::MarkedSizeClass() const
{
    return Facts.Size;
}

// The current window size decides the new one: an editor coming from Huge is 15000 wide and
// becomes 9165 by 7000 for Small. The size must therefore be asked before PlaceWindow, and
// centring must follow it.
void WindowPlacementController::Arrange(bool small)
{
    const SizeClass c = small ? SizeClass::Small : SizeClass::Large;
    MarkSizeClass(c);
    ApplyLayoutRows(c, {}, true);
    const TwipsSize size = ArrangedWindowSize(small, Do.WindowSize(), Plat.ScreenTwips().width());
    Do.PlaceWindow(std::nullopt, std::nullopt, size.Width, size.Height);
    Center();
}

void WindowPlacementController::ArrangeHuge()
{
    const QStringList first = {QStringLiteral("FileTabs"), QStringLiteral("frmSceneSave")};
    // The tabs and the save frame are placed while the window still has its old size; the second
    // call, with except true, places the remaining rows once it has grown.
    ApplyLayoutRows(SizeClass::Huge, first, false);
    MarkSizeClass(SizeClass::Huge);
    const TwipsSize size = HugeWindowSize(Locator());
    Do.PlaceWindow(std::nullopt, std::nullopt, size.Width, size.Height);
    ApplyLayoutRows(SizeClass::Huge, first, true);
    Center();
}

// Asks the hook for the window's size at the time of the call, so a caller that resizes must do so
// first.
void WindowPlacementController::Center()
{
    if (Session.ClosingFile)
        return;  // closing the last file keeps the window where it is
    const QSize screen = Plat.ScreenTwips();
    const TwipsPoint p =
        CenteredPlace({double(screen.width()), double(screen.height())}, Do.WindowSize());
    Do.PlaceWindow(p.Left, p.Top, std::nullopt, std::nullopt);
}

// From Large the steps are Huge, Small, Large; where Huge is not offered, Small follows at once.
// The editor's arrangement runs in full even for a viewer, whose own measures then replace parts
// of it.
void WindowPlacementController::StepSize()
{
    if (const std::optional<SizeClass> current = MarkedSizeClass()) {
        const SizeClass next = NextSizeClass(*current, Facts.HugeOffered);
        switch (next) {
        case SizeClass::Huge:
            ArrangeHuge();
            break;
        case SizeClass::Large:
            Arrange(false);
            break;
        case SizeClass::Small:
            Arrange(true);
            break;
        }
        if (Session.ViewerMode) {
            const ViewerSize v = ViewerWindowSize(next, Locator());
            // For a Huge locator only the list height, 8400, is set, and the window keeps the size
            // from ArrangeHuge.
            if (v.Window)
                Do.PlaceWindow(std::nullopt, std::nullopt, v.Window->Width, v.Window->Height);
            if (v.ListHeight)
                Do.PlaceControl(Control(QStringLiteral("lstSceneNames")), std::nullopt,
                                std::nullopt, std::nullopt, *v.ListHeight);
            MarkSizeClass(next);
            Do.PlaceControl(Control(QStringLiteral("cmdDemoBack")), 2400, 0, std::nullopt,
                            std::nullopt);
            Do.PlaceControl(Control(QStringLiteral("cmdDemoForward")), 2895, 0, std::nullopt,
                            std::nullopt);
            // Centred even while a last file closes: the viewer has none to close.
            const QSize screen = Plat.ScreenTwips();
            // The size is asked again, since the viewer's window may differ from the one Center
            // worked with.
            const TwipsPoint p =
                CenteredPlace({double(screen.width()), double(screen.height())}, Do.WindowSize());
            Do.PlaceWindow(p.Left, p.Top, std::nullopt, std::nullopt);
        }
    }
    // Asked for on each call in a viewer, also when no class was marked and no step took place.
    if (Session.ViewerMode)
        Do.FocusViewerOK();
}

void WindowPlacementController::PlaceInCorner(Corner corner)
{
    // Beside a panel, not under it: the whole frame stays in view.
    const QRect area = Plat.AvailableTwips();
    // With an area starting at 600 and 14400 wide, a window of 9165 goes to 5835 in a right corner
    // and to 600 in a left one.
    const TwipsPoint p = CornerPlace(
        corner, {double(area.x()), double(area.y()), double(area.width()), double(area.height())},
        Do.WindowSize());
    Do.PlaceWindow(p.Left, p.Top, std::nullopt, std::nullopt);
}

void WindowPlacementController::SetOnTop(bool onTop)
{
    Plat.SetTopmost(Window, onTop);
    // Must precede FactsChanged, which would otherwise announce the old order.
    Facts.OnTop = onTop;
    Do.FactsChanged();  // the check marks in Window > Order
}

}  // namespace quorvane
