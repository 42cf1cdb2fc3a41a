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

// A mark on the picture, in the picture's pixels.
struct Mark {
    QRectF Place;
    QImage Icon;      // an arrow
    QString Caption;  // a tag
};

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

QImage SceneArt::ScenePicture(const Scene& scene)
{
    if (scene.PicName.isEmpty())
        return QImage();
    const auto picture = ReadPictureFile(
        ScenePicturePath(Sources.ProgramFolder, Sources.ProjectPath, scene.PicName));
    if (!picture || picture->isNull())
        return HolderPicture();
    return *picture;
}

QRectF SceneArt::Draw(QPainter& painter, const QRectF& room, const Scene& scene)
{
    const QImage picture = ScenePicture(scene);
    if (picture.isNull() || room.isEmpty())
        return QRectF();
    const double tpp = Sources.TwipsPerPixel;
    const QRectF pictureRect(QPointF(0, 0), QSizeF(picture.size()));

    // A stored place is the mark's corner in twips from the picture's corner
    // at zoom 0, whatever the zoom and scroll of the scene.
    QList<Mark> marks;
    for (int i = 1; i <= scene.ArrowBound(); ++i) {
        if (!scene.ArrowVisible.value(i) || scene.ArrowStartLeftArray.value(i) == NotPlaced)
            continue;
        const double side = ArrowSide(scene.ArrowSizeArray.value(i)) / tpp;
        const QString icon = DirectionCommandIcon(DirectionWord(scene.ArrowDirectionArray.value(i)),
                                                  scene.ArrowColorArray.value(i));
        marks << Mark{QRectF(scene.ArrowStartLeftArray.value(i) / tpp,
                             scene.ArrowStartTopArray.value(i) / tpp, side, side),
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
        marks << Mark{QRectF(QPointF(scene.lblTagStartLeft.value(i) / tpp,
                                     scene.lblTagStartTop.value(i) / tpp),
                             size),
                      QImage(), caption};
    }
    // A mark that overhangs the picture's edge is drawn whole; one wholly off
    // the picture is not on it.
    QRectF region = pictureRect;
    for (const Mark& m : marks)
        if (m.Place.intersects(pictureRect))
            region |= m.Place;

    const QSizeF fitted = region.size().scaled(room.size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF(room.left() + (room.width() - fitted.width()) / 2, room.top()),
                        fitted);
    const double scale = fitted.width() / region.width();

    // The page needs no more pixels than it shows; a large photograph would
    // otherwise go into the file whole.
    const QSize needed = (pictureRect.size() * scale).toSize().expandedTo(QSize(1, 1));
    const QImage drawn =
        picture.width() > needed.width() * 2
            ? picture.scaled(needed * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : picture;

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.translate(-region.topLeft());
    painter.drawImage(pictureRect, drawn);
    painter.setFont(tagFont);
    for (const Mark& m : marks) {
        if (!m.Place.intersects(pictureRect))
            continue;
        if (m.Caption.isEmpty()) {
            if (!m.Icon.isNull())
                painter.drawImage(m.Place, m.Icon);
            continue;
        }
        painter.fillRect(m.Place, Qt::white);
        painter.setPen(TagText);
        painter.drawText(m.Place, Qt::AlignCenter, m.Caption);
    }
    painter.restore();
    return target;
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

}  // namespace quorvane
