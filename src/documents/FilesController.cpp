// The files controller's own state: this run's swap files, the crash copy of
// the active file, start-up's swap-file step and the look of unsaved work.
#include "documents/FilesController.h"

#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QFileInfo>
#include <QTabBar>
#include <QTimer>

#include "documents/CrashCopyKeeper.h"
#include "documents/Paths.h"
#include "documents/RunLock.h"
#include "documents/SwapFiles.h"
#include "documents/SwapRecovery.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "session/UnsavedLook.h"

namespace quorvane {

namespace {

// A file the program named itself ("New1.zvq") has never been written.
bool NeverWritten(const QString& path)
{
    return FileNameOfPath(path).startsWith(QLatin1String("New"));
}

}  // namespace

FilesController::FilesController(AppState& session, Platform& platform, QTabBar& tabs,
                                 bool controlledRun, const QString& appTitle, Hooks hooks)
    : ThisRun(std::make_unique<RunLock>(platform.ProgramFolder())), Session(session),
      Plat(platform), Tabs(tabs), ControlledRun(controlledRun), AppTitle(appTitle),
      Ask(std::move(hooks)), Unsaved(std::make_unique<UnsavedLook>())
{
    KeepCrashCopies();
    WatchAfterEvents();
}

FilesController::~FilesController() = default;

bool FilesController::FileIsOpen() const
{
    // The upper bound of the path list is the number of open files.
    return Session.OpenFilePaths.size() > 1;
}

int FilesController::TabCount() const
{
    return qMax(1, OpenFileCount(Session.OpenFilePaths));
}

bool FilesController::ActiveIsTutorial() const
{
    // The tutorial's tab is captioned "tutor", as is any file of that name.
    return FileIsOpen()
           && ShortTabCaption(FileNameOfPath(Session.OpenFilePaths.value(Session.ActiveTab)))
                      .toUpper()
                  == QLatin1String("TUTOR");
}

void FilesController::KeepCrashCopies()
{
    Swaps = std::make_unique<SwapFiles>(Plat.ProgramFolder());
    CrashCopies = std::make_unique<CrashCopyKeeper>(*Swaps, [this](CrashCopyKeeper::Copy& copy) {
        if (!FileIsOpen())
            return CrashCopyKeeper::Now::Nothing;
        // Half way through an operation the table and the tabs may not agree yet.
        if (Session.LoadingFile || Session.SwitchingTabs || Session.ClosingFile)
            return CrashCopyKeeper::Now::Later;
        const int tab = Session.ActiveTab;
        if (tab < 0 || tab >= TabSlotCount || Session.Documents[size_t(tab)].SwapName.isEmpty())
            return CrashCopyKeeper::Now::Nothing;
        copy.SwapName = Session.Documents[size_t(tab)].SwapName;
        copy.Scenes = Session.CurrentScenes;
        copy.Saved = Session.Documents[size_t(tab)].Saved;
        copy.TwipsPerPixelX = Session.TwipsPerPixelX;
        return CrashCopyKeeper::Now::Keep;
    });
    // A file another program put where a crash copy goes stays its own; the
    // document takes a name of its own and is copied there. Later, not from
    // inside the swap files' own bookkeeping.
    Swaps->Disowned = [this](const QString& name) {
        QTimer::singleShot(0, CrashCopies.get(), [this, name] { RenameCrashCopy(name); });
    };
    // After every event, as the undo steps are cut: an edit is seen whatever made it.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(
            dispatcher, &QAbstractEventDispatcher::aboutToBlock, CrashCopies.get(), [this] {
                const int tab = qBound(0, Session.ActiveTab, TabSlotCount - 1);
                CrashCopies->Look(Session.CurrentScenes, Session.Documents[size_t(tab)].Saved);
            });
}

void FilesController::RenameCrashCopy(const QString& lostName)
{
    const int open = OpenFileCount(Session.OpenFilePaths);
    for (int tab = 0; tab < open && tab < TabSlotCount; ++tab) {
        ProjectDocument& doc = Session.Documents[size_t(tab)];
        if (doc.SwapName != lostName)
            continue;
        AssignSwapName(tab, Session.OpenFilePaths.value(tab));
        const bool active = tab == Session.ActiveTab;
        CrashCopies->KeepNow({doc.SwapName, active ? Session.CurrentScenes : doc.Scenes, doc.Saved,
                              Session.TwipsPerPixelX});
    }
}

void FilesController::ClearStaleSwapFiles()
{
    const QString home = Plat.ProgramFolder();
    if (Session.ClosingFile) {
        // This run's own swap files: their tabs were closed on the user's word.
        // Any other is a live run's or a crashed one's, kept for a later start.
        Swaps->RemoveAll();
        return;
    }
    // While another run lives its swap files hold its open tabs: none is
    // stale. A start that finds no other run recovers whatever was left.
    SwapRecovery recovery;
    if (!ThisRun || ThisRun->Alone()) {
        recovery = RecoverSwapFiles(home, QDateTime::currentDateTime(), SwapFilesKept);
        for (const QString& path : recovery.Kept)
            SwapFilesKept << QFileInfo(path).fileName();
    }
    // A controller's viewer must not wait on a box; the folders it made stay
    // marked, and the next editor start names them.
    if (ControlledRun)
        return;
    const QString message =
        SwapRecoveryMessage(ClaimUnreportedFolders(home), recovery, Session.NewLine);
    if (!message.isEmpty())
        Plat.MsgBox(message);
}

void FilesController::RemoveSwapFiles()
{
    if (Swaps)
        Swaps->RemoveAll();
}

bool FilesController::DocumentUnsaved(int tab) const
{
    if (tab < 0 || tab >= TabSlotCount || tab >= OpenFileCount(Session.OpenFilePaths))
        return false;
    if (NeverWritten(Session.OpenFilePaths.value(tab)))
        return true;
    const ProjectDocument& doc = Session.Documents[size_t(tab)];
    const bool active = tab == Session.ActiveTab;
    return Unsaved->Unsaved(tab, active ? Session.CurrentScenes : doc.Scenes, doc.Saved);
}

void FilesController::ShowUnsavedState()
{
    // The viewer's caption is its controller's; the tabs are out of sight.
    if (Session.ViewerMode)
        return;
    const int shown = TabCount();
    for (int tab = 0; tab < shown; ++tab) {
        const QString tip = DocumentUnsaved(tab) ? Session.OpenFilePaths.value(tab)
                                                       + QStringLiteral("\nunsaved changes")
                                                 : QString();
        if (Tabs.tabToolTip(tab) != tip)
            Tabs.setTabToolTip(tab, tip);
    }
    QString title = AppTitle;
    if (FileIsOpen()) {
        const int active = Session.ActiveTab;
        title = FileNameOfPath(Session.OpenFilePaths.value(active))
                + (DocumentUnsaved(active) ? QStringLiteral("*") : QString())
                + QStringLiteral(" - ") + AppTitle;
    }
    Ask.ShowTitle(title);
}

void FilesController::WatchAfterEvents()
{
    // After every event, as the crash copies look: whatever made a change,
    // the title follows before the window waits again.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &Watch,
                         [this] { ShowUnsavedState(); });
}

}  // namespace quorvane
