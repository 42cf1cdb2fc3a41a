/*
 * Tests whether the program folder is writable by creating a temporary file there, and words the
 * message for the user when that fails.
 */
#include "shell/ProgramFolderCheck.h"

#include <QDir>
#include <QTemporaryFile>

#include "viewer/MarkerFiles.h"

namespace quorvane {

std::optional<QString> ProgramFolderNotWritable(const QString& folder, const QString& newLine)
{
    // Qt replaces the XXXXXX with characters that make the name unique, so the probe does not
    // overwrite an existing file.
    QTemporaryFile probe(folder + QStringLiteral("/.quorvane-write-test-XXXXXX"));
    if (probe.open())
        return std::nullopt;  // removed again as the probe goes
    const QString shown = QDir::toNativeSeparators(folder);
    // The reason in brackets comes from the failed open, so the probe must still exist here.
    return QStringLiteral("The program folder ") + shown + QStringLiteral(" is not writable (")
           + probe.errorString() + QStringLiteral(").") + newLine
           + QStringLiteral("Quorvane keeps its swap files and the marker files ")
           + MarkerFiles::Listing() + QStringLiteral(" there.") + newLine + newLine
           + QStringLiteral("To fix it, either set QUORVANE_HOME to a "
                            "writable copy of this folder, or give your "
                            "user write permission on it.");
}

}  // namespace quorvane
