#include "documents/SwapRecovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "documents/Paths.h"
#include "documents/SafeFiles.h"

namespace quorvane {

namespace {

const QString SwapSuffix = QStringLiteral("_temp.bak");
// In a recovery folder that no editor has named to the user yet.
const QString UnreportedMark = QStringLiteral(".unreported");

enum class Found { File, Empty, Link };

Found KindOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return Found::File;  // the move says why
    if (S_ISLNK(st.st_mode))
        return Found::Link;
    return S_ISREG(st.st_mode) && st.st_size == 0 ? Found::Empty : Found::File;
}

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
         // System too: a link whose target is gone is listed only so.
         home.entryList({QLatin1Char('*') + SwapSuffix}, QDir::Files | QDir::Hidden | QDir::System,
                        QDir::Name)) {
        if (skip.contains(name))
            continue;
        const QString path = home.filePath(name);
        switch (KindOf(path)) {
        case Found::Empty:
            QFile::remove(path);
            break;
        case Found::Link:
            result.Kept << path;
            result.KeptReasons << QStringLiteral("a symbolic link, left where it is");
            break;
        case Found::File:
            found << name;
            break;
        }
    }
    if (found.isEmpty())
        return result;

    QString reason;
    result.Folder = MakeRecoveryFolder(programFolder, now, reason);
    // Marked before anything moves in: a run that ends half way still leaves
    // the folder for the next editor to name.
    if (!result.Folder.isEmpty())
        WriteFileSafely(result.Folder + QLatin1Char('/') + UnreportedMark, QByteArray(),
                        LinkHandling::ReplaceLink);
    for (const QString& name : found) {
        const QString from = home.filePath(name);
        if (result.Folder.isEmpty()) {
            result.Kept << from;
            result.KeptReasons << reason;
            continue;
        }
        const QString to = result.Folder + QLatin1Char('/') + RecoveredFileName(name);
        const QString failure = MoveFileSafely(from, to, MaxProjectFileBytes);
        if (failure.isEmpty()) {
            result.Moved << to;
        } else {
            result.Kept << from;
            result.KeptReasons << failure;
        }
    }
    // An empty folder would only puzzle the user.
    if (result.Moved.isEmpty() && !result.Folder.isEmpty()) {
        QFile::remove(result.Folder + QLatin1Char('/') + UnreportedMark);
        QDir().rmdir(result.Folder);
        result.Folder.clear();
    }
    return result;
}

QStringList ClaimUnreportedFolders(const QString& programFolder)
{
    const QDir recovered(programFolder + QStringLiteral("/recovered"));
    QStringList claimed;
    for (const QString& name :
         recovered.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        const QString folder = recovered.filePath(name);
        // Only one start removes the mark; that one names the folder.
        if (QFile::remove(folder + QLatin1Char('/') + UnreportedMark))
            claimed << folder;
    }
    return claimed;
}

QString SwapRecoveryMessage(const QStringList& folders, const SwapRecovery& recovery,
                            const QString& newLine)
{
    QString text;
    if (folders.size() == 1)
        text = QStringLiteral("Unsaved work left by an earlier run was kept in the folder")
               + newLine + ElidedPath(folders[0]) + newLine
               + QStringLiteral("Its files open like any project file.");
    if (folders.size() > 1) {
        text = QStringLiteral("Unsaved work left by earlier runs was kept in the folders");
        for (const QString& folder : folders)
            text += newLine + ElidedPath(folder);
        text += newLine + QStringLiteral("Their files open like any project file.");
    }
    if (!recovery.Kept.isEmpty()) {
        if (!text.isEmpty())
            text += newLine + newLine;
        text +=
            QStringLiteral("Unsaved work left by an earlier run could not be moved aside and "
                           "stays where it is. Copy it to a name ending in \".zvq\" to open it:");
        for (qsizetype i = 0; i < recovery.Kept.size(); ++i)
            text += newLine + ElidedPath(recovery.Kept[i]) + QStringLiteral(" (")
                    + recovery.KeptReasons[i] + QLatin1Char(')');
    }
    return text;
}

}  // namespace quorvane
