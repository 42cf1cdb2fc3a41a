/*
 * Checks a project without a window: it reads the file, tests on disk for the picture of each
 * scene, and keeps the findings as plain data. Separate functions then turn those findings into an
 * exit status for a batch of files and into report lines for one file, so neither touches the disk
 * again.
 */
#include "documents/ProjectCheck.h"

#include <QFileInfo>
#include <QHash>

#include "documents/Paths.h"

namespace quorvane {

namespace {

// A name as one line of a report: line breaks and other control characters
// would split it or move the terminal's cursor.
QString OneLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return line;
}

}  // namespace

ProjectCheck CheckProject(const QString& path, const QString& programFolder)
{
    ProjectCheck check;
    const ReadResult read = ReadProjectForOpen(path, programFolder);
    if (!read.Ok()) {
        check.Error = read.Error;
        return check;
    }
    // Scenes is never empty, so its size would count one scene for a file that names none; Entries
    // gives 0. The loop relies on entry i and record i belonging together.
    check.SceneCount = read.Entries.size();
    // Scenes often share a picture: each path is looked up once.
    QHash<QString, bool> found;
    for (qsizetype i = 0; i < check.SceneCount; ++i) {
        const Scene& scene = read.Scenes[i];
        // This comes before the skip below, so a scene without a picture still has its values
        // checked.
        check.WideValues = check.WideValues || scene.HoldsWideValues();
        if (scene.PicName.isEmpty())
            continue;
        const QString picture = ScenePicturePath(programFolder, path, scene.PicName);
        auto at = found.find(picture);
        if (at == found.end())
            at = found.insert(picture, QFileInfo(picture).isFile());
        // Only the lookup is shared: two scenes with the same missing picture are both listed.
        if (!*at)
            check.Missing.append({scene.SceneName, picture});
    }
    return check;
}

int CheckStatus(const QList<ProjectCheck>& checks)
{
    int status = 0;
    for (const ProjectCheck& check : checks) {
        // Nothing outranks 2, so the loop can stop here; a 1 must not stop it, since a later file
        // may still be unreadable.
        if (check.Error)
            return 2;
        if (!check.Missing.isEmpty() || check.WideValues)
            status = 1;
    }
    return status;
}

CheckReport ReportOfCheck(const QString& fileName, const ProjectCheck& check)
{
    const QString prefix = OneLine(fileName) + QStringLiteral(": ");
    CheckReport report;
    if (check.Error) {
        report.Err << prefix + OneLine(check.Error->Message());
        return report;
    }
    // arg applies to the literal alone, before the prefix is joined, so a "%1" in a file name is
    // left as it is.
    report.Out << prefix + QStringLiteral("ok: %1 scenes").arg(check.SceneCount);
    if (check.WideValues)
        report.Err << prefix
                          + QStringLiteral(
                              "warning: values beyond 16 bits: older programs cannot open this file");
    for (const MissingPicture& missing : check.Missing)
        report.Err << prefix + QStringLiteral("warning: scene \"") + OneLine(missing.SceneName)
                          + QStringLiteral("\": picture not found: ") + OneLine(missing.Picture);
    return report;
}

}  // namespace quorvane
