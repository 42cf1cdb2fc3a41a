#pragma once

#include "model/AppState.h"

namespace quorvane {

// Where an index into a scene table goes when the table changes shape.
// Inserting at `at` moves every index from `at` on up by one. Removing `at`
// moves every later index down by one; an index at the removed record goes to
// the record before it, or to the new first record when the first was removed,
// as Delete Scene shows the scene before the one it deleted. Negative indices
// (nothing chosen) stay as they are.
qint16 IndexAfterInsert(qint16 index, int at);
qint16 IndexAfterRemove(qint16 index, int at);

// The largest table whose indices still fit 16 bits.
constexpr qsizetype MaxSceneCount = 32768;

// Record operations on one table. Each returns false and changes nothing when
// an index lies outside the table (for an insert: outside 0..size) or the
// table is full.
bool InsertSceneRecord(SceneTable& table, int at, const Scene& scene);
// A table always keeps one record: removing the only one leaves a fresh scene.
bool RemoveSceneRecord(SceneTable& table, int at);
// Record `to` becomes a full copy of record `from`, arrays included.
bool CopySceneRecord(SceneTable& table, int from, int to);

// Each record of `table` equal to the record of `like` at its index becomes a
// copy of that one, which shares its texts and arrays: a tab's scenes read
// back from its swap file then take no second copy of what is unchanged since
// its last save.
void ShareEqualRecords(SceneTable& table, const SceneTable& like);

// A table that runs beside the scene table record for record (the revert
// copy) follows an insert or a removal: an inserted scene has no counterpart
// there yet, so it gets a blank record, which counts as never saved; a removed
// scene takes its counterpart with it. Records past its end are left alone.
void FollowInsert(SceneTable& parallel, int at);
void FollowRemove(SceneTable& parallel, int at);

// The history's chosen scenes after the table changed shape. Slot 0 always
// reads as the first scene and the spare slot holds nothing, so both stay.
void RenumberHistory(NavigationHistory& history, qint16 (*move)(qint16, int), int at);

// The operations on the active file's scenes, with everything that points into
// CurrentScenes kept in step: CurrentSceneIndex, the active history, the
// active document's SceneIndex entry and the revert copy. The widgets are the
// caller's to refresh, once, afterwards.
bool InsertScene(AppState& state, int activeTab, int at, const Scene& scene);
bool RemoveScene(AppState& state, int activeTab, int at);
// Nothing moves on a copy: every index still names the same place.
bool CopyScene(AppState& state, int from, int to);

}  // namespace quorvane
