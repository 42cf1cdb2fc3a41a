#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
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
    // one of them and its file has not changed since, else read now.
    std::optional<QImage> Read(const QString& path);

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
