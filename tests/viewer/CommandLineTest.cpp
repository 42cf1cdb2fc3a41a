/*
 * Pins down how a launch is read: the system's raw argument bytes are decoded and joined into one
 * comma-separated line, or taken as a list of files to edit, and the line is split into fields
 * that give keywords, launch kind and time-out. The last tests turn to time: they compare when a
 * marker file was written with when the run began, first on plain numbers and then on a real file.
 * A test with a _data partner runs once for each row, and no test relies on another having run.
 */
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include "TestRegistry.h"
#include "viewer/CommandLine.h"
#include "viewer/RunStart.h"

using namespace quorvane;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Fields are cut at commas alone. Spaces, empty fields and quotes come through as they are,
    // and the ninth and later fields are dropped.
    void split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("file only") << "plant.zvq" << QStringList{"plant.zvq"};
        QTest::newRow("spaces kept") << "plant.zvq, small" << QStringList{"plant.zvq", " small"};
        QTest::newRow("empty fields") << "a,,,ONTOP" << QStringList{"a", "", "", "ONTOP"};
        QTest::newRow("past eight dropped")
            << "1,2,3,4,5,6,7,8,9,10" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
        QTest::newRow("quote is text") << "\"a b\".zvq" << QStringList{"\"a b\".zvq"};
    }
    void split()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(SplitCommandLine(line), fields);
    }

    // The index is a field's place in the split line and need not exist: the list has four fields,
    // so asking for 9 must answer no instead of reading past the end. Letter case is ignored but
    // spaces are not, so " SMALL" at 2 is no keyword.
    void keywords()
    {
        const QStringList f{"x", "small", " SMALL", "OnTop"};
        QVERIFY(IsKeyword(f, 1, "SMALL"));
        QVERIFY(!IsKeyword(f, 2, "SMALL"));
        QVERIFY(IsKeyword(f, 3, "ONTOP"));
        QVERIFY(!IsKeyword(f, 9, "ONTOP"));
        QVERIFY(LaunchKindOf("demo") == LaunchKind::Demo);
        QVERIFY(LaunchKindOf("Locator") == LaunchKind::Locator);
        // A word that is not matched exactly, here because of its leading space, falls back to
        // Plain.
        QVERIFY(LaunchKindOf(" demo") == LaunchKind::Plain);
    }

    // The tick count is the whole part of the number plus one, with the fraction dropped first:
    // 2.7 becomes 2 and then 3, where rounding would have led to 4.
    void timeOut_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("ticks");  // -1: not a number
        QTest::addColumn<bool>("clamped");
        QTest::newRow("30") << "30" << 31 << false;
        QTest::newRow("0") << "0" << 1 << false;
        QTest::newRow("2.7") << "2.7" << 3 << false;
        QTest::newRow("minus zero is zero") << "-0" << 1 << false;
        // A count-down from before now is as unreadable as a word.
        QTest::newRow("-5") << "-5" << -1 << false;
        QTest::newRow("-1.5") << "-1.5" << -1 << false;
        // The sign is judged before the fraction is dropped; cutting -0.5 to 0 first would let it
        // pass as 1 tick.
        QTest::newRow("-0.5") << "-0.5" << -1 << false;
        // 32766 + 1 = 32767 is the top of a signed 16-bit count. An input of 32767 would need
        // 32768, so it is held at 32767, and Clamped tells the two cases apart.
        QTest::newRow("largest") << "32766" << 32767 << false;
        QTest::newRow("one past the largest is held to it") << "32767" << 32767 << true;
        QTest::newRow("far past, negative") << "-99999999999999999999" << -1 << false;
        QTest::newRow("not a number") << "abc" << -1 << false;
        QTest::newRow("exponent") << "1e1" << -1 << false;
        QTest::newRow("leading space") << " 2" << -1 << false;
        QTest::newRow("trailing space") << "2 " << -1 << false;
        // Found by the fuzz target: a line feed after the digits passed as a number.
        QTest::newRow("trailing line feed") << "888888\n" << -1 << false;
    }
    void timeOut()
    {
        QFETCH(QString, field);
        QFETCH(int, ticks);
        QFETCH(bool, clamped);
        const auto t = TimeOutOf(field);
        // A row's -1 stands for no value. Ticks and Clamped are compared only when there is a
        // value to read.
        QCOMPARE(t.has_value(), ticks >= 0);
        if (t) {
            QCOMPARE(int(t->Ticks), ticks);
            QCOMPARE(t->Clamped, clamped);
        }
    }

    // The controller's bytes: UTF-8 when valid, else Windows-1252, and a path
    // that Qt cannot name reaches its file through its descriptor.
    void argumentsAsTheSystemGivesThem()
    {
        // Arguments are joined by one space, so the field "Pump room", split in two at its space,
        // is whole again.
        QCOMPARE(CommandLineOfArguments({"/a/plant.zvq,Pump", "room,SMALL"}),
                 QStringLiteral("/a/plant.zvq,Pump room,SMALL"));
        QCOMPARE(CommandLineOfArguments({"/a/caf\xc3\xa9.zvq,F\xc3\xbcr"}),
                 QStringLiteral("/a/caf\u00e9.zvq,F\u00fcr"));
        // The byte 0xfc cannot occur in UTF-8, so the text is read as Windows-1252, where 0x80 is
        // the euro sign; in Latin-1 it would be a control character.
        QCOMPARE(CommandLineOfArguments({"/a/plant.zvq,F\xfcr \x80"}),
                 QStringLiteral("/a/plant.zvq,F\u00fcr \u20ac"));
        QCOMPARE(CommandLineOfArguments({}), QString());

        QTemporaryDir dir;
        // The byte 0xe9 is appended after encodeName, which under a UTF-8 locale would turn the
        // letter into two bytes and so give a name that Qt can open.
        const QByteArray latin1 = QFile::encodeName(dir.path()) + "/caf\xe9.zvq";
        // Not there: the path as Windows-1252 text, for the message.
        QCOMPARE(CommandLineOfArguments({latin1 + ",x"}),
                 dir.path() + QStringLiteral("/caf\u00e9.zvq,x"));
#ifdef Q_OS_LINUX
        // The system's own open takes the bytes as they are. From here the same path must give a
        // different result, because it now leads to a file.
        const int fd = ::open(latin1.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "bytes", 5), ssize_t(5));
        ::close(fd);
        // Only the path is exchanged for the descriptor's name; the fields after it keep their
        // places, the empty ones included.
        const QStringList fields = CommandLineOfArguments({latin1 + ",x,,,,5"}).split(',');
        QCOMPARE(fields.size(), 6);
        QVERIFY(fields[0].startsWith(QStringLiteral("/proc/self/fd/")));
        // The descriptor used for writing is closed by now, so these bytes come through one that
        // CommandLineOfArguments opened and left open.
        QFile file(fields[0]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("bytes"));
        QCOMPARE(fields.mid(1), (QStringList{"x", "", "", "", "5"}));
#endif
    }

    // Only "--edit" as the first argument asks for the editor; every other
    // argument list is a controller's command line, as it always was.
    void launchOfArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("nothing: the empty editor")
            << QStringList{} << false << QStringList{} << QString();
        QTest::newRow("a bare path starts the viewer")
            << QStringList{"/a/plant.zvq"} << false << QStringList{} << "/a/plant.zvq";
        QTest::newRow("a controller's fields") << QStringList{"/a/plant.zvq,Pump,SMALL"} << false
                                               << QStringList{} << "/a/plant.zvq,Pump,SMALL";
        QTest::newRow("edit one file") << QStringList{"--edit", "/a/plant.zvq"} << true
                                       << QStringList{"/a/plant.zvq"} << QString();
        QTest::newRow("edit keeps commas and spaces in a path")
            << QStringList{"--edit", "/a/x,SMALL b.zvq"} << true << QStringList{"/a/x,SMALL b.zvq"}
            << QString();
        // Files keep the order given, b before a, and the empty argument is dropped.
        QTest::newRow("edit several, in order")
            << QStringList{"--edit", "b.zvq", "", "a.zvq"} << true << QStringList{"b.zvq", "a.zvq"}
            << QString();
        QTest::newRow("edit with no file")
            << QStringList{"--edit"} << true << QStringList{} << QString();
        QTest::newRow("the option after a path is text")
            << QStringList{"/a/plant.zvq", "--edit"} << false << QStringList{}
            << "/a/plant.zvq --edit";
        QTest::newRow("the option inside a field is text")
            << QStringList{"--edit,x"} << false << QStringList{} << "--edit,x";
        QTest::newRow("letter case counts")
            << QStringList{"--EDIT", "a.zvq"} << false << QStringList{} << "--EDIT a.zvq";
    }

    void launchOfArguments()
    {
        QFETCH(QStringList, arguments);
        // The rows hold text but LaunchOfArguments takes bytes, so each argument is encoded as
        // UTF-8, which decodes back to the same text.
        QList<QByteArray> bytes;
        for (const QString& a : arguments)
            bytes << a.toUtf8();
        const Launch launch = LaunchOfArguments(bytes);
        QTEST(launch.Edit, "edit");
        QTEST(launch.Files, "files");
        QTEST(launch.CommandLine, "commandLine");
    }

    // A marker is stale only when it is surely more than two seconds older
    // than the run: a launcher may start the viewer after the controller wrote it.
    void markersOlderThanTheRun_data()
    {
        QTest::addColumn<qint64>("writtenMs");  // relative to the run's start
        QTest::addColumn<bool>("coarse");
        QTest::addColumn<bool>("stale");
        QTest::newRow("a minute before") << qint64(-60000) << false << true;
        QTest::newRow("2.1 s before") << qint64(-2100) << false << true;
        QTest::newRow("1.9 s before, through a launcher") << qint64(-1900) << false << false;
        QTest::newRow("100 ms before") << qint64(-100) << false << false;
        QTest::newRow("after the start") << qint64(50) << false << false;
        QTest::newRow("whole seconds, 5 s before") << qint64(-5000) << true << true;
        // A coarse time is known less exactly and needs more distance to count as stale: 3 s
        // before would be stale with an exact time but is not here, while 5 s is enough.
        QTest::newRow("whole seconds, 3 s before") << qint64(-3000) << true << false;
    }
    void markersOlderThanTheRun()
    {
        QFETCH(qint64, writtenMs);
        QFETCH(bool, coarse);
        QFETCH(bool, stale);
        const qint64 start = 1'700'000'000'000'000'000;
        // The rows' offsets are milliseconds and the times nanoseconds, so -2100 becomes
        // -2,100,000,000 before it is added to the start.
        QCOMPARE(WrittenBeforeRun(start + writtenMs * 1'000'000, coarse, start), stale);
    }

    void theRunStartsBeforeAnythingItDoes()
    {
        const qint64 start = RunStartNs();
        QTemporaryFile file;
        QVERIFY(file.open());
        QVERIFY(!MarkerIsStale(file.fileName(), start));
        // A minute back is far beyond the two-second allowance, so the same file turns stale by
        // its time alone.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
        QVERIFY(MarkerIsStale(file.fileName(), start));
        // A file that does not exist is not stale either.
        QVERIFY(!MarkerIsStale(file.fileName() + QStringLiteral(".none"), start));
        // The process began before this test did, and not long before.
        const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
        // The cast makes the product 64-bit, since 3600 times 1,000,000,000 does not fit a 32-bit
        // int. The hour leaves room for a slow run of the tests before this one.
        QVERIFY(start <= now && start > now - qint64(3600) * 1'000'000'000);
    }
};

QUORVANE_TEST(CommandLineTest)
#include "CommandLineTest.moc"
