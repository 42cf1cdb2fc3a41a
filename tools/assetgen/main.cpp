// quorvane_assetgen <program-folder> [<folder as the program sees it>]: draws the program's icons
// and pictures and lays out the folder the program runs from.
// quorvane_assetgen --icons <theme-folder>: writes the program's icon into an icon theme.

#include <QApplication>
#include <QTextStream>

#include "ProgramFolder.h"

int main(int argc, char* argv[])
{
    // Nothing is shown; the offscreen platform lets the generator run on a machine without a
    // display while still giving QPainter its fonts and the program's windows their pictures.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTextStream err(stderr);
    const QStringList args = app.arguments();
    QString error;
    bool done = false;
    if (args.size() == 3 && args.at(1) == QLatin1String("--icons")) {
        done = quorvane::assetgen::WriteAppIcons(args.at(2), &error);
    } else if (args.size() == 2 || args.size() == 3) {
        done = quorvane::assetgen::LayOutProgramFolder(args.at(1), &error, args.value(2));
    } else {
        err << "usage: quorvane_assetgen <program-folder> [<folder as the program sees it>]\n"
               "       quorvane_assetgen --icons <icon-theme-folder>\n";
        return 2;
    }
    if (!done) {
        err << "quorvane_assetgen: " << error << "\n";
        return 1;
    }
    return 0;
}
