#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace quorvane {

// The canvas's picture element (Image1). It keeps the picture's file and
// natural size and decodes the picture only as it is painted, at the size it
// is painted (through the shared PictureCache), and paints only the part
// that is exposed. The picture always fills the element: the canvas gives
// the element the picture's natural size, or its zoomed size.
class CanvasPicture : public QLabel {
public:
    explicit CanvasPicture(QWidget* parent = nullptr);

    // Shows the picture file `path` of natural size `natural` (in pixels);
    // nothing is decoded yet.
    void ShowFile(const QString& path, QSize natural);
    // Shows a picture already decoded whole from `path`.
    void ShowImage(const QString& path, const QImage& image);
    // Shows the picture file `path` of natural size `natural` of which `image`
    // is decoded already: the whole picture (`part` covers it) at any size,
    // or only `part` of it at natural scale. What a part does not cover is
    // decoded when it is painted.
    void ShowPart(const QString& path, QSize natural, const QImage& image, QRect part);
    // Whether only a part of the picture is decoded yet.
    bool HoldsPart() const { return !Part.isNull(); }
    // No picture.
    void Clear();

    bool HasPicture() const { return !Natural.isEmpty(); }
    QSize NaturalSize() const { return Natural; }
    QString File() const { return Path; }
    // The size, in device pixels, the picture is decoded at for the element
    // as it is now: the element's size, no larger than natural.
    QSize WantedSize() const;
    // The decoded picture the next paint uses, decoded now if needed.
    QImage ShownImage();
    // Decodes now what the element shows within its parent, unless a part
    // decoded already covers it.
    void DecodeShown();

    // The picture at its natural size, as a label's picture: decoded in full
    // when what is held is smaller. A null pixmap gives no picture.
    QPixmap pixmap() const;
    void setPixmap(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The element's rectangle `shown` in the picture's own pixels.
    QRectF InPicture(const QRectF& shown) const;
    bool PartCovers(const QRectF& shown) const;

    QString Path;  // empty for a picture given whole
    QSize Natural{0, 0};
    QImage Decoded;  // the last decode asked for, at its own size
    QImage Whole;    // a picture given whole, without a file
    QImage Part;     // a part decoded at natural scale ...
    QRect PartRect;  // ... lying here in the picture
};

}  // namespace quorvane
