#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

#include "scenes/EditPanelRequest.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorvane {

struct AppState;

// The edit panel floating over the canvas: a caption, a text box and one
// action button for each use, with Cancel. A command opens it for its use;
// every use ends in Close, and Cancel closes it without doing what it was
// opened for. While it is open the other commands wait.
class EditPanelController : public QObject {
public:
    struct Widgets {
        QFrame& Frame;
        QLabel& Caption;
        QPlainTextEdit& Text;
        QPushButton& Cancel;
        // The action buttons, in the order of PanelUse.
        std::array<QPushButton*, 9> Actions;
    };
    struct Hooks {
        // Editing and the file commands allowed or not.
        std::function<void(bool allowed)> AllowEditing;
        std::function<bool()> EditingAllowed;
        std::function<void()> DisableEditing;
        // Cancel, before the panel goes: what was typed for a search is
        // forgotten.
        std::function<void()> Cancelling;
        // Cancel, once the commands are back: the list takes the focus and
        // a scene being named or duplicated is not.
        std::function<void()> Cancelled;
    };

    EditPanelController(const AppState& session, Widgets widgets, Hooks hooks);

    // Hides every action button but the use's own, which Enter presses
    // (except while Information is edited), and holds the other commands.
    void Open(const PanelOpening& opening);
    void Close();
    void Cancel();

    QString Text() const;
    // The panel is open (shown over the canvas) and holds the other commands.
    bool IsOpen() const;
    QList<QPushButton*> ActionButtons() const;
    QPushButton* ActionButton(PanelUse use) const;
    // The button Enter in the text box presses, or none.
    QPushButton* DefaultButton() const { return Default; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetDefaultButton(QPushButton* button);
    // Every use stores at most a file's longest text.
    void KeepTextWithin();

    const AppState& Session;
    Widgets W;
    Hooks Ask;
    QPushButton* Default = nullptr;
    bool EditingBeforeOpen = false;
};

}  // namespace quorvane
