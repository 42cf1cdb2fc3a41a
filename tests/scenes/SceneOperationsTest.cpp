/*
 * Runs the scene commands through a real frmMain: adding, renaming, duplicating, deleting,
 * reverting, the scene buffer and the check marks. ScenesFixture supplies the steps a user would
 * take, and its CheckInStep tests the invariant behind most of the file: list, scene table,
 * history and tab agree. Questions and dialogs are answered from queues in the scripted platform,
 * so an answer has to be queued before the command that asks for it. The last test drives
 * SceneCommandsController with hooks in place of the window.
 */
#include <QRandomGenerator>
#include <QTest>

#include "DocumentsFixture.h"
#include "TestRegistry.h"
#include "pictures/frmPictureList.h"
#include "scenes/SceneCommandsController.h"
#include "undo/UndoTransaction.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

using Answer = Platform::Answer;

// Compared whole with what the platform was asked to show, so wording and line breaks both count.
const QString RulesMessage =
    QStringLiteral("One or more of the following scene name rules has been violated:\r\n\r\n"
                   "1. Scene names must be unique.\r\n"
                   "2. Scene names must start with a numerical or alpabetical character.\r\n"
                   "3. Scene names cannot contain a comma in the name.\r\n\r\n"
                   "Try another name.");

// A started window whose program folder has the placeholder picture, so a new
// scene can take it.
struct ScenesFixture : DocumentsFixture {
    // The picture is written before any test step, as naming a scene looks for it on disk. QImage
    // picks the JPEG format from the file's suffix.
    ScenesFixture()
    {
        QImage holder(64, 48, QImage::Format_RGB32);
        holder.fill(Qt::lightGray);
        holder.save(Folder.File(QStringLiteral("arrows/holder.jpg")));
    }

    QString Holder() const { return Folder.File(QStringLiteral("arrows/holder.jpg")); }

    // Types a name into the open panel and presses its naming button.
    void Name(const QString& name)
    {
        // The button is pressed whatever the name is, so refused and empty names take the same
        // path as good ones.
        W().txtSceneSave->setPlainText(name);
        W().cmdSaveScene->click();
    }

    // Scripts the picture list that naming a new scene shows: Exit, so the
    // scene takes the placeholder picture.
    void ExitPictureList()
    {
        // Must be queued before the name is given, because the dialog runs inside that click. The
        // cast relies on the picture list being the next dialog to open; another dialog would be
        // treated as the wrong type.
        Plat.ModalActions.push_back(
            [](QDialog& list) { static_cast<frmPictureList&>(list).cmdCancelList->click(); });
    }

    // Adds and names a scene; the picture list shows unless the scene is a
    // copy or is filled from the buffer.
    void AddScene(const QString& name, bool listShown = true)
    {
        W().mnuNewScene->trigger();
        if (listShown)
            ExitPictureList();
        Name(name);
        // A script still queued means the list never came up. A failed check returns only from
        // this helper, so the calling test runs on unless it asks whether a check has failed.
        QVERIFY2(Plat.ModalActions.empty(), "the picture list was not shown");
    }

    // Leaves out slot 0, which HistoryCount includes. With a count of 4, mid(1, 3) gives slots 1
    // to 3; with a count of 1 the result is empty.
    QList<qint16> History()
    {
        const NavigationHistory& h = W().History;
        return h.HistoryScenes.mid(1, h.HistoryCount - 1);
    }

    // Reads the file afresh, so a comparison with the list shows what was really written and not
    // what memory holds.
    QStringList NamesOnDisk(const QString& path)
    {
        QStringList names;
        for (const Scene& s : ReadProjectFile(path, Folder.Path()).Scenes)
            names << s.SceneName;
        return names;
    }

    // Entry i of the list is record i of the table; the selection is the shown
    // scene; everything that points into the table points inside it.
    void CheckInStep()
    {
        // Needs a file with at least one scene, since with n at 0 no index could pass. Call it
        // after an operation has finished; during one, the list and the table may differ for a
        // moment.
        frmMain& w = W();
        QCOMPARE(ListNames(), TableNames());
        QCOMPARE(w.lblCount->text(), QStringLiteral("(%1)").arg(w.CurrentScenes.size()));
        QCOMPARE(w.lstSceneNames->currentRow(), int(w.CurrentSceneIndex));
        const int n = int(w.CurrentScenes.size());
        // History slots are plain indices into the table. After a deletion they could point past
        // its end, and going Back would then reach for a scene that is gone.
        for (qint16 s : History())
            QVERIFY2(s >= 0 && s < n, "history points past the table");
        QVERIFY(w.History.HistoryPosition >= 1
                && w.History.HistoryPosition <= w.History.HistoryCount);
        // Position 1 is the start of the history, so there is something to go back to only from 2
        // on.
        QCOMPARE(w.cmdBack->isEnabled(), w.History.HistoryPosition >= 2);
        const int tab = w.FileTabs->currentIndex();
        // The tab's own record of its scene has to stay in range too, as well as the window's
        // current index.
        QVERIFY(w.Documents[size_t(tab)].SceneIndex >= 0
                && w.Documents[size_t(tab)].SceneIndex < n);
    }
};

}  // namespace

// Each test makes its own folder and its own window or session, so tests can run alone or in any
// order.
class SceneOperationsTest : public QObject {
    Q_OBJECT
private slots:
    // A user builds a project from nothing, across two tabs, and it survives
    // a save, a revert and a reopen.
    void buildAProjectFromNothing()
    {
        ScenesFixture f;
        frmMain& w = f.W();
        // This file stays open in tab 0 while the new one is built in tab 1; the paste further
        // down needs both.
        const QString pump = f.Project("zvqs/pump.zvq", {"p0", "p1"});
        QVERIFY(f.Open(pump));

        // New file: the panel asks for the first name and offers no Cancel.
        w.mnuNewProject->trigger();
        QCOMPARE(f.Tabs(), (QStringList{"pump", "New1"}));
        QVERIFY(w.frmSceneSave->isVisibleTo(&w));
        // isVisibleTo asks whether the widget would show if the window did, so the checks hold
        // even when the window itself is not on screen.
        QVERIFY(!w.cmdCancel->isVisibleTo(&w));
        QVERIFY(!w.mnuNewScene->isEnabled());
        f.ExitPictureList();
        f.Name(QStringLiteral("Intro"));
        QVERIFY(f.Plat.ModalActions.empty());
        QVERIFY(!w.frmSceneSave->isVisibleTo(&w));
        QCOMPARE(f.ListNames(), QStringList{"Intro"});
        QCOMPARE(w.CurrentScenes[0].PicName, f.Holder());
        QVERIFY(w.mnuNewScene->isEnabled());
        QCOMPARE(w.Documents[1].Saved, w.CurrentScenes);  // a never-saved file's first scene
        // Naming the first scene is no move between scenes, so there is nothing to go back to.
        QVERIFY(f.History().isEmpty());
        f.CheckInStep();

        // Three more scenes, each appended, shown and added to the history.
        for (const QString& name : {"Valve", "Pump room", "3rd view"})
            f.AddScene(name);
        QCOMPARE(f.ListNames(), (QStringList{"Intro", "Valve", "Pump room", "3rd view"}));
        QCOMPARE(w.CurrentSceneIndex, qint16(3));
        // Index 0 is missing because the first scene was not recorded; each later one was recorded
        // when it was appended and shown.
        QCOMPARE(f.History(), (QList<qint16>{1, 2, 3}));
        f.CheckInStep();

        // Rename: its own name is refused, a new one replaces the entry with its mark.
        f.Choose(1);
        w.lstSceneNames->item(1)->setCheckState(Qt::Checked);
        w.mnuRenameScene->trigger();
        QCOMPARE(w.txtSceneSave->toPlainText(), QStringLiteral("Valve"));
        QVERIFY(w.txtSceneSave->textCursor().hasSelection());
        // The text is still "Valve", which is among the present names because the scene itself has
        // it. Renaming makes no exception for the scene's own name.
        w.cmdRenameScene->click();
        QCOMPARE(f.Plat.Messages.last(), RulesMessage);
        QVERIFY(w.frmSceneSave->isVisibleTo(&w));
        w.txtSceneSave->setPlainText(QStringLiteral("Main valve"));
        w.cmdRenameScene->click();
        QCOMPARE(f.ListNames(), (QStringList{"Intro", "Main valve", "Pump room", "3rd view"}));
        // Renaming takes the list entry out and puts a new one in, so the mark has to be carried
        // over on purpose; the table's copy is checked next to it.
        QCOMPARE(w.lstSceneNames->item(1)->checkState(), Qt::Checked);
        QCOMPARE(w.CurrentScenes[1].CheckBox, QStringLiteral("True"));
        QVERIFY(w.txtInfoRead->toPlainText().startsWith(QStringLiteral("TITLE: Main valve\n")));
        f.CheckInStep();

        // Duplicate: the copy has everything but the scene text.
        w.txtOperatorMsg->setPlainText(QStringLiteral("Close the valve first"));
        w.CurrentScenes[1].Information = QStringLiteral("Valve info");
        w.mnuCopyScene->trigger();
        f.Name(QStringLiteral("Main valve copy"));
        QCOMPARE(w.CurrentSceneIndex, qint16(4));
        // Built from the original record after the copy was made, then changed in the two fields
        // that may differ. Comparing whole records catches a field the copy forgot.
        Scene expected = w.CurrentScenes[1];
        expected.SceneName = QStringLiteral("Main valve copy");
        expected.SceneText.clear();
        QCOMPARE(w.CurrentScenes[4], expected);
        QVERIFY(!w.Scenes->Duplicating());
        f.CheckInStep();

        // Copy it, paste it over p1 of the other tab: p1 keeps name and mark.
        w.mnuCopyBuffer->trigger();
        f.ClickTab(0);
        f.Choose(1);
        w.CurrentScenes[1].CheckBox = QStringLiteral("True");
        // Answers are used in order: the first paste gets Cancel and must change nothing, the
        // second gets Ok.
        f.Plat.Answers = {Answer::Cancel, Answer::Ok};
        w.mnuPasteBuffer->trigger();  // cancelled
        // The fixture gives each scene the information "file:scene", so the text tells which file
        // and scene a record came from.
        QCOMPARE(w.CurrentScenes[1].Information, QStringLiteral("zvqs/pump.zvq:p1"));
        w.mnuPasteBuffer->trigger();
        // The question appears twice because the cancelled paste asked it as well.
        QCOMPARE(f.Plat.Messages.mid(f.Plat.Messages.size() - 2),
                 (QStringList{"Overwrite current scene?", "Overwrite current scene?"}));
        QCOMPARE(w.CurrentScenes[1].SceneName, QStringLiteral("p1"));
        QCOMPARE(w.CurrentScenes[1].CheckBox, QStringLiteral("True"));
        QCOMPARE(w.CurrentScenes[1].Information, QStringLiteral("Valve info"));
        QCOMPARE(w.CurrentScenes[1].PicName, f.Holder());
        f.CheckInStep();

        // Back to the new file; delete its first scene.
        f.ClickTab(1);
        // Two from the panel's first use and the additions, the renamed scene and the copy make
        // five; the switch to the other tab and back must not lose one.
        QCOMPARE(f.ListNames().size(), 5);
        f.Choose(0);
        f.Plat.Answers = {Answer::Ok};
        w.mnuDeleteScene->trigger();
        QCOMPARE(f.Plat.Messages.last(), QStringLiteral("Delete the scene titled: 'Intro'?"));
        QCOMPARE(f.ListNames(),
                 (QStringList{"Main valve", "Pump room", "3rd view", "Main valve copy"}));
        // No scene lies before index 0, so the one that moved up into its place is shown.
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        // Deleting shifts the indices of the scenes behind it, so the old history slots would name
        // the wrong scenes; the history starts again instead.
        QVERIFY(f.History().isEmpty());
        QVERIFY(!w.cmdBack->isEnabled());
        f.CheckInStep();

        // Save under a real name.
        const QString built = f.Folder.File("zvqs/built.zvq");
        // The file has no name on disk yet, so saving asks for one and takes it from this queue.
        f.Plat.SaveFileNames = {built};
        w.mnuSaveProject->trigger();
        QCOMPARE(f.NamesOnDisk(built), f.ListNames());

        // Change a scene, then revert it to what was saved.
        f.Choose(2);
        w.CurrentScenes[2].Information = QStringLiteral("changed");
        f.Plat.Answers = {Answer::Ok};
        w.cmdRevertScene->click();
        QCOMPARE(f.Plat.Messages.last(),
                 QStringLiteral("Revert this scene to previously saved configuration?"));
        // Empty because "3rd view" was saved without information, which makes this a return to the
        // saved value and not just to some older one.
        QCOMPARE(w.CurrentScenes[2].Information, QString());
        QCOMPARE(w.CurrentScenes[2].SceneName, QStringLiteral("3rd view"));
        f.CheckInStep();

        // Close and reopen: what was built is on disk.
        const SceneTable saved = w.Documents[1].Saved;
        f.Plat.Answers = {Answer::Ok};
        w.mnuCloseFile->trigger();
        QVERIFY(f.Open(built));
        QCOMPARE(f.ListNames(),
                 (QStringList{"Main valve", "Pump room", "3rd view", "Main valve copy"}));
        // As written: the file spells out what memory leaves empty (an unset mark).
        QCOMPARE(w.CurrentScenes,
                 ReadProjectFileBytes(ProjectFileBytes(saved, int(saved.size()), w.TwipsPerPixelX),
                                      f.Folder.Path())
                     .Scenes);
        QCOMPARE(w.CurrentScenes[0].CheckBox, QStringLiteral("True"));
        // Every queued answer was used, so each question expected above was really asked.
        QVERIFY(f.Plat.AllUsed());
    }

    // SceneNamesTest checks the rules themselves; here the same kinds of name go through the panel
    // to see what the window does with the verdict.
    void namesFollowTheRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("other case of a present name") << QStringLiteral("alpha") << true;
        QTest::newRow("a present name") << QStringLiteral("Alpha") << false;
        QTest::newRow("space first") << QStringLiteral(" Beta") << false;
        QTest::newRow("hyphen first") << QStringLiteral("-Beta") << false;
        QTest::newRow("accented first") << QStringLiteral("\u00C9tape") << false;
        QTest::newRow("emoji first") << QStringLiteral("\U0001F527 tool") << false;
        QTest::newRow("digit first") << QStringLiteral("3rd view") << true;
        QTest::newRow("comma") << QStringLiteral("Valve, left") << false;
        QTest::newRow("ten thousand characters") << QString(10000, u'n') << true;
    }
    void namesFollowTheRules()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        ScenesFixture f;
        frmMain& w = f.W();
        QVERIFY(f.Open(f.Project("zvqs/a.zvq", {"Alpha"})));
        w.mnuNewScene->trigger();
        // The picture list follows only an accepted name. Queued for a refused one, the script
        // would stay behind and fail the check below.
        if (accepted)
            f.ExitPictureList();
        f.Name(name);
        QVERIFY(f.Plat.ModalActions.empty());
        if (accepted) {
            QCOMPARE(f.ListNames(), (QStringList{"Alpha", name}));
            QVERIFY(f.Plat.Messages.isEmpty());
        } else {
            QCOMPARE(f.Plat.Messages, QStringList{RulesMessage});
            QCOMPARE(f.ListNames(), QStringList{"Alpha"});
            QCOMPARE(w.txtSceneSave->toPlainText(), name);  // the panel keeps what was typed
            QVERIFY(w.frmSceneSave->isVisibleTo(&w));
        }
        // Holds for refused names too: opening the panel must not add a record to the table before
        // a valid name is given.
        f.CheckInStep();
    }

    // Unlike a name that breaks a rule, an empty one brings no message; the panel simply stays
    // open.
    void anEmptyNameIsIgnored()
    {
        ScenesFixture f;
        frmMain& w = f.W();
        QVERIFY(f.Open(f.Project("zvqs/a.zvq", {"Alpha"})));
        w.mnuNewScene->trigger();
        f.Name(QString());
        QVERIFY(f.Plat.Messages.isEmpty());
        QVERIFY(w.frmSceneSave->isVisibleTo(&w));
        QCOMPARE(f.ListNames(), QStringList{"Alpha"});
    }

    // Whatever the panel was opened for, Cancel changes no scene, entry or
    // history slot.
    void cancelChangesNothing_data()
    {
        // The rows cover four ways into the panel; the test turns each word into a menu command,
        // and anything it does not know counts as "information".
        QTest::addColumn<QString>("command");
        for (const char* c : {"new", "duplicate", "rename", "information"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void cancelChangesNothing()
    {
        QFETCH(QString, command);
        ScenesFixture f;
        frmMain& w = f.W();
        QVERIFY(f.Open(f.Project("zvqs/a.zvq", {"s0", "s1", "s2"})));
        // Two choices fill the history with 2 and 1, so a Cancel that dropped or added a slot
        // would be noticed.
        f.Choose(2);
        f.Choose(1);
        // Copies taken before the command, so that later changes to the window's own data cannot
        // alter what it is compared with.
        const SceneTable scenes = w.CurrentScenes;
        const NavigationHistory history = w.History;
        const QStringList list = f.ListNames();
        if (command == QLatin1String("new"))
            w.mnuNewScene->trigger();
        else if (command == QLatin1String("duplicate"))
            w.mnuCopyScene->trigger();
        else if (command == QLatin1String("rename"))
            w.mnuRenameScene->trigger();
        else
            w.mnuInformation->trigger();
        // "typed" would be a valid new name, so if Cancel stored the text it would show up in the
        // table or the list.
        w.txtSceneSave->setPlainText(QStringLiteral("typed"));
        w.cmdCancel->click();
        QVERIFY(!w.frmSceneSave->isVisibleTo(&w));
        QCOMPARE(w.CurrentScenes, scenes);
        QCOMPARE(f.ListNames(), list);
        QCOMPARE(w.History.HistoryScenes, history.HistoryScenes);
        QCOMPARE(w.History.HistoryPosition, history.HistoryPosition);
        QVERIFY(!w.Scenes->Duplicating() && !w.NamingNewScene);
        QVERIFY(w.mnuNewScene->isEnabled());
        // The next scene added is an ordinary one, not a leftover copy.
        f.AddScene(QStringLiteral("s3"));
        // A copy still pending from "duplicate" would bring the information of s1,
        // "zvqs/a.zvq:s1", instead of an empty text.
        QCOMPARE(w.CurrentScenes[3].PicName, f.Holder());
        QCOMPARE(w.CurrentScenes[3].Information, QString());
        f.CheckInStep();
    }

    // The scene shown is the one before the deleted one, or the first if there is none: 0 gives 0,
    // 1 gives 0 and 2 gives 1.
    void deleteShowsTheSceneBefore_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("shown");
        QTest::newRow("first of three") << 0 << QStringList{"s1", "s2"} << 0;
        QTest::newRow("middle of three") << 1 << QStringList{"s0", "s2"} << 0;
        QTest::newRow("last of three") << 2 << QStringList{"s0", "s1"} << 1;
    }
    void deleteShowsTheSceneBefore()
    {
        QFETCH(int, deleted);
        QFETCH(QStringList, left);
        QFETCH(int, shown);
        ScenesFixture f;
        frmMain& w = f.W();
        QVERIFY(f.Open(f.Project("zvqs/a.zvq", {"s0", "s1", "s2"})));
        // Choosing another scene first makes the history non-empty, so the check on Back and
        // Forward below means something.
        f.Choose(2);
        f.Choose(deleted);
        // The first Delete is cancelled and must leave all three scenes; the second goes through.
        f.Plat.Answers = {Answer::Cancel, Answer::Ok};
        w.mnuDeleteScene->trigger();
        QCOMPARE(f.ListNames(), (QStringList{"s0", "s1", "s2"}));
        w.mnuDeleteScene->trigger();
        QCOMPARE(f.ListNames(), left);
        QCOMPARE(int(w.CurrentSceneIndex), shown);
        // Deleting index 2 leaves s0 and s1 and shows 1, so the text must read "TITLE: s1" and
        // then "zvqs/a.zvq:s1". A wrong scene in the text box would be seen here even with the
        // right index.
        QCOMPARE(w.txtInfoRead->toPlainText(),
                 QStringLiteral("TITLE: %1\nzvqs/a.zvq:%1").arg(left[shown]));
        QVERIFY(!w.cmdBack->isEnabled() && !w.cmdForward->isEnabled());
        f.CheckInStep();
    }

    // A file is never left with no scene at all: removing the last one closes its tab, and the
    // other open file comes forward with its own list.
    void deletingTheOnlySceneClosesTheFileWithoutAsking()
    {
        ScenesFixture f;
        frmMain& w = f.W();
        const QString a = f.Project("zvqs/a.zvq", {"a0", "a1"});
        QVERIFY(f.Open(a));
        QVERIFY(f.Open(f.Project("zvqs/only.zvq", {"only"})));
        f.Plat.Answers = {Answer::Ok};  // the delete question; no close question follows
        w.mnuDeleteScene->trigger();
        QVERIFY(f.Plat.AllUsed());
        QCOMPARE(f.Tabs(), QStringList{"a"});
        QCOMPARE(f.ListNames(), (QStringList{"a0", "a1"}));
        // The flag must not outlast the deletion, on this path as well, where the whole file goes
        // away.
        QVERIFY(!w.DeletingScene);
        f.CheckInStep();
    }

    void theBufferTravelsAndKeepsTheTarget()
    {
        ScenesFixture f;
        frmMain& w = f.W();
        // Only this file's scenes get a picture, and that decides whether copying them fills the
        // buffer.
        const QString a = f.Project("zvqs/a.zvq", {"a0", "a1"}, f.Holder());
        const QString b = f.Project("zvqs/b.zvq", {"b0", "b1"});

        // An empty buffer, and a scene without a picture, give nothing to paste.
        QVERIFY(f.Open(b));
        w.mnuPasteBuffer->trigger();
        w.mnuCopyBuffer->trigger();  // b0 has no picture
        w.mnuPasteBuffer->trigger();
        // The first message comes from the untouched buffer, the second after copying b0, which
        // left it empty.
        QCOMPARE(f.Plat.Messages, (QStringList{"The buffer is empty!", "The buffer is empty!"}));

        // Copied in a, pasted in b after b was closed and opened again.
        QVERIFY(f.Open(a));
        f.Choose(1);
        w.mnuCopyBuffer->trigger();
        // Tab 0 is b, which was opened first. Closing and reopening it shows that the buffer
        // belongs to no file and outlives the one it is pasted into.
        f.ClickTab(0);
        f.Plat.Answers = {Answer::Ok};
        w.mnuCloseFile->trigger();
        QVERIFY(f.Open(b));
        f.Choose(1);
        f.Plat.Answers = {Answer::Ok};
        w.mnuPasteBuffer->trigger();
        // A paste replaces the content but not the identity: the name stays b1 while information
        // and picture come from a1.
        QCOMPARE(w.CurrentScenes[1].SceneName, QStringLiteral("b1"));
        QCOMPARE(w.CurrentScenes[1].Information, QStringLiteral("zvqs/a.zvq:a1"));
        QCOMPARE(w.CurrentScenes[1].PicName, f.Holder());
        // The text box has to be redrawn from the merged record, with the target's title above the
        // source's information.
        QCOMPARE(w.txtInfoRead->toPlainText(), QStringLiteral("TITLE: b1\nzvqs/a.zvq:a1"));
        QVERIFY(f.Plat.AllUsed());
    }

    void aNewSceneCanTakeTheBuffer()
    {
        ScenesFixture f;
        frmMain& w = f.W();
        QVERIFY(f.Open(f.Project("zvqs/a.zvq", {"a0"}, f.Holder())));
        w.mnuCopyBuffer->trigger();
        // One answer for each of the two new scenes. If the paste asked again about overwriting,
        // it would use up the No meant for the second scene.
        f.Plat.Answers = {Answer::Yes, Answer::No};
        f.AddScene(QStringLiteral("pasted"), false);  // asks once, then pastes without asking again
        QCOMPARE(w.CurrentScenes[1].Information, QStringLiteral("zvqs/a.zvq:a0"));
        QCOMPARE(w.CurrentScenes[1].SceneName, QStringLiteral("pasted"));
        f.AddScene(QStringLiteral("fresh"));  // No: the placeholder picture
        QCOMPARE(w.CurrentScenes[2].Information, QString());
        QCOMPARE(w.CurrentScenes[2].PicName, f.Holder());
        QCOMPARE(f.Plat.Messages, (QStringList{"Paste buffer contents into New Scene?",
                                               "Paste buffer contents into New Scene?"}));
        // Both ways of filling a new scene record it in the history once, the paste adding no
        // second slot.
        QCOMPARE(f.History(), (QList<qint16>{1, 2}));
        f.CheckInStep();
    }

    void revertNeedsASavedScene()
    {
        ScenesFixture f;
        frmMain& w = f.W();
        const QString msg =
            QStringLiteral("This scene has not been previously saved. Cannot Revert.");
        // A new file never saved.
        w.mnuNewProject->trigger();
        // Naming a new file's first scene also puts it into the document's Saved table, so a
        // record there is not by itself enough to allow a revert; the file has never been written.
        f.ExitPictureList();
        f.Name(QStringLiteral("first"));
        w.mnuRevertScene->trigger();
        // A scene added after the last save.
        QVERIFY(f.Open(f.Project("zvqs/a.zvq", {"a0", "a1"}, f.Holder())));
        f.AddScene(QStringLiteral("a2"));
        w.mnuRevertScene->trigger();
        QCOMPARE(f.Plat.Messages, (QStringList{msg, msg}));

        // After deleting a0, a1 reverts to its own saved state, not a0's.
        f.Choose(0);
        // One answer is for the delete question and one for the first revert. The refused revert
        // at the end asks nothing, so both are used up by then.
        f.Plat.Answers = {Answer::Ok, Answer::Ok};
        w.mnuDeleteScene->trigger();
        // Index 0 is now a1. Had the saved table not lost its first record too, the revert would
        // bring back "zvqs/a.zvq:a0".
        w.CurrentScenes[0].Information = QStringLiteral("edited");
        w.mnuRevertScene->trigger();
        QCOMPARE(w.CurrentScenes[0].Information, QStringLiteral("zvqs/a.zvq:a1"));
        // a2 moved to index 1 and is still unsaved.
        f.Choose(1);
        // The saved table holds one record after the deletion, so index 1 has nothing to return
        // to.
        w.mnuRevertScene->trigger();
        QCOMPARE(f.Plat.Messages.last(), msg);
        QVERIFY(f.Plat.AllUsed());
    }

    // The saved record still has the old name a1. Restoring it as well would leave the table and
    // the list entry with different names, so the revert takes everything but the name.
    void revertKeepsTheListedName()
    {
        ScenesFixture f;
        frmMain& w = f.W();
        QVERIFY(f.Open(f.Project("zvqs/a.zvq", {"a0", "a1"}, f.Holder())));
        f.Choose(1);
        w.mnuRenameScene->trigger();
        w.txtSceneSave->setPlainText(QStringLiteral("a0 again"));
        w.cmdRenameScene->click();
        w.CurrentScenes[1].Information = QStringLiteral("edited");
        f.Plat.Answers = {Answer::Ok};
        w.mnuRevertScene->trigger();
        QCOMPARE(w.CurrentScenes[1].Information, QStringLiteral("zvqs/a.zvq:a1"));
        QCOMPARE(w.CurrentScenes[1].SceneName, QStringLiteral("a0 again"));
        f.CheckInStep();
    }

    void aViewerRevertsWithoutAsking()
    {
        ScenesFixture f;
        frmMain& w = f.W();
        QVERIFY(f.Open(f.Project("zvqs/a.zvq", {"a0"}, f.Holder())));
        // Set after opening, so that only the revert is affected. No answer is queued, and the
        // empty message list proves that no question was asked.
        w.ViewerMode = true;
        w.CurrentScenes[0].Information = QStringLiteral("moved by the operator");
        w.cmdRevertScene->click();
        QVERIFY(f.Plat.Messages.isEmpty());
        QCOMPARE(w.CurrentScenes[0].Information, QStringLiteral("zvqs/a.zvq:a0"));
    }

    // Every change of an entry's check box reaches its scene at once, with
    // the scene shown elsewhere: a click on the box, the space bar, Clear.
    // A save right after writes what the list shows.
    void aCheckMarkIsStoredTheMomentItChanges()
    {
        ScenesFixture f;
        frmMain& w = f.W();
        const QString path = f.Project("zvqs/a.zvq", {"s0", "s1", "s2"});
        QVERIFY(f.Open(path));
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        // Each call saves first and then reads the file back, so the result is what a save at that
        // very moment writes.
        auto marksOnDisk = [&] {
            w.mnuSaveProject->trigger();
            QStringList marks;
            for (const Scene& s : ReadProjectFile(path, f.Folder.Path()).Scenes)
                marks << s.CheckBox;
            return marks;
        };

        w.lstSceneNames->item(2)->setCheckState(Qt::Checked);  // as a click on its box does
        QCOMPARE(w.CurrentScenes[2].CheckBox, QStringLiteral("True"));
        QCOMPARE(marksOnDisk(), (QStringList{"False", "False", "True"}));

        // Moves the highlight without choosing the scene, so the marked entry and the scene shown
        // differ; the check of CurrentSceneIndex below confirms it.
        w.lstSceneNames->setCurrentRow(1);  // the space bar toggles the entry it is on
        QTest::keyClick(w.lstSceneNames, Qt::Key_Space);
        QCOMPARE(w.lstSceneNames->item(1)->checkState(), Qt::Checked);
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        QCOMPARE(marksOnDisk(), (QStringList{"False", "True", "True"}));
        // The same key again takes the mark off, so both directions reach the table.
        QTest::keyClick(w.lstSceneNames, Qt::Key_Space);
        QCOMPARE(marksOnDisk(), (QStringList{"False", "False", "True"}));

        w.mnuClearCheckBoxes->trigger();
        QCOMPARE(marksOnDisk(), (QStringList{"False", "False", "False"}));
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    void checkMarks()
    {
        ScenesFixture f;
        frmMain& w = f.W();
        QStringList names;
        for (int i = 0; i < 10; ++i)
            names << QStringLiteral("s%1").arg(i);
        const QString path = f.Project("zvqs/a.zvq", names);
        QVERIFY(f.Open(path));
        w.lstSceneNames->item(2)->setCheckState(Qt::Checked);
        w.lstSceneNames->item(7)->setCheckState(Qt::Checked);
        // Starts on a checked entry: the search must leave it behind, pass 8 and 9, and go on from
        // the top to 2.
        f.Choose(7);
        w.mnuFindNextCheckedBox->trigger();
        QCOMPARE(w.CurrentSceneIndex, qint16(2));  // wraps to the top
        QCOMPARE(w.CurrentScenes[2].CheckBox, QStringLiteral("True"));
        w.mnuFindNextCheckedBox->trigger();
        QCOMPARE(w.CurrentSceneIndex, qint16(7));
        // The search chooses scenes as a user would, so its steps enter the history, and 7 stands
        // there twice because it was visited twice.
        QCOMPARE(f.History(), (QList<qint16>{7, 2, 7}));

        w.mnuClearCheckBoxes->trigger();
        // Clearing the boxes changes marks only and does not move away from the scene shown.
        QCOMPARE(w.CurrentSceneIndex, qint16(7));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(w.lstSceneNames->item(i)->checkState(), Qt::Unchecked);
            QCOMPARE(w.CurrentScenes[i].CheckBox, QStringLiteral("False"));
        }
        w.mnuFindNextCheckedBox->trigger();  // nothing checked: nothing happens
        QCOMPARE(w.CurrentSceneIndex, qint16(7));
        w.cmdSave->click();
        for (const Scene& s : ReadProjectFile(path, f.Folder.Path()).Scenes)
            QCOMPARE(s.CheckBox, QStringLiteral("False"));
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    // Many operations in a random order: after each, the list, the table and
    // the history agree, and a save writes exactly the listed scenes.
    void randomOperationsKeepEverythingInStep()
    {
        ScenesFixture f;
        frmMain& w = f.W();
        // The first scene has a picture, and those added later take the placeholder or a copy.
        // Copying any of them therefore fills the buffer, and the paste below is sure to ask its
        // question.
        const QString path = f.Project("zvqs/random.zvq", {"r0"}, f.Holder());
        QVERIFY(f.Open(path));
        // The fixed seed gives the same sequence on each run, so a reported step number can be
        // reached again.
        QRandomGenerator random(20261213);
        int named = 1;
        for (int step = 0; step < 500; ++step) {
            const int n = int(w.CurrentScenes.size());
            f.Choose(random.bounded(n));
            switch (random.bounded(5)) {
            case 0: {
                // Until something has been copied, adding a scene asks nothing and shows the
                // picture list; afterwards it asks first, and Yes skips the list.
                const bool fromBuffer = !w.Scenes->BufferIsEmpty();
                if (fromBuffer)
                    f.Plat.Answers = {Answer::Yes};  // a new scene from the buffer
                // The counter is never reset, so names stay unique even after deletions.
                f.AddScene(QStringLiteral("r%1").arg(named++), !fromBuffer);
            } break;
            case 1:
                w.mnuCopyScene->trigger();
                f.Name(QStringLiteral("r%1").arg(named++));
                break;
            case 2:
                w.mnuCopyBuffer->trigger();
                // n still holds here, because copying to the buffer leaves the table as it was.
                f.Choose(random.bounded(n));
                f.Plat.Answers = {Answer::Ok};
                w.mnuPasteBuffer->trigger();
                break;
            case 3:
                // Deleting the only scene would close the file and leave no table for the
                // following steps, so that draw does nothing.
                if (n > 1) {
                    f.Plat.Answers = {Answer::Ok};
                    w.mnuDeleteScene->trigger();
                }
                break;
            default:
                // Unlike case 0 the buffer is turned down, so the picture list is shown even when
                // there is something to paste.
                if (!w.Scenes->BufferIsEmpty())
                    f.Plat.Answers = {Answer::No};  // a fresh scene after all
                f.AddScene(QStringLiteral("r%1").arg(named++));
                break;
            }
            // A leftover answer means that a command did not ask, and it would answer the wrong
            // question in a later step.
            QVERIFY2(f.Plat.Answers.empty(), qPrintable(QStringLiteral("step %1").arg(step)));
            f.CheckInStep();
            // A failed check inside CheckInStep or AddScene ends only that helper, so the loop has
            // to stop itself, here with the number of the step.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("out of step after step %1").arg(step)));
            // True at steps 49, 99 and so on up to 499, which makes ten saves, the last after the
            // final step.
            if (step % 50 == 49) {
                w.cmdSave->click();
                QCOMPARE(f.NamesOnDisk(path), f.ListNames());
            }
        }
        // All names drawn are new and begin with a letter, so a rules message would mean that a
        // name was compared with the wrong list.
        QVERIFY(f.Plat.Messages.count(RulesMessage) == 0);
    }
    // The scene commands need no window: a session, the Platform and hooks
    // that stand in for the panel, the list and the canvas.
    void theControllerWorksOnASessionAlone()
    {
        TestFolder folder;
        ScriptedPlatform plat(folder.Path());
        AppState session;
        session.OpenFilePaths = {QStringLiteral("/p/pump.zvq"), QString()};
        session.DialogFileName = QStringLiteral("/p/pump.zvq");
        session.CurrentScenes = SceneTable(3, Scene{});
        for (int i = 0; i < 3; ++i) {
            session.CurrentScenes[i].SceneName = QStringLiteral("s%1").arg(i);
            session.CurrentScenes[i].PicName = QStringLiteral("p%1.jpg").arg(i);
        }
        session.CurrentScenes[1].SceneText = QStringLiteral("read this");
        session.CurrentScenes[1].CheckBox = QStringLiteral("True");
        // The saved table starts equal to the present one, so the deletion below can show that
        // both lose a record.
        session.Documents[0].Saved = session.CurrentScenes;
        session.CurrentSceneIndex = 1;
        QStringList steps, asked;
        UndoTransactions transactions([] {}, [&](const QString& name) { steps << name; });
        QString panelText;
        // Makes a hook that records a fixed word. The word is captured by value because the
        // argument is gone once note returns, while the record is shared by reference.
        const auto note = [&](const QString& what) { return [&asked, what] { asked << what; }; };
        SceneCommandsController scenes(
            session, plat, transactions,
            {.OpenPanel =
                 [&](const PanelOpening& o) {
                     asked << QStringLiteral("panel %1").arg(int(o.Use));
                 },
             .PanelText = [&] { return panelText; },
             .ClosePanel = note(QStringLiteral("close panel")),
             // As the canvas does: a blank record named from the panel.
             .StartNewScene =
                 [&](bool append) {
                     // With three scenes, appending gives index 3 and a table of 4. Otherwise the
                     // index is 0 and the table is cut to a single record, which is what a new
                     // file needs.
                     session.CurrentSceneIndex =
                         append ? qint16(session.CurrentScenes.size()) : qint16(0);
                     session.CurrentScenes.resize(session.CurrentSceneIndex + 1);
                     session.CurrentScenes[session.CurrentSceneIndex] = Scene{};
                     session.CurrentScenes[session.CurrentSceneIndex].SceneName = panelText;
                 },
             .PreviewPictureList = note(QStringLiteral("preview")),
             .ShowPictureList = note(QStringLiteral("picture list")),
             .ShowScene = note(QStringLiteral("show")),
             .ShowInformation = [] {},
             .ClearTexts = [] {},
             .InsertEntry =
                 [&](int at, Qt::CheckState mark) {
                     asked << QStringLiteral("insert %1 %2").arg(at).arg(int(mark));
                 },
             .RemoveEntry = [&](int at) { asked << QStringLiteral("remove %1").arg(at); },
             .SelectCurrent = [] {},
             .FocusList = [] {},
             .AddToHistory = note(QStringLiteral("history")),
             .ResetHistory = note(QStringLiteral("history anew")),
             .CloseFile = note(QStringLiteral("close file")),
             .FocusViewerOK = [] {}});

        // The Scenes menu's block, in order, with the rules that enable it.
        QStringList captions;
        for (const MenuCommand& c : scenes.MenuCommands())
            captions << StepName(QString::fromUtf8(c.Caption));
        QCOMPARE(captions,
                 (QStringList{"Add New Scene", "Rename Scene", "Duplicate Scene", "Delete Scene",
                              "Copy Scene to Buffer", "Paste Scene from Buffer", "Revert Scene"}));
        QCOMPARE(scenes.MenuCommands().back().Rule, CommandRule::Editing);

        // Duplicate: a name the rules refuse is said and changes nothing; a
        // good one appends a copy without the scene text.
        QPushButton name, rename, revert;
        scenes.ConnectButtons(name, rename, revert);
        scenes.Duplicate();
        QVERIFY(scenes.Duplicating());
        // "s0" is taken. The copy stays pending after the refusal, so the second click can
        // complete it without another Duplicate.
        panelText = QStringLiteral("s0");
        name.click();
        QCOMPARE(plat.Messages.size(), 1);
        QCOMPARE(session.CurrentScenes.size(), 3);
        panelText = QStringLiteral("s1 copy");
        name.click();
        QCOMPARE(session.CurrentScenes.size(), 4);
        QCOMPARE(session.CurrentSceneIndex, qint16(3));
        Scene expected = session.CurrentScenes[1];
        expected.SceneName = QStringLiteral("s1 copy");
        expected.SceneText.clear();
        QCOMPARE(session.CurrentScenes[3], expected);
        QVERIFY(!scenes.Duplicating());
        QCOMPARE(steps.last(), QStringLiteral("Duplicate Scene"));
        // The mark is recorded as its number: 0 is unchecked and 2 is checked, so this is an
        // unchecked entry at index 3.
        QVERIFY(asked.contains(QStringLiteral("insert 3 0")));
        QVERIFY(!asked.contains(QStringLiteral("picture list")));  // a copy keeps its picture

        // Rename keeps the mark the file holds.
        asked.clear();
        session.CurrentSceneIndex = 1;
        scenes.RenameCommand();
        panelText = QStringLiteral("valve");
        rename.click();
        QCOMPARE(session.CurrentScenes[1].SceneName, QStringLiteral("valve"));
        // The entry is removed before the new one goes in at the same index, and comes back
        // checked, as the 2 shows. The panel closes only after the list is right.
        QCOMPARE(asked, (QStringList{QStringLiteral("panel %1").arg(int(PanelUse::RenameScene)),
                                     "remove 1", "insert 1 2", "close panel"}));
        QCOMPARE(steps.last(), QStringLiteral("Rename Scene"));

        // Delete asks, and the saved copy follows; the only scene left closes
        // the file instead.
        asked.clear();
        // Scene 1 of four is deleted, the one just renamed; the question must use its new name.
        plat.Answers = {Platform::Answer::Ok};
        scenes.Delete();
        QCOMPARE(plat.Messages.last(), QStringLiteral("Delete the scene titled: 'valve'?"));
        QCOMPARE(session.CurrentScenes.size(), 3);
        // The saved table goes from three records to two, losing the same index as the table, so
        // that each remaining scene still lines up with its saved record.
        QCOMPARE(session.Documents[0].Saved.size(), 2);
        // The scene is shown before the history restarts.
        QCOMPARE(asked, (QStringList{"remove 1", "show", "history anew"}));
        // Cut down by hand to one scene, so the same command now takes its other path and closes
        // the file.
        session.CurrentScenes.resize(1);
        session.CurrentSceneIndex = 0;
        plat.Answers = {Platform::Answer::Ok};
        scenes.Delete();
        QCOMPARE(asked.last(), QStringLiteral("close file"));

        // A new file's first scene is never appended and asks for a picture.
        asked.clear();
        session.CurrentScenes = SceneTable(1, Scene{});
        session.Documents[0].FirstSceneUnnamed = true;
        session.Documents[0].Saved.clear();
        // Append is off, so the name goes to the record already in the table, which keeps its size
        // of 1. Cancel is not offered, because the scene would be left without a name.
        scenes.AskNewScene({.Append = false, .OfferCancel = false});
        panelText = QStringLiteral("first");
        name.click();
        QCOMPARE(session.CurrentScenes.size(), 1);
        QCOMPARE(session.CurrentScenes[0].SceneName, QStringLiteral("first"));
        QVERIFY(!session.Documents[0].FirstSceneUnnamed);
        // No copy is pending any more, so this scene has no picture of its own and the list has to
        // be shown.
        QVERIFY(asked.contains(QStringLiteral("picture list")));
        QCOMPARE(steps.last(), QStringLiteral("Add New Scene"));

        // Revert of a scene never saved says so.
        revert.click();
        QCOMPARE(plat.Messages.last(),
                 QStringLiteral("This scene has not been previously saved. Cannot Revert."));
    }
};

QUORVANE_TEST(SceneOperationsTest)
#include "SceneOperationsTest.moc"
