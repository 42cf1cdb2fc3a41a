// Phone photos on the canvas: places past 16 bits of twips are kept whole,
// every part of the photo can be scrolled into view, Fit Picture shows it
// whole, and zoom steps keep a large picture's centre.
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTest>
#include <QUndoStack>

#include "CanvasFixture.h"
#include "TestRegistry.h"
#include "canvas/ZoomSteps.h"
#include "documents/FilesController.h"
#include "documents/ProjectFile.h"
#include "undo/UndoController.h"
#include "undo/UndoStacks.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A 4000 x 3000 photo with detail, as a phone writes it.
QString WritePhoto(const TestFolder& folder)
{
    const QString path = folder.File(QStringLiteral("pictures/photo.jpg"));
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x / 16 % 256, y / 12 % 256, int(random.bounded(64)) + 96);
    }
    QImageWriter writer(path, "jpg");
    writer.setQuality(90);
    writer.write(photo);
    return path;
}

// The scene a fresh display of the photo gives (60000 x 45000 twips).
Scene PhotoScene(const QString& path)
{
    Scene s;
    s.PicName = path;
    s.HorizMax = 60000;
    s.HorizMin = -8655;
    s.HorizChange = 600;
    s.VertMax = 45000;
    s.VertMin = -6255;
    s.VertChange = 450;
    return s;
}

QUndoStack& StackOf(frmMain& w)
{
    return w.Undo->Stacks().Stack(w.FileTabs->currentIndex());
}

// The picture point under the viewport's centre, as a share of the picture.
QPointF CentreShare(frmMain& w)
{
    const QRectF picture = w.TwipsOf(w.Image1);
    return {(w.PictureAreaWidth / 2.0 - picture.left()) / picture.width(),
            (w.PictureAreaHeight / 2.0 - picture.top()) / picture.height()};
}

}  // namespace

class PhotoCanvasTest : public QObject {
    Q_OBJECT
private slots:
    // An arrow and a tag dropped near the far corner of a photo at zoom -9, 0
    // and 5, the bars at their ends, come back to the same picture point after
    // the file is written and read and the scene shown again.
    void marksNearTheFarCornerComeBackToTheSamePoint_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom -9") << -9;
        QTest::newRow("zoom 0") << 0;
        QTest::newRow("zoom 5") << 5;
    }
    void marksNearTheFarCornerComeBackToTheSamePoint()
    {
        QFETCH(int, zoom);
        CanvasFixture f;
        Scene s = PhotoScene(WritePhoto(f.Folder));
        AddArrowTo(s, {.Direction = QStringLiteral("Right")});
        AddTagTo(s, QStringLiteral("V-101 inlet"), NotPlaced, NotPlaced);
        frmMain& w = f.Show(s);
        for (int k = 0; k < qAbs(zoom); ++k)
            (zoom > 0 ? w.cmdZoom : w.cmdUnZoom)->click();
        QCOMPARE(f.Current().ZoomBuffer, qint16(zoom));
        const QRectF picture = w.TwipsOf(w.Image1);
        QCOMPARE(picture.width(), 60000.0 * (10 + zoom) / 10);
        // Every part can be reached: the bars go to the far edges.
        w.hsbMovePicHoriz->setValue(w.hsbMovePicHoriz->maximum());
        w.hsbMovePicVert->setValue(w.hsbMovePicVert->maximum());
        QCOMPARE(w.hsbMovePicHoriz->maximum(), qRound(picture.width()));
        QCOMPARE(w.hsbMovePicVert->maximum(), qRound(picture.height()));

        // Drop points relative to the picture, 300 twips in from its far corner.
        const QPointF arrowTip(picture.width() - 300, picture.height() - 300);
        const QPointF tagCentre(picture.width() - 900, picture.height() - 900);
        w.Canvas->Drop(w.imgArrow[1], arrowTip.x(), arrowTip.y());
        w.Canvas->Drop(w.lblTag[1], tagCentre.x(), tagCentre.y());
        QVERIFY(f.Current().ArrowStartLeftArray[1] > 32767 || zoom < 0);

        const QByteArray bytes = ProjectFileBytes(w.CurrentScenes, 1, 15);
        const ReadResult read = ReadProjectFileBytes(bytes, f.Folder.Path());
        QVERIFY(read.Ok());
        QCOMPARE(read.Scenes[0].ArrowStartLeftArray, f.Current().ArrowStartLeftArray);
        QCOMPARE(read.Scenes[0].lblTagStartTop, f.Current().lblTagStartTop);
        f.Show(read.Scenes[0]);
        const QRectF shown = w.TwipsOf(w.Image1);
        const QRectF arrow = w.TwipsOf(w.imgArrow[1]);
        const QPointF tip = arrow.topLeft() + QPointF(arrow.width(), arrow.height() / 2);
        QVERIFY2(qAbs(tip.x() - shown.left() - arrowTip.x()) <= 15
                     && qAbs(tip.y() - shown.top() - arrowTip.y()) <= 15,
                 qPrintable(QStringLiteral("tip at %1, %2").arg(tip.x()).arg(tip.y())));
        const QRectF tag = w.TwipsOf(w.lblTag[1]);
        QVERIFY(qAbs(tag.center().x() - shown.left() - tagCentre.x()) <= 15);
        QVERIFY(qAbs(tag.center().y() - shown.top() - tagCentre.y()) <= 15);
    }

    void widePicturesScrollWhole()
    {
        CanvasFixture f;
        frmMain& w = f.Show(f.PictureScene());
        w.SetTwips(w.Image1, std::nullopt, std::nullopt, 180000, 500);
        w.Canvas->SetScrollRanges();
        QCOMPARE(w.hsbMovePicHoriz->maximum(), 180000);
        QCOMPARE(w.hsbMovePicHoriz->singleStep(), 1800);
        QCOMPARE(w.hsbMovePicHoriz->minimum(), -8655);
        QCOMPARE(w.hsbMovePicVert->maximum(), 500);
        QCOMPARE(f.Current().HorizMax, 180000);
        QCOMPARE(f.Current().HorizChange, 1800);
    }

    // The fixture's picture (9600 x 7200 twips) is larger than the viewport
    // (8655 x 6255): the largest step at which it fits is -2, and it is centred.
    void fitPictureShowsItWholeAsOneStep()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        s.HorizValue = 3000;
        s.VertValue = 2000;
        s.Image1Left = -3000;
        s.Image1Top = -2000;
        AddArrowTo(s, {.Left = 1000, .Top = 400});
        s.SceneName = QStringLiteral("Pump");
        // Opened as a file is, so that the command becomes an undo step.
        const QString path = f.Folder.File(QStringLiteral("zvqs/fit.zvq"));
        QVERIFY(WriteProjectFile(path, SceneTable{s}, 1, 15).Ok);
        frmMain& w = f.Start();
        w.Files->OpenForEditing({path});
        QVERIFY(w.mnuFitPicture->isEnabled());
        w.mnuFitPicture->trigger();
        QCOMPARE(f.Current().ZoomBuffer, qint16(-2));
        const QRectF picture = w.TwipsOf(w.Image1);
        QCOMPARE(picture, QRectF(488, 248, 7680, 5760));
        QCOMPARE(f.Current().HorizValue, -488);
        QCOMPARE(f.Current().VertValue, -248);
        // The arrow follows the model: zoom -2 from its zoom-0 place.
        QCOMPARE(f.PlaceOf(w.imgArrow[1]),
                 QPointF(ScreenPlace(1000, 480, -2, -488), ScreenPlace(400, 240, -2, -248)));
        QCOMPARE(StackOf(w).undoText(), QStringLiteral("Fit Picture"));
        // Shown again from the record, it looks the same.
        w.Canvas->ShowScene();
        QCOMPARE(w.TwipsOf(w.Image1), picture);
        StackOf(w).undo();
        QCOMPARE(f.Current().ZoomBuffer, qint16(0));
        QCOMPARE(f.Current().HorizValue, 3000);
    }

    void fitNewPicturesFitsOnlyWhenOn()
    {
        CanvasFixture f;
        frmMain& w = f.Show(f.PictureScene());
        const QString photo = WritePhoto(f.Folder);
        QVERIFY(!w.mnuFitNewPictures->isChecked());
        QVERIFY(w.Canvas->ChoosePicture(photo));
        QCOMPARE(f.Current().ZoomBuffer, qint16(0));
        w.mnuFitNewPictures->trigger();
        QVERIFY(w.mnuFitNewPictures->isChecked());
        QVERIFY(w.Canvas->ChoosePicture(photo));
        QCOMPARE(f.Current().ZoomBuffer, qint16(-9));
        QCOMPARE(w.TwipsOf(w.Image1).size(), QSizeF(6000, 4500));
        // A picture within the viewport keeps its natural size.
        QVERIFY(w.Canvas->ChoosePicture(f.Folder.File(QStringLiteral("arrows/holder.jpg"))));
        QCOMPARE(f.Current().ZoomBuffer, qint16(0));
        w.mnuFitNewPictures->trigger();
    }

    // Zoom steps keep the point under the viewport's centre on a picture
    // larger than the viewport; nine un-zoom steps leave the photo in view.
    void zoomKeepsTheCentreAndUnZoomKeepsThePhotoInView()
    {
        CanvasFixture f;
        Scene s = PhotoScene(WritePhoto(f.Folder));
        s.HorizValue = 20000;
        s.VertValue = 15000;
        s.Image1Left = -20000;
        s.Image1Top = -15000;
        frmMain& w = f.Show(s);
        QPointF centre = CentreShare(w);
        for (int k = 0; k < 3; ++k) {
            w.cmdZoom->click();
            const QPointF now = CentreShare(w);
            QVERIFY(qAbs(now.x() - centre.x()) < 0.001 && qAbs(now.y() - centre.y()) < 0.001);
        }
        for (int k = 0; k < 12; ++k) {
            w.cmdUnZoom->click();
            const QRectF picture = w.TwipsOf(w.Image1);
            if (picture.width() > w.PictureAreaWidth && picture.height() > w.PictureAreaHeight) {
                const QPointF now = CentreShare(w);
                QVERIFY(qAbs(now.x() - centre.x()) < 0.001 && qAbs(now.y() - centre.y()) < 0.001);
            } else {
                // In view: no edge past the viewport's far edges.
                QVERIFY2(picture.right() <= w.PictureAreaWidth + 1
                             && picture.bottom() <= w.PictureAreaHeight + 1,
                         qPrintable(QStringLiteral("step %1: %2, %3")
                                        .arg(k)
                                        .arg(picture.right())
                                        .arg(picture.bottom())));
            }
        }
        QCOMPARE(f.Current().ZoomBuffer, qint16(-9));
        QCOMPARE(f.Current().HorizValue, w.hsbMovePicHoriz->value());
    }
};

QUORVANE_TEST(PhotoCanvasTest)
#include "PhotoCanvasTest.moc"
