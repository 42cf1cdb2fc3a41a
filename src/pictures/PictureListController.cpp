#include "pictures/PictureListController.h"

#include <QFileInfo>
#include <QPlainTextEdit>

#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "model/AppState.h"
#include "pictures/PictureNames.h"
#include "platform/Platform.h"

namespace quorvane {

namespace {

QString MissingFolderQuestion(const QString& folder)
{
    return QStringLiteral("The folder ") + ElidedPath(folder)
           + QStringLiteral(" does not exist.\r\nChange all picture locations to it anyway?");
}

}  // namespace

PictureListController::PictureListController(AppState& session, Platform& platform,
                                             const QPlainTextEdit* panelText, QWidget* parent,
                                             Hooks hooks)
    : ListWindow([this] {
          auto* list = new frmPictureList(Plat, Parent);
          list->ChooseSelectedPicture = [this](const QString& path) { PictureListChoice(path); };
          list->LeaveList = [this] { PictureListExit(); };
          return list;
      }),
      Session(session), Plat(platform), PanelText(panelText), Parent(parent), Do(std::move(hooks))
{
}

PictureListController::~PictureListController()
{
    delete ListWindow.IfBuilt();
}

void PictureListController::HideList()
{
    // A list never built is not showing.
    if (frmPictureList* list = ListWindow.IfBuilt())
        list->hide();
}

bool PictureListController::Choose(const QString& path)
{
    // A picture that could not be loaded leaves the list open for another.
    if (!Do.ChoosePicture(path))
        return false;
    HideList();
    return true;
}

void PictureListController::ShowPictureList()
{
    ListWindow->PrepareShowing();
    Plat.ShowModal(*ListWindow);
}

void PictureListController::PictureListChoice(const QString& path)
{
    ChooseListedPicture(path);
}

bool PictureListController::ChooseListedPicture(const QString& path)
{
    if (Do.ArrowsWouldBeLost()
        && Plat.MsgBox(
               QStringLiteral(
                   "Warning, all arrow data will be lost for this scene if a new picture is "
                   "selected."),
               Platform::Buttons::OkCancel)
               == Platform::Answer::Cancel) {
        HideList();
        return false;
    }
    return Choose(path);
}

void PictureListController::PictureListExit()
{
    if (!Session.NamingNewScene) {
        HideList();
        return;
    }
    // Without the placeholder the list stays open, and a listed picture can
    // still be chosen.
    Choose(HolderPicturePath(Plat.ProgramFolder()));
}

bool PictureListController::TakeDroppedPicture(const QString& path)
{
    if (!ChooseListedPicture(path))
        return false;
    ListWindow->TakePicture(path);
    return true;
}

void PictureListController::ChangePictureLocations()
{
    Do.OpenPanel({.Use = PanelUse::NewPicturePath,
                  .Text = QString(),
                  .Caption = QStringLiteral("Enter new picture path (ex: C:\\PICS)")});
}

void PictureListController::cmdNewPicPath_Click()
{
    // Taken as typed. A folder that does not exist may be one still to come
    // (a drive not yet mounted), so the user decides; No leaves the panel open
    // to correct the text. Only the table changes: the pictures themselves
    // are neither moved nor checked.
    const QString folder = PanelText->toPlainText();
    if (!QFileInfo(folder).isDir()
        && Plat.MsgBox(MissingFolderQuestion(folder), Platform::Buttons::YesNo)
               != Platform::Answer::Yes)
        return;
    for (Scene& s : Session.CurrentScenes)
        s.PicName = RelocatedPicName(s.PicName, folder);
    Do.ClosePanel();
}

}  // namespace quorvane
