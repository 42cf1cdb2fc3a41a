#pragma once

#include <QString>

namespace quorvane {

// The file a booklet goes to: the chosen name, with ".pdf" added unless it
// already ends so (in any letter case).
QString BookletFileName(const QString& chosen);

// True when the regular file at path begins as a project file does (a first
// key line "*SceneName"), which a booklet must never replace. Only the first
// bytes are read, and nothing but a regular file is opened.
bool HoldsProjectFile(const QString& path);

}  // namespace quorvane
