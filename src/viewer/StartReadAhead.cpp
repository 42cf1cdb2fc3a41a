#include "viewer/StartReadAhead.h"

#include <QFileInfo>

#include <algorithm>

#include "canvas/PictureFiles.h"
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
    Worker.join();
}

StartReadAhead::FileStamp StartReadAhead::StampOf(const QString& path)
{
    const QFileInfo info(path);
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
    if (!file.isEmpty()) {
        const ReadResult read = ReadProjectFile(file, programFolder);
        if (read.Ok()) {
            paths << ScenePicturePath(programFolder, file, read.Scenes[0].PicName);
            const int named = fields.size() >= 2 ? SceneNamedIn(read.Scenes, fields[1]) : -1;
            if (named >= 0)
                paths << ScenePicturePath(programFolder, file, read.Scenes[named].PicName);
        }
    }
    paths.removeAll(QString());  // a scene without a picture needs no read
    paths.removeDuplicates();
    {
        const std::lock_guard hold(Lock);
        for (const QString& path : paths)
            Entries.append({.Path = path});
        PathsKnown = true;
    }
    Changed.notify_all();

    for (qsizetype i = 0; i < paths.size(); ++i) {
        // Stamped before reading, so a change during the read is seen.
        const FileStamp stamp = StampOf(paths[i]);
        std::optional<QImage> image = ReadPictureFile(paths[i]);
        {
            const std::lock_guard hold(Lock);
            Entries[i].Stamp = stamp;
            Entries[i].Image = std::move(image);
            Entries[i].Done = true;
        }
        Changed.notify_all();
    }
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

std::optional<QImage> StartReadAhead::Read(const QString& path)
{
    std::optional<QImage> image;
    FileStamp stamp;
    bool found = false;
    {
        std::unique_lock hold(Lock);
        Changed.wait(hold, [this] { return PathsKnown; });
        for (const Entry& e : Entries) {
            if (e.Path == path) {
                Changed.wait(hold, [&e] { return e.Done; });
                // A shared copy; the read-ahead goes once the start is over.
                image = e.Image;
                stamp = e.Stamp;
                found = true;
                break;
            }
        }
    }
    if (found && stamp == StampOf(path))
        return image;
    return ReadPictureFile(path);
}

}  // namespace quorvane
