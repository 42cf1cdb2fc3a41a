// The marker-file hand-shake with a controlling program, and the watch timer.
#include <QFile>
#include <QFileInfo>

#include "documents/SafeFiles.h"
#include "ui/frmMain.h"

void frmMain::DeleteMarker(const QString& name) const
{
    QFile::remove(Plat.ProgramFolder() + QLatin1Char('/') + name);  // a missing file is fine
}

void frmMain::cmdOK_Click()
{
    DeleteMarker(QStringLiteral("busy.txt"));
    Plat.EndProgram();
}

void frmMain::Timer4_Timer()
{
    // Abort watch: only a viewer answers the controller's abort marker.
    const QFileInfo abort(Plat.ProgramFolder() + QStringLiteral("/abort.txt"));
    if (ViewerMode && abort.isFile()) {
        DeleteMarker(QStringLiteral("TIMEOUT.txt"));
        DeleteMarker(QStringLiteral("abort.txt"));
        DeleteMarker(QStringLiteral("busy.txt"));
        cmdOK_Click();
    }

    // The tutorial is read-only: its Save commands stay off while its tab is selected.
    const int tab = FileTabs->currentIndex();
    if (FileTabs->tabText(tab).toUpper() == QLatin1String("TUTOR")) {
        cmdSave->setEnabled(false);
        mnuSaveProject->setEnabled(false);
        mnuSaveAsProject->setEnabled(false);
    }

    FileTabs->setToolTip(QStringLiteral("Currently selected file: ") + OpenFilePaths.value(tab));
}

void frmMain::Timer3_Timer()
{
    Timer3->stop();
    ApplyStartPlacement();
}

QString frmMain::WriteMarker(const QString& name, const QByteArray& line) const
{
    // A link planted in the marker's place is replaced, never written through.
    return quorvane::WriteFileSafely(Plat.ProgramFolder() + QLatin1Char('/') + name, line + "\r\n",
                                     quorvane::LinkHandling::ReplaceLink);
}

void frmMain::tmrTimeOut_Timer()
{
    txtTimeOut->setText(QStringLiteral("Time remaining: ")
                        + QString::number(TimeOutTicks - TimeOutElapsed - 1));
    ++TimeOutElapsed;
    if (TimeOutElapsed >= TimeOutTicks) {
        tmrTimeOut->stop();
        WriteMarker(QStringLiteral("TIMEOUT.txt"), "timeout");
        cmdOK_Click();
    }
}
