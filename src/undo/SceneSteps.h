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
#include <utility>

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
    // A command that also rebuilt the revert copy (Paste) has it put back too.
    void KeepRevertCopy(SceneTable before, SceneTable after)
    {
        RevertTables = std::make_pair(std::move(before), std::move(after));
    }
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
    std::optional<std::pair<SceneTable, SceneTable>> RevertTables;
};

// A scene inserted or removed at `At`. A command may rebuild the revert copy
// and the tab's saved table as it goes, so the step keeps both as they were
// before and after (shared with the live tables, so they cost little).
struct ShapeChange {
    enum Kind { Insert, Remove };
    Kind What = Insert;
    int ActiveTab = 0;
    int At = 0;
    Scene Record;  // the inserted or the removed record
    SceneTable RevertBefore, RevertAfter, SavedBefore, SavedAfter;
    qint16 ShownBefore = 0;
    qint16 ShownAfter = 0;
    // Removing the only scene leaves a fresh one in its place.
    bool OnlyScene = false;
    // Other records the same command changed, numbered as after the step.
    QList<RecordChange> Others;
};

class ShapeStep : public SceneStep {
public:
    ShapeStep(StepTarget target, const QString& text, ShapeChange change);
    qsizetype Bytes() const override;
    std::unique_ptr<SceneStep> Clone() const override;

private:
    int Revert() override;
    int Apply() override;
    void Insert(const SceneTable& revert, const SceneTable& saved, qint16 shown);
    void Remove(const SceneTable& revert, const SceneTable& saved, qint16 shown);
    ShapeChange Change;
};

// The bytes a record holds at most: its texts and arrays.
qsizetype SceneBytes(const Scene& scene);
// What a record changed in place keeps alive in a step: both records, and the
// texts and arrays that differ (the others are shared).
qsizetype ChangeBytes(const Scene& before, const Scene& after);

}  // namespace quorvane
