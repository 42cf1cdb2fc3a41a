/*
 * Checks how editing commands are grouped into undo steps, with no window involved. The first two
 * tests give UndoTransactions callbacks that append to a list, so the order of settling and
 * committing can be compared as text. The third puts an UndoController over a bare AppState, edits
 * the scene table inside transactions, and steps back and forward through the result.
 */
#include <QTest>

#include "TestRegistry.h"
#include "undo/UndoController.h"
#include "undo/UndoTransaction.h"

using namespace quorvane;

class UndoTransactionTest : public QObject {
    Q_OBJECT
private slots:
    // However deep commands nest, the outermost one settles once before and
    // commits once after, under its own name.
    void nestedTransactionsJoinTheOuterOne_data()
    {
        QTest::addColumn<QStringList>("names");  // outermost first
        QTest::newRow("one command") << QStringList{"Add Arrow"};
        QTest::newRow("a paste inside Add New Scene")
            << QStringList{"Add New Scene", "Paste Scene from Buffer"};
        // The empty name in the middle must not replace the outermost name, which alone reaches
        // the commit.
        QTest::newRow("a check mark inside a search inside a command")
            << QStringList{"Search Scene Information", "", "Check Mark"};
        QTest::newRow("a drag, named after what it moved") << QStringList{""};
    }
    void nestedTransactionsJoinTheOuterOne()
    {
        QFETCH(QStringList, names);
        QStringList calls;
        UndoTransactions all([&] { calls << "settle"; },
                             [&](const QString& name) { calls << "commit " + name; });
        {
            // Holding the transactions in a vector lets the test close them one at a time,
            // innermost first, as nested scopes would.
            std::vector<std::unique_ptr<UndoTransaction>> open;
            for (const QString& name : names) {
                open.push_back(std::make_unique<UndoTransaction>(all, name));
                QVERIFY(all.IsOpen());
                QCOMPARE(all.Name(), names.first());
                QCOMPARE(calls, QStringList{"settle"});
            }
            while (!open.empty()) {
                open.pop_back();
                // Once the vector is empty the outermost has closed and the commit is already in
                // the list, so this check covers the inner closes only.
                if (!open.empty())
                    QCOMPARE(calls, QStringList{"settle"});
            }
        }
        QCOMPARE(calls, (QStringList{"settle", "commit " + names.first()}));
        QVERIFY(!all.IsOpen());
    }

    // A commit that runs code opening a transaction starts a new one; a
    // close without an open changes nothing.
    void aCommitMayRunAnotherCommand()
    {
        QStringList calls;
        // The commit callback is built before the object it has to use, so it reaches it through
        // this pointer, set before any transaction opens.
        UndoTransactions* self = nullptr;
        UndoTransactions all([&] { calls << "settle"; },
                             [&](const QString& name) {
                                 calls << "commit " + name;
                                 // The second transaction commits through this same callback;
                                 // without the name test it would open another one each time,
                                 // without end.
                                 if (name == QLatin1String("first"))
                                     UndoTransaction second(*self, QStringLiteral("second"));
                             });
        self = &all;
        all.Close();
        QVERIFY(calls.isEmpty());
        {
            UndoTransaction first(all, QStringLiteral("first"));
        }
        // The second "settle" shows that the first transaction no longer counts as open while its
        // commit runs. Had the second one joined it, the list would end at "commit first".
        QCOMPARE(calls, (QStringList{"settle", "commit first", "settle", "commit second"}));
        QVERIFY(!all.IsOpen());
    }

    // The undo controller needs only a session: a command's change becomes
    // one step named after it, typing names itself, and Undo and Redo show
    // the scene they change, but not while the panel is open.
    void theControllerWorksOnASessionAlone()
    {
        AppState session;
        QList<int> shown;
        int changes = 0;
        bool busy = false;
        UndoController undo(session, {.ShowSteppedScene = [&](int scene) { shown << scene; },
                                      .StepsChanged = [&] { ++changes; },
                                      .Busy = [&] { return busy; }});
        // A file is opened: its scenes are no step.
        session.OpenFilePaths = {QStringLiteral("/p/pump.zvq"), QString()};
        session.CurrentScenes = SceneTable(2, Scene{});
        session.CurrentScenes[0].SceneName = QStringLiteral("a");
        session.CurrentScenes[1].SceneName = QStringLiteral("b");
        // Recording outside a transaction takes the opened scenes as the starting point, so there
        // is nothing to undo yet.
        undo.Record();
        QVERIFY(!undo.CanUndo());
        {
            const UndoTransaction step(undo.Transactions, QStringLiteral("Rename Scene"));
            session.CurrentScenes[1].SceneName = QStringLiteral("valve");
        }
        QCOMPARE(undo.UndoText(), QStringLiteral("Rename Scene"));
        {
            // An empty name makes the step fall back to "Typing".
            const UndoTransaction typing(undo.Transactions, QString());
            session.CurrentScenes[0].SceneText = QStringLiteral("x");
        }
        QCOMPARE(undo.UndoText(), QStringLiteral("Typing"));
        QVERIFY(changes > 0);

        busy = true;
        undo.Undo();
        QCOMPARE(session.CurrentScenes[0].SceneText, QStringLiteral("x"));
        busy = false;
        undo.Undo();
        undo.Undo();
        QCOMPARE(session.CurrentScenes[0].SceneText, QString());
        QCOMPARE(session.CurrentScenes[1].SceneName, QStringLiteral("b"));
        // The typing in scene 0 goes first, then the rename in scene 1. The Undo made while busy
        // added no entry.
        QCOMPARE(shown, (QList<int>{0, 1}));
        QVERIFY(!undo.CanUndo());
        undo.Redo();
        QCOMPARE(session.CurrentScenes[1].SceneName, QStringLiteral("valve"));
        QCOMPARE(undo.RedoText(), QStringLiteral("Typing"));
    }
};

QUORVANE_TEST(UndoTransactionTest)
#include "UndoTransactionTest.moc"
