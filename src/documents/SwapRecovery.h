#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace quorvane {

// Swap files found at start are the only copy of the unsaved work of a run
// that crashed or was killed, so start-up moves them aside instead of
// deleting them.
struct SwapRecovery {
    QString Folder;           // "<program folder>/recovered/<date-time>"; empty when none was made
    QStringList Moved;        // the recovered files, by their new paths
    QStringList Kept;         // swap files that could not be moved and stay in place
    QStringList KeptReasons;  // why, one per kept file

    bool Nothing() const { return Moved.isEmpty() && Kept.isEmpty(); }
};

// The name a recovered swap file takes: its stem with ".zvq", so it opens like
// any project file ("pump_temp.bak" gives "pump.zvq"; the open command would
// take a ".bak" path for a swap file of an open tab).
QString RecoveredFileName(const QString& swapName);

// Moves every "*_temp.bak" of the program folder, except those named in
// `skip`, into a new folder "recovered/<yyyy-MM-dd HH-mm-ss>" there (with
// " (2)", " (3)" ... when that folder exists). Earlier recovery folders are
// never touched. A file that cannot be moved is left where it is, never
// deleted, and listed in Kept with its reason; so is a symbolic link, which
// no run writes and whose target is no unsaved work of ours. An empty swap
// file is a name a run took and never wrote: it holds no work and is deleted.
// The new folder is marked as not yet reported (see ClaimUnreportedFolders).
SwapRecovery RecoverSwapFiles(const QString& programFolder, const QDateTime& now,
                              const QStringList& skip = {});

// The recovery folders no editor has named yet (a viewer recovers without a
// word), oldest first. Each is claimed by taking its mark away, so two
// starts never both name one folder.
QStringList ClaimUnreportedFolders(const QString& programFolder);

// The one message that tells the user what happened: the recovery folders to
// name and the files that could not be moved. Empty when there is neither.
QString SwapRecoveryMessage(const QStringList& folders, const SwapRecovery& recovery,
                            const QString& newLine);

}  // namespace quorvane
