#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;

namespace quorvane {

class UndoTransactions;
struct AppState;

// The scene list: one entry per scene of the active document, with its name
// and stored check mark, and the count above it. Choosing an entry by mouse
// or keys makes its scene the shown one; every toggle of a check box is
// stored into its scene at once, as one "Check Mark" step.
class SceneListController : public QObject {
public:
    struct Hooks {
        // The scene just made current goes onto the canvas and the texts.
        std::function<void()> ShowChosenScene;
        // A scene chosen by the user joins the history.
        std::function<void()> AddToHistory;
        // Back or Forward: the scene the history steps to, if any.
        std::function<std::optional<qint16>(bool forward)> StepHistory;
        std::function<void()> PopUpScenesMenu;
        std::function<void()> EditInformation;
    };

    // `list` and `count` are the window's, laid out by it.
    SceneListController(AppState& session, UndoTransactions& transactions, QListWidget& list,
                        QLabel& count, Hooks hooks);

    // The list anew from the table.
    void Fill();
    // Entry `at` made anew from record `at`, with the given mark.
    void InsertEntry(int at, Qt::CheckState mark);
    void RemoveEntry(int at);
    // The entry of the current scene becomes the list's current one.
    void SelectCurrent();
    // The entry's check box into its scene.
    void StoreCheckMark(int index);
    // The selected entry becomes the shown scene; button 2 (the right one)
    // pops up the Scenes menu instead.
    void Choose(int button = 0);
    // Entry `row` becomes the selected one when the list has it, then is chosen.
    void ChooseRow(int row);
    // A search's mark: the entry's box is ticked, and so stored.
    void Mark(int index);
    void StepHistory(bool forward);
    // A step undone or redone shows its scene, and the list follows the table.
    void ShowStepped(int scene);

    // Commands.
    void FindNextChecked();
    void ClearChecks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyDown(int key);
    void ItemChecked(int index);
    void Recount();

    AppState& Session;
    UndoTransactions& Transactions;
    QListWidget& List;
    QLabel& Count;
    Hooks Ask;
    // The list's own type-ahead moves the selection; the scene follows it.
    QTimer TypeAhead;
};

}  // namespace quorvane
