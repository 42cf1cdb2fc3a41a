#pragma once

#include <QString>

#include <optional>

namespace quorvane {

// Whether a file can be created in the program folder, where the swap files
// and a controller's marker files must go. Tried by creating (and removing)
// a file, which answers for read-only mounts and access lists alike. Gives
// the message that names the folder and the two ways out, or nothing when
// the folder is writable.
std::optional<QString> ProgramFolderNotWritable(const QString& folder, const QString& newLine);

}  // namespace quorvane
