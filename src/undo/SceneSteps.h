#pragma once
// Undoable steps over the active file's scenes. A step holds only the records
// it touched, as they were before and after; records are implicitly shared, so
// an unchanged array costs nothing twice. Every step is pushed after its
// command has made the change, so its first redo does nothing.

#include <QList>
#include <QUndoCommand>

#include <functional>
#include <memory>
#include <optional>

#include "model/AppState.h"

namespace quorvane {

// What a step acts on, and how the window shows what an undo or redo changed.
struct StepTarget {
    AppState* State = nullptr;
    std::function<void(int scene)> Show;  // may be empty (tests)
    // Set while steps are replayed without effect (a stack being trimmed).
    const bool* Suspended = nullptr;
};

class SceneStep : public QUndoCommand {
public:
    SceneStep(StepTarget target, const QString& text) : QUndoCommand(text), Target(target) {}
    void undo() final;
    void redo() final;
    // The bytes the step keeps alive.
    virtual qsizetype Bytes() const = 0;
    virtual std::unique_ptr<SceneStep> Clone() const = 0;

protected:
    virtual int Revert() = 0;  // each returns the scene to show
    virtual int Apply() = 0;
    bool IsSuspended() const { return Target.Suspended && *Target.Suspended; }
    StepTarget Target;

private:
    bool Applied = true;
};

// Records changed in place: marks, texts, zoom and scroll, pictures, check
// marks, a relocation of every picture. Typing into one scene's text merges
// into one step until the pause ends it (see `Mergeable`).
struct RecordChange {
    int Index = 0;
    Scene Before;
    Scene After;
};

class ChangeScenesStep : public SceneStep {
public:
    ChangeScenesStep(StepTarget target, const QString& text, QList<RecordChange> changes,
                     int showScene);
    // Steps with the same nonzero merge key (for example typing in one scene)
    // become one; the window changes the key when typing pauses.
    void SetMergeKey(int key) { MergeKey = key; }
    int id() const override { return MergeKey ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override;
    qsizetype Bytes() const override;
    std::unique_ptr<SceneStep> Clone() const override;

private:
    int Revert() override;
    int Apply() override;
    QList<RecordChange> Changes;
    int ShowScene;
    int MergeKey = 0;
};

// A scene inserted at `At` (Add New Scene, Duplicate, Paste into a new scene).
// Undo removes it again; redo puts the same record back.
class InsertSceneStep : public SceneStep {
public:
    InsertSceneStep(StepTarget target, const QString& text, int activeTab, int at, Scene inserted,
                    int shownBefore);
    qsizetype Bytes() const override;
    std::unique_ptr<SceneStep> Clone() const override;

private:
    int Revert() override;
    int Apply() override;
    int ActiveTab;
    int At;
    Scene Inserted;
    int ShownBefore;
};

// A scene removed at `At` (Delete Scene). The record leaves the table, the
// revert copy and the tab's saved table; undo puts each back where it was.
class RemoveSceneStep : public SceneStep {
public:
    // Made before the removal, from the state as it still is.
    RemoveSceneStep(StepTarget target, const QString& text, int activeTab, int at);
    qsizetype Bytes() const override;
    std::unique_ptr<SceneStep> Clone() const override;

private:
    RemoveSceneStep(StepTarget target, const QString& text) : SceneStep(target, text) {}
    int Revert() override;
    int Apply() override;
    int ActiveTab = -1;
    int At = 0;
    Scene Removed;
    std::optional<Scene> RemovedRevert;
    std::optional<Scene> RemovedSaved;
    qint16 ShownBefore = 0;
    bool WasOnly = false;
};

// The bytes a record holds at most: its texts and arrays.
qsizetype SceneBytes(const Scene& scene);
// What a record changed in place keeps alive in a step: both records, and the
// texts and arrays that differ (the others are shared).
qsizetype ChangeBytes(const Scene& before, const Scene& after);

}  // namespace quorvane
