// The search controller on a session alone: no main window, a plain text box
// and button for the panel, and hooks that record what they are asked.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ScriptedPlatform.h"
#include "TestFolder.h"
#include "TestRegistry.h"
#include "model/AppState.h"
#include "search/SearchController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct BareSearch {
    TestFolder Folder;
    ScriptedPlatform Plat{Folder.Path()};
    AppState Session;
    QWidget Panel;
    QPlainTextEdit* Text = new QPlainTextEdit(&Panel);
    QPushButton* SearchButton = new QPushButton(&Panel);
    QStringList Asked;  // every hook call, in order
    bool InStep = false;
    SearchController Search{Session, Plat, Text, SearchButton, nullptr, Recorders()};

    explicit BareSearch(const QStringList& names = {"Alpha", "Bridge", "Brake"},
                        const QStringList& information = {})
    {
        Session.OpenFilePaths = {Folder.File("plant.zvq"), QString()};
        Session.ActiveTab = 0;
        Session.CurrentScenes.clear();
        for (qsizetype i = 0; i < names.size(); ++i) {
            Scene s;
            s.SceneName = names[i];
            s.Information = information.value(i);
            Session.CurrentScenes << s;
        }
    }

    SearchController::Hooks Recorders()
    {
        const auto note = [this](const QString& what) {
            Asked << (InStep ? QStringLiteral("step:") + what : what);
        };
        return {
            .OpenPanel =
                [note](const PanelOpening& o) { note(QStringLiteral("open %1").arg(int(o.Use))); },
            .ClosePanel = [note] { note(QStringLiteral("close")); },
            .ChooseScene = [note](int i) { note(QStringLiteral("choose %1").arg(i)); },
            .FocusSceneList = [note] { note(QStringLiteral("focus list")); },
            .MarkScene = [note](int i) { note(QStringLiteral("mark %1").arg(i)); },
            .RunAsMarkingStep =
                [this](const std::function<void()>& mark) {
                    InStep = true;
                    mark();
                    InStep = false;
                },
        };
    }

    QString Selected() const { return Text->textCursor().selectedText(); }
};

}  // namespace

class SearchControllerTest : public QObject {
    Q_OBJECT
private slots:
    // Typing in the panel's box completes from the session's names, and
    // Search chooses the scene through the hooks.
    void nameSearchWorksOnASessionAlone()
    {
        BareSearch f;
        f.Search.SearchSceneNames();
        QCOMPARE(f.Asked,
                 QStringList{QStringLiteral("open %1").arg(int(PanelUse::SearchSceneNames))});
        QTest::keyClick(f.Text, Qt::Key_B);
        QTest::keyClick(f.Text, Qt::Key_R);
        QCOMPARE(f.Text->toPlainText(), QStringLiteral("Bridge"));
        QCOMPARE(f.Selected(), QStringLiteral("idge"));
        QTest::keyClick(f.Text, Qt::Key_A);
        QCOMPARE(f.Text->toPlainText(), QStringLiteral("Brake"));
        QCOMPARE(f.Search.TypedNamePrefix, QStringLiteral("BRA"));

        f.Asked.clear();
        f.Search.cmdSearch_Click();
        QCOMPARE(f.Asked, (QStringList{"close", "choose 2", "focus list"}));
        QVERIFY(f.Search.TypedNamePrefix.isEmpty());
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    // No match: the panel closes with the message, and the next key handled
    // only empties the prefix.
    void aFailedNameSearchSaysSo()
    {
        BareSearch f;
        f.Text->setPlainText(QStringLiteral("Brid"));
        f.Plat.Answers.push_back(Platform::Answer::Ok);
        f.Search.cmdSearch_Click();
        QCOMPARE(f.Asked, QStringList{"close"});
        QCOMPARE(f.Plat.Messages, QStringList{"No match to that scene name was found"});
        QVERIFY(f.Search.NameSearchReset);
        f.Text->clear();
        QTest::keyClick(f.Text, Qt::Key_A);
        QVERIFY(!f.Search.NameSearchReset);
        QCOMPARE(f.Text->toPlainText(), QStringLiteral("a"));
        QTest::keyClick(f.Text, Qt::Key_A);
        QCOMPARE(f.Text->toPlainText(), QStringLiteral("Alpha"));
    }

    // While the panel is used for anything else, nothing completes; and a new
    // file's first record, still unnamed, is no name to complete to.
    void onlyNamedScenesOfTheNameSearchComplete()
    {
        BareSearch f;
        f.SearchButton->hide();
        QTest::keyClick(f.Text, Qt::Key_A);
        QCOMPARE(f.Text->toPlainText(), QStringLiteral("a"));
        QVERIFY(f.Search.TypedNamePrefix.isEmpty());

        BareSearch fresh({"Alpha"});
        fresh.Session.Documents[0].FirstSceneUnnamed = true;
        QTest::keyClick(fresh.Text, Qt::Key_A);
        QCOMPARE(fresh.Text->toPlainText(), QStringLiteral("a"));
        fresh.Plat.Answers.push_back(Platform::Answer::Ok);
        fresh.Text->setPlainText(QStringLiteral("Alpha"));
        fresh.Search.cmdSearch_Click();
        QCOMPARE(fresh.Plat.Messages, QStringList{"No match to that scene name was found"});
    }

    // The information window reads the session and marks through the hook,
    // in one step, and shows the scene it showed; without Checkmark Search
    // Results it marks nothing.
    void informationSearchMarksThroughTheHooks_data()
    {
        QTest::addColumn<bool>("checkmark");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("marks") << true
                               << QStringList{"step:mark 0", "step:mark 2", "step:choose 1"};
        QTest::newRow("no marks") << false << QStringList{"step:choose 1"};
    }
    void informationSearchMarksThroughTheHooks()
    {
        QFETCH(bool, checkmark);
        QFETCH(QStringList, asked);
        BareSearch f({"s0", "s1", "s2"}, {"red car", "blue", "old car"});
        f.Session.CurrentSceneIndex = 1;
        f.Session.CheckmarkSearchResults = checkmark;
        QVERIFY(!f.Search.ListWindow.IfBuilt());
        f.Search.ClearSearch();  // nothing to clear: the window stays unbuilt
        QVERIFY(!f.Search.ListWindow.IfBuilt());
        frmSearchList& window = *f.Search.ListWindow;
        window.txtSearchString->setText(QStringLiteral("car"));
        window.cmdSearchString->click();
        QVERIFY(window.txtSearchResults->toPlainText().startsWith("Search Count = 2\n"));
        QCOMPARE(f.Asked, asked);
        QCOMPARE(f.Session.CurrentScenes[0].CheckBox == QStringLiteral("True"), checkmark);
        QCOMPARE(f.Session.CurrentScenes[2].CheckBox == QStringLiteral("True"), checkmark);
        QVERIFY(f.Session.CurrentScenes[1].CheckBox != QStringLiteral("True"));
    }
};
QUORVANE_TEST(SearchControllerTest)
#include "SearchControllerTest.moc"
