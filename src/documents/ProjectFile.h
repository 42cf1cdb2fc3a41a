#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include "documents/SafeFiles.h"
#include "model/Scene.h"

namespace quorvane {

// The most characters a scene's name, scene text or information text holds, as
// held in memory (a scene text's line breaks as CR LF, an information text's as
// "~~" and LF). No real scene comes near it; past it the window takes seconds to
// show a scene, so the reader refuses longer values and the text boxes take no
// more, and whatever is typed within it reads back whole.
constexpr qsizetype MaxTextLength = 65535;

// The warning shown when a file was written at another twips-per-pixel setting.
extern const QString FontSettingWarning;

// What a read leaves for the scene list: one entry per "*SceneName" line.
struct SceneListEntry {
    QString Name;
    bool Checked = false;

    bool operator==(const SceneListEntry&) const = default;
};

// Where and why reading stopped. Line numbers count from 1; line 0 means the
// file itself could not be read.
struct ReadError {
    qint64 Line = 0;
    QString Reason;

    // "line 57: value of *ArrowStartLeftArray is not a number"
    QString Message() const;
};

struct ReadResult {
    // The table as read; never empty. On an error it holds what was read so far.
    SceneTable Scenes{Scene{}};
    // One per "*SceneName" value line, in file order, with its check mark.
    QList<SceneListEntry> Entries;
    // Index of the last record read (0 when the file names no scene).
    qint16 CurrentSceneIndex = 0;
    // The text for txtInfoRead, set when the first scene's Information was read.
    std::optional<QString> InfoText;
    std::optional<ReadError> Error;

    bool Ok() const { return !Error.has_value(); }
};

struct WriteResult {
    bool Ok = false;
    QString Reason;  // why the write failed; empty on success
};

// The bytes of a project file holding scenes 0..count-1 (count is clipped to
// the table). SceneText goes out with "~~" for each carriage return; the
// table itself is left as it was.
QByteArray ProjectFileBytes(const SceneTable& scenes, int count, qint16 twipsPerPixelX);

// Why a project of these bytes is not written (the reader would refuse it);
// empty when it may be.
QString ProjectTooLargeReason(const QByteArray& bytes);

// Writes those bytes to path through the safe write (a temporary file that
// then replaces the old one), so a failed write leaves any old file as it was.
// A project over MaxProjectFileBytes is refused. Swap files, the program's
// own, replace a link in their place; a project opened through a link is
// written to the link's target.
WriteResult WriteProjectFile(const QString& path, const SceneTable& scenes, int count,
                             qint16 twipsPerPixelX, LinkHandling links = LinkHandling::WriteTarget);

// Reads a project file. programFolder replaces the "~holder~" placeholder.
ReadResult ReadProjectFileBytes(const QByteArray& bytes, const QString& programFolder);
ReadResult ReadProjectFile(const QString& path, const QString& programFolder);
// Reads a project file as Open File takes it: a file without a single scene
// record is no project file and reads as an error.
ReadResult ReadProjectForOpen(const QString& path, const QString& programFolder);

// True when scene 0 was written at another twips-per-pixel setting than
// twipsPerPixelX, or its stored setting is missing or not a number.
bool ScreenSettingMismatch(const SceneTable& scenes, qint16 twipsPerPixelX);

// What reading the bytes of `scenes` would give, without the bytes: a
// document that comes back from memory is shown as one read from a file.
ReadResult TableAsRead(const SceneTable& scenes);

// The caption of lblCount for n scenes: "(" n ")".
QString SceneCountText(int n);

// The text txtInfoRead shows for a scene: title line, then Information decoded.
QString InfoReadText(const QString& sceneName, const QString& information);

// Stored texts hold each carriage return as "~~".
QString EncodeLineBreaks(const QString& text);
QString DecodeLineBreaks(const QString& text);

// The path that a PicName of "~holder~" stands for.
QString HolderPicturePath(const QString& programFolder);

}  // namespace quorvane
