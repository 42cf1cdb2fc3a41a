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

    void interactiveZoomMovesTheViewTwoSmallChanges()
    {
        CanvasFixture f;
        frmMain& w = f.Show(MarkedScene(f));
        w.cmdZoom->click();
        // Ranges from the picture before the step: small change 96.
        QCOMPARE(w.hsbMovePicHoriz->value(), 192);
        // The horizontal change already gave the vertical bar the small change of
        // the grown picture: 7920 / 100 -> 79.
        QCOMPARE(w.hsbMovePicVert->value(), 158);
        QCOMPARE(f.Current().HorizValue, 192);
        QCOMPARE(f.Current().VertValue, qint16(158));
        QCOMPARE(w.TwipsOf(w.Image1).topLeft(), QPointF(-192, -158));
        // Placed by the model at zoom 1 after the scroll it caused.
        QCOMPARE(f.PlaceOf(w.imgArrow[1]), QPointF(1000 + 148 - 192, 400 + 64 - 158));
        w.cmdUnZoom->click();
        QCOMPARE(f.Current().ZoomBuffer, qint16(0));
        QVERIFY(w.hsbMovePicHoriz->value() < 192);
        QCOMPARE(f.PlaceOf(w.imgArrow[1]),
                 QPointF(1000 - w.hsbMovePicHoriz->value(), 400 - w.hsbMovePicVert->value()));
    }

    void zoomAtTheBarsEndKeepsTheirValues()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        s.HorizValue = 9600;
        s.VertValue = 7200;
        s.Image1Left = -9600;
        s.Image1Top = -7200;
        frmMain& w = f.Show(s);
        w.cmdZoom->click();
        QCOMPARE(f.Current().ZoomBuffer, qint16(1));
        QCOMPARE(w.hsbMovePicHoriz->value(), 9600);
        QCOMPARE(w.hsbMovePicVert->value(), 7200);
        QCOMPARE(w.hsbMovePicHoriz->maximum(), 9600);  // computed before the step
    }

    void widePicturesScrollOnlyTo32767()
    {
        CanvasFixture f;
        frmMain& w = f.Show(f.PictureScene());
        w.SetTwips(w.Image1, std::nullopt, std::nullopt, 40000, 500);
        w.Canvas->SetScrollRanges();
        QCOMPARE(w.hsbMovePicHoriz->maximum(), 32767);
        QCOMPARE(w.hsbMovePicHoriz->singleStep(), 328);
        QCOMPARE(w.hsbMovePicHoriz->minimum(), -8655);
        QCOMPARE(w.hsbMovePicVert->maximum(), 500);
        QCOMPARE(w.hsbMovePicVert->singleStep(), 5);
        QCOMPARE(f.Current().HorizMax, qint16(32767));
        QCOMPARE(f.Current().VertChange, qint16(5));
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
