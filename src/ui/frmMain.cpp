#include "ui/frmMain.h"

namespace quorvane {
QString CommandLineText(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}
}  // namespace quorvane

frmMain::frmMain(quorvane::Platform& platform, const QString&, QWidget* parent)
    : QMainWindow(parent), Plat(platform)
{
}
