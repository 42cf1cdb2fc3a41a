// The booklet, drawn from the scene records: no scene is shown on the canvas,
// nothing is asked and nothing in the table changes.
#include "search/BookletPages.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <cmath>

#include "canvas/ArrowLooks.h"
#include "canvas/CanvasCoordinates.h"
#include "canvas/PictureFiles.h"
#include "canvas/SceneTextFont.h"
#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "documents/ProjectFileSyntax.h"
#include "documents/SafeFiles.h"
#include "search/BookletPicture.h"

namespace quorvane {

namespace {

// A page shows this much of a scene's information at most; a megabyte of it
// would take minutes to lay out and could never fit the page anyway.
constexpr qsizetype BookletInformationLimit = 4000;

// The tag look of the canvas: bold 9.75 point text, magenta on white.
constexpr double TagPointSize = 9.75;
const QColor TagText(0xFF, 0x00, 0xFF);

void DrawWrapped(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment align)
{
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(box, text, option);
}

QString DirectionWord(const QString& direction)
{
    switch (DirectionAction(direction)) {
    case ArrowAction::Up:
        return QStringLiteral("up");
    case ArrowAction::Down:
        return QStringLiteral("down");
    case ArrowAction::Left:
        return QStringLiteral("left");
    default:
        return QStringLiteral("right");
    }
}

// The least a reader can use on an A4 page: tag text of 8 points, and an
// arrow 6 mm long, which an arrow icon draws across nearly all of a 7 mm
// square (its tail starts a little in from the far side).
constexpr double LeastTagPoints = 8;
constexpr double LeastArrowSquareMm = 7;

// A mark on the picture, in the picture's pixels.
struct Mark {
    QRectF Place;
    QPointF Anchor;  // the spot it marks: an arrow's tip, where a tag's text starts
    // The page units per picture pixel at which it is just large enough to use.
    double Need = 0;
    QImage Icon;      // an arrow
    QString Caption;  // a tag
};

// An arrow icon's tip lies in the middle of the side it points to.
QPointF ArrowTip(const QRectF& place, ArrowAction direction)
{
    switch (direction) {
    case ArrowAction::Up:
        return QPointF(place.center().x(), place.top());
    case ArrowAction::Down:
        return QPointF(place.center().x(), place.bottom());
    case ArrowAction::Left:
        return QPointF(place.left(), place.center().y());
    default:
        return QPointF(place.right(), place.center().y());
    }
}

// The mark's place drawn `grow` times its size about the spot it marks.
QRectF Grown(const Mark& m, double grow)
{
    return QRectF(m.Anchor + (m.Place.topLeft() - m.Anchor) * grow, m.Place.size() * grow);
}

// What the picture and its marks cover, the marks `grow` times their size.
QRectF Covered(const QRectF& pictureRect, const QList<Mark>& marks, double grow)
{
    QRectF region = pictureRect;
    for (const Mark& m : marks)
        region |= grow == 1 ? m.Place : Grown(m, grow);
    return region;
}

// Where the picture goes in the room and how large its marks are drawn.
struct PictureLayout {
    QRectF Region;     // in picture pixels: the picture and its marks
    double Scale = 1;  // page units per picture pixel
    double Grow = 1;   // how many times their own size the marks are drawn
    QRectF Target;     // the region on the page
};

// The whole picture as large as the room allows, its marks as they were put;
// where that leaves a mark smaller than a reader can use, the marks grow
// about the spots they mark until the smallest is large enough, and the
// picture gives way to keep them on it. `need` is the page units per picture
// pixel that the largest of the marks' needs asks for.
PictureLayout LayOut(const QRectF& pictureRect, const QList<Mark>& marks, const QRectF& room,
                     double need)
{
    PictureLayout layout;
    layout.Region = Covered(pictureRect, marks, 1);
    const QSizeF fitted = layout.Region.size().scaled(room.size(), Qt::KeepAspectRatio);
    layout.Scale = fitted.width() / layout.Region.width();
    if (need > layout.Scale) {
        // Grown marks take page room of their own, so the scale that fits is
        // smaller; a smaller scale only grows them further. Their page size
        // is fixed (need), the picture's shrinks with the scale, so the
        // covered width only falls as the scale does: halve the interval.
        const auto fits = [&](double scale) {
            const QSizeF size = Covered(pictureRect, marks, need / scale).size() * scale;
            return size.width() <= room.width() + 1e-6 && size.height() <= room.height() + 1e-6;
        };
        double fitting = layout.Scale / 4;  // marks wider than the page: clipped there
        double tooLarge = layout.Scale;
        if (fits(tooLarge)) {
            fitting = tooLarge;  // grown, they still lie within the picture
        } else if (fits(fitting)) {
            for (int i = 0; i < 40; ++i) {
                const double middle = (fitting + tooLarge) / 2;
                (fits(middle) ? fitting : tooLarge) = middle;
            }
        }
        layout.Scale = fitting;
        layout.Grow = need / fitting;
        layout.Region = Covered(pictureRect, marks, layout.Grow);
    }
    const QSizeF size = layout.Region == Covered(pictureRect, marks, 1)
                            ? fitted
                            : layout.Region.size() * layout.Scale;
    layout.Target =
        QRectF(QPointF(room.left() + (room.width() - size.width()) / 2, room.top()), size);
    return layout;
}

QFont TagFont(int twipsPerPixel)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // Points to pixels of the file's screen: 1440 twips an inch, 72 points.
    font.setPixelSize(qMax(1, int(std::lround(TagPointSize * 20.0 / twipsPerPixel))));
    font.setBold(true);
    return font;
}

QFont SceneTextFontOf(const Scene& scene)
{
    QFont font;
    const SceneTextFont f = ReadSceneTextFont(scene);
    if (f.Name)
        font.setFamily(*f.Name);
    if (f.Size && *f.Size > 0 && *f.Size < 1000)
        font.setPointSizeF(*f.Size);
    if (f.Bold)
        font.setBold(*f.Bold);
    if (f.Italic)
        font.setItalic(*f.Italic);
    return font;
}

QColor SceneTextColourOf(const Scene& scene)
{
    const SceneTextFont f = ReadSceneTextFont(scene);
    if (!f.Color)
        return Qt::black;
    return QColor(int(*f.Color & 0xFF), int((*f.Color >> 8) & 0xFF), int((*f.Color >> 16) & 0xFF));
}

}  // namespace

int FileTwipsPerPixel(const SceneTable& scenes, int fallback)
{
    if (scenes.isEmpty() || scenes[0].TagToolTip.isEmpty())
        return fallback;
    const auto stored = ParseDecimal(scenes[0].TagToolTip[0].toUtf8());
    if (!stored || !(*stored >= 1 && *stored <= 1440))
        return fallback;
    return int(std::lround(*stored));
}

SceneArt::SceneArt(BookletSources sources) : Sources(std::move(sources))
{
    Sources.TwipsPerPixel = qMax(1, Sources.TwipsPerPixel);
}

QImage SceneArt::Icon(const QString& fileName)
{
    const QString key = fileName.toLower();
    if (const auto found = Icons.constFind(key); found != Icons.constEnd())
        return *found;
    const QString path =
        FindFileAnyCase(Sources.ProgramFolder + QStringLiteral("/arrows/") + fileName);
    const auto icon = path.isEmpty() ? std::nullopt : ReadPictureFile(path);
    Icons.insert(key, icon ? *icon : QImage());
    return Icons.value(key);
}

QImage SceneArt::HolderPicture()
{
    if (!Holder) {
        const auto holder = ReadPictureFile(HolderPicturePath(Sources.ProgramFolder));
        if (holder && !holder->isNull()) {
            Holder = *holder;
        } else {
            // Without the program's placeholder a grey field stands in.
            QImage stand(320, 240, QImage::Format_RGB32);
            stand.fill(QColor(0x80, 0x80, 0x80));
            Holder = stand;
        }
    }
    return *Holder;
}

BookletPicture SceneArt::ScenePicture(const Scene& scene)
{
    if (scene.PicName.isEmpty())
        return BookletPicture();
    const auto picture = BookletPicture::Read(
        ScenePicturePath(Sources.ProgramFolder, Sources.ProjectPath, scene.PicName));
    if (!picture || picture->IsNull())
        return BookletPicture::Of(HolderPicture());
    return *picture;
}

QRectF SceneArt::Draw(QPainter& painter, const QRectF& room, const Scene& scene)
{
    const BookletPicture picture = ScenePicture(scene);
    if (picture.IsNull() || room.isEmpty())
        return QRectF();
    const double tpp = Sources.TwipsPerPixel;
    const QRectF pictureRect(QPointF(0, 0), QSizeF(picture.Size()));
    // Page units a mark must take at least, from the page's own resolution.
    const double dpi = painter.device() ? painter.device()->logicalDpiX() : 72;
    const double leastTag = LeastTagPoints * dpi / 72;
    const double leastArrow = LeastArrowSquareMm * dpi / 25.4;

    // A stored place is the mark's corner in twips from the picture's corner
    // at zoom 0, whatever the zoom and scroll of the scene.
    QList<Mark> marks;
    for (int i = 1; i <= scene.ArrowBound(); ++i) {
        if (!scene.ArrowVisible.value(i) || scene.ArrowStartLeftArray.value(i) == NotPlaced)
            continue;
        const double side = ArrowSide(scene.ArrowSizeArray.value(i)) / tpp;
        const QString direction = scene.ArrowDirectionArray.value(i);
        const QString icon =
            DirectionCommandIcon(DirectionWord(direction), scene.ArrowColorArray.value(i));
        const QRectF place(scene.ArrowStartLeftArray.value(i) / tpp,
                           scene.ArrowStartTopArray.value(i) / tpp, side, side);
        marks << Mark{place, ArrowTip(place, DirectionAction(direction)), leastArrow / side,
                      Icon(icon), QString()};
    }
    const QFont tagFont = TagFont(Sources.TwipsPerPixel);
    const QFontMetricsF tagMetrics(tagFont);
    for (int i = 1; i <= scene.TagBound(); ++i) {
        if (!scene.TagVisible.value(i) || scene.lblTagStartLeft.value(i) == NotPlaced)
            continue;
        const QString verbage = scene.TagVerbage.value(i);
        const QString caption = verbage.isEmpty() ? QStringLiteral("TAG") : verbage;
        const QSizeF size =
            tagMetrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignCenter, caption).size();
        const QPointF corner(scene.lblTagStartLeft.value(i) / tpp,
                             scene.lblTagStartTop.value(i) / tpp);
        marks << Mark{QRectF(corner, size), corner, leastTag / tagFont.pixelSize(), QImage(),
                      caption};
    }
    // A mark that overhangs the picture's edge is drawn whole; one wholly off
    // the picture is not on it.
    marks.removeIf([&](const Mark& m) { return !m.Place.intersects(pictureRect); });
    double need = 0;
    for (const Mark& m : marks)
        need = qMax(need, m.Need);
    const PictureLayout layout = LayOut(pictureRect, marks, room, need);

    // The page needs no more pixels than print shows; a large photograph
    // would otherwise go into the file whole.
    QImage drawn = PrintPicture(picture, pictureRect.size() * layout.Scale / qMax(1.0, dpi));
    if (drawn.isNull())
        drawn = HolderPicture();  // its header was sound, its pixels are not

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (layout.Grow > 1)
        painter.setClipRect(room);
    painter.translate(layout.Target.topLeft());
    painter.scale(layout.Scale, layout.Scale);
    painter.translate(-layout.Region.topLeft());
    painter.drawImage(pictureRect, drawn);
    painter.setFont(tagFont);
    for (const Mark& m : marks) {
        if (layout.Grow > 1) {
            painter.save();
            painter.translate(m.Anchor);
            painter.scale(layout.Grow, layout.Grow);
            painter.translate(-m.Anchor);
        }
        if (m.Caption.isEmpty()) {
            if (!m.Icon.isNull())
                painter.drawImage(m.Place, m.Icon);
        } else {
            painter.fillRect(m.Place, Qt::white);
            painter.setPen(TagText);
            painter.drawText(m.Place, Qt::AlignCenter, m.Caption);
        }
        if (layout.Grow > 1)
            painter.restore();
    }
    painter.restore();
    return layout.Target;
}

void DrawBookletPage(QPainter& painter, const QRectF& page, const Scene& scene, SceneArt& art)
{
    const double gap = page.height() * 0.02;
    double top = page.top();

    QFont heading;
    heading.setPointSizeF(16);
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(Qt::black);
    const double headingHeight = painter.fontMetrics().lineSpacing() * 1.5;
    painter.drawText(
        QRectF(page.left(), top, page.width(), headingHeight),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        painter.fontMetrics().elidedText(scene.SceneName, Qt::ElideRight, int(page.width())));
    top += headingHeight + gap;

    // The whole picture, as large as half the page allows.
    const QRectF drawn =
        art.Draw(painter, QRectF(page.left(), top, page.width(), page.height() * 0.5), scene);
    if (!drawn.isEmpty())
        top = drawn.bottom() + gap;

    // The scene text in its own font and colour, centred, as under the canvas.
    if (!scene.SceneText.isEmpty()) {
        painter.setFont(SceneTextFontOf(scene));
        painter.setPen(SceneTextColourOf(scene));
        const QRectF box(page.left(), top, page.width(), page.height() * 0.12);
        QString text = scene.SceneText.left(BookletInformationLimit);
        text.replace(QStringLiteral("~~"), QStringLiteral("\r"));
        DrawWrapped(painter, box, text, Qt::AlignHCenter);
        top += box.height() + gap;
    }

    QFont body;
    body.setPointSizeF(10);
    painter.setFont(body);
    painter.setPen(Qt::black);
    QString information = DecodeLineBreaks(scene.Information);
    if (information.size() > BookletInformationLimit)
        information = information.left(BookletInformationLimit) + QChar(0x2026);
    const QRectF box(page.left(), top, page.width(), qMax(0.0, page.bottom() - top));
    painter.save();
    painter.setClipRect(box);
    DrawWrapped(painter, box, information, Qt::AlignLeft);
    painter.restore();
}

std::optional<QByteArray> BookletBytes(const SceneTable& scenes, const BookletSources& sources,
                                       const std::function<bool(int, int)>& keepGoing)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    const int total = int(scenes.size());
    SceneArt art(sources);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(150);
        writer.setTitle(FileNameOfPath(sources.ProjectPath));
        QPainter painter(&writer);
        const double margin = writer.width() * 0.06;
        const QRectF page(margin, margin, writer.width() - 2 * margin,
                          writer.height() - 2 * margin);
        for (int i = 0; i < total; ++i) {
            if (keepGoing && !keepGoing(i, total))
                return std::nullopt;
            if (i > 0)
                writer.newPage();
            DrawBookletPage(painter, page, scenes[i], art);
        }
        painter.end();
    }
    return pdf.data();
}

BookletResult WriteBooklet(const QString& path, const SceneTable& scenes,
                           const BookletSources& sources,
                           const std::function<bool(int, int)>& keepGoing)
{
    BookletResult result;
    const auto bytes = BookletBytes(scenes, sources, keepGoing);
    if (!bytes) {
        result.Outcome = BookletResult::Cancelled;
        return result;
    }
    result.Failure = WriteFileSafely(path, *bytes, LinkHandling::ReplaceLink);
    result.Outcome = result.Failure.isEmpty() ? BookletResult::Written : BookletResult::Failed;
    return result;
}

QString BookletFailedText(const QString& path, const QString& reason)
{
    return QStringLiteral("The booklet could not be written to ") + ElidedPath(path)
           + QStringLiteral(": ") + reason;
}

QString BookletWrittenText(const QString& path)
{
    return QStringLiteral("The booklet was written to ") + ElidedPath(path) + QStringLiteral(".");
}

}  // namespace quorvane
