#pragma once

#include <QIcon>

namespace quorvane {

// Pictures of the tool bar buttons, drawn so that no image file is needed.
enum class ToolIcon {
    Open,
    Save,
    Arrow,
    Tag,
    ZoomIn,
    ZoomOut,
    Revert,
    Back,
    Forward,
    WindowSize,
    Archive,
    Search
};
QIcon MakeToolIcon(ToolIcon which);

}  // namespace quorvane
