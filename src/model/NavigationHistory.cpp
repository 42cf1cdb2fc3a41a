/*
 * Steps through the visited scenes of the active tab and saves or loads that history per tab slot.
 * HistoryPosition counts from 1, so the scene on show sits in slot HistoryPosition - 1, and slot
 * HistoryCount is a spare. A load overwrites the active history, so the old tab's SaveToTab has to
 * come before the new tab's LoadFromTab. Requests only return the scene index; showing it is left
 * to the caller.
 */
#include "model/NavigationHistory.h"

namespace quorvane {

// Count and position become 0 here, not the 1 of a reset, so once such a copy is loaded neither
// Back nor Forward finds a scene to return.
void NavigationHistory::EmptyTabCopies()
{
    for (int t = 0; t < TabSlotCount; ++t) {
        TabHistoryScenes[t] = QList<qint16>{0};
        TabHistoryCounts[t] = 0;
        TabHistoryPositions[t] = 0;
        TabHistoryButtons[t] = 0;
    }
}

namespace {

// Packs the states as 1 for Back plus 2 for Forward, so 3 means both; LoadFromTab unpacks the same
// codes.
qint16 ButtonCode(const HistoryButtons& b)
{
    return qint16((b.Back ? 1 : 0) + (b.Forward ? 2 : 0));
}

std::optional<qint16> ActiveRequest(NavigationHistory& h, HistoryButtons& buttons, bool add,
                                    bool forward, bool reset, qint16 current)
{
    if (reset) {
        h.HistoryScenes = QList<qint16>{0};
        h.HistoryCount = 1;
        h.HistoryPosition = 1;
        buttons = {false, false};
        return std::nullopt;
    }
    if (add) {
        // A 16-bit position caps the history; past the cap the oldest choices
        // give way so the newest still lands at the end.
        if (h.HistoryCount >= 32767) {
            // Slot 1 gives way, not slot 0, which stands for the first scene. The count drops to
            // 32766 and the add below brings it back to 32767.
            h.HistoryScenes.remove(1);
            --h.HistoryCount;
        }
        // Adding scene 4 at count 1 gives the slots 0, 4 and a zero spare, with count and position
        // 2. The choice goes to the end even after Back steps, so entries ahead of the old
        // position are kept.
        h.HistoryScenes.resize(h.HistoryCount + 2);
        h.HistoryScenes[h.HistoryCount] = current;
        ++h.HistoryCount;
        h.HistoryPosition = qint16(h.HistoryCount);
        buttons = {true, false};
        return std::nullopt;
    }
    if (forward) {
        if (h.HistoryPosition >= h.HistoryCount || h.HistoryPosition < 0)
            return std::nullopt;  // the button is disabled then; nothing to step to
        // From position 2 of 3 this reads slot 2; the position becomes 3 and Forward goes off.
        const qint16 s = h.HistoryScenes.value(h.HistoryPosition, 0);
        ++h.HistoryPosition;
        buttons.Back = true;
        buttons.Forward = h.HistoryPosition < h.HistoryCount;
        return s;
    }
    if (h.HistoryPosition < 2)
        return std::nullopt;  // nothing older than the shown scene
    // From position 3 this is slot 1 and Back stays on; from position 2 it is slot 0 and Back goes
    // off.
    const int slot = h.HistoryPosition - 2;
    const qint16 s = slot == 0 ? qint16(0) : h.HistoryScenes.value(slot, 0);
    const bool wasAboveTwo = h.HistoryPosition > 2;
    --h.HistoryPosition;
    buttons.Forward = true;
    buttons.Back = wasAboveTwo;
    return s;
}

}  // namespace

std::optional<qint16> UpdateHistory(NavigationHistory& h, HistoryButtons& buttons, bool add,
                                    bool forward, bool reset, HistoryMode mode, int tab,
                                    qint16 currentSceneIndex)
{
    std::optional<qint16> result;
    const bool tabOk = tab >= 0 && tab < TabSlotCount;
    switch (mode) {
    case HistoryMode::Active:
        result = ActiveRequest(h, buttons, add, forward, reset, currentSceneIndex);
        break;
    case HistoryMode::SaveToTab:
        if (tabOk) {
            QList<qint16> copy = h.HistoryScenes;
            if (!copy.isEmpty())
                copy[0] = 0;
            if (h.HistoryCount < copy.size())
                copy[h.HistoryCount] = 0;
            h.TabHistoryScenes[tab] = copy;
            h.TabHistoryCounts[tab] = qint16(h.HistoryCount);
            h.TabHistoryPositions[tab] = h.HistoryPosition;
            h.TabHistoryButtons[tab] = ButtonCode(buttons);
        }
        break;
    case HistoryMode::LoadFromTab:
        if (tabOk) {
            h.HistoryScenes = h.TabHistoryScenes[tab];
            // A slot that neither EmptyTabCopies nor a save has filled holds an empty list, so
            // slot 0 is put back here.
            if (h.HistoryScenes.isEmpty())
                h.HistoryScenes = QList<qint16>{0};
            h.HistoryCount = h.TabHistoryCounts[tab];
            h.HistoryPosition = h.TabHistoryPositions[tab];
            const qint16 code = h.TabHistoryButtons[tab];
            buttons.Back = code == 1 || code == 3;
            buttons.Forward = code == 2 || code == 3;
        }
        break;
    }
    // Runs for every mode, also when the tab was out of range, so the remembered states match what
    // the caller gets in buttons.
    h.BackWasEnabled = buttons.Back;
    h.ForwardWasEnabled = buttons.Forward;
    return result;
}

void ShiftTabHistories(NavigationHistory& h, int k)
{
    for (int j = k; j >= 0 && j < TabSlotCount - 1; ++j) {
        h.TabHistoryScenes[j] = h.TabHistoryScenes[j + 1];
        h.TabHistoryCounts[j] = h.TabHistoryCounts[j + 1];
        h.TabHistoryPositions[j] = h.TabHistoryPositions[j + 1];
        h.TabHistoryButtons[j] = h.TabHistoryButtons[j + 1];
    }
}

}  // namespace quorvane
