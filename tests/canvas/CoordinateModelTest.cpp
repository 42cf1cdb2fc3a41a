#include <QTest>

#include "TestRegistry.h"
#include "canvas/CanvasCoordinates.h"
#include "canvas/ZoomSteps.h"

using namespace quorvane;

class CoordinateModelTest : public QObject {
    Q_OBJECT
private slots:
    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half down to even") << 2.5 << 2.0;
        QTest::newRow("half up to even") << 3.5 << 4.0;
        QTest::newRow("negative half") << -2.5 << -2.0;
        QTest::newRow("negative odd half") << -3.5 << -4.0;
        QTest::newRow("below half") << 752.49 << 752.0;
        QTest::newRow("above half") << 752.51 << 753.0;
        QTest::newRow("whole") << -1.0 << -1.0;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(RoundHalfEven(value), rounded);
    }

    void roundToInt32HoldsTheRange()
    {
        QCOMPARE(RoundToInt32(40000.2), 40000);
        QCOMPARE(RoundToInt32(-99999), -99999);
        QCOMPARE(RoundToInt32(32766.5), 32766);
        QCOMPARE(RoundToInt32(1e12), 2147483647);
        QCOMPARE(RoundToInt32(-1e12), -2147483647 - 1);
    }

    void tipOffsets_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("75 right") << "75%"
                                  << "Right" << 360 << 180;
        QTest::newRow("75 down") << "75%"
                                 << "Down" << 180 << 360;
        QTest::newRow("100 right") << "100%"
                                   << "Right" << 480 << 240;
        QTest::newRow("100 left") << "100%"
                                  << "Left" << 0 << 240;
        QTest::newRow("100 up") << "100%"
                                << "Up" << 240 << 0;
        QTest::newRow("100 down") << "100%"
                                  << "Down" << 240 << 480;
        QTest::newRow("125 left") << "125%"
                                  << "Left" << 0 << 300;
        QTest::newRow("200 up") << "200%"
                                << "Up" << 480 << 0;
        QTest::newRow("200 down") << "200%"
                                  << "Down" << 480 << 960;
        QTest::newRow("unknown size counts as 100") << "150%"
                                                    << "Right" << 480 << 240;
        QTest::newRow("unknown direction counts as down") << "125%"
                                                          << "" << 300 << 600;
        QTest::newRow("case counts") << "100%"
                                     << "right" << 240 << 480;
    }
    void tipOffsets()
    {
        QFETCH(QString, size);
        QFETCH(QString, direction);
        QFETCH(int, x);
        QFETCH(int, y);
        QCOMPARE(ArrowTipOffset(size, direction), (TipOffset{qint16(x), qint16(y)}));
    }

    // The screen place and its inverse, with the documented figures as rows.
    void screenPlaceAndBack_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<double>("place");
        QTest::newRow("zoom 5 arrow left (1000 + 0.5 x 1480)") << 1000 << 480 << 5 << 0 << 1740.0;
        QTest::newRow("zoom 5 arrow top (400 + 0.5 x 640)") << 400 << 240 << 5 << 0 << 720.0;
        QTest::newRow("zoom 0 is the stored place less scroll") << 520 << 480 << 0 << 300 << 220.0;
        QTest::newRow("zoom 3 tag") << 752 << 250 << 3 << 0 << 1052.6;
        QTest::newRow("zoom 3 scrolled") << 752 << 250 << 3 << 656 << 396.6;
        QTest::newRow("zoom -9 keeps the anchor on the picture")
            << 1000 << 240 << -9 << 0 << -116.0;
        QTest::newRow("zoom 20 far corner") << 32767 << 960 << 20 << -32767 << 132988.0;
    }
    void screenPlaceAndBack()
    {
        QFETCH(int, stored);
        QFETCH(int, anchor);
        QFETCH(int, zoom);
        QFETCH(int, scroll);
        QFETCH(double, place);
        QCOMPARE(ScreenPlace(stored, anchor, zoom, scroll), place);
        // The picture's edge is at minus the scroll value.
        QCOMPARE(StoredPlace(place, -scroll, anchor, zoom), std::optional<qint32>(stored));
    }

    void storedPlaceRoundsHalfToEven_data()
    {
        QTest::addColumn<double>("place");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("stored");
        QTest::newRow("tag 495 wide at 1000: 752.5 -> 752") << 752.5 << 0 << 752;
        QTest::newRow("tag 485 wide at 1000: 757.5 -> 758") << 757.5 << 0 << 758;
        // (10 x 263 - 5 x 250) / 15 = 92, exactly
        QTest::newRow("zoom 5, exact") << 263.0 << 5 << 92;
        // (10 x 105 - 5 x 250) / 15 = -13.33
        QTest::newRow("zoom 5, negative") << 105.0 << 5 << -13;
        // (10 x 2 - 2 x 250) / 12 = -40
        QTest::newRow("zoom 2, exact negative") << 2.0 << 2 << -40;
        // (10 x 137 - 2 x 250) / 12 = 72.5 -> 72
        QTest::newRow("zoom 2, half down to even") << 137.0 << 2 << 72;
        // (10 x 138.2 - 2 x 250) / 12 = 73.5 -> 74
        QTest::newRow("zoom 2, half up to even") << 138.2 << 2 << 74;
    }
    void storedPlaceRoundsHalfToEven()
    {
        QFETCH(double, place);
        QFETCH(int, zoom);
        QFETCH(int, stored);
        QCOMPARE(StoredPlace(place, 0, 250, zoom), std::optional<qint32>(stored));
    }

    void storedPlaceEdges()
    {
        // Beyond 16 bits, a phone photo's places are kept whole: the tip of
        // an arrow at (2500 px, 2900 px) of a photo at zoom 5 is at picture
        // point 56250 twips; (562500 - 5 x 480) / 15 = 37340.
        QCOMPARE(StoredPlace(50000, 0, 0, 0), std::optional<qint32>(50000));
        QCOMPARE(StoredPlace(-50000, 0, 0, 0), std::optional<qint32>(-50000));
        QCOMPARE(StoredPlace(56250, 0, 480, 5), std::optional<qint32>(37340));
        // Past 32 bits (no picture is that large) they are held at the end.
        QCOMPARE(StoredPlace(1e12, 0, 0, 3), std::optional<qint32>(2147483647));
        // At ten steps out the picture has no size: there is no stored place.
        QVERIFY(!StoredPlace(100, 0, 240, -10));
        // A place between tenths still rounds correctly.
        QCOMPARE(StoredPlace(100.04, 0, 0, 0), std::optional<qint32>(100));
    }

    void dropCorners_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<double>("side");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<QPointF>("corner");
        QTest::newRow("right 100% at (1000, 800)") << "Right" << 480.0 << 0 << QPointF(520, 560);
        QTest::newRow("up") << "Up" << 480.0 << 0 << QPointF(760, 800);
        QTest::newRow("left") << "Left" << 480.0 << 0 << QPointF(1000, 560);
        QTest::newRow("down 75%") << "Down" << 360.0 << 0 << QPointF(820, 440);
        QTest::newRow("right, scrolled by 100") << "Right" << 480.0 << 100 << QPointF(420, 460);
    }
    void dropCorners()
    {
        QFETCH(QString, direction);
        QFETCH(double, side);
        QFETCH(int, scroll);
        QFETCH(QPointF, corner);
        QCOMPARE(ArrowDropCorner(direction, 1000, 800, scroll, scroll, side, side),
                 std::optional<QPointF>(corner));
        // The tip, by the tip offsets, sits on the drop point in the viewport.
        const TipOffset tip = ArrowTipOffset(side == 480 ? "100%" : "75%", direction);
        QCOMPARE(corner + QPointF(tip.X, tip.Y), QPointF(1000 - scroll, 800 - scroll));
    }

    void dropCornerOfUnknownDirectionMovesNothing()
    {
        QVERIFY(!ArrowDropCorner("right", 1000, 800, 0, 0, 480, 480));
        QCOMPARE(TagDropCorner(1000, 800, 10, 20, 495, 240), QPointF(742.5, 660));
    }

    // n steps in and n out by tenths land on the very same double.
    void tenthStepsReturnExactly_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("amount");
        QTest::newRow("arrow corner") << 520.0 << 1481.0;
        QTest::newRow("dropped tag corner") << 752.5 << 1003.0;
        QTest::newRow("negative place") << -3271.5 << 77.0;
        QTest::newRow("picture width") << 9600.0 << 9600.0;
    }
    void tenthStepsReturnExactly()
    {
        QFETCH(double, start);
        QFETCH(double, amount);
        double x = start;
        for (int k = 0; k < 3; ++k)
            x = AddTenth(x, amount);
        QCOMPARE(x, start + 0.3 * amount);
        for (int k = 0; k < 3; ++k)
            x = SubtractTenth(x, amount);
        QVERIFY(x == start);
    }

    void twentyStepsTripleThePicture()
    {
        double width = 9615;
        for (int k = 0; k < 20; ++k)
            width = AddTenth(width, 9615);
        QVERIFY(width == 3 * 9615.0);
    }

    void zoomLimits_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("imageWidth");
        QTest::addColumn<double>("pictureWidth");
        QTest::addColumn<bool>("in");
        QTest::addColumn<bool>("out");
        QTest::newRow("natural size") << 0 << 3000.0 << 3000.0 << true << true;
        QTest::newRow("at twenty") << 20 << 9000.0 << 3000.0 << false << true;
        QTest::newRow("at -9 a tenth is left") << -9 << 300.0 << 3000.0 << true << false;
        QTest::newRow("15 twips left after the step") << -8 << 315.0 << 3000.0 << true << true;
        QTest::newRow("no picture reaches -20") << -19 << 15.0 << 0.0 << true << true;
        QTest::newRow("below -19") << -20 << 15.0 << 0.0 << true << false;
    }
    void zoomLimits()
    {
        QFETCH(int, zoom);
        QFETCH(double, imageWidth);
        QFETCH(double, pictureWidth);
        QFETCH(bool, in);
        QFETCH(bool, out);
        QCOMPARE(CanZoomIn(zoom), in);
        QCOMPARE(CanZoomOut(zoom, imageWidth, pictureWidth), out);
    }

    void scrollRanges_data()
    {
        QTest::addColumn<double>("extent");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("small");
        QTest::newRow("plain") << 9600.0 << 9600 << 96;
        QTest::newRow("small change half to even") << 9650.0 << 9650 << 96;
        QTest::newRow("max half to even") << 1234.5 << 1234 << 12;
        QTest::newRow("exactly 32767") << 32767.0 << 32767 << 328;
        QTest::newRow("a photo, whole") << 60000.0 << 60000 << 600;
        QTest::newRow("a photo at three times") << 180000.0 << 180000 << 1800;
        QTest::newRow("no picture") << 0.0 << 0 << 0;
    }
    void scrollRanges()
    {
        QFETCH(double, extent);
        QFETCH(int, max);
        QFETCH(int, small);
        QCOMPARE(ScrollRange(extent, 8655), (BarRange{max, -8655, small}));
    }

    // Fit Picture in the Large viewport, 8655 x 6255 twips.
    void fitZoomSteps_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("zoom");  // -99: no step
        QTest::newRow("a 4000 x 3000 photo") << 60000.0 << 45000.0 << -9;
        QTest::newRow("640 x 480: the height decides") << 9600.0 << 7200.0 << -2;
        QTest::newRow("exactly the viewport") << 8655.0 << 6255.0 << 0;
        QTest::newRow("small: up to three times") << 600.0 << 450.0 << 20;
        QTest::newRow("a panorama: the width decides") << 30000.0 << 3000.0 << -8;
        QTest::newRow("too large even at a tenth") << 200000.0 << 150000.0 << -9;
        QTest::newRow("tall and thin: never narrower than 15 twips") << 100.0 << 100000.0 << -8;
        QTest::newRow("no picture") << 0.0 << 0.0 << -99;
    }
    void fitZoomSteps()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, zoom);
        QCOMPARE(FitZoomBuffer(width, height, 8655, 6255).value_or(-99), zoom);
    }

    // The bar's value after a zoom step the user made, for a viewport 8000 wide.
    void valueAfterZoomStep_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("sign");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<qint64>("expected");
        // Centre point 20000 + 4000 = 24000 of 60000 is 26400 of 66000.
        QTest::newRow("large: zoom keeps the centre") << qint64(20000) << 1 << 60000.0 << 66000.0
                                                      << qint64(22400);
        QTest::newRow("large: un-zoom keeps the centre") << qint64(20000) << -1 << 60000.0
                                                         << 54000.0 << qint64(17600);
        QTest::newRow("large at its left edge: no grey at the left")
            << qint64(0) << -1 << 60000.0 << 54000.0 << qint64(0);
        QTest::newRow("large at its right edge: no grey at the right")
            << qint64(52000) << -1 << 60000.0 << 54000.0 << qint64(46000);
        QTest::newRow("small: zoom moves two small changes")
            << qint64(0) << 1 << 4800.0 << 5280.0 << qint64(96);
        QTest::newRow("small: un-zoom moves two small changes")
            << qint64(0) << -1 << 4800.0 << 4320.0 << qint64(-96);
        QTest::newRow("small: un-zoom stops at the far edge")
            << qint64(-3650) << -1 << 4800.0 << 4320.0 << qint64(-3680);
        QTest::newRow("large becoming small: whole in view")
            << qint64(200) << -1 << 9000.0 << 6000.0 << qint64(0);
    }
    void valueAfterZoomStep()
    {
        QFETCH(qint64, value);
        QFETCH(int, sign);
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(qint64, expected);
        QCOMPARE(ValueAfterZoomStep(value, 48, sign, before, after, 8000), expected);
    }
};

QUORVANE_TEST(CoordinateModelTest)
#include "CoordinateModelTest.moc"
