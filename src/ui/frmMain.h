#pragma once

#include <QMainWindow>

#include "model/AppState.h"
#include "platform/Platform.h"

namespace quorvane {
// The command line as the program receives it: the text after the program name.
QString CommandLineText(const QStringList& arguments);
}  // namespace quorvane

class frmMain : public QMainWindow, public quorvane::AppState {
    Q_OBJECT
public:
    frmMain(quorvane::Platform& platform, const QString& commandLine = QString(),
            QWidget* parent = nullptr);

    quorvane::Platform& Plat;
};
