// File > Open Recent: the project files last opened or saved, read from the
// user's configuration each time the File menu opens (another run may have
// added to it). Choosing one is Open File without its dialog. A controller's
// run neither reads nor writes the list: it leaves the user's settings alone.
#include <QDir>
#include <QFileInfo>

#include "documents/Paths.h"
#include "shell/RecentFiles.h"
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::FillRecentMenu()
{
    // The menu's own items go with clear(); Clear belongs to the window.
    mnuOpenRecent->clear();
    mnuRecentFileArray.clear();
    const QStringList paths = ControlledRun() ? QStringList() : ReadRecentFiles();
    for (int k = 0; k < paths.size(); ++k) {
        const QString& path = paths[k];
        // "&1 pump.zvq": the digit is the item's access key.
        QString name = FileNameOfPath(path);
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* item = mnuOpenRecent->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(name));
        item->setData(path);
        item->setToolTip(QDir::toNativeSeparators(path));
        // Open File without its dialog: usable when Open File is; a missing file is greyed.
        item->setProperty("fileThere", QFileInfo(path).isFile());
        connect(item, &QAction::triggered, this, [this, k] { mnuRecentFileArray_Click(k); });
        mnuRecentFileArray << item;
    }
    if (!paths.isEmpty())
        mnuOpenRecent->addSeparator();
    mnuOpenRecent->addAction(mnuClearRecent);
    UpdateCommands();
}

void frmMain::RememberRecentFile(const QString& path)
{
    if (ControlledRun() || ViewerMode || path.isEmpty())
        return;
    WriteRecentFiles(WithRecentFile(ReadRecentFiles(), QFileInfo(path).absoluteFilePath()));
}

void frmMain::mnuRecentFileArray_Click(int index)
{
    if (index < 0 || index >= mnuRecentFileArray.size())
        return;
    OpenForEditing({mnuRecentFileArray[index]->data().toString()});
}

void frmMain::mnuClearRecent_Click()
{
    if (ControlledRun())
        return;
    WriteRecentFiles({});
    FillRecentMenu();
}
