#include "documents/CrashCopyKeeper.h"

#include "documents/ProjectFile.h"
#include "documents/SwapFiles.h"

namespace quorvane {

CrashCopyKeeper::CrashCopyKeeper(SwapFiles& files, Source source)
    : Files(files), Ask(std::move(source))
{
    Quiet.setSingleShot(true);
    Quiet.setInterval(QuietMs);
    connect(&Quiet, &QTimer::timeout, this, [this] { Keep(); });
}

void CrashCopyKeeper::Look(const SceneTable& scenes, const SceneTable& saved)
{
    if (scenes.isSharedWith(SeenScenes) && saved.isSharedWith(SeenSaved))
        return;
    SeenScenes = scenes;
    SeenSaved = saved;
    Quiet.start();
}

QByteArray CrashCopyKeeper::CopyBytes(const Copy& copy)
{
    // A new file whose first scene has no name yet holds nothing to keep.
    const bool unnamed = copy.Scenes.size() == 1 && copy.Scenes[0].SceneName.isEmpty();
    if (unnamed || copy.Scenes == copy.Saved)
        return QByteArray();
    return ProjectFileBytes(copy.Scenes, int(copy.Scenes.size()), copy.TwipsPerPixelX);
}

void CrashCopyKeeper::KeepNow(const Copy& copy)
{
    if (!copy.SwapName.isEmpty())
        Files.WriteInBackground(copy.SwapName, [copy] { return CopyBytes(copy); });
}

void CrashCopyKeeper::Keep()
{
    Copy copy;
    switch (Ask(copy)) {
    case Now::Later:
        Quiet.start();
        return;
    case Now::Nothing:
        return;
    case Now::Keep:
        break;
    }
    // The tables are shared, not copied; the worker compares and writes them
    // while the window goes on with its own (an edit detaches it).
    Files.WriteInBackground(copy.SwapName, [copy] { return CopyBytes(copy); });
}

}  // namespace quorvane
