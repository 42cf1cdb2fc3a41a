/*
 * Drives the editor's main window through its menus, tab strip, scene list and files controller,
 * and checks what opening, switching and refusing project files leaves behind. A test writes small
 * projects through the fixture, opens them, and compares tabs, the current scene table, the
 * messages recorded by the scripted platform and the files on disk. Edits are put straight into
 * CurrentScenes, so they exist in memory alone until a save or a crash copy writes them. Crash
 * copies are looked at after Settle. Refusals are checked from both sides: the message told, and
 * the open file's state unchanged.
 */
#include <QMenuBar>
#include <QTest>

#include "DocumentsFixture.h"
#include "TestRegistry.h"
#include "TimerTick.h"
#include "canvas/CanvasController.h"
#include "documents/SwapFiles.h"

using namespace quorvane;
using namespace quorvane::test;

// Each test builds its own DocumentsFixture, so exact comparisons of the message list, the tabs
// and the swap names count from a window with no file open. Where the result of Open is not
// checked, a failed open shows up in the later comparisons of tabs or scenes.
class OpenFilesTest : public QObject {
    Q_OBJECT
private slots:
    // With no file open the strip still holds one tab, captioned "None". The first open takes that
    // tab over, and only the second one adds a tab.
    void firstOpenRecaptionsNoneSecondAddsATab()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"Inlet", "Motor", "Outlet"});
        const QString fan = f.Project("zvqs/fan.zvq", {"Blades"});
        // The path is queued before the menu command runs, because the command gets its answer
        // from the scripted platform instead of a real dialog.
        f.Plat.OpenFileNames.push_back(pump);
        w.mnuOpenProject->trigger();
        QCOMPARE(f.Tabs(), QStringList{"pump"});
        QCOMPARE(f.ListNames(), (QStringList{"Inlet", "Motor", "Outlet"}));
        QCOMPARE(w.lblCount->text(), QStringLiteral("(3)"));
        // The list of paths ends with an empty entry, so one open file gives two entries.
        QCOMPARE(w.OpenFilePaths, (QStringList{pump, QString()}));
        QCOMPARE(w.OpenDialogFolder, QFileInfo(pump).path());
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        QVERIFY(w.mnuSaveProject->isEnabled() && w.lstSceneNames->isEnabled());
        QVERIFY(!w.cmdBack->isEnabled());
        QCOMPARE(w.Documents[0].Saved, w.CurrentScenes);
        // The tab's swap name is taken at once; nothing is written to it yet.
        QCOMPARE(f.SwapFiles(), QStringList{"pump_temp.bak"});
        QCOMPARE(f.Folder.Read("pump_temp.bak"), QByteArray());

        // This edit is not in pump.zvq. Finding it in the swap file therefore proves that the
        // crash copy was made from the scenes in memory and not from the project file.
        w.CurrentScenes[1].Information = QStringLiteral("unsaved edit");
        QVERIFY(f.Open(fan));
        QCOMPARE(f.Tabs(), (QStringList{"pump", "fan"}));
        QCOMPARE(w.FileTabs->currentIndex(), 1);
        QCOMPARE(f.TableNames(), QStringList{"Blades"});
        // The first file's scenes, unsaved edit included, went to its crash copy.
        w.Files->Swaps->Settle();
        // The copy is read only after Settle, since its writing need not be finished when the open
        // returns.
        const ReadResult swap = ReadProjectFile(f.Folder.File("pump_temp.bak"), f.Folder.Path());
        QVERIFY(swap.Ok());
        QCOMPARE(swap.Scenes[1].Information, QStringLiteral("unsaved edit"));
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    // Three tabs are left and entered again in turn, so that a scene index, an edit or a history
    // kept once for the window instead of per tab would turn up under the wrong file.
    void switchingKeepsEditsSceneAndHistoryOfEachTab()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/a.zvq", {"a0", "a1", "a2", "a3"}));
        // The file opens at scene 0, so the two choices give tab a the history 0, 2, 3. The Back
        // clicks at the end must walk it in reverse, to 2 and then to 0.
        f.Choose(2);
        f.Choose(3);
        w.CurrentScenes[3].Information = QStringLiteral("edited in a");
        f.Open(f.Project("zvqs/b.zvq", {"b0", "b1"}));
        f.Open(f.Project("zvqs/c.zvq", {"c0", "c1", "c2"}));
        f.Choose(1);
        w.CurrentScenes[1].SceneText = QStringLiteral("edited in c");

        f.ClickTab(0);
        QCOMPARE(f.TableNames(), (QStringList{"a0", "a1", "a2", "a3"}));
        QCOMPARE(w.CurrentSceneIndex, qint16(3));
        QCOMPARE(w.lstSceneNames->currentRow(), 3);
        QCOMPARE(w.CurrentScenes[3].Information, QStringLiteral("edited in a"));
        // Scene 3 is the newest entry of a's history: there is something to go back to and nothing
        // ahead.
        QVERIFY(w.cmdBack->isEnabled() && !w.cmdForward->isEnabled());

        f.ClickTab(2);
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
        QCOMPARE(w.CurrentScenes[1].SceneText, QStringLiteral("edited in c"));
        // The box has to be filled from the table in memory, as c.zvq on disk does not hold this
        // text.
        QCOMPARE(w.txtOperatorMsg->toPlainText(), QStringLiteral("edited in c"));

        // History is used only after a second round trip through c, so it must have survived being
        // put away twice.
        f.ClickTab(0);
        w.cmdBack->click();
        QCOMPARE(w.CurrentSceneIndex, qint16(2));
        w.cmdBack->click();
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        // The steps 3 to 2 to 0 have reached the oldest entry, so Back must switch itself off.
        QVERIFY(!w.cmdBack->isEnabled());
        QVERIFY(f.Plat.Messages.isEmpty());
        // Switching never touches the project files.
        QCOMPARE(
            ReadProjectFile(f.Folder.File("zvqs/a.zvq"), f.Folder.Path()).Scenes[3].Information,
            QStringLiteral("zvqs/a.zvq:a3"));
    }

    // New files and opened files share one limit: nine opened and one new make ten. After that
    // both ways in are refused, each with its own closing words.
    void tenFilesAtMost()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        // The first of the nine takes over the "None" tab, so nine opens give nine tabs and leave
        // room for exactly one more.
        for (int i = 0; i < 9; ++i)
            QVERIFY(f.Open(f.Project(QStringLiteral("zvqs/f%1.zvq").arg(i), {"s"})));
        w.Files->NewFile();  // the tenth
        QCOMPARE(w.FileTabs->count(), 10);
        QCOMPARE(f.Tabs().last(), QStringLiteral("New1"));
        QVERIFY(f.Plat.Messages.isEmpty());

        const QString eleventh = f.Project("zvqs/eleventh.zvq", {"s"});
        QVERIFY(!f.Open(eleventh));
        QCOMPARE(f.Plat.Messages.last(),
                 QStringLiteral("Only 10 files allowed open at the same time.\r\nClose one or "
                                "more files before opening another."));
        w.Files->NewFile();
        QCOMPARE(f.Plat.Messages.last(),
                 QStringLiteral("Only 10 files allowed open at the same time.\r\nClose one or "
                                "more files before starting a new file."));
        QCOMPARE(w.FileTabs->count(), 10);
        // The refused call must not use up a number: the count stays at the 1 that named New1.
        QCOMPARE(w.NewFileCount, qint16(1));
    }

    void aFileOpensOnceWhateverItsLetterCase()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString pump = f.Project("zvqs/pump.zvq", {"s"});
        f.Open(pump);
        f.Open(f.Project("zvqs/fan.zvq", {"t"}));
        const QString active = w.ActiveFileName;
        // The whole path is in capitals, folders included. Where the file system tells case apart
        // no such file exists, so the message also shows that the open paths are compared before
        // anything is read.
        QVERIFY(!f.Open(pump.toUpper()));
        QCOMPARE(f.Plat.Messages, QStringList{"That file is already open."});
        QCOMPARE(f.Tabs(), (QStringList{"pump", "fan"}));
        // The refused path never becomes the active file's name, so Save still
        // writes the active file.
        QCOMPARE(w.ActiveFileName, active);
    }

    void aFileThatCannotBeReadOpensNothing()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Folder.Write("zvqs/bad.zvq", "*SceneName\r\n0)x\r\n*ZoomBuffer\r\n0)abc\r\n\r\n");
        const QString bad = f.Folder.File("zvqs/bad.zvq");

        // In the no-file state: nothing opens, the editing commands stay off.
        QVERIFY(!f.Open(bad));
        QCOMPARE(f.Plat.Messages.size(), 1);
        QVERIFY(f.Plat.Messages[0].startsWith(QStringLiteral("Cannot open ") + bad + "\r\nline 4"));
        QCOMPARE(f.Tabs(), QStringList{"None"});
        QVERIFY(!w.FileIsOpen());
        QVERIFY(!w.mnuSaveProject->isEnabled() && !w.lstSceneNames->isEnabled());
        // A failed open must also end the busy state, or the window would go on looking occupied.
        QVERIFY(!f.Plat.Busy);

        // With a file open: no new tab, the open file as it was, no swap written.
        f.Open(f.Project("zvqs/pump.zvq", {"p0", "p1"}));
        // Scene 1 and the edit both differ from what a fresh open of pump.zvq would show, so a
        // refusal that reloaded or reset the file would be noticed.
        f.Choose(1);
        w.CurrentScenes[1].Information = QStringLiteral("kept");
        const QString dir = f.Folder.File("zvqs/folder.zvq");
        // A folder with a project's name: the path exists, yet it cannot be read as a file.
        QDir().mkpath(dir);
        // The scene lines end in a bare line feed here, where bad.zvq has carriage return and line
        // feed. Such a file is refused as well.
        f.Folder.Write("zvqs/unix.zvq", "*SceneName\n0)lf only\n\n");
        f.Folder.Write("zvqs/empty.zvq", "");
        // The five paths fail for different reasons; vanished.zvq is simply not created. The state
        // is checked after each one, so damage is pinned to the path that caused it.
        for (const QString& path :
             {bad, dir, f.Folder.File("zvqs/vanished.zvq"), f.Folder.File("zvqs/unix.zvq"),
              f.Folder.File("zvqs/empty.zvq")}) {
            QVERIFY(!f.Open(path));
            QVERIFY(f.Plat.Messages.last().startsWith(QStringLiteral("Cannot open ") + path));
            QCOMPARE(f.Tabs(), QStringList{"pump"});
            QCOMPARE(w.CurrentSceneIndex, qint16(1));
            QCOMPARE(w.CurrentScenes[1].Information, QStringLiteral("kept"));
            QVERIFY(w.mnuSaveProject->isEnabled());
            // Back stays on because the history 0, 1 of the open tab was not cleared.
            QVERIFY(w.cmdBack->isEnabled());
        }
        // Only the open file's swap name, never written.
        QCOMPARE(f.SwapFiles(), QStringList{"pump_temp.bak"});
        // A second open that succeeds writes the first tab's crash copy, so an empty file here
        // shows that no refused open got as far as leaving the tab.
        QCOMPARE(f.Folder.Read("pump_temp.bak"), QByteArray());
    }

    // Whatever the dialog hands over that is no project file is refused at
    // once with the reason: nothing waits on a FIFO or reads a device dry.
    void anOpenRefusesWhatIsNoProjectFile_data() { AddOddFileRows("larger than 128 MB"); }
    void anOpenRefusesWhatIsNoProjectFile()
    {
        QFETCH(int, odd);
        QFETCH(QString, reason);
        DocumentsFixture f;
        const QString path = f.Folder.File("zvqs/odd.zvq");
        // The row carries the kind of file as an int, which is turned back into the enum here. The
        // reason column is the exact second line of the message.
        QVERIFY(MakeOddFile(path, OddFile(odd)));
        QVERIFY(!f.Open(path));
        QCOMPARE(f.Plat.Messages, QStringList{"Cannot open " + path + "\r\n" + reason});
        QCOMPARE(f.Tabs(), QStringList{"None"});
    }

    // Only a tab's own swap file is read from the program folder: a project
    // named *.bak opens, saves and switches where it lives, and leaves no
    // copy of itself in the program folder.
    void aProjectNamedBakIsAProjectLikeAnyOther()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        // The project lies outside the program folder but has the ending of a swap file, so a test
        // on the ending alone would look for it in the wrong place.
        const QString plans = f.Project("jobs/plans.bak", {"p0", "p1"});
        QVERIFY(f.Open(plans));
        QCOMPARE(f.Plat.Messages, QStringList());
        QCOMPARE(f.TableNames(), (QStringList{"p0", "p1"}));
        QCOMPARE(f.Tabs(), QStringList{"plans"});

        w.CurrentScenes[1].Information = QStringLiteral("saved in place");
        w.mnuSaveProject->trigger();
        QCOMPARE(f.Plat.Messages, QStringList());
        // Reading by the full path shows that the save went to the jobs folder.
        QCOMPARE(ReadProjectFile(plans, f.Folder.Path()).Scenes[1].Information,
                 QStringLiteral("saved in place"));

        f.Open(f.Project("zvqs/fan.zvq", {"f0"}));
        f.ClickTab(0);
        QCOMPARE(f.Plat.Messages, QStringList());
        QCOMPARE(w.CurrentScenes[1].Information, QStringLiteral("saved in place"));
        // The ending is dropped before "_temp.bak" is added: plans.bak gives plans_temp.bak, which
        // cannot clash with the project's own name.
        QCOMPARE(f.SwapFiles(), (QStringList{"fan_temp.bak", "plans_temp.bak"}));
        QVERIFY(!f.Folder.Exists("plans.bak"));
    }

    // A waiting tab's scenes stay in memory, never only in its swap file:
    // whatever happens to that file meanwhile, the tab comes back with its
    // edits and nothing is asked, and its next crash copy is written in the
    // file's place, never through a link.
    void aSwitchNeverReadsTheSwapFile_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("deleted") << false;
        QTest::newRow("replaced by a link") << true;
    }
    void aSwitchNeverReadsTheSwapFile()
    {
        QFETCH(bool, link);
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p0"}));
        w.CurrentScenes[0].Information = QStringLiteral("unsaved edit");
        f.Open(f.Project("zvqs/fan.zvq", {"f0"}));
        w.Files->Swaps->Settle();
        // Settle has to come before this, or a copy still being written could put the file back
        // after its removal and spoil the case.
        QFile::remove(f.Folder.File("pump_temp.bak"));
        // The link points into a folder that does not exist, so following it could not give a
        // readable copy. The check for "gone" at the end makes sure that nobody created that
        // folder either.
        if (link)
            QVERIFY(
                QFile::link(f.Folder.File("gone/pump_temp.bak"), f.Folder.File("pump_temp.bak")));
        f.ClickTab(0);
        QCOMPARE(f.Plat.Messages, QStringList());
        QCOMPARE(f.TableNames(), QStringList{"p0"});
        QCOMPARE(w.CurrentScenes[0].Information, QStringLiteral("unsaved edit"));

        // Leaving pump a second time is what causes its next crash copy.
        f.ClickTab(1);
        w.Files->Swaps->Settle();
        QVERIFY(!QFileInfo(f.Folder.File("pump_temp.bak")).isSymLink());
        QCOMPARE(
            ReadProjectFile(f.Folder.File("pump_temp.bak"), f.Folder.Path()).Scenes[0].Information,
            QStringLiteral("unsaved edit"));
        QVERIFY(!f.Folder.Exists("gone"));
    }

    void sameFileNameInTwoFoldersKeepsTwoSwapFiles()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("one/pump.zvq", {"first"}));
        w.CurrentScenes[0].Information = QStringLiteral("one edited");
        f.Open(f.Project("two/pump.zvq", {"second"}));
        w.CurrentScenes[0].Information = QStringLiteral("two edited");
        f.ClickTab(0);
        QCOMPARE(f.TableNames(), QStringList{"first"});
        QCOMPARE(w.CurrentScenes[0].Information, QStringLiteral("one edited"));
        f.ClickTab(1);
        QCOMPARE(f.TableNames(), QStringList{"second"});
        QCOMPARE(w.CurrentScenes[0].Information, QStringLiteral("two edited"));
        // The second file finds pump_temp.bak taken and gets a number. It is listed first because
        // "2" sorts before "t", not because of the order of opening.
        QCOMPARE(f.SwapFiles(), (QStringList{"pump_2_temp.bak", "pump_temp.bak"}));
    }

    void tutorialOpensLockedForSaving()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        // The sample file is not there yet, so the first try must end in a message and leave the
        // strip alone.
        w.mnuOpenTutorial->trigger();
        QCOMPARE(f.Plat.Messages, QStringList{"Cannot locate Tutor.zvq"});
        QCOMPARE(f.Tabs(), QStringList{"None"});

        f.SamplePicture("panel.png");
        // The tutorial finds its pictures in the sample folder by file name.
        f.Project("zvqs/sample zvqs/tutor.zvq", {"Welcome", "Arrows"}, "C:\\gone\\panel.png");
        w.mnuOpenTutorial->trigger();
        QCOMPARE(f.Tabs(), QStringList{"tutor"});
        // The tutorial goes by its bare file name, not by a full path as other projects do.
        QCOMPARE(w.ActiveFileName, QStringLiteral("tutor.zvq"));
        QVERIFY(f.Plat.Messages.size() == 1);  // no missing-picture question
        // The sample picture is 40 pixels wide and the width is kept at 15 units a pixel, so 600
        // means that the picture was found and loaded.
        QCOMPARE(w.PictureWidth, 40.0f * 15);
        // Locked from the moment it opens, not only from the timer's next look.
        QVERIFY(!w.cmdSave->isEnabled() && !w.mnuSaveProject->isEnabled());
        // One timer pass is run by hand. It must keep the lock, and after it Save As is off too.
        Tick(w.Timer4);
        QVERIFY(!w.cmdSave->isEnabled() && !w.mnuSaveProject->isEnabled()
                && !w.mnuSaveAsProject->isEnabled());
        // The lock is the tutorial's: another tab saves again.
        QVERIFY(f.Open(f.Project("zvqs/pump.zvq", {"p0"})));
        // No tick comes between the open and this check: opening the other file has to release the
        // commands by itself.
        QVERIFY(w.cmdSave->isEnabled() && w.mnuSaveProject->isEnabled());
        f.ClickTab(0);
        Tick(w.Timer4);
        QVERIFY(!w.cmdSave->isEnabled());
        f.ClickTab(1);
        QVERIFY(w.cmdSave->isEnabled() && w.mnuSaveProject->isEnabled()
                && w.mnuSaveAsProject->isEnabled());
    }

    void aRefusedTutorialRenamesNoTab()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.Open(f.Project("zvqs/pump.zvq", {"p"}));
        f.SamplePicture("panel.png");
        f.Project("zvqs/sample zvqs/tutor.zvq", {"Welcome"}, "panel.png");
        w.mnuOpenTutorial->trigger();
        QCOMPARE(f.Tabs(), (QStringList{"pump", "tutor"}));
        // With pump active, a refused open that captions the current tab too early would turn
        // "pump" into "tutor".
        f.ClickTab(0);
        w.mnuOpenTutorial->trigger();
        QCOMPARE(f.Plat.Messages.last(), QStringLiteral("That file is already open."));
        QCOMPARE(f.Tabs(), (QStringList{"pump", "tutor"}));
    }

    void aRefusedTutorialLeavesTheActiveFileAsItWas_data()
    {
        QTest::addColumn<bool>("tenFiles");
        QTest::addColumn<QString>("message");
        QTest::newRow("tutorial already open") << false << "That file is already open.";
        QTest::newRow("ten files open")
            << true
            << "Only 10 files allowed open at the same time.\r\nClose one or more files before "
               "opening another.";
    }

    // The refused open must not rename the active file: its save would write
    // a tutor.zvq in the working folder, and its pictures would be looked for
    // in the sample folder.
    void aRefusedTutorialLeavesTheActiveFileAsItWas()
    {
        QFETCH(bool, tenFiles);
        QFETCH(QString, message);
        DocumentsFixture f;
        frmMain& w = f.W();
        // The two pictures share the name panel.png but not their width, 60 against 40, so
        // PictureWidth tells which folder was searched: 900 for the project's own, 600 for the
        // sample.
        QImage own(60, 20, QImage::Format_RGB32);
        own.fill(Qt::darkRed);
        const QString ownPicture = f.Folder.File("zvqs/pump pictures/panel.png");
        QDir().mkpath(QFileInfo(ownPicture).path());
        QVERIFY(own.save(ownPicture));
        f.SamplePicture("panel.png");  // 40 wide, and named alike
        const QString pump = f.Project("zvqs/pump.zvq", {"Inlet"}, ownPicture);
        f.Project("zvqs/sample zvqs/tutor.zvq", {"Welcome"}, "panel.png");
        QVERIFY(f.Open(pump));
        if (tenFiles) {
            // The loop counts tabs, not files, because pump already holds one. The tutorial is not
            // open in this row, so the limit is the only ground for refusing it.
            for (int i = 0; f.Tabs().size() < MaxOpenFiles; ++i)
                QVERIFY(f.Open(f.Project(QStringLiteral("zvqs/f%1.zvq").arg(i), {"s"})));
        } else {
            w.mnuOpenTutorial->trigger();
            QCOMPARE(f.Tabs().last(), QStringLiteral("tutor"));
        }
        // The names are noted only after pump is active again, as they must be pump's and not
        // those of the last file opened.
        f.ClickTab(0);
        const QString active = w.ActiveFileName;
        const QString dialog = w.DialogFileName;
        const QStringList tabs = f.Tabs();

        w.mnuOpenTutorial->trigger();
        QCOMPARE(f.Plat.Messages.last(), message);
        QCOMPARE(f.Tabs(), tabs);
        QCOMPARE(w.ActiveFileName, active);
        QCOMPARE(w.DialogFileName, dialog);

        // Showing the scene again makes the picture be looked up after the refusal; the width left
        // from before would prove nothing.
        w.Canvas->ShowScene();
        QCOMPARE(w.PictureWidth, 60.0f * 15);
        w.CurrentScenes[0].Information = QStringLiteral("saved after the refusal");
        QVERIFY(w.Files->SaveFile());
        QCOMPARE(w.DialogFileName, pump);
        QCOMPARE(ReadProjectFile(pump, f.Folder.Path()).Scenes[0].Information,
                 QStringLiteral("saved after the refusal"));
    }

    // The desktop's files open in the editor's tabs, each path whole; one that
    // cannot be read is told and leaves no tab.
    void editOptionOpensFilesInTheEditor()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        // The comma in the name would break the path in two if the list were ever joined and split
        // at commas.
        const QString pump = f.Project("zvqs/pump,SMALL.zvq", {"Pump room"});
        const QString fan = f.Project("other/fan.zvq", {"Fan", "Belt"});
        const QString gone = f.Folder.File("zvqs/gone.zvq");
        // A path relative to the working folder is kept whole, so Save finds it again.
        const QString before = QDir::currentPath();
        QDir::setCurrent(f.Folder.Path());
        w.Files->OpenForEditing({pump, gone, QStringLiteral("other/fan.zvq")});
        // The working folder belongs to the whole process. It is put back before the first check,
        // because a failing check returns at once and would leave the later tests in the wrong
        // folder.
        QDir::setCurrent(before);

        QVERIFY(!w.ViewerMode);
        QVERIFY(!w.menuBar()->isHidden());
        // The caption differs from the file's name, while OpenFilePaths below keeps the real one.
        // The missing file leaves no gap: fan follows directly.
        QCOMPARE(f.Tabs(), (QStringList{"pump~L", "fan"}));
        // The cut drops the empty entry at the end. The second path was given relative to the
        // folder and must come back in full.
        QCOMPARE(w.OpenFilePaths.mid(0, 2), (QStringList{pump, fan}));
        QCOMPARE(f.Plat.Messages.size(), 1);
        QVERIFY(f.Plat.Messages[0].startsWith(QStringLiteral("Cannot open ")));
        // The last file opened is the active one, and fan has two scenes.
        QCOMPARE(w.lstSceneNames->count(), 2);
        QVERIFY(w.mnuSaveProject->isEnabled());
        QVERIFY(!f.Folder.Exists(QStringLiteral("busy.txt")));
        // Open File then starts in the folder of the last file opened.
        QCOMPARE(w.OpenDialogFolder, QFileInfo(fan).path());
    }

    // The list has 30 scenes, 0 to 29, and a page moves 19 rows: 5 goes to 24, while 15 would
    // reach 34 and stops at 29. Upwards, 12 less 19 stops at 0.
    void listKeysChooseScenes_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shown");
        QTest::newRow("page down 19 below") << 5 << int(Qt::Key_PageDown) << 24;
        QTest::newRow("page down to the last") << 15 << int(Qt::Key_PageDown) << 29;
        QTest::newRow("page up to the first") << 12 << int(Qt::Key_PageUp) << 0;
        QTest::newRow("up on the first stays") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("right is down") << 7 << int(Qt::Key_Right) << 8;
        QTest::newRow("end") << 3 << int(Qt::Key_End) << 29;
        QTest::newRow("home") << 9 << int(Qt::Key_Home) << 0;
    }
    void listKeysChooseScenes()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, shown);
        DocumentsFixture f;
        frmMain& w = f.W();
        QStringList names;
        for (int i = 0; i < 30; ++i)
            names << QStringLiteral("scene %1").arg(i);
        f.Open(f.Project("zvqs/long.zvq", names));
        f.Choose(from);
        // The key goes to the list itself, and the scene index, the marked row and the text box
        // must then all agree on the same scene.
        QTest::keyClick(w.lstSceneNames, Qt::Key(key));
        QCOMPARE(w.CurrentSceneIndex, qint16(shown));
        QCOMPARE(w.lstSceneNames->currentRow(), shown);
        // The text box shows the title line's break as a plain line end.
        QCOMPARE(w.txtInfoRead->toPlainText(),
                 QStringLiteral("TITLE: scene %1\nzvqs/long.zvq:scene %1").arg(shown));
    }

    void screenSettingWarningAfterOpen()
    {
        DocumentsFixture f;
        SceneTable t{Scene{}};
        t[0].SceneName = QStringLiteral("s");
        const QString path = f.Folder.File("zvqs/twelve.zvq");
        // The last argument is 12, where the projects written in the controller and killed-save
        // tests pass 15. The file is sound otherwise, so the open succeeds and the warning is the
        // only message.
        WriteProjectFile(path, t, 1, 12);
        QVERIFY(f.Open(path));
        QCOMPARE(f.Plat.Messages, QStringList{FontSettingWarning});
    }
};

QUORVANE_TEST(OpenFilesTest)
#include "OpenFilesTest.moc"
