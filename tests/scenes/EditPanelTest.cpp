/*
 * Checks the panel in which scenes are named and described and in which tags, links and picture
 * paths are entered. Most tests open a project in a real frmMain, open the panel with Panel->Open
 * or a menu command, and then read the state of the widgets. Leftovers from an earlier opening are
 * a main concern, so several tests open the panel twice and look for traces of the first time. The
 * last test builds an EditPanelController from loose widgets and hooks, and checks the order in
 * which Open, Close and Cancel call those hooks.
 */
#include <QTest>

#include <map>

#include "DocumentsFixture.h"
#include "TestRegistry.h"
#include "scenes/EditPanelController.h"

using namespace quorvane;
using namespace quorvane::test;

using PanelUse = frmMain::PanelUse;
// Lets the enum be a column type in the test tables and be read back by QFETCH. The macro has to
// stand at global scope, outside any namespace, and needs the qualified name.
Q_DECLARE_METATYPE(frmMain::PanelUse)

// Every use of the edit panel opens it the same way: its own action button
// alone among the nine, Enter on it, Cancel offered, the other commands off.
class EditPanelTest : public QObject {
    Q_OBJECT
private slots:
    void oneButtonShowsForEachUse_data()
    {
        QTest::addColumn<PanelUse>("use");
        QTest::addColumn<bool>("enterPresses");
        QTest::newRow("name scene") << PanelUse::NameScene << true;
        QTest::newRow("rename scene") << PanelUse::RenameScene << true;
        // The one use without a default button: information may run over several lines, so Enter
        // has to stay a typing key here.
        QTest::newRow("scene information") << PanelUse::SceneInformation << false;
        QTest::newRow("search scene names") << PanelUse::SearchSceneNames << true;
        QTest::newRow("arrow tool tip") << PanelUse::ArrowToolTip << true;
        QTest::newRow("tag text") << PanelUse::TagText << true;
        QTest::newRow("tag tool tip") << PanelUse::TagToolTip << true;
        QTest::newRow("add URL") << PanelUse::AddURL << true;
        QTest::newRow("new picture path") << PanelUse::NewPicturePath << true;
    }
    void oneButtonShowsForEachUse()
    {
        QFETCH(PanelUse, use);
        QFETCH(bool, enterPresses);
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0", "p1"}));
        // Another use left its button and caption showing.
        w.Panel->Open({.Use = PanelUse::TagText, .Text = "typed", .Caption = "earlier caption"});
        // Shown by hand so that more than one button is visible before the next opening. An Open
        // that showed its own button but forgot to hide the others would pass without this.
        w.cmdEditTag->show();
        w.cmdSaveScene->show();

        // Only the use is given, so text, caption, selection and Cancel all take their defaults.
        // The checks below therefore pin down what those defaults mean.
        w.Panel->Open({.Use = use});
        QPushButton* own = w.Panel->ActionButton(use);
        // isHidden reports the widget's own hidden state and not that of its parents, so the
        // result does not depend on the window being on screen.
        QVERIFY(!w.frmSceneSave->isHidden());
        for (QPushButton* b : w.Panel->ActionButtons())
            QCOMPARE(b->isHidden(), b != own);
        QVERIFY(!w.cmdCancel->isHidden());
        QCOMPARE(w.Panel->DefaultButton(), enterPresses ? own : nullptr);
        // Without a text of its own the panel keeps what it holds; without a
        // caption of its own it shows none.
        QCOMPARE(w.txtSceneSave->toPlainText(), QStringLiteral("typed"));
        // "earlier caption" was set by the first opening, so a label still visible here would be
        // showing another use's caption.
        QVERIFY(w.lblSceneName->isHidden());
        QVERIFY(!w.lstSceneNames->isEnabled() && !w.mnuNewScene->isEnabled());
        QVERIFY(!w.mnuOpenProject->isEnabled());

        w.Panel->Close();
        // Closing brings back the resting state whatever the use was: the save button alone, also
        // as the default, an empty text and the commands on again. Open keeps the text it finds
        // when given none, so the emptying in Close is what stops one use's text from reaching the
        // next.
        for (QPushButton* b : w.Panel->ActionButtons())
            QCOMPARE(b->isHidden(), b != w.cmdSaveScene);
        QCOMPARE(w.Panel->DefaultButton(), w.cmdSaveScene);
        QVERIFY(w.txtSceneSave->toPlainText().isEmpty());
        QVERIFY(w.lstSceneNames->isEnabled() && w.mnuOpenProject->isEnabled());
    }

    // Each command that opens the panel, after a tag edit that showed its
    // caption: the command's own caption, or none.
    void eachCommandShowsItsOwnCaption_data()
    {
        // Rows name the command by its frmMain member; the test turns that name into the action
        // through its map. A new row therefore needs a matching map entry.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");  // empty: none shown
        QTest::newRow("add new scene") << "mnuNewScene"
                                       << "";
        QTest::newRow("copy scene") << "mnuCopyScene"
                                    << "";
        QTest::newRow("rename scene") << "mnuRenameScene"
                                      << "";
        QTest::newRow("search scene names") << "mnuSearchScenes"
                                            << "";
        // The title comes from the scene shown, so this row depends on the project below having p0
        // as its first scene.
        QTest::newRow("edit scene information") << "mnuInformation"
                                                << "TITLE: p0";
        QTest::newRow("tag tool tip") << "mnuTagToolTip"
                                      << "Enter Tool Tip Text.";
        QTest::newRow("add URL") << "mnuAddURL"
                                 << "Example: https://www.example.com";
        QTest::newRow("new picture path") << "mnuChangePictureLocations"
                                          << "Enter new picture path (ex: C:\\PICS)";
    }
    void eachCommandShowsItsOwnCaption()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0"}));
        // Puts a known caption on the label first. Cancel then closes the panel, and a command
        // that sets no caption would reveal this one if the label were merely shown again.
        w.mnuEdit->trigger();
        QCOMPARE(w.lblSceneName->text(), QStringLiteral("Enter Tag Text. Tag will autosize."));
        w.cmdCancel->click();

        // Pointers to members, since the window exists only inside each run. A command missing
        // from the map makes at() throw instead of passing unnoticed.
        const std::map<QString, QAction * frmMain::*> actions{
            {"mnuNewScene", &frmMain::mnuNewScene},
            {"mnuCopyScene", &frmMain::mnuCopyScene},
            {"mnuRenameScene", &frmMain::mnuRenameScene},
            {"mnuSearchScenes", &frmMain::mnuSearchScenes},
            {"mnuInformation", &frmMain::mnuInformation},
            {"mnuTagToolTip", &frmMain::mnuTagToolTip},
            {"mnuAddURL", &frmMain::mnuAddURL},
            {"mnuChangePictureLocations", &frmMain::mnuChangePictureLocations}};
        QAction* action = w.*actions.at(command);
        // A disabled QAction ignores trigger(), so without this check a command that was off would
        // look like a panel that failed to open.
        QVERIFY(action->isEnabled());
        action->trigger();
        QVERIFY(!w.frmSceneSave->isHidden());
        QCOMPARE(w.lblSceneName->isHidden(), caption.isEmpty());
        // With no caption expected, only the hiding matters; the hidden label may hold any text.
        if (!caption.isEmpty())
            QCOMPARE(w.lblSceneName->text(), caption);
    }

    // The opposite of opening with defaults: text, caption, selection and Cancel are all given,
    // and each must show in its widget. Selecting the text lets the first key typed replace the
    // old name.
    void textCaptionAndCancelAsTheUseAsks()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0"}));
        w.Panel->Open({.Use = PanelUse::RenameScene,
                       .Text = "p0",
                       .Caption = "TITLE: p0",
                       .SelectText = true,
                       .OfferCancel = false});
        QCOMPARE(w.txtSceneSave->toPlainText(), QStringLiteral("p0"));
        QCOMPARE(w.txtSceneSave->textCursor().selectedText(), QStringLiteral("p0"));
        QVERIFY(!w.lblSceneName->isHidden());
        QCOMPARE(w.lblSceneName->text(), QStringLiteral("TITLE: p0"));
        QVERIFY(w.cmdCancel->isHidden());
    }

    // The caption line is narrow: a long caption is drawn smaller to fit, and
    // one that still cannot fit carries its whole text as the tool tip.
    void aLongCaptionIsReadableWhole_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("fits");
        QTest::newRow("short") << "TITLE: p0" << true;
        QTest::newRow("picture path") << "Enter new picture path (ex: C:\\PICS)" << true;
        QTest::newRow("tag text") << "Enter Tag Text. Tag will autosize." << true;
        // 87 characters, 80 of them the wide W, so the caption stays too wide even at the smallest
        // size allowed. It is the only row that expects a tool tip.
        QTest::newRow("long title") << "TITLE: " + QString(80, QLatin1Char('W')) << false;
    }
    void aLongCaptionIsReadableWhole()
    {
        QFETCH(QString, caption);
        QFETCH(bool, fits);
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0"}));
        w.Panel->Open({.Use = PanelUse::NewPicturePath, .Caption = caption});
        QCOMPARE(w.lblSceneName->text(), caption);
        // Measured with the label's font after Open, so this is the width at the size the panel
        // chose, not at its normal size.
        const int drawn = w.lblSceneName->fontMetrics().horizontalAdvance(caption);
        QCOMPARE(drawn <= w.lblSceneName->width(), fits);
        QCOMPARE(w.lblSceneName->toolTip(), fits ? QString() : caption);
        // The shrinking has a floor of 0.7 of the frame's font size; 0.01 absorbs rounding. With a
        // 10 point frame font the caption may go down to 7 points, and 6.99 still passes.
        QVERIFY(w.lblSceneName->font().pointSizeF()
                >= 0.7 * w.frmSceneSave->font().pointSizeF() - 0.01);

        // The next caption starts again from the panel's own size.
        w.Panel->Open({.Use = PanelUse::RenameScene, .Caption = "TITLE: p0"});
        // If the size were worked out from the label's present font, each long caption would leave
        // the following ones smaller.
        QCOMPARE(w.lblSceneName->font().pointSizeF(), w.frmSceneSave->font().pointSizeF());
        QVERIFY(w.lblSceneName->toolTip().isEmpty());
    }

    // The second use starts without Close or Cancel in between, so Open itself has to take away
    // the first use's button, default and text.
    void aTagEditOverAnotherUseShowsOnlyItsButton()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0"}));
        w.mnuInformation->trigger();
        QVERIFY(!w.cmdUpdate->isHidden());
        // The tag menu stays usable while the panel is open.
        w.mnuEdit->trigger();
        QVERIFY(w.cmdUpdate->isHidden());
        QVERIFY(!w.cmdEditTag->isHidden());
        QCOMPARE(w.Panel->DefaultButton(), w.cmdEditTag);
        QCOMPARE(w.txtSceneSave->toPlainText(), QString());
    }

    // The panel's controller needs no window: a frame with its children, a
    // bare session and hooks that record what they were asked, in order.
    void theControllerWorksOnASessionAlone()
    {
        // Declaration order matters: the label, text box and Cancel button are children of frame
        // but live on the stack, so they must be destroyed before it, or frame would delete them
        // too. The action buttons are made with new and are left to frame to delete.
        AppState session;
        QFrame frame;
        QLabel caption(&frame);
        QPlainTextEdit text(&frame);
        QPushButton cancel(&frame);
        // Indexed by the value of PanelUse, so the order of the buttons must follow the enum.
        std::array<QPushButton*, 9> actions{};
        for (QPushButton*& b : actions)
            b = new QPushButton(&frame);
        QStringList asked;
        bool editing = false;
        EditPanelController panel(session, {frame, caption, text, cancel, actions},
                                  {.AllowEditing =
                                       [&](bool allowed) {
                                           editing = allowed;
                                           asked << (allowed ? "allow" : "hold");
                                       },
                                   .EditingAllowed = [&] { return editing; },
                                   .DisableEditing =
                                       [&] {
                                           editing = false;
                                           asked << "disable";
                                       },
                                   .Cancelling = [&] { asked << "cancelling"; },
                                   .Cancelled = [&] { asked << "cancelled"; }});
        frame.show();
        QCOMPARE(panel.DefaultButton(), actions[0]);

        // Opened with no file (Add URL): Enter presses its button, and
        // closing leaves editing off.
        int added = 0;
        QObject::connect(actions[size_t(PanelUse::AddURL)], &QPushButton::clicked,
                         [&] { ++added; });
        panel.Open({.Use = PanelUse::AddURL, .Caption = "Example"});
        QVERIFY(!frame.isHidden() && !caption.isHidden());
        for (size_t i = 0; i < actions.size(); ++i)
            QCOMPARE(actions[i]->isHidden(), i != size_t(PanelUse::AddURL));
        QTest::keyClick(&text, Qt::Key_Return);
        QCOMPARE(added, 1);
        panel.Close();
        QVERIFY(frame.isHidden());
        // Open sends "hold"; Close sends "allow" and then "disable", because no file is open and
        // editing was off beforehand. The last call decides, so editing ends up false.
        QCOMPARE(asked, (QStringList{"hold", "allow", "disable"}));
        QVERIFY(!editing);

        // With a file open, Information takes Enter as a new line, and
        // Cancel gives the commands back before the list takes the focus.
        session.OpenFilePaths = {QStringLiteral("/p/pump.zvq"), QString()};
        editing = true;
        asked.clear();
        panel.Open({.Use = PanelUse::SceneInformation, .Text = "a"});
        QCOMPARE(panel.DefaultButton(), nullptr);
        // Setting the text leaves the cursor at the start; without this move Enter would give
        // "\na" instead of "a\n".
        text.moveCursor(QTextCursor::End);
        QTest::keyClick(&text, Qt::Key_Return);
        QCOMPARE(panel.Text(), QStringLiteral("a\n"));
        cancel.click();
        QVERIFY(frame.isHidden());
        QVERIFY(panel.Text().isEmpty());
        // Cancelling comes while editing is still held and Cancelled after it is allowed again. No
        // "disable" follows this time, as a file is open.
        QCOMPARE(asked, (QStringList{"hold", "cancelling", "allow", "cancelled", "allow"}));
        QVERIFY(editing);
        QCOMPARE(panel.DefaultButton(), actions[0]);
        QVERIFY(!actions[0]->isHidden());
    }
};

QUORVANE_TEST(EditPanelTest)
#include "EditPanelTest.moc"
