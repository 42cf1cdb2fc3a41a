#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "documents/ProjectFile.h"

namespace quorvane {

// A scene whose picture file is not there.
struct MissingPicture {
    QString SceneName;
    QString Picture;  // the path the editor would read it from
};

// What a check of one project file found, without a window.
struct ProjectCheck {
    std::optional<ReadError> Error;  // set when the file cannot be read
    qsizetype SceneCount = 0;
    QList<MissingPicture> Missing;  // in scene order
    bool WideValues = false;        // a value beyond 16 bits: older programs refuse the file
};

// Reads the file as Open File does and looks for every scene's picture where
// the editor would look: "~holder~" in the program folder, the tutorial's and
// the demo's in the sample folder. A scene without a picture misses none.
ProjectCheck CheckProject(const QString& path, const QString& programFolder);

// The exit status of a check: 2 when any file could not be read, else 1 when
// any picture is missing or any file holds values beyond 16 bits, else 0.
int CheckStatus(const QList<ProjectCheck>& checks);

// Where each line of a check's report goes.
struct CheckReport {
    QStringList Out;  // the result of a file that reads
    QStringList Err;  // a file that cannot be read, a missing picture
};

// The report of one file, every line prefixed with fileName and ": ":
//   plant.zvq: ok: 12 scenes
//   plant.zvq: warning: values beyond 16 bits: older programs cannot open this file
//   plant.zvq: warning: scene "Pump room": picture not found: /pics/pump.jpg
//   broken.zvq: line 57: value of *ArrowStartLeftArray is not a number
// Control characters in names become "?", so each stays one line.
CheckReport ReportOfCheck(const QString& fileName, const ProjectCheck& check);

}  // namespace quorvane
