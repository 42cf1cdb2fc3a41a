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
// picture), the project folders, the sample pictures, the tutorial and demo projects and, only
// where missing, the two list files. `seenAs` is where the program will find the folder (an
// install staged under another root); PictureNames names the pictures there. Empty: `folder`.
// Safe to run on every build. On failure returns false and says why in `error`.
bool LayOutProgramFolder(const QString& folder, QString* error, const QString& seenAs = {});

// Writes the program's icon at every size into a freedesktop icon theme folder:
// <themeFolder>/<n>x<n>/apps/quorvane.png.
bool WriteAppIcons(const QString& themeFolder, QString* error);

}  // namespace quorvane::assetgen
