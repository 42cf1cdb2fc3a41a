#pragma once

#include <optional>

#include "shell/WindowLayout.h"

namespace quorvane {

// What the window shows: the editor, a controller's viewer, or the viewer the
// operator's mode key brought up in a run no controller started.
enum class WindowMode { Editor, Viewer, Preview };

// Everything that decides which commands can be used. The window holds one
// copy and changes it; the rules below turn it into enabled states.
struct CommandFacts {
    // A file is open and nothing holds the window (edit panel, file dialog).
    bool EditingAllowed = false;
    // New, Open and Exit: off while the edit panel or a file dialog holds the window.
    bool FileCommandsAllowed = true;
    // The tutorial is the active file: it is read-only.
    bool SaveLocked = false;
    WindowMode Mode = WindowMode::Editor;
    // A controller's locator viewer offers its scene list.
    bool SceneListInViewer = false;
    bool HistoryBack = false;
    bool HistoryForward = false;
    bool CanUndo = false;
    bool CanRedo = false;
    std::optional<SizeClass> Size;
    // Window > Order: the window stays above others.
    bool OnTop = false;
    // Huge needs a wide screen; a narrow one never offers it.
    bool HugeOffered = true;

    bool operator==(const CommandFacts&) const = default;
};

// When a command can be used. Each command names one.
enum class CommandRule {
    Always,
    Never,
    Editing,           // follows EditingAllowed, in every mode
    EditingInEditor,   // ... and off in the viewer
    EditingOrViewing,  // follows EditingAllowed in the editor; always on in the viewer
    Save,              // editing in the editor, unless the file is read-only
    FileCommand,
    FileCommandInEditor,
    Undo,
    Redo,
    Back,
    Forward,
    SceneList,
    Picture,  // the canvas takes clicks and drops in the editor only
    HugeSize,
};

bool CommandEnabled(CommandRule rule, const CommandFacts& facts);

// A File > Open Recent entry: as Open File, in the editor, for a file that is there.
bool RecentFileEnabled(const CommandFacts& facts, bool fileThere);
// Clear List: in the editor, when there is a list.
bool ClearRecentEnabled(const CommandFacts& facts, bool listed);

}  // namespace quorvane
