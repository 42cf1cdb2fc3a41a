#pragma once

#include "model/AppState.h"

namespace quorvane {

// The session's documents, kept in the application state: slot k is tab k.
// These are the few operations that move a document's scenes between the
// window's table and its slot; the window shows what they leave.
namespace EditorSession {

// The active document's scenes go to its slot (shared, not copied), with the
// scene on show.
void Park(AppState& state, int tab);
// The slot's scenes become the window's table; false when the slot holds none
// (a document that was never parked).
bool Unpark(AppState& state, int tab);
// Slot k is dropped (its tab was closed): later slots move down by one.
void Drop(AppState& state, int k, int tabCount);

// The active document's scenes, as the scene list shows them: none without a
// file, and none while a new file's first scene waits for its name.
int SceneCount(const AppState& state);

}  // namespace EditorSession

}  // namespace quorvane
