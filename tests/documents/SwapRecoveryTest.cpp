#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TestRegistry.h"
#include "documents/SwapRecovery.h"

using namespace quorvane;

namespace {

const QDateTime Noon(QDate(2024, 3, 9), QTime(12, 5, 7));

void Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray Get(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

}  // namespace

class SwapRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void recoveredNames_data()
    {
        QTest::addColumn<QString>("swap");
        QTest::addColumn<QString>("recovered");
        QTest::newRow("plain") << "pump_temp.bak"
                               << "pump.zvq";
        QTest::newRow("numbered twin") << "pump_2_temp.bak"
                                       << "pump_2.zvq";
        QTest::newRow("new file") << "New3_temp.bak"
                                  << "New3.zvq";
        QTest::newRow("nothing before the suffix") << "_temp.bak"
                                                   << "untitled.zvq";
    }
    void recoveredNames()
    {
        QFETCH(QString, swap);
        QFETCH(QString, recovered);
        QCOMPARE(RecoveredFileName(swap), recovered);
    }

    void movesEverySwapFileWholeAndLeavesTheRest()
    {
        QTemporaryDir home;
        Put(home.filePath("pump_temp.bak"), "pump's unsaved scenes\r\n");
        Put(home.filePath(".hidden_temp.bak"), "hidden");
        Put(home.filePath("New1_temp.bak"), QByteArray());
        Put(home.filePath("pump.bak"), "not a swap file");
        Put(home.filePath("zvqs/deep_temp.bak"), "not in the program folder");

        const SwapRecovery r = RecoverSwapFiles(home.path(), Noon);
        const QString folder = home.filePath("recovered/2024-03-09 12-05-07");
        QCOMPARE(r.Folder, folder);
        QCOMPARE(r.Kept, QStringList());
        QCOMPARE(Entries(folder), (QStringList{".hidden.zvq", "New1.zvq", "pump.zvq"}));
        QCOMPARE(r.Moved.size(), 3);
        QCOMPARE(Get(folder + "/pump.zvq"), QByteArray("pump's unsaved scenes\r\n"));
        QCOMPARE(Get(folder + "/New1.zvq"), QByteArray());
        QCOMPARE(Entries(home.path()), (QStringList{"pump.bak", "recovered", "zvqs"}));
        QCOMPARE(Get(home.filePath("zvqs/deep_temp.bak")), QByteArray("not in the program folder"));
    }

    void nothingFoundMakesNoFolderAndNoMessage()
    {
        QTemporaryDir home;
        Put(home.filePath("left_temp.bak"), "kept by this run");
        const SwapRecovery r = RecoverSwapFiles(home.path(), Noon, {"left_temp.bak"});
        QVERIFY(r.Nothing());
        QVERIFY(r.Folder.isEmpty());
        QCOMPARE(Entries(home.path()), QStringList{"left_temp.bak"});
        QCOMPARE(SwapRecoveryMessage(r, "\r\n"), QString());
    }

    // Two starts in the same second, and a folder from an earlier crash.
    void earlierRecoveryFoldersStayUntouched()
    {
        QTemporaryDir home;
        const QString first = home.filePath("recovered/2024-03-09 12-05-07");
        Put(first + "/pump.zvq", "first crash");
        Put(home.filePath("pump_temp.bak"), "second crash");
        const SwapRecovery r = RecoverSwapFiles(home.path(), Noon);
        QCOMPARE(r.Folder, first + " (2)");
        QCOMPARE(Get(first + "/pump.zvq"), QByteArray("first crash"));
        QCOMPARE(Get(first + " (2)/pump.zvq"), QByteArray("second crash"));
        QCOMPARE(SwapRecoveryMessage(r, "\n"),
                 "Unsaved work left by an earlier run was kept in the folder\n" + first
                     + " (2)\nIts files open like any project file.");
    }

    // A move that cannot be done never costs the file: it stays, and the
    // message names it with the reason.
    void aFailedMoveKeepsTheFileAndSaysSo()
    {
        QTemporaryDir home;
        Put(home.filePath("recovered"), "a file where the folder should be");
        Put(home.filePath("pump_temp.bak"), "unsaved");
        const SwapRecovery r = RecoverSwapFiles(home.path(), Noon);
        QVERIFY(r.Folder.isEmpty());
        QVERIFY(r.Moved.isEmpty());
        QCOMPARE(r.Kept, QStringList{home.filePath("pump_temp.bak")});
        QCOMPARE(Get(home.filePath("pump_temp.bak")), QByteArray("unsaved"));
        const QString message = SwapRecoveryMessage(r, "\n");
        QVERIFY2(message.startsWith("Unsaved work left by an earlier run could not be moved aside"),
                 qPrintable(message));
        QVERIFY(message.contains("\n" + home.filePath("pump_temp.bak") + " (the folder "
                                 + home.filePath("recovered") + " cannot be made)"));
    }
};

QUORVANE_TEST(SwapRecoveryTest)
#include "SwapRecoveryTest.moc"
