/*
 * Drives scene text and scene information from the edit boxes to the stored scene, and in several
 * cases on into a saved project file and back. Most tests build a fresh DocumentsFixture, open a
 * project in its frmMain, act through widgets or menu actions, then compare CurrentScenes with
 * what the boxes show. The line break has a different form at each stage, so expected strings
 * differ between box, session and file. The last two tests need no window: one checks WrapModeFor
 * alone, the other runs SceneTextsController on a bare session with lambdas for the panel.
 */
#include <QTest>

#include "DocumentsFixture.h"
#include "TestRegistry.h"
#include "scenes/SceneTextsController.h"
#include "scenes/TextBoxes.h"
#include "undo/UndoTransaction.h"

using namespace quorvane;
using namespace quorvane::test;

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it
// supplies the rows for the slot of the same name, which then runs once per row.
class SceneTextTest : public QObject {
    Q_OBJECT
private slots:
    void typedTextAndFontAreStoredAndSaved()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"p0", "p1"});
        f.Open(pump);
        w.txtOperatorMsg->setPlainText(QStringLiteral("line one\nline two"));
        // The box separates lines with a bare line feed, while the session holds CR LF.
        QCOMPARE(w.CurrentScenes[0].SceneText, QStringLiteral("line one\r\nline two"));

        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setPointSizeF(14.5);
        serif.setBold(true);
        // The scripted platform hands out one answer per dialog: the first trigger gets the serif
        // font, the second gets nullopt, which stands for Cancel. The checks below come after
        // both, so a cancel that cleared the font would fail them.
        f.Plat.Fonts = {serif, std::nullopt};
        w.mnuShowFonts->trigger();
        w.mnuShowFonts->trigger();  // cancelled: nothing changes
        f.Plat.Colors = {QColor(0x12, 0x34, 0x56)};
        w.mnuTextColor->trigger();
        const Scene& s = w.CurrentScenes[0];
        QCOMPARE(s.SceneTextFontName.value_or(""), QStringLiteral("DejaVu Serif"));
        QCOMPARE(s.SceneTextFontSize.value_or(""), QStringLiteral("14.5"));
        QCOMPARE(s.SceneTextFontBold.value_or(""), QStringLiteral("True"));
        QCOMPARE(s.SceneTextFontItalic.value_or(""), QStringLiteral("False"));
        // The colour is stored as a decimal number with red in the lowest byte: red 0x12, green
        // 0x34 and blue 0x56 give 0x563412, not 0x123456.
        QCOMPARE(s.SceneTextFontColor.value_or(""), QString::number(0x563412));
        QCOMPARE(s.SceneText, QStringLiteral("line one\r\nline two"));

        w.mnuSaveProject->trigger();
        // In the file a break inside the text is "~~" and a line feed, so a plain CR LF can end
        // the entry. Reading turns the mark back into CR LF, as the next checks show.
        QVERIFY(f.Folder.Read("zvqs/pump.zvq").contains("0)line one~~\nline two\r\n"));
        const ReadResult back = ReadProjectFile(pump, f.Folder.Path());
        QCOMPARE(back.Scenes[0].SceneText, QStringLiteral("line one\r\nline two"));
        QCOMPARE(back.Scenes[0].SceneTextFontColor.value_or(""), QString::number(0x563412));

        // Another scene whose text is empty shows in the font just chosen.
        f.Choose(1);
        QCOMPARE(w.txtOperatorMsg->font().family(), QStringLiteral("DejaVu Serif"));
        f.Choose(0);
        QCOMPARE(w.txtOperatorMsg->toPlainText(), QStringLiteral("line one\nline two"));
    }

    // Each row pairs what is typed in the panel with what Information must hold after Update. A
    // leading title line is dropped, and line breaks become "~~" and a line feed.
    void informationIsEditedInThePanel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("two lines") << "a\nb"
                                   << "a~~\nb";
        QTest::newRow("pasted title line goes") << "TITLE: p0\nkept"
                                                << "kept";
        // With no line break to mark the end of the title, only the first two characters go:
        // "TITLE: abc" has ten characters and "TLE: abc" keeps the last eight.
        QTest::newRow("title without a break loses two characters") << "TITLE: abc"
                                                                    << "TLE: abc";
        QTest::newRow("title with only a break leaves nothing") << "TITLE: x\n"
                                                                << "";
        // Tildes are not escaped, so a typed "~~" with no line feed after it is stored just as it
        // stands.
        QTest::newRow("typed tildes stay") << "x~~y"
                                           << "x~~y";
    }
    void informationIsEditedInThePanel()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0"}));
        // Set behind the window's back, so the panel must take its text from the session when it
        // opens, not from what the window showed earlier.
        w.CurrentScenes[0].Information = QStringLiteral("old~~\ntext");
        w.mnuInformation->trigger();
        // isHidden() reports only a widget's own hidden state, so the check holds even if the
        // parent window is not on screen; isVisible() would not.
        QVERIFY(!w.frmSceneSave->isHidden() && !w.cmdUpdate->isHidden());
        QCOMPARE(w.txtSceneSave->toPlainText(), QStringLiteral("old\ntext"));
        QCOMPARE(w.lblSceneName->text(), QStringLiteral("TITLE: p0"));
        // The list is locked while the panel is open, so the user cannot pick another scene there
        // between opening the panel and pressing Update.
        QVERIFY(!w.lstSceneNames->isEnabled());
        // Enter in the panel starts a new line; it does not press Update.
        QTest::keyClick(w.txtSceneSave, Qt::Key_Return);
        QVERIFY(!w.frmSceneSave->isHidden());

        w.txtSceneSave->setPlainText(typed);
        w.cmdUpdate->click();
        QCOMPARE(w.CurrentScenes[0].Information, stored);
        QVERIFY(w.frmSceneSave->isHidden());
        QVERIFY(w.lstSceneNames->isEnabled());
        // The box shows the text as typed, not as stored. In the pasted title row it therefore
        // reads "TITLE: p0" twice and then "kept", although Information holds only "kept".
        QCOMPARE(w.txtInfoRead->toPlainText(), QStringLiteral("TITLE: p0\n") + typed);
    }

    void cancelLeavesInformationAsItWas()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0"}));
        const QString before = w.txtInfoRead->toPlainText();
        w.mnuInformation->trigger();
        w.txtSceneSave->setPlainText(QStringLiteral("never stored"));
        w.cmdCancel->click();
        // The fixture fills each scene's Information with the project path, a colon and the scene
        // name, so this is the untouched starting value.
        QCOMPARE(w.CurrentScenes[0].Information, QStringLiteral("zvqs/pump.zvq:p0"));
        QCOMPARE(w.txtInfoRead->toPlainText(), before);
    }

    // A box takes no more than a file can hold: what a paste or a key adds
    // past the longest text is cut at the end of that edit, the text around it
    // stays, and what is kept saves and reads back whole.
    void theSceneTextStopsAtTheLongest()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"p0"});
        f.Open(pump);
        w.txtOperatorMsg->setPlainText(QStringLiteral("head tail"));
        QTextCursor at = w.txtOperatorMsg->textCursor();
        // Position 5 lies just after "head ", so the paste lands in the middle and has text on
        // both sides that must survive.
        at.setPosition(5);
        w.txtOperatorMsg->setTextCursor(at);
        w.txtOperatorMsg->insertPlainText(QString(70000, u'x'));
        // "head " and "tail" take 9 characters, which leaves MaxTextLength - 9 for the pasted run.
        // The surplus comes off the end of the paste, not off the end of the whole text.
        const QString kept = "head " + QString(MaxTextLength - 9, u'x') + "tail";
        QCOMPARE(w.CurrentScenes[0].SceneText, kept);
        QTest::keyClick(w.txtOperatorMsg, Qt::Key_Y);
        QCOMPARE(w.CurrentScenes[0].SceneText, kept);

        // Line breaks count as the CR LF they are stored as.
        w.txtOperatorMsg->clear();
        w.txtOperatorMsg->insertPlainText(QString(QStringLiteral("\n")).repeated(40000));
        // 40000 breaks would need 80000 stored characters. Each one kept costs two, so
        // MaxTextLength / 2 of them fit.
        const QString breaks = QString(QStringLiteral("\r\n")).repeated(MaxTextLength / 2);
        QCOMPARE(w.CurrentScenes[0].SceneText, breaks);

        w.mnuSaveProject->trigger();
        QCOMPARE(ReadProjectFile(pump, f.Folder.Path()).Scenes[0].SceneText, breaks);
    }

    void theInformationPanelStopsAtTheLongest()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"p0"});
        f.Open(pump);
        w.mnuInformation->trigger();
        w.txtSceneSave->clear();
        // The line break is held as "~~" and a line feed: three characters.
        w.txtSceneSave->insertPlainText("a\n" + QString(70000, u'i'));
        w.cmdUpdate->click();
        // The "a" and its encoded break use 4 characters, so MaxTextLength - 4 remain for the run.
        // The limit applies to the encoded form, not to the shorter text seen in the panel.
        const QString kept = "a~~\n" + QString(MaxTextLength - 4, u'i');
        QCOMPARE(w.CurrentScenes[0].Information, kept);
        w.mnuSaveProject->trigger();
        QCOMPARE(ReadProjectFile(pump, f.Folder.Path()).Scenes[0].Information, kept);
    }

    // One unbroken run of the longest text takes seconds to lay out at word
    // boundaries; such a text is broken anywhere, and shown whole.
    void aGiantWordIsShownWholeAndBrokenAnywhere()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        SceneTable t{Scene{}, Scene{}};
        t[0].SceneName = QString(MaxTextLength, u'n');
        t[0].SceneText = QString(MaxTextLength, u's');
        t[0].Information = QString(MaxTextLength, u'i');
        t[1].SceneName = QStringLiteral("plain");
        t[1].SceneText = QStringLiteral("a few words");
        const QString path = f.Folder.File("zvqs/giant.zvq");
        WriteProjectFile(path, t, 2, 15);
        QVERIFY(f.Open(path));
        QCOMPARE(w.txtOperatorMsg->wordWrapMode(), QTextOption::WrapAnywhere);
        QCOMPARE(w.txtInfoRead->wordWrapMode(), QTextOption::WrapAnywhere);
        QCOMPARE(w.txtOperatorMsg->toPlainText(), QString(MaxTextLength, u's'));
        // The reading box joins title and information, so it holds more than MaxTextLength
        // characters here. The limit is on each stored text, not on this display.
        QCOMPARE(w.txtInfoRead->toPlainText(),
                 "TITLE: " + QString(MaxTextLength, u'n') + "\n" + QString(MaxTextLength, u'i'));
        // Filling the box from the scene must not write a shortened or altered text back into the
        // session. The same check is repeated below after switching to another scene and back.
        QCOMPARE(w.CurrentScenes[0].SceneText, QString(MaxTextLength, u's'));

        f.Choose(1);
        QCOMPARE(w.txtOperatorMsg->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(w.txtInfoRead->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(w.txtOperatorMsg->toPlainText(), QStringLiteral("a few words"));
        f.Choose(0);
        QCOMPARE(w.CurrentScenes[0].SceneText, QString(MaxTextLength, u's'));
    }

    // The rows sit on both sides of the limit: a run of exactly LongestWrappedRun characters still
    // wraps at words, and one more switches the mode. What counts is the longest unbroken run, not
    // the total length, so two full runs parted by a line feed stay in word mode.
    void wrapModeFollowsTheLongestRun_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("anywhere");
        const QString longest(LongestWrappedRun, u'w');
        QTest::newRow("words") << "a few words" << false;
        QTest::newRow("the longest run wrapped at words") << "a " + longest + " b" << false;
        QTest::newRow("one more") << "a " + longest + "w b" << true;
        QTest::newRow("runs split by line breaks") << longest + "\n" + longest << false;
        QTest::newRow("no space at all") << longest + longest << true;
    }
    void wrapModeFollowsTheLongestRun()
    {
        QFETCH(QString, text);
        QFETCH(bool, anywhere);
        QCOMPARE(WrapModeFor(text) == QTextOption::WrapAnywhere, anywhere);
    }

    // The texts' controller needs no window: a session, two boxes and the
    // panel's hooks are all it works with.
    void theControllerWorksOnASessionAlone()
    {
        // The controller is declared last and so destroyed first. Its hooks capture asked,
        // panelText and closed by reference, and it works on the session and boxes declared here,
        // so those must outlive it.
        TestFolder folder;
        ScriptedPlatform plat(folder.Path());
        AppState session;
        session.CurrentScenes = SceneTable(2, Scene{});
        session.CurrentScenes[0].SceneName = QStringLiteral("valve");
        session.CurrentScenes[0].Information = QStringLiteral("open~~\nslowly");
        QStringList steps;
        UndoTransactions transactions([] {}, [&](const QString& name) { steps << name; });
        QTextEdit sceneText;
        QPlainTextEdit information;
        QList<PanelOpening> asked;
        QString panelText;
        int closed = 0;
        SceneTextsController texts(session, plat, transactions, sceneText, information,
                                   {.OpenPanel = [&](const PanelOpening& o) { asked << o; },
                                    .PanelText = [&] { return panelText; },
                                    .ClosePanel = [&] { ++closed; }});

        // Typing is stored in the shown scene, as one step named after what changed.
        sceneText.setPlainText(QStringLiteral("a\nb"));
        QCOMPARE(session.CurrentScenes[0].SceneText, QStringLiteral("a\r\nb"));
        // A list holding one empty string, not an empty list: the whole edit arrived as a single
        // step, and its name is empty.
        QCOMPARE(steps, QStringList{QString()});

        // An empty scene text shows in the font dialog's look.
        QFont dialogFont(QStringLiteral("DejaVu Serif"));
        dialogFont.setItalic(true);
        texts.DialogFont = dialogFont;
        texts.DialogColor = QColor(0, 0, 255);
        session.CurrentSceneIndex = 1;
        // Changing the index alone does not refresh the box; ShowSceneText has to be called after
        // it. Scene 1 has no text and no font of its own, so the dialog's font and colour are
        // used.
        texts.ShowSceneText();
        QVERIFY(sceneText.toPlainText().isEmpty());
        QVERIFY(sceneText.font().italic());
        QCOMPARE(sceneText.textColor(), QColor(0, 0, 255));

        // Information is edited in the panel, decoded, under the scene's title.
        session.CurrentSceneIndex = 0;
        texts.EditInformation();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].Use, PanelUse::SceneInformation);
        // The panel is handed CR LF breaks, decoded from the stored "~~" and line feed.
        QCOMPARE(asked[0].Text.value_or(QString()), QStringLiteral("open\r\nslowly"));
        QCOMPARE(asked[0].Caption.value_or(QString()), QStringLiteral("TITLE: valve"));
        // StoreInformation fetches the text through the PanelText hook, so it must be set before
        // that call. The bare line feed is then encoded, and the panel is closed once.
        panelText = QStringLiteral("shut\nfast");
        texts.StoreInformation();
        QCOMPARE(session.CurrentScenes[0].Information, QStringLiteral("shut~~\nfast"));
        QCOMPARE(information.toPlainText(), QStringLiteral("TITLE: valve\nshut\nfast"));
        QCOMPARE(closed, 1);

        // With no scene shown, nothing is stored and the panel is not asked for.
        session.CurrentSceneIndex = 5;
        sceneText.setPlainText(QStringLiteral("lost"));
        texts.EditInformation();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(session.CurrentScenes[0].SceneText, QStringLiteral("a\r\nb"));
        QVERIFY(session.CurrentScenes[1].SceneText.isEmpty());
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its generated .moc included after the class,
// as below; without it the meta-object code is not linked in.
QUORVANE_TEST(SceneTextTest)
#include "SceneTextTest.moc"
