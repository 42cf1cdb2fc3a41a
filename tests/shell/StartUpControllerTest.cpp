/*
 * Drives StartUpController with no main window, on a Rig made of a session, command facts, a
 * scripted platform and widgets that are never shown. Where the controller needs the rest of the
 * program it calls hooks, and most of the Rig's hooks note the call in Asked, so a test sees what
 * was requested and in what order. The platform records messages and throws ProgramEnded for an
 * end. StartUp serves both the first start and the one after the last file closes;
 * Session.ClosingFile tells them apart and must be set before the call.
 */
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "ScriptedPlatform.h"
#include "TestFolder.h"
#include "TestRegistry.h"
#include "model/AppState.h"
#include "session/CommandFacts.h"
#include "shell/StartUpController.h"
#include "viewer/ViewerSession.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

const QString ExitQuestion = QStringLiteral(
    "If any file[s] need to be saved, click CANCEL and save them.\r\n\r\nOtherwise, click OK to "
    "exit.");

// A start and an end with no window: the widgets it drives on a host never
// shown, and hooks that say what they were asked.
struct Rig {
    explicit Rig(const QString& commandLine = QString()) : Plat(Folder.Path())
    {
        for (int i = 0; i < 3; ++i)
            PanelButtons << new QPushButton(&Host);
        // The hooks read ControllersViewer when they are called, not when they are built, so a
        // test can make a controller's viewer of a rig that has already started.
        Viewer = std::make_unique<ViewerSession>(
            Plat, false,
            ViewerWindow{.ShowsViewer = [this] { return ControllersViewer; },
                         .ShowCountDown = [](const QString&) {},
                         .StopCountDown = [] {},
                         .EndWindow = [this] { Asked << QStringLiteral("end window"); },
                         .TellWhenStarted = [](const QString&) {}});
        // Makes a hook that does nothing but note its name. The inner lambda copies `what`, since
        // the parameter is gone by the time the hook is called.
        const auto note = [this](const QString& what) { return [this, what] { Asked << what; }; };
        Built = std::make_unique<StartUpController>(
            Session, Plat, Facts, *Viewer, commandLine,
            StartUpController::Widgets{*new QLineEdit(&Host), TimeOutTimer, *new QPushButton(&Host),
                                       *new QPushButton(&Host), *new QPushButton(&Host),
                                       *new QPushButton(&Host), WindowSize, BlinkTimer, FinishTimer,
                                       WatchTimer, TagTemplate, *new QLabel(&Host), ListCover,
                                       *new QPlainTextEdit(&Host), *new QTextEdit(&Host), Panel,
                                       Picture, Horizontal, Vertical},
            StartUpController::Hooks{
                .UpdateCommands = [] {},
                .DisableEditingCommands = note(QStringLiteral("editing off")),
                .ResetHistory = note(QStringLiteral("history anew")),
                .SizeWindow =
                    [this](double w, double h) {
                        Asked << QStringLiteral("window %1x%2").arg(w).arg(h);
                    },
                .TwipsOf =
                    [this](const QWidget* w) {
                        // Only the picture gets a size, and the scroll ranges checked later come
                        // from it. The height of 5001 does not divide evenly by 100, so the
                        // rounding of a step shows.
                        return w == &Picture ? QRectF(0, 0, 7000, 5001) : QRectF();
                    },
                .ArrangeLarge = note(QStringLiteral("large")),
                .ClearStaleSwapFiles = note(QStringLiteral("stale swaps")),
                .ResetTabStrip = note(QStringLiteral("no-file tabs")),
                .LoadWebLinkList =
                    [this](bool mayAsk) {
                        // The bool is written as 1 or 0, which is the form the tests look for.
                        Asked << QStringLiteral("links, may ask: %1").arg(mayAsk);
                    },
                .TakeDialogLook = [] {},
                .PanelButtons = [this] { return PanelButtons; },
                .StartViewer =
                    [this](const QString& line) { Asked << QStringLiteral("viewer ") + line; },
                .ShowsControllersViewer = [this] { return ControllersViewer; }});
    }

    StartUpController& Controller() { return *Built; }

    // The order of the members matters. Folder comes before Plat, whose constructor takes its
    // path, and Built comes last, so the controller is destroyed before the session, platform,
    // viewer and widgets it was given.
    TestFolder Folder;
    ScriptedPlatform Plat;
    AppState Session;
    CommandFacts Facts;
    bool ControllersViewer = false;
    QStringList Asked;

    // Declared before the widgets below that have it as their parent. They are destroyed first and
    // leave its list of children, so Host deletes only those made with new. In the other order it
    // would try to delete members that are not on the heap.
    QWidget Host;
    QTimer TimeOutTimer, BlinkTimer, FinishTimer, WatchTimer;
    QPushButton WindowSize{&Host};
    QLabel TagTemplate{&Host};
    QListWidget ListCover{&Host};
    QFrame Panel{&Host};
    QLabel Picture{&Host};
    QScrollBar Horizontal{&Host};
    QScrollBar Vertical{&Host};
    QList<QPushButton*> PanelButtons;
    std::unique_ptr<ViewerSession> Viewer;
    std::unique_ptr<StartUpController> Built;
};

// The program folder takes no files until the guard goes. Root writes
// everywhere: it runs as nobody meanwhile (the folder stays readable).
[[nodiscard]] auto MakeUnwritable(const TestFolder& folder)
{
    const QByteArray path = QFile::encodeName(folder.Path());
    const bool root = ::geteuid() == 0;
    // The mode is changed before the switch to nobody, who could not change it on a folder of
    // root's. For anyone but root the mode is enough and the switch is skipped.
    const bool made = ::chmod(path.constData(), 0555) == 0 && (!root || ::seteuid(65534) == 0);
    if (!made)
        qWarning("cannot make %s unwritable", path.constData());
    // Undone in reverse: root first, since nobody could not set the mode back, then write
    // permission, without which the temporary folder's files could not be removed. Failing to
    // become root again is fatal, because every later test would run as nobody. The caller has to
    // keep the guard in a variable, or it is undone at once.
    return qScopeGuard([path, root] {
        if (root && ::seteuid(0) != 0)
            qFatal("cannot be root again");
        ::chmod(path.constData(), 0700);
    });
}

}  // namespace

class StartUpControllerTest : public QObject {
    Q_OBJECT
private slots:
    void theControllerWorksOnASessionAlone()
    {
        // A session left by an editor's work: the start makes it blank.
        Rig r;
        AppState& s = r.Session;
        s.OpenFilePaths = {QStringLiteral("/p/pump.zvq"), QString()};
        s.CurrentScenes = SceneTable(3, Scene{});
        s.CurrentSceneIndex = 2;
        s.Documents[1].SwapName = QStringLiteral("pump_temp.bak");
        s.Documents[1].SceneIndex = 4;
        s.NewFileCount = 2;
        s.DefaultArrowColor = QStringLiteral("Blue");
        s.DefaultArrowSize = QStringLiteral("200%");
        s.CheckmarkSearchResults = false;
        s.ActiveFileName = QStringLiteral("pump.zvq");
        r.Facts.OnTop = true;
        // Shown and started beforehand, so that the later checks for hidden widgets and a stopped
        // timer cannot pass merely because nothing had been touched.
        r.TagTemplate.show();
        r.Panel.show();
        r.ListCover.show();
        r.BlinkTimer.start(100);
        r.Controller().StartUp();

        // The whole list is compared, so the order counts and nothing else may be noted. No viewer
        // start is among the entries because this rig has no command line.
        QCOMPARE(r.Asked,
                 (QStringList{"stale swaps", "no-file tabs", "links, may ask: 1", "history anew",
                              "window 11460x8800", "large", "editing off"}));
        QCOMPARE(r.Plat.Messages, QStringList());
        // Blank does not mean empty: one path without a name and one fresh scene remain, so index
        // 0 is valid.
        QCOMPARE(s.OpenFilePaths, QStringList{QString()});
        QCOMPARE(s.CurrentScenes.size(), qsizetype(1));
        QCOMPARE(s.CurrentSceneIndex, qint16(0));
        QVERIFY(s.Documents[1].SwapName.isEmpty());
        QCOMPARE(s.Documents[1].SceneIndex, qint16(0));
        QCOMPARE(s.NewFileCount, qint16(0));
        QCOMPARE(s.DefaultArrowColor, QStringLiteral("Red"));
        QCOMPARE(s.DefaultArrowSize, QStringLiteral("100%"));
        QVERIFY(s.CheckmarkSearchResults);
        QVERIFY(s.ActiveFileName.isEmpty());
        QCOMPARE(s.OpenDialogFolder, r.Folder.Path() + QStringLiteral("/zvqs"));
        QVERIFY(!r.Facts.OnTop);
        QVERIFY(r.Facts.HugeOffered);  // a screen of 1024 pixels takes it
        // isHidden() tells whether the widget itself was hidden, so it is of use here although
        // Host is never on the screen; isVisible() would be false for all of them.
        for (const QWidget* hidden : std::initializer_list<const QWidget*>{
                 &r.TagTemplate, &r.Panel, &r.ListCover, r.PanelButtons[0], r.PanelButtons[2]})
            QVERIFY(hidden->isHidden());
        QVERIFY(!r.WindowSize.isHidden());
        QVERIFY(!r.BlinkTimer.isActive());
        QVERIFY(r.WatchTimer.isActive() && r.FinishTimer.isActive()
                && r.FinishTimer.isSingleShot());

        // The empty canvas scrolls over the picture's twips, halves to even,
        // and its one scene holds the ranges.
        QCOMPARE(r.Horizontal.minimum(), -s.PictureAreaWidth);
        QCOMPARE(r.Horizontal.maximum(), 7000);
        QCOMPARE(r.Vertical.minimum(), -5001);
        // One step is a hundredth of the picture's size: 5001 / 100 is 50.01 and becomes 50, and
        // 7000 / 100 gives the 70 checked in HorizChange below.
        QCOMPARE(r.Vertical.singleStep(), 50);  // 50.01
        const Scene& fresh = s.CurrentScenes[0];
        // Across, the scene and the scroll bar have opposite signs: the bar's upper end of 7000 is
        // the scene's lower end of -7000.
        QCOMPARE(fresh.HorizMin, qint16(-7000));
        QCOMPARE(fresh.VertMax, s.PictureAreaHeight);
        QCOMPARE(fresh.HorizChange, qint16(70));

        // Again when the last file closes: the window keeps its size and place.
        r.Asked.clear();
        // This one flag makes the difference between the two starts. Asked was cleared just
        // before, so the sizing noted by the first start cannot be mistaken for a new one.
        s.ClosingFile = true;
        r.Controller().StartUp();
        QVERIFY(!r.Asked.contains(QStringLiteral("large")));
        QVERIFY(!r.Asked.contains(QStringLiteral("window 11460x8800")));

        // Exit with a file open asks; Cancel keeps the run, OK ends it.
        s.ClosingFile = false;
        s.OpenFilePaths = {QStringLiteral("/p/pump.zvq"), QString()};
        r.Plat.Answers = {Platform::Answer::Cancel};
        r.Controller().mnuExit_Click();
        QCOMPARE(r.Plat.Messages, QStringList{ExitQuestion});
        QCOMPARE(r.Plat.MessageButtons.value(0), Platform::Buttons::OkCancel);
        QCOMPARE(r.Plat.EndCount, 0);
        QVERIFY(!r.Asked.contains(QStringLiteral("end window")));
        r.Plat.Answers = {Platform::Answer::Ok};
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, r.Controller().mnuExit_Click());
        QCOMPARE(r.Plat.EndCount, 1);
        // This note comes from the hook given to the ViewerSession, not from one of the
        // controller's own, so it also shows that the end goes through the viewer session.
        QVERIFY(r.Asked.contains(QStringLiteral("end window")));

        // A controller's viewer closes without a question, with the status given.
        r.ControllersViewer = true;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, r.Controller().QueryUnload(15));
        // The two messages are the exit questions asked above, so no third was added, although a
        // file is still open. The 15 passed to QueryUnload reaches the platform as the exit
        // status.
        QCOMPARE(r.Plat.Messages.size(), 2);
        QCOMPARE(r.Plat.EndStatus, 15);
    }

    // Only a controller's command line starts the viewer, once, and its
    // start holds no box about the web links.
    void aCommandLineStartsTheViewerOnce()
    {
        Rig r(QStringLiteral("pump.zvq,,,,,"));
        r.Controller().StartUp();
        QVERIFY(r.Asked.contains(QStringLiteral("links, may ask: 0")));
        QCOMPARE(r.Asked.filter(QStringLiteral("viewer")),
                 QStringList{QStringLiteral("viewer pump.zvq,,,,,")});
        // The controller still holds the same command line at its second start, so it is the start
        // after a close that must not run the viewer again.
        r.Session.ClosingFile = true;
        r.Controller().StartUp();
        QCOMPARE(r.Asked.filter(QStringLiteral("viewer")).size(), 1);
    }

    void tooSmallAScreenEndsTheStart_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("hugeOffered");
        // The rows stand on both sides of the two limits: 799 ends the start and 800 does not,
        // 1023 offers no huge size and 1024 does.
        QTest::newRow("799") << 799 << true << false;
        QTest::newRow("800") << 800 << false << false;
        QTest::newRow("1023") << 1023 << false << false;
        QTest::newRow("1024") << 1024 << false << true;
    }
    void tooSmallAScreenEndsTheStart()
    {
        QFETCH(int, pixels);
        QFETCH(bool, ends);
        QFETCH(bool, hugeOffered);
        Rig r;
        // The platform's screen is in twips, 15 to a pixel here: 799 pixels make 11985 and 800
        // make 12000. The height stays at the required 600, so only the width decides.
        r.Plat.Screen = QSize(pixels * 15, 600 * 15);
        if (ends) {
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, r.Controller().StartUp());
            QCOMPARE(r.Plat.Messages,
                     QStringList{QStringLiteral(
                         "This program requires a minimum screen resolution of 800x600 pixels.")});
            QCOMPARE(r.Plat.EndStatus, FailedStartStatus);
            QVERIFY(!r.Asked.contains(QStringLiteral("large")));  // nothing after the end
            return;
        }
        r.Controller().StartUp();
        QCOMPARE(r.Plat.EndCount, 0);
        QCOMPARE(r.Facts.HugeOffered, hugeOffered);
    }

    // Told once, at the start: the editor ends with a box, a controller's
    // viewer only logs it and runs on; the start after the last close is quiet.
    void anUnwritableProgramFolderIsToldOnce()
    {
        Rig editor;
        {
            // The guard lives for the start alone, so the mode and the user are restored before
            // the results are checked, also when the start throws.
            const auto restore = MakeUnwritable(editor.Folder);
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, editor.Controller().StartUp());
        }
        QCOMPARE(editor.Plat.Messages.size(), 1);
        QVERIFY(editor.Plat.Messages[0].startsWith(QStringLiteral("The program folder ")
                                                   + editor.Folder.Path()
                                                   + QStringLiteral(" is not writable")));
        QCOMPARE(editor.Plat.EndStatus, FailedStartStatus);

        editor.Session.ClosingFile = true;
        {
            // Made unwritable once more, so the silence comes from ClosingFile and not from a
            // folder that takes files again. An end here would throw and fail the test.
            const auto restore = MakeUnwritable(editor.Folder);
            editor.Controller().StartUp();
        }
        QCOMPARE(editor.Plat.Messages.size(), 1);

        Rig viewer(QStringLiteral("pump.zvq,,,,,"));
        // Has to be announced before the start that logs it. It is also a check: the test fails if
        // no such warning comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^The program folder .* is not "
                                                               "writable")));
        {
            const auto restore = MakeUnwritable(viewer.Folder);
            viewer.Controller().StartUp();
        }
        // The same folder state that ended the editor gives a viewer no box and no end, and its
        // start still goes on as far as the viewer hook.
        QCOMPARE(viewer.Plat.Messages, QStringList());
        QCOMPARE(viewer.Plat.EndCount, 0);
        QVERIFY(viewer.Asked.contains(QStringLiteral("viewer pump.zvq,,,,,")));
    }
};

QUORVANE_TEST(StartUpControllerTest)
#include "StartUpControllerTest.moc"
