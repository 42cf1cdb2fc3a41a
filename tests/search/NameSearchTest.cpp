/*
 * Plays the scene name search through the main window: keys go to txtSceneSave, and the tests read
 * back the box's text, its selected completion, the prefix kept in Search->TypedNamePrefix, the
 * current scene and the messages shown. A fixture opens a project with known scene names, in an
 * order that decides which name wins, and normally opens the panel too. The typing tests come
 * first, then the ways a search ends (Search, Enter, Cancel) and other ways into the panel.
 * Fixtures are built inside the test functions, so no prefix or open panel carries over from one
 * test or data row to the next.
 */
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "DocumentsFixture.h"
#include "TestRegistry.h"
#include "search/SearchController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A window with the scenes Alpha, Bridge, Brake (or the names given) open and
// the name search panel opened through its menu item.
struct NameSearchFixture : DocumentsFixture {
    explicit NameSearchFixture(const QStringList& names = {"Alpha", "Bridge", "Brake"},
                               bool openPanel = true)
    {
        // The project has to be open before the panel is, since the names to complete to are those
        // of its scenes.
        Open(Project("zvqs/plant.zvq", names));
        if (openPanel)
            W().mnuSearchScenes->trigger();
    }
    void Type(Qt::Key key) { QTest::keyClick(W().txtSceneSave, key); }
    QString Text() { return W().txtSceneSave->toPlainText(); }
    QString Selected() { return W().txtSceneSave->textCursor().selectedText(); }
};

}  // namespace

class NameSearchTest : public QObject {
    Q_OBJECT
private slots:
    // B and R fit both Bridge and Brake, and Bridge wins because it stands first in the project; A
    // then makes the prefix BRA, which leaves only Brake.
    void typingCompletesToTheFirstMatchingName()
    {
        NameSearchFixture f;
        QVERIFY(!f.W().cmdSearch->isHidden());
        QCOMPARE(f.W().Panel->DefaultButton(), f.W().cmdSearch);
        f.Type(Qt::Key_B);
        f.Type(Qt::Key_R);
        QCOMPARE(f.Text(), QStringLiteral("Bridge"));
        // The selection is the part that was not typed: Bridge less its first two letters. The
        // next key therefore replaces it instead of landing behind it.
        QCOMPARE(f.Selected(), QStringLiteral("idge"));
        f.Type(Qt::Key_A);
        QCOMPARE(f.Text(), QStringLiteral("Brake"));
        QCOMPARE(f.Selected(), QStringLiteral("ke"));
        // Backspace takes the selected completion and keeps the prefix.
        f.Type(Qt::Key_Backspace);
        QCOMPARE(f.Text(), QStringLiteral("Bra"));
        // After Backspace the prefix has the box's own spelling, Bra, not the capitals BRA that
        // the keys had built up.
        QCOMPARE(f.W().Search->TypedNamePrefix, QStringLiteral("Bra"));
        // A letter nothing begins with stays as typed.
        f.Type(Qt::Key_X);
        QCOMPARE(f.Text(), QStringLiteral("Brax"));
        // The box takes the plain key as a small x, while the prefix grows by the key's capital.
        // Bra and X thus give BraX here but Brax in the box, so the two can be compared only
        // without regard to case.
        QCOMPARE(f.W().Search->TypedNamePrefix, QStringLiteral("BraX"));
    }

    // Shift, Ctrl, Alt and the arrows type nothing: pressed and released in
    // the panel they leave the prefix alone, and the completion goes on.
    void modifiersAndArrowsNeverGrowThePrefix_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("shift") << int(Qt::Key_Shift);
        QTest::newRow("ctrl") << int(Qt::Key_Control);
        QTest::newRow("alt") << int(Qt::Key_Alt);
        QTest::newRow("caps lock") << int(Qt::Key_CapsLock);
        QTest::newRow("left") << int(Qt::Key_Left);
        QTest::newRow("right") << int(Qt::Key_Right);
        QTest::newRow("up") << int(Qt::Key_Up);
        QTest::newRow("down") << int(Qt::Key_Down);
    }
    // B completes to Bridge, then the key under test is clicked. An arrow can drop the selection
    // or move the cursor in the box, yet R and A must still lead to Brake, because completion
    // works from the prefix B, BR, BRA and not from where the cursor stands.
    void modifiersAndArrowsNeverGrowThePrefix()
    {
        QFETCH(int, key);
        NameSearchFixture f;
        f.Type(Qt::Key_B);
        f.Type(Qt::Key(key));
        QCOMPARE(f.W().Search->TypedNamePrefix, QStringLiteral("B"));
        f.Type(Qt::Key_R);
        f.Type(Qt::Key_A);
        QCOMPARE(f.Text(), QStringLiteral("Brake"));
        QCOMPARE(f.Selected(), QStringLiteral("ke"));
    }

    // A capital typed with Shift: Shift's release comes after the letter's.
    void aCapitalTypedWithShiftCompletes()
    {
        NameSearchFixture f;
        QTest::keyPress(f.W().txtSceneSave, Qt::Key_Shift);
        QTest::keyClick(f.W().txtSceneSave, Qt::Key_B, Qt::ShiftModifier);
        QTest::keyRelease(f.W().txtSceneSave, Qt::Key_Shift);
        f.Type(Qt::Key_R);
        QCOMPARE(f.Text(), QStringLiteral("Bridge"));
        // Had Shift's press or release counted as a character, something would stand before,
        // between or after these two letters and Bridge would not have been found.
        QCOMPARE(f.W().Search->TypedNamePrefix, QStringLiteral("BR"));
    }

    // Releases of keys pressed before the panel had them (the menu's access
    // key, Alt) are not typing.
    void releasesWithoutTheirPressDoNotCount()
    {
        // Nozzle is there to catch a release of N that counts as typing: the prefix would then
        // begin with N, and the letters of Valve could no longer complete.
        NameSearchFixture f({"Alpha", "Nozzle", "Valve"});
        QTest::keyRelease(f.W().txtSceneSave, Qt::Key_N);
        QTest::keyRelease(f.W().txtSceneSave, Qt::Key_Alt);
        QTest::keyRelease(f.W().txtSceneSave, Qt::Key_S, Qt::AltModifier);
        QVERIFY(f.W().Search->TypedNamePrefix.isEmpty());
        QVERIFY(f.Text().isEmpty());
        for (Qt::Key k : {Qt::Key_V, Qt::Key_A, Qt::Key_L})
            f.Type(k);
        QCOMPARE(f.Text(), QStringLiteral("Valve"));
        QCOMPARE(f.Selected(), QStringLiteral("ve"));
    }

    // Alt+S, N opens the panel from the keyboard, with the keys delivered to
    // the window as the system delivers them: Alt and S, N, then the releases
    // of N and Alt reach the panel. Typing val then completes, and Enter
    // chooses Valve.
    void openedByKeysTheNameCompletes()
    {
        // The panel stays shut here, as the keys themselves have to open it.
        NameSearchFixture f({"Alpha", "Nozzle", "Valve"}, false);
        frmMain& w = f.W();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWindow* window = w.windowHandle();
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(w.mnuScenes->isVisible());
        // Only the press is sent: it opens the panel, so that the release of the same key arrives
        // when the panel already has the focus.
        QTest::keyPress(window, 'n');
        QTRY_VERIFY(!w.frmSceneSave->isHidden());
        QVERIFY(!w.cmdSearch->isHidden());
        QTest::keyRelease(window, 'n');
        QTest::keyRelease(window, Qt::Key_Alt);
        QVERIFY(w.Search->TypedNamePrefix.isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.txtSceneSave);
        // These keys go to the window, not to the box, so they arrive only if the focus checked
        // above is right.
        for (Qt::Key k : {Qt::Key_V, Qt::Key_A, Qt::Key_L})
            QTest::keyClick(window, k);
        QCOMPARE(f.Text(), QStringLiteral("Valve"));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(f.Plat.Messages.isEmpty());
        QCOMPARE(w.CurrentSceneIndex, qint16(2));
    }

    // Search wants the whole name, unlike the completion while typing: brid completes to nothing
    // here because the text is set and not typed, so it matches no scene.
    void searchScenes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chosen");  // -1: no match
        QTest::newRow("whole name, any case") << "bridge" << 1;
        QTest::newRow("a prefix only") << "brid" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("regex characters") << "Br.*" << -1;
    }
    void searchScenes()
    {
        QFETCH(QString, text);
        QFETCH(int, chosen);
        NameSearchFixture f;
        frmMain& w = f.W();
        w.txtSceneSave->setPlainText(text);
        // The answer is queued before the click, because the message comes up while the click is
        // being handled.
        if (chosen < 0)
            f.Plat.Answers.push_back(Platform::Answer::Ok);
        w.cmdSearch->click();
        QVERIFY(w.frmSceneSave->isHidden());
        QVERIFY(w.cmdSearch->isHidden());
        QVERIFY(w.mnuNewScene->isEnabled());
        if (chosen < 0) {
            QCOMPARE(f.Plat.Messages,
                     QStringList{QStringLiteral("No match to that scene name was found")});
            // A failed search leaves the first scene current.
            QCOMPARE(w.CurrentSceneIndex, qint16(0));
        } else {
            QVERIFY(f.Plat.Messages.isEmpty());
            QCOMPARE(w.CurrentSceneIndex, qint16(chosen));
            QCOMPARE(w.lstSceneNames->currentRow(), chosen);
        }
        QVERIFY(w.Search->TypedNamePrefix.isEmpty());
    }

    // Only B and R are typed, but the box already holds the completed Bridge when Enter arrives,
    // and that whole name is what is searched for.
    void enterPressesSearchScenes()
    {
        NameSearchFixture f;
        f.Type(Qt::Key_B);
        f.Type(Qt::Key_R);
        f.Type(Qt::Key_Return);
        QCOMPARE(f.W().CurrentSceneIndex, qint16(1));
        QVERIFY(f.W().Search->TypedNamePrefix.isEmpty());
    }

    void cancelEmptiesThePrefix()
    {
        NameSearchFixture f;
        f.Type(Qt::Key_B);
        f.W().cmdCancel->click();
        QVERIFY(f.W().Search->TypedNamePrefix.isEmpty());
        // With this flag left set, the next key would only empty the prefix, and the A typed below
        // would not complete to Alpha.
        QVERIFY(!f.W().Search->NameSearchReset);
        f.W().mnuSearchScenes->trigger();
        QVERIFY(f.Text().isEmpty());
        f.Type(Qt::Key_A);
        QCOMPARE(f.Text(), QStringLiteral("Alpha"));
    }

    void otherUsesOfThePanelDoNotComplete()
    {
        // The panel is first opened for the name search and cancelled, so this also shows that
        // nothing of that use lasts into the next one.
        NameSearchFixture f;
        f.W().cmdCancel->click();
        f.W().mnuInformation->trigger();
        f.W().txtSceneSave->clear();
        f.Type(Qt::Key_B);
        QCOMPARE(f.Text(), QStringLiteral("b"));
        QVERIFY(f.W().Search->TypedNamePrefix.isEmpty());
    }

    void locatorSearchButtonOpensThePanel()
    {
        MainWindowFixture f;
        SceneTable t;
        for (const char* n : {"Intro", "Pump Room", "Valves"}) {
            Scene s;
            s.SceneName = QString::fromLatin1(n);
            t << s;
        }
        const QString plant = f.Folder.File("plant.zvq");
        // The file must be written before Start, which is given its path.
        WriteProjectFile(plant, t, int(t.size()), 15);
        frmMain& w = f.Start(plant + ",,HUGE,,,,LOCATOR,Line 4");
        QVERIFY(!w.cmdSceneSearch->isHidden());
        w.cmdSceneSearch->click();
        QVERIFY(!w.frmSceneSave->isHidden() && !w.cmdSearch->isHidden());
        QTest::keyClick(w.txtSceneSave, Qt::Key_P);
        QCOMPARE(w.txtSceneSave->toPlainText(), QStringLiteral("Pump Room"));
        w.cmdSearch->click();
        // P alone completes to Pump Room, the second of the three scenes, hence index 1.
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
    }
};
QUORVANE_TEST(NameSearchTest)
#include "NameSearchTest.moc"
