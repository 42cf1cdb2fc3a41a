#pragma once
// Undo and redo of the open files' edits. Rather than every command building
// its own step, the scenes are compared when a command's transaction commits
// with how they were when it opened: the table is implicitly shared with the
// last look, so a command that changed nothing costs one pointer comparison,
// and a change becomes one step named after the command that made it (or
// after what changed, for a drag or typing).

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "model/AppState.h"
#include "undo/UndoTransaction.h"

namespace quorvane {

class FileUndoStacks;

class UndoController {
public:
    struct Hooks {
        // A step undone or redone shows the scene it changed.
        std::function<void(int scene)> ShowSteppedScene;
        // What Undo and Redo offer changed.
        std::function<void()> StepsChanged;
        // Undo and Redo wait while this holds (an open edit panel).
        std::function<bool()> Busy;
    };

    UndoController(AppState& session, Hooks hooks);
    ~UndoController();

    // Every command runs in one of these; its outermost commit records the step.
    UndoTransactions Transactions;

    FileUndoStacks& Stacks() { return *FileStacks; }
    bool HasStacks() const { return FileStacks != nullptr; }
    // The stacks go before the window's commands they tell of their end.
    void DropStacks();

    // Compares the scenes with the last look; a change becomes a step named
    // commandName (empty: named after what changed, or an edit made outside
    // any command settled).
    void Record(const QString& commandName = QString());
    // The scenes as they are now count as no edit.
    void TakeLook();
    void Undo() { UndoOrRedo(true); }
    void Redo() { UndoOrRedo(false); }

    QString UndoText() const;
    QString RedoText() const;
    bool CanUndo() const;
    bool CanRedo() const;

private:
    void FollowFileTabs();
    void UndoOrRedo(bool undo);

    // The scenes as they were when last compared, and what they belonged to.
    struct Look {
        SceneTable Scenes, Revert, Saved;
        qint16 Shown = 0;
        QStringList Paths;
        int Tab = -1;
        bool Named = false;  // the file had a named scene
    };

    AppState& Session;
    Hooks Ask;
    std::unique_ptr<FileUndoStacks> FileStacks;
    Look Last;
    bool Recording = false;
    bool Stepping = false;
    int TypingKey = 1;
    int TypingScene = -1;
    qint64 TypingAt = 0;
};

}  // namespace quorvane
