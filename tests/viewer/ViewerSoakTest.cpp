// The real viewer started and ended 200 times in a row in one program folder,
// by OK, abort, time-out and the close box in turn. Not part of the default
// run: `ctest -C Soak -L soak` runs it.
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

            QProcess p;
            const auto stop = qScopeGuard([&] {
                p.kill();
                p.waitForFinished(5000);
            });
            QProcessEnvironment env = folder.ProgramEnvironment();
            if (onDisplay)
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display.Name());
            p.setProcessEnvironment(env);
            p.setChildProcessModifier([] { std::signal(SIGTERM, SIG_DFL); });
            p.start(QStringLiteral(QUORVANE_EXE),
                    {plant + (end == "time-out" ? ",,,,,0" : ",,,,,30")});

            QTRY_VERIFY2_WITH_TIMEOUT(folder.Exists(QStringLiteral("busy.txt")), qPrintable(at),
                                      30000);
            if (end == "abort") {
                folder.Write(QStringLiteral("abort.txt"), "");
            } else if (onDisplay) {
                const uint32_t window = display.WaitForWindow(30000);
                QVERIFY2(window != 0, qPrintable(at));
                // Until the window has finished its start, a key may find no OK yet.
                for (int i = 0; i < 50 && !p.waitForFinished(200); ++i) {
                    if (end == "OK")
                        display.PressReturn(window);
                    else
                        display.Close(window);
                }
            }
            QVERIFY2(p.state() == QProcess::NotRunning || p.waitForFinished(30000), qPrintable(at));
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(at));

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
