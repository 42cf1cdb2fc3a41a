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

    void roundToInt16HoldsTheRange()
    {
        QCOMPARE(RoundToInt16(40000.2), qint16(32767));
        QCOMPARE(RoundToInt16(-99999), qint16(-32768));
        QCOMPARE(RoundToInt16(32766.5), qint16(32766));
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
        QCOMPARE(ScreenPlace(qint16(stored), anchor, zoom, scroll), place);
        // The picture's edge is at minus the scroll value.
        QCOMPARE(StoredPlace(place, -scroll, anchor, zoom), std::optional<qint16>(qint16(stored)));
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
        QCOMPARE(StoredPlace(place, 0, 250, zoom), std::optional<qint16>(qint16(stored)));
    }

    void storedPlaceEdges()
    {
        // Beyond 16 bits: held at the end of the range.
        QCOMPARE(StoredPlace(50000, 0, 0, 0), std::optional<qint16>(32767));
        QCOMPARE(StoredPlace(-50000, 0, 0, 0), std::optional<qint16>(-32768));
        QCOMPARE(StoredPlace(1e12, 0, 0, 3), std::optional<qint16>(32767));
        // At ten steps out the picture has no size: there is no stored place.
        QVERIFY(!StoredPlace(100, 0, 240, -10));
        // A place between tenths still rounds correctly.
        QCOMPARE(StoredPlace(100.04, 0, 0, 0), std::optional<qint16>(100));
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
        QTest::newRow("wider than a bar") << 40000.0 << 32767 << 328;
        QTest::newRow("no picture") << 0.0 << 0 << 0;
    }
    void scrollRanges()
    {
        QFETCH(double, extent);
        QFETCH(int, max);
        QFETCH(int, small);
        QCOMPARE(ScrollRange(extent, 8655), (BarRange{qint16(max), -8655, qint16(small)}));
    }
};

QUORVANE_TEST(CoordinateModelTest)
#include "CoordinateModelTest.moc"
