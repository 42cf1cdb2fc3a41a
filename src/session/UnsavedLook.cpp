/*
 * Answers per tab whether the scenes differ from the saved copy, reusing the last answer while
 * both tables are unchanged.
 */
#include "session/UnsavedLook.h"

namespace quorvane {

bool UnsavedLook::Unsaved(int tab, const SceneTable& scenes, const SceneTable& saved)
{
    if (tab < 0 || tab >= TabSlotCount)
        return false;
    Seen& seen = Tabs[size_t(tab)];
    if (seen.Known && scenes.isSharedWith(seen.Scenes) && saved.isSharedWith(seen.Saved))
        return seen.Answer;
    // Holding these copies makes a later edit detach, so an edited table no longer counts as
    // shared.
    seen.Scenes = scenes;
    seen.Saved = saved;
    seen.Answer = !scenes.isSharedWith(saved) && scenes != saved;
    seen.Known = true;
    return seen.Answer;
}

}  // namespace quorvane
