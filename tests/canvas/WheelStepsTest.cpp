/*
 * Checks the arithmetic behind wheel scrolling without a window: first turning angle deltas into
 * whole notches, then turning notches into a new bar value. The first part keeps a rest between
 * events, so the order of the events in a row matters; the second depends on its arguments alone.
 */
#include <QTest>

#include "TestRegistry.h"
#include "canvas/WheelSteps.h"

using namespace quorvane;

class WheelStepsTest : public QObject {
    Q_OBJECT
private slots:
    void partsOfNotchesAddUp_data()
    {
        QTest::addColumn<QList<int>>("turns");    // angle deltas, one event each
        QTest::addColumn<QList<int>>("notches");  // whole notches each completes
        QTest::newRow("one notch away") << QList{120} << QList{1};
        QTest::newRow("one notch back") << QList{-120} << QList{-1};
        QTest::newRow("two notches at once") << QList{240} << QList{2};
        QTest::newRow("thirds of a notch") << QList{40, 40, 40, 40} << QList{0, 0, 1, 0};
        // 120 make a notch: 100 gives none, 200 gives one and leaves 80, and 180 gives one and
        // leaves 60.
        QTest::newRow("the rest carries") << QList{100, 100, 100} << QList{0, 1, 1};
        QTest::newRow("touchpad slivers back")
            << QList{-15, -15, -15, -15, -15, -15, -15, -15} << QList{0, 0, 0, 0, 0, 0, 0, -1};
        // Turning back drops what had not made a notch: no step the other way.
        QTest::newRow("turning back drops the rest") << QList{100, -30, 100} << QList{0, 0, 0};
        // The 60 left after the first notch is dropped, so -120 counts in full; added up, it would
        // leave -60 and no step.
        QTest::newRow("a notch and a half then back") << QList{180, -120} << QList{1, -1};
        QTest::newRow("nothing") << QList{0, 0} << QList{0, 0};
    }

    void partsOfNotchesAddUp()
    {
        QFETCH(QList<int>, turns);
        QFETCH(QList<int>, notches);
        // One object for the whole row, since it carries the rest from one event to the next.
        WheelNotches wheel;
        QList<int> got;
        for (int turn : turns)
            got << wheel.Add(turn);
        QCOMPARE(got, notches);
    }

    void barValueAfterNotches_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("notches");
        QTest::addColumn<int>("expected");
        // Small change 96, three lines a notch, range -8655 .. 9600.
        QTest::newRow("down one notch") << 0 << -1 << 288;
        QTest::newRow("up one notch") << 0 << 1 << -288;
        QTest::newRow("down two notches") << 100 << -2 << 676;
        QTest::newRow("stops at the maximum") << 9500 << -1 << 9600;
        QTest::newRow("stops at the minimum") << -8600 << 1 << -8655;
        // The move would be 28,800,000, far past the end, and is cut to the maximum.
        QTest::newRow("a fast wheel stays in range") << 0 << -100000 << 9600;
        QTest::newRow("no notch") << 1234 << 0 << 1234;
    }

    void barValueAfterNotches()
    {
        QFETCH(int, value);
        QFETCH(int, notches);
        QFETCH(int, expected);
        QCOMPARE(WheelScrolledValue(value, notches, 3, 96, -8655, 9600), expected);
    }
};

QUORVANE_TEST(WheelStepsTest)
#include "WheelStepsTest.moc"
