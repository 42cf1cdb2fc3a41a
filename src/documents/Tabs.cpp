// Tab bookkeeping and the tab switch. Every open document's scenes are in
// memory; a switch hands the window another document's table.
#include <QScopedValueRollback>

#include "canvas/CanvasController.h"
#include "documents/CrashCopyKeeper.h"
#include "documents/OpenFiles.h"
#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "documents/SwapFiles.h"
#include "search/SearchController.h"
#include "session/EditorSession.h"
#include "scenes/SceneListController.h"
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::AssignSwapName(int tab, const QString& projectPath)
{
    if (tab < 0 || tab >= TabSlotCount)
        return;
    QStringList inUse;
    for (int k = 0; k < OpenFileCount(OpenFilePaths) && k < TabSlotCount; ++k)
        if (k != tab)
            inUse << Documents[size_t(k)].SwapName;
    // A tab is renamed only while active, with its scenes in memory: its
    // former swap file holds nothing it needs.
    if (!Documents[size_t(tab)].SwapName.isEmpty()
        && !inUse.contains(Documents[size_t(tab)].SwapName))
        Swaps->Remove(Documents[size_t(tab)].SwapName);
    // Made at once, so the name is this run's from now on.
    Documents[size_t(tab)].SwapName = Swaps->Reserve(projectPath, inUse);
}

void frmMain::SelectTabQuietly(int index)
{
    const QSignalBlocker quiet(FileTabs);
    FileTabs->setCurrentIndex(index);
    // The strip refuses an index it does not have; the session follows it.
    ActiveTab = FileTabs->currentIndex();
}

void frmMain::AddFileTab(const QString& caption)
{
    const QSignalBlocker quiet(FileTabs);
    if (!FileIsOpen() && FileTabs->count() == 1)
        FileTabs->setTabText(0, caption);
    else
        FileTabs->addTab(caption);
}

void frmMain::RemoveFileTab(int k)
{
    const int n = FileTabs->count();
    if (k < 0 || k >= n)
        return;
    EditorSession::Drop(*this, k, n);
    ShiftTabHistories(History, k);
    const QSignalBlocker quiet(FileTabs);
    if (n == 1) {
        FileTabs->setTabText(0, QStringLiteral("None"));
        OpenFilePaths = QStringList{QString()};
    } else {
        FileTabs->removeTab(k);
        OpenFilePaths.removeAt(k);
    }
    // The strip chose the tab that takes the closed one's place.
    ActiveTab = FileTabs->currentIndex();
}

void frmMain::RestoreTabScene()
{
    const int t = ActiveTab;
    if (t < 0 || t >= TabSlotCount)
        return;
    lstSceneNames->setCurrentRow(Documents[size_t(t)].SceneIndex);
    const QScopedValueRollback loading(LoadingFile, true);
    SceneList->Choose(0);
}

void frmMain::LeaveActiveDocument(int active, const QString& nextName)
{
    if (!FileIsOpen())
        return;
    EditorSession::Park(*this, active);
    // Its crash copy is written now, on the worker: the keeper watches the
    // active document only.
    if (active >= 0 && active < TabSlotCount)
        CrashCopies->KeepNow({Documents[size_t(active)].SwapName, CurrentScenes,
                              Documents[size_t(active)].Saved, TwipsPerPixelX});
    DialogFileName = nextName;
    ActiveFileName = nextName;
    // The commands as an open file wants them: the tutorial's save lock
    // stays with the tutorial.
    SetCommandAvailability(true, true);
}

void frmMain::EnterActiveDocument()
{
    const int t = ActiveTab;
    if (!FileIsOpen() || !EditorSession::Unpark(*this, t))
        return;
    const QScopedValueRollback loading(LoadingFile, true);
    OpenDialogFolder = FolderOfPath(OpenFilePaths.value(t), Plat.ProgramFolder());
    lstSceneNames->clear();
    Search->ClearSearch();
    ShowDocumentScenes(TableAsRead(CurrentScenes));
    // Revert brings a scene back as it was when its tab was entered.
    RevertScenes = CurrentScenes;
    if (ScreenSettingMismatch(CurrentScenes, TwipsPerPixelX))
        ShowWhenStarted([this] { Plat.MsgBox(FontSettingWarning); });
}

void frmMain::FileTabs_Click(int index)
{
    const int previous = ActiveTab;
    ActiveTab = index;
    if (previous != index)
        SwitchTab(previous);
}

void frmMain::SwitchTab(int p)
{
    const QScopedValueRollback switching(SwitchingTabs, true);
    if (!Canvas->Replaying()) {
        Plat.SetBusyPointer(true);
        lstSceneScreen->show();
        txtOperatorScreen->show();
        txtInfoScreen->show();
        Picture2->hide();
        const int q = ActiveTab;
        if (!ClosingFile) {
            UpdateHistory(false, false, false, HistoryMode::SaveToTab, p);
            UpdateHistory(false, false, false, HistoryMode::LoadFromTab, q);
        }
        // The documents stay in memory: the leaving one keeps its scenes in
        // its slot, the entered one's come back from there.
        if (!ClosingFile)
            LeaveActiveDocument(p, OpenFilePaths.value(q));
        ActiveFileName = OpenFilePaths.value(q);
        EnterActiveDocument();
        RestoreTabScene();
    }
    if (!LoadingFile)
        Plat.SetBusyPointer(false);
    if (!ClosingFile) {
        Picture2->show();
        lstSceneScreen->hide();
        txtOperatorScreen->hide();
        txtInfoScreen->hide();
    }
}
