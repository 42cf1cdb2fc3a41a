#include <QFile>
#include <QTabBar>
#include <QTest>

#include "ScriptedPlatform.h"
#include "TestFolder.h"
#include "TestRegistry.h"
#include "documents/FilesController.h"
#include "documents/ProjectFile.h"
#include "documents/SwapFiles.h"
#include "model/AppState.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

QStringList NamesOf(const SceneTable& scenes)
{
    QStringList names;
    for (const Scene& s : scenes)
        names << s.SceneName;
    return names;
}

QStringList Captions(const QTabBar& tabs)
{
    QStringList captions;
    for (int i = 0; i < tabs.count(); ++i)
        captions << tabs.tabText(i);
    return captions;
}

// The controller on a bare session, with a tab strip of its own and hooks
// that only record what they were asked.
struct BareFiles {
    TestFolder Folder;
    ScriptedPlatform Plat{Folder.Path()};
    AppState Session;
    QTabBar Tabs;
    QString Title = QStringLiteral("Quorvane");
    QStringList Asked;
    QString ShownTitle;
    std::unique_ptr<FilesController> Files;

    BareFiles()
    {
        Tabs.addTab(QStringLiteral("None"));  // as the window builds the strip
        auto note = [this](const char* what) { return [this, what] { Asked << what; }; };
        Files = std::make_unique<FilesController>(
            Session, Plat, Tabs, false, Title,
            FilesController::Hooks{
                .CanvasReplaying = [] { return false; },
                .AllowCommands = [](bool, bool) {},
                .UpdateCommands = note("commands"),
                .MoveHistory = [](HistoryMode, int) {},
                .FillSceneList = note("fill list"),
                .ClearSceneList = note("clear list"),
                .ChooseScene = [this](std::optional<int>) { Asked << "choose"; },
                .FocusSceneList = [] {},
                .ShowInformationText = [](const QString&) {},
                .ShowScene = note("show"),
                .ClearSearch = [] {},
                .RememberRecentFile = [this](const QString& path) { Asked << "recent " + path; },
                .ShowWhenStarted = [](const std::function<void()>& dialog) { dialog(); },
                .RunAsOpenCommand = [](const std::function<void()>& open) { open(); },
                .NameFirstScene = note("name first scene"),
                .FocusPanelText = [] {},
                .EmptyCanvas = [] {},
                .ClearForNewFile = [] {},
                .BackToNoFile = note("no file"),
                .CoverWindow = [](bool) {},
                .ShowTitle = [this](const QString& title) { ShownTitle = title; }});
        Tabs.setCurrentIndex(0);
        QObject::connect(&Tabs, &QTabBar::currentChanged,
                         [this](int index) { Files->FileTabs_Click(index); });
    }

    // The tutorial, a file the writer did not make in this run, under a name of its own.
    QString Copy(const QString& name)
    {
        const QString path = Folder.File(QStringLiteral("zvqs/") + name);
        QFile::copy(QStringLiteral(QUORVANE_BUILT_HOME "/zvqs/sample zvqs/tutor.zvq"), path);
        return path;
    }
};

}  // namespace

class FilesControllerTest : public QObject {
    Q_OBJECT
private slots:
    // Two files open into a session with no window; the strip switches
    // between their tables, which stay in memory, and a save writes the
    // file as it was read, byte for byte.
    void theControllerWorksOnASessionAlone()
    {
        BareFiles f;
        const QString pump = f.Copy(QStringLiteral("pump.zvq"));
        const QString fan = f.Folder.File(QStringLiteral("zvqs/fan.zvq"));
        SceneTable fanScenes(2, Scene{});
        fanScenes[0].SceneName = QStringLiteral("fan 0");
        fanScenes[1].SceneName = QStringLiteral("fan 1");
        QVERIFY(WriteProjectFile(fan, fanScenes, 2, 15).Ok);
        const QByteArray pumpBytes = f.Folder.Read(QStringLiteral("zvqs/pump.zvq"));
        QVERIFY(!pumpBytes.isEmpty());

        QVERIFY(f.Files->OpenFile({.Path = pump, .ActiveName = pump, .DialogName = pump}));
        const QStringList pumpNames = NamesOf(f.Session.CurrentScenes);
        QVERIFY(pumpNames.size() > 2);
        QVERIFY(f.Files->OpenFile({.Path = fan, .ActiveName = fan, .DialogName = fan}));
        QCOMPARE(Captions(f.Tabs), (QStringList{"pump", "fan"}));
        QCOMPARE(f.Session.ActiveTab, 1);
        QCOMPARE(f.Tabs.currentIndex(), 1);
        QCOMPARE(NamesOf(f.Session.CurrentScenes), (QStringList{"fan 0", "fan 1"}));
        QCOMPARE(f.Asked.filter("recent"), (QStringList{"recent " + pump, "recent " + fan}));
        QVERIFY(f.Asked.contains("show"));

        // The user's click on the first tab.
        f.Asked.clear();
        f.Tabs.setCurrentIndex(0);
        QCOMPARE(f.Session.ActiveTab, 0);
        QCOMPARE(f.Session.ActiveFileName, pump);
        QCOMPARE(NamesOf(f.Session.CurrentScenes), pumpNames);
        QCOMPARE(NamesOf(f.Session.Documents[1].Scenes), (QStringList{"fan 0", "fan 1"}));
        QVERIFY(f.Asked.contains("fill list"));
        QVERIFY(f.Asked.contains("choose"));

        // Nothing changed: the file is not unsaved, and Save writes what was read.
        f.Files->ShowUnsavedState();
        QCOMPARE(f.ShownTitle, QStringLiteral("pump.zvq - Quorvane"));
        QFile::remove(pump);
        QVERIFY(f.Files->SaveFile());
        QCOMPARE(f.Folder.Read(QStringLiteral("zvqs/pump.zvq")), pumpBytes);

        // An edit in the other document shows on its tab and in the title.
        f.Tabs.setCurrentIndex(1);
        f.Session.CurrentScenes[1].SceneName = QStringLiteral("fan one");
        f.Files->ShowUnsavedState();
        QCOMPARE(f.ShownTitle, QStringLiteral("fan.zvq* - Quorvane"));
        QCOMPARE(f.Tabs.tabToolTip(1), fan + QStringLiteral("\nunsaved changes"));
        QCOMPARE(f.Tabs.tabToolTip(0), QString());
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    // Close asks first; Cancel keeps the file. The tab left of the closed
    // one takes over with its scenes, and the last close leaves no file.
    void closeAsksAndHandsOverToTheTabOnTheLeft()
    {
        BareFiles f;
        const QString pump = f.Copy(QStringLiteral("pump.zvq"));
        const QString tutor = f.Copy(QStringLiteral("tutor.zvq"));
        QVERIFY(f.Files->OpenFile({.Path = pump, .ActiveName = pump, .DialogName = pump}));
        QVERIFY(f.Files->OpenFile({.Path = tutor, .ActiveName = tutor, .DialogName = tutor}));
        QVERIFY(f.Files->ActiveIsTutorial());
        const QString pumpSwap = f.Session.Documents[0].SwapName;
        const QString tutorSwap = f.Session.Documents[1].SwapName;
        QVERIFY(!pumpSwap.isEmpty() && pumpSwap != tutorSwap);

        f.Plat.Answers.push_back(Platform::Answer::Cancel);
        f.Files->CloseFile();
        QCOMPARE(Captions(f.Tabs), (QStringList{"pump", "tutor"}));
        QCOMPARE(f.Session.OpenFilePaths, (QStringList{pump, tutor, QString()}));

        f.Plat.Answers.push_back(Platform::Answer::Ok);
        f.Files->CloseFile();
        QCOMPARE(Captions(f.Tabs), QStringList{"pump"});
        QCOMPARE(f.Session.ActiveTab, 0);
        QCOMPARE(f.Session.ActiveFileName, pump);
        QCOMPARE(f.Session.OpenFilePaths, (QStringList{pump, QString()}));
        QVERIFY(!f.Files->ActiveIsTutorial());
        QVERIFY(!f.Files->Swaps->Owns(tutorSwap));
        QVERIFY(!f.Asked.contains("no file"));

        f.Plat.Answers.push_back(Platform::Answer::Ok);
        f.Files->CloseFile();
        QVERIFY(f.Asked.contains("no file"));
        QCOMPARE(Captions(f.Tabs), QStringList{"None"});
        QVERIFY(!f.Files->FileIsOpen());
        QCOMPARE(f.Plat.Messages.size(), 3);
    }
};

QUORVANE_TEST(FilesControllerTest)

#include "FilesControllerTest.moc"
