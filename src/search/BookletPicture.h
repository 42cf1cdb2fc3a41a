#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

namespace quorvane {

// A scene's picture as a booklet takes it: read and measured first, decoded
// only once the page knows how large it draws it, so a 4000 x 3000 photo
// drawn a few inches wide is never decoded whole.
class BookletPicture {
public:
    // The picture file at path, read but not decoded; nothing when it is
    // missing, not a picture, damaged or larger than a picture may be.
    static std::optional<BookletPicture> Read(const QString& path);
    // A picture already in memory (the placeholder).
    static BookletPicture Of(const QImage& image);

    QSize Size() const { return Natural; }
    bool IsNull() const { return Natural.isEmpty(); }

    // The picture at no more than `atMost` pixels, its shape kept; a null
    // image when it cannot be decoded after all.
    QImage Decoded(QSize atMost) const;

private:
    QSize Natural;
    QByteArray Bytes;  // the file's, decoded on demand
    QByteArray Format;
    QImage Whole;  // held when the picture came from memory
};

// Dots per inch a booklet gives a picture at most: print resolution.
constexpr double BookletPictureDpi = 300;
// Fewer than this and a photo looks coarse on paper; below it the byte
// budget gives way.
constexpr double BookletPictureLeastDpi = 120;
// What one picture may add to the booklet's file, so that a booklet of ten
// phone photos stays below 3 MB with its text and fonts.
constexpr qint64 BookletPictureBudget = 256 * 1024;

// The picture as it goes into the PDF when drawn `drawnInches` large: at
// most BookletPictureDpi, and fewer pixels where its detail would take more
// than BookletPictureBudget (never under BookletPictureLeastDpi).
QImage PrintPicture(const BookletPicture& picture, QSizeF drawnInches);

}  // namespace quorvane
