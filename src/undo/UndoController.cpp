#include "undo/UndoController.h"

#include <QDateTime>
#include <QScopedValueRollback>

#include "documents/OpenFiles.h"
#include "session/EditorSession.h"
#include "undo/UndoStacks.h"

namespace quorvane {

namespace {

// Typing into one scene within this pause is one step, as in text editors.
constexpr qint64 TypingPauseMs = 1500;

// An unchecked scene reads "" until its mark is stored and "False" after:
// both mean unchecked, and choosing a scene stores the mark.
bool SameForUndo(const Scene& a, const Scene& b)
{
    if (a == b)
        return true;
    auto unchecked = [](const QString& mark) { return mark != QLatin1String("True"); };
    if (unchecked(a.CheckBox) != unchecked(b.CheckBox))
        return false;
    Scene c = b;
    c.CheckBox = a.CheckBox;
    return a == c;
}

// The name of a change made without a command: a drag, typing, a scroll;
// empty for a change that is no edit.
QString NameOfChange(const Scene& before, const Scene& after)
{
    auto onlyChanged = [&](auto set) {
        Scene p = before;
        set(p);
        return SameForUndo(p, after);
    };
    if (onlyChanged([&](Scene& s) {
            s.ArrowStartTopArray = after.ArrowStartTopArray;
            s.ArrowStartLeftArray = after.ArrowStartLeftArray;
        }))
        return QStringLiteral("Move Arrow");
    if (onlyChanged([&](Scene& s) {
            s.lblTagStartLeft = after.lblTagStartLeft;
            s.lblTagStartTop = after.lblTagStartTop;
        }))
        return QStringLiteral("Move Tag");
    auto takeFont = [&](Scene& s) {
        s.SceneTextFontName = after.SceneTextFontName;
        s.SceneTextFontSize = after.SceneTextFontSize;
        s.SceneTextFontBold = after.SceneTextFontBold;
        s.SceneTextFontItalic = after.SceneTextFontItalic;
        s.SceneTextFontColor = after.SceneTextFontColor;
    };
    // Showing a scene stores the text box's font into a record that had none:
    // no edit of the user's, so no step (a font command names its own step).
    if (onlyChanged(takeFont))
        return QString();
    if (onlyChanged([&](Scene& s) {
            s.SceneText = after.SceneText;
            takeFont(s);
        }))
        return QStringLiteral("Typing");
    if (onlyChanged([&](Scene& s) { s.CheckBox = after.CheckBox; }))
        return QStringLiteral("Check Mark");
    if (before.PicName != after.PicName)
        return QStringLiteral("Choose Picture");
    if (onlyChanged([&](Scene& s) {
            s.HorizValue = after.HorizValue;
            s.VertValue = after.VertValue;
            s.Image1Left = after.Image1Left;
            s.Image1Top = after.Image1Top;
        }))
        return QStringLiteral("Scroll");
    return QStringLiteral("Edit Scene");
}

}  // namespace

UndoController::UndoController(AppState& session, Hooks hooks)
    : Transactions([this] { Record(); }, [this](const QString& name) { Record(name); }),
      Session(session), Ask(std::move(hooks)), FileStacks(std::make_unique<FileUndoStacks>())
{
    QObject::connect(&FileStacks->Group(), &QUndoGroup::indexChanged, &FileStacks->Group(),
                     [this] { Ask.StepsChanged(); });
    TakeLook();
}

UndoController::~UndoController() = default;

void UndoController::DropStacks()
{
    FileStacks.reset();
}

void UndoController::TakeLook()
{
    // The tab whose scenes are in memory: a click on another tab has moved
    // the strip before those scenes are swapped.
    const int tab = Session.ActiveTab;
    Last.Scenes = Session.CurrentScenes;
    Last.Revert = Session.RevertScenes;
    Last.Saved =
        tab >= 0 && tab < TabSlotCount ? Session.Documents[size_t(tab)].Saved : SceneTable();
    Last.Shown = Session.CurrentSceneIndex;
    Last.Paths = Session.OpenFilePaths;
    Last.Tab = tab;
    Last.Named = EditorSession::SceneCount(Session) > 0;
}

void UndoController::FollowFileTabs()
{
    // A closed file takes its steps with it, and the later files' stacks move
    // down with their tabs; a new or opened file starts with none. The path
    // lists end in a spare entry: only the open files count.
    const QStringList& was = Last.Paths;
    const QStringList& now = Session.OpenFilePaths;
    const int wasOpen = OpenFileCount(was);
    const int nowOpen = OpenFileCount(now);
    if (nowOpen < wasOpen) {
        int gone = 0;
        while (gone < nowOpen && now[gone] == was[gone])
            ++gone;
        for (int k = 0; k < wasOpen - nowOpen; ++k)
            FileStacks->CloseTab(gone);
    } else {
        for (int k = wasOpen; k < nowOpen; ++k)
            FileStacks->Clear(k);
    }
}

void UndoController::Record(const QString& commandName)
{
    if (!FileStacks || Stepping || Recording || Session.ViewerMode)
        return;
    // Nested work is not finished: look again when it is.
    if (Session.LoadingFile || Session.SwitchingTabs || Session.ClosingFile)
        return;
    const QScopedValueRollback recording(Recording, true);
    const int tab = Session.ActiveTab;
    if (tab != Last.Tab || Session.OpenFilePaths != Last.Paths) {
        // Another file came or went: its table is not an edit of the last one.
        if (Session.OpenFilePaths != Last.Paths)
            FollowFileTabs();
        FileStacks->Activate(Session.OpenFilePaths.size() > 1 ? tab : -1);
        TakeLook();
        Ask.StepsChanged();
        return;
    }
    // Nothing to undo without a file, or before a new file's first scene has
    // its name (the list is still empty then): naming it is where undo starts.
    if (EditorSession::SceneCount(Session) == 0 || !Last.Named) {
        TakeLook();
        Ask.StepsChanged();
        return;
    }
    if (Session.CurrentScenes.constData() == Last.Scenes.constData()
        && Session.CurrentScenes.size() == Last.Scenes.size())
        return;  // nothing touched the table

    const SceneTable& before = Last.Scenes;
    const SceneTable& after = Session.CurrentScenes;
    StepTarget target{&Session, Ask.ShowSteppedScene, FileStacks->Suspended()};
    std::unique_ptr<SceneStep> step;
    QString name = commandName;
    const qsizetype grown = after.size() - before.size();
    if (grown == 1 || grown == -1) {
        const SceneTable& longer = grown == 1 ? after : before;
        const SceneTable& shorter = grown == 1 ? before : after;
        int at = 0;
        while (at < shorter.size() && longer[at] == shorter[at])
            ++at;
        ShapeChange change;
        change.What = grown == 1 ? ShapeChange::Insert : ShapeChange::Remove;
        change.ActiveTab = tab;
        change.At = at;
        change.Record = longer[at];
        change.RevertBefore = Last.Revert;
        change.RevertAfter = Session.RevertScenes;
        change.SavedBefore = Last.Saved;
        change.SavedAfter = Session.Documents[size_t(tab)].Saved;
        change.ShownBefore = Last.Shown;
        change.ShownAfter = Session.CurrentSceneIndex;
        // Records the same command changed besides (showing the next scene
        // stores into it) are put back with the shape.
        for (int i = 0; i < after.size(); ++i) {
            if (grown == 1 && i == at)
                continue;
            const int j = grown == 1 ? (i < at ? i : i - 1) : (i < at ? i : i + 1);
            if (!(after[i] == before[j]))
                change.Others << RecordChange{i, before[j], after[i]};
        }
        if (name.isEmpty())
            name = grown == 1 ? QStringLiteral("Add New Scene") : QStringLiteral("Delete Scene");
        step = std::make_unique<ShapeStep>(target, name, change);
    } else if (grown == 0) {
        QList<RecordChange> changes;
        for (int i = 0; i < after.size(); ++i)
            // Without a command, a record that only took the box's font was shown, not edited.
            if (!SameForUndo(before[i], after[i])
                && (!name.isEmpty() || !NameOfChange(before[i], after[i]).isEmpty()))
                changes << RecordChange{i, before[i], after[i]};
        if (changes.isEmpty()) {
            TakeLook();
            return;
        }
        const int shown = changes.size() == 1 ? changes[0].Index : Session.CurrentSceneIndex;
        if (name.isEmpty())
            name = changes.size() == 1 ? NameOfChange(changes[0].Before, changes[0].After)
                                       : QStringLiteral("Edit Scenes");
        auto changeStep = std::make_unique<ChangeScenesStep>(target, name, changes, shown);
        if (Session.RevertScenes.constData() != Last.Revert.constData())
            changeStep->KeepRevertCopy(Last.Revert, Session.RevertScenes);
        if (name == QLatin1String("Typing")) {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (shown != TypingScene || now - TypingAt > TypingPauseMs)
                ++TypingKey;
            TypingScene = shown;
            TypingAt = now;
            changeStep->SetMergeKey(TypingKey);
        } else {
            ++TypingKey;
        }
        step = std::move(changeStep);
    }
    // A table replaced in another way (no step can say how) starts afresh.
    if (step)
        FileStacks->Push(tab, std::move(step));
    else
        FileStacks->Clear(tab);
    TakeLook();
    Ask.StepsChanged();
}

void UndoController::UndoOrRedo(bool undo)
{
    if (!FileStacks || Session.ViewerMode || Ask.Busy())
        return;
    Record();  // an edit made outside any command is the newest step
    QUndoStack* stack = FileStacks->Group().activeStack();
    if (!stack || (undo ? !stack->canUndo() : !stack->canRedo()))
        return;
    {
        const QScopedValueRollback<bool> stepping(Stepping, true);
        if (undo)
            stack->undo();
        else
            stack->redo();
    }
    ++TypingKey;  // typing after an undo is a step of its own
    TakeLook();
    Ask.StepsChanged();
}

QString UndoController::UndoText() const
{
    const QUndoStack* stack = FileStacks ? FileStacks->Group().activeStack() : nullptr;
    return stack ? stack->undoText() : QString();
}

QString UndoController::RedoText() const
{
    const QUndoStack* stack = FileStacks ? FileStacks->Group().activeStack() : nullptr;
    return stack ? stack->redoText() : QString();
}

bool UndoController::CanUndo() const
{
    const QUndoStack* stack = FileStacks ? FileStacks->Group().activeStack() : nullptr;
    return stack && stack->canUndo();
}

bool UndoController::CanRedo() const
{
    const QUndoStack* stack = FileStacks ? FileStacks->Group().activeStack() : nullptr;
    return stack && stack->canRedo();
}

}  // namespace quorvane
