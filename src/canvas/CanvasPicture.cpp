#include "canvas/CanvasPicture.h"

#include <QPaintEvent>
#include <QPainter>

#include "canvas/PictureCache.h"

namespace quorvane {

CanvasPicture::CanvasPicture(QWidget* parent) : QLabel(parent) {}

void CanvasPicture::ShowFile(const QString& path, QSize natural)
{
    if (path != Path)
        Decoded = QImage();
    Path = path;
    Natural = natural;
    Whole = QImage();
    Part = QImage();
    update();
}

void CanvasPicture::ShowPart(const QString& path, QSize natural, const QImage& image, QRect part)
{
    if (part == QRect(QPoint(0, 0), natural)) {
        if (image.size() == natural) {
            ShowImage(path, image);
        } else {
            // The whole picture, small: served from the cache when painted.
            PictureCache::Shared().Keep(path, image);
            ShowFile(path, natural);
        }
        return;
    }
    ShowFile(path, natural);
    Decoded = QImage();
    Part = image;
    PartRect = part;
}

void CanvasPicture::ShowImage(const QString& path, const QImage& image)
{
    PictureCache::Shared().Keep(path, image);
    Path = path;
    Natural = image.size();
    Decoded = image;
    Whole = QImage();
    Part = QImage();
    update();
}

void CanvasPicture::Clear()
{
    Path.clear();
    Natural = QSize(0, 0);
    Decoded = QImage();
    Whole = QImage();
    Part = QImage();
    update();
}

QSize CanvasPicture::WantedSize() const
{
    return DecodeSize(Natural, QSizeF(size()) * devicePixelRatioF());
}

QImage CanvasPicture::ShownImage()
{
    if (!Whole.isNull())
        return Whole;
    const QSize wanted = WantedSize();
    if (wanted.isEmpty() || Decoded.size() == wanted)
        return Decoded;
    // A file that can no longer be read leaves the last decode showing, as a
    // picture once loaded stays in its element.
    if (const auto image = PictureCache::Shared().Read(Path, wanted); image && !image->isNull())
        Decoded = *image;
    return Decoded;
}

QRectF CanvasPicture::InPicture(const QRectF& shown) const
{
    const QRectF target = rect();
    const double sx = Natural.width() / target.width();
    const double sy = Natural.height() / target.height();
    return QRectF((shown.left() - target.left()) * sx, (shown.top() - target.top()) * sy,
                  shown.width() * sx, shown.height() * sy);
}

bool CanvasPicture::PartCovers(const QRectF& shown) const
{
    // A part is of use only where the picture is drawn from its natural size.
    return !Part.isNull() && !shown.isEmpty() && WantedSize() == Natural
           && QRectF(PartRect).contains(InPicture(shown));
}

void CanvasPicture::DecodeShown()
{
    QRectF shown = rect();
    if (const QWidget* parent = parentWidget())
        shown = shown.intersected(QRectF(mapFromParent(QPoint(0, 0)), QSizeF(parent->size())));
    if (!PartCovers(shown))
        ShownImage();
}

QPixmap CanvasPicture::pixmap() const
{
    if (!Whole.isNull())
        return QPixmap::fromImage(Whole);
    if (!HasPicture())
        return QPixmap();
    if (Decoded.size() == Natural)
        return QPixmap::fromImage(Decoded);
    const auto image = PictureCache::Shared().Read(Path, Natural);
    return image ? QPixmap::fromImage(*image) : QPixmap();
}

void CanvasPicture::setPixmap(const QPixmap& picture)
{
    Clear();
    if (picture.isNull())
        return;
    Whole = picture.toImage();
    Natural = Whole.size();
}

void CanvasPicture::paintEvent(QPaintEvent* event)
{
    if (!HasPicture())
        return;
    const QRectF target = rect();
    const QRectF exposed = target.intersected(QRectF(event->rect()));
    if (exposed.isEmpty() || target.isEmpty())
        return;
    QImage image;
    QRectF source;
    if (PartCovers(exposed)) {
        image = Part;
        source = InPicture(exposed).translated(-PartRect.topLeft());
    } else {
        // Scrolled or zoomed past the part decoded ahead: from now on the
        // whole picture is decoded as any other.
        Part = QImage();
        image = ShownImage();
        if (image.isNull())
            return;
        const double sx = image.width() / target.width();
        const double sy = image.height() / target.height();
        source = QRectF((exposed.left() - target.left()) * sx, (exposed.top() - target.top()) * sy,
                        exposed.width() * sx, exposed.height() * sy);
    }
    const double sx = source.width() / exposed.width();
    const double sy = source.height() / exposed.height();
    QPainter painter(this);
    // Decoded at the shown size, the picture is copied pixel for pixel;
    // larger than natural, only the exposed part is scaled.
    const double ratio = devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          qAbs(sx - ratio) > 1e-6 || qAbs(sy - ratio) > 1e-6);
    painter.drawImage(exposed, image, source);
}

}  // namespace quorvane
