/*
 * Keeps one undo stack per file tab, all in one group whose active stack follows the tab in front.
 * Stacks are created on first use, and each push is followed by a trim to the step and byte
 * limits. Slots own their stacks, so closing a tab deletes its stack and shifts the later ones
 * down.
 */
#include "undo/UndoStacks.h"

#include <QScopedValueRollback>

namespace quorvane {

namespace {

bool ValidTab(int tab)
{
    return tab >= 0 && tab < TabSlotCount;
}

const SceneStep* StepAt(const QUndoStack& stack, int i)
{
    // The cast holds because Push accepts nothing but a SceneStep.
    return static_cast<const SceneStep*>(stack.command(i));
}

}  // namespace

FileUndoStacks::FileUndoStacks(int maxSteps, qsizetype maxBytes)
    : MaxSteps(qMax(1, maxSteps)), MaxBytes(maxBytes)
{
}

FileUndoStacks::~FileUndoStacks()
{
    for (QUndoStack* stack : Stacks)
        delete stack;
}

QUndoStack& FileUndoStacks::Stack(int tab)
{
    Q_ASSERT(ValidTab(tab));
    if (!Stacks[tab]) {
        Stacks[tab] = new QUndoStack;
        UndoGroup.addStack(Stacks[tab]);
    }
    return *Stacks[tab];
}

void FileUndoStacks::Clear(int tab)
{
    if (ValidTab(tab) && Stacks[tab])
        Stacks[tab]->clear();
}

void FileUndoStacks::Activate(int tab)
{
    UndoGroup.setActiveStack(ValidTab(tab) ? &Stack(tab) : nullptr);
}

void FileUndoStacks::Push(int tab, std::unique_ptr<SceneStep> step)
{
    if (!ValidTab(tab) || !step)
        return;
    QUndoStack& stack = Stack(tab);
    // The stack takes ownership and may merge the step away and delete it, so it must not be used
    // afterwards.
    stack.push(step.release());
    Trim(stack);
}

void FileUndoStacks::CloseTab(int tab)
{
    if (!ValidTab(tab))
        return;
    delete Stacks[tab];
    for (int k = tab; k + 1 < TabSlotCount; ++k)
        Stacks[k] = Stacks[k + 1];
    // The last stack has moved down a slot; leaving its pointer here too would delete it twice.
    Stacks[TabSlotCount - 1] = nullptr;
}

qsizetype FileUndoStacks::Bytes(int tab) const
{
    if (!ValidTab(tab) || !Stacks[tab])
        return 0;
    qsizetype bytes = 0;
    for (int i = 0; i < Stacks[tab]->count(); ++i)
        bytes += StepAt(*Stacks[tab], i)->Bytes();
    return bytes;
}

void FileUndoStacks::Trim(QUndoStack& stack)
{
    // A stack cannot drop its oldest commands itself: when it is over its
    // limits it is built again from copies of the newest steps, replayed
    // without effect. A push leaves the index at the top, so nothing waits
    // to be redone.
    const int count = stack.count();
    QList<qsizetype> sizes;
    qsizetype total = 0;
    for (int i = 0; i < count; ++i) {
        sizes << StepAt(stack, i)->Bytes();
        total += sizes.last();
    }
    int drop = 0;
    // Drops the oldest first but spares the newest, even if it alone exceeds MaxBytes. With
    // MaxSteps 3 and five small steps, drop ends at 2.
    while (drop < count - 1 && (count - drop > MaxSteps || total > MaxBytes))
        total -= sizes[drop++];
    if (drop == 0)
        return;
    // Copies come first, since clear() deletes the originals.
    std::vector<std::unique_ptr<SceneStep>> kept;
    for (int i = drop; i < count; ++i)
        kept.push_back(StepAt(stack, i)->Clone());
    QScopedValueRollback<bool> replaying(Replaying, true);
    stack.clear();
    for (auto& step : kept)
        stack.push(step.release());
}

}  // namespace quorvane
