#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace quorvane {

// The Qt platform the program runs on, when it must choose one itself: in a
// Wayland session a program cannot place its own window, keep it on top or put
// it in a corner, which a viewer's controller relies on; with an X display at
// hand (XWayland) it runs there instead, in Qt's form of a list to try in order. A platform the
// user set is kept, and so is every other session.
std::optional<QString> ChosenQtPlatform(const QProcessEnvironment& environment);

}  // namespace quorvane
