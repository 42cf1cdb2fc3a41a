#include <QTest>

#include "DocumentsFixture.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A window with the scenes Alpha, Bridge, Brake open and the name search panel
// opened through its menu item.
struct NameSearchFixture : DocumentsFixture {
    NameSearchFixture()
    {
        Open(Project("zvqs/plant.zvq", {"Alpha", "Bridge", "Brake"}));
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
    void typingCompletesToTheFirstMatchingName()
    {
        NameSearchFixture f;
        QVERIFY(!f.W().cmdSearch->isHidden());
        QCOMPARE(f.W().PanelDefaultButton, f.W().cmdSearch);
        f.Type(Qt::Key_B);
        f.Type(Qt::Key_R);
        QCOMPARE(f.Text(), QStringLiteral("Bridge"));
        QCOMPARE(f.Selected(), QStringLiteral("idge"));
        f.Type(Qt::Key_A);
        QCOMPARE(f.Text(), QStringLiteral("Brake"));
        QCOMPARE(f.Selected(), QStringLiteral("ke"));
        // Backspace takes the selected completion and keeps the prefix.
        f.Type(Qt::Key_Backspace);
        QCOMPARE(f.Text(), QStringLiteral("Bra"));
        QCOMPARE(f.W().TypedNamePrefix, QStringLiteral("Bra"));
        // A letter nothing begins with stays as typed.
        f.Type(Qt::Key_X);
        QCOMPARE(f.Text(), QStringLiteral("Brax"));
        QCOMPARE(f.W().TypedNamePrefix, QStringLiteral("BraX"));
    }

    void shiftReleaseSpoilsThePrefixUntilBackspace()
    {
        NameSearchFixture f;
        f.Type(Qt::Key_B);
        f.Type(Qt::Key_Shift);
        QCOMPARE(f.W().TypedNamePrefix, QStringLiteral("B\x10"));
        f.Type(Qt::Key_R);
        QCOMPARE(f.W().TypedNamePrefix, QStringLiteral("B\x10R"));
        QVERIFY(f.Text() != QStringLiteral("Bridge"));
    }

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
        if (chosen < 0)
            f.Plat.Answers.push_back(Platform::Answer::Ok);
        w.cmdSearch->click();
        QVERIFY(w.frmSceneSave->isHidden());
        QVERIFY(w.cmdSearch->isHidden());
        QVERIFY(w.mnuNewScene->isEnabled());
        if (chosen < 0) {
            QCOMPARE(f.Plat.Messages,
                     QStringList{QStringLiteral("No match to that scene name was found")});
            QCOMPARE(w.CurrentSceneIndex, qint16(0));
        } else {
            QVERIFY(f.Plat.Messages.isEmpty());
            QCOMPARE(w.CurrentSceneIndex, qint16(chosen));
            QCOMPARE(w.lstSceneNames->currentRow(), chosen);
        }
        QVERIFY(w.TypedNamePrefix.isEmpty());
    }

    void enterPressesSearchScenes()
    {
        NameSearchFixture f;
        f.Type(Qt::Key_B);
        f.Type(Qt::Key_R);
        f.Type(Qt::Key_Return);
        QCOMPARE(f.W().CurrentSceneIndex, qint16(1));
        QVERIFY(f.W().TypedNamePrefix.isEmpty());
    }

    void cancelEmptiesThePrefix()
    {
        NameSearchFixture f;
        f.Type(Qt::Key_B);
        f.W().cmdCancel->click();
        QVERIFY(f.W().TypedNamePrefix.isEmpty());
        QVERIFY(!f.W().NameSearchReset);
        f.W().mnuSearchScenes->trigger();
        QVERIFY(f.Text().isEmpty());
        f.Type(Qt::Key_A);
        QCOMPARE(f.Text(), QStringLiteral("Alpha"));
    }

    void otherUsesOfThePanelDoNotComplete()
    {
        NameSearchFixture f;
        f.W().cmdCancel->click();
        f.W().mnuInformation->trigger();
        f.W().txtSceneSave->clear();
        f.Type(Qt::Key_B);
        QCOMPARE(f.Text(), QStringLiteral("b"));
        QVERIFY(f.W().TypedNamePrefix.isEmpty());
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
        WriteProjectFile(plant, t, int(t.size()), 15);
        frmMain& w = f.Start(plant + ",,HUGE,,,,LOCATOR,Line 4");
        QVERIFY(!w.cmdSceneSearch->isHidden());
        w.cmdSceneSearch->click();
        QVERIFY(!w.frmSceneSave->isHidden() && !w.cmdSearch->isHidden());
        QTest::keyClick(w.txtSceneSave, Qt::Key_P);
        QCOMPARE(w.txtSceneSave->toPlainText(), QStringLiteral("Pump Room"));
        w.cmdSearch->click();
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
    }
};
QUORVANE_TEST(NameSearchTest)
#include "NameSearchTest.moc"
