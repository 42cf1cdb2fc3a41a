/*
 * Runs WithRecentFile over a table: each row holds a list, a path and the list expected back, and
 * the one test body runs once for each row. Together the rows hold three rules: the given path
 * comes first, a path is listed once however often it is used, and the list stops at eight
 * entries.
 */
#include <QTest>

#include "TestRegistry.h"
#include "shell/RecentFiles.h"

using namespace quorvane;

class RecentFilesListTest : public QObject {
    Q_OBJECT
private slots:
    void theNewestComesFirstOnce_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("empty") << QStringList{} << "/a.zvq" << QStringList{"/a.zvq"};
        QTest::newRow("new first") << QStringList{"/a.zvq", "/b.zvq"} << "/c.zvq"
                                   << QStringList{"/c.zvq", "/a.zvq", "/b.zvq"};
        QTest::newRow("listed moves up") << QStringList{"/a.zvq", "/b.zvq", "/c.zvq"} << "/c.zvq"
                                         << QStringList{"/c.zvq", "/a.zvq", "/b.zvq"};
        QTest::newRow("first stays")
            << QStringList{"/a.zvq", "/b.zvq"} << "/a.zvq" << QStringList{"/a.zvq", "/b.zvq"};
        // Two files whose names differ in case are two files here.
        QTest::newRow("case counts")
            << QStringList{"/a.zvq"} << "/A.zvq" << QStringList{"/A.zvq", "/a.zvq"};
        const QStringList eight{"/1.zvq", "/2.zvq", "/3.zvq", "/4.zvq",
                                "/5.zvq", "/6.zvq", "/7.zvq", "/8.zvq"};
        QTest::newRow("ninth pushes the oldest off")
            << eight << "/9.zvq" << QStringList{"/9.zvq", "/1.zvq", "/2.zvq", "/3.zvq",
                                                "/4.zvq", "/5.zvq", "/6.zvq", "/7.zvq"};
        // The list is full, but the path is already in it, so its old place is freed and nothing
        // is pushed off: /8 goes from last to first and /1 to /7 each move down one.
        QTest::newRow("the oldest of eight comes back")
            << eight << "/8.zvq" << QStringList{"/8.zvq", "/1.zvq", "/2.zvq", "/3.zvq",
                                                "/4.zvq", "/5.zvq", "/6.zvq", "/7.zvq"};
    }

    void theNewestComesFirstOnce()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, path);
        QFETCH(QStringList, after);
        QCOMPARE(WithRecentFile(before, path), after);
    }
};

QUORVANE_TEST(RecentFilesListTest)
#include "RecentFilesListTest.moc"
