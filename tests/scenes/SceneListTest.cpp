#include <QImage>
#include <QTest>

#include "DocumentsFixture.h"
#include "TestRegistry.h"
#include "pictures/frmPictureList.h"
#include "undo/UndoTransaction.h"

using namespace quorvane;
using namespace quorvane::test;

// The scene list is a view of the table: it is filled from the table, and a
// save counts the table's scenes, whatever the list holds.
class SceneListTest : public QObject {
    Q_OBJECT
private slots:
    void theListShowsTheTable()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0", "p1", "p2"}));
        w.CurrentScenes[1].SceneName = QStringLiteral("renamed");
        w.CurrentScenes[1].CheckBox = QStringLiteral("True");
        w.CurrentScenes[2].CheckBox = QString();  // never stored: reads as unchecked
        w.CurrentScenes.append(w.CurrentScenes[0]);
        w.CurrentScenes[3].SceneName = QStringLiteral("p3");

        w.SceneList->Fill();
        QCOMPARE(f.ListNames(), (QStringList{"p0", "renamed", "p2", "p3"}));
        const QList<Qt::CheckState> marks{Qt::Unchecked, Qt::Checked, Qt::Unchecked, Qt::Unchecked};
        for (int i = 0; i < marks.size(); ++i) {
            QCOMPARE(w.lstSceneNames->item(i)->checkState(), marks[i]);
            QVERIFY(w.lstSceneNames->item(i)->flags() & Qt::ItemIsUserCheckable);
        }
        QCOMPARE(w.lblCount->text(), QStringLiteral("(4)"));
    }

    // A right click on another entry pops up the Scenes menu and leaves the
    // highlight on the scene shown, which the menu's commands act on.
    void aRightClickLeavesTheHighlightOnTheShownScene()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0", "p1", "p2", "p3"}));
        w.lstSceneNames->item(1)->setCheckState(Qt::Checked);
        w.lstSceneNames->item(3)->setCheckState(Qt::Checked);
        QCOMPARE(w.CurrentSceneIndex, qint16(0));

        QListWidget* list = w.lstSceneNames;
        const QPoint onP2 = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, onP2);
        QTRY_VERIFY(w.mnuScenes->isVisible());
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        w.mnuScenes->hide();

        // Find Next Checked Box starts from the scene shown.
        w.mnuFindNextCheckedBox->trigger();
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
        // The Delete question names the scene highlighted.
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, onP2);
        QTRY_VERIFY(w.mnuScenes->isVisible());
        w.mnuScenes->hide();
        f.Plat.Answers.push_back(Platform::Answer::Cancel);
        w.mnuDeleteScene->trigger();
        QCOMPARE(f.Plat.Messages.last(), QStringLiteral("Delete the scene titled: 'p1'?"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("p1"));
    }

    // Whatever changes the entries, the count beside the list is their
    // number: a new file after a larger one, its first and second scenes, tab
    // switches and a deletion.
    void theCountIsTheNumberOfScenes()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        QImage holder(64, 48, QImage::Format_RGB32);
        holder.fill(Qt::lightGray);
        holder.save(f.Folder.File(QStringLiteral("arrows/holder.jpg")));
        QStringList seventeen;
        for (int i = 0; i < 17; ++i)
            seventeen << QStringLiteral("t%1").arg(i);
        f.Open(f.Project("zvqs/plant.zvq", seventeen));
        QCOMPARE(w.lblCount->text(), QStringLiteral("(17)"));

        w.mnuNewProject->trigger();
        QCOMPARE(w.lstSceneNames->count(), 0);
        QCOMPARE(w.lblCount->text(), QStringLiteral("(0)"));
        const auto name = [&](const QString& scene) {
            f.Plat.ModalActions.push_back(
                [](QDialog& list) { static_cast<frmPictureList&>(list).cmdCancelList->click(); });
            w.txtSceneSave->setPlainText(scene);
            w.cmdSaveScene->click();
        };
        name(QStringLiteral("Intro"));
        QCOMPARE(w.lblCount->text(), QStringLiteral("(1)"));
        w.mnuNewScene->trigger();
        name(QStringLiteral("Valve"));
        QCOMPARE(f.ListNames(), (QStringList{"Intro", "Valve"}));
        QCOMPARE(w.lblCount->text(), QStringLiteral("(2)"));

        f.ClickTab(0);
        QCOMPARE(w.lblCount->text(), QStringLiteral("(17)"));
        f.ClickTab(1);
        QCOMPARE(w.lblCount->text(), QStringLiteral("(2)"));
        f.Plat.Answers.push_back(Platform::Answer::Ok);
        w.mnuDeleteScene->trigger();
        QCOMPARE(w.lblCount->text(), QStringLiteral("(1)"));
    }

    void aSaveCountsTheTableNotTheList()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"p0", "p1", "p2"});
        f.Open(pump);
        delete w.lstSceneNames->takeItem(2);  // the list no longer says how many there are
        w.mnuSaveProject->trigger();
        QCOMPARE(ReadProjectFile(pump, f.Folder.Path()).Entries.size(), 3);
    }

    // The list's controller needs no window: a session, a list, a label and
    // hooks that record what they were asked.
    void theControllerWorksOnASessionAlone()
    {
        AppState session;
        session.OpenFilePaths = {QStringLiteral("/p/pump.zvq"), QString()};
        session.CurrentScenes = SceneTable(3, Scene{});
        for (int i = 0; i < 3; ++i)
            session.CurrentScenes[i].SceneName = QStringLiteral("s%1").arg(i);
        session.CurrentScenes[2].CheckBox = QStringLiteral("True");
        QStringList steps, asked;
        UndoTransactions transactions([] {}, [&](const QString& name) { steps << name; });
        QListWidget list;
        QLabel count;
        SceneListController scenes(
            session, transactions, list, count,
            {.ShowChosenScene =
                 [&] { asked << QStringLiteral("show %1").arg(session.CurrentSceneIndex); },
             .AddToHistory = [&] { asked << QStringLiteral("history"); },
             .StepHistory = [&](bool forward) -> std::optional<qint16> {
                 asked << (forward ? QStringLiteral("forward") : QStringLiteral("back"));
                 return forward ? std::optional<qint16>() : std::optional<qint16>(0);
             },
             .PopUpScenesMenu = [&] { asked << QStringLiteral("menu"); },
             .EditInformation = [&] { asked << QStringLiteral("information"); }});

        scenes.Fill();
        QCOMPARE(list.count(), 3);
        QCOMPARE(count.text(), QStringLiteral("(3)"));
        QCOMPARE(list.item(2)->checkState(), Qt::Checked);
        QVERIFY(steps.isEmpty());  // filling is no edit

        // A toggled box is stored at once, as one "Check Mark" step.
        list.item(0)->setCheckState(Qt::Checked);
        QCOMPARE(session.CurrentScenes[0].CheckBox, QStringLiteral("True"));
        QCOMPARE(steps, QStringList{QStringLiteral("Check Mark")});

        // Choosing shows the scene and adds it to the history; the right
        // button pops up the menu and leaves the highlight on the shown scene.
        list.setCurrentRow(1);
        scenes.Choose(0);
        QCOMPARE(session.CurrentSceneIndex, qint16(1));
        list.setCurrentRow(2);
        scenes.Choose(2);
        QCOMPARE(list.currentRow(), 1);
        QCOMPARE(asked, (QStringList{"show 1", "history", "menu"}));

        // Keys move and choose; End goes to the last entry.
        asked.clear();
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_End);
        QCOMPARE(session.CurrentSceneIndex, qint16(2));
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(session.CurrentSceneIndex, qint16(1));

        // Back steps to what the history says; a refused Forward changes nothing.
        asked.clear();
        scenes.StepHistory(true);
        scenes.StepHistory(false);
        QCOMPARE(asked, (QStringList{"forward", "back", "show 0"}));
        QCOMPARE(list.currentRow(), 0);

        scenes.ClearChecks();
        for (const Scene& s : session.CurrentScenes)
            QCOMPARE(s.CheckBox, QStringLiteral("False"));
    }
};

QUORVANE_TEST(SceneListTest)
#include "SceneListTest.moc"
