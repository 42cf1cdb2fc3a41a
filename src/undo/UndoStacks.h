#pragma once
// One undo stack for each open file, kept across tab switches and dropped when
// the file closes, within a number of steps and a number of bytes a file: the
// oldest steps go first. The group's active stack is the active tab's, so the
// Undo and Redo actions made from it always name the active file's steps.

#include <QUndoGroup>
#include <QUndoStack>

#include <array>
#include <memory>

#include "model/AppState.h"
#include "undo/SceneSteps.h"

namespace quorvane {

class FileUndoStacks {
public:
    static constexpr int DefaultMaxSteps = 200;
    static constexpr qsizetype DefaultMaxBytes = qsizetype(64) << 20;

    explicit FileUndoStacks(int maxSteps = DefaultMaxSteps, qsizetype maxBytes = DefaultMaxBytes);
    ~FileUndoStacks();

    QUndoGroup& Group() { return UndoGroup; }
    QUndoStack& Stack(int tab);
    // A file came into this tab: it starts with no steps. A tab outside the
    // ten slots has no stack and is passed over.
    void Clear(int tab);
    // The tab being entered: Undo and Redo act on its stack from now on.
    void Activate(int tab);
    // The step's command has already made its change; the oldest steps go
    // when the stack grows past its limits.
    void Push(int tab, std::unique_ptr<SceneStep> step);
    // The file in this tab closed: its steps go and the later tabs' stacks
    // move down one place, as the tabs do.
    void CloseTab(int tab);
    qsizetype Bytes(int tab) const;
    // New limits apply from the next push.
    void SetLimits(int maxSteps, qsizetype maxBytes)
    {
        MaxSteps = qMax(1, maxSteps);
        MaxBytes = maxBytes;
    }
    // Hand this to every step: while set, steps change nothing.
    const bool* Suspended() const { return &Replaying; }

private:
    void Trim(QUndoStack& stack);

    QUndoGroup UndoGroup;
    std::array<QUndoStack*, TabSlotCount> Stacks{};
    int MaxSteps;
    qsizetype MaxBytes;
    bool Replaying = false;
};

}  // namespace quorvane
