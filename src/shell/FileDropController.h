#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace quorvane {

struct AppState;
struct CommandFacts;
class UndoTransactions;

// Files dragged from the file manager: project files dropped anywhere on the
// window open as Open File opens a chosen file, a picture dropped on the
// canvas becomes the scene's picture as the picture list's Display makes it.
// The window's own drag of arrows and tags is left to the canvas. It decides
// what a drop does; its hooks do it.
class FileDropController {
public:
    struct Hooks {
        // The facts the registry's rules read now.
        std::function<CommandFacts()> FactsNow;
        // Open File without its dialog, for each path.
        std::function<void(const QStringList&)> OpenFiles;
        // The picture list's choice for the scene shown.
        std::function<void(const QString&)> ChoosePicture;
    };

    FileDropController(const AppState& session, UndoTransactions& transactions, Hooks hooks);
    ~FileDropController();

    // Takes drops on `window` and on every part of it that takes drops of its
    // own (the text boxes, which would take the names as text); a picture only
    // on the canvas widgets.
    void Watch(QWidget* window, const QList<QWidget*>& canvas);

    // Whether the window takes these files now.
    bool FileDropWelcome(const QList<QUrl>& urls, bool onCanvas) const;
    void TakeFileDrop(const QList<QUrl>& urls, bool onCanvas);

private:
    const AppState& Session;
    UndoTransactions& Transactions;
    Hooks Ask;
    std::unique_ptr<QObject> Filter;
};

}  // namespace quorvane
