#include <QDir>
#include <QTest>

#include "DocumentsFixture.h"
#include "TestRegistry.h"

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
        QCOMPARE(crashed.SwapFiles(), QStringList{"pump_temp.bak"});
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
        QVERIFY(next.OpenFile());
        QCOMPARE(plat.Messages.size(), 1);
        QCOMPARE(next.CurrentScenes.size(), 2);
        QCOMPARE(next.CurrentScenes[1].Information, QStringLiteral("unsaved edit"));
        // The saved file itself is untouched.
        QCOMPARE(ReadProjectFile(pump, crashed.Folder.Path()).Scenes[1].Information,
                 QStringLiteral("zvqs/pump.zvq:Motor"));
    }

    // A controller's viewer must not wait on a box; the files are kept all the same.
    void aViewerRunKeepsTheFilesWithoutAMessage()
    {
        MainWindowFixture f;
        f.Folder.Write("pump_temp.bak", "unsaved");
        f.Start(QStringLiteral(",,,,,,,"));
        QCOMPARE(f.Plat.Messages, QStringList());
        QVERIFY(!f.Folder.Exists("pump_temp.bak"));
        const QStringList kept = RecoveryFolders(f.Folder);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(f.Folder.Read("recovered/" + kept[0] + "/pump.zvq"), QByteArray("unsaved"));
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
        QCOMPARE(w.SwapFilesKept, QStringList{"pump_temp.bak"});

        for (const QString& name : {"pump.zvq", "fan.zvq"}) {
            Scene s;
            s.SceneName = QStringLiteral("Inlet");
            const QString path = f.Folder.File(QStringLiteral("zvqs/") + name);
            QVERIFY(WriteProjectFile(path, {s}, 1, 15).Ok);
            f.Plat.OpenFileNames.push_back(path);
            QVERIFY(w.OpenFile());
        }
        QVERIFY(f.Folder.Exists("pump_2_temp.bak"));  // the tab of pump.zvq, left
        QCOMPARE(f.Folder.Read("pump_temp.bak"), QByteArray("unsaved"));

        f.Plat.Answers = {Platform::Answer::Ok, Platform::Answer::Ok};
        w.CloseFile();
        w.CloseFile();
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
        QCOMPARE(editor.SwapFiles(), QStringList{"pump_temp.bak"});

        {
            ScriptedPlatform plat(editor.Folder.Path());
            frmMain viewer(plat, QStringLiteral(",,,,,,,"));
            QCOMPARE(plat.Messages, QStringList());
            QCOMPARE(editor.SwapFiles(), QStringList{"pump_temp.bak"});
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
        QCOMPARE(first.SwapFiles(), QStringList{"pump_temp.bak"});

        ScriptedPlatform plat(first.Folder.Path());
        frmMain second(plat, QString());
        plat.OpenFileNames = {first.Project("other/pump.zvq", {"Tank"}),
                              first.Project("other/valve.zvq", {"Seat"})};
        QVERIFY(second.OpenFile());
        QVERIFY(second.OpenFile());
        // Its own name for a pump.zvq: the first run's is taken.
        QCOMPARE(first.SwapFiles(), (QStringList{"pump_2_temp.bak", "pump_temp.bak"}));
        plat.Answers = {Platform::Answer::Ok, Platform::Answer::Ok};
        second.CloseFile();
        second.CloseFile();
        QCOMPARE(first.SwapFiles(), QStringList{"pump_temp.bak"});
        first.ClickTab(0);
        QCOMPARE(first.TableNames(), QStringList{"Inlet"});
    }
};

QUORVANE_TEST(CrashRecoveryTest)
#include "CrashRecoveryTest.moc"
