#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace quorvane {

// The pictures a viewer's start shows, read on a second thread while the
// window is built. Decoding a picture is the longest single step of the
// start, and building the menus and controls does not need it.
class StartReadAhead {
public:
    // Starts reading, for a controller's command line, the pictures of the
    // scenes the start shows: the file's first scene and the one the command
    // line names.
    StartReadAhead(const QString& commandLine, const QString& programFolder);
    ~StartReadAhead();  // waits for the thread
    StartReadAhead(const StartReadAhead&) = delete;
    StartReadAhead& operator=(const StartReadAhead&) = delete;

    // What ReadPictureFile(path) gives: the picture read ahead when path was
    // one of them, read whole, and its file has not changed since, else read now.
    std::optional<QImage> Read(const QString& path);

    // What the start shows of a picture. A scene zoomed below natural size
    // shows the whole picture small, so it is decoded at that size; one at
    // natural size or larger shows only what its scroll values bring into
    // view, so only that part (as large as a screen) is decoded. `Part` is
    // where `Image` lies in the picture at its natural size: the whole
    // picture, or the part decoded at natural scale.
    struct Shown {
        QImage Image;  // null for a scene without a picture
        QSize Natural;
        QRect Part;
    };
    // The picture read ahead for path, as the start shows it, when its file
    // has not changed since; else the whole picture, read now. Nothing where
    // ReadPictureFile(path) gives nothing.
    std::optional<Shown> ReadShown(const QString& path);

    // What a start decodes of a picture of `natural` size for a scene at
    // `zoomBuffer` scrolled to `horizValue`, `vertValue` (twips, at 15 twips
    // per pixel): below natural size the whole picture at the size shown,
    // else at natural size the part that a canvas of `screen` pixels shows.
    struct Plan {
        QSize Size;  // decoded at
        QRect Part;  // of the picture at natural size
        bool operator==(const Plan&) const = default;
    };
    static Plan PlanRead(QSize natural, int zoomBuffer, qint64 horizValue, qint64 vertValue,
                         QSize screen = LargestScreen);
    // As much as a viewer's canvas shows on any screen it is started on.
    static constexpr QSize LargestScreen{1280, 1024};

    // The paths read ahead, in order, once they are known.
    QStringList Paths();
    // Returns once every one of them has been read.
    void WaitUntilRead();

private:
    struct FileStamp {
        qint64 Size = -1;
        QDateTime Modified;
        QDateTime Changed;
        bool operator==(const FileStamp&) const = default;
    };
    struct Entry {
        QString Path;
        FileStamp Stamp;
        std::optional<QImage> Image;
        QSize Natural;
        QRect Part;  // where Image lies in the picture at natural size
        bool Done = false;
    };

    static FileStamp StampOf(const QString& path);
    void ReadAhead(const QString& commandLine, const QString& programFolder);

    std::mutex Lock;
    std::condition_variable Changed;
    bool PathsKnown = false;
    QList<Entry> Entries;
    std::thread Worker;  // last: it starts once the state above exists
};

}  // namespace quorvane
