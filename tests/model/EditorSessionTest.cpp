#include <QTest>

#include "TestRegistry.h"
#include "session/EditorSession.h"

using namespace quorvane;

namespace {

SceneTable Scenes(int n)
{
    SceneTable t;
    for (int i = 0; i < n; ++i) {
        Scene s;
        s.SceneName = QString::number(i);
        t << s;
    }
    return t;
}

}  // namespace

class EditorSessionTest : public QObject {
    Q_OBJECT
private slots:
    // The count the list and the commands go by comes from the session, with
    // a new file's unnamed first record not counted.
    void sceneCount_data()
    {
        QTest::addColumn<int>("openFiles");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("unnamed");
        QTest::addColumn<int>("expected");
        QTest::newRow("no file: the blank record is no scene") << 0 << 0 << 1 << false << 0;
        QTest::newRow("a file of three scenes") << 1 << 0 << 3 << false << 3;
        QTest::newRow("a new file before its first name") << 2 << 1 << 1 << true << 0;
        QTest::newRow("the same file once named") << 2 << 1 << 1 << false << 1;
        QTest::newRow("another tab waits, this one counts") << 2 << 0 << 4 << false << 4;
    }
    void sceneCount()
    {
        QFETCH(int, openFiles);
        QFETCH(int, active);
        QFETCH(int, records);
        QFETCH(bool, unnamed);
        QFETCH(int, expected);
        AppState s;
        s.OpenFilePaths.clear();
        for (int k = 0; k < openFiles; ++k)
            s.OpenFilePaths << QStringLiteral("/p/%1.zvq").arg(k);
        s.OpenFilePaths << QString();
        s.ActiveTab = active;
        s.CurrentScenes = Scenes(records);
        s.Documents[size_t(active)].FirstSceneUnnamed = unnamed;
        s.Documents[1].FirstSceneUnnamed = true;  // tab 1's own state never leaks
        if (active != 1)
            QCOMPARE(EditorSession::SceneCount(s), expected);
        s.Documents[1].FirstSceneUnnamed = unnamed;
        QCOMPARE(EditorSession::SceneCount(s), expected);
    }

    // A closed tab's later documents move down with what they are waiting for,
    // and the freed slot waits for nothing.
    void dropMovesTheUnnamedState()
    {
        AppState s;
        s.OpenFilePaths = {QStringLiteral("/p/a.zvq"), QStringLiteral("/p/b.zvq"),
                           QStringLiteral("/p/New1.zvq"), QString()};
        s.Documents[2].FirstSceneUnnamed = true;
        EditorSession::Drop(s, 0, 3);
        QVERIFY(!s.Documents[0].FirstSceneUnnamed);
        QVERIFY(s.Documents[1].FirstSceneUnnamed);
        QVERIFY(!s.Documents[2].FirstSceneUnnamed);
    }
};

QUORVANE_TEST(EditorSessionTest)
#include "EditorSessionTest.moc"
