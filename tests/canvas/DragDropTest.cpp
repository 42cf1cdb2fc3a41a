#include <QTest>

#include "CanvasFixture.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

class DragDropTest : public QObject {
    Q_OBJECT
private slots:
    // The drop puts the arrow's tip on the drop point and stores the place.
    void arrowLandsWithItsTipOnTheDropPoint_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<QPointF>("corner");
        QTest::addColumn<QPoint>("stored");
        QTest::newRow("right 100% at (1000, 800)")
            << "Right"
            << "100%" << 0 << 0 << QPointF(520, 560) << QPoint(520, 560);
        QTest::newRow("up") << "Up"
                            << "100%" << 0 << 0 << QPointF(760, 800) << QPoint(760, 800);
        QTest::newRow("left 75%") << "Left"
                                  << "75%" << 0 << 0 << QPointF(1000, 620) << QPoint(1000, 620);
        QTest::newRow("down 200%") << "Down"
                                   << "200%" << 0 << 0 << QPointF(520, -160) << QPoint(520, -160);
        QTest::newRow("right, scrolled by 300")
            << "Right"
            << "100%" << 0 << 300 << QPointF(220, 260) << QPoint(520, 560);
        // Tip at picture point (1000, 800) at zoom 5 is zoom-0 point (1000, 800) / 1.5.
        QTest::newRow("right at zoom 5")
            << "Right"
            << "100%" << 5 << 0 << QPointF(520, 560) << QPoint(187, 293);
    }
    void arrowLandsWithItsTipOnTheDropPoint()
    {
        QFETCH(QString, direction);
        QFETCH(QString, size);
        QFETCH(int, zoom);
        QFETCH(int, scroll);
        QFETCH(QPointF, corner);
        QFETCH(QPoint, stored);
        CanvasFixture f;
        Scene s = f.PictureScene();
        s.ZoomBuffer = qint16(zoom);
        s.HorizValue = scroll;
        s.VertValue = qint16(scroll);
        s.Image1Left = s.Image1Top = qint16(-scroll);
        AddArrowTo(s, {.Direction = direction, .Size = size});
        AddArrowTo(s, {.Left = 5, .Top = 5});
        frmMain& w = f.Show(s);
        w.SelectedIndex = 2;
        w.Canvas->Drop(w.imgArrow[1], 1000, 800);
        QCOMPARE(f.PlaceOf(w.imgArrow[1]), corner);
        QCOMPARE(QPoint(f.Current().ArrowStartLeftArray[1], f.Current().ArrowStartTopArray[1]),
                 stored);
        QCOMPARE(w.SelectedIndex, qint16(2));
        // Shown again, the arrow stands where it was dropped.
        w.Canvas->ShowScene();
        const QPointF again = f.PlaceOf(w.imgArrow[1]);
        QVERIFY2(qAbs(again.x() - corner.x()) <= 1 && qAbs(again.y() - corner.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2").arg(again.x()).arg(again.y())));
    }

    // Centred on the drop point; the stored place rounds half to even.
    void tagLandsCentred_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QPointF>("corner");
        QTest::addColumn<int>("storedLeft");
        QTest::newRow("495 wide: 752.5 -> 752") << 495.0 << QPointF(752.5, 680) << 752;
        QTest::newRow("485 wide: 757.5 -> 758") << 485.0 << QPointF(757.5, 680) << 758;
        QTest::newRow("480 wide") << 480.0 << QPointF(760, 680) << 760;
    }
    void tagLandsCentred()
    {
        QFETCH(double, width);
        QFETCH(QPointF, corner);
        QFETCH(int, storedLeft);
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddTagTo(s, "", NotPlaced, NotPlaced);
        frmMain& w = f.Show(s);
        w.SetTwips(w.lblTag[1], std::nullopt, std::nullopt, width, 240);
        w.Canvas->Drop(w.lblTag[1], 1000, 800);
        QCOMPARE(f.PlaceOf(w.lblTag[1]), corner);
        QCOMPARE(f.Current().lblTagStartLeft[1], qint16(storedLeft));
        QCOMPARE(f.Current().lblTagStartTop[1], qint16(680));
    }

    void onlyCanvasElementsAreTaken()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Left = 5, .Top = 5});
        frmMain& w = f.Show(s);
        const Scene before = f.Current();
        w.Canvas->Drop(w.imgArrow[0], 1000, 800);  // the template
        w.Canvas->Drop(w.lblTag[0], 1000, 800);
        w.Canvas->Drop(w.cmdZoom, 1000, 800);
        w.Canvas->Drop(nullptr, 1000, 800);
        QCOMPARE(f.Current(), before);
        QCOMPARE(f.PlaceOf(w.imgArrow[1]), QPointF(5, 5));
        QCOMPARE(f.PlaceOf(w.imgArrow[0]), QPointF(120, 0));
    }

    void rightButtonOnThePictureShowsTheScenesMenu()
    {
        CanvasFixture f;
        frmMain& w = f.Show(f.PictureScene());
        w.show();
        QTest::mousePress(w.Image1, Qt::LeftButton);
        QVERIFY(!w.mnuScenes->isVisible());
        QTest::mousePress(w.Image1, Qt::RightButton);
        QVERIFY(w.mnuScenes->isVisible());
        w.mnuScenes->hide();
        QVERIFY(w.Image1->acceptDrops());
    }
};

QUORVANE_TEST(DragDropTest)
#include "DragDropTest.moc"
