/*
 * Checks where the main window and its controls end up after start-up, the size commands, the
 * corner commands and the window order commands. Most tests start a real window on a scripted
 * screen of 15360 x 11520 twips and compare positions in twips; a few also check pixels, at 15
 * twips each. The last test runs the placement controller without the main window, on a session, a
 * set of facts and hooks that record each placement. A start leaves the editor in the Large size,
 * so the expected steps count from there.
 */
#include <QMenuBar>
#include <QTest>

#include "MainWindowFixture.h"
#include "TestRegistry.h"
#include "shell/WindowPlacementController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The last two values are width and height, not the right and bottom edges: R(8400, 480, 255,
// 6255) ends at 8655 across and 6735 down.
QRectF R(double l, double t, double w, double h)
{
    return QRectF(l, t, w, h);
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void largeAtStartUp()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        QCOMPARE(w.WindowWidth, 11460.0);
        QCOMPARE(w.WindowHeight, 8800.0);
        // Centred on the 15360 x 11520 screen.
        QCOMPARE(w.WindowLeft, 1950.0);
        // Half of what the window leaves free: (15360 - 11460) / 2 = 1950 across and (11520 -
        // 8800) / 2 = 1360 down.
        QCOMPARE(w.WindowTop, 1360.0);
        QCOMPARE(w.TwipsOf(w.Picture1), R(0, 0, 11295, 495));
        QCOMPARE(w.TwipsOf(w.Picture2), R(0, 480, 8655, 6255));
        // Both scroll bars lie inside Picture2. This one ends at 6480 + 255 = 6735, the picture's
        // bottom, and the vertical one at 8400 + 255 = 8655, its right edge.
        QCOMPARE(w.TwipsOf(w.hsbMovePicHoriz), R(0, 6480, 8415, 255));
        QCOMPARE(w.TwipsOf(w.hsbMovePicVert), R(8400, 480, 255, 6255));
        QCOMPARE(w.TwipsOf(w.txtOperatorMsg), R(0, 6720, 8655, 990));
        QCOMPARE(w.TwipsOf(w.lblCount), R(10200, 120, 1095, 495));
        // The right column lines up with its neighbours: 8640 + 2655 = 11295 is the right edge of
        // Picture1, and 480 + 3960 = 4440 is the top of lblinfo.
        QCOMPARE(w.TwipsOf(w.lstSceneNames), R(8640, 480, 2655, 3960));
        QCOMPARE(w.TwipsOf(w.lblinfo), R(8760, 4440, 2175, 375));
        QCOMPARE(w.TwipsOf(w.txtInfoRead), R(8640, 4800, 2655, 2910));
        QCOMPARE(w.TwipsOf(w.frmSceneSave), R(2760, 1000, 3255, 3855));
        QCOMPARE(w.TwipsOf(w.FileTabs), R(0, 7300, 11300, 855));
        QCOMPARE(w.TwipsOf(w.txtTimeOut).topLeft(), QPointF(0, 7760));
        // On screen: twips over the screen's twips per pixel.
        QCOMPARE(w.Picture2->geometry(), QRect(0, 32, 577, 417));
        // Pixels are rounded to the nearest whole number: 11460 / 15 is 764, and 8800 / 15 =
        // 586.67 becomes 587.
        QCOMPARE(w.width(), 764);
        QCOMPARE(w.height(), 587);
    }

    void smallAndHuge()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        w.mnuSmall->trigger();
        // The three size items exclude each other, so each choice must also clear the other two
        // marks.
        QVERIFY(w.mnuSmall->isChecked() && !w.mnuLarge->isChecked() && !w.mnuHuge->isChecked());
        QCOMPARE(w.WindowWidth, 9165.0);
        QCOMPARE(w.WindowHeight, 7000.0);
        // The picture area is held in 16 bits, so the expected values are cast to the same type.
        // It matches the width and height of Picture2 checked below.
        QCOMPARE(w.PictureAreaWidth, qint16(6375));
        QCOMPARE(w.PictureAreaHeight, qint16(4215));
        QCOMPARE(w.TwipsOf(w.Picture2), R(0, 480, 6375, 4215));
        QCOMPARE(w.TwipsOf(w.hsbMovePicVert), R(6120, 480, 255, 4455));
        QCOMPARE(w.TwipsOf(w.txtInfoRead), R(6360, 4800, 2655, 1110));
        QCOMPARE(w.TwipsOf(w.FileTabs), R(0, 5500, 9020, 855));
        QCOMPARE(w.TwipsOf(w.frmSceneSave), R(1440, 150, 3255, 3855));
        QCOMPARE(w.TwipsOf(w.txtTimeOut).topLeft(), QPointF(0, 5990));
        // Choosing the current size again must leave it alone.
        w.mnuSmall->trigger();
        QCOMPARE(w.WindowWidth, 9165.0);
        QCOMPARE(w.WindowHeight, 7000.0);

        w.mnuHuge->trigger();
        QVERIFY(w.mnuHuge->isChecked() && !w.mnuLarge->isChecked() && !w.mnuSmall->isChecked());
        QCOMPARE(w.WindowWidth, 15000.0);
        QCOMPARE(w.WindowHeight, 10900.0);
        QCOMPARE(w.PictureAreaWidth, qint16(12220));
        QCOMPARE(w.PictureAreaHeight, qint16(8280));
        // "same" cells keep what the Small layout set.
        QCOMPARE(w.TwipsOf(w.Picture1), R(0, 0, 14900, 495));
        QCOMPARE(w.TwipsOf(w.Picture2), R(0, 480, 12220, 8280));
        QCOMPARE(w.TwipsOf(w.hsbMovePicHoriz), R(0, 8500, 11970, 255));
        // The bar moves with the picture's right edge: 11965 + 255 = 12220.
        QCOMPARE(w.TwipsOf(w.hsbMovePicVert), R(11965, 480, 255, 8280));
        QCOMPARE(w.TwipsOf(w.txtOperatorMsg), R(0, 8750, 12250, 1010));
        QCOMPARE(w.TwipsOf(w.lblCount), R(13780, 120, 1095, 495));
        QCOMPARE(w.TwipsOf(w.txtInfoRead), R(12220, 4800, 2655, 4935));
        QCOMPARE(w.TwipsOf(w.frmSceneSave), R(4300, 2000, 3255, 3855));
        QCOMPARE(w.TwipsOf(w.FileTabs), R(0, 9350, 14880, 855));
        // Centred again for the new size: (15360 - 15000) / 2 = 180 and (11520 - 10900) / 2 = 310.
        QCOMPARE(w.WindowLeft, 180.0);
        QCOMPARE(w.WindowTop, 310.0);

        w.mnuLarge->trigger();
        QCOMPARE(w.WindowWidth, 11460.0);
        QCOMPARE(w.WindowHeight, 8800.0);
        // The message box was 12250 x 1010 in Huge, so this shows that going back to Large
        // restores the start-up layout as well as the window size.
        QCOMPARE(w.TwipsOf(w.txtOperatorMsg), R(0, 6720, 8655, 990));
    }

    void windowSizeButtonCyclesInTheEditor()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        // The sizes expected after each press, in the order Huge, Small, Large. The third press
        // returns to the start, so the mark and the centred place are the start-up ones again.
        const QList<QPair<double, double>> sizes = {{15000, 10900}, {9165, 7000}, {11460, 8800}};
        for (const auto& size : sizes) {
            QTest::mouseClick(w.cmdWindowSize, Qt::LeftButton);
            QCOMPARE(w.WindowWidth, size.first);
            QCOMPARE(w.WindowHeight, size.second);
        }
        QVERIFY(w.mnuLarge->isChecked());
        QCOMPARE(w.WindowLeft, 1950.0);
        QCOMPARE(w.WindowTop, 1360.0);
    }

    void windowSizeButtonSkipsHugeOnANarrowScreen()
    {
        MainWindowFixture f;
        // 800 x 600 pixels at 15 twips are 12000 x 9000, too narrow for the Huge width of 15000.
        // The screen is set before the start, so that start-up already works with it.
        f.Plat.Screen = QSize(800 * 15, 600 * 15);
        frmMain& w = f.Start();
        QVERIFY(!w.mnuHuge->isEnabled());
        // Huge is skipped, so the first press goes from Large straight to Small.
        QTest::mouseClick(w.cmdWindowSize, Qt::LeftButton);
        QVERIFY(w.mnuSmall->isChecked());
        QCOMPARE(w.WindowWidth, 9165.0);
    }

    void windowSizeButtonInTheViewer()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        // The mode is switched on after a normal start, so the first step still goes from Large to
        // Huge but takes the viewer's sizes instead of the editor's.
        w.ViewerMode = true;
        w.cmdOK->show();
        w.Placement->StepSize();
        QVERIFY(w.mnuHuge->isChecked());
        QCOMPARE(w.WindowWidth, 12300.0);
        QCOMPARE(w.WindowHeight, 10350.0);
        // (15360 - 12300) / 2 = 1530 and (11520 - 10350) / 2 = 585.
        QCOMPARE(w.WindowLeft, 1530.0);
        QCOMPARE(w.WindowTop, 585.0);
        QCOMPARE(w.TwipsOf(w.cmdDemoBack).topLeft(), QPointF(2400, 0));
        QCOMPARE(w.TwipsOf(w.cmdDemoForward).topLeft(), QPointF(2895, 0));
        w.Placement->StepSize();
        QCOMPARE(w.WindowWidth, 6450.0);
        QCOMPARE(w.WindowHeight, 6600.0);
        w.Placement->StepSize();
        QCOMPARE(w.WindowWidth, 8730.0);
        QCOMPARE(w.WindowHeight, 8350.0);
    }

    void locatorViewerSizesTheList()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        w.ViewerMode = true;
        // This launch mode selects the second set of viewer sizes, in which the scene list gets a
        // height of its own with each step.
        w.LaunchMode = QStringLiteral("locator");
        w.Placement->StepSize();
        QCOMPARE(w.WindowWidth, 15000.0);
        QCOMPARE(w.WindowHeight, 9300.0);
        // The same list height that WindowLayoutTableTest expects from ViewerWindowSize for Huge,
        // which gives no window size in that case.
        QCOMPARE(w.TwipsOf(w.lstSceneNames).height(), 8400.0);
        w.Placement->StepSize();
        QCOMPARE(w.WindowWidth, 9150.0);
        QCOMPARE(w.WindowHeight, 5450.0);
        QCOMPARE(w.TwipsOf(w.lstSceneNames).height(), 4553.0);
    }

    void cornersAndOrder()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        w.mnuLowerRight->trigger();
        // The window's far edges meet the screen's: 15360 - 11460 = 3900 and 11520 - 8800 = 2720.
        // In pixels that is 260 and 181.33, rounded to 181.
        QCOMPARE(w.WindowLeft, 3900.0);
        QCOMPARE(w.WindowTop, 2720.0);
        QCOMPARE(w.pos(), QPoint(260, 181));
        w.mnuUpperRight->trigger();
        QCOMPARE(w.WindowLeft, 3900.0);
        QCOMPARE(w.WindowTop, 0.0);
        w.mnuLowerLeft->trigger();
        QCOMPARE(w.WindowLeft, 0.0);
        QCOMPARE(w.WindowTop, 2720.0);
        w.mnuUpperLeft->trigger();
        QCOMPARE(w.WindowLeft, 0.0);
        QCOMPARE(w.WindowTop, 0.0);

        w.mnuOnTop->trigger();
        QVERIFY(w.mnuOnTop->isChecked() && !w.mnuNotOnTop->isChecked());
        w.mnuNotOnTop->trigger();
        QVERIFY(!w.mnuOnTop->isChecked() && w.mnuNotOnTop->isChecked());
        // The whole list is compared, so each command asks the platform exactly once, and neither
        // start-up nor the corner moves ask at all.
        QCOMPARE(f.Plat.TopmostCalls, (QList<bool>{true, false}));
    }
    // Size, place and order need no window: the session, the facts and the
    // controls the layout table names, placed through recording hooks.
    void theControllerWorksOnASessionAlone()
    {
        TestFolder folder;
        ScriptedPlatform plat(folder.Path());
        AppState session;
        CommandFacts facts;
        QWidget window;
        std::vector<std::unique_ptr<QWidget>> owned;
        QHash<QString, QWidget*> controls;
        QHash<QWidget*, QString> names;
        for (const LayoutRow& row : LayoutTable()) {
            // The table can name a control in more than one row. Each name gets one widget, so
            // that all its rows act on the same one.
            if (controls.contains(row.Control))
                continue;
            owned.push_back(std::make_unique<QWidget>());
            controls.insert(row.Control, owned.back().get());
            names.insert(owned.back().get(), row.Control);
        }
        QHash<QString, QRectF> placed;
        TwipsSize size{11460, 8800};
        TwipsPoint at;
        int factsChanged = 0;
        WindowPlacementController placement(
            session, plat, facts, window, controls,
            {.PlaceControl =
                 [&](QWidget* c, std::optional<double> l, std::optional<double> t,
                     std::optional<double> w, std::optional<double> h) {
                     QVERIFY(c);
                     // A control placed for the first time starts from an empty rectangle. After
                     // that a value left out keeps the one recorded before, which is how a row can
                     // change only some of the sides.
                     QRectF& r = placed[names.value(c)];
                     r = QRectF(l.value_or(r.left()), t.value_or(r.top()), w.value_or(r.width()),
                                h.value_or(r.height()));
                 },
             .PlaceWindow =
                 [&](std::optional<double> l, std::optional<double> t, std::optional<double> w,
                     std::optional<double> h) {
                     // Place and size are stored because the WindowSize hook hands the size back
                     // to the controller: centring must work with the size just set.
                     at = {l.value_or(at.Left), t.value_or(at.Top)};
                     size = {w.value_or(size.Width), h.value_or(size.Height)};
                 },
             .WindowSize = [&] { return size; },
             .FactsChanged = [&] { ++factsChanged; },
             .FocusViewerOK = [] {}});

        // Small: the class is a fact, the picture area follows, every row is
        // laid out and the window is centred on the screen.
        placement.Arrange(true);
        QCOMPARE(facts.Size, std::optional<SizeClass>(SizeClass::Small));
        // Asks for at least one notification and leaves the exact number open.
        QVERIFY(factsChanged > 0);
        QCOMPARE(session.PictureAreaWidth, qint16(PictureArea(SizeClass::Small).Width));
        // The rectangles are keyed by control name, so equal counts mean that each control in the
        // table was placed at least once.
        QCOMPARE(placed.size(), controls.size());
        const QSize screen = plat.ScreenTwips();
        QCOMPARE(at, CenteredPlace({double(screen.width()), double(screen.height())}, size));

        // The button steps Small to Large to Huge.
        placement.StepSize();
        QCOMPARE(facts.Size, std::optional<SizeClass>(SizeClass::Large));
        placement.StepSize();
        QCOMPARE(facts.Size, std::optional<SizeClass>(SizeClass::Huge));
        QCOMPARE(size, HugeWindowSize(false));

        // Closing the last file keeps the window where it is.
        placement.Arrange(false);
        // The window is now at the Large size, 11460 x 8800, which the last centred place below
        // depends on.
        session.ClosingFile = true;
        // A corner command still moves the window while ClosingFile is set; only the centring that
        // follows is held back.
        placement.PlaceInCorner(Corner::UpperLeft);
        QCOMPARE(at, (TwipsPoint{0, 0}));
        placement.Center();
        QCOMPARE(at, (TwipsPoint{0, 0}));
        session.ClosingFile = false;
        // With the flag cleared the same call moves the window, to (15360 - 11460) / 2 = 1950 and
        // (11520 - 8800) / 2 = 1360.
        placement.Center();
        QCOMPARE(at, (TwipsPoint{1950, 1360}));

        // The order is asked of the desktop and marked in the facts.
        placement.SetOnTop(true);
        QVERIFY(facts.OnTop);
        placement.SetOnTop(false);
        QVERIFY(!facts.OnTop);
        QCOMPARE(plat.TopmostCalls, (QList<bool>{true, false}));
    }
};

QUORVANE_TEST(WindowPlacementTest)
#include "WindowPlacementTest.moc"
