/*
 * Holds the undo steps for scene edits and estimates the memory they take. One kind of step swaps
 * whole records in place; the other inserts or removes a scene. Both share undo() and redo(),
 * which call the kind's own Revert() or Apply() and then show the scene number it returns. The
 * steps change the application state directly, so record indexes are right only if steps are
 * undone and redone in stack order.
 */
#include "undo/SceneSteps.h"

#include <algorithm>

#include "model/SceneTableEdits.h"

namespace quorvane {

namespace {

// Counts the string objects and their characters. If a QString takes 24 bytes, the texts "ab" and
// "c" give 2 * 24 + 3 * 2 = 54.
qsizetype TextBytes(const QList<QString>& texts)
{
    qsizetype bytes = texts.size() * qsizetype(sizeof(QString));
    for (const QString& t : texts)
        bytes += t.size() * qsizetype(sizeof(QChar));
    return bytes;
}

// Counts the elements alone; memory that an element points to is not followed.
template <typename T> qsizetype ArrayBytes(const QList<T>& values)
{
    return values.size() * qsizetype(sizeof(T));
}

}  // namespace

namespace {

// A single text counts its characters only, as its QString object is already part of
// sizeof(Scene).
qsizetype FieldBytes(const QString& t)
{
    return t.size() * qsizetype(sizeof(QChar));
}

qsizetype FieldBytes(const QList<QString>& texts)
{
    return TextBytes(texts);
}

// For a list of QString the plain overload above is preferred to this template, so its characters
// are counted too.
template <typename T> qsizetype FieldBytes(const QList<T>& values)
{
    return ArrayBytes(values);
}

// Calls visit(field of a, field of b) for every text and array of a record.
template <typename Visit> void ForEachBulkField(const Scene& a, const Scene& b, Visit visit)
{
    // A text or array added to Scene needs a line here, or both byte counts will miss it.
    visit(a.SceneName, b.SceneName);
    visit(a.CheckBox, b.CheckBox);
    visit(a.PicName, b.PicName);
    visit(a.SceneText, b.SceneText);
    visit(a.Information, b.Information);
    visit(a.ArrowColorArray, b.ArrowColorArray);
    visit(a.ArrowBlinkingArray, b.ArrowBlinkingArray);
    visit(a.ArrowDirectionArray, b.ArrowDirectionArray);
    visit(a.ArrowStartTopArray, b.ArrowStartTopArray);
    visit(a.ArrowStartLeftArray, b.ArrowStartLeftArray);
    visit(a.ArrowSizeArray, b.ArrowSizeArray);
    visit(a.lblTagStartLeft, b.lblTagStartLeft);
    visit(a.lblTagStartTop, b.lblTagStartTop);
    visit(a.TagVisible, b.TagVisible);
    visit(a.TagVerbage, b.TagVerbage);
    visit(a.TagToolTip, b.TagToolTip);
    visit(a.ArrowVisible, b.ArrowVisible);
    visit(a.ArrowText, b.ArrowText);
}

}  // namespace

qsizetype SceneBytes(const Scene& s)
{
    qsizetype bytes = sizeof(Scene);
    // The record is passed as both sides since the visitor reads only the first.
    ForEachBulkField(s, s, [&](const auto& field, const auto&) { bytes += FieldBytes(field); });
    return bytes;
}

// Counts both records plus the old and new content of each field that differs. A scene renamed
// from "Old" to "Newer" adds (3 + 5) * 2 = 16 bytes to the two records.
qsizetype ChangeBytes(const Scene& before, const Scene& after)
{
    // A field the change left alone is one shared copy, held by the table or
    // a neighbouring step as well; only what differs is the step's own.
    qsizetype bytes = 2 * qsizetype(sizeof(Scene));
    ForEachBulkField(before, after, [&](const auto& b, const auto& a) {
        if (!(a == b))
            bytes += FieldBytes(b) + FieldBytes(a);
    });
    return bytes;
}

// While suspended, neither the table nor Applied changes. Otherwise Applied is cleared so that the
// next redo() really applies the step.
void SceneStep::undo()
{
    if (IsSuspended())
        return;
    const int shown = Revert();
    Applied = false;
    if (Target.Show)
        Target.Show(shown);
}

void SceneStep::redo()
{
    // Pushed after its command made the change: the first redo has nothing to do.
    if (Applied || IsSuspended()) {
        // QUndoStack calls redo() as part of push, and this branch absorbs that call.
        Applied = true;
        return;
    }
    const int shown = Apply();
    Applied = true;
    if (Target.Show)
        Target.Show(shown);
}

ChangeScenesStep::ChangeScenesStep(StepTarget target, const QString& text,
                                   QList<RecordChange> changes, int showScene)
    : SceneStep(target, text), Changes(std::move(changes)), ShowScene(showScene)
{
}

// Folds a later step into this one if both have the same nonzero MergeKey. Record 3 going from A
// to B and then from B to C becomes A to C, so one undo returns to A. On true, the undo stack
// drops the other step.
bool ChangeScenesStep::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const ChangeScenesStep*>(other);
    if (!next || IsSuspended() || MergeKey == 0 || next->MergeKey != MergeKey)
        return false;
    // Each record keeps its first Before and takes the latest After.
    for (const RecordChange& change : next->Changes) {
        auto same = std::find_if(Changes.begin(), Changes.end(),
                                 [&](const RecordChange& c) { return c.Index == change.Index; });
        if (same == Changes.end())
            Changes << change;
        else
            same->After = change.After;
    }
    ShowScene = next->ShowScene;
    // The same rule for the revert tables: the earliest first and the latest second. If this step
    // had none, it takes both from the later one.
    if (next->RevertTables)
        RevertTables =
            std::make_pair(RevertTables ? RevertTables->first : next->RevertTables->first,
                           next->RevertTables->second);
    return true;
}

qsizetype ChangeScenesStep::Bytes() const
{
    qsizetype bytes = sizeof(*this);
    for (const RecordChange& c : Changes)
        bytes += ChangeBytes(c.Before, c.After);
    return bytes;
}

std::unique_ptr<SceneStep> ChangeScenesStep::Clone() const
{
    auto copy = std::make_unique<ChangeScenesStep>(Target, text(), Changes, ShowScene);
    // The merge key and revert tables are not constructor arguments, so they are copied by hand.
    copy->MergeKey = MergeKey;
    copy->RevertTables = RevertTables;
    return copy;
}

// Walks backwards so that, if an index occurs twice, its earliest Before is written last. Indexes
// outside the table are skipped.
int ChangeScenesStep::Revert()
{
    SceneTable& table = Target.State->CurrentScenes;
    for (auto c = Changes.crbegin(); c != Changes.crend(); ++c)
        if (c->Index >= 0 && c->Index < table.size())
            table[c->Index] = c->Before;
    if (RevertTables)
        Target.State->RevertScenes = RevertTables->first;
    return ShowScene;
}

// Walks forwards, the mirror of Revert(), so the latest After of an index stays.
int ChangeScenesStep::Apply()
{
    SceneTable& table = Target.State->CurrentScenes;
    for (const RecordChange& c : Changes)
        if (c.Index >= 0 && c.Index < table.size())
            table[c.Index] = c.After;
    if (RevertTables)
        Target.State->RevertScenes = RevertTables->second;
    return ShowScene;
}

ShapeStep::ShapeStep(StepTarget target, const QString& text, ShapeChange change)
    : SceneStep(target, text), Change(std::move(change))
{
}

qsizetype ShapeStep::Bytes() const
{
    // Tables shared with another counted table cost only their records.
    auto tableBytes = [](const SceneTable& a, const SceneTable& b) {
        // Equal data pointers mean that two tables share one copy, which then counts as 0.
        return a.constData() == b.constData() ? 0 : a.size() * qsizetype(sizeof(Scene));
    };
    qsizetype others = 0;
    for (const RecordChange& c : Change.Others)
        others += ChangeBytes(c.Before, c.After);
    return sizeof(*this) + SceneBytes(Change.Record) + others
           + tableBytes(Change.RevertBefore, Change.RevertAfter)
           + tableBytes(Change.SavedBefore, Change.SavedAfter);
}

std::unique_ptr<SceneStep> ShapeStep::Clone() const
{
    return std::make_unique<ShapeStep>(Target, text(), Change);
}

// Puts the record back, then writes the revert table, saved table and shown index over whatever
// InsertScene left in them. With OnlyScene set and a single record in the table, that record is
// replaced, so the count stays 1 instead of growing to 2.
void ShapeStep::Insert(const SceneTable& revert, const SceneTable& saved, qint16 shown)
{
    AppState& s = *Target.State;
    if (Change.OnlyScene && s.CurrentScenes.size() == 1)
        s.CurrentScenes[0] = Change.Record;
    else
        InsertScene(s, Change.ActiveTab, Change.At, Change.Record);
    s.RevertScenes = revert;
    if (Change.ActiveTab >= 0 && Change.ActiveTab < TabSlotCount)
        s.Documents[size_t(Change.ActiveTab)].Saved = saved;
    s.CurrentSceneIndex = shown;
}

// The counterpart of Insert(): the stored tables and index are written after RemoveScene, so they
// have the last word. A tab number out of range skips the saved table.
void ShapeStep::Remove(const SceneTable& revert, const SceneTable& saved, qint16 shown)
{
    AppState& s = *Target.State;
    RemoveScene(s, Change.ActiveTab, Change.At);
    s.RevertScenes = revert;
    if (Change.ActiveTab >= 0 && Change.ActiveTab < TabSlotCount)
        s.Documents[size_t(Change.ActiveTab)].Saved = saved;
    s.CurrentSceneIndex = shown;
}

// The other records go back first, while their indexes still fit the table as the step left it. If
// a scene was inserted at 2, index 5 counts that scene and would name another record once it was
// gone.
int ShapeStep::Revert()
{
    SceneTable& table = Target.State->CurrentScenes;
    for (auto c = Change.Others.crbegin(); c != Change.Others.crend(); ++c)
        if (c->Index >= 0 && c->Index < table.size())
            table[c->Index] = c->Before;
    // Undoing an insertion removes the scene; any other kind is a removal, so the scene is
    // inserted again.
    if (Change.What == ShapeChange::Insert)
        Remove(Change.RevertBefore, Change.SavedBefore, Change.ShownBefore);
    else
        Insert(Change.RevertBefore, Change.SavedBefore, Change.ShownBefore);
    return Change.ShownBefore;
}

int ShapeStep::Apply()
{
    if (Change.What == ShapeChange::Insert)
        Insert(Change.RevertAfter, Change.SavedAfter, Change.ShownAfter);
    else
        Remove(Change.RevertAfter, Change.SavedAfter, Change.ShownAfter);
    // Written after the insertion or removal because the indexes in Others count the table in its
    // new shape, the reverse of the order in Revert().
    SceneTable& table = Target.State->CurrentScenes;
    for (const RecordChange& c : Change.Others)
        if (c.Index >= 0 && c.Index < table.size())
            table[c.Index] = c.After;
    return Change.ShownAfter;
}

}  // namespace quorvane
