// Tab bookkeeping and the tab switch. Every open document's scenes are in
// memory; a switch hands the session another document's table.
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabBar>

#include "documents/CrashCopyKeeper.h"
#include "documents/FilesController.h"
#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "documents/SwapFiles.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "session/EditorSession.h"

namespace quorvane {

void FilesController::AssignSwapName(int tab, const QString& projectPath)
{
    if (tab < 0 || tab >= TabSlotCount)
        return;
    auto& documents = Session.Documents;
    QStringList inUse;
    for (int k = 0; k < OpenFileCount(Session.OpenFilePaths) && k < TabSlotCount; ++k)
        if (k != tab)
            inUse << documents[size_t(k)].SwapName;
    // A tab is renamed only while active, with its scenes in memory: its
    // former swap file holds nothing it needs.
    if (!documents[size_t(tab)].SwapName.isEmpty()
        && !inUse.contains(documents[size_t(tab)].SwapName))
        Swaps->Remove(documents[size_t(tab)].SwapName);
    // Made at once, so the name is this run's from now on.
    documents[size_t(tab)].SwapName = Swaps->Reserve(projectPath, inUse);
}

void FilesController::SelectTabQuietly(int index)
{
    const QSignalBlocker quiet(&Tabs);
    Tabs.setCurrentIndex(index);
    Session.ActiveTab = index;
}

int FilesController::AddFileTab(const QString& caption)
{
    const QSignalBlocker quiet(&Tabs);
    // Without a file the strip's only tab ("None") takes the caption.
    if (!FileIsOpen()) {
        Tabs.setTabText(0, caption);
        return 0;
    }
    return Tabs.addTab(caption);
}

void FilesController::RemoveFileTab(int k)
{
    const int n = TabCount();
    if (k < 0 || k >= n)
        return;
    EditorSession::Drop(Session, k, n);
    ShiftTabHistories(Session.History, k);
    const QSignalBlocker quiet(&Tabs);
    if (n == 1) {
        Tabs.setTabText(0, QStringLiteral("None"));
        Session.OpenFilePaths = QStringList{QString()};
        Session.ActiveTab = 0;
        return;
    }
    Tabs.removeTab(k);
    Session.OpenFilePaths.removeAt(k);
    // The tab that takes the closed one's place is current, as the strip chose.
    int& active = Session.ActiveTab;
    if (k < active)
        --active;
    else if (k == active)
        active = qMin(k, n - 2);
}

void FilesController::ResetTabStrip()
{
    const QSignalBlocker quiet(&Tabs);
    while (Tabs.count() > 1)
        Tabs.removeTab(Tabs.count() - 1);
    if (Tabs.count() == 0)
        Tabs.addTab(QString());
    Tabs.setTabText(0, QStringLiteral("None"));
    Tabs.setCurrentIndex(0);
    Session.ActiveTab = 0;
}

void FilesController::RestoreTabScene()
{
    const int t = Session.ActiveTab;
    if (t < 0 || t >= TabSlotCount)
        return;
    const QScopedValueRollback loading(Session.LoadingFile, true);
    Ask.ChooseScene(Session.Documents[size_t(t)].SceneIndex);
}

void FilesController::LeaveActiveDocument(int active, const QString& nextName)
{
    if (!FileIsOpen())
        return;
    EditorSession::Park(Session, active);
    // Its crash copy is written now, on the worker: the keeper watches the
    // active document only.
    if (active >= 0 && active < TabSlotCount)
        CrashCopies->KeepNow({Session.Documents[size_t(active)].SwapName, Session.CurrentScenes,
                              Session.Documents[size_t(active)].Saved, Session.TwipsPerPixelX});
    Session.DialogFileName = nextName;
    Session.ActiveFileName = nextName;
    // The commands as an open file wants them: the tutorial's save lock
    // stays with the tutorial.
    Ask.AllowCommands(true, true);
}

void FilesController::EnterActiveDocument()
{
    const int t = Session.ActiveTab;
    if (!FileIsOpen() || !EditorSession::Unpark(Session, t))
        return;
    const QScopedValueRollback loading(Session.LoadingFile, true);
    Session.OpenDialogFolder = FolderOfPath(Session.OpenFilePaths.value(t), Plat.ProgramFolder());
    Ask.ClearSceneList();
    Ask.ClearSearch();
    ShowDocumentScenes(TableAsRead(Session.CurrentScenes));
    // Revert brings a scene back as it was when its tab was entered.
    Session.RevertScenes = Session.CurrentScenes;
    WarnOfScreenSetting();
}

void FilesController::FileTabs_Click(int index)
{
    const int previous = Session.ActiveTab;
    Session.ActiveTab = index;
    if (previous != index)
        SwitchTab(previous);
}

void FilesController::SwitchTab(int p)
{
    const QScopedValueRollback switching(Session.SwitchingTabs, true);
    if (!Ask.CanvasReplaying()) {
        Plat.SetBusyPointer(true);
        Ask.CoverWindow(true);
        const int q = Session.ActiveTab;
        if (!Session.ClosingFile) {
            Ask.MoveHistory(HistoryMode::SaveToTab, p);
            Ask.MoveHistory(HistoryMode::LoadFromTab, q);
        }
        // The documents stay in memory: the leaving one keeps its scenes in
        // its slot, the entered one's come back from there.
        if (!Session.ClosingFile)
            LeaveActiveDocument(p, Session.OpenFilePaths.value(q));
        Session.ActiveFileName = Session.OpenFilePaths.value(q);
        EnterActiveDocument();
        RestoreTabScene();
    }
    if (!Session.LoadingFile)
        Plat.SetBusyPointer(false);
    if (!Session.ClosingFile)
        Ask.CoverWindow(false);
}

}  // namespace quorvane
