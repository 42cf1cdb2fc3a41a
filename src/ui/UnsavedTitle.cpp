// The editor's title and tab tool tips say which files have unsaved changes.
#include <QAbstractEventDispatcher>

#include "documents/OpenFiles.h"
#include "documents/Paths.h"
#include "session/UnsavedLook.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

// A file the program named itself ("New1.zvq") has never been written.
bool NeverWritten(const QString& path)
{
    return FileNameOfPath(path).startsWith(QLatin1String("New"));
}

}  // namespace

bool frmMain::DocumentUnsaved(int tab)
{
    if (tab < 0 || tab >= TabSlotCount || tab >= OpenFileCount(OpenFilePaths))
        return false;
    if (NeverWritten(OpenFilePaths.value(tab)))
        return true;
    const ProjectDocument& doc = Documents[size_t(tab)];
    const bool active = tab == ActiveTab;
    return Unsaved->Unsaved(tab, active ? CurrentScenes : doc.Scenes, doc.Saved);
}

void frmMain::ShowUnsavedState()
{
    // The viewer's caption is its controller's; the tabs are out of sight.
    if (ViewerMode)
        return;
    for (int tab = 0; tab < FileTabs->count(); ++tab) {
        const QString tip = DocumentUnsaved(tab)
                                ? OpenFilePaths.value(tab) + QStringLiteral("\nunsaved changes")
                                : QString();
        if (FileTabs->tabToolTip(tab) != tip)
            FileTabs->setTabToolTip(tab, tip);
    }
    QString title = AppTitle;
    if (FileIsOpen()) {
        const int active = ActiveTab;
        title = FileNameOfPath(OpenFilePaths.value(active))
                + (DocumentUnsaved(active) ? QStringLiteral("*") : QString())
                + QStringLiteral(" - ") + AppTitle;
    }
    if (windowTitle() != title)
        setWindowTitle(title);
}

void frmMain::WatchUnsavedState()
{
    Unsaved = std::make_unique<UnsavedLook>();
    // After every event, as the crash copies look: whatever made a change,
    // the title follows before the window waits again.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { ShowUnsavedState(); });
}
