/*
 * Sorts dropped URLs into project files, one picture or nothing, judging by suffix alone and never
 * opening a file.
 */
#include "shell/DroppedFiles.h"

#include <QFileInfo>

#include <algorithm>

#include "canvas/PictureFiles.h"

namespace quorvane {

namespace {

// The kinds the picture list's Add dialog offers, from its filter.
bool IsPictureName(const QString& path)
{
    // Built once, on first use, from the part of the filter after its first bar; a pattern such as
    // *.PNG is kept as png, to match the lowercased suffix below.
    static const QStringList suffixes = [] {
        QStringList all;
        const QString patterns = PictureFileFilter.section(QLatin1Char('|'), 1);
        for (QString pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            pattern = pattern.trimmed();
            if (pattern.startsWith(QLatin1String("*.")))
                all << pattern.mid(2).toLower();
        }
        return all;
    }();
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

// Files from Windows come as PUMP.ZVQ too.
bool IsProjectName(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("zvq"), Qt::CaseInsensitive) == 0;
}

}  // namespace

DroppedFiles DroppedFilesOf(const QList<QUrl>& urls)
{
    DroppedFiles dropped;
    for (const QUrl& url : urls) {
        // One URL that is not a local file rejects the whole drop, even beside valid project
        // files.
        if (!url.isLocalFile() || url.toLocalFile().isEmpty())
            return {};
        dropped.Paths << url.toLocalFile();
    }
    // Needed before the test below, as all_of is true for an empty list and would report Projects
    // without a path.
    if (dropped.Paths.isEmpty())
        return {};
    if (std::all_of(dropped.Paths.cbegin(), dropped.Paths.cend(), IsProjectName))
        dropped.What = DroppedFiles::Kind::Projects;
    else if (dropped.Paths.size() == 1 && IsPictureName(dropped.Paths.first()))
        dropped.What = DroppedFiles::Kind::Picture;
    else
        dropped.Paths.clear();
    return dropped;
}

}  // namespace quorvane
