#pragma once

#include <QString>

#include <optional>

namespace quorvane {

// What the edit panel is opened for: each use has its own action button.
enum class PanelUse {
    NameScene,
    RenameScene,
    SceneInformation,
    SearchSceneNames,
    ArrowToolTip,
    TagText,
    TagToolTip,
    AddURL,
    NewPicturePath,
};

// One opening of the panel, asked for by the command that needs it.
struct PanelOpening {
    PanelUse Use;
    std::optional<QString> Text;     // the text box starts so; nothing keeps what it holds
    std::optional<QString> Caption;  // shown above it; nothing shows none
    bool SelectText = false;
    bool OfferCancel = true;  // a new file's first scene must be named
};

}  // namespace quorvane
