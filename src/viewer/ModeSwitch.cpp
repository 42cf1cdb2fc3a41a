// The operator's mode key: Shift+Ctrl+Alt with a key in the scene-text box
// switches a viewer to the editor and back. Each switch keeps the look of the
// mode it leaves, so the way back restores that mode as it was. A
// controller's run stays one: its busy marker stays while the editor is on, the
// count-down and an abort wait for the viewer's return, and an end from the
// editor leaves the markers as the viewer's end would.
#include <QKeyEvent>
#include <QMenuBar>

#include "shell/WindowPlacementController.h"
#include "ui/frmMain.h"
#include "viewer/ModeSwitch.h"
#include "viewer/ViewerSession.h"

using namespace quorvane;

std::shared_ptr<ModeLayout> frmMain::CaptureModeLayout() const
{
    auto layout = std::make_shared<ModeLayout>();
    QList<QWidget*> widgets;
    for (QPushButton* b : Picture1->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        widgets << b;
    for (const LayoutRow& row : LayoutTable())
        widgets << Placement->Control(row.Control);
    for (QWidget* w : widgets)
        layout->Controls << ModeLayout::Control{w, TwipsOf(w), w->isHidden()};
    QList<QAction*> menus = menuBar()->actions();
    for (QAction* item : Commands.HiddenInViewerItems())
        if (!menus.contains(item))
            menus << item;
    for (QAction* menu : menus)
        layout->Menus.emplace_back(menu, menu->isVisible());
    layout->MenuBarHidden = menuBar()->isHidden();
    layout->OperatorMsgReadOnly = txtOperatorMsg->isReadOnly();
    layout->OkDefault = cmdOK->isDefault();
    layout->Left = WindowLeft;
    layout->Top = WindowTop;
    layout->Width = WindowWidth;
    layout->Height = WindowHeight;
    layout->Class = Placement->MarkedSizeClass();
    layout->Title = windowTitle();
    return layout;
}

void frmMain::RestoreModeLayout(const ModeLayout& layout)
{
    for (const ModeLayout::Control& c : layout.Controls) {
        if (!c.Twips.isNull())
            SetTwips(c.Widget, c.Twips.left(), c.Twips.top(), c.Twips.width(), c.Twips.height());
        c.Widget->setHidden(c.Hidden);
    }
    for (const auto& [menu, visible] : layout.Menus)
        menu->setVisible(visible);
    menuBar()->setHidden(layout.MenuBarHidden);
    txtOperatorMsg->setReadOnly(layout.OperatorMsgReadOnly);
    cmdOK->setDefault(layout.OkDefault);
    if (layout.Class)
        Placement->MarkSizeClass(*layout.Class);
    SetWindowTwips(layout.Left, layout.Top, layout.Width, layout.Height);
    setWindowTitle(layout.Title);
}

void frmMain::KeepEditorLayout()
{
    OtherModeLayout = CaptureModeLayout();
}

bool frmMain::txtOperatorMsg_KeyDown(const QKeyEvent& key)
{
    constexpr Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // A key with all three held; the three going down alone are not yet the key.
    const int k = key.key();
    if ((key.modifiers() & all) != all || k == Qt::Key_Shift || k == Qt::Key_Control
        || k == Qt::Key_Alt || k == Qt::Key_Meta || k == Qt::Key_AltGr || !frmSceneSave->isHidden())
        return false;
    const QString question =
        ViewerMode ? QStringLiteral("Enter Editor Mode?") : QStringLiteral("Enter Viewer Mode?");
    if (Plat.MsgBox(question, Platform::Buttons::OkCancel) != Platform::Answer::Ok)
        return true;
    if (ViewerMode)
        EnterEditorMode();
    else
        EnterViewerMode();
    return true;
}

void frmMain::EnterEditorMode()
{
    const std::shared_ptr<ModeLayout> editor = std::exchange(OtherModeLayout, CaptureModeLayout());
    ViewerMode = false;
    Viewer->HonourAborts(false);
    ViewerPreview = false;
    if (editor)
        RestoreModeLayout(*editor);
    // The commands as the editor has them: all of them with a file open, and
    // with none the file commands only, as start-up leaves them.
    SetCommandAvailability(true, true);
    if (!FileIsOpen())
        SetCommandAvailability(false, false);
    txtOperatorMsg->setFocus();
}

void frmMain::EnterViewerMode()
{
    const std::shared_ptr<ModeLayout> viewer = std::exchange(OtherModeLayout, CaptureModeLayout());
    ViewerMode = true;
    // Without a controller the viewer is a preview: it has no markers, and it
    // ends as the editor does, so that nothing unsaved is lost.
    ViewerPreview = !ControlledRun();
    SetCommandAvailability(true, true);
    if (viewer) {
        RestoreModeLayout(*viewer);
    } else {
        FileTabs->hide();
        SetTwips(cmdWindowSize, 1450, std::nullopt);
        cmdWindowSize->show();
        cmdOK->show();
        for (QPushButton* b : {cmdDemoBack, cmdDemoForward, cmdSceneSearch})
            b->hide();
        const ViewerSize size =
            ViewerWindowSize(Placement->MarkedSizeClass().value_or(SizeClass::Large), false);
        if (size.Window)
            SetWindowTwips(std::nullopt, std::nullopt, size.Window->Width, size.Window->Height);
        Placement->Center();
        cmdOK->setDefault(true);
    }
    if (!cmdOK->isHidden())
        cmdOK->setFocus();
    // An abort that waited while the editor was on ends the viewer now.
    Viewer->HonourAborts(true);
}
