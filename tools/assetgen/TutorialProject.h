#pragma once

#include <QString>

namespace quorvane::assetgen {

// Writes the tutorial project, whose scenes show the sample pictures with
// arrows and tags and explain the program on the way.
bool WriteTutorialProject(const QString& path, QString* error);

}  // namespace quorvane::assetgen
