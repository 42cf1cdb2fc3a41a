// quorvane_assetgen <program-folder>: draws the program's icons and pictures and lays out the
// folder the program runs from.

#include <QGuiApplication>
#include <QTextStream>

#include "ProgramFolder.h"

int main(int argc, char* argv[])
{
    // Nothing is shown; the offscreen platform lets the generator run on a machine without a
    // display while still giving QPainter its fonts.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: quorvane_assetgen <program-folder>\n";
        return 2;
    }
    QString error;
    if (!quorvane::assetgen::LayOutProgramFolder(args.at(1), &error)) {
        err << "quorvane_assetgen: " << error << "\n";
        return 1;
    }
    return 0;
}
