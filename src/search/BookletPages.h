#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

#include "model/Scene.h"
#include "search/BookletPicture.h"

class QPainter;

namespace quorvane {

// What a booklet draws its scenes with, besides their records. It never needs
// the window: every page comes from a record alone.
struct BookletSources {
    QString ProgramFolder;  // the arrow icons and the placeholder picture
    QString ProjectPath;    // the tutorial and the demo take pictures from the sample folder
    // Stored places are twips of the screen the file was made on; at this many
    // twips to a pixel they sit where its author put them on the picture.
    int TwipsPerPixel = 15;
};

// The twips per pixel the file was written at (scene 0 keeps it), or fallback
// when it is missing or no usable number.
int FileTwipsPerPixel(const SceneTable& scenes, int fallback);

// Draws scenes' pictures with their marks, reading each arrow icon and the
// placeholder once for the whole booklet.
class SceneArt {
public:
    explicit SceneArt(BookletSources sources);

    // The scene's whole picture, fitted into room with its shape kept and
    // centred at room's top, with every visible, placed arrow and tag at its
    // place on it. Marks too small to read at the page's resolution are
    // drawn larger about the spots they mark (an arrow's tip, the start of a
    // tag's text). A picture that cannot be read is drawn as the
    // placeholder; a scene without a picture draws nothing. Returns the
    // rectangle used.
    QRectF Draw(QPainter& painter, const QRectF& room, const Scene& scene);

    // The picture the scene shows in a booklet, read but not yet decoded.
    BookletPicture ScenePicture(const Scene& scene);

private:
    BookletSources Sources;
    QHash<QString, QImage> Icons;  // by lower-case file name
    std::optional<QImage> Holder;
    QImage Icon(const QString& fileName);
    QImage HolderPicture();
};

// One page: the scene's name, its picture, its scene text, its information.
void DrawBookletPage(QPainter& painter, const QRectF& page, const Scene& scene, SceneArt& art);

// The booklet of the scenes as PDF bytes, one A4 page per scene.
// keepGoing(done, total) is asked before each page; false cancels and gives
// nothing.
std::optional<QByteArray> BookletBytes(const SceneTable& scenes, const BookletSources& sources,
                                       const std::function<bool(int, int)>& keepGoing = {});

struct BookletResult {
    enum { Written, Cancelled, Failed } Outcome = Written;
    QString Failure;  // why the file could not be written
};

// Makes the booklet, then replaces the file at path with it through the safe
// write: nothing reaches path unless the whole booklet does.
BookletResult WriteBooklet(const QString& path, const SceneTable& scenes,
                           const BookletSources& sources,
                           const std::function<bool(int, int)>& keepGoing = {});

// "The booklet could not be written to PATH: REASON"
QString BookletFailedText(const QString& path, const QString& reason);
// "The booklet was written to PATH."
QString BookletWrittenText(const QString& path);

}  // namespace quorvane
