#include <QTest>

#include "CanvasFixture.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A scene with placed arrows of every kind, placed tags (one dropped at a
// half twip), and an arrow and a tag not yet placed.
Scene MarkedScene(const CanvasFixture& f)
{
    Scene s = f.PictureScene();
    AddArrowTo(s, {.Left = 1000, .Top = 400});
    AddArrowTo(s, {.Direction = "Up", .Size = "75%", .Left = 3001, .Top = 17});
    AddArrowTo(s, {.Direction = "Down", .Size = "200%", .Left = -77, .Top = 5003});
    AddArrowTo(s, {.Colour = "Blue"});
    AddTagTo(s, "", 752, 680);
    AddTagTo(s, "x", 4321, 1234);
    AddTagTo(s, "", NotPlaced, NotPlaced);
    return s;
}

// A picture smaller than the viewport at zoom 0 and 1: 320 x 240 pixels,
// 4800 x 3600 twips.
Scene SmallPictureScene(const CanvasFixture& f)
{
    const QString path = f.Folder.File(QStringLiteral("pictures/small.bmp"));
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    picture.save(path, "BMP");
    Scene s = f.PictureScene();
    s.PicName = path;
    s.HorizMax = 4800;
    s.HorizChange = 48;
    s.VertMax = 3600;
    s.VertChange = 36;
    return s;
}

QList<QRectF> Places(frmMain& w)
{
    QList<QRectF> all{w.TwipsOf(w.Image1)};
    for (int i = 1; i < w.imgArrow.size(); ++i)
        all << w.TwipsOf(w.imgArrow[i]);
    for (int i = 1; i < w.lblTag.size(); ++i)
        all << w.TwipsOf(w.lblTag[i]);
    return all;
}

}  // namespace

class ZoomScrollTest : public QObject {
    Q_OBJECT
private slots:
    void twentyStepsTripleThePictureAndNoMore()
    {
        CanvasFixture f;
        frmMain& w = f.Show(f.PictureScene());
        for (int k = 0; k < 20; ++k)
            w.cmdZoom->click();
        QCOMPARE(f.Current().ZoomBuffer, qint16(20));
        QCOMPARE(w.TwipsOf(w.Image1).size(), QSizeF(3 * 9600, 3 * 7200));
        const QList<QRectF> before = Places(w);
        const Scene record = f.Current();
        w.mnuZoomScene->trigger();
        QCOMPARE(f.Current(), record);
        QCOMPARE(Places(w), before);
    }

    void unZoomStopsBeforeThePictureIsNarrowerThan15Twips()
    {
        CanvasFixture f;
        frmMain& w = f.Show(f.PictureScene());
        for (int k = 0; k < 25; ++k)
            w.cmdUnZoom->click();
        QCOMPARE(f.Current().ZoomBuffer, qint16(-9));
        QCOMPARE(w.TwipsOf(w.Image1).width(), 960.0);

        // With no picture the width test never stops it; -20 does.
        Scene none = f.PictureScene();
        none.PicName.clear();
        f.Show(none);
        w.SetTwips(w.Image1, std::nullopt, std::nullopt, 15, 15);
        for (int k = 0; k < 25; ++k)
            w.mnuUnZoomScene->trigger();
        QCOMPARE(f.Current().ZoomBuffer, qint16(-20));
    }

    // Steps replayed with the bars still (as a display does) move elements by
    // tenths: 0 -> 3 -> 0 returns the picture and every element to the very
    // same place, and at 3 each anchor is at 1.3 times its stored picture point.
    void zoomThereAndBackIsExact()
    {
        CanvasFixture f;
        frmMain& w = f.Show(MarkedScene(f));
        w.Canvas->Drop(w.imgArrow[2], 1234.5, 987.5);  // a corner at (1054.5, 987.5)
        QCOMPARE(f.PlaceOf(w.imgArrow[2]), QPointF(1054.5, 987.5));
        const QList<QRectF> start = Places(w);
        const auto step = [&](int zoom, bool in) {
            f.Current().ZoomBuffer = qint16(zoom);
            const CanvasController::ReplayMode replay(*w.Canvas);
            in ? w.Canvas->ZoomIn() : w.Canvas->ZoomOut();
        };
        for (int k = 1; k <= 3; ++k)
            step(k, true);
        QCOMPARE(w.TwipsOf(w.Image1).width(), 1.3 * 9600);
        QCOMPARE(f.PlaceOf(w.imgArrow[1]) + QPointF(480, 240), QPointF(1.3 * 1480, 1.3 * 640));
        QCOMPARE(f.PlaceOf(w.lblTag[2]) + QPointF(250, 120), QPointF(1.3 * 4571, 1.3 * 1354));
        QCOMPARE(f.PlaceOf(w.imgArrow[4]), QPointF(120, 0));  // not placed: stays
        QCOMPARE(f.PlaceOf(w.lblTag[3]), QPointF(10, 10));
        for (int k = 2; k >= 0; --k)
            step(k, false);
        const QList<QRectF> end = Places(w);
        for (int k = 0; k < end.size(); ++k)
            QVERIFY2(end[k] == start[k], qPrintable(QString::number(k)));
        QCOMPARE(w.hsbMovePicHoriz->value(), 0);
    }

    // Made by the user, the steps move the view too; back at 0 the picture has
    // its natural size and every element is at its zoom-0 place for the bars'
    // values, exactly.
    void interactiveZoomThereAndBack()
    {
        CanvasFixture f;
        frmMain& w = f.Show(MarkedScene(f));
        for (int k = 0; k < 3; ++k)
            w.cmdZoom->click();
        QCOMPARE(f.Current().ZoomBuffer, qint16(3));
        for (int k = 0; k < 3; ++k)
            w.cmdUnZoom->click();
        QCOMPARE(f.Current().ZoomBuffer, qint16(0));
        QVERIFY(w.TwipsOf(w.Image1).size() == QSizeF(9600, 7200));
        const int h = w.hsbMovePicHoriz->value();
        const int v = w.hsbMovePicVert->value();
        QVERIFY(w.TwipsOf(w.Image1).topLeft() == QPointF(-h, -v));
        const Scene& s = f.Current();
        for (int i = 1; i <= 3; ++i)
            QVERIFY(f.PlaceOf(w.imgArrow[i])
                    == QPointF(s.ArrowStartLeftArray[i] - h, s.ArrowStartTopArray[i] - v));
        for (int i = 1; i <= 2; ++i)
            QVERIFY(f.PlaceOf(w.lblTag[i])
                    == QPointF(s.lblTagStartLeft[i] - h, s.lblTagStartTop[i] - v));
        QCOMPARE(f.PlaceOf(w.imgArrow[4]), QPointF(120, 0));
        QCOMPARE(f.PlaceOf(w.lblTag[3]), QPointF(10, 10));
    }

    void scrollingPlacesElementsByTheModel()
    {
        CanvasFixture f;
        Scene s = MarkedScene(f);
        s.ZoomBuffer = 2;
        frmMain& w = f.Show(s);
        w.hsbMovePicHoriz->setValue(500);
        w.hsbMovePicVert->setValue(-300);
        QCOMPARE(w.TwipsOf(w.Image1).topLeft(), QPointF(-500, 300));
        // 1000 + 0.2 x 1480 - 500, 400 + 0.2 x 640 + 300
        QCOMPARE(f.PlaceOf(w.imgArrow[1]), QPointF(796, 828));
        // 4321 + 0.2 x 4571 - 500, 1234 + 0.2 x 1354 + 300
        QCOMPARE(f.PlaceOf(w.lblTag[2]), QPointF(4735.2, 1804.8));
        QCOMPARE(f.PlaceOf(w.imgArrow[4]), QPointF(120, 0));
        QCOMPARE(f.PlaceOf(w.lblTag[3]), QPointF(10, 10));
        QCOMPARE(w.hsbMovePicHoriz->pageStep(), 300);
        QCOMPARE(w.hsbMovePicVert->pageStep(), 300);
        const Scene& r = f.Current();
        QCOMPARE(r.HorizValue, 500);
        QCOMPARE(r.VertValue, qint16(-300));
        QCOMPARE(r.Image1Left, qint16(-500));
        QCOMPARE(r.Image1Top, qint16(300));
        // The ranges follow the zoomed picture: 1.2 x 9600 wide.
        QCOMPARE(r.HorizMax, qint16(11520));
        QCOMPARE(r.HorizMin, qint16(-8655));
        QCOMPARE(r.HorizChange, qint16(115));
        QCOMPARE(r.VertMax, qint16(8640));
        QCOMPARE(r.VertMin, qint16(-6255));
        QVERIFY(!w.Picture2->isHidden());
    }

    // A picture smaller than the viewport: the view moves two small changes.
    void interactiveZoomMovesTheViewTwoSmallChanges()
    {
        CanvasFixture f;
        Scene s = SmallPictureScene(f);
        AddArrowTo(s, {.Left = 1000, .Top = 400});
        frmMain& w = f.Show(s);
        w.cmdZoom->click();
        // Ranges from the picture before the step: small change 48.
        QCOMPARE(w.hsbMovePicHoriz->value(), 96);
        // The horizontal change already gave the vertical bar the small change of
        // the grown picture: 3960 / 100 -> 40.
        QCOMPARE(w.hsbMovePicVert->value(), 80);
        QCOMPARE(f.Current().HorizValue, 96);
        QCOMPARE(f.Current().VertValue, 80);
        QCOMPARE(w.TwipsOf(w.Image1).topLeft(), QPointF(-96, -80));
        // Placed by the model at zoom 1 after the scroll it caused.
        QCOMPARE(f.PlaceOf(w.imgArrow[1]), QPointF(1000 + 148 - 96, 400 + 64 - 80));
        w.cmdUnZoom->click();
        QCOMPARE(f.Current().ZoomBuffer, qint16(0));
        QVERIFY(w.hsbMovePicHoriz->value() < 96);
        QCOMPARE(f.PlaceOf(w.imgArrow[1]),
                 QPointF(1000 - w.hsbMovePicHoriz->value(), 400 - w.hsbMovePicVert->value()));
    }

    // Un-zoom moves a small picture left and up by two small changes, but
    // never leaves it partly out of the viewport.
    void unZoomLeavesTheSmallPictureWholeInView()
    {
        CanvasFixture f;
        Scene s = SmallPictureScene(f);
        s.HorizValue = -5000;  // the right edge at 9800, past the 8655 viewport
        s.Image1Left = 5000;
        frmMain& w = f.Show(s);
        w.cmdUnZoom->click();
        // 4320 wide after the step: its right edge stops at the viewport's.
        QCOMPARE(w.hsbMovePicHoriz->value(), 4320 - 8655);
        QCOMPARE(w.TwipsOf(w.Image1).right(), 8655.0);
        // The vertical bar moved two small changes of the shrunk picture, which
        // the horizontal change gave it: 3240 / 100 -> 32.
        QCOMPARE(w.hsbMovePicVert->value(), -64);
        QCOMPARE(f.Current().HorizValue, w.hsbMovePicHoriz->value());
    }

    void zoomAtTheBarsEndKeepsTheirValues()
    {
        CanvasFixture f;
        Scene s = SmallPictureScene(f);
        s.HorizValue = 4800;
        s.VertValue = 3600;
        s.Image1Left = -4800;
        s.Image1Top = -3600;
        frmMain& w = f.Show(s);
        w.cmdZoom->click();
        QCOMPARE(f.Current().ZoomBuffer, qint16(1));
        QCOMPARE(w.hsbMovePicHoriz->value(), 4800);
        QCOMPARE(w.hsbMovePicVert->value(), 3600);
        QCOMPARE(w.hsbMovePicHoriz->maximum(), 4800);  // computed before the step
    }

    void swallowedChangesLeaveEverythingAlone()
    {
        CanvasFixture f;
        frmMain& w = f.Show(MarkedScene(f));
        const QList<QRectF> before = Places(w);
        {
            const CanvasController::ReplayMode replay(*w.Canvas);
            w.hsbMovePicHoriz->setValue(400);
            QCOMPARE(Places(w), before);
            QCOMPARE(f.Current().HorizValue, 0);
            // A swallowed vertical change still hides the viewport.
            w.hsbMovePicVert->setValue(400);
            QVERIFY(w.Picture2->isHidden());
            QCOMPARE(f.Current().VertValue, qint16(0));
        }
        QVERIFY(!w.Canvas->Replaying());
        // Once the replay is over, a change is the user's again.
        w.hsbMovePicHoriz->setValue(300);
        QCOMPARE(f.Current().HorizValue, 300);
    }
};

QUORVANE_TEST(ZoomScrollTest)
#include "ZoomScrollTest.moc"
