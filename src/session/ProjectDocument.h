#pragma once

#include <QString>
#include <QtGlobal>

#include "model/Scene.h"

namespace quorvane {

// One open project file of the session. The active document's scenes are the
// window's table (CurrentScenes); the others keep theirs here, so a tab switch
// only hands tables over and never goes to disk.
struct ProjectDocument {
    // Its crash copy in the program folder, reserved for this run.
    QString SwapName;
    // The scenes as last saved (or as opened): equal scenes hold no unsaved work.
    SceneTable Saved;
    // The scene shown when it was last active.
    qint16 SceneIndex = 0;
    // Its scenes while another document is active; empty while it is active.
    SceneTable Scenes;
    // A new file's first record waits for its name: until then it is no scene.
    bool FirstSceneUnnamed = false;
};

}  // namespace quorvane
