#include "shell/PlatformChoice.h"

namespace quorvane {

std::optional<QString> ChosenQtPlatform(const QProcessEnvironment& environment)
{
    // An empty setting is no setting: Qt takes its default then too.
    auto given = [&](const char* name) {
        return !environment.value(QLatin1String(name)).isEmpty();
    };
    if (given("QT_QPA_PLATFORM") || !given("DISPLAY"))
        return std::nullopt;
    const bool wayland = given("WAYLAND_DISPLAY")
                         || environment.value(QStringLiteral("XDG_SESSION_TYPE"))
                                    .compare(QLatin1String("wayland"), Qt::CaseInsensitive)
                                == 0;
    if (!wayland)
        return std::nullopt;
    // X11 first; should the X display not answer, the session's own platform.
    return QStringLiteral("xcb;wayland");
}

}  // namespace quorvane
