// Which commands can be used: the editor follows its arguments, the viewer
// always gets its fixed tool bar.
#include <QMenuBar>

#include "ui/frmMain.h"
#include "ui/frmSearchList.h"

void frmMain::SetCommandAvailability(bool enable, bool includeFileCommands)
{
    if (!ViewerMode) {
        SearchListWindow->cmdSearchString->setDefault(false);
        cmdBack->setEnabled(enable && History.BackWasEnabled);
        cmdForward->setEnabled(enable && History.ForwardWasEnabled);
        for (QAction* a : {mnuPrint,
                           mnuSearchSceneInformation,
                           mnuInformation,
                           mnuSaveProject,
                           mnuSaveAsProject,
                           mnuManagePictureList,
                           mnuRenameScene,
                           mnuAddArrow,
                           mnuAddTag,
                           mnuZoomScene,
                           mnuUnZoomScene,
                           mnuRevertScene,
                           mnuCopyScene,
                           mnuPasteBuffer,
                           mnuCopyBuffer,
                           mnuNewScene,
                           mnuSearchScenes,
                           mnuDeleteScene,
                           mnublinking,
                           mnuarrowtext,
                           mnuDeleteArrow,
                           mnuRed,
                           mnuGreen,
                           mnuBlue,
                           mnuYellow,
                           mnusizearrow->menuAction(),
                           mnuRotateArrowUp,
                           mnuRotateArrowLeft,
                           mnuRotateArrowDown,
                           mnuRotateArrowRight,
                           mnuFindNextCheckedBox,
                           mnuCheckMarkSearch,
                           mnuClearCheckBoxes,
                           mnuChangePictureLocations})
            a->setEnabled(enable);
        for (QPushButton* b : {cmdSave, cmdAddArrow, cmdTag, cmdUnZoom, cmdZoom, cmdRevertScene})
            b->setEnabled(enable);
        lstSceneNames->setEnabled(enable);
        Image1->setEnabled(true);
        if (includeFileCommands) {
            cmdOpenFile->setEnabled(enable);
            mnuNewProject->setEnabled(enable);
            mnuOpenProject->setEnabled(enable);
            mnuExit->setEnabled(enable);
        }
        return;
    }

    Image1->setEnabled(false);
    for (QAction* a : {mnuSaveProject,
                       mnuSaveAsProject,
                       mnuManagePictureList,
                       mnuRenameScene,
                       mnuAddArrow,
                       mnuAddTag,
                       mnuCopyScene,
                       mnuPasteBuffer,
                       mnuCopyBuffer,
                       mnuNewScene,
                       mnuDeleteScene,
                       mnublinking,
                       mnuarrowtext,
                       mnuDeleteArrow,
                       mnuRed,
                       mnusizearrow->menuAction(),
                       mnuGreen,
                       mnuBlue,
                       mnuYellow,
                       mnuRotateArrowUp,
                       mnuRotateArrowLeft,
                       mnuRotateArrowDown,
                       mnuRotateArrowRight,
                       mnuNewProject})
        a->setEnabled(false);
    for (QPushButton* b : {cmdSave, cmdOpenFile, cmdLaunchArchive, cmdAddArrow})
        b->setEnabled(false);
    cmdLaunchArchive->hide();
    cmdTag->hide();
    cmdBack->hide();
    cmdForward->hide();
    for (QPushButton* b : {cmdRevertScene, cmdZoom, cmdUnZoom})
        b->setEnabled(true);
    Picture1->setEnabled(true);
    for (QMenu* m : {mnuFile, mnuPictures, mnuScenes, mnuArrows, mnufont, mnuDefaultS, mnuLaunch,
                     mnuWindow, mnuHelp})
        m->menuAction()->setVisible(false);
    menuBar()->hide();
    for (QPushButton* b : {cmdSave, cmdOpenFile, cmdAddArrow, cmdLaunchArchive})
        b->hide();
    txtOperatorMsg->setReadOnly(true);
    for (QAction* a : {mnuFindNextCheckedBox, mnuCheckMarkSearch, mnuClearCheckBoxes})
        a->setEnabled(false);
    SetTwips(cmdRevertScene, 0, 0);
    SetTwips(cmdUnZoom, 480, 0);
    SetTwips(cmdZoom, 960, 0);
    SetTwips(cmdOK, 1935, 0);
}
