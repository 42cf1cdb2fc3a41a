/*
 * Decodes a starting viewer's pictures on a worker thread and hands them to callers that ask by
 * path. The worker first publishes the list of paths, then fills in one entry after another,
 * signalling Changed at each stage; callers sleep on Changed until the stage they need is reached.
 * Lock guards the shared list and flags, but decoding runs outside it. A result counts only while
 * the file's stamp still matches; otherwise the caller's own thread reads the picture.
 */
#include "viewer/StartReadAhead.h"

#include <QFileInfo>

#include <algorithm>

#include "canvas/PictureFiles.h"
#include "canvas/ZoomSteps.h"
#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "viewer/CommandLine.h"

namespace quorvane {

StartReadAhead::StartReadAhead(const QString& commandLine, const QString& programFolder)
    : Worker([this, commandLine, programFolder] { ReadAhead(commandLine, programFolder); })
{
}

StartReadAhead::~StartReadAhead()
{
    // Waits out a decode in progress; the members the worker uses are destroyed only after this
    // body.
    Worker.join();
}

StartReadAhead::FileStamp StartReadAhead::StampOf(const QString& path)
{
    const QFileInfo info(path);
    // A missing file gets the default stamp with size -1, so a file that appears or vanishes
    // between two looks compares as changed.
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified(), info.metadataChangeTime()};
}

void StartReadAhead::ReadAhead(const QString& commandLine, const QString& programFolder)
{
    // The same choice the start makes: the file's first scene, then the
    // scene named in the second field.
    const QStringList fields = SplitCommandLine(commandLine);
    const QString file = fields.value(0);
    QStringList paths;
    QList<const Scene*> scenes;
    ReadResult read;
    if (!file.isEmpty()) {
        read = ReadProjectFile(file, programFolder);
        if (read.Ok()) {
            QList<int> shown{0};
            if (const int named = fields.size() >= 2 ? SceneNamedIn(read.Scenes, fields[1]) : -1;
                named >= 0)
                shown << named;
            for (const int i : shown) {
                const QString path = ScenePicturePath(programFolder, file, read.Scenes[i].PicName);
                // A scene without a picture needs no read; a picture shown twice, one.
                if (path.isEmpty() || paths.contains(path))
                    continue;
                paths << path;
                // Points into read.Scenes, so read must outlive the decoding loop below and its
                // list must stay unmodified.
                scenes << &read.Scenes[i];
            }
        }
    }
    {
        const std::lock_guard hold(Lock);
        for (const QString& path : paths)
            Entries.append({.Path = path});
        // Set even when no file was named or the project could not be read; otherwise callers
        // waiting for the paths would never wake.
        PathsKnown = true;
    }
    Changed.notify_all();

    // The list no longer grows once the paths are known, so indexes here and references held by
    // waiting callers stay valid.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // Stamped before reading, so a change during the read is seen.
        const FileStamp stamp = StampOf(paths[i]);
        const Scene& scene = *scenes[i];
        std::optional<QImage> image;
        QSize natural;
        QRect part;
        if (const std::optional<QSize> size = ReadPictureSize(paths[i]); size) {
            const Plan plan = PlanRead(*size, scene.ZoomBuffer, scene.HorizValue, scene.VertValue);
            const bool whole = plan.Part == QRect(QPoint(0, 0), *size);
            image = ReadPictureFile(paths[i], plan.Size, whole ? QRect() : plan.Part);
            natural = *size;
            part = plan.Part;
            // A picture that decodes to another size than its header gave is
            // read again, whole.
            if (image && image->size() != (whole ? plan.Size : plan.Part.size())) {
                image = ReadPictureFile(paths[i]);
                natural = image ? image->size() : QSize();
                part = QRect(QPoint(0, 0), natural);
            }
        }
        {
            const std::lock_guard hold(Lock);
            Entries[i].Stamp = stamp;
            Entries[i].Image = std::move(image);
            Entries[i].Natural = natural;
            Entries[i].Part = part;
            // Set also when decoding gave no image, so that a waiting caller wakes and finds none.
            Entries[i].Done = true;
        }
        Changed.notify_all();
    }
}

StartReadAhead::Plan StartReadAhead::PlanRead(QSize natural, int zoomBuffer, qint64 horizValue,
                                              qint64 vertValue, QSize screen)
{
    const QRect whole(QPoint(0, 0), natural);
    if (natural.isEmpty())
        return {natural, whole};
    const double scale =
        ZoomedExtent(1.0, qBound(int(MinZoomBuffer), zoomBuffer, int(MaxZoomBuffer)));
    // At scale 0.5 a width of 1000 decodes at 500; a width of 3 at 0.1 rounds to 0 and is raised
    // to 1.
    if (scale < 1)
        return {QSize(qBound(1, qRound(natural.width() * scale), natural.width()),
                      qBound(1, qRound(natural.height() * scale), natural.height())),
                whole};
    // The viewport's top left lies at the scroll values in the zoomed picture.
    const auto start = [scale](qint64 value, int extent) {
        // Twips become zoomed pixels, then source pixels: 3000 at scale 2 gives 200, then 100.
        // Rounding down keeps a partly visible first pixel.
        return int(qBound(qint64(0), qint64(qFloor(double(value) / 15.0 / scale)), qint64(extent)));
    };
    // At scale 2 a 1280-pixel screen needs 640 source pixels; the extra one covers a view that
    // starts inside a pixel.
    const QRect part(start(horizValue, natural.width()), start(vertValue, natural.height()),
                     qCeil(screen.width() / scale) + 1, qCeil(screen.height() / scale) + 1);
    // Nothing in view (moved off by the bars): the whole, as for any other picture.
    const QRect shown = part.intersected(whole);
    return {natural, shown.isEmpty() ? whole : shown};
}

QStringList StartReadAhead::Paths()
{
    std::unique_lock hold(Lock);
    Changed.wait(hold, [this] { return PathsKnown; });
    QStringList paths;
    for (const Entry& e : Entries)
        paths << e.Path;
    return paths;
}

void StartReadAhead::WaitUntilRead()
{
    std::unique_lock hold(Lock);
    Changed.wait(hold, [this] {
        return PathsKnown && std::all_of(Entries.cbegin(), Entries.cend(),
                                         [](const Entry& e) { return e.Done; });
    });
}

std::optional<StartReadAhead::Shown> StartReadAhead::ReadShown(const QString& path)
{
    std::optional<Shown> shown;
    FileStamp stamp;
    bool found = false;
    {
        std::unique_lock hold(Lock);
        Changed.wait(hold, [this] { return PathsKnown; });
        for (const Entry& e : Entries) {
            if (e.Path == path) {
                // Waits for this entry alone, not for later ones; the wait releases Lock, so the
                // worker can store its result.
                Changed.wait(hold, [&e] { return e.Done; });
                // A shared copy; the read-ahead goes once the start is over.
                if (e.Image)
                    shown = Shown{*e.Image, e.Natural, e.Part};
                stamp = e.Stamp;
                found = true;
                break;
            }
        }
    }
    // A picture that failed to decode and whose file is unchanged returns nothing here, without a
    // second try.
    if (found && stamp == StampOf(path))
        return shown;
    const std::optional<QImage> image = ReadPictureFile(path);
    if (!image)
        return std::nullopt;
    return Shown{*image, image->size(), QRect(QPoint(0, 0), image->size())};
}

std::optional<QImage> StartReadAhead::Read(const QString& path)
{
    const std::optional<Shown> shown = ReadShown(path);
    if (!shown)
        return std::nullopt;
    // Equal sizes mean the image holds the whole picture at natural scale.
    if (shown->Image.size() == shown->Natural)
        return shown->Image;
    return ReadPictureFile(path);  // only a part, or small: the whole picture is read now
}

}  // namespace quorvane
