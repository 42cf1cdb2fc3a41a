// Files dragged from the file manager: project files dropped anywhere on the
// window open as Open File opens a chosen file, a picture dropped on the
// canvas becomes the scene's picture as the picture list's Display makes it.
// The window's own drag of arrows and tags is left to the canvas.
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

#include "pictures/PictureListController.h"
#include "shell/DroppedFiles.h"
#include "ui/frmMain.h"

using quorvane::DroppedFiles;
using quorvane::DroppedFilesOf;

namespace {

class FileDropFilter : public QObject {
public:
    explicit FileDropFilter(frmMain* window) : W(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData* data = drop->mimeData();
        // Not files: an arrow or a tag on its way, or text for a text box.
        if (!data || !data->hasUrls()
            || DroppedFilesOf(data->urls()).What == DroppedFiles::Kind::None)
            return false;
        const QList<QUrl> urls = data->urls();
        const bool onCanvas = watched == W->Picture2 || watched == W->Image1;
        // Files the window does not take now are refused here, so that no
        // text box takes their names as text.
        if (!W->FileDropWelcome(urls, onCanvas)) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop) {
            // After the drop has ended: the file manager waits for its end,
            // and opening may ask questions.
            QMetaObject::invokeMethod(
                W, [w = W, urls, onCanvas] { w->TakeFileDrop(urls, onCanvas); },
                Qt::QueuedConnection);
        }
        return true;
    }

private:
    frmMain* W;
};

}  // namespace

void frmMain::ConnectFileDrops()
{
    FileDrops = std::make_unique<FileDropFilter>(this);
    setAcceptDrops(true);
    Picture2->setAcceptDrops(true);
    // On every part of the window that takes drops of its own (the text
    // boxes); on the picture after the canvas's own filter, so files come here first.
    installEventFilter(FileDrops.get());
    for (QWidget* w : findChildren<QWidget*>())
        if (w->acceptDrops() && w->window() == this)
            w->installEventFilter(FileDrops.get());
}

bool frmMain::FileDropWelcome(const QList<QUrl>& urls, bool onCanvas) const
{
    if (ViewerMode)
        return false;
    switch (DroppedFilesOf(urls).What) {
    case DroppedFiles::Kind::Projects:
        // Open File without its dialog: usable when Open File is.
        return CommandAllowed(mnuOpenProject);
    case DroppedFiles::Kind::Picture:
        // The picture list's choice: usable when the list is, for the scene shown.
        return onCanvas && CommandAllowed(mnuManagePictureList) && CurrentSceneIndex >= 0
               && CurrentSceneIndex < CurrentScenes.size();
    case DroppedFiles::Kind::None:
        break;
    }
    return false;
}

void frmMain::TakeFileDrop(const QList<QUrl>& urls, bool onCanvas)
{
    // The window may have changed since the drop was accepted.
    if (!FileDropWelcome(urls, onCanvas))
        return;
    const DroppedFiles dropped = DroppedFilesOf(urls);
    if (dropped.What == DroppedFiles::Kind::Projects) {
        OpenForEditing(dropped.Paths);
        return;
    }
    // One step, named after what changed.
    const quorvane::UndoTransaction choice(Transactions, QString());
    const QString path = dropped.Paths.first();
    Pictures->TakeDroppedPicture(path);
}
