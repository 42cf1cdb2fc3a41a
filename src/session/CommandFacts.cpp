/*
 * Turns a snapshot of the window's facts and a command's rule into a yes or no. The functions keep
 * no state and change nothing, so the answer is only as current as the facts passed in. The two
 * recent-list functions add a condition of their own to the facts.
 */
#include "session/CommandFacts.h"

namespace quorvane {

bool CommandEnabled(CommandRule rule, const CommandFacts& f)
{
    const bool editor = f.Mode == WindowMode::Editor;
    switch (rule) {
    case CommandRule::Always:
        return true;
    case CommandRule::Never:
        return false;
    case CommandRule::Editing:
        return f.EditingAllowed;
    case CommandRule::EditingInEditor:
        return editor && f.EditingAllowed;
    case CommandRule::EditingOrViewing:
        // Viewer and Preview both count as not the editor: there the command stays on even while
        // EditingAllowed is false.
        return !editor || f.EditingAllowed;
    case CommandRule::Save:
        return editor && f.EditingAllowed && !f.SaveLocked;
    case CommandRule::FileCommand:
        return f.FileCommandsAllowed;
    case CommandRule::FileCommandInEditor:
        return editor && f.FileCommandsAllowed;
    case CommandRule::Undo:
        return f.EditingAllowed && f.CanUndo;
    case CommandRule::Redo:
        return f.EditingAllowed && f.CanRedo;
    case CommandRule::Back:
        return f.EditingAllowed && f.HistoryBack;
    case CommandRule::Forward:
        return f.EditingAllowed && f.HistoryForward;
    case CommandRule::SceneList:
        // A controller's viewer offers the list only as a locator; the
        // preview keeps the editor's list as it was.
        return f.Mode == WindowMode::Viewer ? f.SceneListInViewer : f.EditingAllowed;
    case CommandRule::Picture:
        return editor;
    case CommandRule::HugeSize:
        return f.HugeOffered;
    }
    // Reached only by a value outside the enum, which leaves the command disabled.
    return false;
}

bool RecentFileEnabled(const CommandFacts& facts, bool fileThere)
{
    return fileThere && CommandEnabled(CommandRule::FileCommandInEditor, facts);
}

bool ClearRecentEnabled(const CommandFacts& facts, bool listed)
{
    // FileCommandsAllowed plays no part here, unlike in RecentFileEnabled.
    return listed && facts.Mode == WindowMode::Editor;
}

}  // namespace quorvane
