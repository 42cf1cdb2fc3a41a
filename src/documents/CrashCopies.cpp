// This run's swap files and the crash copy of the active file.
#include <QAbstractEventDispatcher>

#include "documents/CrashCopyKeeper.h"
#include "documents/SwapFiles.h"
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::KeepCrashCopies()
{
    Swaps = std::make_unique<SwapFiles>(Plat.ProgramFolder());
    CrashCopies = std::make_unique<CrashCopyKeeper>(*Swaps, [this](CrashCopyKeeper::Copy& copy) {
        if (!FileIsOpen())
            return CrashCopyKeeper::Now::Nothing;
        // Half way through an operation the table and the tabs may not agree yet.
        if (LoadingFile || SwitchingTabs || ClosingFile)
            return CrashCopyKeeper::Now::Later;
        const int tab = FileTabs->currentIndex();
        if (tab < 0 || tab >= TabSlotCount || TabSwapNames[tab].isEmpty())
            return CrashCopyKeeper::Now::Nothing;
        copy.SwapName = TabSwapNames[tab];
        copy.Scenes = CurrentScenes;
        copy.Saved = TabSavedScenes[tab];
        copy.TwipsPerPixelX = TwipsPerPixelX;
        return CrashCopyKeeper::Now::Keep;
    });
    // After every event, as the undo steps are cut: an edit is seen whatever made it.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, CrashCopies.get(), [this] {
            const int tab = qBound(0, FileTabs->currentIndex(), TabSlotCount - 1);
            CrashCopies->Look(CurrentScenes, TabSavedScenes[tab]);
        });
}
