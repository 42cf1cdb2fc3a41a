#pragma once

#include <QString>

#include "ProgramPictures.h"

namespace quorvane::assetgen {

// Writes the tutorial project: scenes over pictures of the program's own windows and the sample
// plant, whose arrows and tags point at what each scene explains. Fails when a picture or a place
// it points at is missing from `program`.
bool WriteTutorialProject(const QString& path, const ProgramPictures& program, QString* error);

}  // namespace quorvane::assetgen
