/*
 * Checks the command rules as plain functions of a set of facts, with no window involved. Each row
 * of the first table describes a situation and lists the rules that must be on, and the test then
 * asks about every rule in AllRules, so a rule that is wrongly on fails just like one that is
 * wrongly off. A second table covers the recent file entries, which have functions of their own
 * because they also depend on the file or on the list.
 */
#include <QTest>

#include "TestRegistry.h"
#include "session/CommandFacts.h"

using namespace quorvane;

// QtTest keeps table values in QVariant, which needs the type declared. The macro must stand at
// global scope, hence the full name.
Q_DECLARE_METATYPE(quorvane::CommandFacts)

namespace {

using R = CommandRule;

// Every rule, so a row lists the ones it expects on and the rest must be off.
const QList<CommandRule> AllRules = {
    R::Always,
    R::Never,
    R::Editing,
    R::EditingInEditor,
    R::EditingOrViewing,
    R::Save,
    R::FileCommand,
    R::FileCommandInEditor,
    R::Undo,
    R::Redo,
    R::Back,
    R::Forward,
    R::SceneList,
    R::Picture,
    R::HugeSize,
};

// The base for most rows: only editing is switched on, and the other facts keep their defaults,
// which leave the file commands allowed, the huge size offered and the window in editor mode.
CommandFacts FileOpen()
{
    CommandFacts f;
    f.EditingAllowed = true;
    return f;
}

}  // namespace

class CommandRulesTest : public QObject {
    Q_OBJECT
private slots:
    void situations_data()
    {
        QTest::addColumn<CommandFacts>("facts");
        QTest::addColumn<QList<CommandRule>>("on");

        // Default facts stand for a window with no file: the file commands, the picture and the
        // sizes can be used, but nothing that needs editing.
        const CommandFacts start;
        QTest::newRow("start-up, no file")
            << start
            << QList{R::Always, R::FileCommand, R::FileCommandInEditor, R::Picture, R::HugeSize};

        QTest::newRow("a file open")
            << FileOpen()
            << QList{R::Always,  R::Editing,     R::EditingInEditor,     R::EditingOrViewing,
                     R::Save,    R::FileCommand, R::FileCommandInEditor, R::SceneList,
                     R::Picture, R::HugeSize};

        CommandFacts panel = FileOpen();
        panel.EditingAllowed = false;
        panel.FileCommandsAllowed = false;
        panel.CanUndo = panel.HistoryBack = true;  // held back while the panel is open
        QTest::newRow("edit panel open") << panel << QList{R::Always, R::Picture, R::HugeSize};

        // Unlike the edit panel, a file dialog leaves the file commands allowed. Editing is off,
        // and Save and SceneList go off with it.
        CommandFacts dialog = FileOpen();
        dialog.EditingAllowed = false;
        QTest::newRow("file dialog open")
            << dialog
            << QList{R::Always, R::FileCommand, R::FileCommandInEditor, R::Picture, R::HugeSize};

        CommandFacts tutorial = FileOpen();
        // The lock takes away Save alone; compared with the open file row nothing else changes.
        tutorial.SaveLocked = true;
        QTest::newRow("tutorial") << tutorial << QList{R::Always,          R::Editing,
                                                       R::EditingInEditor, R::EditingOrViewing,
                                                       R::FileCommand,     R::FileCommandInEditor,
                                                       R::SceneList,       R::Picture,
                                                       R::HugeSize};

        CommandFacts steps = FileOpen();
        // One fact of each pair is set, to show that they are independent: Undo comes on without
        // Redo, and Forward without Back. HugeOffered takes out only HugeSize.
        steps.CanUndo = steps.HistoryForward = true;
        steps.HugeOffered = false;
        QTest::newRow("undo and forward, narrow screen") << steps
                                                         << QList{R::Always,
                                                                  R::Editing,
                                                                  R::EditingInEditor,
                                                                  R::EditingOrViewing,
                                                                  R::Save,
                                                                  R::FileCommand,
                                                                  R::FileCommandInEditor,
                                                                  R::Undo,
                                                                  R::Forward,
                                                                  R::SceneList,
                                                                  R::Picture};

        // Editing is not allowed here, yet EditingOrViewing is on because the mode alone is enough
        // for it. FileCommand also stays on, while FileCommandInEditor and Picture need the
        // editor.
        CommandFacts viewer;
        viewer.Mode = WindowMode::Viewer;
        QTest::newRow("controller's viewer")
            << viewer << QList{R::Always, R::EditingOrViewing, R::FileCommand, R::HugeSize};

        // Copied from the viewer with one fact changed, so SceneList is the only rule that may
        // differ between the two rows.
        CommandFacts locator = viewer;
        locator.SceneListInViewer = true;
        QTest::newRow("controller's locator")
            << locator
            << QList{R::Always, R::EditingOrViewing, R::FileCommand, R::SceneList, R::HugeSize};

        // Back from the editor the mode key brought up: the editing facts stay,
        // the viewer's list and save rules do not follow them.
        CommandFacts viewerAgain = FileOpen();
        viewerAgain.Mode = WindowMode::Viewer;
        // Redo and Back each follow their own fact in the viewer too, as long as editing is
        // allowed. Editing is on for the same reason, but EditingInEditor is not.
        viewerAgain.CanRedo = viewerAgain.HistoryBack = true;
        QTest::newRow("controller's viewer after the editor")
            << viewerAgain << QList{R::Always, R::Editing, R::EditingOrViewing, R::FileCommand,
                                    R::Redo,   R::Back,    R::HugeSize};

        // In the preview the scene list follows editing, without SceneListInViewer being set; in
        // the controller's viewer, editing alone does not bring it on.
        CommandFacts preview = FileOpen();
        preview.Mode = WindowMode::Preview;
        QTest::newRow("preview with a file")
            << preview << QList{R::Always,      R::Editing,   R::EditingOrViewing,
                                R::FileCommand, R::SceneList, R::HugeSize};

        // Without a file the preview loses Editing and SceneList, and is left with the same rules
        // as the controller's plain viewer.
        CommandFacts previewEmpty;
        previewEmpty.Mode = WindowMode::Preview;
        QTest::newRow("preview without a file")
            << previewEmpty << QList{R::Always, R::EditingOrViewing, R::FileCommand, R::HugeSize};
    }
    void situations()
    {
        QFETCH(CommandFacts, facts);
        QFETCH(QList<CommandRule>, on);
        // Both directions are compared, so the row's list must be complete. A rule missing from
        // AllRules would not be checked in any row. The number in the message is the rule's enum
        // value.
        for (CommandRule rule : AllRules)
            QVERIFY2(CommandEnabled(rule, facts) == on.contains(rule),
                     qPrintable(QStringLiteral("rule %1").arg(int(rule))));
    }

    void recentFiles_data()
    {
        QTest::addColumn<CommandFacts>("facts");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("item");
        QTest::addColumn<bool>("clear");
        CommandFacts dialog = FileOpen();
        // Editing stays allowed here, so the result can only come from the held file commands:
        // opening a recent file is off, while clearing the list is still possible.
        dialog.FileCommandsAllowed = false;
        CommandFacts preview = FileOpen();
        preview.Mode = WindowMode::Preview;
        QTest::newRow("editor, file there") << FileOpen() << true << true << true;
        QTest::newRow("editor, file gone") << FileOpen() << false << false << true;
        QTest::newRow("file commands held") << dialog << true << false << true;
        // The preview turns off both, although the file is there and the list is not empty.
        QTest::newRow("preview") << preview << true << false << false;
    }
    void recentFiles()
    {
        QFETCH(CommandFacts, facts);
        QFETCH(bool, fileThere);
        QFETCH(bool, item);
        QFETCH(bool, clear);
        // Whether the file exists matters only for opening it; the clear command asks whether the
        // list has entries, given here as true and then as false.
        QCOMPARE(RecentFileEnabled(facts, fileThere), item);
        QCOMPARE(ClearRecentEnabled(facts, true), clear);
        QVERIFY(!ClearRecentEnabled(facts, false));  // an empty list has nothing to clear
    }
};

QUORVANE_TEST(CommandRulesTest)
#include "CommandRulesTest.moc"
