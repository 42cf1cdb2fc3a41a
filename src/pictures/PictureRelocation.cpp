// Pointing every scene of the active file at a new picture folder. Only the
// table changes; the pictures themselves are neither moved nor checked.
#include <QFileInfo>

#include "documents/Paths.h"
#include "pictures/PictureNames.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

QString MissingFolderQuestion(const QString& folder)
{
    return QStringLiteral("The folder ") + ElidedPath(folder)
           + QStringLiteral(" does not exist.\r\nChange all picture locations to it anyway?");
}

}  // namespace

void frmMain::mnuChangePictureLocations_Click()
{
    OpenEditPanel({.Use = PanelUse::NewPicturePath,
                   .Text = QString(),
                   .Caption = QStringLiteral("Enter new picture path (ex: C:\\PICS)")});
}

void frmMain::cmdNewPicPath_Click()
{
    // Taken as typed. A folder that does not exist may be one still to come
    // (a drive not yet mounted), so the user decides; No leaves the panel open
    // to correct the text.
    const QString folder = txtSceneSave->toPlainText();
    if (!QFileInfo(folder).isDir()
        && Plat.MsgBox(MissingFolderQuestion(folder), Platform::Buttons::YesNo)
               != Platform::Answer::Yes)
        return;
    for (Scene& s : CurrentScenes)
        s.PicName = RelocatedPicName(s.PicName, folder);
    CloseEditPanel();
}
