/*
 * Checks the ways a run ends: closing the window, the exit command and the viewer's watch timer.
 * The scripted platform gives the queued answers, records the questions and counts the ends. It
 * throws ProgramEnded for an end, so nothing after it runs and a test can go on with the same
 * window. Answers must be set before the call that asks, and a file must seem open for the
 * question to come at all.
 */
#include <QTest>

#include "MainWindowFixture.h"
#include "TestRegistry.h"
#include "shell/StartUpController.h"
#include "TimerTick.h"
#include "viewer/ViewerController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

const QString ExitQuestion = QStringLiteral(
    "If any file[s] need to be saved, click CANCEL and save them.\r\n\r\nOtherwise, click OK to "
    "exit.");

// Stands in for an open file until the open command exists.
void PretendFileOpen(frmMain& w)
{
    w.OpenFilePaths = {QStringLiteral("/p/pump.zvq"), QString()};
    w.FileTabs->setTabText(0, QStringLiteral("pump"));
}

}  // namespace

class ShutdownTest : public QObject {
    Q_OBJECT
private slots:
    void closingWithNoFileEndsWithoutAQuestion()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        // Called directly and not through close(), because the end arrives here as an exception,
        // and Qt does not support exceptions thrown out of its event handlers.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Lifecycle->QueryUnload());
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    void closingWithAFileOpenAsks()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        PretendFileOpen(w);
        f.Plat.Answers = {Platform::Answer::Cancel};
        QVERIFY(!w.close());  // the real close event, answered Cancel
        QCOMPARE(f.Plat.Messages, QStringList{ExitQuestion});
        QCOMPARE(f.Plat.MessageButtons.value(0), Platform::Buttons::OkCancel);
        QCOMPARE(f.Plat.EndCount, 0);
        QCOMPARE(w.FileTabs->tabText(0), QStringLiteral("pump"));

        f.Plat.Answers = {Platform::Answer::Ok};
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Lifecycle->QueryUnload());
        QCOMPARE(f.Plat.EndCount, 1);
    }

    void exitCommand()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Lifecycle->mnuExit_Click());
        QVERIFY(f.Plat.Messages.isEmpty());

        PretendFileOpen(w);
        f.Folder.Write(QStringLiteral("pump_temp.bak"), "swap");
        f.Plat.Answers = {Platform::Answer::Cancel};
        w.Lifecycle->mnuExit_Click();
        QCOMPARE(f.Plat.Messages, QStringList{ExitQuestion});
        // Still the one end from the exit without a file: Cancel adds none, and the OK below makes
        // it 2.
        QCOMPARE(f.Plat.EndCount, 1);

        f.Plat.Answers = {Platform::Answer::Ok};
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Lifecycle->mnuExit_Click());
        QCOMPARE(f.Plat.EndCount, 2);
        // A swap file this run did not make stays; its own go (CrashRecoveryTest).
        QVERIFY(f.Folder.Exists(QStringLiteral("pump_temp.bak")));
    }

    void viewerCloseDeletesBusyWithoutAQuestion()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        PretendFileOpen(w);
        // The same pretended file makes the editor ask, so it is the viewer mode alone that drops
        // the question.
        w.ViewerMode = true;
        f.Folder.Write(QStringLiteral("busy.txt"), "busy\r\n");
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Lifecycle->QueryUnload());
        QVERIFY(f.Plat.Messages.isEmpty());
        QVERIFY(!f.Folder.Exists(QStringLiteral("busy.txt")));
    }

    void watchTimer()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        PretendFileOpen(w);
        f.Folder.Write(QStringLiteral("abort.txt"), "");
        // Switched on by hand so that the lock further down has something to switch off. The first
        // tick, with an ordinary file, must leave the button on.
        w.cmdSave->setEnabled(true);
        w.mnuSaveProject->setEnabled(true);
        Tick(w.Timer4);
        // An editor leaves the abort marker alone.
        QVERIFY(f.Folder.Exists(QStringLiteral("abort.txt")));
        QVERIFY(w.cmdSave->isEnabled());
        QCOMPARE(w.FileTabs->toolTip(), QStringLiteral("Currently selected file: /p/pump.zvq"));

        // The active tab holds the tutorial: its file is the lock, not its caption.
        w.OpenFilePaths[0] = QStringLiteral("/p/Tutor.zvq");
        Tick(w.Timer4);
        QVERIFY(!w.cmdSave->isEnabled());
        QVERIFY(!w.mnuSaveProject->isEnabled());
        QVERIFY(!w.mnuSaveAsProject->isEnabled());

        w.ViewerMode = true;
        f.Folder.Write(QStringLiteral("busy.txt"), "busy\r\n");
        f.Folder.Write(QStringLiteral("TIMEOUT.txt"), "");
        // Called directly, where the ticks above went through the timer, because this one ends the
        // program by throwing. abort.txt is still there from the editor's part, so the viewer
        // meets all three markers at once.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Viewing->WatchTick());
        for (const char* marker : {"abort.txt", "busy.txt", "TIMEOUT.txt"})
            QVERIFY2(!f.Folder.Exists(QString::fromLatin1(marker)), marker);
    }
};

QUORVANE_TEST(ShutdownTest)
#include "ShutdownTest.moc"
