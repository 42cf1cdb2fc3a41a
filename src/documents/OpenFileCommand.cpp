// Open File: brings a project file (or a tab's swap file) into the active tab.
#include <QFileInfo>

#include "documents/OpenFiles.h"
#include "documents/Paths.h"
#include "documents/SafeFiles.h"
#include "scenes/TextBoxes.h"
#include "ui/frmMain.h"
#include "ui/frmSearchList.h"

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
    // A file that names no scene leaves the list empty, as a new file's is.
    if (read.Entries.isEmpty())
        lstSceneNames->clear();
    else
        FillSceneList();
    if (read.InfoText)
        ShowBoxText(txtInfoRead, *read.InfoText);
}

// Reads a tab's swap file from the program folder. A missing or unreadable
// swap file gives the project file as last saved, or closes a new file that
// has no other copy. Returns false when the tab was closed.
bool frmMain::ReadSwapInto(const QString& swapPath, ReadResult& read)
{
    const QString home = Plat.ProgramFolder();
    const QString file = home + QLatin1Char('/') + FileNameOfPath(swapPath);
    if (QFileInfo::exists(file)) {
        read = ReadProjectFile(file, home);
        if (read.Ok())
            return true;
        Plat.MsgBox(CannotOpen(file, *read.Error, NewLine));
    }
    if (FileNameOfPath(swapPath).startsWith(QLatin1String("New"))) {
        Plat.MsgBox(QStringLiteral(
            "An error has occured. Cannot find swap file. This file must be closed."));
        // The tab cannot stay: it would show another file's scenes under its name.
        const bool wasDeleting = DeletingScene;
        DeletingScene = true;
        CloseFile();
        DeletingScene = wasDeleting;
        return false;
    }
    Plat.MsgBox(QStringLiteral("Swap file missing. Loading previously saved version."));
    const QString project = OpenFilePaths.value(FileTabs->currentIndex());
    const FileRead saved = ReadRegularFile(project, MaxProjectFileBytes);
    if (saved.Ok()) {
        // The copy stands in for the swap file; the scenes come from the bytes
        // read, so a copy that cannot be written loses nothing.
        WriteFileSafely(file, saved.Bytes, LinkHandling::ReplaceLink);
        read = ReadProjectFileBytes(saved.Bytes, home);
    } else {
        read = ReadResult();
        read.Error = ReadError{0, saved.Reason};
    }
    if (read.Ok())
        return true;
    Plat.MsgBox(CannotOpen(project, *read.Error, NewLine));
    const bool wasDeleting = DeletingScene;
    DeletingScene = true;
    CloseFile();
    DeletingScene = wasDeleting;
    return false;
}

bool frmMain::OpenFile()
{
    const QString home = Plat.ProgramFolder();
    LoadingFile = true;
    const bool withDialog = !OpenWithoutDialog;
    const QString activeBefore = ActiveFileName;
    const QString dialogBefore = DialogFileName;

    // Leaves the window as it was: commands as the open files want them, the
    // names of the active file untouched, the normal pointer.
    auto giveUp = [&]() {
        ActiveFileName = activeBefore;
        DialogFileName = dialogBefore;
        if (withDialog)
            SetCommandAvailability(FileIsOpen(), FileIsOpen());
        LoadingFile = false;
        Plat.SetBusyPointer(false);
        return false;
    };

    QString path;
    if (!withDialog) {
        path = FileToOpen;
    } else {
        SetCommandAvailability(false, false);
        path = Plat.OpenFileName(OpenDialogFolder, OpenFilter);
        if (path.isEmpty())
            return giveUp();
        OpenDialogFolder = FolderOfPath(path, home);
        Plat.SetBusyPointer(true);
        SetCommandAvailability(true, true);
        ActiveFileName = path;
        DialogFileName = path;
    }

    // Acceptance: ten files at most, each file once.
    const int tabs = FileTabs->count();
    const bool beginsNew = path.startsWith(QLatin1String("New"));
    const bool alreadyOpen = PathAlreadyOpen(OpenFilePaths, path);
    if (path.isEmpty() || alreadyOpen
        || !(LoadingSwapFile || tabs < MaxOpenFiles || (tabs == MaxOpenFiles && beginsNew))) {
        if (!beginsNew && tabs >= MaxOpenFiles && !LoadingSwapFile)
            Plat.MsgBox(TenFilesOpenMessage(NewLine));
        else if (alreadyOpen)
            Plat.MsgBox(QStringLiteral("That file is already open."));
        return giveUp();
    }

    // A project file is read before anything changes, so a file that cannot
    // be read leaves no tab behind and the active file as it was.
    // Only a tab's own swap file is read from the program folder; a project
    // whose name happens to end in "bak" is read where it is.
    const bool swap = LoadingSwapFile;
    ReadResult read;
    if (!RegisteringNewFile && !swap) {
        read = ReadProjectFile(path, home);
        // A file without a single scene record is no project file; opening it
        // would let a save replace it with an empty project.
        if (read.Ok() && read.Entries.isEmpty())
            read.Error = ReadError{0, QStringLiteral("the file holds no scenes")};
        if (!read.Ok()) {
            Plat.SetBusyPointer(false);
            Plat.MsgBox(CannotOpen(path, *read.Error, NewLine));
            return giveUp();
        }
    }

    if (!LoadingSwapFile) {
        const bool fileWasOpen = FileIsOpen();
        if (fileWasOpen && !FileNameOfPath(path).toUpper().startsWith(QLatin1String("NEW"))) {
            const int active = FileTabs->currentIndex();
            // Without its swap file the active tab's edits would be lost.
            if (!SaveActiveToSwap(OpenFilePaths.value(active), path))
                return giveUp();
            TabSceneIndex[active] = CurrentSceneIndex;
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
        if (!CreatingNewFile)
            SetCommandAvailability(true, true);
        LastOpenedPath = path;
    }

    if (RegisteringNewFile) {
        LoadingFile = false;
        return true;
    }

    lstSceneNames->clear();
    SearchListWindow->ClearSearch();

    if (swap) {
        OpenDialogFolder = FolderOfPath(path, home);
        if (!ReadSwapInto(path, read)) {
            if (FileIsOpen())
                SetCommandAvailability(true, true);
            LoadingFile = false;
            Plat.SetBusyPointer(false);
            return false;
        }
    }

    TakeReadScenes(read);
    if (FileTabs->count() == 1)
        FileTabs->setTabText(0, ShortTabCaption(FileNameOfPath(ActiveFileName)));
    if (lstSceneNames->count() > 0)
        lstSceneNames->setCurrentRow(0);
    const qint16 lastRead = CurrentSceneIndex;
    ChooseListedScene(0);
    // The choice has shown scene 0 when it moved there; showing it again
    // would only build the same canvas twice.
    const bool shownByChoice = lastRead != 0 && CurrentSceneIndex == 0;
    if (!ViewerMode)
        lstSceneNames->setFocus();
    CurrentSceneIndex = 0;
    if (!shownByChoice)
        ShowScene();
    Plat.SetBusyPointer(false);
    RevertScenes = CurrentScenes;
    StoreTabSavedScenes(*this, FileTabs->currentIndex());
    LoadingFile = false;
    if (ScreenSettingMismatch(CurrentScenes, TwipsPerPixelX))
        Plat.MsgBox(FontSettingWarning);
    return true;
}
