#pragma once

#include <array>

#include "model/NavigationHistory.h"
#include "model/Scene.h"

namespace quorvane {

// Whether each tab's document differs from its last saved copy. Tables that
// are still shared with the ones last looked at keep the last answer, so
// asking after every event costs two pointer comparisons per tab; only a
// table that changed is compared scene by scene.
class UnsavedLook {
public:
    bool Unsaved(int tab, const SceneTable& scenes, const SceneTable& saved);

private:
    struct Seen {
        SceneTable Scenes, Saved;
        bool Answer = false;
        bool Known = false;
    };
    std::array<Seen, TabSlotCount> Tabs;
};

}  // namespace quorvane
