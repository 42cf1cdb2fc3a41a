// Open File, the files the desktop hands over, New File and Open Tutorial.
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTabBar>

#include "documents/FilesController.h"
#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "session/EditorSession.h"

namespace quorvane {

namespace {

const QString OpenFilter = QStringLiteral("zvq Files (*.zvq)");

QString CannotOpen(const QString& path, const ReadError& error, const QString& newLine)
{
    return QStringLiteral("Cannot open ") + ElidedPath(path) + newLine + error.Message();
}

// The folder the next Open File starts in. A file that Qt cannot name comes
// by its descriptor ("/proc/self/fd/N"); its folder is that of the link's
// target, unless Qt cannot name that either.
std::optional<QString> DialogFolderOf(const QString& path, const QString& home)
{
    if (!path.startsWith(QLatin1String("/proc/self/fd/")))
        return FolderOfPath(path, home);
    const QString folder = FolderOfPath(QFileInfo(path).symLinkTarget(), home);
    if (folder.contains(QChar::ReplacementCharacter) || !QFileInfo(folder).isDir())
        return std::nullopt;
    return folder;
}

}  // namespace

void FilesController::TakeReadScenes(const ReadResult& read)
{
    Session.CurrentScenes = read.Scenes;
    Session.CurrentSceneIndex = read.CurrentSceneIndex;
    if (Session.ActiveTab >= 0 && Session.ActiveTab < TabSlotCount)
        Session.Documents[size_t(Session.ActiveTab)].FirstSceneUnnamed = read.Entries.isEmpty();
    // A file that names no scene leaves the list empty, as a new file's is.
    if (read.Entries.isEmpty())
        Ask.ClearSceneList();
    else
        Ask.FillSceneList();
    if (read.InfoText)
        Ask.ShowInformationText(*read.InfoText);
}

bool FilesController::OpenFile(const OpenRequest& request)
{
    {
        // A scene chosen while the file comes in makes no history visit; the
        // flag falls on every way out.
        const QScopedValueRollback loading(Session.LoadingFile, true);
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
        Ask.RememberRecentFile(Session.LastOpenedPath);
    WarnOfScreenSetting();
    return true;
}

void FilesController::WarnOfScreenSetting()
{
    if (ScreenSettingMismatch(Session.CurrentScenes, Session.TwipsPerPixelX))
        Ask.ShowWhenStarted([this] { Plat.MsgBox(FontSettingWarning); });
}

FilesController::OpenOutcome FilesController::BringFileIn(const OpenRequest& request)
{
    const bool withDialog = request.Kind == OpenKind::Project && request.Path.isEmpty();
    const QString activeBefore = Session.ActiveFileName;
    const QString dialogBefore = Session.DialogFileName;

    // Leaves the session as it was: commands as the open files want them, the
    // names of the active file untouched, the normal pointer.
    auto giveUp = [&]() {
        Session.ActiveFileName = activeBefore;
        Session.DialogFileName = dialogBefore;
        if (withDialog)
            Ask.AllowCommands(FileIsOpen(), FileIsOpen());
        Plat.SetBusyPointer(false);
        return OpenOutcome::Refused;
    };

    QString path = request.Path;
    if (withDialog) {
        const std::optional<QString> chosen = AskPathToOpen();
        if (!chosen)
            return giveUp();
        path = *chosen;
    }

    // A new file's tab is already on the strip, before its path is recorded.
    const int tabCount =
        request.Kind == OpenKind::NewFile ? OpenFileCount(Session.OpenFilePaths) + 1 : TabCount();
    if (!AcceptOpen(path, tabCount))
        return giveUp();
    // Only an accepted open renames the active file.
    if (withDialog) {
        Session.ActiveFileName = path;
        Session.DialogFileName = path;
    }
    if (request.ActiveName)
        Session.ActiveFileName = *request.ActiveName;
    if (request.DialogName)
        Session.DialogFileName = *request.DialogName;

    // A project file is read before anything changes, so a file that cannot
    // be read leaves no tab behind and the active file as it was.
    ReadResult read;
    if (request.Kind == OpenKind::Project && !ReadProjectToOpen(path, read))
        return giveUp();

    RegisterOpenedFile(path, request.Kind == OpenKind::NewFile);
    // A new file has nothing to read yet.
    if (request.Kind == OpenKind::NewFile)
        return OpenOutcome::Registered;

    Ask.ClearSceneList();
    Ask.ClearSearch();

    ShowOpenedFile(read);
    return OpenOutcome::Read;
}

bool FilesController::AcceptOpen(const QString& path, int tabCount)
{
    switch (RefusalOf(Session.OpenFilePaths, tabCount, path, false)) {
    case OpenRefusal::None:
        return true;
    case OpenRefusal::TenFiles:
        Plat.MsgBox(TenFilesOpenMessage(Session.NewLine));
        return false;
    case OpenRefusal::AlreadyOpen:
        Plat.MsgBox(QStringLiteral("That file is already open."));
        return false;
    case OpenRefusal::Silent:
        break;
    }
    return false;
}

std::optional<QString> FilesController::AskPathToOpen()
{
    Ask.AllowCommands(false, false);
    const QString path = Plat.OpenFileName(Session.OpenDialogFolder, OpenFilter);
    if (path.isEmpty())
        return std::nullopt;
    Session.OpenDialogFolder = FolderOfPath(path, Plat.ProgramFolder());
    Plat.SetBusyPointer(true);
    Ask.AllowCommands(true, true);
    return path;
}

bool FilesController::ReadProjectToOpen(const QString& path, ReadResult& read)
{
    read = ReadProjectForOpen(path, Plat.ProgramFolder());
    if (read.Ok())
        return true;
    Plat.SetBusyPointer(false);
    Plat.MsgBox(CannotOpen(path, *read.Error, Session.NewLine));
    return false;
}

void FilesController::RegisterOpenedFile(const QString& path, bool newFile)
{
    if (FileIsOpen() && !FileNameOfPath(path).toUpper().startsWith(QLatin1String("NEW"))) {
        const int active = Session.ActiveTab;
        LeaveActiveDocument(active, path);
        Ask.MoveHistory(HistoryMode::SaveToTab, active);
        const int added = AddFileTab(ShortTabCaption(FileNameOfPath(path)));
        Ask.MoveHistory(HistoryMode::Active, 0);
        SelectTabQuietly(added);
    }
    if (OpenFileCount(Session.OpenFilePaths) != MaxOpenFiles) {
        const int slot = OpenFileCount(Session.OpenFilePaths);
        Session.OpenFilePaths[slot] = path;
        Session.OpenFilePaths.append(QString());
        AssignSwapName(slot, path);
    }
    // A new file's commands wait until its first scene is named.
    if (!newFile)
        Ask.AllowCommands(true, true);
    Session.LastOpenedPath = path;
}

void FilesController::ShowOpenedFile(const ReadResult& read)
{
    ShowDocumentScenes(read);
    Session.RevertScenes = Session.CurrentScenes;
    StoreTabSavedScenes(Session, Session.ActiveTab);
}

void FilesController::ShowDocumentScenes(const ReadResult& read)
{
    TakeReadScenes(read);
    if (TabCount() == 1)
        Tabs.setTabText(0, ShortTabCaption(FileNameOfPath(Session.ActiveFileName)));
    const qint16 lastRead = Session.CurrentSceneIndex;
    Ask.ChooseScene(EditorSession::SceneCount(Session) > 0 ? std::optional<int>(0) : std::nullopt);
    // The choice has shown scene 0 when it moved there; showing it again
    // would only build the same canvas twice.
    const bool shownByChoice = lastRead != 0 && Session.CurrentSceneIndex == 0;
    if (!Session.ViewerMode)
        Ask.FocusSceneList();
    Session.CurrentSceneIndex = 0;
    if (!shownByChoice)
        Ask.ShowScene();
    Plat.SetBusyPointer(false);
}

void FilesController::OpenForEditing(const QStringList& paths)
{
    // One command: the undo stacks follow the tabs once every file is in.
    Ask.RunAsOpenCommand([&] {
        for (const QString& given : paths) {
            // Saving writes back to this path, whatever the working folder is then.
            const QString path = QFileInfo(given).absoluteFilePath();
            if (OpenFile({.Path = path, .ActiveName = path, .DialogName = path}))
                Session.OpenDialogFolder =
                    DialogFolderOf(path, Plat.ProgramFolder()).value_or(Session.OpenDialogFolder);
            else if (OpenFileCount(Session.OpenFilePaths) >= MaxOpenFiles)
                break;  // told once: every further file would be refused alike
        }
    });
}

void FilesController::NewFile()
{
    if (TabCount() == MaxOpenFiles) {
        Plat.MsgBox(TenFilesNewMessage(Session.NewLine));
        return;
    }
    StartNewFileTab();
    ClearForNewFile();

    // The commands stay off until the first scene is named in the
    // panel, which offers no Cancel; the first scene named becomes scene 0.
    Ask.NameFirstScene();
    Session.NamingNewScene = true;

    Session.RevertScenes = Session.CurrentScenes;
    Ask.ClearSearch();

    OpenFile({.Kind = OpenKind::NewFile, .Path = Session.ActiveFileName});
    Ask.FocusPanelText();
}

void FilesController::StartNewFileTab()
{
    const QString home = Plat.ProgramFolder();
    ++Session.NewFileCount;
    const QString name =
        QStringLiteral("New") + QString::number(Session.NewFileCount) + QStringLiteral(".zvq");
    Session.ActiveFileName = home + QStringLiteral("/zvqs/") + name;
    const int active = Session.ActiveTab;
    Session.LastOpenedPath = Session.LastOpenedPath.isEmpty() ? Session.ActiveFileName
                                                              : Session.OpenFilePaths.value(active);
    LeaveActiveDocument(active, name);
    Ask.MoveHistory(HistoryMode::SaveToTab, active);
    const int added = AddFileTab(ShortTabCaption(FileNameOfPath(Session.ActiveFileName)));
    Ask.MoveHistory(HistoryMode::Active, 0);
    SelectTabQuietly(added);
    Ask.AllowCommands(true, true);
}

void FilesController::ClearForNewFile()
{
    Session.CurrentSceneIndex = 0;
    Ask.MoveHistory(HistoryMode::Active, 0);
    // The scene text box stores into the table it leaves, never the fresh one.
    Ask.EmptyCanvas();
    Session.CurrentScenes = SceneTable{FreshScene()};
    if (Session.ActiveTab >= 0 && Session.ActiveTab < TabSlotCount)
        Session.Documents[size_t(Session.ActiveTab)].FirstSceneUnnamed = true;

    Scene& s = Session.CurrentScenes[0];
    s.HorizMax = 32767;
    s.HorizMin = -32767;
    s.HorizValue = 0;
    s.HorizChange = 328;
    s.VertMax = Session.PictureAreaHeight;
    s.VertMin = -32767;
    s.VertValue = 0;
    s.VertChange = 328;

    Ask.ClearForNewFile();
}

void FilesController::OpenTutorial()
{
    const QString path = Plat.ProgramFolder() + QStringLiteral("/zvqs/sample zvqs/tutor.zvq");
    if (!QFileInfo::exists(path)) {
        Plat.MsgBox(QStringLiteral("Cannot locate Tutor.zvq"));
        return;
    }
    // The names are the tutorial's only once it is accepted: a refused one
    // must not leave the active file saving as "tutor.zvq".
    const bool opened =
        OpenFile({.Path = path, .ActiveName = QStringLiteral("tutor.zvq"), .DialogName = path});
    // Only a tutorial that opened may name the tab: a refused one leaves the
    // active file's tab as it was.
    if (opened && Session.ActiveTab == 0)
        Tabs.setTabText(0, ShortTabCaption(QStringLiteral("tutor")));
}

}  // namespace quorvane
