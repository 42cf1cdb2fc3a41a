/*
 * Inserts, removes and copies scenes while the indices into the table follow. InsertScene and
 * RemoveScene edit CurrentScenes first; only when that succeeds do they renumber the current
 * index, the active history and the active document's index, and then shift the revert copy. The
 * record functions work on one table and touch no index.
 */
#include "model/SceneTableEdits.h"

namespace quorvane {

qint16 IndexAfterInsert(qint16 index, int at)
{
    // With at = 2, index 1 stays and 2 becomes 3. The sum fits 16 bits for an index inside the
    // table, because a full table refuses the insert before any renumbering.
    return index >= 0 && index >= at ? qint16(index + 1) : index;
}

qint16 IndexAfterRemove(qint16 index, int at)
{
    if (index < 0 || index < at)
        return index;
    if (index > at)
        return qint16(index - 1);
    // Removing record 3 moves an index of 3 to 2; removing record 0 leaves an index of 0 where it
    // is.
    return qint16(qMax(0, at - 1));
}

bool InsertSceneRecord(SceneTable& table, int at, const Scene& scene)
{
    // An insert at table.size() is allowed and appends.
    if (at < 0 || at > table.size() || table.size() >= MaxSceneCount)
        return false;
    table.insert(at, scene);
    return true;
}

bool RemoveSceneRecord(SceneTable& table, int at)
{
    if (at < 0 || at >= table.size())
        return false;
    if (table.size() == 1)
        table[0] = FreshScene();
    else
        table.removeAt(at);
    return true;
}

bool CopySceneRecord(SceneTable& table, int from, int to)
{
    if (from < 0 || from >= table.size() || to < 0 || to >= table.size())
        return false;
    if (from != to)
        table[to] = table[from];
    return true;
}

void ShareEqualRecords(SceneTable& table, const SceneTable& like)
{
    const qsizetype n = qMin(table.size(), like.size());
    // Reading through at() does not detach the list. The assignment writes equal contents, so only
    // the storage changes, not what the table holds.
    for (qsizetype i = 0; i < n; ++i)
        if (table.at(i) == like.at(i))
            table[i] = like.at(i);
}

void FollowInsert(SceneTable& parallel, int at)
{
    if (at >= 0 && at <= parallel.size())
        parallel.insert(at, Scene{});
}

// Unlike RemoveSceneRecord this can leave the table empty: the fresh scene that replaces the only
// one has no saved counterpart.
void FollowRemove(SceneTable& parallel, int at)
{
    if (at >= 0 && at < parallel.size())
        parallel.removeAt(at);
}

void RenumberHistory(NavigationHistory& history, qint16 (*move)(qint16, int), int at)
{
    // With HistoryCount 3, slots 1 and 2 are renumbered and the spare slot 3 is not; the minimum
    // keeps the loop inside a list shorter than the count.
    const int last = qMin<int>(history.HistoryCount, int(history.HistoryScenes.size()));
    for (int slot = 1; slot < last; ++slot)
        history.HistoryScenes[slot] = move(history.HistoryScenes[slot], at);
}

namespace {

void RenumberPointers(AppState& state, int activeTab, qint16 (*move)(qint16, int), int at)
{
    state.CurrentSceneIndex = move(state.CurrentSceneIndex, at);
    RenumberHistory(state.History, move, at);
    if (activeTab >= 0 && activeTab < TabSlotCount)
        state.Documents[size_t(activeTab)].SceneIndex =
            move(state.Documents[size_t(activeTab)].SceneIndex, at);
}

}  // namespace

bool InsertScene(AppState& state, int activeTab, int at, const Scene& scene)
{
    if (!InsertSceneRecord(state.CurrentScenes, at, scene))
        return false;
    RenumberPointers(state, activeTab, IndexAfterInsert, at);
    FollowInsert(state.RevertScenes, at);
    return true;
}

bool RemoveScene(AppState& state, int activeTab, int at)
{
    if (!RemoveSceneRecord(state.CurrentScenes, at))
        return false;
    RenumberPointers(state, activeTab, IndexAfterRemove, at);
    FollowRemove(state.RevertScenes, at);
    return true;
}

bool CopyScene(AppState& state, int from, int to)
{
    return CopySceneRecord(state.CurrentScenes, from, to);
}

}  // namespace quorvane
