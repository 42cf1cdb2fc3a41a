#include <QFile>
#include <QPainter>
#include <QTest>

#include "CanvasFixture.h"
#include "TestRegistry.h"
#include "canvas/PictureCache.h"
#include "canvas/PictureFiles.h"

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
                QVERIFY2(Near(screen.pixelColor(at), BlockColour(column, row)),
                         qPrintable(QStringLiteral("block %1, %2").arg(column).arg(row)));
            }
        QVERIFY2(sampled >= 2,
                 qPrintable(QStringLiteral("picture at %1, %2, %3 wide; viewport %4 x %5")
                                .arg(picture.x())
                                .arg(picture.y())
                                .arg(picture.width())
                                .arg(screen.width())
                                .arg(screen.height())));
    }
};

QUORVANE_TEST(PictureCacheTest)
#include "PictureCacheTest.moc"
