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
    // never one the start could not move aside.
    void closingTheLastFileSparesWhatStartUpCouldNotMove()
    {
        MainWindowFixture f;
        f.Folder.Write("recovered", "a file where the folder should be");
        f.Folder.Write("old_temp.bak", "unsaved");
        frmMain& w = f.Start();
        QCOMPARE(f.Plat.Messages.size(), 1);
        QVERIFY(f.Plat.Messages[0].contains(f.Folder.File("old_temp.bak")));
        QCOMPARE(w.SwapFilesKept, QStringList{"old_temp.bak"});

        f.Folder.Write("pump_temp.bak", "this run's own");
        w.ClosingFile = true;
        w.StartUp();
        w.ClosingFile = false;
        QCOMPARE(f.Plat.Messages.size(), 1);
        QVERIFY(!f.Folder.Exists("pump_temp.bak"));
        QCOMPARE(f.Folder.Read("old_temp.bak"), QByteArray("unsaved"));
    }
};

QUORVANE_TEST(CrashRecoveryTest)
#include "CrashRecoveryTest.moc"
