// Closing the edit panel: every use of the panel ends here, and Cancel closes
// it without doing what it was opened for.
#include "ui/frmMain.h"

void frmMain::CloseEditPanel()
{
    txtSceneSave->clear();
    frmSceneSave->hide();
    SetCommandAvailability(true, true);
    cmdCancel->show();
    cmdSaveScene->show();
    SetPanelDefaultButton(cmdSaveScene);
    for (QPushButton* b : {cmdRenameScene, cmdSearch, cmdArrowText, cmdUpdate, cmdAddURL,
                           cmdNewPicPath, cmdEditTag, cmdTagToolTip})
        b->hide();
}

void frmMain::cmdCancel_Click()
{
    txtSceneSave->clear();
    // The name search's prefix is emptied by the search panel's own key handling.
    frmSceneSave->hide();
    SetCommandAvailability(true, true);
    lstSceneNames->setFocus();
    NamingNewScene = false;
    lblSceneName->hide();
    CloseEditPanel();
    DuplicatingScene = false;
}
