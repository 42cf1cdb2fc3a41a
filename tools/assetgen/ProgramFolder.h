#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "ArrowIcon.h"

namespace quorvane::assetgen {

struct ArrowColour {
    QString word;  // as in the icon file names: "red", ..., "black"
    QColor fill;
};

// The four arrow colours and black, the blink phase.
const QList<ArrowColour>& ArrowColours();

// "<colour> <direction> arrow.ico", all lower case.
QString ArrowFileName(const QString& colourWord, Direction direction);

// Writes the program's data files into `folder`: the arrows folder (icons, drag icon, placeholder
// picture), the project folders, the sample pictures and, only where missing, the two list files.
// Safe to run on every build. On failure returns false and says why in `error`.
bool LayOutProgramFolder(const QString& folder, QString* error);

}  // namespace quorvane::assetgen
