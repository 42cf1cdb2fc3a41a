/*
 * Keeps the recent-files list and the fit-pictures choice in one per-user QSettings store. A new
 * list is made by reading the old one, passing it through WithRecentFile, which touches no
 * storage, and writing the result back. Reading filters again, since the stored value may have
 * been edited.
 */
#include "shell/RecentFiles.h"

#include <QSettings>

#include <memory>

namespace quorvane {

namespace {

const QString RecentFilesKey = QStringLiteral("RecentFiles");
const QString FitNewPicturesKey = QStringLiteral("FitNewPictures");

std::unique_ptr<QSettings> Store()
{
    // Each call opens its own object; destroying it flushes pending changes, so a writer has
    // stored its value when it returns.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
}

}  // namespace

QStringList WithRecentFile(QStringList list, const QString& path)
{
    // Removing first keeps a reopened file from being listed twice: with eight entries, reopening
    // the third gives seven, then eight, and none drops off.
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > MaxRecentFiles)
        list.removeLast();
    return list;
}

QString RecentFilesStore()
{
    return Store()->fileName();
}

QStringList ReadRecentFiles()
{
    // The file is the user's to edit: a value that is no list of paths reads
    // as the paths it holds, or as none.
    const QVariant kept = Store()->value(RecentFilesKey);
    QStringList list;
    for (const QString& path : kept.toStringList()) {
        // Counts accepted paths, so skipped entries use up no place.
        if (list.size() == MaxRecentFiles)
            break;
        if (!path.isEmpty() && !path.contains(QChar(0)) && !list.contains(path))
            list << path;
    }
    return list;
}

void WriteRecentFiles(const QStringList& list)
{
    const std::unique_ptr<QSettings> settings = Store();
    if (list.isEmpty())
        settings->remove(RecentFilesKey);
    else
        settings->setValue(RecentFilesKey, list);
}

bool ReadFitNewPictures()
{
    return Store()->value(FitNewPicturesKey).toString() == QLatin1String("true");
}

void WriteFitNewPictures(bool on)
{
    const std::unique_ptr<QSettings> settings = Store();
    if (on)
        settings->setValue(FitNewPicturesKey, QStringLiteral("true"));
    else
        settings->remove(FitNewPicturesKey);
}

}  // namespace quorvane
