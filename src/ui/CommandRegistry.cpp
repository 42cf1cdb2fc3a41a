/*
 * Keeps one list of entries, each pointing at a menu item, a menu's action or a control, and
 * drives them from a single set of facts. Adding appends an entry and, for an item that counts as
 * a step, wraps its command in an undo transaction. Changing Facts shows nothing by itself: Update
 * has to follow, which applies the rules and marks and then passes the same facts to the
 * followers. Entries hold plain pointers, so what they point at must still exist whenever the list
 * is walked.
 */
#include "ui/CommandRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include "undo/UndoTransaction.h"

namespace quorvane {

CommandRegistry::CommandRegistry(UndoTransactions& transactions, QObject& receiver,
                                 std::function<CommandFacts(CommandFacts)> complete)
    : Transactions(transactions), Receiver(receiver), Complete(std::move(complete))
{
}

CommandFacts CommandRegistry::FactsNow() const
{
    // Complete receives a copy, so the held Facts stay as the window set them. Without a Complete
    // function the held facts are the whole answer.
    return Complete ? Complete(Facts) : Facts;
}

QAction* CommandRegistry::AddItem(QMenu& in, const MenuCommand& command)
{
    if (command.Flags & SeparatorBefore)
        in.addSeparator();
    QAction* item = in.addAction(QString::fromUtf8(command.Caption));
    item->setCheckable(command.Flags & Checkable);
    item->setShortcuts(command.Keys);
    // A NoStep command runs with no transaction opened here. Otherwise the step is named after the
    // item's caption, or with MenuStep after the title of the menu it is in.
    if (command.Flags & NoStep)
        QObject::connect(item, &QAction::triggered, &Receiver, command.Run);
    else
        Connect(*item, StepName(command.Flags & MenuStep ? in.title() : item->text()),
                command.Run);
    Registered.push_back({.Action = item,
                          .Rule = command.Rule,
                          .HiddenInViewer = bool(command.Flags & HiddenInViewer),
                          .Marked = command.Marked});
    return item;
}

void CommandRegistry::AddMenu(QMenu& menu, CommandRule rule, bool hiddenInViewer)
{
    Registered.push_back(
        {.Action = menu.menuAction(), .Rule = rule, .HiddenInViewer = hiddenInViewer});
}

void CommandRegistry::AddControl(QWidget& control, CommandRule rule, bool hiddenInViewer)
{
    // Action stays null, which is how the loops below tell a control from an item. No mark is
    // given either, since Update sets marks through Action.
    Registered.push_back({.Widget = &control, .Rule = rule, .HiddenInViewer = hiddenInViewer});
}

void CommandRegistry::Follow(std::function<void(const CommandFacts&)> follower)
{
    Followers.push_back(std::move(follower));
}

void CommandRegistry::Connect(QAction& item, const QString& stepName, std::function<void()> run)
{
    QObject::connect(&item, &QAction::triggered, &Receiver,
                     [this, stepName, run = std::move(run)] {
                         // The transaction needs a name of its own: it then lasts until the lambda
                         // ends, after run has returned or thrown. An unnamed temporary would be
                         // gone before run started.
                         const UndoTransaction step(Transactions, stepName);
                         run();
                     });
}

void CommandRegistry::Connect(QAbstractButton& button, const QString& stepName,
                              std::function<void()> run)
{
    QObject::connect(&button, &QAbstractButton::clicked, &Receiver,
                     [this, stepName, run = std::move(run)] {
                         const UndoTransaction step(Transactions, stepName);
                         run();
                     });
}

void CommandRegistry::Update()
{
    const CommandFacts facts = FactsNow();
    for (const Entry& c : Registered) {
        const bool enabled = CommandEnabled(c.Rule, facts);
        if (c.Action)
            c.Action->setEnabled(enabled);
        else
            c.Widget->setEnabled(enabled);
        // setChecked does not emit triggered, so showing a mark never runs the command.
        if (c.Marked)
            c.Action->setChecked(c.Marked(facts));
    }
    for (const auto& follow : Followers)
        follow(facts);
}

// Works the rule out afresh instead of reading the enabled state, so the answer is right even when
// the facts have changed since the last Update. An object that was not registered gets false.
bool CommandRegistry::Allowed(const QObject* command) const
{
    const CommandFacts facts = FactsNow();
    for (const Entry& c : Registered)
        if (c.Action == command || c.Widget == command)
            return CommandEnabled(c.Rule, facts);
    return false;
}

QAction* CommandRegistry::Item(const QString& stepName) const
{
    // Compares with the text the item has now, so an item whose caption changes is found under its
    // new name. The first match in order of registration wins.
    for (const Entry& c : Registered)
        if (c.Action && StepName(c.Action->text()) == stepName)
            return c.Action;
    return nullptr;
}

QList<QAction*> CommandRegistry::HiddenInViewerItems() const
{
    QList<QAction*> items;
    for (const Entry& c : Registered)
        if (c.Action && c.HiddenInViewer)
            items << c.Action;
    return items;
}

void CommandRegistry::HideForViewer()
{
    for (const Entry& c : Registered) {
        if (!c.HiddenInViewer)
            continue;
        if (c.Action)
            c.Action->setVisible(false);
        else
            c.Widget->hide();
    }
}

}  // namespace quorvane
