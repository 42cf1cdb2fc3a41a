/*
 * Drives the editor window with real key strokes, tab clicks and menu actions, then reads the
 * window title and the tabs' tool tips. The two tests share no state: each builds its own
 * DocumentsFixture, which supplies the window, the project files and a platform object that takes
 * scripted answers and collects messages. Expected titles are waited for with SpinUntil, so a test
 * does not depend on the title changing within the call that caused it. Tool tips are read after
 * that wait.
 */
#include <QTest>

#include "DocumentsFixture.h"
#include "SpinUntil.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

// The editor's title names the active file and says whether it has unsaved
// changes; a tab with unsaved changes says so in its tool tip.
class UnsavedTitleTest : public QObject {
    Q_OBJECT
private slots:
    // Walks one file through clean, edited, undone, edited again and saved, so both ways back to a
    // clean title are covered.
    void theTitleFollowsEditsUndoAndSave()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        QVERIFY(SpinUntil([&] { return w.windowTitle() == QStringLiteral("Quorvane"); }));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quorvane"));
        const QString pump = f.Project("zvqs/pump.zvq", {"Inlet", "Motor"});
        QVERIFY(f.Open(pump));
        QVERIFY(
            SpinUntil([&] { return w.windowTitle() == QStringLiteral("pump.zvq - Quorvane"); }));
        QCOMPARE(w.windowTitle(), QStringLiteral("pump.zvq - Quorvane"));
        // A tab without unsaved changes has no tool tip at all, not even its path.
        QCOMPARE(w.FileTabs->tabToolTip(0), QString());

        QTest::keyClicks(w.txtOperatorMsg, "typed");
        QVERIFY(
            SpinUntil([&] { return w.windowTitle() == QStringLiteral("pump.zvq* - Quorvane"); }));
        QCOMPARE(w.windowTitle(), QStringLiteral("pump.zvq* - Quorvane"));
        QCOMPARE(w.FileTabs->tabToolTip(0), pump + QStringLiteral("\nunsaved changes"));
        // Undone back to the saved state, the file is saved again.
        w.mnuUndo->trigger();
        // A single undo takes back all five typed letters, so the text is empty again after one
        // trigger.
        QCOMPARE(w.CurrentScenes[0].SceneText, QString());
        QVERIFY(
            SpinUntil([&] { return w.windowTitle() == QStringLiteral("pump.zvq - Quorvane"); }));
        QCOMPARE(w.windowTitle(), QStringLiteral("pump.zvq - Quorvane"));
        QCOMPARE(w.FileTabs->tabToolTip(0), QString());

        QTest::keyClicks(w.txtOperatorMsg, "kept");
        QVERIFY(
            SpinUntil([&] { return w.windowTitle() == QStringLiteral("pump.zvq* - Quorvane"); }));
        QCOMPARE(w.windowTitle(), QStringLiteral("pump.zvq* - Quorvane"));
        w.mnuSaveProject->trigger();
        QVERIFY(
            SpinUntil([&] { return w.windowTitle() == QStringLiteral("pump.zvq - Quorvane"); }));
        QCOMPARE(w.windowTitle(), QStringLiteral("pump.zvq - Quorvane"));
        // Nothing in the whole walk, the save included, put a message before the user.
        QCOMPARE(f.Plat.Messages, QStringList());
    }

    void eachTabSaysWhetherItIsUnsaved()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"Inlet"});
        QVERIFY(f.Open(pump));
        // Typed before the second file opens, so pump goes to the background with its change still
        // unsaved.
        QTest::keyClicks(w.txtOperatorMsg, "unsaved in pump");
        QVERIFY(f.Open(f.Project("zvqs/fan.zvq", {"Blades"})));
        QVERIFY(SpinUntil([&] { return w.windowTitle() == QStringLiteral("fan.zvq - Quorvane"); }));
        QCOMPARE(w.windowTitle(), QStringLiteral("fan.zvq - Quorvane"));
        QCOMPARE(w.FileTabs->tabToolTip(0), pump + QStringLiteral("\nunsaved changes"));
        QCOMPARE(w.FileTabs->tabToolTip(1), QString());
        // The tab captions keep their own text.
        QCOMPARE(f.Tabs(), (QStringList{"pump", "fan"}));

        // Going back to pump brings its star back: the mark belongs to the file and not to the
        // window.
        f.ClickTab(0);
        QVERIFY(
            SpinUntil([&] { return w.windowTitle() == QStringLiteral("pump.zvq* - Quorvane"); }));
        QCOMPARE(w.windowTitle(), QStringLiteral("pump.zvq* - Quorvane"));

        // A new file has never been written: unsaved from its first moment.
        w.Files->NewFile();
        QVERIFY(
            SpinUntil([&] { return w.windowTitle() == QStringLiteral("New1.zvq* - Quorvane"); }));
        QCOMPARE(w.windowTitle(), QStringLiteral("New1.zvq* - Quorvane"));

        // Every file closed: the plain title again.
        f.Plat.Answers = {Platform::Answer::Ok, Platform::Answer::Ok, Platform::Answer::Ok};
        // Three files are open (pump, fan and New1), hence three closes. The answers are queued
        // beforehand, as a close of an unsaved file may ask.
        w.Files->CloseFile();
        w.Files->CloseFile();
        w.Files->CloseFile();
        // With no file open, the tab bar still holds one tab, captioned None.
        QCOMPARE(f.Tabs(), QStringList{"None"});
        QVERIFY(SpinUntil([&] { return w.windowTitle() == QStringLiteral("Quorvane"); }));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quorvane"));
    }
};

QUORVANE_TEST(UnsavedTitleTest)
#include "UnsavedTitleTest.moc"
