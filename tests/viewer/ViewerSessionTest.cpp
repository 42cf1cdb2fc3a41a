/*
 * Runs a ViewerSession without a real window or process: the window is a set of callbacks that
 * record calls, and the platform is a ScriptedPlatform on an empty test folder. A test puts marker
 * files in the folder, drives the session, then compares the files left, the recorded window calls
 * and the end status the platform was given. Where the session ends the program, the tests expect
 * a ProgramEnded exception, so the state at that moment can still be checked.
 */
#include <QDir>
#include <QTest>

#include <memory>
#include <optional>

#include "ScriptedPlatform.h"
#include "TestFolder.h"
#include "TestRegistry.h"
#include "viewer/ViewerSession.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A session on a window that only records what it was asked.
struct SessionFixture {
    explicit SessionFixture(bool controlled = true)
    {
        // The callbacks capture this, so a fixture must stay where it was built: a copied or moved
        // one would still record into the old object.
        Session = std::make_unique<ViewerSession>(
            Plat, controlled,
            ViewerWindow{
                .ShowsViewer = [this] { return ShowsViewer; },
                .ShowCountDown = [this](const QString& text) { CountDownShown << text; },
                .StopCountDown = [this] { ++CountDownStops; },
                .EndWindow = [this] { ++WindowEnds; },
                .TellWhenStarted = [this](const QString& text) { Told << text; },
            });
    }
    // Sorted by name and limited to plain files, so an expected list must be in the same order,
    // abort.txt before busy.txt.
    QStringList Markers() const { return QDir(Folder.Path()).entryList(QDir::Files, QDir::Name); }

    // Members are built in this order and destroyed in reverse: Plat needs Folder's path, and
    // Session, declared last, goes while the platform and the recorders its callbacks use still
    // exist.
    TestFolder Folder{TestFolder::Empty};
    ScriptedPlatform Plat{Folder.Path()};
    bool ShowsViewer = true;
    QStringList CountDownShown;
    int CountDownStops = 0;
    int WindowEnds = 0;
    QStringList Told;
    std::unique_ptr<ViewerSession> Session;
};

}  // namespace

// The one end of every run, and the parts of the hand-shake that lead to it,
// as the window and the program folder see them.
class ViewerSessionTest : public QObject {
    Q_OBJECT
private slots:
    void everyEndSettlesTheMarkersThenEnds_data()
    {
        QTest::addColumn<std::optional<RunEnd>>("markers");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("windowEnds");
        // OK removes busy.txt but leaves abort.txt, which only an Aborted end takes away.
        QTest::newRow("OK") << std::optional(RunEnd::Confirmed) << 0 << false
                            << QStringList{"abort.txt"} << 1;
        // 143 is 128 + 15, the status a shell reports for SIGTERM; it must reach the platform
        // unchanged.
        QTest::newRow("closed by a signal, with its status")
            << std::optional(RunEnd::Closed) << 143 << false << QStringList{"abort.txt"} << 1;
        // With ExitWay::AtOnce the markers are still settled, but EndWindow must not be called,
        // hence the 0.
        QTest::newRow("the guard's abort, off the window's thread")
            << std::optional(RunEnd::Aborted) << 0 << true << QStringList{} << 0;
        // An empty optional means no markers to settle, so both files stay. It is spelled with its
        // full type because a test row's value must match its column's type.
        QTest::newRow("an editor's end in a run no controller started")
            << std::optional<RunEnd>() << 0 << false << QStringList{"abort.txt", "busy.txt"} << 1;
    }
    void everyEndSettlesTheMarkersThenEnds()
    {
        QFETCH(std::optional<RunEnd>, markers);
        QFETCH(int, status);
        QFETCH(bool, atOnce);
        QFETCH(QStringList, left);
        QFETCH(int, windowEnds);
        SessionFixture f;
        f.Folder.Write("busy.txt", "busy\r\n");
        f.Folder.Write("abort.txt", "");
        // End leaves by the exception, so the checks below see exactly what was done before the
        // program would have gone.
        QVERIFY_THROWS_EXCEPTION(
            ProgramEnded,
            f.Session->End({markers, status, atOnce ? ExitWay::AtOnce : ExitWay::Normal}));
        QCOMPARE(f.Markers(), left);
        QCOMPARE(f.WindowEnds, windowEnds);
        QCOMPARE(f.Plat.EndCount, 1);
        QCOMPARE(f.Plat.EndStatus, status);
    }

    // The editor of a controller's run ends as the viewer would: a waiting
    // abort is answered. A run no controller started has no markers.
    void anEndFromTheEditor_data()
    {
        QTest::addColumn<bool>("controlled");
        QTest::addColumn<bool>("abortWaiting");
        QTest::addColumn<std::optional<RunEnd>>("end");
        QTest::newRow("controller's run") << true << false << std::optional(RunEnd::Closed);
        QTest::newRow("controller's run, abort waiting")
            << true << true << std::optional(RunEnd::Aborted);
        QTest::newRow("editor's run, abort there") << false << true << std::optional<RunEnd>();
    }
    void anEndFromTheEditor()
    {
        QFETCH(bool, controlled);
        QFETCH(bool, abortWaiting);
        QFETCH(std::optional<RunEnd>, end);
        SessionFixture f(controlled);
        if (abortWaiting)
            f.Folder.Write("abort.txt", "");
        // EditorEnd returns the end to use; an empty result, as for the uncontrolled run with
        // abort.txt present, means the markers are not its concern.
        QCOMPARE(f.Session->EditorEnd(), end);
    }

    void theCountDownShowsEachSecondAndEndsOnTheLast()
    {
        SessionFixture f;
        f.Session->TakeTimeOut(0);
        QCOMPARE(f.Session->TimeOutTicks, qint16(1));  // a count of none would never end
        // The second call replaces the count of 1, so three ticks follow: 3 goes to 2, then 1,
        // then 0, and the tick that shows 0 also ends the run.
        f.Session->TakeTimeOut(3);
        QVERIFY(f.Session->TimeOutEnabled);
        f.Folder.Write("busy.txt", "busy\r\n");
        f.Session->CountDown();
        f.Session->CountDown();
        QCOMPARE(f.CountDownStops, 0);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, f.Session->CountDown());
        QCOMPARE(f.CountDownShown,
                 (QStringList{"Time remaining: 2", "Time remaining: 1", "Time remaining: 0"}));
        QCOMPARE(f.CountDownStops, 1);
        QCOMPARE(f.Markers(), QStringList{"TIMEOUT.txt"});
        QCOMPARE(f.Folder.Read("TIMEOUT.txt"), QByteArray("timeout\r\n"));
        QCOMPARE(f.WindowEnds, 1);
    }

    // Only a viewer the window shows answers an abort; the editor the mode
    // key brought up lets it wait.
    void anAbortEndsOnlyAShownViewer()
    {
        SessionFixture f;
        f.Folder.Write("busy.txt", "busy\r\n");
        f.Folder.Write("abort.txt", "");
        // Must be set before arming, since ArmAbortWatch itself looks for a waiting abort. While
        // it is false, arming, a tick and HonourAborts all leave the marker alone.
        f.ShowsViewer = false;
        f.Session->ArmAbortWatch();
        f.Session->WatchTick();
        f.Session->HonourAborts(true);
        QVERIFY(!f.Session->AbortWatch);
        QCOMPARE(f.Plat.EndCount, 0);
        f.ShowsViewer = true;
        // The marker from above is still there, so arming ends the run without waiting for a tick;
        // AbortWatch is already true by then.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, f.Session->ArmAbortWatch());
        QVERIFY(f.Session->AbortWatch);
        QCOMPARE(f.Markers(), QStringList{});
        QCOMPARE(f.Plat.EndStatus, 0);
    }
};

QUORVANE_TEST(ViewerSessionTest)
#include "ViewerSessionTest.moc"
