#include <QFile>
#include <QPainter>
#include <QTest>

#include "CanvasFixture.h"
#include "TestRegistry.h"
#include "canvas/PictureCache.h"
#include "canvas/PictureFiles.h"
#include "documents/ProjectFile.h"
#include "viewer/StartReadAhead.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A picture of 8 x 6 blocks, each of its own colour, so a point of the
// picture can be told from any other even after scaling.
QColor BlockColour(int column, int row)
{
    return QColor::fromHsv((column * 45 + row * 7) % 360, 200, 80 + row * 30);
}

QImage BlockPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const double w = size.width() / 8.0;
    const double h = size.height() / 6.0;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column)
            p.fillRect(QRectF(column * w, row * h, w, h), BlockColour(column, row));
    return image;
}

QImage Solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool Near(QColor a, QColor b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Checks the canvas's pixels against the blocks of a BlockPicture of size
// `natural` at every block middle in view; the number of blocks seen.
int CheckBlocksShown(frmMain& w, QSize natural)
{
    const QImage screen = w.Picture2->grab().toImage();
    const QRect picture = w.Image1->geometry();  // in the viewport
    const double scale = picture.width() / double(natural.width());
    int sampled = 0;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column) {
            // The middle of the block, where scaling cannot blur it.
            const QPointF inPicture((column + 0.5) * natural.width() / 8.0,
                                    (row + 0.5) * natural.height() / 6.0);
            const QPoint at =
                (picture.topLeft() + inPicture * scale).toPoint() * screen.devicePixelRatio();
            if (!screen.rect().adjusted(2, 2, -2, -2).contains(at))
                continue;
            ++sampled;
            if (!Near(screen.pixelColor(at), BlockColour(column, row))) {
                qWarning("block %d, %d shows the wrong colour", column, row);
                return -1;
            }
        }
    if (sampled < 2)
        qWarning("picture at %d, %d, %d wide; viewport %d x %d", picture.x(), picture.y(),
                 picture.width(), screen.width(), screen.height());
    return sampled;
}

}  // namespace

class PictureCacheTest : public QObject {
    Q_OBJECT
private slots:
    // Three 100 x 100 pictures fit, a fourth makes the one used longest ago
    // go; a picture larger than the whole cache is read but not kept.
    void keepsWithinItsBytesAndLetsTheLeastRecentlyUsedGo()
    {
        TestFolder folder;
        const QSize size(100, 100);
        const qint64 one = Solid(size, Qt::red).sizeInBytes();
        PictureCache cache(3 * one + one / 2);
        QStringList paths;
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
            paths << folder.File(QLatin1String(name));
            QVERIFY(Solid(size, Qt::red).save(paths.back()));
        }
        for (int i = 0; i < 3; ++i)
            QVERIFY(cache.Read(paths[i], size));
        QVERIFY(cache.Read(paths[0], size));  // a is used again: b is now the oldest
        QVERIFY(cache.Read(paths[3], size));
        QVERIFY(cache.HeldBytes() <= cache.LimitBytes());
        QVERIFY(cache.Holds(paths[0], size));
        QVERIFY(!cache.Holds(paths[1], size));
        QVERIFY(cache.Holds(paths[2], size));
        QVERIFY(cache.Holds(paths[3], size));

        const QString large = folder.File(QStringLiteral("large.png"));
        QVERIFY(Solid(QSize(200, 200), Qt::blue).save(large));
        const auto image = cache.Read(large, QSize(200, 200));
        QVERIFY(image && image->size() == QSize(200, 200));
        QVERIFY(!cache.Holds(large, QSize(200, 200)));
        QVERIFY(cache.HeldBytes() <= cache.LimitBytes());
    }

    // A file changed on disk is read again, whether the cache read it itself
    // or read it ahead; sizes are kept apart.
    void aChangedFileIsReadAgain_data()
    {
        QTest::addColumn<bool>("ahead");
        QTest::newRow("read when asked") << false;
        QTest::newRow("read ahead") << true;
    }
    void aChangedFileIsReadAgain()
    {
        QFETCH(bool, ahead);
        TestFolder folder;
        PictureCache cache(64 * 1024 * 1024);
        const QString path = folder.File(QStringLiteral("valve.png"));
        QVERIFY(Solid(QSize(80, 60), Qt::red).save(path));
        if (ahead) {
            cache.ReadAhead({{path, 0.5}});
            cache.WaitUntilIdle();
            QVERIFY(cache.Holds(path, QSize(40, 30)));
        }
        QCOMPARE(cache.Read(path, QSize(40, 30))->pixelColor(5, 5), QColor(Qt::red));

        // Same size in bytes and pixels; only the colour and the time differ.
        QVERIFY(Solid(QSize(80, 60), Qt::green).save(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(!cache.Holds(path, QSize(40, 30)));
        if (ahead) {
            cache.ReadAhead({{path, 0.5}});
            cache.WaitUntilIdle();
        }
        QCOMPARE(cache.Read(path, QSize(40, 30))->pixelColor(5, 5), QColor(Qt::green));
        QCOMPARE(cache.Read(path, QSize(80, 60))->size(), QSize(80, 60));

        QVERIFY(QFile::remove(path));
        QVERIFY(!cache.Read(path, QSize(40, 30)));
    }

    // A scene zoomed out decodes its picture at the size it is shown; the
    // picture's natural size in twips is the same at every zoom.
    void decodesAtTheShownSize_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom -9: a tenth") << -9;
        QTest::newRow("zoom -5: half") << -5;
        QTest::newRow("zoom 0: natural") << 0;
        QTest::newRow("zoom 4: natural, stretched when painted") << 4;
    }
    void decodesAtTheShownSize()
    {
        QFETCH(int, zoom);
        CanvasFixture f;
        const QSize natural(2000, 1500);
        const QString path = f.Folder.File(QStringLiteral("pictures/photo.jpg"));
        QVERIFY(BlockPicture(natural).save(path, "JPEG", 90));
        Scene s = f.PictureScene();
        s.PicName = path;
        s.ZoomBuffer = qint16(zoom);
        frmMain& w = f.Show(s);

        QCOMPARE(w.PictureWidth, float(natural.width() * 15));
        QCOMPARE(w.PictureHeight, float(natural.height() * 15));
        QCOMPARE(w.Image1->NaturalSize(), natural);
        const QSizeF shown = QSizeF(w.Image1->size()) * w.Image1->devicePixelRatioF();
        const QSize decoded = w.Image1->ShownImage().size();
        const QSizeF expected = shown.boundedTo(QSizeF(natural));
        QVERIFY2(qAbs(decoded.width() - expected.width()) <= 2
                     && qAbs(decoded.height() - expected.height()) <= 2,
                 qPrintable(QStringLiteral("decoded %1 x %2, shown %3 x %4")
                                .arg(decoded.width())
                                .arg(decoded.height())
                                .arg(shown.width())
                                .arg(shown.height())));
    }

    // What the canvas shows at a point is the picture's pixel there, zoomed
    // and scrolled alike.
    void showsThePictureAtItsPlace_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("scroll");  // twips, both bars
        QTest::newRow("natural") << 0 << 0;
        QTest::newRow("zoomed out, scrolled") << -6 << 600;
        QTest::newRow("zoomed in, scrolled") << 8 << 1500;
    }
    void showsThePictureAtItsPlace()
    {
        QFETCH(int, zoom);
        QFETCH(int, scroll);
        CanvasFixture f;
        const QSize natural(1600, 1200);
        const QString path = f.Folder.File(QStringLiteral("pictures/blocks.png"));
        QVERIFY(BlockPicture(natural).save(path));
        Scene s = f.PictureScene();
        s.PicName = path;
        s.ZoomBuffer = qint16(zoom);
        s.HorizMin = s.VertMin = -32767;
        s.HorizValue = s.VertValue = qint16(scroll);
        s.Image1Left = s.Image1Top = qint16(-scroll);
        frmMain& w = f.Show(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(CheckBlocksShown(w, natural) >= 2);
    }

    // A viewer's start decodes of a large picture at natural size only the
    // part in view; what it shows is the picture all the same, there and
    // once scrolled or zoomed beyond that part.
    void aViewerStartShowsThePartItDecoded_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("scroll");  // twips, both bars
        QTest::addColumn<bool>("part");   // only a part is decoded at the start
        QTest::newRow("natural") << 0 << 0 << true;
        QTest::newRow("natural, scrolled") << 0 << 6000 << true;
        QTest::newRow("zoomed in") << 2 << 1500 << true;
        QTest::newRow("zoomed out: the whole, small") << -6 << 600 << false;
    }
    void aViewerStartShowsThePartItDecoded()
    {
        QFETCH(int, zoom);
        QFETCH(int, scroll);
        QFETCH(bool, part);
        CanvasFixture f;
        const QSize natural(2400, 1800);
        const QString path = f.Folder.File(QStringLiteral("pictures/blocks.png"));
        QVERIFY(BlockPicture(natural).save(path));
        Scene s = f.PictureScene();
        s.PicName = path;
        s.ZoomBuffer = qint16(zoom);
        s.HorizMin = s.VertMin = -32767;
        s.HorizMax = natural.width() * 15 * 3;
        s.VertMax = natural.height() * 15 * 3;
        s.HorizValue = s.VertValue = scroll;
        s.Image1Left = s.Image1Top = -scroll;
        const QString project = f.Folder.File(QStringLiteral("big.zvq"));
        QVERIFY(WriteProjectFile(project, SceneTable{s}, 1, 15).Ok);
        frmMain& w = f.Start(project);
        QCOMPARE(w.Image1->HoldsPart(), part);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(CheckBlocksShown(w, natural) >= 2);
        // Far beyond the part: the rest is decoded as it comes into view.
        w.hsbMovePicHoriz->setValue(w.Image1->width() * 15 - 9000);
        w.hsbMovePicVert->setValue(w.Image1->height() * 15 - 6000);
        QCoreApplication::processEvents();
        QVERIFY(CheckBlocksShown(w, natural) >= 2);
        QVERIFY(!w.Image1->HoldsPart());
    }

    // What a start decodes: the whole picture small below natural size, the
    // part a screen shows from the scroll values at natural size and above.
    void aStartPlansToDecodeWhatItShows_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("scroll");  // twips, both bars
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("part");
        const QSize photo(4000, 3000);
        const QRect whole(0, 0, 4000, 3000);
        QTest::newRow("natural, top left") << photo << 0 << 0 << photo << QRect(0, 0, 1281, 1025);
        QTest::newRow("natural, scrolled 100 px") << photo << 0 << 1500 << photo
                                                  << QRect(100, 100, 1281, 1025);
        QTest::newRow("natural, far end: cut at the edges")
            << photo << 0 << 2900 * 15 << photo << QRect(2900, 2900, 1100, 100);
        QTest::newRow("moved out of view: the whole") << photo << 0 << 3500 * 15 << photo << whole;
        QTest::newRow("moved right and down: from the corner")
            << photo << 0 << -3000 << photo << QRect(0, 0, 1281, 1025);
        QTest::newRow("twice the size") << photo << 10 << 3000 << photo
                                        << QRect(100, 100, 641, 513);
        QTest::newRow("zoomed out") << photo << -5 << 0 << QSize(2000, 1500) << whole;
        QTest::newRow("small picture: whole") << QSize(640, 480) << 0 << 0 << QSize(640, 480)
                                              << QRect(0, 0, 640, 480);
    }
    void aStartPlansToDecodeWhatItShows()
    {
        QFETCH(QSize, natural);
        QFETCH(int, zoom);
        QFETCH(int, scroll);
        QFETCH(QSize, size);
        QFETCH(QRect, part);
        const auto plan = StartReadAhead::PlanRead(natural, zoom, scroll, scroll);
        QCOMPARE(plan.Size, size);
        QCOMPARE(plan.Part, part);
    }
};

QUORVANE_TEST(PictureCacheTest)
#include "PictureCacheTest.moc"
