/*
 * Checks how work left by a crash is rescued: RecoverSwapFiles moves the files ending in _temp.bak
 * from the program folder into a dated folder below recovered, where they get the project kind. A
 * mark named .unreported stays in that folder until ClaimUnreportedFolders returns it and takes
 * the mark away. SwapRecoveryMessage then builds the user's text from the claimed folders and from
 * the files that had to stay. The tests run these steps on temporary folders and look at names and
 * bytes on disk, since no failure may cost the only copy.
 */
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

#include "TestRegistry.h"
#include "documents/SwapRecovery.h"

using namespace quorvane;

namespace {

// A fixed time makes the folder name known beforehand, 2024-03-09 12-05-07, and lets a test have
// two recoveries fall in the same second.
const QDateTime Noon(QDate(2024, 3, 9), QTime(12, 5, 7));

// Makes the parent folders as needed. A failed check in here returns from this helper only: the
// failure is recorded, but the calling test runs on.
void Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The marker text keeps a file that is gone apart from one that is there but empty.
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

// Every file below folder, by its path there.
QStringList FilesBelow(const QString& folder)
{
    QStringList found;
    for (const QString& name : Entries(folder)) {
        const QFileInfo info(folder + "/" + name);
        // isDir follows links, so the second test is needed to list a link by its own name and not
        // walk into its target. An empty folder adds nothing to the result.
        if (info.isDir() && !info.isSymLink())
            for (const QString& inner : FilesBelow(info.filePath()))
                found << name + "/" + inner;
        else
            found << name;
    }
    return found;
}

}  // namespace

class SwapRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void recoveredNames_data()
    {
        // The suffix _temp.bak is replaced by .zvq and the rest is kept, so the number in
        // pump_2_temp.bak survives. A name that is nothing but the suffix becomes untitled.zvq.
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
        Put(home.filePath("New1_temp.bak"), "new");
        Put(home.filePath("pump.bak"), "not a swap file");
        Put(home.filePath("zvqs/deep_temp.bak"), "not in the program folder");
        // A name a run took and never wrote: no work to keep.
        Put(home.filePath("fan_temp.bak"), QByteArray());

        // Three of the six files move. pump.bak lacks the suffix and deep_temp.bak lies in a
        // subfolder, so both stay; the empty fan_temp.bak is deleted and appears in neither Moved
        // nor Kept.
        const SwapRecovery r = RecoverSwapFiles(home.path(), Noon);
        const QString folder = home.filePath("recovered/2024-03-09 12-05-07");
        QCOMPARE(r.Folder, folder);
        QCOMPARE(r.Kept, QStringList());
        QCOMPARE(Entries(folder),
                 (QStringList{".hidden.zvq", ".unreported", "New1.zvq", "pump.zvq"}));
        QCOMPARE(r.Moved.size(), 3);
        QCOMPARE(Get(folder + "/pump.zvq"), QByteArray("pump's unsaved scenes\r\n"));
        QCOMPARE(Get(folder + "/New1.zvq"), QByteArray("new"));
        QCOMPARE(Entries(home.path()), (QStringList{"pump.bak", "recovered", "zvqs"}));
        QCOMPARE(Get(home.filePath("zvqs/deep_temp.bak")), QByteArray("not in the program folder"));
    }

    void nothingFoundMakesNoFolderAndNoMessage()
    {
        QTemporaryDir home;
        Put(home.filePath("left_temp.bak"), "kept by this run");
        Put(home.filePath("empty_temp.bak"), QByteArray());
        // The third argument names swap files to pass over; they are neither moved nor reported as
        // kept. The empty file is still deleted, without a folder being made for it.
        const SwapRecovery r = RecoverSwapFiles(home.path(), Noon, {"left_temp.bak"});
        QVERIFY(r.Nothing());
        QVERIFY(r.Folder.isEmpty());
        QCOMPARE(Entries(home.path()), QStringList{"left_temp.bak"});
        QCOMPARE(ClaimUnreportedFolders(home.path()), QStringList());
        QCOMPARE(SwapRecoveryMessage({}, r, "\r\n"), QString());
    }

    // Two starts in the same second, and a folder from an earlier crash.
    void earlierRecoveryFoldersStayUntouched()
    {
        QTemporaryDir home;
        const QString first = home.filePath("recovered/2024-03-09 12-05-07");
        Put(first + "/pump.zvq", "first crash");
        Put(home.filePath("pump_temp.bak"), "second crash");
        const SwapRecovery r = RecoverSwapFiles(home.path(), Noon);
        // The taken folder name gets a number, and the file inside keeps its plain name. Sharing
        // one folder would set the two pump.zvq files against each other.
        QCOMPARE(r.Folder, first + " (2)");
        QCOMPARE(Get(first + "/pump.zvq"), QByteArray("first crash"));
        QCOMPARE(Get(first + " (2)/pump.zvq"), QByteArray("second crash"));
        QCOMPARE(SwapRecoveryMessage({r.Folder}, r, "\n"),
                 "Unsaved work left by an earlier run was kept in the folder\n" + first
                     + " (2)\nIts files open like any project file.");
    }

    // recovered/ is a link onto another file system: the move is a copy
    // there. On a full one the copy cannot be made, and the swap file stays
    // whole, whatever its size, with the reason named; with room it moves.
    void aMoveOntoAnotherFileSystemNeverCostsTheOnlyCopy_data()
    {
        // The file system mounted below holds 256 KB, so the 300 KB row would not fit even if it
        // were empty, while the single byte needs only the smallest piece of room.
        QTest::addColumn<bool>("full");
        QTest::addColumn<int>("size");
        QTest::newRow("full, 1 byte") << true << 1;
        QTest::newRow("full, 16 KB") << true << 16 * 1024;
        QTest::newRow("full, 300 KB") << true << 300 * 1024;
        QTest::newRow("room, 16 KB") << false << 16 * 1024;
    }
    void aMoveOntoAnotherFileSystemNeverCostsTheOnlyCopy()
    {
        QFETCH(bool, full);
        QFETCH(int, size);
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        QTemporaryDir small;
        const QByteArray mountPoint = QFile::encodeName(small.path());
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0)
            QSKIP("mounting a small file system is not permitted here");
        // Runs on every way out, a failed check included. Being declared after small, it is
        // destroyed first, so the mount is gone before QTemporaryDir removes the folder under it.
        const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
        if (full) {
            QFile filler(small.filePath("filler"));
            // Without a buffer each write meets the full device at once, and the loop ends at the
            // first page that does not fit. With one, a write could succeed in memory and fail
            // only later.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray page(4096, 'f');
            while (filler.write(page) == page.size()) {
            }
        }

        QTemporaryDir home;
        QVERIFY(QFile::link(small.path(), home.filePath("recovered")));
        QByteArray unsaved(size, 'u');
        unsaved[0] = '*';
        Put(home.filePath("pump_temp.bak"), unsaved);
        const SwapRecovery r = RecoverSwapFiles(home.path(), Noon);

        const QString swap = home.filePath("pump_temp.bak");
        if (full) {
            QCOMPARE(r.Moved, QStringList());
            QCOMPARE(r.Kept, QStringList{swap});
            QCOMPARE(r.KeptReasons, QStringList{"No space left on device"});
            QCOMPARE(Get(swap), unsaved);
            QCOMPARE(FilesBelow(small.path()), QStringList{"filler"});  // no copy, whole or not
            QVERIFY(SwapRecoveryMessage({}, r, "\n")
                        .endsWith("\n" + swap + " (No space left on device)"));
        } else {
            QCOMPARE(r.Kept, QStringList());
            QCOMPARE(r.Moved, QStringList{r.Folder + "/pump.zvq"});
            QVERIFY(!QFile::exists(swap));
            // Read through the mount point and not through the link, which shows that the file
            // really reached the other file system.
            QCOMPARE(Get(small.filePath("2024-03-09 12-05-07/pump.zvq")), unsaved);
        }
    }

    // No run writes its swap file through a link, so a link there is no work
    // of ours: it is never moved (which would carry its target along into a
    // file the user then opens and saves through), and the user is told.
    void aLinkInASwapFilesPlaceStaysAndIsNamed()
    {
        QTemporaryDir home;
        Put(home.filePath("elsewhere/target.zvq"), "someone's file");
        QVERIFY(QFile::link(home.filePath("elsewhere/target.zvq"), home.filePath("pump_temp.bak")));
        // This link's target does not exist, so a check that follows links would take it for no
        // file at all. It must still be reported, and Kept lists it before pump although it was
        // made second.
        QVERIFY(QFile::link(home.filePath("missing.zvq"), home.filePath("fan_temp.bak")));
        const SwapRecovery r = RecoverSwapFiles(home.path(), Noon);
        QCOMPARE(r.Moved, QStringList());
        QVERIFY(r.Folder.isEmpty());
        QCOMPARE(r.Kept,
                 (QStringList{home.filePath("fan_temp.bak"), home.filePath("pump_temp.bak")}));
        QCOMPARE(r.KeptReasons, QStringList(2, "a symbolic link, left where it is"));
        QVERIFY(QFileInfo(home.filePath("pump_temp.bak")).isSymLink());
        QVERIFY(QFileInfo(home.filePath("fan_temp.bak")).isSymLink());
        QCOMPARE(Get(home.filePath("elsewhere/target.zvq")), QByteArray("someone's file"));
        QVERIFY(!QFile::exists(home.filePath("recovered")));
        QVERIFY(SwapRecoveryMessage({}, r, "\n")
                    .contains("\n" + home.filePath("pump_temp.bak")
                              + " (a symbolic link, left where it is)"));
    }

    // A viewer recovers without a word; the folder stays marked until one
    // start claims it, so it is named once. Folders made before marks
    // existed were named when they were made.
    void everyUnreportedFolderIsClaimedOnce()
    {
        QTemporaryDir home;
        Put(home.filePath("recovered/2024-01-01 08-00-00/old.zvq"), "named long ago");
        Put(home.filePath("pump_temp.bak"), "first");
        const QString first = RecoverSwapFiles(home.path(), Noon).Folder;
        Put(home.filePath("pump_temp.bak"), "second");
        const QString second = RecoverSwapFiles(home.path(), Noon.addSecs(60)).Folder;

        // Both marked folders come back, oldest first, though separate recoveries made them. The
        // one from January has no mark and is left out. The second call returns nothing because
        // the first removed the marks.
        const QStringList claimed = ClaimUnreportedFolders(home.path());
        QCOMPARE(claimed, (QStringList{first, second}));
        QCOMPARE(ClaimUnreportedFolders(home.path()), QStringList());
        QCOMPARE(Entries(first), QStringList{"pump.zvq"});
        QCOMPARE(SwapRecoveryMessage(claimed, SwapRecovery(), "\n"),
                 "Unsaved work left by earlier runs was kept in the folders\n" + first + "\n"
                     + second + "\nTheir files open like any project file.");
    }

    // A move that cannot be done never costs the file: it stays, and the
    // message names it with the reason.
    void aFailedMoveKeepsTheFileAndSaysSo()
    {
        QTemporaryDir home;
        // A plain file holds the name recovered, so no folder can be made there and the move fails
        // before it touches the swap file.
        Put(home.filePath("recovered"), "a file where the folder should be");
        Put(home.filePath("pump_temp.bak"), "unsaved");
        const SwapRecovery r = RecoverSwapFiles(home.path(), Noon);
        QVERIFY(r.Folder.isEmpty());
        QVERIFY(r.Moved.isEmpty());
        QCOMPARE(r.Kept, QStringList{home.filePath("pump_temp.bak")});
        QCOMPARE(Get(home.filePath("pump_temp.bak")), QByteArray("unsaved"));
        const QString message = SwapRecoveryMessage({}, r, "\n");
        QVERIFY2(message.startsWith("Unsaved work left by an earlier run could not be moved aside"),
                 qPrintable(message));
        QVERIFY(message.contains("\n" + home.filePath("pump_temp.bak") + " (the folder "
                                 + home.filePath("recovered") + " cannot be made)"));
    }
};

QUORVANE_TEST(SwapRecoveryTest)
#include "SwapRecoveryTest.moc"
