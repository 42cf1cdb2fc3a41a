#include "undo/SceneSteps.h"

#include <algorithm>

#include "model/SceneTableEdits.h"

namespace quorvane {

namespace {

qsizetype TextBytes(const QList<QString>& texts)
{
    qsizetype bytes = texts.size() * qsizetype(sizeof(QString));
    for (const QString& t : texts)
        bytes += t.size() * qsizetype(sizeof(QChar));
    return bytes;
}

template <typename T> qsizetype ArrayBytes(const QList<T>& values)
{
    return values.size() * qsizetype(sizeof(T));
}

}  // namespace

namespace {

qsizetype FieldBytes(const QString& t)
{
    return t.size() * qsizetype(sizeof(QChar));
}

qsizetype FieldBytes(const QList<QString>& texts)
{
    return TextBytes(texts);
}

template <typename T> qsizetype FieldBytes(const QList<T>& values)
{
    return ArrayBytes(values);
}

// Calls visit(field of a, field of b) for every text and array of a record.
template <typename Visit> void ForEachBulkField(const Scene& a, const Scene& b, Visit visit)
{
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
    ForEachBulkField(s, s, [&](const auto& field, const auto&) { bytes += FieldBytes(field); });
    return bytes;
}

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
    copy->MergeKey = MergeKey;
    return copy;
}

int ChangeScenesStep::Revert()
{
    SceneTable& table = Target.State->CurrentScenes;
    for (auto c = Changes.crbegin(); c != Changes.crend(); ++c)
        if (c->Index >= 0 && c->Index < table.size())
            table[c->Index] = c->Before;
    return ShowScene;
}

int ChangeScenesStep::Apply()
{
    SceneTable& table = Target.State->CurrentScenes;
    for (const RecordChange& c : Changes)
        if (c.Index >= 0 && c.Index < table.size())
            table[c.Index] = c.After;
    return ShowScene;
}

InsertSceneStep::InsertSceneStep(StepTarget target, const QString& text, int activeTab, int at,
                                 Scene inserted, int shownBefore)
    : SceneStep(target, text), ActiveTab(activeTab), At(at), Inserted(std::move(inserted)),
      ShownBefore(shownBefore)
{
}

qsizetype InsertSceneStep::Bytes() const
{
    return sizeof(*this) + SceneBytes(Inserted);
}

std::unique_ptr<SceneStep> InsertSceneStep::Clone() const
{
    return std::make_unique<InsertSceneStep>(Target, text(), ActiveTab, At, Inserted, ShownBefore);
}

int InsertSceneStep::Revert()
{
    AppState& s = *Target.State;
    RemoveScene(s, ActiveTab, At);
    s.CurrentSceneIndex = qint16(qBound(0, ShownBefore, int(s.CurrentScenes.size()) - 1));
    return s.CurrentSceneIndex;
}

int InsertSceneStep::Apply()
{
    AppState& s = *Target.State;
    InsertScene(s, ActiveTab, At, Inserted);
    s.CurrentSceneIndex = qint16(At);
    return At;
}

RemoveSceneStep::RemoveSceneStep(StepTarget target, const QString& text, int activeTab, int at)
    : SceneStep(target, text), ActiveTab(activeTab), At(at)
{
    const AppState& s = *Target.State;
    Removed = s.CurrentScenes.value(at);
    if (at < s.RevertScenes.size())
        RemovedRevert = s.RevertScenes[at];
    if (activeTab >= 0 && activeTab < TabSlotCount && at < s.TabSavedScenes[activeTab].size())
        RemovedSaved = s.TabSavedScenes[activeTab][at];
    ShownBefore = s.CurrentSceneIndex;
    WasOnly = s.CurrentScenes.size() == 1;
}

qsizetype RemoveSceneStep::Bytes() const
{
    return sizeof(*this) + SceneBytes(Removed) + (RemovedRevert ? SceneBytes(*RemovedRevert) : 0)
           + (RemovedSaved ? SceneBytes(*RemovedSaved) : 0);
}

std::unique_ptr<SceneStep> RemoveSceneStep::Clone() const
{
    std::unique_ptr<RemoveSceneStep> copy(new RemoveSceneStep(Target, text()));
    copy->ActiveTab = ActiveTab;
    copy->At = At;
    copy->Removed = Removed;
    copy->RemovedRevert = RemovedRevert;
    copy->RemovedSaved = RemovedSaved;
    copy->ShownBefore = ShownBefore;
    copy->WasOnly = WasOnly;
    return copy;
}

int RemoveSceneStep::Revert()
{
    AppState& s = *Target.State;
    const qsizetype revertSize = s.RevertScenes.size();
    if (WasOnly) {
        // Removing the only scene left a fresh one in its place.
        s.CurrentScenes[0] = Removed;
        if (RemovedRevert)
            s.RevertScenes.insert(0, *RemovedRevert);
    } else {
        InsertScene(s, ActiveTab, At, Removed);
        // The insert gave the revert copy a blank record; the removed one returns.
        if (RemovedRevert && At < s.RevertScenes.size())
            s.RevertScenes[At] = *RemovedRevert;
        else if (!RemovedRevert && s.RevertScenes.size() > revertSize)
            s.RevertScenes.removeAt(At);
    }
    if (RemovedSaved && ActiveTab >= 0 && ActiveTab < TabSlotCount
        && At <= s.TabSavedScenes[ActiveTab].size())
        s.TabSavedScenes[ActiveTab].insert(At, *RemovedSaved);
    s.CurrentSceneIndex = ShownBefore;
    return ShownBefore;
}

int RemoveSceneStep::Apply()
{
    AppState& s = *Target.State;
    RemoveScene(s, ActiveTab, At);
    if (ActiveTab >= 0 && ActiveTab < TabSlotCount)
        FollowRemove(s.TabSavedScenes[ActiveTab], At);
    return s.CurrentSceneIndex;
}

}  // namespace quorvane
