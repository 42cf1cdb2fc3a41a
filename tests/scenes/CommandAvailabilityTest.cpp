/*
 * Drives the main window's SetCommandAvailability and checks which menu items, buttons and lists
 * it leaves enabled, hidden or moved. The first argument turns editing on or off, and the second
 * says whether the file commands follow it. Each test starts its own window, so nothing carries
 * over between them, but inside a test the order of calls matters because later calls build on the
 * state left by earlier ones. The viewer test sets the window's mode fields first, since the call
 * acts on them.
 */
#include <QMenuBar>
#include <QTest>

#include "MainWindowFixture.h"
#include "TestRegistry.h"
#include "search/SearchController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The menu commands that must follow the first argument both ways. A submenu has no enabled state
// among plain actions, so the arrow size menu is represented by its menuAction().
QList<QAction*> EditorItems(frmMain& w)
{
    return {w.mnuPrint,
            w.mnuSearchSceneInformation,
            w.mnuInformation,
            w.mnuSaveProject,
            w.mnuSaveAsProject,
            w.mnuManagePictureList,
            w.mnuRenameScene,
            w.mnuAddArrow,
            w.mnuAddTag,
            w.mnuZoomScene,
            w.mnuUnZoomScene,
            w.mnuRevertScene,
            w.mnuCopyScene,
            w.mnuPasteBuffer,
            w.mnuCopyBuffer,
            w.mnuNewScene,
            w.mnuSearchScenes,
            w.mnuDeleteScene,
            w.mnublinking,
            w.mnuarrowtext,
            w.mnuDeleteArrow,
            w.mnuRed,
            w.mnuGreen,
            w.mnuBlue,
            w.mnuYellow,
            w.mnusizearrow->menuAction(),
            w.mnuRotateArrowUp,
            w.mnuRotateArrowLeft,
            w.mnuRotateArrowDown,
            w.mnuRotateArrowRight,
            w.mnuFindNextCheckedBox,
            w.mnuCheckMarkSearch,
            w.mnuClearCheckBoxes,
            w.mnuChangePictureLocations};
}

// The buttons that must follow the first argument together with EditorItems. Back and Forward are
// left out because they also depend on the history, and have their own test.
QList<QPushButton*> EditorButtons(frmMain& w)
{
    return {w.cmdSave, w.cmdAddArrow, w.cmdTag, w.cmdUnZoom, w.cmdZoom, w.cmdRevertScene};
}

}  // namespace

class CommandAvailabilityTest : public QObject {
    Q_OBJECT
private slots:
    void editorFollowsItsArguments()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        // Everything is switched on first, so the disabled states checked after the second call
        // must come from that call.
        w.SetCommandAvailability(true, true);
        for (QAction* a : EditorItems(w))
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        for (QPushButton* b : EditorButtons(w))
            QVERIFY2(b->isEnabled(), qPrintable(b->toolTip()));
        QVERIFY(w.lstSceneNames->isEnabled());

        w.SetCommandAvailability(false, true);
        for (QAction* a : EditorItems(w))
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        for (QPushButton* b : EditorButtons(w))
            QVERIFY(!b->isEnabled());
        QVERIFY(!w.lstSceneNames->isEnabled());
        QVERIFY(!w.cmdOpenFile->isEnabled() && !w.mnuNewProject->isEnabled()
                && !w.mnuOpenProject->isEnabled() && !w.mnuExit->isEnabled());
        // The picture stays usable, and the untouched commands stay as they were.
        QVERIFY(w.Image1->isEnabled());
        QVERIFY(w.mnuCloseFile->isEnabled() && w.mnuOpenTutorial->isEnabled());
        QVERIFY(w.mnuShowFonts->isEnabled() && w.mnuEdit->isEnabled());
    }

    void aroundFileDialogsTheFileMenuKeepsItsState()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        w.SetCommandAvailability(true, true);
        // With the second argument false, only editing goes off. New, Open and Exit keep the
        // enabled state the call before gave them, while the save items go off with editing.
        w.SetCommandAvailability(false, false);
        QVERIFY(!w.mnuSaveProject->isEnabled() && !w.mnuSaveAsProject->isEnabled());
        QVERIFY(w.mnuNewProject->isEnabled() && w.mnuOpenProject->isEnabled()
                && w.mnuExit->isEnabled() && w.cmdOpenFile->isEnabled());
        w.SetCommandAvailability(true, true);
        QVERIFY(w.mnuSaveProject->isEnabled());
    }

    void backAndForwardComeBackAsTheHistoryLeftThem_data()
    {
        QTest::addColumn<int>("choices");
        QTest::addColumn<int>("backs");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        QTest::newRow("both disabled") << 0 << 0 << false << false;
        // The place where the window starts counts as a step to go back to. Two choices and no
        // step back leave only Back; two choices and one step back leave one place on either side;
        // one choice and one step back return to the start, so only Forward is left.
        QTest::newRow("back only") << 2 << 0 << true << false;
        QTest::newRow("both") << 2 << 1 << true << true;
        QTest::newRow("forward only") << 1 << 1 << false << true;
    }
    void backAndForwardComeBackAsTheHistoryLeftThem()
    {
        QFETCH(int, choices);
        QFETCH(int, backs);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        MainWindowFixture f;
        frmMain& w = f.Start();
        for (int i = 0; i < choices; ++i) {
            // The index is set before the history is updated and differs each time, 1 and then 2,
            // so each choice is a new place.
            w.CurrentSceneIndex = qint16(i + 1);
            w.UpdateHistory(true, false, false, HistoryMode::Active, 0);
        }
        // With the first argument false the same call moves back one place instead of adding one.
        for (int i = 0; i < backs; ++i)
            w.UpdateHistory(false, false, false, HistoryMode::Active, 0);
        w.SetCommandAvailability(false, true);  // the edit panel opens
        // Both must be off here whatever the history holds, otherwise the comparisons below could
        // pass on states that were never changed.
        QVERIFY(!w.cmdBack->isEnabled() && !w.cmdForward->isEnabled());
        w.SetCommandAvailability(true, true);  // and closes
        QCOMPARE(w.cmdBack->isEnabled(), back);
        QCOMPARE(w.cmdForward->isEnabled(), forward);
    }

    void searchWindowLosesItsDefaultButton()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        // Made the default by hand, so the check below cannot pass merely because the button never
        // was.
        w.Search->ListWindow->cmdSearchString->setDefault(true);
        w.SetCommandAvailability(true, true);
        QVERIFY(!w.Search->ListWindow->cmdSearchString->isDefault());
    }

    void viewerConfiguration()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        w.ViewerMode = true;
        w.LaunchMode = QStringLiteral("Locator");  // a locator offers its scene list
        // Both arguments are true, yet the viewer's own limits win: the editing items below must
        // still be off.
        w.SetCommandAvailability(true, true);
        QVERIFY(!w.Image1->isEnabled());
        for (QAction* a : {w.mnuSaveProject, w.mnuSaveAsProject, w.mnuNewProject, w.mnuAddArrow,
                           w.mnuRed, w.mnuFindNextCheckedBox, w.mnuClearCheckBoxes})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        // isHidden() tells that the button itself was hidden; isVisible() would also be false if
        // only its window were not shown.
        for (QPushButton* b : {w.cmdTag, w.cmdBack, w.cmdForward, w.cmdSave, w.cmdOpenFile,
                               w.cmdAddArrow, w.cmdLaunchArchive})
            QVERIFY2(b->isHidden(), qPrintable(b->toolTip()));
        for (QPushButton* b : {w.cmdRevertScene, w.cmdZoom, w.cmdUnZoom})
            QVERIFY(b->isEnabled() && !b->isHidden());
        // A menu's own visibility only tells whether it is popped up, so its entry in the bar is
        // asked instead.
        for (QMenu* m : {w.mnuFile, w.mnuPictures, w.mnuScenes, w.mnuArrows, w.mnufont,
                         w.mnuDefaultS, w.mnuLaunch, w.mnuWindow, w.mnuHelp})
            QVERIFY2(!m->menuAction()->isVisible(), qPrintable(m->title()));
        QVERIFY(w.menuBar()->isHidden());
        QVERIFY(w.txtOperatorMsg->isReadOnly());
        // The viewer lines its buttons up from the left edge: the first three stand 480 twips
        // apart, at 0, 480 and 960, and OK follows at 1935.
        QCOMPARE(w.TwipsOf(w.cmdRevertScene).topLeft(), QPointF(0, 0));
        QCOMPARE(w.TwipsOf(w.cmdUnZoom).topLeft(), QPointF(480, 0));
        QCOMPARE(w.TwipsOf(w.cmdZoom).topLeft(), QPointF(960, 0));
        QCOMPARE(w.TwipsOf(w.cmdOK).topLeft(), QPointF(1935, 0));
        // The locator's list is usable; the zoom items stay as editing left them.
        QVERIFY(w.lstSceneNames->isEnabled());
        QVERIFY(!w.mnuZoomScene->isEnabled());

        // Enabling again brings nothing back.
        w.SetCommandAvailability(true, true);
        QVERIFY(w.cmdBack->isHidden() && w.menuBar()->isHidden());
        QVERIFY(!w.mnuSaveProject->isEnabled());
    }
};

QUORVANE_TEST(CommandAvailabilityTest)
#include "CommandAvailabilityTest.moc"
