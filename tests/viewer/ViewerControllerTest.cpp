/*
 * Tests the viewer controller without a main window, from a command-line start through the demo,
 * the count-down and the mode switch to the end of the run. A Bench holds the session state and
 * plain widgets, and hands the controller lambdas for what a window would do. Those lambdas change
 * Asked, Placed, WindowTwips, Marked, Shown and Title, which the tests then read. A controller's
 * run goes through StartFromCommandLine, then FinishStart, then clicks, keys and ticks made by
 * hand. The end of the program arrives as a ProgramEnded exception, so the calls that end it go
 * straight to the controller's methods.
 */
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <vector>

#include "ScriptedPlatform.h"
#include "TestFolder.h"
#include "TestRegistry.h"
#include "model/AppState.h"
#include "viewer/ViewerController.h"
#include "viewer/ViewerSession.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

constexpr Qt::KeyboardModifiers ModeKey = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// A viewer controller on a bare session, with widgets of its own and hooks
// that record what it asks of the window. Opening a file gives three scenes.
struct Bench {
    // With controlled true the session belongs to a controller's run, with its marker files; with
    // false the mode key gives a preview. The lambdas may name members that are built later,
    // because they look them up when called and not here.
    explicit Bench(bool controlled = true)
        : Plat(Folder.Path()),
          Viewer(Plat, controlled,
                 ViewerWindow{.ShowsViewer = [this] { return S.ViewerMode && !S.ViewerPreview; },
                              .ShowCountDown = [this](const QString& t) { txtTimeOut.setText(t); },
                              .StopCountDown = [this] { tmrTimeOut.stop(); },
                              .EndWindow = [] {},
                              .TellWhenStarted =
                                  [this](const QString& t) {
                                      // The text is captured by value because the message may wait
                                      // until FinishStart, long after the caller's string is gone.
                                      // Viewing is still null while this lambda is made and is set
                                      // at the end of the constructor.
                                      Viewing->ShowWhenStarted(
                                          [this, t] { Plat.MsgBox(t, Platform::Buttons::Ok); });
                                  }})
    {
        // A widget without a parent counts as hidden until it is shown; one given a parent that is
        // not on screen does not. So the buttons get their parent first and are hidden after that,
        // which gives isHidden a definite answer for each. The tests ask isHidden and not
        // isVisible, since the bench shows no window.
        for (QPushButton* b :
             {&cmdOK, &cmdDemoBack, &cmdDemoForward, &cmdSceneSearch, &cmdWindowSize, &cmdSave})
            b->setParent(&ToolBar);
        cmdOK.hide();
        cmdDemoBack.hide();
        cmdDemoForward.hide();
        cmdSceneSearch.hide();
        tmrTimeOut.setInterval(1000);
        Menus << MenuBar.addMenu(QStringLiteral("File"))->menuAction();
        // These names must lead to the very widgets handed to the controller below, so that a
        // control looked up by name and the same control used directly are one object.
        const QHash<QString, QWidget*> named{{"txtOperatorMsg", &txtOperatorMsg},
                                             {"txtInfoRead", &txtInfoRead},
                                             {"txtTimeOut", &txtTimeOut},
                                             {"lstSceneNames", &lstSceneNames},
                                             {"FileTabs", &FileTabs}};
        // Gives each control in the layout table a widget, so that a lookup by a name from the
        // table does not come back null. A name that occurs in several rows keeps its first
        // widget.
        for (const LayoutRow& row : LayoutTable()) {
            if (Controls.contains(row.Control))
                continue;
            QWidget* w = named.value(row.Control);
            if (!w) {
                // Controls the tests do not look at get a blank widget. It has no parent, so Owned
                // must keep it alive; Controls holds just the bare pointer.
                Owned.push_back(std::make_unique<QWidget>());
                w = Owned.back().get();
            }
            Controls.insert(row.Control, w);
        }
        // Made last, in the body, because the controller works on the session, the widgets and
        // Viewer, which must exist by then.
        Viewing = std::make_unique<ViewerController>(
            S, Plat, Viewer,
            ViewerController::Widgets{Window, MenuBar, ToolBar, cmdOK, cmdDemoBack, cmdDemoForward,
                                      cmdSceneSearch, cmdWindowSize, txtTimeOut, tmrTimeOut, Timer3,
                                      txtOperatorMsg, txtInfoRead, lstSceneNames, FileTabs},
            ViewerController::Twips{
                .Of = [this](const QWidget* w) { return Placed.value(w); },
                .Set =
                    [this](QWidget* w, std::optional<double> l, std::optional<double> t,
                           std::optional<double> wd, std::optional<double> h) {
                        // An empty value leaves that side as it is. A widget not placed before
                        // starts from an all-zero rectangle, so setting just left to 2895 gives
                        // 2895, 0 with no width or height.
                        QRectF& r = Placed[w];
                        r = QRectF(l.value_or(r.left()), t.value_or(r.top()),
                                   wd.value_or(r.width()), h.value_or(r.height()));
                    },
                .OfWindow = [this] { return WindowTwips; },
                .SetWindow =
                    [this](std::optional<double> l, std::optional<double> t,
                           std::optional<double> w, std::optional<double> h) {
                        const QRectF r = WindowTwips;
                        WindowTwips = QRectF(l.value_or(r.left()), t.value_or(r.top()),
                                             w.value_or(r.width()), h.value_or(r.height()));
                    }},
            ViewerController::Placing{
                .Arrange =
                    [this](bool small) {
                        // The mark changes along with the note in Asked, so that MarkedSizeClass
                        // answers as it would after a real arrangement.
                        Asked << (small ? "Arrange small" : "Arrange");
                        Marked = small ? SizeClass::Small : SizeClass::Large;
                    },
                .ArrangeHuge =
                    [this] {
                        Asked << "Arrange huge";
                        Marked = SizeClass::Huge;
                    },
                .SetOnTop = [this](bool onTop) { Asked << (onTop ? "on top" : "not on top"); },
                .PlaceInCorner = [this](Corner c) { Asked << "corner " + QString::number(int(c)); },
                .Center = [this] { Asked << "center"; },
                .MarkSizeClass = [this](SizeClass c) { Marked = c; },
                .MarkedSizeClass = [this] { return Marked; },
                .Control = [this](const QString& name) { return Controls.value(name); }},
            ViewerController::Hooks{
                .ShowWindow = [this](bool shown) { Shown = shown; },
                .Title = [this] { return Title; },
                .SetTitle = [this](const QString& t) { Title = t; },
                .UpdateCommands = [this] { Asked << "update commands"; },
                .AllowCommands =
                    [this](bool enable, bool files) {
                        // The two flags are written as 1 or 0, so enabling both gives "allow 1 1".
                        Asked << QStringLiteral("allow %1 %2").arg(enable).arg(files);
                    },
                .HiddenMenus = [this] { return QList<QAction*>{&Hidden}; },
                .OpenFile =
                    [this](const QString& path) {
                        Asked << "open " + path;
                        // The ending alone decides whether a file opens, so no project file has to
                        // be on disk: "plant.zvq" opens and "gone" does not.
                        if (!path.endsWith(QStringLiteral(".zvq")))
                            return false;
                        S.OpenFilePaths = {path, QString()};
                        S.CurrentScenes = SceneTable(3);
                        for (const char* name : {"Intro", "Pump Room", "Valves"}) {
                            // The list's count is the index of the scene being filled: 0, 1, then
                            // 2, as each name is added after its scene is set. The list must
                            // therefore be empty when a file is opened.
                            S.CurrentScenes[lstSceneNames.count()].SceneName =
                                QString::fromLatin1(name);
                            lstSceneNames.addItem(QString::fromLatin1(name));
                        }
                        lstSceneNames.setCurrentRow(0);
                        return true;
                    },
                .ShowScene =
                    [this](int row) {
                        // The list row and the session's index move together, so a test may check
                        // either one.
                        lstSceneNames.setCurrentRow(row);
                        S.CurrentSceneIndex = qint16(row);
                    },
                .EndReadAhead = [this] { Asked << "end read-ahead"; },
                .Exit = [this] { Asked << "exit"; },
                .PanelOpen = [this] { return PanelOpen; }});
    }

    // The operator's key in the scene-text box; a question nobody answers fails.
    bool ModeKeyDown()
    {
        return Viewing->txtOperatorMsg_KeyDown(QKeyEvent(QEvent::KeyPress, Qt::Key_M, ModeKey));
    }
    bool PressModeKey(Platform::Answer answer)
    {
        // The answer is queued before the key goes down, because the question is asked and
        // answered inside the handler.
        Plat.Answers.push_back(answer);
        return ModeKeyDown();
    }

    // The order of the members matters. Folder comes before Plat, which takes its path, and Window
    // and ToolBar come before their children. Members are destroyed in reverse, so the children
    // leave their parent first; otherwise the parent would try to delete widgets that are members
    // here.
    TestFolder Folder;
    ScriptedPlatform Plat;
    AppState S;
    QWidget Window;
    QMenuBar MenuBar{&Window};
    QWidget ToolBar{&Window};
    QPushButton cmdOK, cmdDemoBack, cmdDemoForward, cmdSceneSearch, cmdWindowSize, cmdSave;
    QLineEdit txtTimeOut{&Window};
    QTimer tmrTimeOut, Timer3;
    QTextEdit txtOperatorMsg{&Window};
    QPlainTextEdit txtInfoRead{&Window};
    QListWidget lstSceneNames{&Window};
    QTabBar FileTabs{&Window};
    QAction Hidden{QStringLiteral("Print")};  // an item the viewer hides
    QList<QAction*> Menus;
    std::vector<std::unique_ptr<QWidget>> Owned;
    QHash<QString, QWidget*> Controls;

    QHash<const QWidget*, QRectF> Placed;
    // The editor's place and size before the viewer takes over. The tests expect this same
    // rectangle when the editor comes back.
    QRectF WindowTwips{100, 200, 11460, 8800};
    std::optional<SizeClass> Marked = SizeClass::Large;
    bool Shown = true;
    bool PanelOpen = false;
    QString Title = QStringLiteral("Quorvane");
    // What the controller asked of the window, in order. Size marks, titles, shown scenes and
    // placed widgets are not noted here. A test clears the list before a step whose requests it
    // wants to see alone.
    QStringList Asked;

    // These two stand last so that they are destroyed before the state and widgets they use, and
    // Viewing before Viewer.
    ViewerSession Viewer;
    std::unique_ptr<ViewerController> Viewing;
};

}  // namespace

// Each test builds its own Bench, so no folder, marker file or queued answer passes from one test
// to the next.
class ViewerControllerTest : public QObject {
    Q_OBJECT
private slots:
    void theControllerWorksOnASessionAlone()
    {
        Bench b;
        const QString plant = b.Folder.File("plant.zvq");
        // The fields are file, scene, size, on top, corner, seconds, launch mode and title. The
        // scene is given in other letter case than "Pump Room", and index 1 below shows that it is
        // found all the same.
        b.Viewing->StartFromCommandLine(plant + ",pump room,SMALL,ONTOP,LR,2,DEMO,Line 4");
        QVERIFY(b.S.ViewerMode && !b.S.ViewerPreview);
        QCOMPARE(b.S.LaunchMode, QStringLiteral("DEMO"));
        // The large arrangement comes before the file is opened and the small one after it. The
        // corner is missing here, since it waits for FinishStart.
        QCOMPARE(b.Asked, (QStringList{"allow 1 1", "Arrange", "open " + plant, "Arrange small",
                                       "on top", "end read-ahead"}));
        QCOMPARE(b.S.CurrentSceneIndex, qint16(1));
        QCOMPARE(b.WindowTwips, QRectF(100, 200, 6450, 6600));
        QCOMPARE(b.Title, QStringLiteral("Line 4"));
        QVERIFY(b.FileTabs.isHidden() && b.cmdOK.isHidden());
        QVERIFY(!b.cmdDemoBack.isHidden() && !b.cmdDemoForward.isHidden());
        QCOMPARE(b.Placed.value(&b.cmdDemoForward).topLeft(), QPointF(2895, 0));
        QCOMPARE(b.Folder.Read("busy.txt"), QByteArray("busy\r\n"));
        // The window waits hidden for its corner, and a dialog for the finish.
        QVERIFY(b.Viewing->StartsHidden() && !b.Shown);
        b.Viewing->ShowWhenStarted(
            [&b] { b.Plat.MsgBox(QStringLiteral("held"), Platform::Buttons::Ok); });
        QVERIFY(b.Plat.Messages.isEmpty() && !b.tmrTimeOut.isActive());

        b.Asked.clear();
        // Timer3 is set running with a minute to go, so it cannot fire by itself during the test,
        // and finding it stopped shows that FinishStart did it.
        b.Timer3.start(60000);
        b.Viewing->FinishStart();
        QVERIFY(!b.Timer3.isActive());
        QVERIFY(!b.Viewing->StartsHidden() && b.Shown);
        QCOMPARE(b.Asked, QStringList{"corner " + QString::number(int(Corner::LowerRight))});
        QCOMPARE(b.Plat.Messages, QStringList{"held"});
        b.Viewing->ShowWhenStarted(
            [&b] { b.Plat.MsgBox(QStringLiteral("at once"), Platform::Buttons::Ok); });
        QCOMPARE(b.Plat.Messages.size(), 2);
        // OK becomes the default button even though the demo keeps it hidden.
        QVERIFY(b.tmrTimeOut.isActive() && b.cmdOK.isDefault());
        QVERIFY(b.cmdDemoBack.isEnabled() && b.cmdDemoForward.isEnabled());

        // Forward to the last scene, where Forward is off; a key at the end
        // is taken and does nothing; Back and Left return to the first.
        b.cmdDemoForward.click();
        // The start showed scene 1 of 0 to 2, so one step forward reaches the last scene.
        QCOMPARE(b.S.CurrentSceneIndex, qint16(2));
        QVERIFY(b.cmdDemoBack.isEnabled() && !b.cmdDemoForward.isEnabled());
        QTest::keyClick(&b.txtOperatorMsg, Qt::Key_Right);
        QCOMPARE(b.S.CurrentSceneIndex, qint16(2));
        b.cmdDemoBack.click();
        QVERIFY(b.cmdDemoBack.isEnabled() && b.cmdDemoForward.isEnabled());
        QTest::keyClick(&b.txtOperatorMsg, Qt::Key_Left);
        QCOMPARE(b.S.CurrentSceneIndex, qint16(0));
        QVERIFY(!b.cmdDemoBack.isEnabled() && b.cmdDemoForward.isEnabled());
        // While the edit panel takes the typing, the keys are its own.
        b.PanelOpen = true;
        QTest::keyClick(&b.txtOperatorMsg, Qt::Key_Space);
        QCOMPARE(b.S.CurrentSceneIndex, qint16(0));
        // False means the key was not taken. No answer is queued, so a question asked here would
        // fail the test.
        QVERIFY(!b.ModeKeyDown());  // no question either
        b.PanelOpen = false;
        QTest::keyClick(&b.txtOperatorMsg, Qt::Key_Space);
        QCOMPARE(b.S.CurrentSceneIndex, qint16(1));

        // The count-down, of three ticks for two seconds.
        b.Viewing->tmrTimeOut_Timer();
        QCOMPARE(b.txtTimeOut.text(), QStringLiteral("Time remaining: 2"));

        // The mode key asks; Cancel changes nothing.
        QVERIFY(b.PressModeKey(Platform::Answer::Cancel));
        QCOMPARE(b.Plat.Messages.last(), QStringLiteral("Enter Editor Mode?"));
        QVERIFY(b.S.ViewerMode);

        // OK: the editor's look as the start found it, its commands, and the
        // count-down waiting.
        b.Asked.clear();
        // Both are hidden by hand, so that finding them shown after the switch proves that the
        // switch showed them.
        b.Hidden.setVisible(false);
        b.MenuBar.hide();
        QVERIFY(b.PressModeKey(Platform::Answer::Ok));
        QVERIFY(!b.S.ViewerMode && !b.S.ViewerPreview);
        // No arrangement is asked for, yet the mark goes from Small back to Large: the controller
        // restores it through MarkSizeClass.
        QCOMPARE(b.Asked, QStringList{"allow 1 1"});
        QCOMPARE(b.Marked, std::optional(SizeClass::Large));
        QVERIFY(!b.FileTabs.isHidden() && !b.MenuBar.isHidden() && b.Hidden.isVisible());
        QVERIFY(b.cmdOK.isHidden() && b.cmdDemoBack.isHidden() && b.cmdDemoForward.isHidden());
        QCOMPARE(b.WindowTwips, QRectF(100, 200, 11460, 8800));
        QCOMPARE(b.Title, QStringLiteral("Quorvane"));
        // A tick in the editor does not count. The viewer's first tick showed 2, this one leaves
        // it there, and the next tick in the viewer shows 1.
        b.Viewing->tmrTimeOut_Timer();
        QCOMPARE(b.txtTimeOut.text(), QStringLiteral("Time remaining: 2"));
        // A demo key in the editor is the control's own.
        QTest::keyClick(&b.txtOperatorMsg, Qt::Key_Right);
        QCOMPARE(b.S.CurrentSceneIndex, qint16(1));

        // And back: the viewer as it was left.
        QVERIFY(b.PressModeKey(Platform::Answer::Ok));
        QCOMPARE(b.Plat.Messages.last(), QStringLiteral("Enter Viewer Mode?"));
        QVERIFY(b.S.ViewerMode && !b.S.ViewerPreview);
        QVERIFY(b.FileTabs.isHidden() && b.MenuBar.isHidden() && !b.Hidden.isVisible());
        QVERIFY(!b.cmdDemoBack.isHidden() && b.cmdDemoBack.isEnabled());
        QCOMPARE(b.WindowTwips, QRectF(100, 200, 6450, 6600));
        QCOMPARE(b.Marked, std::optional(SizeClass::Small));
        QCOMPARE(b.Title, QStringLiteral("Line 4"));
        // The count-down goes on where it waited; its last tick ends the run.
        b.Viewing->tmrTimeOut_Timer();
        QCOMPARE(b.txtTimeOut.text(), QStringLiteral("Time remaining: 1"));
        // The third tick in the viewer ends the run. It is called directly because an exception
        // must not pass through Qt's event delivery.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, b.Viewing->tmrTimeOut_Timer());
        QCOMPARE(b.Folder.Read("TIMEOUT.txt"), QByteArray("timeout\r\n"));
        QVERIFY(!b.Folder.Exists("busy.txt"));
    }

    // A project that does not open ends the start before any marker.
    void aFileThatDoesNotOpenEndsTheStart()
    {
        Bench b;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, b.Viewing->StartFromCommandLine("gone,,,,,,DEMO"));
        QCOMPARE(b.Plat.EndStatus, FailedStartStatus);
        QVERIFY(!b.Folder.Exists("busy.txt"));
        QVERIFY(b.Asked.endsWith("end read-ahead"));  // what was read ahead goes all the same
    }

    // A demo with no scene to show: its buttons step nowhere.
    void aDemoWithoutScenesStepsNowhere()
    {
        Bench b;
        b.Viewing->StartFromCommandLine(",,,,,,DEMO");
        b.Viewing->FinishStart();
        // The handlers are called directly because click() does nothing on a disabled button, and
        // the point is that the steps themselves stay put.
        b.Viewing->cmdDemoBack_Click();
        b.Viewing->cmdDemoForward_Click();
        // With an empty list the row is -1, while the session's index must stay at 0 and move
        // neither to -1 nor to 1.
        QCOMPARE(b.S.CurrentSceneIndex, 0);
        QCOMPARE(b.lstSceneNames.currentRow(), -1);
    }

    // Without a controller the mode key gives a preview, whose OK ends as
    // the editor's Exit does; a controller's OK confirms.
    void okEndsAPreviewAsTheEditorEnds()
    {
        Bench preview(false);
        QVERIFY(preview.PressModeKey(Platform::Answer::Ok));
        QCOMPARE(preview.Plat.Messages, QStringList{"Enter Viewer Mode?"});
        QVERIFY(preview.S.ViewerMode && preview.S.ViewerPreview);
        QVERIFY(!preview.cmdOK.isHidden() && preview.cmdOK.isDefault());
        QVERIFY(preview.cmdDemoBack.isHidden() && preview.FileTabs.isHidden());
        QVERIFY(preview.Asked.contains("center"));
        QCOMPARE(preview.Placed.value(&preview.cmdWindowSize).left(), 1450.0);
        // A real click will do here, since the bench's Exit merely notes the request and returns.
        preview.cmdOK.click();
        QVERIFY(preview.Asked.endsWith("exit"));

        // The other case: the run has a controller, so OK ends the program itself, removes
        // busy.txt and does not go through the Exit hook.
        Bench run;
        run.Viewing->StartFromCommandLine(run.Folder.File("plant.zvq"));
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, run.Viewing->cmdOK_Click());
        QVERIFY(!run.Folder.Exists("busy.txt"));
        QVERIFY(!run.Asked.contains("exit"));
    }
};

// The .moc include has to follow the class, because the code that moc generates defines members of
// it.
QUORVANE_TEST(ViewerControllerTest)
#include "ViewerControllerTest.moc"
