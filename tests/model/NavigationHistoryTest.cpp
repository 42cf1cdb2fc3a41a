/*
 * Exercises the visited-scene history behind the Back and Forward buttons, without any window.
 * UpdateHistory does all the work on a NavigationHistory and a pair of button flags, and its mode
 * says whether it moves within the live history or copies it to or from a tab's slot. The tests
 * reset the history first, then choose scenes and step through them; the slot test at the end
 * works on the saved copies directly.
 */
#include <QTest>

#include "TestRegistry.h"
#include "model/NavigationHistory.h"

using namespace quorvane;

namespace {

// Gives names to the flag combinations of UpdateHistory: the first flag records a choice, the
// second steps forward, the third resets, and all three false step back.
struct Driver {
    NavigationHistory h;
    HistoryButtons b;
    std::optional<qint16> Reset()
    {
        return UpdateHistory(h, b, false, false, true, HistoryMode::Active, 0, 0);
    }
    void Choose(qint16 s) { UpdateHistory(h, b, true, false, false, HistoryMode::Active, 0, s); }
    // Dereferences the result, so call it only while there is an earlier entry to return to;
    // Forward() likewise needs a later one.
    qint16 Back() { return *UpdateHistory(h, b, false, false, false, HistoryMode::Active, 0, 0); }
    qint16 Forward() { return *UpdateHistory(h, b, false, true, false, HistoryMode::Active, 0, 0); }
};

}  // namespace

class NavigationHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void workedExample()
    {
        Driver d;
        QVERIFY(!d.Reset());
        QVERIFY(!d.b.Back && !d.b.Forward);
        d.Choose(3);
        d.Choose(5);
        d.Choose(7);
        QCOMPARE(d.h.HistoryScenes.mid(1, 3), (QList<qint16>{3, 5, 7}));
        // Entry 0 is the start scene 0, so three choices make four entries. The position counts
        // from one: position 4 is entry 3, scene 7, and one step back gives position 3, scene 5.
        QCOMPARE(d.h.HistoryCount, 4);
        QCOMPARE(d.h.HistoryPosition, qint16(4));
        QVERIFY(d.b.Back && !d.b.Forward);
        QCOMPARE(d.Back(), qint16(5));
        QCOMPARE(d.h.HistoryPosition, qint16(3));
        QCOMPARE(d.Back(), qint16(3));
        QCOMPARE(d.Back(), qint16(0));
        QCOMPARE(d.h.HistoryPosition, qint16(1));
        QVERIFY(!d.b.Back && d.b.Forward);
        QCOMPARE(d.Forward(), qint16(3));
        QCOMPARE(d.h.HistoryPosition, qint16(2));
        // Chosen from the middle, 9 goes to the end of the list and the position jumps there. The
        // later entries 5 and 7 are kept, not cut off.
        d.Choose(9);
        QCOMPARE(d.h.HistoryScenes.mid(1, 4), (QList<qint16>{3, 5, 7, 9}));
        QCOMPARE(d.h.HistoryPosition, qint16(5));
        QVERIFY(!d.b.Forward);
        for (qint16 expected : {7, 5, 3, 0})
            QCOMPARE(d.Back(), expected);
        // The copies that command availability restores follow every call.
        QCOMPARE(d.h.BackWasEnabled, d.b.Back);
        QCOMPARE(d.h.ForwardWasEnabled, d.b.Forward);
    }

    void duplicatesStayAndTheSpareSlotIsKept()
    {
        Driver d;
        d.Reset();
        for (qint16 s : {1, 2, 1})
            d.Choose(s);
        // The list is one longer than the count, even after a scene was visited twice.
        QCOMPARE(d.h.HistoryScenes.size(), d.h.HistoryCount + 1);
        QCOMPARE(d.h.HistoryScenes.mid(1, 3), (QList<qint16>{1, 2, 1}));
    }

    void saveAndLoadATabSlot()
    {
        Driver d;
        d.Reset();
        d.Choose(4);
        d.Choose(6);
        d.Back();
        const NavigationHistory before = d.h;
        const HistoryButtons buttons = d.b;
        UpdateHistory(d.h, d.b, false, false, false, HistoryMode::SaveToTab, 3, 0);
        // After choosing 4 and 6 and going back once, both buttons are on, which the slot stores
        // as 3.
        QCOMPARE(d.h.TabHistoryButtons[3], qint16(3));
        // Replaces the live history with a different one, so the comparisons below hold only if
        // loading really brings the old one back.
        d.Reset();
        d.Choose(1);
        UpdateHistory(d.h, d.b, false, false, false, HistoryMode::LoadFromTab, 3, 0);
        QCOMPARE(d.h.HistoryScenes, before.HistoryScenes);
        QCOMPARE(d.h.HistoryCount, before.HistoryCount);
        QCOMPARE(d.h.HistoryPosition, before.HistoryPosition);
        QCOMPARE(d.b.Back, buttons.Back);
        QCOMPARE(d.b.Forward, buttons.Forward);
    }

    void shiftingSlotsAfterAClose()
    {
        NavigationHistory h;
        h.EmptyTabCopies();
        for (int t = 0; t < TabSlotCount; ++t)
            h.TabHistoryCounts[t] = qint16(t + 1);
        // Closing tab 2 moves the later slots down by one: slot 2 takes the 4 of slot 3, and slot
        // 8 the 10 of slot 9. Slot 1 is untouched, and the last slot keeps its value because none
        // follows it.
        ShiftTabHistories(h, 2);
        QCOMPARE(h.TabHistoryCounts[1], qint16(2));
        QCOMPARE(h.TabHistoryCounts[2], qint16(4));
        QCOMPARE(h.TabHistoryCounts[8], qint16(10));
        QCOMPARE(h.TabHistoryCounts[9], qint16(10));
    }
};

QUORVANE_TEST(NavigationHistoryTest)
#include "NavigationHistoryTest.moc"
