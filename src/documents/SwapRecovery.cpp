#include "documents/SwapRecovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "documents/Paths.h"

namespace quorvane {

namespace {

const QString SwapSuffix = QStringLiteral("_temp.bak");

// Makes a recovery folder that did not exist before, so two starts in the same
// second never mix their files. Returns its path, or empty with the reason.
QString MakeRecoveryFolder(const QString& programFolder, const QDateTime& now, QString& reason)
{
    QDir home(programFolder);
    if (!home.mkpath(QStringLiteral("recovered"))) {
        reason = QStringLiteral("the folder %1 cannot be made")
                     .arg(home.filePath(QStringLiteral("recovered")));
        return {};
    }
    QDir recovered(home.filePath(QStringLiteral("recovered")));
    // No ":" in the name: the folder may be copied to a system that refuses it.
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    for (int n = 1; n < 1000; ++n) {
        const QString name =
            n == 1 ? stamp : stamp + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
        if (!recovered.exists(name) && recovered.mkdir(name))
            return recovered.filePath(name);
    }
    reason = QStringLiteral("no new folder can be made in %1").arg(recovered.path());
    return {};
}

}  // namespace

QString RecoveredFileName(const QString& swapName)
{
    QString stem = swapName;
    if (stem.endsWith(SwapSuffix))
        stem.chop(SwapSuffix.size());
    if (stem.isEmpty())
        stem = QStringLiteral("untitled");
    return stem + QStringLiteral(".zvq");
}

SwapRecovery RecoverSwapFiles(const QString& programFolder, const QDateTime& now,
                              const QStringList& skip)
{
    SwapRecovery result;
    const QDir home(programFolder);
    QStringList found;
    for (const QString& name :
         home.entryList({QLatin1Char('*') + SwapSuffix}, QDir::Files | QDir::Hidden, QDir::Name))
        if (!skip.contains(name))
            found << name;
    if (found.isEmpty())
        return result;

    QString reason;
    result.Folder = MakeRecoveryFolder(programFolder, now, reason);
    for (const QString& name : found) {
        const QString from = home.filePath(name);
        if (result.Folder.isEmpty()) {
            result.Kept << from;
            result.KeptReasons << reason;
            continue;
        }
        const QString to = result.Folder + QLatin1Char('/') + RecoveredFileName(name);
        // QFile::rename copies when a plain rename cannot be done, and removes
        // the original only once the copy is whole.
        QFile file(from);
        if (file.rename(to)) {
            result.Moved << to;
        } else {
            result.Kept << from;
            result.KeptReasons << file.errorString();
        }
    }
    // An empty folder would only puzzle the user.
    if (result.Moved.isEmpty() && !result.Folder.isEmpty()) {
        QDir().rmdir(result.Folder);
        result.Folder.clear();
    }
    return result;
}

QString SwapRecoveryMessage(const SwapRecovery& recovery, const QString& newLine)
{
    QString text;
    if (!recovery.Moved.isEmpty())
        text = QStringLiteral("Unsaved work left by an earlier run was kept in the folder")
               + newLine + ElidedPath(recovery.Folder) + newLine
               + QStringLiteral("Its files open like any project file.");
    if (!recovery.Kept.isEmpty()) {
        if (!text.isEmpty())
            text += newLine + newLine;
        text += QStringLiteral("Unsaved work left by an earlier run could not be moved aside and "
                               "stays where it is. Copy it to a name ending in \".zvq\" to open it:");
        for (qsizetype i = 0; i < recovery.Kept.size(); ++i)
            text += newLine + ElidedPath(recovery.Kept[i]) + QStringLiteral(" (")
                    + recovery.KeptReasons[i] + QLatin1Char(')');
    }
    return text;
}

}  // namespace quorvane
