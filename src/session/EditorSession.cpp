/*
 * Moves scenes between the window's current table and the per-tab document slots. A tab switch
 * parks the outgoing document before unparking the next, since Unpark overwrites CurrentScenes.
 * Tab numbers outside the slots are ignored.
 */
#include "session/EditorSession.h"

namespace quorvane::EditorSession {

namespace {

bool InRange(int tab)
{
    return tab >= 0 && tab < TabSlotCount;
}

}  // namespace

void Park(AppState& state, int tab)
{
    if (!InRange(tab))
        return;
    ProjectDocument& doc = state.Documents[size_t(tab)];
    doc.Scenes = state.CurrentScenes;
    doc.SceneIndex = state.CurrentSceneIndex;
}

bool Unpark(AppState& state, int tab)
{
    // On either false return CurrentScenes is untouched, so it still holds the previous document's
    // scenes. On success SceneIndex stays in the slot; CurrentSceneIndex is not set here.
    if (!InRange(tab))
        return false;
    ProjectDocument& doc = state.Documents[size_t(tab)];
    if (doc.Scenes.isEmpty())
        return false;
    state.CurrentScenes = std::move(doc.Scenes);
    // A moved-from table has no promised content, so it is reset to keep the active document's
    // slot empty.
    doc.Scenes = SceneTable();
    return true;
}

void Drop(AppState& state, int k, int tabCount)
{
    if (!InRange(k))
        return;
    // Runs upward so that each slot is read before it is overwritten. With k = 1 and tabCount = 4,
    // slot 2 goes to 1 and 3 to 2, then slot 3 is emptied below.
    for (int j = k; j <= tabCount - 2 && j + 1 < TabSlotCount; ++j) {
        ProjectDocument& to = state.Documents[size_t(j)];
        const ProjectDocument& from = state.Documents[size_t(j + 1)];
        to.SceneIndex = from.SceneIndex;
        to.SwapName = from.SwapName;
        to.Scenes = from.Scenes;
        to.FirstSceneUnnamed = from.FirstSceneUnnamed;
    }
    // The emptied slot holds no scenes that could come back as a document's.
    const int last = qBound(0, tabCount - 1, TabSlotCount - 1);
    if (last >= k) {
        state.Documents[size_t(last)].Scenes = SceneTable();
        state.Documents[size_t(last)].FirstSceneUnnamed = false;
    }
    ShiftTabSavedScenes(state, k);
}

int SceneCount(const AppState& state)
{
    // The path list ends in a spare entry: more than one entry is a file open.
    if (state.OpenFilePaths.size() <= 1 || !InRange(state.ActiveTab)
        || state.Documents[size_t(state.ActiveTab)].FirstSceneUnnamed)
        return 0;
    return int(state.CurrentScenes.size());
}

}  // namespace quorvane::EditorSession
