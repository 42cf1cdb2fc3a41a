/*
 * Checks inserting, removing and copying scenes at two levels. InsertSceneRecord,
 * RemoveSceneRecord and CopySceneRecord change a bare table; InsertScene, RemoveScene and
 * CopyScene work on an AppState, where the shown scene, the tab's remembered scene, the visited
 * history and the revert copy must stay in step with the table. Scenes are named by single
 * letters, so a whole table can be compared as a short string. The last test covers
 * ShareEqualRecords, which lets equal records of two tables share their text memory.
 */
#include <QTest>

#include "TestRegistry.h"
#include "model/SceneTableEdits.h"

using namespace quorvane;

namespace {

// A table whose scenes are named by the letters of `names` ("ABC").
SceneTable Table(const QString& names)
{
    SceneTable t;
    for (const QChar c : names) {
        Scene s;
        s.SceneName = c;
        // Joined anew on each call, so two tables of the same letters hold equal texts in separate
        // memory. The sharing test relies on that.
        s.PicName = QStringLiteral("/p/") + c + QStringLiteral(".jpg");
        t << s;
    }
    return t;
}

// The letters of a table, "-" for a scene without a name.
QString Names(const SceneTable& t)
{
    QString n;
    for (const Scene& s : t)
        n += s.SceneName.isEmpty() ? QStringLiteral("-") : s.SceneName;
    return n;
}

// A state over `names` in tab 2, with scene `current` shown after choosing
// the scenes of `visited` in turn.
AppState State(const QString& names, qint16 current, const QList<qint16>& visited,
               const QString& revert)
{
    AppState st;
    st.CurrentScenes = Table(names);
    st.RevertScenes = Table(revert);
    HistoryButtons b;
    // The reset comes first, since the choices below are added to the history it sets up.
    UpdateHistory(st.History, b, false, false, true, HistoryMode::Active, 0, 0);
    for (qint16 v : visited)
        UpdateHistory(st.History, b, true, false, false, HistoryMode::Active, 0, v);
    st.CurrentSceneIndex = current;
    for (ProjectDocument& doc : st.Documents)
        doc.SceneIndex = 7;  // other tabs' entries point into other files
    // Has to follow the loop, which has just put 7 here as well.
    st.Documents[2].SceneIndex = current;
    return st;
}

QList<qint16> Visited(const NavigationHistory& h)
{
    // Leaves out entry 0, the start scene, and the spare slot at the end. After visiting 3, 1 and
    // 2 the count is 4, so three entries are taken.
    return h.HistoryScenes.mid(1, h.HistoryCount - 1);
}

}  // namespace

class SceneTableEditsTest : public QObject {
    Q_OBJECT
private slots:
    void indexMoves_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("afterInsert");
        QTest::addColumn<int>("afterRemove");
        QTest::newRow("before the place") << 1 << 3 << 1 << 1;
        // Inserting at 3 pushes the record at 3 down to 4. Removing it sends the index to the
        // record before it, 2.
        QTest::newRow("at the place") << 3 << 3 << 4 << 2;
        QTest::newRow("after the place") << 5 << 3 << 6 << 4;
        // Before the first record there is none to go to, so the index stays 0 and then names the
        // record that moved up.
        QTest::newRow("first record removed") << 0 << 0 << 1 << 0;
        // -1 means no scene and must not be shifted into a valid index, even by an insert at 0.
        QTest::newRow("nothing chosen") << -1 << 0 << -1 << -1;
    }
    void indexMoves()
    {
        QFETCH(int, index);
        QFETCH(int, at);
        QFETCH(int, afterInsert);
        QFETCH(int, afterRemove);
        QCOMPARE(int(IndexAfterInsert(qint16(index), at)), afterInsert);
        QCOMPARE(int(IndexAfterRemove(qint16(index), at)), afterRemove);
    }

    // For insert and remove, a is the place and b is not used; for copy, a is the source and b the
    // target. X is the inserted record.
    void recordOperations_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("expectDone");
        QTest::addColumn<QString>("after");
        QTest::newRow("insert first") << "ABC"
                                      << "insert" << 0 << 0 << true << "XABC";
        QTest::newRow("insert inside") << "ABC"
                                       << "insert" << 1 << 0 << true << "AXBC";
        // The place just past the last record is valid and appends: 3 in a table of three. The
        // next row shows that 4 is refused.
        QTest::newRow("insert after the last") << "ABC"
                                               << "insert" << 3 << 0 << true << "ABCX";
        QTest::newRow("insert past the end") << "ABC"
                                             << "insert" << 4 << 0 << false << "ABC";
        QTest::newRow("insert before the start") << "ABC"
                                                 << "insert" << -1 << 0 << false << "ABC";
        QTest::newRow("remove first") << "ABC"
                                      << "remove" << 0 << 0 << true << "BC";
        QTest::newRow("remove last") << "ABC"
                                     << "remove" << 2 << 0 << true << "AB";
        // The table never becomes empty: the last record is replaced by one without a name, shown
        // as a dash.
        QTest::newRow("remove the only one") << "A"
                                             << "remove" << 0 << 0 << true << "-";
        QTest::newRow("remove past the end") << "ABC"
                                             << "remove" << 3 << 0 << false << "ABC";
        // A copy overwrites its target, so the number of records stays the same.
        QTest::newRow("copy down") << "ABC"
                                   << "copy" << 0 << 2 << true << "ABA";
        QTest::newRow("copy up") << "ABC"
                                 << "copy" << 2 << 1 << true << "ACC";
        // Copying a record onto itself changes nothing but still counts as done.
        QTest::newRow("copy onto itself") << "ABC"
                                          << "copy" << 1 << 1 << true << "ABC";
        QTest::newRow("copy from outside") << "ABC"
                                           << "copy" << 3 << 0 << false << "ABC";
        QTest::newRow("copy to outside") << "ABC"
                                         << "copy" << 0 << -1 << false << "ABC";
    }
    void recordOperations()
    {
        QFETCH(QString, names);
        QFETCH(QString, op);
        QFETCH(int, a);
        QFETCH(int, b);
        SceneTable t = Table(names);
        bool done = false;
        if (op == "insert")
            done = InsertSceneRecord(t, a, Table("X")[0]);
        else if (op == "remove")
            done = RemoveSceneRecord(t, a);
        else
            done = CopySceneRecord(t, a, b);
        QFETCH(bool, expectDone);
        QFETCH(QString, after);
        // The result and the table are both checked, so a refused operation must report false and
        // also leave the records as they were.
        QCOMPARE(done, expectDone);
        QCOMPARE(Names(t), after);
        QVERIFY(!t.isEmpty());
    }

    void copyTakesEveryFieldAndArray()
    {
        SceneTable t = Table("AB");
        // Comes first because it sizes the arrow arrays; index 2 is written on the next line.
        t[0].ResetArrowArrays(2);
        t[0].ArrowColorArray[2] = QStringLiteral("Blue");
        t[0].TagVerbage = {QString(), QStringLiteral("valve")};
        t[0].ZoomBuffer = 3;
        QVERIFY(CopySceneRecord(t, 0, 1));
        // Compares whole records, so a field the copy missed would show up here if the two scenes
        // differ in it.
        QCOMPARE(t[1], t[0]);
        t[1].ArrowColorArray[2] = QStringLiteral("Red");  // a copy, not a share
        QCOMPARE(t[0].ArrowColorArray[2], QStringLiteral("Blue"));
    }

    void aFullTableTakesNoMore()
    {
        SceneTable t(MaxSceneCount);
        // Place 0 is valid in itself, so only the size limit can be the reason for the refusal.
        QVERIFY(!InsertSceneRecord(t, 0, Scene{}));
        QCOMPARE(t.size(), MaxSceneCount);
    }

    // Everything that points into the table follows the records it named.
    void pointersFollowTheirScenes_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<qint16>>("visited");
        QTest::addColumn<QString>("revert");
        QTest::addColumn<QString>("namesAfter");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<QList<qint16>>("visitedAfter");
        QTest::addColumn<QString>("revertAfter");
        using L = QList<qint16>;
        // With X inserted at 1, the shown scene C moves from 2 to 3 and the visits 3, 1, 2 become
        // 4, 2, 3. The revert copy takes a blank record at the same place, not X, so later records
        // still line up with their saved state.
        QTest::newRow("insert before the shown scene")
            << "insert" << 1 << "ABCD" << 2 << L{3, 1, 2} << "ABCD"  //
            << "AXBCD" << 3 << L{4, 2, 3} << "A-BCD";
        // No pointer lies at or after place 4, so none moves. The revert copy still grows by a
        // blank record, because 4 is just past its end.
        QTest::newRow("insert after every pointer")
            << "insert" << 4 << "ABCD" << 2 << L{0, 2} << "ABCD"  //
            << "ABCDX" << 2 << L{0, 2} << "ABCD-";
        // The revert copy has two records, so place 3 lies outside it and it stays as it is, while
        // the shown scene and the history still move from 3 to 4.
        QTest::newRow("insert past a short revert copy")
            << "insert" << 3 << "ABCD" << 3 << L{3} << "AB"  //
            << "ABCXD" << 4 << L{4} << "AB";
        // Visits to the removed scene are not dropped but go to the scene before it: 3, 2, 1
        // become 2, 1, 1, with scene 1 now listed twice.
        QTest::newRow("remove the shown scene")
            << "remove" << 2 << "ABCD" << 2 << L{3, 2, 1} << "ABCD"  //
            << "ABD" << 1 << L{2, 1, 1} << "ABD";
        // Index 0 stays 0 but now means B, the scene that moved up. The visit to 2 becomes 1.
        QTest::newRow("remove the first scene while it is shown")
            << "remove" << 0 << "ABC" << 0 << L{2, 0} << "ABC"  //
            << "BC" << 0 << L{1, 0} << "BC";
        QTest::newRow("remove a scene after the shown one")
            << "remove" << 3 << "ABCD" << 1 << L{1} << "ABCD"  //
            << "ABC" << 1 << L{1} << "ABC";
        // The revert copy holds only A, so there is nothing to remove from it at place 2.
        QTest::newRow("remove past a short revert copy")
            << "remove" << 2 << "ABC" << 2 << L{} << "A"  //
            << "AB" << 1 << L{} << "A";
    }
    void pointersFollowTheirScenes()
    {
        QFETCH(QString, op);
        QFETCH(int, at);
        QFETCH(QString, names);
        QFETCH(int, current);
        QFETCH(QList<qint16>, visited);
        QFETCH(QString, revert);
        AppState st = State(names, qint16(current), visited, revert);
        // Taken before the edit, for the comparisons of the history's shape at the end.
        const NavigationHistory before = st.History;

        // Tab 2 is the one State() prepared; the other tabs' entries are expected to keep their 7.
        const bool done =
            op == "insert" ? InsertScene(st, 2, at, Table("X")[0]) : RemoveScene(st, 2, at);
        QVERIFY(done);

        QFETCH(QString, namesAfter);
        QFETCH(int, currentAfter);
        QFETCH(QList<qint16>, visitedAfter);
        QFETCH(QString, revertAfter);
        QCOMPARE(Names(st.CurrentScenes), namesAfter);
        QCOMPARE(int(st.CurrentSceneIndex), currentAfter);
        QCOMPARE(int(st.Documents[2].SceneIndex), currentAfter);
        QCOMPARE(Visited(st.History), visitedAfter);
        QCOMPARE(Names(st.RevertScenes), revertAfter);
        // The history keeps its shape; other tabs keep theirs.
        QCOMPARE(st.History.HistoryCount, before.HistoryCount);
        QCOMPARE(st.History.HistoryPosition, before.HistoryPosition);
        QCOMPARE(st.History.HistoryScenes.size(), before.HistoryScenes.size());
        // The start entry stays 0 in each row: no row inserts at 0, and removing record 0 leaves
        // index 0 in place.
        QCOMPARE(st.History.HistoryScenes[0], qint16(0));
        QCOMPARE(int(st.Documents[1].SceneIndex), 7);
        QCOMPARE(int(st.Documents[3].SceneIndex), 7);
    }

    void aRefusedEditMovesNothing()
    {
        AppState st = State("ABC", 1, {2, 1}, "ABC");
        const AppState before = st;
        // Each of the three calls has one place outside the table of three: 9 is past the end, -1
        // is before the start, and 5 is a copy target that does not exist.
        QVERIFY(!InsertScene(st, 2, 9, Scene{}));
        QVERIFY(!RemoveScene(st, 2, -1));
        QVERIFY(!CopyScene(st, 0, 5));
        QCOMPARE(st.CurrentScenes, before.CurrentScenes);
        QCOMPARE(st.CurrentSceneIndex, before.CurrentSceneIndex);
        QCOMPARE(st.History.HistoryScenes, before.History.HistoryScenes);
        QCOMPARE(st.RevertScenes, before.RevertScenes);
    }

    void copyLeavesEveryPointer()
    {
        AppState st = State("ABC", 1, {2, 1}, "ABC");
        // Scene 1 takes the contents of C, but no record changes its place, so indexes and history
        // stay valid. The revert copy still holds the saved B.
        QVERIFY(CopyScene(st, 2, 1));
        QCOMPARE(Names(st.CurrentScenes), QStringLiteral("ACC"));
        QCOMPARE(st.CurrentSceneIndex, qint16(1));
        QCOMPARE(Visited(st.History), (QList<qint16>{2, 1}));
        QCOMPARE(Names(st.RevertScenes), QStringLiteral("ABC"));
    }

    void removingTheOnlySceneLeavesAFreshOne()
    {
        AppState st = State("A", 0, {0}, "A");
        // The current table gets a fresh record in place of A, while the revert copy only loses
        // its A and ends up empty.
        QVERIFY(RemoveScene(st, 0, 0));
        QCOMPARE(st.CurrentScenes, SceneTable{FreshScene()});
        QCOMPARE(st.CurrentSceneIndex, qint16(0));
        QVERIFY(st.RevertScenes.isEmpty());  // the fresh scene was never saved
    }

    // A table read back beside its saved copy: equal records come to share
    // their texts with the saved ones; a changed record keeps its own.
    void equalRecordsShareTheirTexts()
    {
        const SceneTable saved = Table("ABC");
        // Has one record more than the saved table, so D has no saved partner to share with.
        SceneTable read = Table("ABCD");  // read apart: nothing shared yet
        read[1].Information = QStringLiteral("edited");
        // constData() does not detach a QString, so comparing these addresses shows whether two
        // texts share memory without disturbing the sharing.
        QVERIFY(read[0].PicName.constData() != saved[0].PicName.constData());
        const SceneTable before = read;

        ShareEqualRecords(read, saved);
        // Sharing changes only where the texts are stored; the contents compare equal to those
        // before the call.
        QCOMPARE(read, before);
        QCOMPARE(read[0].PicName.constData(), saved[0].PicName.constData());
        QCOMPARE(read[2].PicName.constData(), saved[2].PicName.constData());
        // Only Information was edited and the two PicName texts are still equal, yet they are not
        // shared: the whole record has to match.
        QVERIFY(read[1].PicName.constData() != saved[1].PicName.constData());

        // Changing a shared record later leaves the saved copy as it was.
        read[0].PicName = QStringLiteral("/p/other.jpg");
        QCOMPARE(saved[0].PicName, QStringLiteral("/p/A.jpg"));
    }
};

QUORVANE_TEST(SceneTableEditsTest)
#include "SceneTableEditsTest.moc"
