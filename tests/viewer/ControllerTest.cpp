// The reference controllers of examples/controller drive the real viewer to
// each of its endings and report it, in words and exit status.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <optional>

#include <signal.h>

#include "TestFolder.h"
#include "XDisplay.h"
#include "documents/ProjectFile.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The controller's command line: its options (start wait, abort after) in the
// form of each, then the viewer and the viewer's command line.
QStringList ControllerCommand(const QString& controller, int startWait, int abortAfter,
                              const QString& line)
{
    const bool shell = controller == "shell";
    QStringList command;
    if (shell)
        command << QStringLiteral(CONTROLLER_SH);
    command << (shell ? "-s" : "--start-wait") << QString::number(startWait);
    if (abortAfter >= 0)
        command << (shell ? "-a" : "--abort-after") << QString::number(abortAfter);
    return command << QStringLiteral(QUORVANE_EXE) << line;
}

}  // namespace

class ControllerTest : public QObject {
    Q_OBJECT
private slots:
    void reportsHowTheRunEnded_data()
    {
        QTest::addColumn<QString>("controller");
        QTest::addColumn<QString>("fields");  // after the project's path
        QTest::addColumn<QString>("end");     // what the test does while the viewer runs
        QTest::addColumn<int>("abortAfter");  // -1: no abort
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("status");
        for (const QString controller : {"C++", "shell"}) {
            const QByteArray c = controller.toUtf8();
            QTest::addRow("%s: OK pressed", c.data()) << controller << ",,,,,30"
                                                      << "OK" << -1 << "confirmed" << 0;
            QTest::addRow("%s: time-out", c.data()) << controller << ",,,,,0"
                                                    << "" << -1 << "TIMEOUT" << 1;
            QTest::addRow("%s: aborted after a second", c.data()) << controller << ",,,,,30"
                                                                  << "" << 1 << "aborted" << 2;
            QTest::addRow("%s: file cannot be read", c.data())
                << controller << ",,,,,30"
                << "no file" << -1 << "failed to start" << 3;
            QTest::addRow("%s: viewer killed", c.data()) << controller << ",,,,,30"
                                                         << "kill" << -1 << "crashed" << 4;
        }
    }
    void reportsHowTheRunEnded()
    {
        QFETCH(QString, controller);
        QFETCH(QString, fields);
        QFETCH(QString, end);
        QFETCH(int, abortAfter);
        QFETCH(QString, report);
        QFETCH(int, status);

        // Pressing OK needs a real display; every other end runs offscreen.
        std::optional<XDisplay> display;
        if (end == "OK") {
            display.emplace();
            if (!display->Failure().isEmpty())
                QSKIP(qPrintable(display->Failure()));
        }
        TestFolder folder;
        SceneTable t{Scene{}};
        t[0].SceneName = QStringLiteral("Only scene");
        const QString plant = folder.File(QStringLiteral("plant.zvq"));
        QVERIFY(WriteProjectFile(plant, t, 1, 15).Ok);
        const QStringList before = Listing(folder.Path());

        QProcess c;
        const auto stop = qScopeGuard([&] {
            c.kill();
            c.waitForFinished(5000);
        });
        QProcessEnvironment env = folder.ProgramEnvironment();
        if (display) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display->Name());
        }
        c.setProcessEnvironment(env);
        // Whatever this test runs under, the viewer gets the signals' usual handling.
        c.setChildProcessModifier([] {
            for (const int signal : {SIGTERM, SIGINT, SIGHUP})
                std::signal(signal, SIG_DFL);
        });
        const QString project = end == "no file" ? folder.File(QStringLiteral("none.zvq")) : plant;
        const QStringList command =
            ControllerCommand(controller, end == "no file" ? 2 : 30, abortAfter, project + fields);
        c.start(controller == "shell" ? QStringLiteral("/bin/sh") : QStringLiteral(CONTROLLER_EXE),
                command);
        QVERIFY(c.waitForStarted());

        if (end == "OK") {
            QTRY_VERIFY_WITH_TIMEOUT(folder.Exists(QStringLiteral("busy.txt")), 30000);
            const uint32_t window = display->WaitForWindow(30000);
            QVERIFY(window != 0);
            // Until the window has finished its start, a key may find no OK yet.
            for (int i = 0; i < 50 && !c.waitForFinished(200); ++i)
                display->PressReturn(window);
        } else if (end == "kill") {
            QTRY_VERIFY_WITH_TIMEOUT(folder.Exists(QStringLiteral("busy.txt")), 30000);
            static const QRegularExpression pid(QStringLiteral("viewer started, pid (\\d+)"));
            QRegularExpressionMatch match;
            QString notes;
            QTRY_VERIFY_WITH_TIMEOUT(
                (match = pid.match(notes += QString::fromUtf8(c.readAllStandardError())))
                    .hasMatch(),
                10000);
            QCOMPARE(::kill(pid_t(match.captured(1).toLongLong()), SIGKILL), 0);
        }
        QVERIFY(c.state() == QProcess::NotRunning || c.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(c.readAllStandardOutput()), report + '\n');
        QCOMPARE(c.exitStatus(), QProcess::NormalExit);
        QCOMPARE(c.exitCode(), status);

        // A time-out leaves TIMEOUT.txt for the controller; every other end
        // leaves the folder as it was: no busy.txt, no abort.txt.
        QStringList expected = before;
        if (report == "TIMEOUT") {
            expected << QStringLiteral("TIMEOUT.txt");
            expected.sort();
        }
        QStringList after = Listing(folder.Path());
        // A killed viewer may leave the swap name it reserved, empty: the next
        // start deletes such a file without a word, so it holds no work.
        if (report == "crashed")
            after.removeIf([&](const QString& name) {
                return name.endsWith(QLatin1String("_temp.bak"))
                       && QFileInfo(folder.File(name)).size() == 0;
            });
        QCOMPARE(after, expected);
    }

    // A program that cannot be run never starts.
    void aProgramThatIsNotThereFailsToStart_data()
    {
        QTest::addColumn<QString>("controller");
        QTest::newRow("C++") << "C++";
        QTest::newRow("shell") << "shell";
    }
    void aProgramThatIsNotThereFailsToStart()
    {
        QFETCH(QString, controller);
        TestFolder folder;
        QProcess c;
        c.setProcessEnvironment(folder.ProgramEnvironment());
        QStringList command = ControllerCommand(controller, 30, -1, "plant.zvq");
        command.replace(command.size() - 2, folder.File(QStringLiteral("no-such-program")));
        c.start(controller == "shell" ? QStringLiteral("/bin/sh") : QStringLiteral(CONTROLLER_EXE),
                command);
        QVERIFY(c.waitForFinished(30000));
        QCOMPARE(c.readAllStandardOutput(), QByteArray("failed to start\n"));
        QCOMPARE(c.exitCode(), 3);
    }
};

QTEST_GUILESS_MAIN(ControllerTest)
#include "ControllerTest.moc"
