/*
 * Checks the arithmetic behind window sizes and corners as plain functions: values go in, a size
 * or point comes out, and no window is created. Sizes and places are in twips. Two of the tests
 * run over rows from their _data slots, and the other two list their cases directly.
 * WindowPlacementTest meets many of the same numbers again on a real window, so a changed size has
 * to be changed in both.
 */
#include <QTest>

#include "TestRegistry.h"
#include "shell/WindowLayout.h"

using namespace quorvane;

// Row values travel through QVariant, which needs these types declared. The macro has to stand
// outside any namespace, hence the full names.
Q_DECLARE_METATYPE(quorvane::TwipsSize)
Q_DECLARE_METATYPE(quorvane::SizeClass)
Q_DECLARE_METATYPE(quorvane::Corner)

class WindowLayoutTableTest : public QObject {
    Q_OBJECT
private slots:
    void arrangedWindowSize_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<TwipsSize>("current");
        QTest::addColumn<double>("screenWidth");
        QTest::addColumn<TwipsSize>("expected");
        QTest::newRow("small from large")
            << true << TwipsSize{11460, 8800} << 15360.0 << TwipsSize{9165, 7000};
        QTest::newRow("small from huge")
            << true << TwipsSize{15000, 10900} << 15360.0 << TwipsSize{9165, 7000};
        QTest::newRow("small again keeps")
            << true << TwipsSize{9165, 7000} << 15360.0 << TwipsSize{9165, 7000};
        // 8730 x 8700 is none of the three editor sizes, so on a wide screen neither Small nor
        // Large changes it.
        QTest::newRow("small keeps a viewer size")
            << true << TwipsSize{8730, 8700} << 15360.0 << TwipsSize{8730, 8700};
        QTest::newRow("large from huge")
            << false << TwipsSize{15000, 10900} << 15360.0 << TwipsSize{11460, 8800};
        QTest::newRow("large from small")
            << false << TwipsSize{9165, 7000} << 15360.0 << TwipsSize{11460, 8800};
        QTest::newRow("large keeps a viewer size")
            << false << TwipsSize{8730, 8700} << 15360.0 << TwipsSize{8730, 8700};
        // Only the screen width differs from the row before: at 15360 the size 8730 x 8700 is
        // kept, at 12000 it becomes 11460 x 8800.
        QTest::newRow("large on a 12000 screen always")
            << false << TwipsSize{8730, 8700} << 12000.0 << TwipsSize{11460, 8800};
    }
    void arrangedWindowSize()
    {
        QFETCH(bool, small);
        QFETCH(TwipsSize, current);
        QFETCH(double, screenWidth);
        QFETCH(TwipsSize, expected);
        QCOMPARE(ArrangedWindowSize(small, current, screenWidth), expected);
    }

    void sizeClassCycle()
    {
        // With the second argument true the cycle is Large, Huge, Small and back to Large.
        QCOMPARE(NextSizeClass(SizeClass::Large, true), SizeClass::Huge);
        QCOMPARE(NextSizeClass(SizeClass::Huge, true), SizeClass::Small);
        QCOMPARE(NextSizeClass(SizeClass::Small, true), SizeClass::Large);
        // A screen too narrow for Huge skips it.
        QCOMPARE(NextSizeClass(SizeClass::Large, false), SizeClass::Small);
    }

    void viewerSizes()
    {
        QCOMPARE(*ViewerWindowSize(SizeClass::Huge, false).Window, (TwipsSize{12300, 10350}));
        QCOMPARE(*ViewerWindowSize(SizeClass::Large, false).Window, (TwipsSize{8730, 8350}));
        QCOMPARE(*ViewerWindowSize(SizeClass::Small, false).Window, (TwipsSize{6450, 6600}));
        // With true as the second argument, Huge has a list height but no window size. Both
        // members are optional, so a caller must check Window before reading it.
        QVERIFY(!ViewerWindowSize(SizeClass::Huge, true).Window);
        QCOMPARE(*ViewerWindowSize(SizeClass::Huge, true).ListHeight, 8400.0);
        QCOMPARE(*ViewerWindowSize(SizeClass::Large, true).Window, (TwipsSize{11450, 7250}));
        QCOMPARE(*ViewerWindowSize(SizeClass::Large, true).ListHeight, 6353.0);
        QCOMPARE(*ViewerWindowSize(SizeClass::Small, true).Window, (TwipsSize{9150, 5450}));
        QCOMPARE(*ViewerWindowSize(SizeClass::Small, true).ListHeight, 4553.0);
        // With false there is no list height to apply.
        QVERIFY(!ViewerWindowSize(SizeClass::Large, false).ListHeight);
    }

    // Corners of the screen's available area: the whole screen, one with a
    // panel at the top and one at the bottom, and a window larger than the
    // area, which keeps its title bar inside.
    void corners_data()
    {
        QTest::addColumn<Corner>("corner");
        QTest::addColumn<double>("areaTop");
        QTest::addColumn<double>("areaHeight");
        QTest::addColumn<double>("windowHeight");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        // The area and window widths are fixed in the test, so left is either 0 or 15360 - 11460 =
        // 3900, and the rows vary the vertical values.
        const double full = 11520;
        QTest::newRow("upper left") << Corner::UpperLeft << 0.0 << full << 8800.0 << 0.0 << 0.0;
        QTest::newRow("upper right")
            << Corner::UpperRight << 0.0 << full << 8800.0 << 3900.0 << 0.0;
        QTest::newRow("lower left") << Corner::LowerLeft << 0.0 << full << 8800.0 << 0.0 << 2720.0;
        // The top is the area's height less the window's: 11520 - 8800 = 2720.
        QTest::newRow("lower right")
            << Corner::LowerRight << 0.0 << full << 8800.0 << 3900.0 << 2720.0;
        QTest::newRow("upper right below a top panel")
            << Corner::UpperRight << 450.0 << full - 450 << 8800.0 << 3900.0 << 450.0;
        // The panel takes 600 from the height, so the top is 10920 - 8800 = 2120.
        QTest::newRow("lower left above a bottom panel")
            << Corner::LowerLeft << 0.0 << full - 600 << 8800.0 << 0.0 << 2120.0;
        // The bottom edges would meet at 450 + 9000 - 10350 = -900, above the area, so the top is
        // held at the area's own 450.
        QTest::newRow("lower right, taller than the area")
            << Corner::LowerRight << 450.0 << 9000.0 << 10350.0 << 3900.0 << 450.0;
    }
    void corners()
    {
        QFETCH(Corner, corner);
        QFETCH(double, areaTop);
        QFETCH(double, areaHeight);
        QFETCH(double, windowHeight);
        QFETCH(double, left);
        QFETCH(double, top);
        // The area is given as left, top, width and height, so the height must already leave out
        // any panel.
        const TwipsPoint p =
            CornerPlace(corner, {0, areaTop, 15360, areaHeight}, {11460, windowHeight});
        QCOMPARE(p, (TwipsPoint{left, top}));
    }
};

QUORVANE_TEST(WindowLayoutTableTest)
#include "WindowLayoutTableTest.moc"
