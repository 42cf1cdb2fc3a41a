#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "TestFolder.h"
#include "TestRegistry.h"
#include "XDisplay.h"
#include "documents/ProjectFile.h"
#include "platform/Platform.h"

using namespace quorvane;
using namespace quorvane::test;

// The real program started by a controller: it writes busy.txt while it runs
// and ends by the time-out or the abort marker, in real time.
class ViewerProcessTest : public QObject {
    Q_OBJECT

    static void Prepare(QProcess& p, const TestFolder& folder)
    {
        QProcessEnvironment env = folder.ProgramEnvironment();
        p.setProcessEnvironment(env);
        // Whatever this test runs under, the viewer gets the signals' usual handling.
        p.setChildProcessModifier([] {
            for (const int signal : {SIGTERM, SIGINT, SIGHUP})
                std::signal(signal, SIG_DFL);
        });
    }

    static void StartViewer(QProcess& p, const TestFolder& folder, const QString& line,
                            const XDisplay* display = nullptr)
    {
        Prepare(p, folder);
        if (display) {
            QProcessEnvironment env = p.processEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display->Name());
            p.setProcessEnvironment(env);
        }
        p.start(QStringLiteral(QUORVANE_EXE), {line});
    }

    static void CheckMarkers(const TestFolder& folder, bool timedOut)
    {
        QVERIFY(!folder.Exists(QStringLiteral("busy.txt")));
        QVERIFY(!folder.Exists(QStringLiteral("abort.txt")));
        if (timedOut)
            QCOMPARE(folder.Read(QStringLiteral("TIMEOUT.txt")), QByteArray("timeout\r\n"));
        else
            QVERIFY(!folder.Exists(QStringLiteral("TIMEOUT.txt")));
    }

    static QString ReadProcFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return {};
        return QString::fromLatin1(file.read(4096));
    }

    static QString Plant(const TestFolder& folder)
    {
        SceneTable t{Scene{}};
        t[0].SceneName = QStringLiteral("Only scene");
        const QString path = folder.File(QStringLiteral("plant.zvq"));
        WriteProjectFile(path, t, 1, 15);
        return path;
    }

private slots:
    // Every way a viewer ends, in each launch mode, leaves the markers the
    // controller expects. OK and the close box need a real display.
    void eachEndLeavesItsMarkers_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("timedOut");
        for (const QString mode : {"", "DEMO", "LOCATOR"}) {
            const QString name = mode.isEmpty() ? QStringLiteral("plain") : mode;
            QTest::addRow("%s, abort", qPrintable(name)) << ",,,,,30," + mode << "abort" << false;
            QTest::addRow("%s, time-out", qPrintable(name))
                << ",,,,,0," + mode << "time-out" << true;
            QTest::addRow("%s, window closed", qPrintable(name))
                << ",,,,,30," + mode << "close" << false;
        }
        QTest::newRow("plain, OK") << ",,,,,30"
                                   << "OK" << false;
    }
    void eachEndLeavesItsMarkers()
    {
        QFETCH(QString, fields);
        QFETCH(QString, end);
        QFETCH(bool, timedOut);
        const bool onDisplay = end == "close" || end == "OK";
        std::optional<XDisplay> display;
        if (onDisplay) {
            display.emplace();
            if (!display->Failure().isEmpty())
                QSKIP(qPrintable(display->Failure()));
        }
        TestFolder folder;
        folder.Write(QStringLiteral("TIMEOUT.txt"), "timeout\r\n");  // left by an earlier run
        QProcess p;
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        StartViewer(p, folder, Plant(folder) + fields, display ? &*display : nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(folder.Exists(QStringLiteral("busy.txt")), 30000);
        if (end == "abort") {
            folder.Write(QStringLiteral("abort.txt"), "");
        } else if (onDisplay) {
            const uint32_t window = display->WaitForWindow(30000);
            QVERIFY(window != 0);
            // Until the window has finished its start, a key may find no OK yet.
            for (int i = 0; i < 50 && !p.waitForFinished(200); ++i) {
                if (end == "OK")
                    display->PressReturn(window);
                else
                    display->Close(window);
            }
        }
        QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        CheckMarkers(folder, timedOut);
    }

    // An abort marker from an earlier run is no abort of this one: it goes at
    // the start, the viewer runs, and a new marker ends it.
    void aStaleAbortMarkerIsClearedAtTheStart()
    {
        TestFolder folder;
        folder.Write(QStringLiteral("abort.txt"), "");
        QFile stale(folder.File(QStringLiteral("abort.txt")));
        QVERIFY(stale.open(QIODevice::ReadWrite));
        QVERIFY(stale.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                  QFileDevice::FileModificationTime));
        stale.close();
        QProcess p;
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        StartViewer(p, folder, Plant(folder) + ",,,,,30,DEMO");
        QTRY_VERIFY_WITH_TIMEOUT(folder.Exists(QStringLiteral("busy.txt")), 30000);
        QVERIFY(!folder.Exists(QStringLiteral("abort.txt")));
        QVERIFY(!p.waitForFinished(300));  // still running
        folder.Write(QStringLiteral("abort.txt"), "");
        QVERIFY(p.waitForFinished(30000));
        CheckMarkers(folder, false);
    }

    // A controller may hand over any path: a FIFO or a device must give the
    // message at once, not block before any window or read without end.
    void aProjectThatIsNoFileGivesItsMessage_data()
    {
        QTest::addColumn<QString>("make");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("/dev/zero") << "zero";
        QTest::newRow("link to /dev/zero") << "link";
    }
    void aProjectThatIsNoFileGivesItsMessage()
    {
        QFETCH(QString, make);
        TestFolder folder;
        QString path = folder.File(QStringLiteral("plant.zvq"));
        if (make == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (make == "link")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            path = QStringLiteral("/dev/zero");
        QProcess p;
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        StartViewer(p, folder, path + ",,,,,1");
        const QString message = "Cannot open " + path + "\r\nnot a regular file";
        QString seen;
        QTRY_VERIFY_WITH_TIMEOUT(
            (seen += QString::fromLocal8Bit(p.readAllStandardError())).contains(message), 20000);
        QVERIFY(!folder.Exists(QStringLiteral("busy.txt")));
    }

    // Only a marker older than the run is stale: one the controller writes as
    // soon as it has started the viewer, before busy.txt, still ends it.
    void anAbortMarkerWrittenAtLaunchEndsTheViewer()
    {
        TestFolder folder;
        const QString plant = Plant(folder);
        for (int run = 0; run < 5; ++run) {
            QProcess p;
            StartViewer(p, folder, plant + ",,,,,30");
            folder.Write(QStringLiteral("abort.txt"), "");
            QVERIFY2(p.waitForFinished(20000), qPrintable(QString::number(run)));
            for (const char* m : {"abort.txt", "busy.txt", "TIMEOUT.txt"})
                QVERIFY2(!folder.Exists(QString::fromLatin1(m)), m);
        }
    }

    void endSignalsEndTheViewerAsItsCloseBoxDoes_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void endSignalsEndTheViewerAsItsCloseBoxDoes()
    {
        QFETCH(int, signal);
        TestFolder folder;
        QProcess p;
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        StartViewer(p, folder, Plant(folder) + ",,,,,30");
        QTRY_VERIFY_WITH_TIMEOUT(folder.Exists(QStringLiteral("busy.txt")), 30000);
        QCOMPARE(::kill(pid_t(p.processId()), signal), 0);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // A script tells a signal's end by the status a shell gives it.
        QCOMPARE(p.exitCode(), 128 + signal);
        QVERIFY(!folder.Exists(QStringLiteral("busy.txt")));
        QVERIFY(!folder.Exists(QStringLiteral("TIMEOUT.txt")));
    }

    // A file name in an 8-bit encoding, as an older controller passes it: the
    // bytes are not UTF-8, and the viewer opens that very file.
    void aLatin1PathOnTheCommandLineOpens()
    {
        TestFolder folder;
        SceneTable t{Scene{}};
        t[0].SceneName = QStringLiteral("Only scene");
        const QByteArray bytes = ProjectFileBytes(t, 1, 15);
        const QByteArray name = QFile::encodeName(folder.Path()) + "/caf\xe9.zvq";
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);

        QProcess p;
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        Prepare(p, folder);
        // QProcess passes arguments as UTF-8; the shell passes the byte itself.
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("exec \"$0\" \"$1$(printf '\\351').zvq,,,,,30\""),
                 QStringLiteral(QUORVANE_EXE), folder.Path() + QStringLiteral("/caf")});
        // busy.txt comes only after the file opened.
        QTRY_VERIFY_WITH_TIMEOUT(folder.Exists(QStringLiteral("busy.txt")), 30000);
        folder.Write(QStringLiteral("abort.txt"), "");
        QVERIFY(p.waitForFinished(20000));
        QVERIFY(!QString::fromLocal8Bit(p.readAllStandardError()).contains("Cannot open"));
    }

    // A scene whose picture is missing, or whose header claims 40000 x 40000
    // pixels, asks the operator to locate it: only once busy.txt is written
    // and the count-down runs. The time-out or an abort then ends the viewer
    // with the message box still open.
    void aPictureDialogComesAfterTheHandShake_data()
    {
        QTest::addColumn<bool>("huge");
        QTest::addColumn<bool>("abort");
        QTest::newRow("missing, time-out") << false << false;
        QTest::newRow("missing, abort") << false << true;
        QTest::newRow("40000 x 40000, time-out") << true << false;
        QTest::newRow("40000 x 40000, abort") << true << true;
    }
    void aPictureDialogComesAfterTheHandShake()
    {
        QFETCH(bool, huge);
        QFETCH(bool, abort);
        XDisplay display;
        if (!display.Failure().isEmpty())
            QSKIP(qPrintable(display.Failure()));
        TestFolder folder;
        SceneTable t{Scene{}};
        t[0].SceneName = QStringLiteral("Only scene");
        t[0].PicName = folder.File(QStringLiteral("pictures/gone.jpg"));
        if (huge) {
            QByteArray header("BM", 2);
            header += QByteArray(12, '\0');
            header[10] = 54;
            header += QByteArray::fromHex("28000000409c0000409c000001001800");
            header += QByteArray(24, '\0');
            t[0].PicName = folder.File(QStringLiteral("pictures/huge.bmp"));
            folder.Write(QStringLiteral("pictures/huge.bmp"), header);
        }
        const QString plant = folder.File(QStringLiteral("plant.zvq"));
        WriteProjectFile(plant, t, 1, 15);
        QProcess p;
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        StartViewer(p, folder, plant + (abort ? ",,,,,60" : ",,,,,3"), &display);
        QTRY_VERIFY_WITH_TIMEOUT(folder.Exists(QStringLiteral("busy.txt")), 30000);
        // The window, then the box over it that nobody answers.
        QVERIFY(display.WaitForWindow(30000) != 0);
        QVERIFY(display.WaitForWindow(30000) != 0);
        if (abort)
            folder.Write(QStringLiteral("abort.txt"), "");
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        CheckMarkers(folder, !abort);
    }

    // A controller that never reads the viewer's log: the window's thread
    // blocks on its first warning (an unreadable time-out) and answers
    // nothing. An abort still ends the viewer, leaving the markers as any
    // abort does.
    void anAbortEndsAViewerWhoseWindowIsStuck()
    {
        TestFolder folder;
        const QString plant = Plant(folder);
        int log[2] = {-1, -1};
        QVERIFY(::pipe2(log, O_CLOEXEC | O_NONBLOCK) == 0);
        const auto closeLog = qScopeGuard([&] {
            ::close(log[0]);
            ::close(log[1]);
        });
        const QByteArray filler(4096, 'x');
        while (::write(log[1], filler.constData(), size_t(filler.size())) > 0) {
        }
        QVERIFY(::fcntl(log[1], F_SETFL, 0) == 0);  // the viewer's writes wait

        QProcess p;
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        Prepare(p, folder);
        QProcessEnvironment env = p.processEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.Path());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setChildProcessModifier([fd = log[1]] {
            for (const int signal : {SIGTERM, SIGINT, SIGHUP})
                std::signal(signal, SIG_DFL);
            ::dup2(fd, STDERR_FILENO);
        });
        p.start(QStringLiteral(QUORVANE_EXE), {plant + QStringLiteral(",,,,,x")});
        QVERIFY(p.waitForStarted(10000));
        // The window's thread waits in write(2, ...) for a reader that never comes.
        const QString syscall = QStringLiteral("/proc/%1/task/%1/syscall").arg(p.processId());
        const QString blocked = QStringLiteral("%1 0x2 ").arg(SYS_write);
        QTRY_VERIFY_WITH_TIMEOUT(ReadProcFile(syscall).startsWith(blocked), 30000);
        folder.Write(QStringLiteral("abort.txt"), "");
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        CheckMarkers(folder, false);
    }

    // A controller that starts the viewer through a launcher may write its
    // abort before the launcher has started the viewer's process: within two
    // seconds of the start, the abort is meant for this run.
    void anAbortWrittenBeforeALauncherStartsTheViewerEndsIt_data()
    {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<bool>("writtenFirst");
        // The marker a second old when the launch begins.
        QTest::newRow("timeout") << QStringLiteral("timeout 60 \"$0\" \"$1\"") << true;
        // The marker written right after the launch, 300 ms before the viewer starts.
        QTest::newRow("a shell that waits") << QStringLiteral("sleep 0.3; \"$0\" \"$1\"") << false;
    }
    void anAbortWrittenBeforeALauncherStartsTheViewerEndsIt()
    {
        QFETCH(QString, launcher);
        QFETCH(bool, writtenFirst);
        TestFolder folder;
        const QString plant = Plant(folder);
        const QString marker = folder.File(QStringLiteral("abort.txt"));
        if (writtenFirst) {
            folder.Write(QStringLiteral("abort.txt"), "");
            QFile file(marker);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-1),
                                     QFileDevice::FileModificationTime));
        }
        QProcess p;
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        Prepare(p, folder);
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), launcher, QStringLiteral(QUORVANE_EXE), plant + ",,,,,30"});
        if (!writtenFirst)
            folder.Write(QStringLiteral("abort.txt"), "");
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        CheckMarkers(folder, false);
    }

    // Nothing to show: the viewer ends once "Cannot open" is confirmed (here
    // the offscreen box answers at once), without busy.txt, and tells the
    // controller by its status.
    void aViewerWhoseFileDoesNotOpenEnds()
    {
        TestFolder folder;
        QProcess p;
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        const QString gone = folder.File(QStringLiteral("gone.zvq"));
        StartViewer(p, folder, gone + ",,,,,30");
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), FailedStartStatus);
        QVERIFY(QString::fromLocal8Bit(p.readAllStandardError()).contains("Cannot open " + gone));
        QVERIFY(!folder.Exists(QStringLiteral("busy.txt")));
    }

    void aBusyMarkerThatCannotBeWrittenIsToldOnStandardError()
    {
        TestFolder folder;
        QVERIFY(QDir().mkpath(folder.File(QStringLiteral("busy.txt"))));
        QProcess p;
        StartViewer(p, folder, Plant(folder) + ",,,,,0");
        QVERIFY(p.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains("Cannot write busy.txt in " + folder.Path()), qPrintable(err));
        // The viewer ran on to its time-out.
        QCOMPARE(folder.Read(QStringLiteral("TIMEOUT.txt")), QByteArray("timeout\r\n"));
    }
};

QUORVANE_TEST(ViewerProcessTest)
#include "ViewerProcessTest.moc"
