#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

#include "model/Scene.h"

namespace quorvane {

class SwapFiles;

// Keeps a crash copy of the active file in its swap file, so that a run that
// is killed loses at most the last moment's edits: once the scenes have
// changed and then stayed as they are for a quiet moment, they are written
// to the file on a worker thread. Noticing a change costs two pointer
// comparisons (the tables are shared until one is edited), so typing and
// dragging do not wait on it. A file without unsaved work gets an empty copy,
// which the next start passes over.
class CrashCopyKeeper : public QObject {
public:
    // The quiet moment: short enough that the copy lands within about two
    // seconds of the last edit.
    static constexpr int QuietMs = 1500;

    struct Copy {
        QString SwapName;   // the active file's swap file, in the program folder
        SceneTable Scenes;  // as they are now
        SceneTable Saved;   // as last saved: equal scenes hold no unsaved work
        qint16 TwipsPerPixelX = 15;
    };
    enum class Now {
        Keep,     // the copy is filled in: write it
        Later,    // the run is in the middle of an operation: look again after another moment
        Nothing,  // no file is open
    };
    using Source = std::function<Now(Copy&)>;

    CrashCopyKeeper(SwapFiles& files, Source source);

    // Called after every event with the active file's scenes and its saved
    // copy; a change starts the quiet moment again.
    void Look(const SceneTable& scenes, const SceneTable& saved);

    // A document that stops being active: its copy is written at once, on
    // the worker, since nothing watches it from now on.
    void KeepNow(const Copy& copy);

    // The bytes a copy is written as: the project file, or none without unsaved work.
    static QByteArray CopyBytes(const Copy& copy);

private:
    void Keep();

    SwapFiles& Files;
    Source Ask;
    QTimer Quiet;
    SceneTable SeenScenes, SeenSaved;
};

}  // namespace quorvane
