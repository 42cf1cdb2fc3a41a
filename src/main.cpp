#include <QApplication>

#include "platform/QtPlatform.h"
#include "ui/frmMain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    quorvane::QtPlatform platform;
    frmMain window(platform, quorvane::CommandLineText(QApplication::arguments()));
    if (!window.StartHidden)
        window.show();
    return QApplication::exec();
}
