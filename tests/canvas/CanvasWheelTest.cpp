#include <QApplication>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include "CanvasFixture.h"
#include "TestRegistry.h"
#include "documents/ProjectFile.h"
#include "undo/UndoController.h"
#include "undo/UndoStacks.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A real wheel event over a part of the canvas, as the window system sends it.
void Turn(QWidget* over, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &wheel);
}

// The picture with a placed arrow and a placed tag, opened as a file is, so
// that its edits become undo steps.
struct WheelFixture : CanvasFixture {
    WheelFixture()
    {
        Scene s = PictureScene();
        s.SceneName = QStringLiteral("Pump");
        AddArrowTo(s, {.Left = 1000, .Top = 400});
        AddTagTo(s, "valve", 2000, 900);
        const QString path = Folder.File(QStringLiteral("zvqs/wheel.zvq"));
        WriteProjectFile(path, SceneTable{s}, 1, 15);
        Start().Files->OpenForEditing({path});
    }
    // The record, but for the picture's path, which lies in each fixture's own folder.
    Scene Record()
    {
        Scene s = Current();
        s.PicName.clear();
        return s;
    }
    QUndoStack& Stack() { return W().Undo->Stacks().Stack(W().FileTabs->currentIndex()); }
    struct Look {
        Scene Record;
        QList<QRectF> Places;
        bool operator==(const Look&) const = default;
    };
    Look Now()
    {
        return {
            Record(),
            {W().TwipsOf(W().Image1), W().TwipsOf(W().imgArrow[1]), W().TwipsOf(W().lblTag[1])}};
    }
};

}  // namespace

class CanvasWheelTest : public QObject {
    Q_OBJECT
private slots:
    // The wheel does what moving the bar by three small changes a notch does:
    // the same record (values stored) and the same places of picture, arrow and tag.
    void theWheelScrollsAsTheBarsDo_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("across");       // the horizontal bar moves
        QTest::addColumn<int>("smallChanges");  // how far it moves
        QTest::newRow("down one notch") << QPoint(0, -120) << 0 << false << 3;
        QTest::newRow("up two notches") << QPoint(0, 240) << 0 << false << -6;
        QTest::newRow("shift turns it sideways")
            << QPoint(0, -120) << int(Qt::ShiftModifier) << true << 3;
        QTest::newRow("shift up goes left")
            << QPoint(0, 120) << int(Qt::ShiftModifier) << true << -3;
        QTest::newRow("a sideways wheel") << QPoint(-120, 0) << 0 << true << 3;
    }

    void theWheelScrollsAsTheBarsDo()
    {
        QFETCH(QPoint, angle);
        QFETCH(int, modifiers);
        QFETCH(bool, across);
        QFETCH(int, smallChanges);
        QApplication::setWheelScrollLines(3);
        WheelFixture byWheel, byBar;
        QScrollBar* wheelBar = across ? byWheel.W().hsbMovePicHoriz : byWheel.W().hsbMovePicVert;
        QScrollBar* bar = across ? byBar.W().hsbMovePicHoriz : byBar.W().hsbMovePicVert;
        const WheelFixture::Look before = byWheel.Now();
        const int start = wheelBar->value();

        // Over the picture, which passes the wheel to the viewport.
        Turn(byWheel.W().Image1, angle, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(wheelBar->value(), start + smallChanges * wheelBar->singleStep());
        QVERIFY(!(byWheel.Now() == before));
        bar->setValue(start + smallChanges * bar->singleStep());
        QCOMPARE(byWheel.Record(), byBar.Record());
        QVERIFY(byWheel.Now() == byBar.Now());
        QCOMPARE(across ? byWheel.Current().HorizValue : byWheel.Current().VertValue,
                 wheelBar->value());
    }

    void theWheelStopsAtTheEndOfTheBar()
    {
        WheelFixture f;
        QScrollBar* bar = f.W().hsbMovePicVert;
        for (int k = 0; k < 200; ++k)
            Turn(f.W().lblTag[1], QPoint(0, -120));  // over a tag too
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(int(f.Current().VertValue), bar->maximum());
    }

    // Ctrl+wheel: a zoom step a notch, each the undo step the command makes;
    // parts of a notch wait until they make one.
    void ctrlWheelZoomsOneStepANotch()
    {
        WheelFixture byWheel, byButton;
        const int steps = byWheel.Stack().count();
        Turn(byWheel.W().Picture2, QPoint(0, 240), Qt::ControlModifier);
        QCOMPARE(byWheel.Current().ZoomBuffer, qint16(2));
        byButton.W().cmdZoom->click();
        byButton.W().cmdZoom->click();
        QCOMPARE(byWheel.Record(), byButton.Record());
        QCOMPARE(byWheel.Now().Places, byButton.Now().Places);
        QCOMPARE(byWheel.Stack().count(), steps + 2);
        QCOMPARE(byWheel.Stack().undoText(), QStringLiteral("Zoom Scene"));
        QCOMPARE(byWheel.Stack().undoText(), byButton.Stack().undoText());

        for (int k = 0; k < 3; ++k)
            Turn(byWheel.W().Image1, QPoint(0, -40), Qt::ControlModifier);
        QCOMPARE(byWheel.Current().ZoomBuffer, qint16(1));
        QCOMPARE(byWheel.Stack().undoText(), QStringLiteral("UnZoom Scene"));
        QCOMPARE(byWheel.Stack().count(), steps + 3);
        byWheel.W().mnuUndo->trigger();
        QCOMPARE(byWheel.Current().ZoomBuffer, qint16(2));
    }

    // While the zoom buttons are off (the edit panel open) the wheel zooms nothing.
    void noZoomWhileTheCommandsAreOff()
    {
        WheelFixture f;
        f.W().SetCommandAvailability(false, false);
        Turn(f.W().Image1, QPoint(0, 120), Qt::ControlModifier);
        QCOMPARE(f.Current().ZoomBuffer, qint16(0));
    }
};

QUORVANE_TEST(CanvasWheelTest)
#include "CanvasWheelTest.moc"
