/*
 * Builds small pictures in memory, damages some of them, and checks that the kind is told from the
 * bytes and that a whole file is told from a damaged one. The data function encodes and alters the
 * bytes, and the test after it runs once per row, so no file on disk is involved.
 */
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include "TestRegistry.h"
#include "canvas/PictureCheck.h"

using namespace quorvane;

namespace {

// Red and green stay within 255 only up to 52 x 43 pixels; at the default size they peak at 47 * 5
// = 235 and 39 * 6 = 234.
QByteArray Encoded(const char* format, int w = 48, int h = 40)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(x, y, QColor(x * 5, y * 6, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

}  // namespace

class PictureCheckTest : public QObject {
    Q_OBJECT
private slots:
    void wholeAndCutFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("complete");
        for (const auto& [name, format, kind] : {std::tuple{"bitmap", "BMP", PictureKind::Bitmap},
                                                 std::tuple{"jpeg", "JPG", PictureKind::Jpeg},
                                                 std::tuple{"png", "PNG", PictureKind::Png},
                                                 std::tuple{"icon", "ICO", PictureKind::Icon}}) {
            const QByteArray whole = Encoded(format);
            QTest::newRow(qPrintable(QStringLiteral("%1 whole").arg(name)))
                << whole << int(kind) << true;
            // Keeps the first 60 percent, so the leading bytes still name the kind while the end
            // is lost.
            QTest::newRow(qPrintable(QStringLiteral("%1 cut").arg(name)))
                << whole.left(whole.size() * 6 / 10) << int(kind) << false;
        }
        QTest::newRow("jpeg with bytes after its end")
            << Encoded("JPG") + QByteArray(100, 'x') << int(PictureKind::Jpeg) << true;
        QByteArray farIcon = Encoded("ICO");
        // The first directory entry follows the 6-byte icon header and holds its image offset at
        // byte 12; an offset equal to the file size leaves no image data.
        qToLittleEndian<quint32>(quint32(farIcon.size()), farIcon.data() + 6 + 12);
        QTest::newRow("icon entry beyond the file") << farIcon << int(PictureKind::Icon) << false;
        QByteArray wideBitmap = Encoded("BMP");
        // The width field is at byte 18; the header now claims 40000 x 40 pixels over data for 48
        // x 40.
        qToLittleEndian<qint32>(40000, wideBitmap.data() + 18);
        QTest::newRow("bitmap wider than its data")
            << wideBitmap << int(PictureKind::Bitmap) << false;
        QTest::newRow("bitmap header only")
            << QByteArray("BM") << int(PictureKind::Bitmap) << false;
    }
    void wholeAndCutFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(bool, complete);
        // The kind must be found even in damaged files; only completeness differs.
        QCOMPARE(PictureKindOf(bytes), std::optional<PictureKind>(PictureKind(kind)));
        QCOMPARE(PictureComplete(bytes, PictureKind(kind)), complete);
    }

    void otherBytesAreNoPicture()
    {
        QVERIFY(!PictureKindOf(QByteArray()));
        QVERIFY(!PictureKindOf("GIF89a"));
        QVERIFY(!PictureKindOf("just text"));
    }
};

QUORVANE_TEST(PictureCheckTest)
#include "PictureCheckTest.moc"
