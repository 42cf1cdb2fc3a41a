#include "shell/FileDropController.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include "model/AppState.h"
#include "session/CommandFacts.h"
#include "shell/DroppedFiles.h"
#include "undo/UndoTransaction.h"

namespace quorvane {

namespace {

class FileDropFilter : public QObject {
public:
    FileDropFilter(FileDropController& drops, QList<QWidget*> canvas)
        : Drops(drops), Canvas(std::move(canvas))
    {
    }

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
        const bool onCanvas = Canvas.contains(qobject_cast<QWidget*>(watched));
        // Files the window does not take now are refused here, so that no
        // text box takes their names as text.
        if (!Drops.FileDropWelcome(urls, onCanvas)) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop) {
            // After the drop has ended: the file manager waits for its end,
            // and opening may ask questions.
            QMetaObject::invokeMethod(
                this, [this, urls, onCanvas] { Drops.TakeFileDrop(urls, onCanvas); },
                Qt::QueuedConnection);
        }
        return true;
    }

private:
    FileDropController& Drops;
    QList<QWidget*> Canvas;
};

}  // namespace

FileDropController::FileDropController(const AppState& session, UndoTransactions& transactions,
                                       Hooks hooks)
    : Session(session), Transactions(transactions), Ask(std::move(hooks))
{
}

FileDropController::~FileDropController() = default;

void FileDropController::Watch(QWidget* window, const QList<QWidget*>& canvas)
{
    Filter = std::make_unique<FileDropFilter>(*this, canvas);
    window->setAcceptDrops(true);
    for (QWidget* c : canvas)
        c->setAcceptDrops(true);  // a picture dropped beside the picture too
    // Installed after the canvas's own filter, so files come here first.
    window->installEventFilter(Filter.get());
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->acceptDrops() && w->window() == window)
            w->installEventFilter(Filter.get());
}

bool FileDropController::FileDropWelcome(const QList<QUrl>& urls, bool onCanvas) const
{
    const CommandFacts facts = Ask.FactsNow();
    if (facts.Mode != WindowMode::Editor)
        return false;
    switch (DroppedFilesOf(urls).What) {
    case DroppedFiles::Kind::Projects:
        // Open File without its dialog: usable when Open File is.
        return CommandEnabled(CommandRule::FileCommand, facts);
    case DroppedFiles::Kind::Picture:
        // The picture list's choice: usable when the list is, for the scene shown.
        return onCanvas && CommandEnabled(CommandRule::EditingInEditor, facts)
               && Session.CurrentSceneIndex >= 0
               && Session.CurrentSceneIndex < Session.CurrentScenes.size();
    case DroppedFiles::Kind::None:
        break;
    }
    return false;
}

void FileDropController::TakeFileDrop(const QList<QUrl>& urls, bool onCanvas)
{
    // The window may have changed since the drop was accepted.
    if (!FileDropWelcome(urls, onCanvas))
        return;
    const DroppedFiles dropped = DroppedFilesOf(urls);
    if (dropped.What == DroppedFiles::Kind::Projects) {
        Ask.OpenFiles(dropped.Paths);
        return;
    }
    // One step, named after what changed.
    const UndoTransaction choice(Transactions, QString());
    Ask.ChoosePicture(dropped.Paths.first());
}

}  // namespace quorvane
