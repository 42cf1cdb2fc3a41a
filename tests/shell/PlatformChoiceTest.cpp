/*
 * Checks, row by row, which Qt platform ChosenQtPlatform picks for a given set of environment
 * variables. The rows expect a choice only when the environment points to Wayland, DISPLAY is not
 * empty and QT_QPA_PLATFORM is missing or empty; otherwise Qt is left to decide.
 */
#include <QTest>

#include "TestRegistry.h"
#include "shell/PlatformChoice.h"

using namespace quorvane;

class PlatformChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void chosenFromTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("environment");  // NAME=value
        QTest::addColumn<QString>("chosen");           // empty: Qt's own choice
        // Qt tries the names in this list in order, so wayland is the fallback when xcb cannot
        // start.
        const QString x11 = QStringLiteral("xcb;wayland");
        QTest::newRow("wayland display and an X display")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << x11;
        QTest::newRow("wayland session and an X display")
            << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << x11;
        QTest::newRow("session type in capitals")
            << QStringList{"XDG_SESSION_TYPE=Wayland", "DISPLAY=:0"} << x11;
        QTest::newRow("wayland without an X display")
            << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QString();
        QTest::newRow("wayland with an empty X display")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="} << QString();
        QTest::newRow("the user chose wayland")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}
            << QString();
        QTest::newRow("the user chose offscreen")
            << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"}
            << QString();
        QTest::newRow("an empty platform setting is none")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM="} << x11;
        QTest::newRow("an X11 session")
            << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << QString();
        // An empty WAYLAND_DISPLAY is no sign of Wayland.
        QTest::newRow("an empty wayland display in an X11 session")
            << QStringList{"WAYLAND_DISPLAY=", "XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << QString();
        QTest::newRow("a terminal without displays")
            << QStringList{"XDG_SESSION_TYPE=tty"} << QString();
        QTest::newRow("nothing at all") << QStringList{} << QString();
    }

    void chosenFromTheEnvironment()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, chosen);
        QProcessEnvironment env;
        // Splits at the first "=" only, so a value may hold more of them. "DISPLAY=" gives a
        // variable that is present but empty, which is not the same as leaving it out.
        for (const QString& line : environment)
            env.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        // No choice is turned into the empty string, which is how the rows write it.
        QCOMPARE(ChosenQtPlatform(env).value_or(QString()), chosen);
    }
};

QUORVANE_TEST(PlatformChoiceTest)
#include "PlatformChoiceTest.moc"
