#pragma once

#include <QString>

namespace quorvane::assetgen {

// Writes the demo project, a short walk through the sample plant for the viewer's DEMO launch
// mode: the operator steps through its scenes with Back and Forward.
bool WriteDemoProject(const QString& path, QString* error);

}  // namespace quorvane::assetgen
