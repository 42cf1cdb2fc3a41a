// Tab bookkeeping, swap files and the tab switch. Only the active tab's scenes
// are in memory; the others wait in their swap files in the program folder.
#include <QScopedValueRollback>

#include "documents/OpenFiles.h"
#include "documents/Paths.h"
#include "documents/SwapFiles.h"
#include "ui/frmMain.h"

using namespace quorvane;

QString frmMain::SwapPathNear(const QString& projectPath, int tab) const
{
    // The folder is the project's; reading and writing redirect the name into
    // the program folder.
    const QString home = Plat.ProgramFolder();
    const QString name = TabSwapNames[qBound(0, tab, TabSlotCount - 1)];
    return FolderOfPath(projectPath, home) + QLatin1Char('/')
           + (name.isEmpty() ? SwapFileNameFor(projectPath, {}) : name);
}

void frmMain::AssignSwapName(int tab, const QString& projectPath)
{
    if (tab < 0 || tab >= TabSlotCount)
        return;
    QStringList inUse;
    for (int k = 0; k < OpenFileCount(OpenFilePaths) && k < TabSlotCount; ++k)
        if (k != tab)
            inUse << TabSwapNames[k];
    // A tab is renamed only while active, with its scenes in memory: its
    // former swap file holds nothing it needs.
    if (!TabSwapNames[tab].isEmpty() && !inUse.contains(TabSwapNames[tab]))
        Swaps->Remove(TabSwapNames[tab]);
    // Made at once, so the name is this run's from now on.
    TabSwapNames[tab] = Swaps->Reserve(projectPath, inUse);
}

void frmMain::SelectTabQuietly(int index)
{
    const QSignalBlocker quiet(FileTabs);
    FileTabs->setCurrentIndex(index);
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
    for (int j = k; j <= n - 2 && j + 1 < TabSlotCount; ++j) {
        TabSceneIndex[j] = TabSceneIndex[j + 1];
        TabSwapNames[j] = TabSwapNames[j + 1];
    }
    ShiftTabHistories(History, k);
    ShiftTabSavedScenes(*this, k);
    const QSignalBlocker quiet(FileTabs);
    if (n == 1) {
        FileTabs->setTabText(0, QStringLiteral("None"));
        OpenFilePaths = QStringList{QString()};
    } else {
        FileTabs->removeTab(k);
        OpenFilePaths.removeAt(k);
    }
    ActiveTab = FileTabs->currentIndex();
}

void frmMain::RestoreTabScene()
{
    const int t = FileTabs->currentIndex();
    if (t < 0 || t >= TabSlotCount)
        return;
    lstSceneNames->setCurrentRow(TabSceneIndex[t]);
    const QScopedValueRollback loading(LoadingFile, true);
    ChooseListedScene(0);
}

bool frmMain::SaveActiveToSwap(const QString& p, const QString& q)
{
    if (!FileIsOpen())
        return true;
    ActiveFileName = SwapPathNear(p, FileTabs->currentIndex());
    const bool written = SaveFile(SaveTarget::Swap);
    DialogFileName = q;
    ActiveFileName = q;
    return written;
}

void frmMain::LoadActiveSwap()
{
    if (!FileIsOpen())
        return;
    const int t = FileTabs->currentIndex();
    ActiveFileName = OpenFilePaths.value(t);
    DialogFileName = SwapPathNear(OpenFilePaths.value(t), t);
    OpenFile({.Kind = OpenKind::SwapFile, .Path = DialogFileName});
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
    if (!SuppressScrollEvents) {
        Plat.SetBusyPointer(true);
        lstSceneScreen->show();
        txtOperatorScreen->show();
        txtInfoScreen->show();
        Picture2->hide();
        const int q = FileTabs->currentIndex();
        if (!ClosingFile)
            TabSceneIndex[p] = CurrentSceneIndex;
        if (!ClosingFile) {
            UpdateHistory(false, false, false, HistoryMode::SaveToTab, p);
            UpdateHistory(false, false, false, HistoryMode::LoadFromTab, q);
        }
        ActiveFileName = SwapPathNear(OpenFilePaths.value(p), p);
        DialogFileName = OpenFilePaths.value(p);
        // The swap file must hold the tab's edits before another tab's scenes
        // replace them; when it cannot be written the tab stays.
        const bool left = ClosingFile || SaveFile(SaveTarget::Swap);
        if (left) {
            ActiveFileName = OpenFilePaths.value(q);
            DialogFileName = SwapPathNear(OpenFilePaths.value(q), q);
            OpenFile({.Kind = OpenKind::SwapFile, .Path = DialogFileName});
            RestoreTabScene();
        } else {
            UpdateHistory(false, false, false, HistoryMode::LoadFromTab, p);
            SelectTabQuietly(p);
            ActiveFileName = OpenFilePaths.value(p);
            DialogFileName = ActiveFileName;
        }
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
