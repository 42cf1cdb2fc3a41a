/*
 * Tells picture kinds apart by their opening bytes and judges, without decoding, whether the data
 * reaches as far as the format's structure requires. The kind found by PictureKindOf selects both
 * the test in PictureComplete and the format name for the decoder. The tests look at headers,
 * lengths and markers only; whether the pixels themselves decode is left to the reader.
 */
#include "canvas/PictureCheck.h"

#include <QtEndian>

namespace quorvane {

namespace {

// The caller must have checked that four bytes exist from `at`; nothing is checked here.
quint32 U32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 U16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

bool BitmapComplete(const QByteArray& b)
{
    // 26 bytes cover the 14-byte file header and the shortest picture header of 12, so the reads
    // at 18 to 25 stay inside.
    if (b.size() < 26)
        return false;
    const qint64 dataStart = U32(b, 10);
    const quint32 headerSize = U32(b, 14);
    qint64 width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
    if (headerSize == 12) {  // the old OS/2 header
        width = U16(b, 18);
        height = U16(b, 20);
        bits = U16(b, 24);
    } else if (headerSize >= 40 && b.size() >= 38) {
        width = qint32(U32(b, 18));
        // Read as signed: a negative height marks rows stored from top to bottom.
        height = qint32(U32(b, 22));
        bits = U16(b, 28);
        compression = U32(b, 30);
        imageSize = U32(b, 34);
    } else {
        return false;
    }
    // These bounds also keep the size computed below far inside 64 bits.
    if (width <= 0 || height == 0 || bits <= 0 || bits > 32 || width > (1 << 24)
        || height > (1 << 24) || height < -(1 << 24))
        return false;
    // Rows are padded to four bytes; run-length pictures say their own size.
    const qint64 rows = height < 0 ? -height : height;
    const bool packed = compression == 0 || compression == 3 || compression == 6;
    // A row of 5 pixels at 24 bits has 120 bits: (120 + 31) / 32 is 4 words, so 16 bytes, and 10
    // rows need 160.
    const qint64 pixels = packed ? (width * bits + 31) / 32 * 4 * rows : imageSize;
    return dataStart >= 14 + qint64(headerSize) && dataStart + pixels <= b.size();
}

bool JpegComplete(const QByteArray& b)
{
    // Inside the coded data a 0xFF is always followed by 0x00 or a restart
    // marker, so an end-of-picture marker after the last start-of-scan can only
    // be the real end (a thumbnail's end lies before the main scan).
    const qsizetype scan = b.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    // A missing marker gives -1, which fails the comparison below.
    const qsizetype end = b.lastIndexOf(QByteArrayView("\xFF\xD9", 2));
    return scan > 0 && end > scan;
}

bool PngComplete(const QByteArray& b)
{
    return b.indexOf(QByteArrayView("IEND")) > 8;
}

bool IconComplete(const QByteArray& b)
{
    if (b.size() < 6)
        return false;
    const qsizetype count = U16(b, 4);
    // The whole table must be present before its entries are read: 3 entries need 6 + 48 = 54
    // bytes.
    if (count == 0 || 6 + 16 * count > b.size())
        return false;
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype entry = 6 + 16 * k;
        const qint64 size = U32(b, entry + 8);
        const qint64 offset = U32(b, entry + 12);
        // Both values are widened to 64 bits, so their sum cannot wrap round and pass as small.
        if (size == 0 || offset < 6 + 16 * count || offset + size > b.size())
            return false;
    }
    return true;
}

}  // namespace

const char* PictureFormatName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Bitmap:
        return "bmp";
    case PictureKind::Jpeg:
        return "jpeg";
    case PictureKind::Png:
        return "png";
    case PictureKind::Icon:
        return "ico";
    }
    return "";
}

std::optional<PictureKind> PictureKindOf(const QByteArray& b)
{
    if (b.startsWith("BM"))
        return PictureKind::Bitmap;
    if (b.startsWith(QByteArrayView("\xFF\xD8\xFF", 3)))
        return PictureKind::Jpeg;
    if (b.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n", 8)))
        return PictureKind::Png;
    // The length is given because the signature starts with a zero byte, where a plain C string
    // would end.
    if (b.startsWith(QByteArrayView("\0\0\1\0", 4)))
        return PictureKind::Icon;
    return std::nullopt;
}

bool PictureComplete(const QByteArray& bytes, PictureKind kind)
{
    switch (kind) {
    case PictureKind::Bitmap:
        return BitmapComplete(bytes);
    case PictureKind::Jpeg:
        return JpegComplete(bytes);
    case PictureKind::Png:
        return PngComplete(bytes);
    case PictureKind::Icon:
        return IconComplete(bytes);
    }
    return false;
}

}  // namespace quorvane
