/*
 * Exercises the safe reading and writing of files against real temporary folders: each test sets
 * up a path in a certain state, calls the library once or more, then compares the result, the
 * bytes on disk and the full folder listing. Reads must report a failure kind, a reason and no
 * bytes; writes must either replace the content whole or leave the old file and no stray entry.
 * Write failures are provoked for real, by a file-size limit in a child process and by a filled
 * tmpfs. An empty reason string means success throughout.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "documents/ProjectFile.h"
#include "documents/SafeFiles.h"

using namespace quorvane;

using Failure = FileRead::Failure;
// Lets the type be stored in a QVariant, which is how addColumn and QFETCH carry it from a data
// row to the test.
Q_DECLARE_METATYPE(Failure)

namespace {

// Holds CR LF so that a line-end translation anywhere on the way would show as a difference; the
// helpers open files without QIODevice::Text for the same reason.
const QByteArray Original = "the original, whole\r\n";

// A file that can't be opened gives a marker text instead of an empty array, so a missing file
// never compares equal to an empty one.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Creates the file or truncates an existing one. It must return void, because QVERIFY and QCOMPARE
// leave the function with a plain return when they fail.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every name in a folder, hidden ones too: a left temporary file shows here.
QStringList Entries(const QString& folder)
{
    // QDir::System is what makes FIFOs and links with a missing target appear; without it the
    // checks on such entries would see an empty folder. Sorting by name gives the fixed order the
    // expected lists rely on.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data, so the two must be renamed together. Every test makes its own temporary folder,
// which leaves them independent of each other's order.
class SafeFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Everything but a regular file is refused without reading, and quickly:
    // a FIFO must not wait for a writer, a device must not fill the memory.
    void readTakesRegularFilesOnly_data()
    {
        QTest::addColumn<QString>("make");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("regular file") << "file" << Failure::None << "";
        QTest::newRow("link to a regular file") << "link-file" << Failure::None << "";
        QTest::newRow("missing") << "none" << Failure::Missing << "No such file or directory";
        QTest::newRow("folder") << "folder" << Failure::NotRegular << "not a regular file";
        QTest::newRow("FIFO") << "fifo" << Failure::NotRegular << "not a regular file";
        QTest::newRow("/dev/zero") << "zero" << Failure::NotRegular << "not a regular file";
        QTest::newRow("link to /dev/zero")
            << "link-zero" << Failure::NotRegular << "not a regular file";
        QTest::newRow("one byte over the cap") << "over" << Failure::TooLarge << "larger than 1 MB";
    }
    void readTakesRegularFilesOnly()
    {
        QFETCH(QString, make);
        QFETCH(Failure, failure);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("subject"));
        const QByteArray name = QFile::encodeName(path);
        const QString file = dir.filePath(QStringLiteral("file"));
        // The ordinary file is there in every row, but "subject" exists only if a branch below
        // makes it; the row "none" matches no branch and so reads a path that is missing.
        Put(file, Original);
        if (make == "file")
            QVERIFY(QFile::rename(file, path));
        else if (make == "link-file")
            QVERIFY(QFile::link(file, path));
        else if (make == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (make == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (make == "link-zero")
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        else if (make == "over")
            QVERIFY(QFile(file).resize(1024 * 1024 + 1) && QFile::rename(file, path));
        // The device is read under its own path here, while "link-zero" reaches the same device
        // through a symbolic link, so both the direct and the followed case are covered.
        const QString subject = make == "zero" ? QStringLiteral("/dev/zero") : path;

        // The cap is 1048576 bytes. The "over" row resizes its file to 1048577, one byte past it,
        // and expects the cap to be worded as "1 MB" in the reason.
        const FileRead read = ReadRegularFile(subject, 1024 * 1024);
        QCOMPARE(read.Failed, failure);
        QCOMPARE(read.Reason, reason);
        // A refused read must hand back no bytes at all, not a part of what it might have read.
        QCOMPARE(read.Bytes, failure == Failure::None ? Original : QByteArray());
    }

    void readTakesAFileOfExactlyTheCap()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cap"));
        Put(path, QByteArray(4096, 'c'));
        // The cap is inclusive: 4096 bytes pass with a cap of 4096 and fail with 4095.
        QCOMPARE(ReadRegularFile(path, 4096).Bytes.size(), 4096);
        QCOMPARE(ReadRegularFile(path, 4095).Failed, Failure::TooLarge);
        // Put truncates the same file to nothing. An empty file is a successful read with no
        // bytes, which callers must tell from a failure through Ok() and not through the size.
        Put(path, QByteArray());
        const FileRead empty = ReadRegularFile(path, 4096);
        QVERIFY(empty.Ok() && empty.Bytes.isEmpty());
    }

    void aHugeSparseProjectIsRefusedBeforeReading()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.zvq"));
        // The unnamed QFile creates the file and closes it at the end of the statement, so the
        // resize below works on an existing, empty file.
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        // The LL suffix is needed: the product is 2147483648, one more than a 32-bit int can hold.
        // Extending by resize writes no data, so on file systems with sparse files the test takes
        // hardly any disk space.
        QVERIFY(QFile(path).resize(2LL * 1024 * 1024 * 1024));
        const ReadResult read = ReadProjectFile(path, dir.path());
        QVERIFY(!read.Ok());
        QCOMPARE(read.Error->Message(), QStringLiteral("larger than 128 MB"));
    }

    void writeReplacesTheFileAndLeavesNothingElse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        QCOMPARE(WriteFileSafely(path, "first\r\n"), QString());
        QCOMPARE(ReadAll(path), QByteArray("first\r\n"));
        const QByteArray name = QFile::encodeName(path);
        // Changing the mode between the two writes makes the second one prove that it carries the
        // permissions of the replaced file over to the new content.
        QCOMPARE(::chmod(name.constData(), 0640), 0);
        QCOMPARE(WriteFileSafely(path, "second\r\n"), QString());
        QCOMPARE(ReadAll(path), QByteArray("second\r\n"));
        struct stat st;
        QCOMPARE(::stat(name.constData(), &st), 0);
        // The mask drops the file type bits of st_mode and keeps the permissions with the setuid,
        // setgid and sticky bits.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(Entries(dir.path()), QStringList{"list.txt"});
    }

    // A project opened through a link is written to the link's target; a
    // marker's place is taken over, whatever link was planted there.
    void linksAreWrittenThroughOrReplaced()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("real")));
        const QString target = dir.filePath(QStringLiteral("real/pump.zvq"));
        const QString link = dir.filePath(QStringLiteral("pump.zvq"));
        Put(target, Original);
        // A relative link is resolved from the folder that holds the link, not from the working
        // directory, so a writer that follows it has to do the same.
        QVERIFY(
            QFile::link(QStringLiteral("real/pump.zvq"), link));  // relative, as users make them
        QCOMPARE(WriteFileSafely(link, "saved\r\n", LinkHandling::WriteTarget), QString());
        QCOMPARE(ReadAll(target), QByteArray("saved\r\n"));
        QVERIFY(QFileInfo(link).isSymLink());
        // The target's own folder is listed as well, since a temporary file left beside the target
        // would not show in the link's folder.
        QCOMPARE(Entries(dir.filePath(QStringLiteral("real"))), QStringList{"pump.zvq"});

        // A link whose target is gone creates the target.
        const QString dangling = dir.filePath(QStringLiteral("dangling.zvq"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("real/new.zvq")), dangling));
        // Without a third argument the write follows the link, so the file has to appear in
        // "real".
        QCOMPARE(WriteFileSafely(dangling, "made\r\n"), QString());
        QCOMPARE(ReadAll(dir.filePath(QStringLiteral("real/new.zvq"))), QByteArray("made\r\n"));

        const QString busy = dir.filePath(QStringLiteral("busy.txt"));
        QVERIFY(QFile::link(target, busy));
        QCOMPARE(WriteFileSafely(busy, "busy\r\n", LinkHandling::ReplaceLink), QString());
        QVERIFY(!QFileInfo(busy).isSymLink());
        QCOMPARE(ReadAll(busy), QByteArray("busy\r\n"));
        // The link pointed at this file, so unchanged content shows that the replacing write did
        // not go through it.
        QCOMPARE(ReadAll(target), QByteArray("saved\r\n"));
    }

    // The early half of a prepared write shows nothing in the folder, and a
    // write never committed leaves nothing; the commit leaves what the plain
    // write leaves, or refuses what it refuses, whatever came in between.
    void aPreparedWriteShowsOnlyOnceCommitted_data()
    {
        // The "after" column uses a small notation built at the end of the test: "name=content"
        // for a file, "name@" for a link and "name/" for a folder. The row starting with "file"
        // also gets a space and the octal mode, as in "list.txt=new\r\n 640".
        QTest::addColumn<QString>("between");  // what happens to the place before the commit
        QTest::addColumn<int>("links");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("after");
        const int target = int(LinkHandling::WriteTarget), replace = int(LinkHandling::ReplaceLink);
        QTest::newRow("new file") << "" << replace << ""
                                  << QStringList{"elsewhere", "list.txt=new\r\n"};
        QTest::newRow("a file appears and keeps its mode")
            << "file 0640" << target << "" << QStringList{"elsewhere", "list.txt=new\r\n 640"};
        QTest::newRow("a planted link is replaced")
            << "link" << replace << "" << QStringList{"elsewhere", "list.txt=new\r\n"};
        QTest::newRow("a link is written through, into another folder")
            << "link" << target << "" << QStringList{"elsewhere", "list.txt@"};
        QTest::newRow("a folder appears")
            << "folder" << replace << "not a regular file" << QStringList{"elsewhere", "list.txt/"};
        QTest::newRow("never committed") << "drop" << replace << "" << QStringList{"elsewhere"};
    }
    void aPreparedWriteShowsOnlyOnceCommitted()
    {
        QFETCH(QString, between);
        QFETCH(int, links);
        QFETCH(QString, reason);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere/list.txt"));
        // Held by pointer so that the test can end the object's life at a chosen moment, before
        // the folder is examined.
        auto write = std::make_unique<PreparedWrite>(path, "new\r\n", LinkHandling(links));
        QCOMPARE(Entries(dir.path()), QStringList{"elsewhere"});
        if (between.startsWith("file")) {
            Put(path, Original);
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        } else if (between == "link") {
            // Nothing exists at the link's target yet, so the commit meets a dangling link: it
            // either creates the target or takes the link's place, depending on the row.
            QVERIFY(QFile::link(elsewhere, path));
        } else if (between == "folder") {
            QVERIFY(QDir().mkpath(path));
        }
        if (between != "drop")
            QCOMPARE(write->Commit(), reason);
        // Destroying the write before listing the folder means that anything it left behind,
        // committed or dropped, is seen by the checks below.
        write.reset();

        // What the folder holds, and the target of a link written through.
        QStringList described;
        for (const QString& name : Entries(dir.path())) {
            const QString full = dir.filePath(name);
            struct stat st;
            // lstat describes the link itself; stat would follow it and report a written-through
            // link as a plain file.
            QCOMPARE(::lstat(QFile::encodeName(full).constData(), &st), 0);
            if (name == "elsewhere")
                described << name;
            else if (S_ISLNK(st.st_mode))
                described << name + "@";
            else if (S_ISDIR(st.st_mode))
                described << name + "/";
            else
                described << name + "=" + ReadAll(full)
                                 + (between.startsWith("file")
                                        ? " " + QByteArray::number(st.st_mode & 07777, 8)
                                        : QByteArray());
        }
        QCOMPARE(described, after);
        if (between == "link" && LinkHandling(links) == LinkHandling::WriteTarget)
            QCOMPARE(ReadAll(elsewhere), QByteArray("new\r\n"));
        // The other folder must stay empty in every row but the written-through one, which shows
        // that a replaced link was not followed on the way.
        QCOMPARE(Entries(dir.filePath(QStringLiteral("elsewhere"))),
                 between == "link" && LinkHandling(links) == LinkHandling::WriteTarget
                     ? QStringList{"list.txt"}
                     : QStringList{});
    }

    void writeNeverReplacesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder"
                                << "not a regular file";
        QTest::newRow("FIFO") << "fifo"
                              << "not a regular file";
        QTest::newRow("missing folder") << "nofolder"
                                        << "No such file or directory";
    }
    void writeNeverReplacesWhatIsNoFile()
    {
        QFETCH(QString, make);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("subject"));
        if (make == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (make == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            path = dir.filePath(QStringLiteral("gone/subject"));
        // Both modes run on the same subject one after the other, which works because a refused
        // write must change nothing. The listing afterwards also shows that a missing parent
        // folder is not created.
        for (LinkHandling links : {LinkHandling::WriteTarget, LinkHandling::ReplaceLink})
            QCOMPARE(WriteFileSafely(path, "x", links), reason);
        QCOMPARE(Entries(dir.path()), make == "nofolder" ? QStringList() : QStringList{"subject"});
    }

    // A write that fails part way (the file-size limit gives EFBIG) reports it
    // and leaves the old file as it was, at every size: the small ones are
    // where a buffered writer used to report success over an emptied file.
    void aFailingWriteKeepsTheOriginal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("size");
        // The sizes run from a single byte to 1 MB, so that both content small enough to sit in a
        // buffer until the end and content that must be flushed on the way are tried.
        for (int size : {1, 4096, 16384, 1024 * 1024})
            QTest::addRow("raw, %d bytes", size) << "raw" << size;
        for (int size : {1, 4096, 16384, 1024 * 1024})
            QTest::addRow("project, %d bytes", size) << "project" << size;
    }
    void aFailingWriteKeepsTheOriginal()
    {
        QFETCH(QString, kind);
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("target"));
        Put(path, Original);

        QProcess probe;
        // Half the size makes every write fail before its end: 4096 bytes meet a limit of 2048,
        // and 1 byte meets a limit of 0 by integer division.
        const rlim_t limit = rlim_t(size / 2);
        // Runs in the child between fork and exec, so the limit binds the probe and not the test
        // itself; only async-signal-safe calls belong here. Both the limit and the ignored signal
        // survive the exec. The limit concerns regular files, so the probe can still report
        // through its output pipe.
        probe.setChildProcessModifier([limit] {
            const struct rlimit r {
                limit, limit
            };
            ::setrlimit(RLIMIT_FSIZE, &r);
            ::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        });
        // SAFE_WRITE_PROBE has to be defined by the build as a string literal, since
        // QStringLiteral accepts nothing else.
        probe.start(QStringLiteral(SAFE_WRITE_PROBE), {kind, path, QString::number(size)});
        QVERIFY(probe.waitForFinished(30000));
        // Checked before the exit code, which means nothing if the process crashed.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 1);
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("File too large"));
        QCOMPARE(ReadAll(path), Original);
        QCOMPARE(Entries(dir.path()), QStringList{"target"});
    }

    void aFullDiskKeepsTheOriginal()
    {
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        QTemporaryDir dir;
        const QByteArray mountPoint = QFile::encodeName(dir.path());
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0)
            QSKIP("mounting a small file system is not permitted here");
        // Declared after the temporary folder and therefore run before its removal, also when a
        // check fails and returns early. MNT_DETACH takes the mount out of the tree even while
        // something still uses it.
        const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });

        const QString path = dir.filePath(QStringLiteral("pump.zvq"));
        // Must come before the filling, while there is still room for it.
        Put(path, Original);
        {
            // The inner block closes the filler before the writes under test. Unbuffered mode
            // passes each page straight to the system, so a full disk shows at once as a short or
            // failed write and ends the loop; 256k is only 64 such pages.
            QFile filler(dir.filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray page(4096, 'f');
            while (filler.write(page) == page.size()) {
            }
        }
        // Even 1 byte must fail, although it is shorter than the 21 bytes already in the file: the
        // new content needs space of its own while the old content is kept.
        for (int size : {1, 4096, 16384, 1024 * 1024}) {
            QCOMPARE(WriteFileSafely(path, QByteArray(size, 'n')),
                     QStringLiteral("No space left on device"));
            QCOMPARE(ReadAll(path), Original);
        }
        // The project writer is held to the same promise as the raw one: the system's reason comes
        // back unchanged and the old bytes stay.
        SceneTable table{Scene{}};
        table[0].SceneName = QStringLiteral("full");
        const WriteResult written = WriteProjectFile(path, table, 1, 15);
        QVERIFY(!written.Ok);
        QCOMPARE(written.Reason, QStringLiteral("No space left on device"));
        QCOMPARE(ReadAll(path), Original);
        QCOMPARE(Entries(dir.path()), (QStringList{"filler", "pump.zvq"}));
    }
};

// Provides a main with a QCoreApplication, so the tests run without a display. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SafeFilesTest)
#include "SafeFilesTest.moc"
