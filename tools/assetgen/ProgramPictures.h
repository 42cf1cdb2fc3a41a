#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

#include "SamplePictures.h"

namespace quorvane::assetgen {

// Pictures of the program's own windows for the tutorial, taken from a real main window on the
// offscreen platform, so that they show the menus, buttons and texts as the program has them.
// `home` is the program folder being laid out: it must already hold what start-up needs, the
// sample pictures and the demo project at `demoProject`. No marker or swap file is left there.
struct ProgramPictures {
    QList<SamplePicture> Pictures;
    // Where things stand in the pictures, in picture pixels, so that the tutorial's arrows and
    // tags find them whatever the fonts and style make of the layout: a control of the main
    // window by its name ("cmdSave", "lstSceneNames"), the same in every picture of the editor;
    // a menu item by menu and caption without its access key ("File/Open Tutorial"); a control of
    // another picture by the picture ("search:txtSearchString", "viewer:cmdDemoForward").
    QHash<QString, QRect> Marks;
};

bool DrawProgramPictures(const QString& home, const QString& demoProject, ProgramPictures* out,
                         QString* error);

}  // namespace quorvane::assetgen
