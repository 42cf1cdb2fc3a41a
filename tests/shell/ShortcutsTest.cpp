/*
 * Checks the main window's shortcuts from three sides: the key that each menu item holds, the keys
 * they must leave alone, and what a press does. The key tests read the shortcuts from the window's
 * live actions, send them to the widget with the focus and count the actions that fire meanwhile.
 * The window has to be shown and active first, or a press does not reach its shortcuts. Where the
 * editor gives a count of one, a viewer must give zero.
 */
#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "../documents/DocumentsFixture.h"
#include "../viewer/ViewerFixture.h"
#include "TestRegistry.h"
#include "viewer/ViewerController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

constexpr Qt::KeyboardModifiers ModeKey = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// The data rows are built before a window exists, so they hold names, and the action is looked up
// here in the window of the current run. A name that is not in the table gives null, which the
// test checks before it uses the action.
QAction* Item(frmMain& w, const QString& name)
{
    const QHash<QString, QAction*> items{
        {"mnuNewProject", w.mnuNewProject},
        {"mnuOpenProject", w.mnuOpenProject},
        {"mnuSaveProject", w.mnuSaveProject},
        {"mnuSaveAsProject", w.mnuSaveAsProject},
        {"mnuPrint", w.mnuPrint},
        {"mnuCloseFile", w.mnuCloseFile},
        {"mnuExit", w.mnuExit},
        {"mnuShowHelp", w.mnuShowHelp},
        {"mnuSearchScenes", w.mnuSearchScenes},
        {"mnuFitPicture", w.mnuFitPicture},
        {"mnuSearchSceneInformation", w.mnuSearchSceneInformation},
        {"mnuZoomScene", w.mnuZoomScene},
        {"mnuUnZoomScene", w.mnuUnZoomScene},
        {"mnuUndo", w.mnuUndo},
        {"mnuRedo", w.mnuRedo},
    };
    return items.value(name);
}

// Every item of the window that has a shortcut.
QList<QAction*> ItemsWithKeys(frmMain& w)
{
    // findChildren goes down through all levels, so an action owned by a menu is found as well as
    // the window's own. The keys are read at the time of the call, not remembered from the start.
    QList<QAction*> items;
    for (QAction* a : w.findChildren<QAction*>())
        if (!a->shortcuts().isEmpty())
            items << a;
    return items;
}

// Presses a shortcut where the focus is, as the keyboard does.
void Press(const QKeySequence& keys)
{
    // Only the first key combination of a sequence is sent. That is the whole shortcut as long as
    // each has just one, which noKeyTakenFromOthers checks.
    const QKeyCombination k = keys[0];
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : QApplication::activeWindow(), k.key(), k.keyboardModifiers());
}

void ShowActive(frmMain& w)
{
    w.show();
    w.activateWindow();
    // A window shortcut works only in the active window, and activation comes from the window
    // system some time after the request, so it is waited for.
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// How often the window's shortcut items ran while `act` ran.
int Triggers(frmMain& w, const std::function<void()>& act)
{
    // Held by pointer because a QSignalSpy can be neither copied nor moved. The spies must be
    // connected before `act` runs, or its triggers would be missed.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction* a : ItemsWithKeys(w))
        spies.push_back(std::make_unique<QSignalSpy>(a, &QAction::triggered));
    act();
    int n = 0;
    for (const auto& spy : spies)
        n += int(spy->count());
    // Summed over all the actions, so a result of 1 means that one action ran once and no other
    // ran with it.
    return n;
}

// Every key of every shortcut item, pressed where the focus is.
void PressEveryKey(frmMain& w)
{
    // shortcuts() also gives an action's alternative keys, where shortcut() gives only the first.
    for (QAction* a : ItemsWithKeys(w))
        for (const QKeySequence& keys : a->shortcuts())
            Press(keys);
}

}  // namespace

class ShortcutsTest : public QObject {
    Q_OBJECT
private slots:
    void shownInTheMenus_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("keys");  // as the menu shows them
        QTest::newRow("New File") << "mnuNewProject"
                                  << "Ctrl+N";
        QTest::newRow("Open File") << "mnuOpenProject"
                                   << "Ctrl+O";
        QTest::newRow("Save File") << "mnuSaveProject"
                                   << "Ctrl+S";
        QTest::newRow("Save File As") << "mnuSaveAsProject"
                                      << "Ctrl+Shift+S";
        QTest::newRow("Print") << "mnuPrint"
                               << "Ctrl+P";
        QTest::newRow("Close File") << "mnuCloseFile"
                                    << "Ctrl+W";
        QTest::newRow("Exit") << "mnuExit"
                              << "Ctrl+Q";
        QTest::newRow("Show Help") << "mnuShowHelp"
                                   << "F1";
        QTest::newRow("Search Scene Names") << "mnuSearchScenes"
                                            << "Ctrl+F";
        QTest::newRow("Search Scene Information") << "mnuSearchSceneInformation"
                                                  << "Ctrl+Shift+F";
        QTest::newRow("Zoom Scene") << "mnuZoomScene"
                                    << "Ctrl++";
        QTest::newRow("UnZoom Scene") << "mnuUnZoomScene"
                                      << "Ctrl+-";
        QTest::newRow("Fit Picture") << "mnuFitPicture"
                                     << "Ctrl+0";
        // The standard undo key can differ between platforms, so this row asks Qt for it, while
        // the redo row fixes Ctrl+Y.
        QTest::newRow("Undo, as it was")
            << "mnuUndo" << QKeySequence(QKeySequence::Undo).toString();
        QTest::newRow("Redo, as it was") << "mnuRedo"
                                         << "Ctrl+Y";
    }

    void shownInTheMenus()
    {
        QFETCH(QString, item);
        QFETCH(QString, keys);
        MainWindowFixture f;
        QAction* a = Item(f.Start(), item);
        QVERIFY(a);
        // Portable text is spelled the same in every language and on every platform, as the rows
        // need; native text is not.
        QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), keys);
        QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);  // the main window's only
    }

    // No shortcut takes a key that typing, the scene list's type-ahead, the
    // text boxes' editing or a menu's access key needs, and no two share one.
    void noKeyTakenFromOthers()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        // Filled with the platform's own bindings, alternatives included, so the keys to keep
        // clear of follow the system the test runs on.
        QList<QKeySequence> editing;
        for (auto standard :
             {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
              QKeySequence::Delete, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
              QKeySequence::DeleteEndOfLine, QKeySequence::MoveToNextWord,
              QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfDocument,
              QKeySequence::MoveToEndOfDocument, QKeySequence::SelectNextWord,
              QKeySequence::SelectPreviousWord, QKeySequence::InsertParagraphSeparator,
              QKeySequence::InsertLineSeparator, QKeySequence::Backspace})
            editing << QKeySequence::keyBindings(standard);
        // Key and modifiers joined in one number, so Ctrl+S and Ctrl+Shift+S count as different. A
        // repeat is caught between two alternatives of one action as well as between two actions.
        QSet<int> taken;
        for (QAction* a : ItemsWithKeys(w)) {
            for (const QKeySequence& keys : a->shortcuts()) {
                // The checks below look at the first combination only, so a longer sequence would
                // slip past them.
                QCOMPARE(keys.count(), 1);
                const QKeyCombination k = keys[0];
                const Qt::KeyboardModifiers mods = k.keyboardModifiers();
                const bool functionKey = k.key() >= Qt::Key_F1 && k.key() <= Qt::Key_F35;
                // A function key types nothing and may stand alone. Any other key needs Ctrl,
                // because a plain or shifted one would be taken from typing.
                QVERIFY2(functionKey || (mods & Qt::ControlModifier), qPrintable(a->text()));
                QVERIFY2(!(mods & Qt::AltModifier),
                         qPrintable(a->text()));  // access keys, mode key
                QVERIFY2(!editing.contains(keys), qPrintable(a->text()));
                QVERIFY2(!taken.contains(k.toCombined()), qPrintable(a->text()));
                taken.insert(k.toCombined());
            }
        }
        // Guards the loop itself: had the search found few actions or none, the checks above would
        // pass without having tested much.
        QVERIFY(taken.size() >= 13);
    }

    // In the running window the keys run their commands, also from the text
    // box and the scene list, which keep their own keys.
    void theKeysRunTheirCommands()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        QVERIFY(f.Open(f.Project("jobs/alpha.zvq", {"Bravo", "Alpha", "Charlie"})));
        ShowActive(w);

        w.txtOperatorMsg->setFocus();
        QTest::keyClicks(w.txtOperatorMsg, "ab");
        QCOMPARE(w.txtOperatorMsg->toPlainText(), QStringLiteral("ab"));
        QSignalSpy zoom(w.mnuZoomScene, &QAction::triggered);
        QSignalSpy unZoom(w.mnuUnZoomScene, &QAction::triggered);
        Press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
        // On many keyboards plus is the shifted equals key, so this is what arrives when Ctrl and
        // that key are pressed without Shift. It must zoom too, which makes two steps in the
        // scene's ZoomBuffer.
        Press(QKeySequence(Qt::CTRL | Qt::Key_Equal));
        QCOMPARE(w.CurrentScenes[w.CurrentSceneIndex].ZoomBuffer, qint16(2));
        Press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(zoom.count(), 2);
        QCOMPARE(unZoom.count(), 1);
        // The presses went to the text box, so its unchanged text shows that none of them was
        // typed as well.
        QCOMPARE(w.txtOperatorMsg->toPlainText(), QStringLiteral("ab"));

        // The list keeps its type-ahead; Ctrl+F opens the name search from it.
        w.lstSceneNames->setFocus();
        // Charlie is the third scene of the project, so C selects row 2, counted from 0. The
        // search panel must stay hidden: the letter belongs to the list.
        QTest::keyClick(w.lstSceneNames, Qt::Key_C);
        QTRY_COMPARE(w.lstSceneNames->currentRow(), 2);
        QVERIFY(w.frmSceneSave->isHidden());
        Press(QKeySequence(Qt::CTRL | Qt::Key_F));
        QVERIFY(!w.frmSceneSave->isHidden());
        QVERIFY(!w.cmdSearch->isHidden());
        w.cmdCancel->click();

        // Ctrl+S saves.
        const QByteArray before = f.Folder.Read("jobs/alpha.zvq");
        w.lstSceneNames->setFocus();
        Press(QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(f.Folder.Read("jobs/alpha.zvq") != before);
    }

    // The viewer has none of them: neither a controller's, nor the preview
    // the mode key makes of the editor, which has them again on its way back.
    void theViewerHasNone()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        QVERIFY(f.Open(f.Project("jobs/alpha.zvq", {"One"})));
        ShowActive(w);
        w.txtOperatorMsg->setFocus();
        // Shows that the counting works in the editor, so that the zeros below come from the
        // viewer mode and not from presses that never arrive.
        QCOMPARE(Triggers(w, [&] { Press(QKeySequence(Qt::CTRL | Qt::Key_Plus)); }), 1);

        // Queued before the press, because the mode key asks its question while the press is being
        // handled.
        f.Plat.Answers.push_back(Platform::Answer::Ok);
        QTest::keyClick(w.txtOperatorMsg, Qt::Key_M, ModeKey);
        QVERIFY(w.ViewerMode && w.ViewerPreview);
        // With another window active the presses below would miss the shortcuts and give zero for
        // the wrong reason.
        QCOMPARE(QApplication::activeWindow(), &w);
        // The casts give the braced list a single element type, which cannot be deduced from
        // pointers to different widget classes.
        for (QWidget* focus :
             {static_cast<QWidget*>(w.txtOperatorMsg), static_cast<QWidget*>(w.cmdOK),
              static_cast<QWidget*>(w.lstSceneNames)}) {
            focus->setFocus();
            QCOMPARE(Triggers(w, [&] { PressEveryKey(w); }), 0);
        }
        QVERIFY(f.Plat.Messages.size() == 1);  // the mode key's question only

        f.Plat.Answers.push_back(Platform::Answer::Ok);
        QTest::keyClick(w.txtOperatorMsg, Qt::Key_M, ModeKey);
        QVERIFY(!w.ViewerMode);
        w.txtOperatorMsg->setFocus();
        QCOMPARE(Triggers(w, [&] { Press(QKeySequence(Qt::CTRL | Qt::Key_Minus)); }), 1);
    }

    void aControllersViewerHasNone()
    {
        ViewerFixture f;
        frmMain& w = f.Viewer();
        w.Viewing->FinishStart();
        ShowActive(w);
        QVERIFY(w.ViewerMode && !w.ViewerPreview);
        for (QWidget* focus :
             {static_cast<QWidget*>(w.txtOperatorMsg), static_cast<QWidget*>(w.lstSceneNames)}) {
            focus->setFocus();
            QCOMPARE(Triggers(w, [&] { PressEveryKey(w); }), 0);
        }
        // A key that got through could ask something or end the run, as the editor's Ctrl+Q does,
        // so both are checked besides the count.
        QVERIFY(f.Plat.Messages.isEmpty());
        QCOMPARE(f.Plat.EndCount, 0);
    }
};

QUORVANE_TEST(ShortcutsTest)
#include "ShortcutsTest.moc"
