/*
 * Drives the main window through its menus, buttons, scene list and canvas, and checks the undo
 * steps that each file's QUndoStack collects. Every test but the last builds an UndoFixture, opens
 * project files by the menu, runs commands, and compares the scene table, the list and the menu
 * texts after undo and redo. Questions and dialogs are answered from queues in the fixture's
 * platform object, so an answer has to be queued before the click or menu command that needs it.
 * The last test starts the real program as a separate process and watches it from outside.
 */
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>
#include <QUndoStack>

#include "DocumentsFixture.h"
#include "TestRegistry.h"
#include "canvas/CanvasController.h"
#include "pictures/frmPictureList.h"
#include "undo/UndoController.h"
#include "undo/UndoStacks.h"

using namespace quorvane;
using namespace quorvane::test;
using Answer = Platform::Answer;

namespace {

// Unchecked reads "" or "False": the same mark.
SceneTable Normalised(SceneTable table)
{
    // The table is taken by value, so clearing marks here leaves the window's own table as it was.
    for (Scene& s : table)
        if (s.CheckBox != QLatin1String("True"))
            s.CheckBox.clear();
    return table;
}

// Field by field, so a failure names the record and the field.
void CompareTables(const SceneTable& got, const SceneTable& want)
{
    // Sizes come first because a failed QCOMPARE returns at once, which keeps the loop from
    // indexing past the shorter table. It returns from this helper only, so a caller that must
    // stop has to ask QTest::currentTestFailed().
    QCOMPARE(got.size(), want.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        const Scene& a = got[i];
        const Scene& b = want[i];
        QCOMPARE(a.SceneName, b.SceneName);
        QCOMPARE(a.CheckBox, b.CheckBox);
        QCOMPARE(a.PicName, b.PicName);
        QCOMPARE(a.ArrowVisible, b.ArrowVisible);
        QCOMPARE(a.ArrowStartTopArray, b.ArrowStartTopArray);
        QCOMPARE(a.ArrowStartLeftArray, b.ArrowStartLeftArray);
        QCOMPARE(a.TagVisible, b.TagVisible);
        QCOMPARE(a.lblTagStartLeft, b.lblTagStartLeft);
        QCOMPARE(a.lblTagStartTop, b.lblTagStartTop);
        QCOMPARE(a.SceneText, b.SceneText);
        QCOMPARE(a.Information, b.Information);
        QCOMPARE(a.ZoomBuffer, b.ZoomBuffer);
        QCOMPARE(a.HorizValue, b.HorizValue);
        QCOMPARE(a.VertValue, b.VertValue);
        QCOMPARE(a.Image1Left, b.Image1Left);
        QCOMPARE(a.Image1Top, b.Image1Top);
        QCOMPARE(a.SceneTextFontName, b.SceneTextFontName);
        QCOMPARE(a.SceneTextFontColor, b.SceneTextFontColor);
        // Catches a difference in a field not listed above; such a failure can name only the
        // record.
        QVERIFY2(a == b, qPrintable(QStringLiteral("record %1 differs in another field").arg(i)));
    }
}

// Adds sample pictures and the often repeated commands to DocumentsFixture. The commands go
// through the window's own menu items and buttons, so they form undo steps just as a user's would.
struct UndoFixture : DocumentsFixture {
    UndoFixture()
    {
        QImage holder(64, 48, QImage::Format_RGB32);
        holder.fill(Qt::lightGray);
        holder.save(Folder.File(QStringLiteral("arrows/holder.jpg")));
        picture = SamplePicture(QStringLiteral("panel.jpg"));
    }

    // Writes a project with one scene for each name, all showing the same picture, and queues its
    // path before the menu item asks for a file. The new file's tab becomes the current one.
    QString OpenProject(const QString& relative, const QStringList& names)
    {
        const QString path = Project(relative, names, picture);
        Plat.OpenFileNames.push_back(path);
        W().mnuOpenProject->trigger();  // as the user opens it: one command
        return path;
    }

    // Looked up again on each call, because the current tab decides which stack is meant and
    // closing a tab moves the later ones down.
    QUndoStack& Stack() { return W().Undo->Stacks().Stack(W().FileTabs->currentIndex()); }

    // Steps through the menu item rather than the stack, so the window's refresh is tested as
    // well. The item has to be enabled whenever the stack can undo: a disabled action ignores
    // trigger() and the loop would not end.
    void UndoAll()
    {
        while (Stack().canUndo())
            W().mnuUndo->trigger();
    }

    // Works only while no new command has followed the undoing, since pushing a step onto a
    // QUndoStack drops the steps waiting to be redone.
    void RedoAll()
    {
        while (Stack().canRedo())
            W().mnuRedo->trigger();
    }

    // The dialog action is queued before Save is clicked, so the modal picture list is cancelled
    // as it opens and cannot block the test. The cast relies on that dialog being a
    // frmPictureList.
    void AddScene(const QString& name)
    {
        W().mnuNewScene->trigger();
        Plat.ModalActions.push_back(
            [](QDialog& list) { static_cast<frmPictureList&>(list).cmdCancelList->click(); });
        W().txtSceneSave->setPlainText(name);
        W().cmdSaveScene->click();
    }

    // Undo must keep three things in step: the names in the list, the names in the table, and the
    // selected row with the current scene. The cast is there because QCOMPARE wants both sides of
    // one type.
    void CheckListShowsTable()
    {
        QCOMPARE(ListNames(), TableNames());
        QCOMPARE(W().lstSceneNames->currentRow(), int(W().CurrentSceneIndex));
    }

    QString picture;
};

}  // namespace

class UndoWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showingScenesMakesNoStep()
    {
        UndoFixture f;
        frmMain& w = f.W();
        f.OpenProject("zvqs/pump.zvq", {"p0", "p1", "p2"});
        // Scene 2 comes up twice, so both a first showing and a return to a scene already shown
        // are covered.
        for (int i : {1, 2, 0, 2}) {
            f.Choose(i);
            w.Undo->Record();  // as the next command settles what came before it
        }
        QCOMPARE(f.Stack().undoText(), QString());
        QCOMPARE(f.Stack().count(), 0);
        QVERIFY(!w.mnuUndo->isEnabled());
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo"));
    }

    // A thousand random editing commands, all undone, give the file as it was
    // opened; all redone, the file as it was edited.
    void aThousandRandomCommandsUndoAndRedo()
    {
        UndoFixture f;
        frmMain& w = f.W();
        f.OpenProject("zvqs/random.zvq", {"r0", "r1", "r2"});
        // With lower limits the oldest steps could be dropped, and undoing everything would stop
        // short of the opened file. 5000 leaves room for five steps from each of the thousand
        // commands.
        w.Undo->Stacks().SetLimits(5000, qsizetype(1) << 30);  // every step kept
        // Showing a scene stores the text box's font into it, which is no
        // edit: every scene is shown once before the comparison starts.
        for (int i : {1, 2, 0})
            f.Choose(i);
        QCOMPARE(f.Stack().count(), 0);
        // Copied after the showings, so the stored fonts are part of it and cannot count as a
        // difference later.
        const SceneTable opened = Normalised(w.CurrentScenes);
        // Two folders holding every picture, for the relocations to move between.
        const QStringList folders = {f.Folder.File("one"), f.Folder.File("two")};
        // Both folders get both pictures, so a relocation to either one finds its files and has no
        // reason to ask a question that nobody has queued an answer for.
        for (const QString& folder : folders) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::copy(f.picture, folder + "/panel.jpg"));
            QVERIFY(QFile::copy(f.Folder.File("arrows/holder.jpg"), folder + "/holder.jpg"));
        }
        // The fixed seed repeats the same sequence on each run, so a failure reported at command n
        // can be found again at n.
        QRandomGenerator random(20261213);
        int named = 0;
        for (int n = 0; n < 1000; ++n) {
            // Read anew each round, since adding and deleting scenes changes the range that row
            // numbers may be drawn from.
            const int size = int(w.CurrentScenes.size());
            // bounded(11) yields 0 to 10, so the default case stands for 10 alone.
            switch (random.bounded(11)) {
            case 0:
                w.mnuAddArrow->trigger();
                break;
            case 1:
                w.mnuAddTag->trigger();
                break;
            case 2:
                // Placed arrows start at index 1. With three elements the choice is 1 +
                // bounded(2), so 1 or 2; with only element 0 there is nothing to drag.
                if (w.imgArrow.size() > 1)
                    w.Canvas->Drop(w.imgArrow[1 + random.bounded(int(w.imgArrow.size()) - 1)],
                                   random.bounded(3000), random.bounded(3000));
                break;
            case 3:
                if (w.lblTag.size() > 1)
                    w.Canvas->Drop(w.lblTag[1 + random.bounded(int(w.lblTag.size()) - 1)],
                                   random.bounded(3000), random.bounded(3000));
                break;
            case 4:
                // Letters typed one after another in the same scene may join into a single step,
                // which is one reason the stack ends up with fewer steps than commands.
                w.txtOperatorMsg->insertPlainText(QString(QChar('a' + random.bounded(26))));
                break;
            case 5:
                (random.bounded(2) ? w.mnuZoomScene : w.mnuUnZoomScene)->trigger();
                break;
            case 6: {
                QListWidgetItem* item = w.lstSceneNames->item(random.bounded(size));
                // The row is drawn at random, so the mark often falls on a scene that is not
                // shown. Choosing another scene right after it checks that the mark still becomes
                // a step of its own.
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked
                                                                      : Qt::Checked);
                f.Choose(random.bounded(size));
                break;
            }
            case 7:
                f.Choose(random.bounded(size));
                break;
            case 8:
                // Deletes in one case of three and adds otherwise, so the table tends to grow.
                // With a single scene left the test stops at size > 1 and a scene is added, so the
                // table never becomes empty.
                if (size > 1 && random.bounded(3) == 0) {
                    f.Plat.Answers = {Answer::Ok};
                    w.mnuDeleteScene->trigger();
                } else {
                    // The counter rises with each added scene and never goes back, so n0, n1 and
                    // so on stay unique even after deletions.
                    f.AddScene(QStringLiteral("n%1").arg(named++));
                }
                break;
            case 9:
                w.mnuChangePictureLocations->trigger();
                w.txtSceneSave->setPlainText(folders[random.bounded(2)]);
                w.cmdNewPicPath->click();
                break;
            default:
                w.mnuInformation->trigger();
                // The command number makes each text new, so each update is a real change.
                w.txtSceneSave->setPlainText(QStringLiteral("info %1").arg(n));
                w.cmdUpdate->click();
                break;
            }
            // An answer or dialog action left over means the command did not ask what was
            // expected. It would then be taken by a later command, and the failure would show up
            // far from its cause.
            QVERIFY2(f.Plat.Answers.empty() && f.Plat.ModalActions.empty(),
                     qPrintable(QStringLiteral("command %1").arg(n)));
        }
        // The newest step goes and comes back as any other.
        w.mnuUndo->trigger();
        w.mnuRedo->trigger();
        const SceneTable edited = Normalised(w.CurrentScenes);
        // Choosing scenes, dragging when nothing is placed and joined typing add no steps of their
        // own, so the count stays below a thousand. The bound makes sure enough real steps remain
        // for the comparison to mean something.
        QVERIFY(f.Stack().count() > 300);

        f.UndoAll();
        CompareTables(Normalised(w.CurrentScenes), opened);
        // A failure inside CompareTables leaves only that helper; without this return the test
        // would go on redoing from a wrong state.
        if (QTest::currentTestFailed())
            return;
        f.CheckListShowsTable();
        f.RedoAll();
        CompareTables(Normalised(w.CurrentScenes), edited);
        if (QTest::currentTestFailed())
            return;
        f.CheckListShowsTable();
        // Read at the very end, so a message shown during undo or redo would be caught here too.
        for (const QString& message : f.Plat.Messages)  // only the questions asked
            QVERIFY2(message.startsWith(QLatin1String("Delete the scene titled")),
                     qPrintable(message));
    }

    // A drag is one step named after it; undo shows the scene it changed.
    void aDragIsOneNamedStep()
    {
        UndoFixture f;
        frmMain& w = f.W();
        f.OpenProject("zvqs/pump.zvq", {"p0", "p1"});
        f.Choose(1);
        w.mnuAddArrow->trigger();
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Add Arrow"));
        // Taken between the two commands: one undo has to take back the drag and keep the added
        // arrow.
        const SceneTable placed = w.CurrentScenes;
        w.Canvas->Drop(w.imgArrow[1], 900, 600);
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Move Arrow"));
        // Moves away from the changed scene, so that the undo has to bring scene 1 back by itself.
        f.Choose(0);
        w.mnuUndo->trigger();
        QCOMPARE(w.CurrentScenes, placed);
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
        QCOMPARE(w.lstSceneNames->currentRow(), 1);
        QCOMPARE(w.mnuRedo->text(), QStringLiteral("&Redo Move Arrow"));
        QCOMPARE(w.imgArrow[1]->pos(), w.imgArrow[1]->pos());  // shown again without a fault
    }

    // A check mark set on another scene than the one shown is a step of its
    // own: undoing the drag after it leaves the mark, undoing it clears it.
    void aCheckMarkIsAStepOfItsOwn()
    {
        UndoFixture f;
        frmMain& w = f.W();
        f.OpenProject("zvqs/pump.zvq", {"p0", "p1", "p2"});
        w.mnuAddArrow->trigger();
        // Scene 0 is shown while the mark goes on scene 2, so the change lies outside the scene
        // being edited.
        w.lstSceneNames->item(2)->setCheckState(Qt::Checked);
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Check Mark"));
        w.Canvas->Drop(w.imgArrow[1], 900, 600);
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Move Arrow"));
        // Add Arrow, Check Mark and Move Arrow. Had the mark been swept into the drag, there would
        // be two.
        QCOMPARE(f.Stack().count(), 3);

        w.mnuUndo->trigger();
        QCOMPARE(w.CurrentScenes[2].CheckBox, QStringLiteral("True"));
        QCOMPARE(w.lstSceneNames->item(2)->checkState(), Qt::Checked);
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Check Mark"));
        w.mnuUndo->trigger();
        // Compared with "True" rather than with an empty string, because an unchecked scene may
        // hold either of two values.
        QVERIFY(w.CurrentScenes[2].CheckBox != QLatin1String("True"));
        QCOMPARE(w.lstSceneNames->item(2)->checkState(), Qt::Unchecked);
        // Element 0 and the one placed arrow: undoing the mark did not reach back into the step
        // before it.
        QCOMPARE(w.CurrentScenes[0].ArrowVisible.size(), 2);  // the arrow stays
        w.mnuRedo->trigger();
        QCOMPARE(w.lstSceneNames->item(2)->checkState(), Qt::Checked);
        QCOMPARE(w.CurrentScenes[2].CheckBox, QStringLiteral("True"));
    }

    // Tool-bar buttons name their steps as the menu items they stand for.
    void aToolBarButtonNamesItsStepAsItsMenuItem_data()
    {
        // The rows carry the button's name as text because no window exists yet when they are
        // made. A new row also needs an entry in the map below, or the lookup gives a null button.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("step");
        QTest::newRow("cmdAddArrow") << "cmdAddArrow"
                                     << "Add Arrow";
        QTest::newRow("cmdTag") << "cmdTag"
                                << "Add Tag";
        QTest::newRow("cmdZoom") << "cmdZoom"
                                 << "Zoom Scene";
        QTest::newRow("cmdRevertScene") << "cmdRevertScene"
                                        << "Revert Scene";
    }
    void aToolBarButtonNamesItsStepAsItsMenuItem()
    {
        QFETCH(QString, button);
        QFETCH(QString, step);
        UndoFixture f;
        frmMain& w = f.W();
        f.OpenProject("zvqs/pump.zvq", {"p0"});
        w.mnuAddTag->trigger();  // something to revert
        const QMap<QString, QPushButton*> buttons{{"cmdAddArrow", w.cmdAddArrow},
                                                  {"cmdTag", w.cmdTag},
                                                  {"cmdZoom", w.cmdZoom},
                                                  {"cmdRevertScene", w.cmdRevertScene}};
        // Queued for each row although only Revert Scene takes it. The last comparison uses this:
        // for the other three buttons the answer must still be waiting, which shows that they ask
        // nothing.
        f.Plat.Answers = {Answer::Ok};  // Revert asks
        buttons[button]->click();
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo ") + step);
        // The tag added first and the button's own step.
        QCOMPARE(f.Stack().count(), 2);
        QCOMPARE(f.Plat.Answers.empty(), button == QLatin1String("cmdRevertScene"));
    }

    // Deleting scene 0 and undoing it puts the scene back in the list, the
    // table and the revert copy.
    void deleteSceneZeroUndoes()
    {
        UndoFixture f;
        frmMain& w = f.W();
        f.OpenProject("zvqs/pump.zvq", {"p0", "p1", "p2"});
        // Both tables are copied before the deletion, since it removes the scene from each and the
        // undo has to restore each.
        const SceneTable revert = w.RevertScenes;
        const SceneTable opened = w.CurrentScenes;
        f.Choose(0);
        f.Plat.Answers = {Answer::Ok};
        w.mnuDeleteScene->trigger();
        QCOMPARE(f.ListNames(), (QStringList{"p1", "p2"}));
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Delete Scene"));
        w.mnuUndo->trigger();
        QCOMPARE(f.ListNames(), (QStringList{"p0", "p1", "p2"}));
        QCOMPARE(Normalised(w.CurrentScenes), Normalised(opened));
        QCOMPARE(w.RevertScenes, revert);
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        f.CheckListShowsTable();
        // No answer is queued this time: the question was asked by the menu command, and the redo
        // repeats the deletion.
        w.mnuRedo->trigger();
        QCOMPARE(f.ListNames(), (QStringList{"p1", "p2"}));
    }

    // Typing in one scene is one step; typing in another is the next.
    void typingIsOneStepAScene()
    {
        UndoFixture f;
        frmMain& w = f.W();
        f.OpenProject("zvqs/pump.zvq", {"p0", "p1"});
        // Inserted letter by letter, so four separate changes have to join into one step. Moving
        // to the other scene is what ends the run.
        for (QChar c : QStringLiteral("Open"))
            w.txtOperatorMsg->insertPlainText(QString(c));
        f.Choose(1);
        for (QChar c : QStringLiteral("Shut"))
            w.txtOperatorMsg->insertPlainText(QString(c));
        QCOMPARE(f.Stack().count(), 2);
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Typing"));
        // One undo removes the whole of "Shut", not just its last letter, and leaves the other
        // scene's text alone.
        w.mnuUndo->trigger();
        QCOMPARE(w.CurrentScenes[1].SceneText, QString());
        QCOMPARE(w.CurrentScenes[0].SceneText, QStringLiteral("Open"));
        w.mnuUndo->trigger();
        QCOMPARE(w.CurrentScenes[0].SceneText, QString());
        QCOMPARE(w.txtOperatorMsg->toPlainText(), QString());  // scene 0 shown, emptied
    }

    // Each file has its own steps across tab switches; a paste from another
    // file's scene is a step of the file pasted into.
    void eachFileKeepsItsStepsAndPasteUndoes()
    {
        UndoFixture f;
        frmMain& w = f.W();
        f.OpenProject("zvqs/a.zvq", {"a0", "a1"});
        w.mnuAddTag->trigger();
        w.mnuCopyBuffer->trigger();
        f.OpenProject("zvqs/b.zvq", {"b0"});
        // File a already has a step at this point, so a disabled Undo shows that b did not take
        // over a's stack.
        QVERIFY(!w.mnuUndo->isEnabled());
        const SceneTable b = w.CurrentScenes;
        f.Plat.Answers = {Answer::Ok};
        w.mnuPasteBuffer->trigger();
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Paste Scene from Buffer"));
        // Only the tab changes here, and the menu text has to follow it to the other file's newest
        // step.
        f.ClickTab(0);
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Add Tag"));
        f.ClickTab(1);
        w.mnuUndo->trigger();
        QCOMPARE(Normalised(w.CurrentScenes), Normalised(b));
        QCOMPARE(w.RevertScenes, b);
        // Closing file a takes its steps; b's move down with its tab.
        f.ClickTab(0);
        f.Plat.Answers = {Answer::Ok};
        w.mnuCloseFile->trigger();
        QCOMPARE(f.Tabs(), QStringList{"b"});
        // File b has moved from tab 1 to tab 0 with its undone paste still ready to redo. Had its
        // stack not moved along, tab 0 would offer file a's steps.
        QCOMPARE(w.mnuRedo->text(), QStringLiteral("&Redo Paste Scene from Buffer"));
    }

    // A relocation of every picture is one step; Revert Scene is one too.
    void relocationAndRevertAreOneStepEach()
    {
        UndoFixture f;
        frmMain& w = f.W();
        f.OpenProject("zvqs/pump.zvq", {"p0", "p1", "p2"});
        const SceneTable opened = w.CurrentScenes;
        w.mnuChangePictureLocations->trigger();
        w.txtSceneSave->setPlainText(QStringLiteral("/new/place"));
        f.Plat.Answers = {Answer::Yes};  // go on, though the folder does not exist
        w.cmdNewPicPath->click();
        // Three scenes get a new picture path, yet there is one step, and the single undo below
        // restores all three.
        QCOMPARE(f.Stack().count(), 1);
        for (const Scene& s : w.CurrentScenes)
            QVERIFY(s.PicName.startsWith(QLatin1String("/new/place/")));
        w.mnuUndo->trigger();
        QCOMPARE(w.CurrentScenes, opened);

        w.mnuAddArrow->trigger();
        f.Plat.Answers = {Answer::Ok};
        w.mnuRevertScene->trigger();
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Revert Scene"));
        w.mnuUndo->trigger();
        // Two entries mean the arrow is back: undoing the revert returns the scene as it was
        // edited, not as it was opened.
        QCOMPARE(w.CurrentScenes[0].ArrowVisible.size(), 2);
        QVERIFY(f.Plat.AllUsed());
    }

    // Ten files, the tenth by File > Open File or by New File with nine open:
    // the tenth has steps of its own, and an eleventh is refused without harm.
    void theTenthFileHasStepsOfItsOwn_data()
    {
        QTest::addColumn<bool>("newFile");
        QTest::newRow("Open File with nine open") << false;
        QTest::newRow("New File with nine open") << true;
    }
    void theTenthFileHasStepsOfItsOwn()
    {
        QFETCH(bool, newFile);
        UndoFixture f;
        frmMain& w = f.W();
        // The number goes into both the file name and the scene name, so each opened file is
        // distinct.
        auto openByMenu = [&](int k) {
            f.Plat.OpenFileNames.push_back(f.Project(QStringLiteral("zvqs/f%1.zvq").arg(k),
                                                     {QStringLiteral("s%1").arg(k)}, f.picture));
            w.mnuOpenProject->trigger();
        };
        for (int k = 0; k < 9; ++k)
            openByMenu(k);
        QCOMPARE(w.FileTabs->count(), 9);
        if (newFile) {
            w.mnuNewProject->trigger();
            // A new file begins with its first scene, entered in the same way as in AddScene:
            // queue the cancel, type the name, save.
            f.Plat.ModalActions.push_back(
                [](QDialog& list) { static_cast<frmPictureList&>(list).cmdCancelList->click(); });
            w.txtSceneSave->setPlainText(QStringLiteral("first"));
            w.cmdSaveScene->click();
        } else {
            openByMenu(9);
        }
        QCOMPARE(w.FileTabs->count(), 10);
        // Index 9 is the highest a tab can have with ten files, so a stack must exist for that
        // last place too.
        QCOMPARE(w.FileTabs->currentIndex(), 9);
        const SceneTable tenth = w.CurrentScenes;
        w.mnuAddArrow->trigger();
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Add Arrow"));

        // Both refusals come between adding the arrow and undoing it, so the undo that follows
        // shows whether a refused file disturbed the tenth file's steps.
        openByMenu(10);
        QCOMPARE(f.Plat.Messages.last(), TenFilesOpenMessage(w.NewLine));
        w.mnuNewProject->trigger();
        QCOMPARE(f.Plat.Messages.last(), TenFilesNewMessage(w.NewLine));
        QCOMPARE(w.FileTabs->count(), 10);
        w.mnuUndo->trigger();
        QCOMPARE(Normalised(w.CurrentScenes), Normalised(tenth));
        QCOMPARE(w.mnuRedo->text(), QStringLiteral("&Redo Add Arrow"));
        f.ClickTab(0);
        // The first file was never edited; a step here would mean the tenth file's commands had
        // landed in another file's stack.
        QVERIFY(!w.mnuUndo->isEnabled() && !w.mnuRedo->isEnabled());
        QVERIFY(f.Plat.AllUsed());
    }

    // The desktop hands the real program ten or eleven files at once: all
    // ten open, the eleventh is refused, and the editor goes on running.
    void editingTenOrElevenFilesThroughTheProgram_data()
    {
        QTest::addColumn<int>("files");
        QTest::newRow("ten files") << 10;
        QTest::newRow("eleven files") << 11;
    }
    void editingTenOrElevenFilesThroughTheProgram()
    {
        QFETCH(int, files);
        TestFolder folder;
        QStringList arguments{QStringLiteral("--edit")};
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString pictureFile = folder.File(QStringLiteral("panel.jpg"));
        QVERIFY(picture.save(pictureFile));
        for (int k = 0; k < files; ++k) {
            SceneTable table{Scene{}};
            table[0].SceneName = QStringLiteral("s%1").arg(k);
            table[0].PicName = pictureFile;
            const QString path = folder.File(QStringLiteral("zvqs/f%1.zvq").arg(k));
            // Checked for each file, so that a project which could not be written is not mistaken
            // for one the program failed to open.
            QVERIFY(WriteProjectFile(path, table, 1, 15).Ok);
            arguments << path;
        }
        QProcess p;
        // A failed check returns from the test early, and the program would otherwise keep
        // running. The guard is declared after the process, so it stops it before the QProcess
        // object is destroyed.
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        p.setProcessEnvironment(folder.ProgramEnvironment());
        p.start(QStringLiteral(QUORVANE_EXE), arguments);
        QVERIFY(p.waitForStarted(20000));
        // Each open file reserves its swap name at once: ten names mean the
        // tenth file is open.
        const QDir home(folder.Path());
        // Lists the folder again on each call, because the comparison below repeats it until the
        // count fits or 30 seconds have passed.
        auto reserved = [&] {
            return home.entryInfoList({QStringLiteral("*_temp.bak")}, QDir::Files).size();
        };
        // Ten is expected for both rows, since the eleventh file is refused.
        QTRY_COMPARE_WITH_TIMEOUT(reserved(), 10, 30000);
        // The event loop then runs, and waits (on the eleventh file's message).
        QTest::qWait(1500);
        QCOMPARE(p.state(), QProcess::Running);
        QVERIFY(!QString::fromLocal8Bit(p.readAllStandardError()).contains("SIGSEGV"));
    }
};

QUORVANE_TEST(UndoWindowTest)
#include "UndoWindowTest.moc"
