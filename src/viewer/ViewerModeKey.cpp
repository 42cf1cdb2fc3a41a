// The operator's mode key: Shift+Ctrl+Alt with a key in the scene-text box
// switches a viewer to the editor and back. Each switch keeps the look of the
// mode it leaves, so the way back restores that mode as it was. A
// controller's run stays one: its busy marker stays while the editor is on, the
// count-down and an abort wait for the viewer's return, and an end from the
// editor leaves the markers as the viewer's end would.
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

#include "model/AppState.h"
#include "platform/Platform.h"
#include "viewer/ModeLayout.h"
#include "viewer/ViewerController.h"
#include "viewer/ViewerSession.h"

namespace quorvane {

std::shared_ptr<ModeLayout> ViewerController::CaptureModeLayout() const
{
    auto layout = std::make_shared<ModeLayout>();
    QList<QWidget*> widgets;
    for (QPushButton* b : W.ToolBar.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        widgets << b;
    for (const LayoutRow& row : LayoutTable())
        widgets << Placement.Control(row.Control);
    for (QWidget* w : widgets)
        layout->Controls << ModeLayout::Control{w, Place.Of(w), w->isHidden()};
    QList<QAction*> menus = W.MenuBar.actions();
    for (QAction* item : Ask.HiddenMenus())
        if (!menus.contains(item))
            menus << item;
    for (QAction* menu : menus)
        layout->Menus.emplace_back(menu, menu->isVisible());
    layout->MenuBarHidden = W.MenuBar.isHidden();
    layout->OperatorMsgReadOnly = W.txtOperatorMsg.isReadOnly();
    layout->OkDefault = W.cmdOK.isDefault();
    const QRectF window = Place.OfWindow();
    layout->Left = window.left();
    layout->Top = window.top();
    layout->Width = window.width();
    layout->Height = window.height();
    layout->Class = Placement.MarkedSizeClass();
    layout->Title = Ask.Title();
    return layout;
}

void ViewerController::RestoreModeLayout(const ModeLayout& layout)
{
    for (const ModeLayout::Control& c : layout.Controls) {
        if (!c.Twips.isNull())
            Place.Set(c.Widget, c.Twips.left(), c.Twips.top(), c.Twips.width(), c.Twips.height());
        c.Widget->setHidden(c.Hidden);
    }
    for (const auto& [menu, visible] : layout.Menus)
        menu->setVisible(visible);
    W.MenuBar.setHidden(layout.MenuBarHidden);
    W.txtOperatorMsg.setReadOnly(layout.OperatorMsgReadOnly);
    W.cmdOK.setDefault(layout.OkDefault);
    if (layout.Class)
        Placement.MarkSizeClass(*layout.Class);
    Place.SetWindow(layout.Left, layout.Top, layout.Width, layout.Height);
    Ask.SetTitle(layout.Title);
}

void ViewerController::KeepEditorLayout()
{
    OtherModeLayout = CaptureModeLayout();
}

bool ViewerController::txtOperatorMsg_KeyDown(const QKeyEvent& key)
{
    constexpr Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // A key with all three held; the three going down alone are not yet the key.
    const int k = key.key();
    if ((key.modifiers() & all) != all || k == Qt::Key_Shift || k == Qt::Key_Control
        || k == Qt::Key_Alt || k == Qt::Key_Meta || k == Qt::Key_AltGr || Ask.PanelOpen())
        return false;
    const QString question = Session.ViewerMode ? QStringLiteral("Enter Editor Mode?")
                                                : QStringLiteral("Enter Viewer Mode?");
    if (Plat.MsgBox(question, Platform::Buttons::OkCancel) != Platform::Answer::Ok)
        return true;
    if (Session.ViewerMode)
        EnterEditorMode();
    else
        EnterViewerMode();
    return true;
}

void ViewerController::EnterEditorMode()
{
    const std::shared_ptr<ModeLayout> editor = std::exchange(OtherModeLayout, CaptureModeLayout());
    Session.ViewerMode = false;
    Viewer.HonourAborts(false);
    Session.ViewerPreview = false;
    if (editor)
        RestoreModeLayout(*editor);
    // The commands as the editor has them: all of them with a file open, and
    // with none the file commands only, as start-up leaves them.
    Ask.AllowCommands(true, true);
    if (!FileIsOpen())
        Ask.AllowCommands(false, false);
    W.txtOperatorMsg.setFocus();
}

void ViewerController::EnterViewerMode()
{
    const std::shared_ptr<ModeLayout> viewer = std::exchange(OtherModeLayout, CaptureModeLayout());
    Session.ViewerMode = true;
    // Without a controller the viewer is a preview: it has no markers, and it
    // ends as the editor does, so that nothing unsaved is lost.
    Session.ViewerPreview = !Viewer.Controlled();
    Ask.AllowCommands(true, true);
    if (viewer) {
        RestoreModeLayout(*viewer);
    } else {
        W.FileTabs.hide();
        Place.Set(&W.cmdWindowSize, 1450, std::nullopt, std::nullopt, std::nullopt);
        W.cmdWindowSize.show();
        W.cmdOK.show();
        for (QPushButton* b : {&W.cmdDemoBack, &W.cmdDemoForward, &W.cmdSceneSearch})
            b->hide();
        const ViewerSize size =
            ViewerWindowSize(Placement.MarkedSizeClass().value_or(SizeClass::Large), false);
        if (size.Window)
            Place.SetWindow(std::nullopt, std::nullopt, size.Window->Width, size.Window->Height);
        Placement.Center();
        W.cmdOK.setDefault(true);
    }
    if (!W.cmdOK.isHidden())
        W.cmdOK.setFocus();
    // An abort that waited while the editor was on ends the viewer now.
    Viewer.HonourAborts(true);
}

}  // namespace quorvane
