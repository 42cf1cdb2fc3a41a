// This run's swap files and the crash copy of the active file.
#include <QAbstractEventDispatcher>
#include <QTimer>

#include "documents/CrashCopyKeeper.h"
#include "documents/OpenFiles.h"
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
        const int tab = ActiveTab;
        if (tab < 0 || tab >= TabSlotCount || Documents[size_t(tab)].SwapName.isEmpty())
            return CrashCopyKeeper::Now::Nothing;
        copy.SwapName = Documents[size_t(tab)].SwapName;
        copy.Scenes = CurrentScenes;
        copy.Saved = Documents[size_t(tab)].Saved;
        copy.TwipsPerPixelX = TwipsPerPixelX;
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
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, CrashCopies.get(), [this] {
            const int tab = qBound(0, ActiveTab, TabSlotCount - 1);
            CrashCopies->Look(CurrentScenes, Documents[size_t(tab)].Saved);
        });
}

void frmMain::RenameCrashCopy(const QString& lostName)
{
    const int open = OpenFileCount(OpenFilePaths);
    for (int tab = 0; tab < open && tab < TabSlotCount; ++tab) {
        ProjectDocument& doc = Documents[size_t(tab)];
        if (doc.SwapName != lostName)
            continue;
        AssignSwapName(tab, OpenFilePaths.value(tab));
        const bool active = tab == ActiveTab;
        CrashCopies->KeepNow(
            {doc.SwapName, active ? CurrentScenes : doc.Scenes, doc.Saved, TwipsPerPixelX});
    }
}
