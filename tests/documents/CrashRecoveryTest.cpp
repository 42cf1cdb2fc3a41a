#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>

#include "DocumentsFixture.h"
#include "SpinUntil.h"
#include "TestRegistry.h"
#include "documents/SwapFiles.h"
#include "shell/StartUpController.h"
#include "viewer/ViewerController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

QStringList RecoveryFolders(const TestFolder& folder)
{
    return QDir(folder.File("recovered")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

}  // namespace

class CrashRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    // A run ends without closing its files (a crash, a kill): the next start
    // keeps the other tab's unsaved work, says so once, and the kept file
    // opens like any project file.
    void theNextStartKeepsUnsavedWorkOfOtherTabs()
    {
        DocumentsFixture crashed;
        const QString pump = crashed.Project("zvqs/pump.zvq", {"Inlet", "Motor"});
        crashed.Open(pump);
        crashed.W().CurrentScenes[1].Information = QStringLiteral("unsaved edit");
        crashed.Open(crashed.Project("zvqs/fan.zvq", {"Blades"}));
        // fan's name is taken, and holds nothing unsaved.
        QCOMPARE(crashed.SwapFiles(), (QStringList{"fan_temp.bak", "pump_temp.bak"}));
        QCOMPARE(crashed.Folder.Read("fan_temp.bak"), QByteArray());
        crashed.Window.reset();

        ScriptedPlatform plat(crashed.Folder.Path());
        frmMain next(plat, QString());
        QCOMPARE(crashed.SwapFiles(), QStringList());
        const QStringList kept = RecoveryFolders(crashed.Folder);
        QCOMPARE(kept.size(), 1);
        const QString folder = crashed.Folder.File("recovered/" + kept[0]);
        QCOMPARE(plat.Messages.size(), 1);
        QCOMPARE(plat.Messages[0], "Unsaved work left by an earlier run was kept in the folder\r\n"
                                       + folder + "\r\nIts files open like any project file.");

        plat.OpenFileNames.push_back(folder + "/pump.zvq");
        QVERIFY(next.Files->OpenFile());
        QCOMPARE(plat.Messages.size(), 1);
        QCOMPARE(next.CurrentScenes.size(), 2);
        QCOMPARE(next.CurrentScenes[1].Information, QStringLiteral("unsaved edit"));
        // The saved file itself is untouched.
        QCOMPARE(ReadProjectFile(pump, crashed.Folder.Path()).Scenes[1].Information,
                 QStringLiteral("zvqs/pump.zvq:Motor"));
    }

    // A controller's viewer must not wait on a box; the files are kept all
    // the same, and the next editor start names the folder, once.
    void aViewerRunKeepsTheFilesAndTheNextEditorNamesThem()
    {
        MainWindowFixture f;
        f.Folder.Write("pump_temp.bak", "unsaved");
        f.Start(QStringLiteral(",,,,,,,"));
        QCOMPARE(f.Plat.Messages, QStringList());
        QVERIFY(!f.Folder.Exists("pump_temp.bak"));
        const QStringList kept = RecoveryFolders(f.Folder);
        QCOMPARE(kept.size(), 1);
        const QString folder = f.Folder.File("recovered/" + kept[0]);
        QCOMPARE(f.Folder.Read("recovered/" + kept[0] + "/pump.zvq"), QByteArray("unsaved"));
        f.Window.reset();

        for (const QStringList& told :
             {QStringList{"Unsaved work left by an earlier run was kept in the folder\r\n" + folder
                          + "\r\nIts files open like any project file."},
              QStringList()}) {
            ScriptedPlatform plat(f.Folder.Path());
            frmMain editor(plat, QString());
            QCOMPARE(plat.Messages, told);
        }
        QCOMPARE(RecoveryFolders(f.Folder), kept);
    }

    // Closing the last file removes this run's swap files as before, but
    // never one the start could not move aside, and this run never writes
    // its own over one: the file opened gets a name of its own.
    void closingTheLastFileSparesWhatStartUpCouldNotMove()
    {
        MainWindowFixture f;
        f.Folder.Write("recovered", "a file where the folder should be");
        f.Folder.Write("pump_temp.bak", "unsaved");
        frmMain& w = f.Start();
        QCOMPARE(f.Plat.Messages.size(), 1);
        QVERIFY(f.Plat.Messages[0].contains(f.Folder.File("pump_temp.bak")));
        QCOMPARE(w.Files->SwapFilesKept, QStringList{"pump_temp.bak"});

        for (const QString& name : {"pump.zvq", "fan.zvq"}) {
            Scene s;
            s.SceneName = QStringLiteral("Inlet");
            const QString path = f.Folder.File(QStringLiteral("zvqs/") + name);
            QVERIFY(WriteProjectFile(path, {s}, 1, 15).Ok);
            f.Plat.OpenFileNames.push_back(path);
            QVERIFY(w.Files->OpenFile());
        }
        QVERIFY(f.Folder.Exists("pump_2_temp.bak"));  // the tab of pump.zvq, left
        QCOMPARE(f.Folder.Read("pump_temp.bak"), QByteArray("unsaved"));

        f.Plat.Answers = {Platform::Answer::Ok, Platform::Answer::Ok};
        w.Files->CloseFile();
        w.Files->CloseFile();
        QCOMPARE(w.FileTabs->tabText(0), QStringLiteral("None"));
        QVERIFY(!f.Folder.Exists("pump_2_temp.bak") && !f.Folder.Exists("fan_temp.bak"));
        QCOMPARE(f.Folder.Read("pump_temp.bak"), QByteArray("unsaved"));
        QCOMPARE(f.Plat.Messages.size(), 3);  // the start's, and the two close questions
    }

    // A controller starts the viewer while an editor runs on the same
    // program folder: the editor's swap files hold its other tabs, so the
    // viewer's start leaves them in place, and the editor goes on switching
    // tabs. A start that finds no other run recovers what was left.
    void aStartLeavesALiveRunsSwapFilesAlone()
    {
        DocumentsFixture editor;
        editor.Open(editor.Project("zvqs/pump.zvq", {"Inlet", "Motor"}));
        editor.W().CurrentScenes[1].Information = QStringLiteral("unsaved edit");
        editor.Open(editor.Project("zvqs/fan.zvq", {"Blades"}));
        QCOMPARE(editor.SwapFiles(), (QStringList{"fan_temp.bak", "pump_temp.bak"}));

        {
            ScriptedPlatform plat(editor.Folder.Path());
            frmMain viewer(plat, QStringLiteral(",,,,,,,"));
            QCOMPARE(plat.Messages, QStringList());
            QCOMPARE(editor.SwapFiles(), (QStringList{"fan_temp.bak", "pump_temp.bak"}));
            QVERIFY(RecoveryFolders(editor.Folder).isEmpty());
        }
        editor.ClickTab(0);
        QCOMPARE(editor.Plat.Messages, QStringList());
        QCOMPARE(editor.W().CurrentScenes[1].Information, QStringLiteral("unsaved edit"));

        // The editor is killed: nothing lets go of its files but its end.
        editor.Window.reset();
        editor.Folder.Write("fan_temp.bak", "left by the killed editor");
        ScriptedPlatform plat(editor.Folder.Path());
        frmMain next(plat, QStringLiteral(",,,,,,,"));
        QCOMPARE(editor.SwapFiles(), QStringList());
        QCOMPARE(RecoveryFolders(editor.Folder).size(), 1);
    }

    // An editor closing its last file deletes its own swap files only: the
    // other run's stay.
    void closingTheLastFileLeavesAnotherRunsSwapFiles()
    {
        DocumentsFixture first;
        first.Open(first.Project("zvqs/pump.zvq", {"Inlet"}));
        first.Open(first.Project("zvqs/fan.zvq", {"Blades"}));
        QCOMPARE(first.SwapFiles(), (QStringList{"fan_temp.bak", "pump_temp.bak"}));

        ScriptedPlatform plat(first.Folder.Path());
        frmMain second(plat, QString());
        plat.OpenFileNames = {first.Project("other/pump.zvq", {"Tank"}),
                              first.Project("other/valve.zvq", {"Seat"})};
        QVERIFY(second.Files->OpenFile());
        QVERIFY(second.Files->OpenFile());
        // Its own name for a pump.zvq: the first run's is taken.
        QCOMPARE(first.SwapFiles(), (QStringList{"fan_temp.bak", "pump_2_temp.bak", "pump_temp.bak",
                                                 "valve_temp.bak"}));
        plat.Answers = {Platform::Answer::Ok, Platform::Answer::Ok};
        second.Files->CloseFile();
        second.Files->CloseFile();
        QCOMPARE(first.SwapFiles(), (QStringList{"fan_temp.bak", "pump_temp.bak"}));
        first.ClickTab(0);
        QCOMPARE(first.TableNames(), QStringList{"Inlet"});
    }

    // A file another program put where a tab's crash copy goes is never
    // read and never replaced: the tab keeps its edits in memory, and its
    // copy goes under a name of its own.
    void aSwapFileAnotherProgramWroteIsNeverReadNorReplaced()
    {
        DocumentsFixture f;
        const QString pump = f.Project("zvqs/pump.zvq", {"Inlet", "Motor"});
        f.Open(pump);
        f.W().CurrentScenes[1].Information = QStringLiteral("unsaved edit");
        f.Open(f.Project("zvqs/fan.zvq", {"Blades"}));
        f.W().Files->Swaps->Settle();
        Scene intruder;
        intruder.SceneName = QStringLiteral("Intruder");
        QVERIFY(WriteProjectFile(f.Folder.File("pump_temp.bak"), {intruder}, 1, 15).Ok);
        const QByteArray theirs = f.Folder.Read("pump_temp.bak");

        f.ClickTab(0);
        QCOMPARE(f.Plat.Messages, QStringList());
        QCOMPARE(f.TableNames(), (QStringList{"Inlet", "Motor"}));
        QCOMPARE(f.W().CurrentScenes[1].Information, QStringLiteral("unsaved edit"));

        // Leaving the tab copies it: not over their file, under a new name.
        f.ClickTab(1);
        f.W().Files->Swaps->Settle();
        QCoreApplication::processEvents();
        f.W().Files->Swaps->Settle();
        QCOMPARE(f.Folder.Read("pump_temp.bak"), theirs);
        QCOMPARE(f.W().Documents[0].SwapName, QStringLiteral("pump_2_temp.bak"));
        QCOMPARE(ReadProjectFile(f.Folder.File("pump_2_temp.bak"), f.Folder.Path())
                     .Scenes[1]
                     .Information,
                 QStringLiteral("unsaved edit"));
        QCOMPARE(f.Plat.Messages, QStringList());

        f.Plat.Answers = {Platform::Answer::Ok, Platform::Answer::Ok};
        f.W().Files->CloseFile();
        f.W().Files->CloseFile();
        QCOMPARE(f.SwapFiles(), QStringList{"pump_temp.bak"});
        QCOMPARE(f.Folder.Read("pump_temp.bak"), theirs);
    }

    // Every normal end deletes every swap file this run made, and only
    // those: the next start finds nothing and says nothing.
    void aNormalEndLeavesNothingToRecover_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("Exit, OK") << "exit";
        QTest::newRow("closing the window, OK") << "close window";
        QTest::newRow("closing the files one by one") << "close files";
        QTest::newRow("the viewer's OK") << "viewer ok";
        QTest::newRow("the viewer's window closed") << "viewer close";
    }
    void aNormalEndLeavesNothingToRecover()
    {
        QFETCH(QString, end);
        MainWindowFixture f;
        const QString pump = f.Folder.File("zvqs/pump.zvq");
        const QString fan = f.Folder.File("zvqs/fan.zvq");
        for (const QString& path : {pump, fan}) {
            Scene s;
            s.SceneName = QStringLiteral("Inlet");
            QVERIFY(WriteProjectFile(path, {s}, 1, 15).Ok);
        }
        const bool viewer = end.startsWith("viewer");
        frmMain& w = f.Start(viewer ? pump : QString());
        if (!viewer) {
            f.Plat.OpenFileNames = {pump, fan};
            QVERIFY(w.Files->OpenFile());
            w.CurrentScenes[0].Information = QStringLiteral("unsaved edit");
            QVERIFY(w.Files->OpenFile());
            w.Files->Swaps->Settle();
            QCOMPARE(f.Folder.Read("pump_temp.bak").isEmpty(), false);
        }
        QVERIFY(f.Folder.Exists("pump_temp.bak"));
        f.Folder.Write("other_temp.bak", "another run's tab");

        f.Plat.Answers = {Platform::Answer::Ok, Platform::Answer::Ok};
        if (end == "exit") {
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Lifecycle->mnuExit_Click());
        } else if (end == "close window" || end == "viewer close") {
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Lifecycle->QueryUnload());
        } else if (end == "viewer ok") {
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Viewing->cmdOK_Click());
        } else {
            w.Files->CloseFile();
            w.Files->CloseFile();
            QCOMPARE(w.FileTabs->tabText(0), QStringLiteral("None"));
        }
        QCOMPARE(QDir(f.Folder.Path()).entryList({"*_temp.bak"}, QDir::Files),
                 QStringList{"other_temp.bak"});
        f.Window.reset();

        QFile::remove(f.Folder.File("other_temp.bak"));
        ScriptedPlatform plat(f.Folder.Path());
        frmMain next(plat, QString());
        QCOMPARE(plat.Messages, QStringList());
        QVERIFY(RecoveryFolders(f.Folder).isEmpty());
    }

    // The active file's edits reach its swap file after a quiet moment, with
    // no tab switch: a run killed then loses nothing.
    void theActiveFilesEditsSurviveACrash()
    {
        DocumentsFixture crashed;
        const QString pump = crashed.Project("zvqs/pump.zvq", {"Inlet", "Motor"});
        crashed.Open(pump);
        frmMain& w = crashed.W();
        QCOMPARE(crashed.Folder.Read("pump_temp.bak"), QByteArray());
        QTest::keyClicks(w.txtOperatorMsg, "typed before the crash");
        QCOMPARE(w.CurrentScenes[0].SceneText, QStringLiteral("typed before the crash"));
        QVERIFY(SpinUntil([&] { return !crashed.Folder.Read("pump_temp.bak").isEmpty(); }, 5000));
        QCOMPARE(ReadProjectFile(crashed.Folder.File("pump_temp.bak"), crashed.Folder.Path())
                     .Scenes[0]
                     .SceneText,
                 QStringLiteral("typed before the crash"));
        crashed.Window.reset();  // killed: nothing of a normal end runs

        ScriptedPlatform plat(crashed.Folder.Path());
        frmMain next(plat, QString());
        const QStringList kept = RecoveryFolders(crashed.Folder);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(plat.Messages.size(), 1);
        const ReadResult recovered = ReadProjectFile(
            crashed.Folder.File("recovered/" + kept[0] + "/pump.zvq"), crashed.Folder.Path());
        QVERIFY(recovered.Ok());
        QCOMPARE(recovered.Scenes.size(), 2);
        QCOMPARE(recovered.Scenes[0].SceneText, QStringLiteral("typed before the crash"));
    }

    // A save empties the copy again: a crash after it leaves nothing to recover.
    void aCrashAfterASaveLeavesNothingToRecover()
    {
        DocumentsFixture crashed;
        crashed.Open(crashed.Project("zvqs/pump.zvq", {"Inlet"}));
        QTest::keyClicks(crashed.W().txtOperatorMsg, "saved");
        QVERIFY(SpinUntil([&] { return !crashed.Folder.Read("pump_temp.bak").isEmpty(); }, 5000));
        crashed.W().mnuSaveProject->trigger();
        QVERIFY(SpinUntil([&] { return crashed.Folder.Read("pump_temp.bak").isEmpty(); }, 5000));
        crashed.Window.reset();

        ScriptedPlatform plat(crashed.Folder.Path());
        frmMain next(plat, QString());
        QCOMPARE(plat.Messages, QStringList());
        QVERIFY(RecoveryFolders(crashed.Folder).isEmpty());
        QCOMPARE(crashed.SwapFiles(), QStringList());
    }
};

QUORVANE_TEST(CrashRecoveryTest)
#include "CrashRecoveryTest.moc"
