#include <QAction>
#include <QRandomGenerator>
#include <QTest>

#include "TestRegistry.h"
#include "model/SceneTableEdits.h"
#include "undo/UndoStacks.h"

using namespace quorvane;

namespace {

Scene Named(const QString& name)
{
    Scene s;
    s.SceneName = name;
    s.PicName = QStringLiteral("C:\\pics\\") + name + QStringLiteral(".jpg");
    return s;
}

// A file of n scenes as opened: its revert copy and saved table equal to it.
AppState Opened(int n)
{
    AppState s;
    s.CurrentScenes.clear();
    for (int i = 0; i < n; ++i)
        s.CurrentScenes << Named(QStringLiteral("s%1").arg(i));
    s.RevertScenes = s.CurrentScenes;
    s.Documents[0].Saved = s.CurrentScenes;
    return s;
}

struct Tables {
    SceneTable Current, Revert, Saved;
    bool operator==(const Tables&) const = default;
};

Tables Of(const AppState& s)
{
    return {s.CurrentScenes, s.RevertScenes, s.Documents[0].Saved};
}

// The editing commands as the window makes them: change the state, then push
// the step that undoes it.
class Editor {
public:
    Editor(AppState& state, FileUndoStacks& stacks) : State(state), Stacks(stacks)
    {
        Target.State = &State;
        Target.Suspended = Stacks.Suspended();
        Target.Show = [this](int scene) {
            QVERIFY2(scene >= 0 && scene < State.CurrentScenes.size(), "shows a scene that exists");
            Shown << scene;
        };
    }

    template <typename Change>
    void EditRecords(const QString& text, QList<int> indexes, Change change, int mergeKey = 0)
    {
        QList<RecordChange> changes;
        for (int i : indexes) {
            RecordChange c{i, State.CurrentScenes[i], {}};
            change(State.CurrentScenes[i]);
            c.After = State.CurrentScenes[i];
            changes << c;
        }
        auto step = std::make_unique<ChangeScenesStep>(Target, text, changes, indexes.value(0));
        step->SetMergeKey(mergeKey);
        Stacks.Push(0, std::move(step));
    }

    void Insert(int at, const Scene& scene)
    {
        ShapeChange c = Before(ShapeChange::Insert, at);
        c.Record = scene;
        QVERIFY(InsertScene(State, 0, at, scene));
        State.CurrentSceneIndex = qint16(at);
        Push(std::move(c), QStringLiteral("Add New Scene"));
    }

    // As Delete Scene does it: the saved table follows, the revert copy is rebuilt.
    void Remove(int at)
    {
        ShapeChange c = Before(ShapeChange::Remove, at);
        c.Record = State.CurrentScenes[at];
        c.OnlyScene = State.CurrentScenes.size() == 1;
        QVERIFY(RemoveScene(State, 0, at));
        FollowRemove(State.Documents[0].Saved, at);
        State.RevertScenes = State.CurrentScenes;
        Push(std::move(c), QStringLiteral("Delete Scene"));
    }

    ShapeChange Before(ShapeChange::Kind kind, int at)
    {
        ShapeChange c;
        c.What = kind;
        c.At = at;
        c.RevertBefore = State.RevertScenes;
        c.SavedBefore = State.Documents[0].Saved;
        c.ShownBefore = State.CurrentSceneIndex;
        return c;
    }

    void Push(ShapeChange c, const QString& text)
    {
        c.RevertAfter = State.RevertScenes;
        c.SavedAfter = State.Documents[0].Saved;
        c.ShownAfter = State.CurrentSceneIndex;
        Stacks.Push(0, std::make_unique<ShapeStep>(Target, text, std::move(c)));
    }

    AppState& State;
    FileUndoStacks& Stacks;
    StepTarget Target;
    QList<int> Shown;
};

void UndoAll(QUndoStack& stack)
{
    while (stack.canUndo())
        stack.undo();
}

void RedoAll(QUndoStack& stack)
{
    while (stack.canRedo())
        stack.redo();
}

}  // namespace

class SceneStepsTest : public QObject {
    Q_OBJECT
private slots:
    // A thousand random edits undone restore the file as it was opened, field
    // by field, and redone give the edited file again.
    void aThousandRandomEditsUndoAndRedoExactly()
    {
        AppState state = Opened(6);
        FileUndoStacks stacks(2000, qsizetype(1) << 30);
        Editor e(state, stacks);
        const Tables original = Of(state);
        QRandomGenerator random(20261213);
        int typingKey = 1;
        for (int n = 0; n < 1000; ++n) {
            const int size = int(state.CurrentScenes.size());
            const int i = random.bounded(size);
            switch (random.bounded(8)) {
            case 0:  // a drag of an arrow, added first when the scene has none
                e.EditRecords("Move Arrow", {i}, [&](Scene& s) {
                    if (s.ArrowVisible.size() < 2) {
                        s.ArrowVisible << true;
                        s.ArrowStartTopArray << 0;
                        s.ArrowStartLeftArray << 0;
                    }
                    s.ArrowStartTopArray.last() = qint16(random.bounded(5000));
                    s.ArrowStartLeftArray.last() = qint16(random.bounded(5000));
                });
                break;
            case 1:  // a tag's text
                e.EditRecords("Edit Tag", {i}, [&](Scene& s) {
                    s.TagVerbage.last() = QString::number(random.generate());
                });
                break;
            case 2:  // typing, merged while it goes on in one scene
                if (random.bounded(3) == 0)
                    ++typingKey;  // a pause
                e.EditRecords(
                    "Typing", {i},
                    [&](Scene& s) { s.SceneText += QChar('a' + random.bounded(26)); }, typingKey);
                break;
            case 3:  // the check mark
                e.EditRecords("Check Mark", {i}, [](Scene& s) {
                    s.CheckBox = s.CheckBox == "True" ? QString() : QStringLiteral("True");
                });
                break;
            case 4: {  // every picture moves
                QList<int> all;
                for (int k = 0; k < size; ++k)
                    all << k;
                const QString folder = QStringLiteral("/pics%1/").arg(n);
                e.EditRecords("Change Picture Locations", all,
                              [&](Scene& s) { s.PicName = folder + s.SceneName; });
                break;
            }
            case 5:
            case 6:
                e.Insert(random.bounded(size + 1), Named(QStringLiteral("n%1").arg(n)));
                break;
            default:
                e.Remove(i);
                break;
            }
        }
        const Tables edited = Of(state);
        QUndoStack& stack = stacks.Stack(0);
        QVERIFY(stack.count() < 1000);  // typing merged
        UndoAll(stack);
        QCOMPARE(Of(state).Current, original.Current);
        QCOMPARE(Of(state).Revert, original.Revert);
        QCOMPARE(Of(state).Saved, original.Saved);
        RedoAll(stack);
        QVERIFY(Of(state) == edited);
    }

    // The steps whose undo is easy to get wrong.
    void subtleSteps()
    {
        // Deleting scene 0 puts the same record back in all three tables.
        {
            AppState state = Opened(3);
            state.RevertScenes[0].Information = QStringLiteral("as saved");
            state.Documents[0].Saved[0].Information = QStringLiteral("on disk");
            state.CurrentSceneIndex = 0;
            FileUndoStacks stacks;
            Editor e(state, stacks);
            const Tables before = Of(state);
            e.Remove(0);
            QCOMPARE(state.CurrentScenes.size(), 2);
            stacks.Stack(0).undo();
            QVERIFY(Of(state) == before);
            QCOMPARE(state.CurrentSceneIndex, 0);
            QCOMPARE(e.Shown, QList<int>{0});
        }
        // Deleting the only scene leaves a fresh one; undo brings it back.
        {
            AppState state = Opened(1);
            FileUndoStacks stacks;
            Editor e(state, stacks);
            const Tables before = Of(state);
            e.Remove(0);
            QCOMPARE(state.CurrentScenes, SceneTable{Scene{}});
            stacks.Stack(0).undo();
            QVERIFY(Of(state) == before);
            stacks.Stack(0).redo();
            QCOMPARE(state.CurrentScenes, SceneTable{Scene{}});
        }
        // A revert copy shorter than the table (scenes added since the save)
        // comes back as it was.
        {
            AppState state = Opened(2);
            state.CurrentScenes << Named("added");
            FileUndoStacks stacks;
            Editor e(state, stacks);
            const Tables before = Of(state);
            e.Remove(2);
            stacks.Stack(0).undo();
            QVERIFY(Of(state) == before);
        }
        // Typing merges until a pause, and a drag is the one step it was pushed as.
        {
            AppState state = Opened(2);
            FileUndoStacks stacks;
            Editor e(state, stacks);
            for (QChar c : QStringLiteral("Open"))
                e.EditRecords(
                    "Typing", {1}, [&](Scene& s) { s.SceneText += c; }, 7);
            for (QChar c : QStringLiteral(" it"))
                e.EditRecords(
                    "Typing", {1}, [&](Scene& s) { s.SceneText += c; }, 8);
            QCOMPARE(stacks.Stack(0).count(), 2);
            stacks.Stack(0).undo();
            QCOMPARE(state.CurrentScenes[1].SceneText, QStringLiteral("Open"));
            stacks.Stack(0).undo();
            QCOMPARE(state.CurrentScenes[1].SceneText, QString());
        }
        // An undone insert shows the scene that was shown before it.
        {
            AppState state = Opened(3);
            state.CurrentSceneIndex = 2;
            FileUndoStacks stacks;
            Editor e(state, stacks);
            e.Insert(1, Named("between"));
            QCOMPARE(state.CurrentSceneIndex, 1);
            stacks.Stack(0).undo();
            QCOMPARE(state.CurrentSceneIndex, 2);
            QCOMPARE(state.CurrentScenes[2].SceneName, QStringLiteral("s2"));
        }
    }

    // Past the step or byte limit the oldest steps go; what is left still
    // undoes exactly.
    void theOldestStepsGoFirst_data()
    {
        QTest::addColumn<int>("maxSteps");
        QTest::addColumn<qsizetype>("maxBytes");
        QTest::newRow("step limit") << 3 << (qsizetype(1) << 30);
        // Each step here holds two texts of 12,000 bytes: three fit, four do not.
        QTest::newRow("byte limit") << 100 << qsizetype(80000);
    }
    void theOldestStepsGoFirst()
    {
        QFETCH(int, maxSteps);
        QFETCH(qsizetype, maxBytes);
        AppState state = Opened(1);
        FileUndoStacks stacks(maxSteps, maxBytes);
        Editor e(state, stacks);
        QList<SceneTable> after;
        for (int n = 0; n < 6; ++n) {
            e.EditRecords("Edit Scene Information", {0},
                          [&](Scene& s) { s.Information = QString(6000, QChar('a' + n)); });
            after << state.CurrentScenes;
        }
        QUndoStack& stack = stacks.Stack(0);
        QCOMPARE(stack.count(), 3);
        QVERIFY(stacks.Bytes(0) <= maxBytes);
        QCOMPARE(state.CurrentScenes, after[5]);  // trimming changed nothing
        UndoAll(stack);
        QCOMPARE(state.CurrentScenes, after[2]);
        RedoAll(stack);
        QCOMPARE(state.CurrentScenes, after[5]);
    }

    // Each file keeps its own steps across tab switches; a closed file's
    // steps go and the later files' stacks move down with their tabs.
    void eachFileHasItsOwnStack()
    {
        AppState state = Opened(2);
        FileUndoStacks stacks;
        Editor e(state, stacks);
        QScopedPointer<QAction> undo(stacks.Group().createUndoAction(nullptr));
        stacks.Activate(0);
        e.EditRecords("Move Arrow", {0}, [](Scene& s) { s.ArrowStartTopArray[0] = 5; });
        QCOMPARE(undo->text(), QStringLiteral("Undo Move Arrow"));

        StepTarget other = e.Target;
        stacks.Push(
            2, std::make_unique<ChangeScenesStep>(other, "Rename Scene", QList<RecordChange>{}, 0));
        stacks.Activate(2);
        QCOMPARE(undo->text(), QStringLiteral("Undo Rename Scene"));
        stacks.Activate(0);
        QCOMPARE(undo->text(), QStringLiteral("Undo Move Arrow"));

        stacks.CloseTab(1);  // the file between them
        QCOMPARE(stacks.Stack(1).undoText(), QStringLiteral("Rename Scene"));
        QCOMPARE(stacks.Stack(2).count(), 0);
        stacks.CloseTab(0);
        QCOMPARE(stacks.Stack(0).undoText(), QStringLiteral("Rename Scene"));
    }
};

QUORVANE_TEST(SceneStepsTest)
#include "SceneStepsTest.moc"
