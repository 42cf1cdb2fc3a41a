// Undo and redo in the window. Rather than every command building its own
// step, the scenes are compared when a command's transaction commits with how
// they were when it opened: the table is implicitly shared with the last look,
// so a command that changed nothing costs one pointer comparison, and a change
// becomes one step named after the command that made it (or after what
// changed, for a drag or typing).
#include <QAbstractButton>
#include <QDateTime>
#include <QMenuBar>
#include <QScopedValueRollback>

#include "documents/OpenFiles.h"
#include "model/SceneTableEdits.h"
#include "session/EditorSession.h"
#include "ui/frmMain.h"
#include "undo/UndoStacks.h"

using namespace quorvane;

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

void frmMain::CreateUndoStacks()
{
    UndoStacks = std::make_unique<FileUndoStacks>();
    connect(&UndoStacks->Group(), &QUndoGroup::indexChanged, this,
            [this] { UpdateUndoCommands(); });

    TakeUndoLook();
    UpdateUndoCommands();
}

QString frmMain::StepName(const QAction* item)
{
    QString name = item->text();
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1String("...")))
        name.chop(3);
    return name.trimmed();
}

void frmMain::ConnectCommand(QAction* item, std::function<void()> run)
{
    const QMenu* menu = qobject_cast<QMenu*>(item->parent());
    const QString name = menu == mnuArrowColor  ? QStringLiteral("Arrow Color")
                         : menu == mnusizearrow ? QStringLiteral("Size Arrow")
                                                : StepName(item);
    connect(item, &QAction::triggered, this, [this, name, run = std::move(run)] {
        const UndoTransaction step(Transactions, name);
        run();
    });
}

void frmMain::ConnectCommand(QAbstractButton* button, const QString& stepName,
                             std::function<void()> run)
{
    connect(button, &QAbstractButton::clicked, this, [this, stepName, run = std::move(run)] {
        const UndoTransaction step(Transactions, stepName);
        run();
    });
}

void frmMain::TakeUndoLook()
{
    // The tab whose scenes are in memory: a click on another tab has moved
    // the strip before those scenes are swapped.
    const int tab = ActiveTab;
    LastUndoLook.Scenes = CurrentScenes;
    LastUndoLook.Revert = RevertScenes;
    LastUndoLook.Saved =
        tab >= 0 && tab < TabSlotCount ? Documents[size_t(tab)].Saved : SceneTable();
    LastUndoLook.Shown = CurrentSceneIndex;
    LastUndoLook.Paths = OpenFilePaths;
    LastUndoLook.Tab = tab;
    LastUndoLook.Named = EditorSession::SceneCount(*this) > 0;
}

void frmMain::FollowFileTabs()
{
    // A closed file takes its steps with it, and the later files' stacks move
    // down with their tabs; a new or opened file starts with none. The path
    // lists end in a spare entry: only the open files count.
    const QStringList& was = LastUndoLook.Paths;
    const QStringList& now = OpenFilePaths;
    const int wasOpen = OpenFileCount(was);
    const int nowOpen = OpenFileCount(now);
    if (nowOpen < wasOpen) {
        int gone = 0;
        while (gone < nowOpen && now[gone] == was[gone])
            ++gone;
        for (int k = 0; k < wasOpen - nowOpen; ++k)
            UndoStacks->CloseTab(gone);
    } else {
        for (int k = wasOpen; k < nowOpen; ++k)
            UndoStacks->Clear(k);
    }
}

void frmMain::RecordUndoStep(const QString& commandName)
{
    if (!UndoStacks || UndoingStep || RecordingStep || ViewerMode)
        return;
    // Nested work is not finished: look again when it is.
    if (LoadingFile || SwitchingTabs || ClosingFile)
        return;
    const QScopedValueRollback recording(RecordingStep, true);
    const int tab = ActiveTab;
    if (tab != LastUndoLook.Tab || OpenFilePaths != LastUndoLook.Paths) {
        // Another file came or went: its table is not an edit of the last one.
        if (OpenFilePaths != LastUndoLook.Paths)
            FollowFileTabs();
        UndoStacks->Activate(FileIsOpen() ? tab : -1);
        TakeUndoLook();
        UpdateUndoCommands();
        return;
    }
    // Nothing to undo without a file, or before a new file's first scene has
    // its name (the list is still empty then): naming it is where undo starts.
    if (EditorSession::SceneCount(*this) == 0 || !LastUndoLook.Named) {
        TakeUndoLook();
        UpdateUndoCommands();
        return;
    }
    if (CurrentScenes.constData() == LastUndoLook.Scenes.constData()
        && CurrentScenes.size() == LastUndoLook.Scenes.size())
        return;  // nothing touched the table

    const SceneTable& before = LastUndoLook.Scenes;
    const SceneTable& after = CurrentScenes;
    StepTarget target{this, [this](int scene) { ShowSteppedScene(scene); },
                      UndoStacks->Suspended()};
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
        change.RevertBefore = LastUndoLook.Revert;
        change.RevertAfter = RevertScenes;
        change.SavedBefore = LastUndoLook.Saved;
        change.SavedAfter = Documents[size_t(tab)].Saved;
        change.ShownBefore = LastUndoLook.Shown;
        change.ShownAfter = CurrentSceneIndex;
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
            TakeUndoLook();
            return;
        }
        const int shown = changes.size() == 1 ? changes[0].Index : CurrentSceneIndex;
        if (name.isEmpty())
            name = changes.size() == 1 ? NameOfChange(changes[0].Before, changes[0].After)
                                       : QStringLiteral("Edit Scenes");
        auto changeStep = std::make_unique<ChangeScenesStep>(target, name, changes, shown);
        if (RevertScenes.constData() != LastUndoLook.Revert.constData())
            changeStep->KeepRevertCopy(LastUndoLook.Revert, RevertScenes);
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
        UndoStacks->Push(tab, std::move(step));
    else
        UndoStacks->Clear(tab);
    TakeUndoLook();
    UpdateUndoCommands();
}

void frmMain::ShowSteppedScene(int scene)
{
    CurrentSceneIndex = qint16(qBound(0, scene, int(CurrentScenes.size()) - 1));
    FillSceneList();
    lstSceneNames->setCurrentRow(CurrentSceneIndex);
    Documents[size_t(ActiveTab)].SceneIndex = CurrentSceneIndex;
    ShowScene();
    ShowInformationText();
}

void frmMain::UndoOrRedo(bool undo)
{
    if (!UndoStacks || ViewerMode || frmSceneSave->isVisible())
        return;
    RecordUndoStep();  // an edit made outside any command is the newest step
    QUndoStack* stack = UndoStacks->Group().activeStack();
    if (!stack || (undo ? !stack->canUndo() : !stack->canRedo()))
        return;
    {
        const QScopedValueRollback<bool> stepping(UndoingStep, true);
        if (undo)
            stack->undo();
        else
            stack->redo();
    }
    ++TypingKey;  // typing after an undo is a step of its own
    TakeUndoLook();
    UpdateUndoCommands();
}

void frmMain::mnuUndo_Click()
{
    UndoOrRedo(true);
}

void frmMain::mnuRedo_Click()
{
    UndoOrRedo(false);
}

void frmMain::UpdateUndoCommands()
{
    if (!mnuUndo || !UndoStacks)
        return;
    const QUndoStack* stack = UndoStacks->Group().activeStack();
    const QString undo = stack ? stack->undoText() : QString();
    const QString redo = stack ? stack->redoText() : QString();
    mnuUndo->setText(undo.isEmpty() ? QStringLiteral("&Undo") : QStringLiteral("&Undo ") + undo);
    mnuRedo->setText(redo.isEmpty() ? QStringLiteral("&Redo") : QStringLiteral("&Redo ") + redo);
    Facts.CanUndo = stack && stack->canUndo();
    Facts.CanRedo = stack && stack->canRedo();
    UpdateCommands();
}
