// The real viewer started and ended 200 times in a row in one program folder,
// by OK, abort, time-out and the close box in turn, each run through the
// reference controller. Not part of the default run: `ctest -C Soak -L soak`
// runs it.
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>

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

}  // namespace

class ViewerSoakTest : public QObject {
    Q_OBJECT
private slots:
    void twoHundredRunsLeaveExactlyTheirMarkers()
    {
        XDisplay display;
        if (!display.Failure().isEmpty())
            QSKIP(qPrintable(display.Failure()));
        TestFolder folder;
        SceneTable t{Scene{}, Scene{}};
        t[0].SceneName = QStringLiteral("First");
        t[1].SceneName = QStringLiteral("Second");
        const QString plant = folder.File(QStringLiteral("plant.zvq"));
        QVERIFY(WriteProjectFile(plant, t, 2, 15).Ok);
        const QStringList before = Listing(folder.Path());

        const QStringList ends{"OK", "abort", "time-out", "close"};
        for (int run = 0; run < 200; ++run) {
            const QString end = ends[run % ends.size()];
            const QString at = QStringLiteral("run %1 (%2)").arg(run).arg(end);
            const bool onDisplay = end == "OK" || end == "close";

            // The run goes through the reference controller, which tells
            // how it ended; OK and the close box both read as confirmed.
            QProcess c;
            const auto stop = qScopeGuard([&] {
                c.kill();
                c.waitForFinished(5000);
            });
            QProcessEnvironment env = folder.ProgramEnvironment();
            if (onDisplay)
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display.Name());
            c.setProcessEnvironment(env);
            c.setChildProcessModifier([] { std::signal(SIGTERM, SIG_DFL); });
            QStringList command;
            if (end == "abort")
                command << QStringLiteral("--abort-after") << QStringLiteral("0");
            command << QStringLiteral(QUORVANE_EXE)
                    << plant + (end == "time-out" ? ",,,,,0" : ",,,,,30");
            c.start(QStringLiteral(CONTROLLER_EXE), command);

            // An abort after 0 seconds ends the run sooner than a poll here
            // would see busy.txt: the controller watches it for the others.
            if (onDisplay) {
                QTRY_VERIFY2_WITH_TIMEOUT(folder.Exists(QStringLiteral("busy.txt")), qPrintable(at),
                                          30000);
                const uint32_t window = display.WaitForWindow(30000);
                QVERIFY2(window != 0, qPrintable(at));
                // Until the window has finished its start, a key may find no OK yet.
                for (int i = 0; i < 50 && !c.waitForFinished(200); ++i) {
                    if (end == "OK")
                        display.PressReturn(window);
                    else
                        display.Close(window);
                }
            }
            QVERIFY2(c.state() == QProcess::NotRunning || c.waitForFinished(30000), qPrintable(at));
            const QByteArray report = end == "abort"      ? "aborted\n"
                                      : end == "time-out" ? "TIMEOUT\n"
                                                          : "confirmed\n";
            QVERIFY2(c.exitStatus() == QProcess::NormalExit, qPrintable(at));
            QCOMPARE(c.readAllStandardOutput(), report);

            // A time-out leaves TIMEOUT.txt for the controller until the next
            // run starts; every other end leaves the folder as it was.
            QStringList expected = before;
            if (end == "time-out") {
                expected << QStringLiteral("TIMEOUT.txt");
                expected.sort();
                QCOMPARE(folder.Read(QStringLiteral("TIMEOUT.txt")), QByteArray("timeout\r\n"));
            }
            QCOMPARE(Listing(folder.Path()), expected);
        }
    }
};

QTEST_MAIN(ViewerSoakTest)
#include "ViewerSoakTest.moc"
