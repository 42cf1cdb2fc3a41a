// The command registry on its own: items made from rows, each run inside one
// step named as its menu shows it, and rules and marks applied from the facts.
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "TestRegistry.h"
#include "ui/CommandRegistry.h"
#include "undo/UndoTransaction.h"

using namespace quorvane;

class CommandRegistryTest : public QObject {
    Q_OBJECT
private slots:
    void itemsRunAsStepsNamedAfterTheirMenuOrCaption()
    {
        QStringList steps;
        // The second callback receives the name of each step, so this list shows what was
        // reported, while the list named ran is filled from inside the commands and shows the name
        // in force as they run.
        UndoTransactions transactions([] {}, [&](const QString& name) { steps << name; });
        QObject receiver;
        CommandRegistry registry(transactions, receiver, {});
        QMenu arrows(QStringLiteral("&Arrows"));
        QMenu* colour = arrows.addMenu(QStringLiteral("Arrow &Color..."));
        QStringList ran;
        QAction* blink = registry.AddItem(
            arrows, {.Caption = "&Blinking", .Run = [&] { ran << transactions.Name(); }});
        // MenuStep names the step after the menu that holds the item instead of the item itself:
        // "Arrow &Color..." becomes "Arrow Color", without the ampersand and the dots, and "Red"
        // does not appear.
        QAction* red = registry.AddItem(*colour, {.Caption = "&Red",
                                                  .Flags = MenuStep,
                                                  .Run = [&] { ran << transactions.Name(); }});
        // NoStep runs the command with no transaction open, so it must leave no name in the list
        // of steps.
        QAction* help = registry.AddItem(
            arrows, {.Caption = "&Show Help", .Flags = NoStep, .Run = [&] {
                         ran << (transactions.IsOpen() ? "in a step" : "no step");
                     }});
        QPushButton button;
        // The button has no caption to take a name from, so the step's name is passed in.
        registry.Connect(button, QStringLiteral("Add Tag"), [&] { ran << transactions.Name(); });

        blink->trigger();
        red->trigger();
        help->trigger();
        button.click();
        // Four commands ran but only three steps were reported, in the order they were triggered;
        // the help item accounts for the difference.
        QCOMPARE(ran, QStringList({"Blinking", "Arrow Color", "no step", "Add Tag"}));
        QCOMPARE(steps, QStringList({"Blinking", "Arrow Color", "Add Tag"}));
        // Items are looked up by caption without the ampersand, and an unknown caption gives a
        // null pointer.
        QCOMPARE(registry.Item(QStringLiteral("Blinking")), blink);
        QCOMPARE(registry.Item(QStringLiteral("Nothing")), nullptr);
        QCOMPARE(arrows.actions().size(), 3);  // the colour menu, Blinking, Show Help
    }

    void updateAppliesEveryRuleAndMarkAndTellsTheFollowers()
    {
        UndoTransactions transactions([] {}, [](const QString&) {});
        QObject receiver;
        // The session completes the facts: here it always says viewer.
        CommandRegistry registry(transactions, receiver, [](CommandFacts f) {
            f.Mode = WindowMode::Viewer;
            return f;
        });
        QMenu menu;
        QPushButton control;
        // This item has a rule but no viewer flag, so it shows the difference between being
        // disabled and being hidden.
        QAction* editing = registry.AddItem(
            menu, {.Caption = "Add &Tag", .Rule = CommandRule::EditingInEditor, .Run = [] {}});
        QAction* onTop = registry.AddItem(
            menu, {.Caption = "On &Top",
                   .Flags = Checkable | NoStep | HiddenInViewer,
                   .Run = [] {},
                   .Marked = [](const CommandFacts& f) { return f.OnTop; }});
        registry.AddControl(control, CommandRule::EditingOrViewing, false);
        QList<WindowMode> told;
        // Followers are handed the completed facts: the mode they see is the one the session
        // function filled in, not the one stored in the registry.
        registry.Follow([&](const CommandFacts& f) { told << f.Mode; });

        // Facts are plain fields; the items are compared with them only after Update() has been
        // called.
        registry.Facts.EditingAllowed = true;
        registry.Facts.OnTop = true;
        registry.Update();
        QVERIFY(!editing->isEnabled());  // off in the viewer, though editing is allowed
        QVERIFY(control.isEnabled());    // always on in the viewer
        QVERIFY(onTop->isCheckable());
        QVERIFY(onTop->isChecked());
        // One entry means that one Update() told the follower once, and that registering it did
        // not call it.
        QCOMPARE(told, QList<WindowMode>{WindowMode::Viewer});
        QVERIFY(registry.Allowed(&control));
        QVERIFY(!registry.Allowed(editing));
        QVERIFY(!registry.Allowed(&menu));  // not registered

        // The mark is worked out again on each update, so it must be able to go off as well as on.
        registry.Facts.OnTop = false;
        registry.Update();
        QVERIFY(!onTop->isChecked());

        // Only the flagged item is listed and hidden. The editing item is disabled by its rule but
        // stays visible, so hiding does not depend on the enabled state.
        QCOMPARE(registry.HiddenInViewerItems(), QList<QAction*>{onTop});
        registry.HideForViewer();
        QVERIFY(!onTop->isVisible());
        QVERIFY(editing->isVisible());
    }
};

QUORVANE_TEST(CommandRegistryTest)
#include "CommandRegistryTest.moc"
