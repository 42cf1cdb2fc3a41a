#pragma once

#include <QList>
#include <QtGlobal>

#include <array>
#include <optional>

namespace quorvane {

constexpr int TabSlotCount = 10;

// The enabled states of the Back and Forward buttons, as the history wants them.
struct HistoryButtons {
    bool Back = false;
    bool Forward = false;
};

// The back/forward history of the active tab plus one saved copy per tab slot.
struct NavigationHistory {
    QList<qint16> HistoryScenes{0};  // slots 0..HistoryCount; slot 0 reads as scene 0
    int HistoryCount = 1;
    qint16 HistoryPosition = 1;
    std::array<QList<qint16>, TabSlotCount> TabHistoryScenes;
    std::array<qint16, TabSlotCount> TabHistoryCounts{};
    std::array<qint16, TabSlotCount> TabHistoryPositions{};
    std::array<qint16, TabSlotCount> TabHistoryButtons{};
    bool BackWasEnabled = false;
    bool ForwardWasEnabled = false;

    // Every saved copy back to one slot holding scene 0 (start-up).
    void EmptyTabCopies();
};

enum class HistoryMode : qint16 { Active = 0, SaveToTab = 1, LoadFromTab = 2 };

// Runs one history request. In the active mode the flags are checked in the
// order reset, add, forward; back is what remains. `buttons` holds the present
// states of Back and Forward and receives the new ones. Returns the scene to
// show for Back and Forward, nothing otherwise.
std::optional<qint16> UpdateHistory(NavigationHistory& history, HistoryButtons& buttons, bool add,
                                    bool forward, bool reset, HistoryMode mode, int tab,
                                    qint16 currentSceneIndex);

// Drops saved slot k and moves the later slots down by one (a tab was closed).
void ShiftTabHistories(NavigationHistory& history, int k);

}  // namespace quorvane
