// Which commands can be used. One table lists every command that availability
// touches and the part each plays; start-up, the editor and the viewer apply
// it, so a new command is added in one place.
#include <QMenuBar>

#include "ui/frmMain.h"
#include "ui/frmSearchList.h"

// The pointer's type picks the constructor, so menu actions and widgets can stand in one table. An
// entry is given one of the two.
frmMain::Command::Command(QAction* action, unsigned roles) : Action(action), Roles(roles) {}

frmMain::Command::Command(QWidget* widget, unsigned roles) : Widget(widget), Roles(roles) {}

// Action is tried first and Widget is then used without a test, so an entry needs a valid pointer
// in one of them.
void frmMain::Command::SetEnabled(bool enabled) const
{
    if (Action)
        Action->setEnabled(enabled);
    else
        Widget->setEnabled(enabled);
}

// Works in one direction only: SetEnabled does not show a hidden command again.
void frmMain::Command::Hide() const
{
    if (Action)
        Action->setVisible(false);
    else
        Widget->hide();
}

// The entries copy the pointers as they are now, so the menus and buttons must exist before this
// runs.
void frmMain::BuildCommandTable()
{
    // The roles are bits, joined with | here and tested with & by the loops below.
    constexpr unsigned Edit = EditingCommand, File = FileCommand, Off = ViewerDisabled,
                       Hidden = ViewerHidden, On = ViewerEnabled;
    // For example, cmdSave follows the editor's state and is both disabled and hidden in the
    // viewer, while cmdZoom follows the editor's state but is always enabled in the viewer.
    // mnuExit has only the file role, so the viewer's passes leave it alone.
    Commands = {
        // The editing commands, in the order the editor sets them.
        {mnuPrint, Edit},
        {mnuExportBooklet, Edit | Off | Hidden},
        {mnuSearchSceneInformation, Edit},
        {mnuInformation, Edit},
        {mnuSaveProject, Edit | Off},
        {mnuSaveAsProject, Edit | Off},
        {mnuManagePictureList, Edit | Off},
        {mnuRenameScene, Edit | Off},
        {mnuAddArrow, Edit | Off},
        {mnuAddTag, Edit | Off},
        {mnuZoomScene, Edit},
        {mnuUnZoomScene, Edit},
        {mnuRevertScene, Edit},
        {mnuCopyScene, Edit | Off},
        {mnuPasteBuffer, Edit | Off},
        {mnuCopyBuffer, Edit | Off},
        {mnuNewScene, Edit | Off},
        {mnuSearchScenes, Edit},
        {mnuDeleteScene, Edit | Off},
        {mnublinking, Edit | Off},
        {mnuarrowtext, Edit | Off},
        {mnuDeleteArrow, Edit | Off},
        {mnuRed, Edit | Off},
        {mnuGreen, Edit | Off},
        {mnuBlue, Edit | Off},
        {mnuYellow, Edit | Off},
        {mnusizearrow->menuAction(), Edit | Off},
        {mnuRotateArrowUp, Edit | Off},
        {mnuRotateArrowLeft, Edit | Off},
        {mnuRotateArrowDown, Edit | Off},
        {mnuRotateArrowRight, Edit | Off},
        {mnuFindNextCheckedBox, Edit | Off},
        {mnuCheckMarkSearch, Edit | Off},
        {mnuClearCheckBoxes, Edit | Off},
        {mnuChangePictureLocations, Edit},
        {cmdSave, Edit | Off | Hidden},
        {cmdAddArrow, Edit | Off | Hidden},
        {cmdTag, Edit | Hidden},
        {cmdUnZoom, Edit | On},
        {cmdZoom, Edit | On},
        {cmdRevertScene, Edit | On},
        {lstSceneNames, Edit},
        // The file commands.
        {cmdOpenFile, File | Off | Hidden},
        {mnuNewProject, File | Off},
        {mnuOpenProject, File},
        {mnuExit, File},
        // What only the viewer's fixed layout touches: no menu bar, no history.
        {cmdLaunchArchive, Off | Hidden},
        {cmdBack, Hidden},
        {cmdForward, Hidden},
        {Picture1, On},
        {mnuFile->menuAction(), Hidden},
        {mnuPictures->menuAction(), Hidden},
        {mnuScenes->menuAction(), Hidden},
        {mnuArrows->menuAction(), Hidden},
        {mnufont->menuAction(), Hidden},
        {mnuDefaultS->menuAction(), Hidden},
        {mnuLaunch->menuAction(), Hidden},
        {mnuWindow->menuAction(), Hidden},
        {mnuHelp->menuAction(), Hidden},
    };
}

// Leaves the file commands as they are, so a project can still be opened when there is nothing to
// edit. CloseEditPanel calls it after enabling everything, and the order matters: the other way
// round, editing would come back.
void frmMain::DisableEditingCommands()
{
    for (const Command& c : Commands)
        if (c.Roles & EditingCommand)
            c.SetEnabled(false);
}

void frmMain::SetCommandAvailability(bool enable, bool includeFileCommands)
{
    // In the viewer both arguments are ignored and the fixed layout is applied again, so closing a
    // panel there cannot enable editing.
    if (ViewerMode) {
        ApplyViewerCommands();
        return;
    }
    SearchListWindow->DropDefaultButton();
    // Enabling is not enough for these two: with enable true and BackWasEnabled false, Back stays
    // off.
    cmdBack->setEnabled(enable && History.BackWasEnabled);
    cmdForward->setEnabled(enable && History.ForwardWasEnabled);
    for (const Command& c : Commands)
        if (c.Roles & EditingCommand)
            c.SetEnabled(enable);
    // Stays on even when enable is false; only the viewer turns it off.
    Image1->setEnabled(true);
    // When false, the file commands keep their present state rather than being disabled.
    if (includeFileCommands)
        for (const Command& c : Commands)
            if (c.Roles & FileCommand)
                c.SetEnabled(enable);
    UpdateUndoCommands();  // Undo and Redo also depend on their stack
}

// Sets fixed states rather than toggling them, so SetCommandAvailability may call it any number of
// times with the same result.
void frmMain::ApplyViewerCommands()
{
    Image1->setEnabled(false);
    for (const Command& c : Commands)
        if (c.Roles & ViewerDisabled)
            c.SetEnabled(false);
    for (const Command& c : Commands)
        if (c.Roles & ViewerHidden)
            c.Hide();
    // The zoom and revert buttons are editing commands too, so an earlier DisableEditingCommands
    // may have turned them off; this pass brings them back. No entry is both ViewerDisabled and
    // ViewerEnabled.
    for (const Command& c : Commands)
        if (c.Roles & ViewerEnabled)
            c.SetEnabled(true);
    menuBar()->hide();
    // Read-only rather than disabled, so the message can still be selected and scrolled.
    txtOperatorMsg->setReadOnly(true);
    // What is left of the tool bar moves to its left end.
    SetTwips(cmdRevertScene, 0, 0);
    // At 15 twips a pixel, 480, 960 and 1935 are 32, 64 and 129 pixels.
    SetTwips(cmdUnZoom, 480, 0);
    SetTwips(cmdZoom, 960, 0);
    SetTwips(cmdOK, 1935, 0);
}
