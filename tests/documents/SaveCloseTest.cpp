/*
 * Drives the main window through saving, saving under another name and closing tabs, then checks
 * the tabs, the tables in memory and the files on disk. Each test builds its own DocumentsFixture,
 * writes projects into its folder, opens them and triggers the window's commands. File dialogs and
 * questions take their replies from the lists SaveFileNames and Answers, which must be filled
 * before the command that needs them. What the user would have been shown collects in Messages.
 */
#include <QTest>

#include "DocumentsFixture.h"
#include "TestRegistry.h"
#include "documents/SwapFiles.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Asked on a close even when nothing was changed: closingAMiddleTab never edits c and still meets
// it. Cancel leaves the tabs as they are.
const QString CloseQuestion = QStringLiteral(
    "If this file needs to be saved, click CANCEL and save it.\r\n\r\nOtherwise, click OK to quit "
    "file.");

// Reads the project back from disk and returns its scene names in table order, so a test compares
// what was written, not what the window still holds.
QStringList NamesIn(const QString& path, const QString& home)
{
    QStringList names;
    for (const Scene& s : ReadProjectFile(path, home).Scenes)
        names << s.SceneName;
    return names;
}

}  // namespace

class SaveCloseTest : public QObject {
    Q_OBJECT
private slots:
    void aSaveLeavesTheTextsInMemoryAsTheyWere()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"p0", "p1"});
        f.Open(pump);
        w.CurrentScenes[1].SceneText = QStringLiteral("check\r\nthe fuse");
        const SceneTable before = w.CurrentScenes;
        w.mnuSaveProject->trigger();
        QCOMPARE(w.CurrentScenes, before);
        QCOMPARE(w.RevertScenes, before);
        // The file marks a break inside a text with two tildes and a bare LF, where memory has CR
        // LF. The comparisons above would fail if that rewriting were done on the open table
        // itself.
        QVERIFY(f.Folder.Read("zvqs/pump.zvq").contains("*SceneText\r\n1)check~~\nthe fuse\r\n"));
    }

    // Five names are queued and each save takes one. newer and TUTORIAL are refused for how they
    // begin, whatever their case, pump because a tab has it open, and other because it exists and
    // the question gets Cancel. Only the fifth, good, is written.
    void savingANewFileAsksForAGoodName()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"p"});
        const QString other = f.Project("zvqs/other.zvq", {"o"});
        f.Open(pump);
        w.Files->NewFile();
        QCOMPARE(f.Tabs(), (QStringList{"pump", "New1"}));
        w.SetCommandAvailability(true, true);  // as after naming the first scene
        w.CurrentScenes[0].SceneName = QStringLiteral("first");

        const QString good = f.Folder.File("zvqs/Boiler room.zvq");
        f.Plat.SaveFileNames = {f.Folder.File("zvqs/newer.zvq"), f.Folder.File("zvqs/TUTORIAL.zvq"),
                                pump, other, good};
        f.Plat.Answers = {Platform::Answer::Cancel};
        // A refused name ends that save instead of asking for another, so each round triggers the
        // command anew. The file must stay nameless, or the next save would go to the refused
        // path.
        for (int i = 0; i < 4; ++i) {
            w.mnuSaveProject->trigger();
            QVERIFY(w.ActiveFileName.isEmpty());
            QCOMPARE(f.Tabs().last(), QStringLiteral("New1"));
        }
        QCOMPARE(f.Plat.Messages,
                 (QStringList{"Choose a name that does not start with 'New'or 'Tutor'",
                              "Choose a name that does not start with 'New'or 'Tutor'",
                              "Cannot save. That filename is in use.",
                              "File Already Exists. Overwrite file?"}));
        QCOMPARE(NamesIn(other, f.Folder.Path()), QStringList{"o"});

        w.mnuSaveProject->trigger();
        // A long name is shown as its first four letters, a tilde and its last letter: Boiler room
        // gives Boil~m, and pump copy gives pump~y in saveAsMovesTheTab. Names like pump and New1
        // stay whole.
        QCOMPARE(f.Tabs().last(), QStringLiteral("Boil~m"));
        QCOMPARE(w.OpenFilePaths[1], good);
        QCOMPARE(NamesIn(good, f.Folder.Path()), QStringList{"first"});
        QCOMPARE(w.Documents[1].Saved, w.CurrentScenes);
        // The next save writes without asking (the platform fails on any dialog).
        w.CurrentScenes[0].Information = QStringLiteral("second save");
        w.cmdSave->click();
        QCOMPARE(ReadProjectFile(good, f.Folder.Path()).Scenes[0].Information,
                 QStringLiteral("second save"));
        QVERIFY(f.Plat.AllUsed());
    }

    void saveAsMovesTheTab()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"p0", "p1"});
        f.Open(pump);
        w.CurrentScenes[0].Information = QStringLiteral("as copy");

        f.Plat.SaveFileNames = {QString()};  // cancel
        w.mnuSaveAsProject->trigger();
        // The path is held twice, in ActiveFileName and in the tab's entry of OpenFilePaths, so a
        // cancelled dialog must leave both alone.
        QCOMPARE(w.ActiveFileName, pump);
        QCOMPARE(w.OpenFilePaths[0], pump);

        const QString copy = f.Folder.File("zvqs/pump copy.zvq");
        f.Plat.SaveFileNames = {copy};
        w.mnuSaveAsProject->trigger();
        QCOMPARE(f.Tabs(), QStringList{"pump~y"});
        QCOMPARE(w.OpenFilePaths[0], copy);
        QCOMPARE(ReadProjectFile(copy, f.Folder.Path()).Scenes[0].Information,
                 QStringLiteral("as copy"));
        QCOMPARE(ReadProjectFile(pump, f.Folder.Path()).Scenes[0].Information,
                 QStringLiteral("zvqs/pump.zvq:p0"));

        // Its own path again: the dialog confirms, the program asks nothing more.
        f.Plat.SaveFileNames = {copy};
        w.mnuSaveAsProject->trigger();
        QVERIFY(f.Plat.Messages.isEmpty());
        QVERIFY(f.Plat.AllUsed());
    }

    // The dialog's typed name gets the project kind only when it has none, so
    // the open dialog lists what was saved.
    void aTypedNameWithoutAKindBecomesAProjectFile_data()
    {
        // Both columns are paths below the fixture's folder. A kind counts only in the last part
        // of the path: z.vqs/pump has its dot in the folder name and still gets .zvq, while
        // pump.v2 already has a kind.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no kind") << "zvqs/Pump station"
                                 << "zvqs/Pump station.zvq";
        QTest::newRow("project kind") << "zvqs/pump.zvq"
                                      << "zvqs/pump.zvq";
        QTest::newRow("upper case kind") << "zvqs/PUMP.ZVQ"
                                         << "zvqs/PUMP.ZVQ";
        QTest::newRow("other kind kept") << "zvqs/pump.v2"
                                         << "zvqs/pump.v2";
        QTest::newRow("dot in the folder only") << "z.vqs/pump"
                                                << "z.vqs/pump.zvq";
    }
    void aTypedNameWithoutAKindBecomesAProjectFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        DocumentsFixture f;
        frmMain& w = f.W();
        QVERIFY(QDir().mkpath(f.Folder.File("z.vqs")));
        f.Open(f.Project("zvqs/start.zvq", {"s"}));
        f.Plat.SaveFileNames = {f.Folder.File(typed)};
        w.mnuSaveAsProject->trigger();
        QCOMPARE(w.OpenFilePaths[0], f.Folder.File(written));
        QCOMPARE(NamesIn(f.Folder.File(written), f.Folder.Path()), QStringList{"s"});
        QVERIFY(f.Plat.Messages.isEmpty());
        QVERIFY(f.Plat.AllUsed());
    }

    void aFailedSaveKeepsEverything()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"p0"});
        f.Open(pump);
        w.CurrentScenes[0].Information = QStringLiteral("not lost");
        // Something that cannot be replaced now stands where the file was.
        QFile::remove(pump);
        // The file's own path becomes a folder, which makes the write fail for root as well;
        // taking away write permission would not.
        QDir().mkpath(pump);
        w.mnuSaveProject->trigger();
        QCOMPARE(f.Plat.Messages.size(), 1);
        QVERIFY(f.Plat.Messages[0].startsWith(QStringLiteral("Cannot save ") + pump));
        QCOMPARE(w.CurrentScenes[0].Information, QStringLiteral("not lost"));
        QCOMPARE(f.Tabs(), QStringList{"pump"});
        QVERIFY(w.mnuSaveProject->isEnabled());
        QVERIFY(!f.Plat.Busy);
    }

    // A crash copy that cannot be written keeps nobody from switching: the
    // scenes stay in memory, and the copy goes under a name of its own.
    void aCrashCopyThatCannotBeWrittenLosesNothing()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/a.zvq", {"a0"}));
        f.Open(f.Project("zvqs/b.zvq", {"b0"}));
        w.CurrentScenes[0].Information = QStringLiteral("b edited");
        // A folder stands where b's copy goes.
        QFile::remove(f.Folder.File("b_temp.bak"));
        QDir().mkpath(f.Folder.File("b_temp.bak"));
        f.ClickTab(0);
        QCOMPARE(f.Plat.Messages, QStringList());
        QCOMPARE(w.FileTabs->currentIndex(), 0);
        QCOMPARE(f.TableNames(), QStringList{"a0"});
        // The copy need not be on disk when the tab switch returns. It is looked for only after
        // two Settle calls with the event loop run between them, so that the failed write can be
        // followed by one under the second name.
        w.Files->Swaps->Settle();
        QCoreApplication::processEvents();
        w.Files->Swaps->Settle();
        QCOMPARE(
            ReadProjectFile(f.Folder.File("b_2_temp.bak"), f.Folder.Path()).Scenes[0].Information,
            QStringLiteral("b edited"));
        f.ClickTab(1);
        QCOMPARE(f.TableNames(), QStringList{"b0"});
        QCOMPARE(w.CurrentScenes[0].Information, QStringLiteral("b edited"));
    }

    // The open tab c has neighbours on both sides, and closing it must open the left one, b, with
    // its unsaved edit. b and d are both left at scene 1, not 0, so that a position reset by the
    // close would show.
    void closingAMiddleTab()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        for (const QString name : {"a", "b", "c", "d"})
            f.Open(f.Project("zvqs/" + name + ".zvq", {name + "0", name + "1"}));
        f.ClickTab(1);
        f.Choose(1);
        w.CurrentScenes[1].Information = QStringLiteral("b edited");
        f.ClickTab(3);
        f.Choose(1);
        f.ClickTab(2);
        f.Plat.Answers = {Platform::Answer::Cancel};
        w.mnuCloseFile->trigger();
        QCOMPARE(f.Plat.Messages, QStringList{CloseQuestion});
        QCOMPARE(f.Tabs(), (QStringList{"a", "b", "c", "d"}));

        f.Plat.Answers = {Platform::Answer::Ok};
        w.mnuCloseFile->trigger();
        QCOMPARE(f.Tabs(), (QStringList{"a", "b", "d"}));
        QCOMPARE(w.FileTabs->currentIndex(), 1);
        QCOMPARE(f.TableNames(), (QStringList{"b0", "b1"}));
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
        QCOMPARE(w.CurrentScenes[1].Information, QStringLiteral("b edited"));
        QVERIFY(!f.SwapFiles().contains("c_temp.bak"));
        // The list still has four entries with three files open, so its size is no count of tabs.
        // d's path has moved from index 3 to 2 with its tab.
        QCOMPARE(w.OpenFilePaths.size(), 4);
        QVERIFY(w.OpenFilePaths[2].endsWith("d.zvq"));

        f.ClickTab(2);
        QCOMPARE(f.TableNames(), (QStringList{"d0", "d1"}));
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
        // The history moves with the tab too: d went from scene 0 to scene 1 before the close, so
        // there is a scene to go back to.
        QVERIFY(w.cmdBack->isEnabled());
    }

    // Nothing stands to the left of a, so b becomes the open tab and slides from index 1 to 0. Its
    // path and scenes must slide along, or b's tab would save over a.
    void closingTheFirstOfTwo()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/a.zvq", {"a0"}));
        f.Open(f.Project("zvqs/b.zvq", {"b0", "b1"}));
        w.CurrentScenes[1].Information = QStringLiteral("b edited");
        f.ClickTab(0);
        f.Plat.Answers = {Platform::Answer::Ok};
        w.Files->CloseFile();
        QCOMPARE(f.Tabs(), QStringList{"b"});
        QCOMPARE(w.FileTabs->currentIndex(), 0);
        QCOMPARE(f.TableNames(), (QStringList{"b0", "b1"}));
        QCOMPARE(w.CurrentScenes[1].Information, QStringLiteral("b edited"));
        QVERIFY(w.OpenFilePaths[0].endsWith("b.zvq"));
        QVERIFY(w.mnuSaveProject->isEnabled());
    }

    void closingTheLastFileReturnsToTheStart()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/a.zvq", {"a0", "a1"}));
        f.Open(f.Project("zvqs/b.zvq", {"b0"}));
        f.Plat.Answers = {Platform::Answer::Ok, Platform::Answer::Ok};
        w.Files->CloseFile();
        w.Files->CloseFile();
        QCOMPARE(f.Tabs(), QStringList{"None"});
        QVERIFY(!w.FileIsOpen());
        QCOMPARE(w.lstSceneNames->count(), 0);
        QVERIFY(w.lblCount->text().isEmpty());
        QVERIFY(f.SwapFiles().isEmpty());
        QVERIFY(!w.mnuSaveProject->isEnabled() && !w.cmdSave->isEnabled());
        QVERIFY(w.mnuNewProject->isEnabled() && w.mnuOpenProject->isEnabled());
        // The file commands work again from here.
        QVERIFY(f.Open(f.Folder.File("zvqs/a.zvq")));
        QCOMPARE(f.Tabs(), QStringList{"a"});
        // Reopening a starts with an empty history. Choosing scene 1 makes scene 0 the way back,
        // and taking it uses up that way and opens the one forward.
        QVERIFY(!w.cmdBack->isEnabled());
        f.Choose(1);
        w.cmdBack->click();
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        QVERIFY(!w.cmdBack->isEnabled() && w.cmdForward->isEnabled());
    }

    // An empty window also shows the caption None, so the tab's text cannot tell whether a file is
    // open. Saving and the question on closing must work here as for any other name.
    void aFileNamedNoneIsAFileLikeAnyOther()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/None.zvq", {"n0"}));
        QCOMPARE(f.Tabs(), QStringList{"None"});
        QVERIFY(w.FileIsOpen());
        QVERIFY(w.mnuSaveProject->isEnabled());
        w.CurrentScenes[0].Information = QStringLiteral("saved");
        w.mnuSaveProject->trigger();
        QCOMPARE(
            ReadProjectFile(f.Folder.File("zvqs/None.zvq"), f.Folder.Path()).Scenes[0].Information,
            QStringLiteral("saved"));
        f.Plat.Answers = {Platform::Answer::Ok};
        w.Files->CloseFile();
        QCOMPARE(f.Plat.Messages, QStringList{CloseQuestion});
        QVERIFY(!w.FileIsOpen());
    }
};

QUORVANE_TEST(SaveCloseTest)
#include "SaveCloseTest.moc"
