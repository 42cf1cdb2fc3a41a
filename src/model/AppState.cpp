/*
 * Keeps a last-saved copy of the scenes for each tab slot: a save copies CurrentScenes into a
 * slot, a revert starts from that copy, and closing a tab moves the later copies down.
 */
#include "model/AppState.h"

namespace quorvane {

Scene FreshScene()
{
    return Scene{};
}

void StoreTabSavedScenes(AppState& state, int slot)
{
    if (slot < 0 || slot >= TabSlotCount)
        return;
    if (state.DialogFileName.endsWith(QLatin1String("bak")))
        return;
    // Slot 5 alone also skips when its own path is a swap file.
    if (slot == 5 && state.OpenFilePaths.value(5).endsWith(QLatin1String("bak")))
        return;
    state.Documents[size_t(slot)].Saved = state.CurrentScenes;
}

void LoadRevertFromTab(AppState& state, int slot)
{
    if (slot < 0 || slot >= TabSlotCount)
        return;
    state.RevertScenes = state.Documents[size_t(slot)].Saved;
}

void ShiftTabSavedScenes(AppState& state, int k)
{
    // With k = 7, slot 8 goes to 7 and then 9 to 8; going upward reads each slot before it is
    // overwritten.
    for (int j = k; j >= 0 && j < TabSlotCount - 1; ++j)
        state.Documents[size_t(j)].Saved = state.Documents[size_t(j + 1)].Saved;
}

}  // namespace quorvane
