/*
 * Checks the helpers that split a path, shorten a tab caption, name a swap file, decide whether a
 * file may be opened and shorten a path for a message. Most checks come in pairs: a slot ending in
 * _data fills a table, and QTest runs the slot of the same name once per row, fetching the columns
 * by name. The helpers get what they need as arguments, including the list of open paths, so the
 * slots share no state and can run in any order.
 */
#include <QTest>

#include "TestRegistry.h"
#include "documents/OpenFiles.h"
#include "documents/Paths.h"

using namespace quorvane;

class PathsTest : public QObject {
    Q_OBJECT
private slots:
    void pathParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("folder");
        QTest::newRow("windows path") << "C:\\jobs\\pump.zvq"
                                      << "pump.zvq"
                                      << "C:\\jobs";
        // With no separator in the path there is no folder to cut off, so the fallback folder
        // given as second argument comes back.
        QTest::newRow("bare name") << "pump.zvq"
                                   << "pump.zvq"
                                   << "/home/q";
        QTest::newRow("native path") << "/data/jobs/pump.zvq"
                                     << "pump.zvq"
                                     << "/data/jobs";
        // Both kinds of separator count, and the last one of either kind is where the path is cut.
        // Those left in the folder stay as they are.
        QTest::newRow("mixed separators") << "C:\\a/b\\c.zvq"
                                          << "c.zvq"
                                          << "C:\\a/b";
    }
    void pathParts()
    {
        QFETCH(QString, path);
        QFETCH(QString, fileName);
        QFETCH(QString, folder);
        QCOMPARE(FileNameOfPath(path), fileName);
        QCOMPARE(FolderOfPath(path, QStringLiteral("/home/q")), folder);
    }

    void tabCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("tutor") << "tutor.zvq"
                               << "tutor";
        QTest::newRow("New12") << "New12.zvq"
                               << "New12";
        // Without its extension the name has ten letters, too long for a caption of six, so the
        // first four, a tilde and the last letter remain.
        QTest::newRow("long name") << "Compressor.zvq"
                                   << "Comp~r";
        QTest::newRow("six") << "abcdef.zvq"
                             << "abcdef";
        QTest::newRow("seven") << "abcdefg.zvq"
                               << "abcd~g";
        // A dot with four letters is not cut off as an extension, so all ten characters are
        // shortened and the final t ends the caption.
        QTest::newRow("four-letter extension") << "notes.text"
                                               << "note~t";
        QTest::newRow("only an extension") << ".zvq"
                                           << ".zvq";
        QTest::newRow("no extension") << "pump"
                                      << "pump";
    }
    void tabCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(ShortTabCaption(name), caption);
    }

    void swapNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("inUse");
        QTest::addColumn<QString>("swap");
        QTest::newRow("common case") << "C:\\jobs\\pump.zvq" << QStringList{} << "pump_temp.bak";
        QTest::newRow("same name in another folder")
            << "/b/pump.zvq" << QStringList{"pump_temp.bak"} << "pump_2_temp.bak";
        // The lower-case names in use block PUMP as well: letter case is ignored in the search for
        // a free number, while the new name keeps the case of its path.
        QTest::newRow("third of its name")
            << "/c/PUMP.zvq" << QStringList{"pump_temp.bak", "pump_2_temp.bak"}
            << "PUMP_3_temp.bak";
        QTest::newRow("short name") << "/a/ab" << QStringList{} << "ab_temp.bak";
        QTest::newRow("no extension") << "/a/pumpfile" << QStringList{} << "pumpfile_temp.bak";
        QTest::newRow("empty name") << "/a/" << QStringList{} << "untitled_temp.bak";
    }
    void swapNames()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, inUse);
        QFETCH(QString, swap);
        QCOMPARE(SwapFileNameFor(path, inUse), swap);
    }

    void openQueries()
    {
        const QStringList paths{"/a/Pump.zvq", "/b/fan.zvq", "/c/spare-entry.zvq"};
        // This query ignores letter case, unlike PathOpenInOtherTab below, which also leaves out
        // the tab whose index it is given.
        QVERIFY(PathAlreadyOpen(paths, "/a/pump.ZVQ"));
        QVERIFY(!PathAlreadyOpen(paths, "/c/spare-entry.zvq"));  // the spare is no file
        QVERIFY(PathOpenInOtherTab(paths, 0, "/b/fan.zvq"));
        QVERIFY(!PathOpenInOtherTab(paths, 1, "/b/fan.zvq"));
        QVERIFY(!PathOpenInOtherTab(paths, 0, "/b/FAN.zvq"));
        QCOMPARE(OpenFileCount(QStringList{QString()}), 0);
    }

    void openRefusals_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("swap");
        QTest::addColumn<int>("refusal");
        const int none = int(OpenRefusal::None), ten = int(OpenRefusal::TenFiles),
                  open = int(OpenRefusal::AlreadyOpen), silent = int(OpenRefusal::Silent);
        QTest::newRow("room left") << 9 << "/d/new.zvq" << false << none;
        QTest::newRow("tenth tab full") << 10 << "/d/new.zvq" << false << ten;
        // The path is open in another letter case, yet the refusal is the one for ten files: the
        // tab count is checked before the open paths.
        QTest::newRow("full, but the full message first") << 10 << "/a/PUMP.zvq" << false << ten;
        QTest::newRow("a new file fits the tenth tab") << 10 << "New3.zvq" << false << none;
        QTest::newRow("new is letter case") << 10 << "new3.zvq" << false << ten;
        // A swap skips the tab count but not the check for an open path, as the swap row with
        // /b/fan.zvq shows.
        QTest::newRow("a swap goes back into its tab") << 10 << "/a/Pump_temp.bak" << true << none;
        QTest::newRow("already open") << 2 << "/a/pump.ZVQ" << false << open;
        QTest::newRow("swap with the path of an open file") << 10 << "/b/fan.zvq" << true << open;
        QTest::newRow("no path") << 1 << "" << false << silent;
    }

    void openRefusals()
    {
        QFETCH(int, tabs);
        QFETCH(QString, path);
        QFETCH(bool, swap);
        QFETCH(int, refusal);
        const QStringList paths{"/a/Pump.zvq", "/b/fan.zvq", QString()};
        QCOMPARE(int(RefusalOf(paths, tabs, path, swap)), refusal);
    }

    void pathsInMessages()
    {
        // "/data/" has 6 characters and "/pump.zvq" has 9, so with MaxPathInMessage - 15 in
        // between the path is exactly at the limit and must stay whole.
        const QString normal = "/data/" + QString(MaxPathInMessage - 15, u'n') + "/pump.zvq";
        QCOMPARE(normal.size(), MaxPathInMessage);
        QCOMPARE(ElidedPath(normal), normal);
        const QString path = "/data/" + QString(1 << 20, u'd') + "/pump.zvq";
        const QString shown = ElidedPath(path);
        QCOMPARE(shown.size(), MaxPathInMessage);
        QVERIFY(shown.startsWith("/data/ddd"));
        QVERIFY(shown.contains(QStringLiteral("d...d")));
        QVERIFY(shown.endsWith("ddd/pump.zvq"));
        // A character of two UTF-16 units is kept whole or left out.
        const QString wide = QString(QStringLiteral("\U0001F600")).repeated(1000);
        const QString cut = ElidedPath(wide);
        // The length may fall short of the limit here, because a pair that would be split at the
        // cut is dropped.
        QVERIFY(cut.size() <= MaxPathInMessage);
        QVERIFY(cut.startsWith(QStringLiteral("\U0001F600"))
                && cut.endsWith(QStringLiteral("\U0001F600")));
        QVERIFY(!cut.at(cut.indexOf(QStringLiteral("...")) - 1).isHighSurrogate());
        QVERIFY(!cut.at(cut.indexOf(QStringLiteral("...")) + 3).isLowSurrogate());
    }
};

QUORVANE_TEST(PathsTest)
#include "PathsTest.moc"
