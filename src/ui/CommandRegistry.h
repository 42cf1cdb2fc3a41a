#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <vector>

#include "session/CommandFacts.h"
#include "session/MenuCommand.h"

class QAbstractButton;
class QAction;
class QMenu;
class QObject;
class QWidget;

namespace quorvane {

class UndoTransactions;

// Every command, registered once: the menu items (a controller's and the
// window's alike), the menus and the controls that stand for commands. The
// registry makes the items, runs each inside one undo transaction named after
// it, and is the one place that turns the facts into enabled and checked
// states; nothing reads those states back from a widget.
class CommandRegistry {
public:
    struct Entry {
        QAction* Action = nullptr;
        QWidget* Widget = nullptr;
        CommandRule Rule = CommandRule::Always;
        bool HiddenInViewer = false;
        // A checkable item's mark, read from the facts or the session.
        std::function<bool(const CommandFacts&)> Marked;
    };

    // facts completes the held facts with what the session says now (its
    // mode, for one); receiver owns the connections.
    CommandRegistry(UndoTransactions& transactions, QObject& receiver,
                    std::function<CommandFacts(CommandFacts)> complete);

    // The facts the window changes; Update applies them.
    CommandFacts Facts;
    CommandFacts FactsNow() const;

    // Makes command's item at the end of menu in and registers it.
    QAction* AddItem(QMenu& in, const MenuCommand& command);
    void AddMenu(QMenu& menu, CommandRule rule, bool hiddenInViewer);
    void AddControl(QWidget& control, CommandRule rule, bool hiddenInViewer);
    // Told the facts on every update: lists whose items the user edits.
    void Follow(std::function<void(const CommandFacts&)> follower);

    // A menu item runs its command as one step named after its caption (or
    // after its menu's, as the arrow's colour and size items do); a button
    // names the step of the menu item it stands for.
    void Connect(QAction& item, const QString& stepName, std::function<void()> run);
    void Connect(QAbstractButton& button, const QString& stepName, std::function<void()> run);

    // Every registered command takes the state its rule gives for the facts.
    void Update();
    bool Allowed(const QObject* command) const;
    // The registered menu item whose step (caption without access key) is this.
    QAction* Item(const QString& stepName) const;
    // What the viewer hides: the items and menus, and the controls.
    QList<QAction*> HiddenInViewerItems() const;
    void HideForViewer();

    const std::vector<Entry>& Entries() const { return Registered; }

private:
    UndoTransactions& Transactions;
    QObject& Receiver;
    std::function<CommandFacts(CommandFacts)> Complete;
    std::vector<Entry> Registered;
    std::vector<std::function<void(const CommandFacts&)>> Followers;
};

}  // namespace quorvane
