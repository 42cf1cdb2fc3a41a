// Open File: brings a project file into a tab of its own.
#include <QFileInfo>
#include <QScopedValueRollback>

#include "canvas/CanvasController.h"
#include "documents/OpenFiles.h"
#include "documents/Paths.h"
#include "documents/SafeFiles.h"
#include "documents/SwapFiles.h"
#include "model/SceneTableEdits.h"
#include "scenes/SceneListController.h"
#include "scenes/TextBoxes.h"
#include "search/SearchController.h"
#include "session/EditorSession.h"
#include "shell/RecentFilesController.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

const QString OpenFilter = QStringLiteral("zvq Files (*.zvq)");

QString CannotOpen(const QString& path, const ReadError& error, const QString& newLine)
{
    return QStringLiteral("Cannot open ") + ElidedPath(path) + newLine + error.Message();
}

}  // namespace

void frmMain::TakeReadScenes(const ReadResult& read)
{
    CurrentScenes = read.Scenes;
    CurrentSceneIndex = read.CurrentSceneIndex;
    if (ActiveTab >= 0 && ActiveTab < TabSlotCount)
        Documents[size_t(ActiveTab)].FirstSceneUnnamed = read.Entries.isEmpty();
    // A file that names no scene leaves the list empty, as a new file's is.
    if (read.Entries.isEmpty())
        lstSceneNames->clear();
    else
        SceneList->Fill();
    if (read.InfoText)
        ShowBoxText(txtInfoRead, *read.InfoText);
}

bool frmMain::OpenFile(const OpenRequest& request)
{
    {
        // A scene chosen while the file comes in makes no history visit; the
        // flag falls on every way out.
        const QScopedValueRollback loading(LoadingFile, true);
        switch (BringFileIn(request)) {
        case OpenOutcome::Refused:
            return false;
        case OpenOutcome::Registered:
            return true;
        case OpenOutcome::Read:
            break;
        }
    }
    if (request.Kind == OpenKind::Project)
        Recent->RememberRecentFile(LastOpenedPath);
    // The screen-setting check.
    if (ScreenSettingMismatch(CurrentScenes, TwipsPerPixelX))
        ShowWhenStarted([this] { Plat.MsgBox(FontSettingWarning); });
    return true;
}

frmMain::OpenOutcome frmMain::BringFileIn(const OpenRequest& request)
{
    const bool withDialog = request.Kind == OpenKind::Project && request.Path.isEmpty();
    const QString activeBefore = ActiveFileName;
    const QString dialogBefore = DialogFileName;

    // Leaves the window as it was: commands as the open files want them, the
    // names of the active file untouched, the normal pointer.
    auto giveUp = [&]() {
        ActiveFileName = activeBefore;
        DialogFileName = dialogBefore;
        if (withDialog)
            SetCommandAvailability(FileIsOpen(), FileIsOpen());
        Plat.SetBusyPointer(false);
        return OpenOutcome::Refused;
    };

    // The path.
    QString path = request.Path;
    if (withDialog) {
        const std::optional<QString> chosen = AskPathToOpen();
        if (!chosen)
            return giveUp();
        path = *chosen;
    }

    if (!AcceptOpen(path))
        return giveUp();
    // Only an accepted open renames the active file.
    if (withDialog) {
        ActiveFileName = path;
        DialogFileName = path;
    }
    if (request.ActiveName)
        ActiveFileName = *request.ActiveName;
    if (request.DialogName)
        DialogFileName = *request.DialogName;

    // A project file is read before anything changes, so a file that cannot
    // be read leaves no tab behind and the active file as it was.
    ReadResult read;
    if (request.Kind == OpenKind::Project && !ReadProjectToOpen(path, read))
        return giveUp();

    // Registration.
    RegisterOpenedFile(path, request.Kind == OpenKind::NewFile);
    // A new file has nothing to read yet.
    if (request.Kind == OpenKind::NewFile)
        return OpenOutcome::Registered;

    lstSceneNames->clear();
    Search->ClearSearch();

    ShowOpenedFile(read);
    return OpenOutcome::Read;
}

bool frmMain::AcceptOpen(const QString& path)
{
    switch (RefusalOf(OpenFilePaths, FileTabs->count(), path, false)) {
    case OpenRefusal::None:
        return true;
    case OpenRefusal::TenFiles:
        Plat.MsgBox(TenFilesOpenMessage(NewLine));
        return false;
    case OpenRefusal::AlreadyOpen:
        Plat.MsgBox(QStringLiteral("That file is already open."));
        return false;
    case OpenRefusal::Silent:
        break;
    }
    return false;
}

std::optional<QString> frmMain::AskPathToOpen()
{
    SetCommandAvailability(false, false);
    const QString path = Plat.OpenFileName(OpenDialogFolder, OpenFilter);
    if (path.isEmpty())
        return std::nullopt;
    OpenDialogFolder = FolderOfPath(path, Plat.ProgramFolder());
    Plat.SetBusyPointer(true);
    SetCommandAvailability(true, true);
    return path;
}

bool frmMain::ReadProjectToOpen(const QString& path, ReadResult& read)
{
    read = ReadProjectForOpen(path, Plat.ProgramFolder());
    if (read.Ok())
        return true;
    Plat.SetBusyPointer(false);
    Plat.MsgBox(CannotOpen(path, *read.Error, NewLine));
    return false;
}

void frmMain::RegisterOpenedFile(const QString& path, bool newFile)
{
    if (FileIsOpen() && !FileNameOfPath(path).toUpper().startsWith(QLatin1String("NEW"))) {
        const int active = ActiveTab;
        LeaveActiveDocument(active, path);
        UpdateHistory(false, false, false, HistoryMode::SaveToTab, active);
        AddFileTab(ShortTabCaption(FileNameOfPath(path)));
        UpdateHistory(false, false, true, HistoryMode::Active, 0);
        SelectTabQuietly(FileTabs->count() - 1);
    }
    if (OpenFileCount(OpenFilePaths) != MaxOpenFiles) {
        const int slot = OpenFileCount(OpenFilePaths);
        OpenFilePaths[slot] = path;
        OpenFilePaths.append(QString());
        AssignSwapName(slot, path);
    }
    // A new file's commands wait until its first scene is named.
    if (!newFile)
        SetCommandAvailability(true, true);
    LastOpenedPath = path;
}

void frmMain::ShowOpenedFile(const ReadResult& read)
{
    ShowDocumentScenes(read);
    RevertScenes = CurrentScenes;
    StoreTabSavedScenes(*this, ActiveTab);
}

void frmMain::ShowDocumentScenes(const ReadResult& read)
{
    TakeReadScenes(read);
    if (FileTabs->count() == 1)
        FileTabs->setTabText(0, ShortTabCaption(FileNameOfPath(ActiveFileName)));
    if (EditorSession::SceneCount(*this) > 0)
        lstSceneNames->setCurrentRow(0);
    const qint16 lastRead = CurrentSceneIndex;
    SceneList->Choose(0);
    // The choice has shown scene 0 when it moved there; showing it again
    // would only build the same canvas twice.
    const bool shownByChoice = lastRead != 0 && CurrentSceneIndex == 0;
    if (!ViewerMode)
        lstSceneNames->setFocus();
    CurrentSceneIndex = 0;
    if (!shownByChoice)
        Canvas->ShowScene();
    Plat.SetBusyPointer(false);
}
