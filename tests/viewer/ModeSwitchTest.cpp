#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>

#include "TestRegistry.h"
#include "ViewerFixture.h"
#include "pictures/PictureListController.h"
#include "search/SearchController.h"
#include "shell/StartUpController.h"
#include "viewer/ViewerController.h"
#include "viewer/ViewerSession.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

constexpr Qt::KeyboardModifiers ModeKey = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// The operator's key, answered with `answer`, through the real key event.
void PressModeKey(ScriptedPlatform& plat, frmMain& w, Platform::Answer answer)
{
    plat.Answers.push_back(answer);
    QTest::keyClick(w.txtOperatorMsg, Qt::Key_M, ModeKey);
}

// For a switch that ends the program: the handler itself, so the test catches the end.
void PressModeKeyDirectly(ScriptedPlatform& plat, frmMain& w)
{
    plat.Answers.push_back(Platform::Answer::Ok);
    w.Viewing->txtOperatorMsg_KeyDown(QKeyEvent(QEvent::KeyPress, Qt::Key_M, ModeKey));
}

bool MenusShown(frmMain& w)
{
    for (QAction* menu : w.menuBar()->actions())
        if (!menu->isVisible())
            return false;
    return !w.menuBar()->isHidden();
}

}  // namespace

class ModeSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void theKeyAsksFirstAndCancelChangesNothing()
    {
        ViewerFixture f;
        frmMain& w = f.Viewer();
        w.Viewing->FinishStart();
        // Without all three held, or with the edit panel open, there is no question.
        QTest::keyClick(w.txtOperatorMsg, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(w.txtOperatorMsg, Qt::Key_Alt, ModeKey);
        w.frmSceneSave->show();
        QTest::keyClick(w.txtOperatorMsg, Qt::Key_M, ModeKey);
        w.frmSceneSave->hide();
        QVERIFY(f.Plat.Messages.isEmpty());

        PressModeKey(f.Plat, w, Platform::Answer::Cancel);
        QCOMPARE(f.Plat.Messages, QStringList{"Enter Editor Mode?"});
        QCOMPARE(f.Plat.MessageButtons, QList{Platform::Buttons::OkCancel});
        QVERIFY(w.ViewerMode && w.menuBar()->isHidden() && !w.cmdOK->isHidden());
        QCOMPARE(w.WindowWidth, 8730.0);
    }

    // In the middle of a controller's run: the editor comes with its menus,
    // tabs and commands, busy.txt stays and the count-down waits; the way
    // back gives the viewer as it was, and the count-down goes on.
    void editorAndBackInAControllersRun()
    {
        ViewerFixture f;
        frmMain& w = f.Viewer(",,,,,5");
        w.Viewing->FinishStart();
        w.Viewing->tmrTimeOut_Timer();
        QCOMPARE(w.txtTimeOut->text(), QStringLiteral("Time remaining: 5"));

        PressModeKey(f.Plat, w, Platform::Answer::Ok);
        QVERIFY(!w.ViewerMode);
        QVERIFY(MenusShown(w));
        QVERIFY(!w.FileTabs->isHidden());
        for (QPushButton* b :
             {w.cmdOpenFile, w.cmdSave, w.cmdAddArrow, w.cmdTag, w.cmdBack, w.cmdForward})
            QVERIFY2(!b->isHidden(), qPrintable(b->toolTip()));
        QVERIFY(w.cmdSave->isEnabled() && w.mnuNewScene->isEnabled() && w.Image1->isEnabled());
        QVERIFY(w.lstSceneNames->isEnabled());
        QCOMPARE(w.TwipsOf(w.cmdZoom).left(), 2160.0);  // the editor's tool bar
        QVERIFY(w.cmdOK->isHidden() && w.txtTimeOut->isHidden());
        QCOMPARE(w.WindowWidth, 11460.0);
        QCOMPARE(w.WindowHeight, 8800.0);
        QVERIFY(!w.txtOperatorMsg->isReadOnly());
        QTest::keyClicks(w.txtOperatorMsg, QStringLiteral("Fixed"));
        QTest::keyClick(w.txtOperatorMsg, Qt::Key_Return);  // a new line, not the viewer's OK
        QTest::keyClicks(w.txtOperatorMsg, QStringLiteral("now"));
        QCOMPARE(w.CurrentScenes[0].SceneText, QStringLiteral("Fixed\r\nnow"));
        QCOMPARE(f.Folder.Read("busy.txt"), QByteArray("busy\r\n"));
        for (int i = 0; i < 10; ++i)
            w.Viewing->tmrTimeOut_Timer();
        QCOMPARE(w.Viewer->TimeOutElapsed, qint16(1));

        PressModeKey(f.Plat, w, Platform::Answer::Ok);
        QCOMPARE(f.Plat.Messages.last(), QStringLiteral("Enter Viewer Mode?"));
        QVERIFY(w.ViewerMode && !w.ViewerPreview);
        QVERIFY(w.menuBar()->isHidden() && w.FileTabs->isHidden());
        QVERIFY(!w.cmdOK->isHidden() && w.cmdOK->isDefault());
        QVERIFY(w.cmdSave->isHidden() && w.cmdBack->isHidden());
        QCOMPARE(w.TwipsOf(w.cmdZoom).left(), 960.0);
        QCOMPARE(w.WindowWidth, 8730.0);
        QCOMPARE(w.WindowHeight, 8350.0);  // six fields: the third, empty, is Large
        QVERIFY(w.txtOperatorMsg->isReadOnly() && !w.txtTimeOut->isHidden());
        for (int i = 0; i < 4; ++i)
            w.Viewing->tmrTimeOut_Timer();
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Viewing->tmrTimeOut_Timer());
        QCOMPARE(f.Folder.Read("TIMEOUT.txt"), QByteArray("timeout\r\n"));
        QVERIFY(!f.Folder.Exists("busy.txt"));
    }

    // A controller's viewer builds neither side window; the editor the mode
    // key brings up builds each on first use, wired as the editor's own: the
    // search finds and marks a scene, the picture list opens with its file.
    void theEditorBuildsItsSideWindowsOnFirstUse()
    {
        ViewerFixture f;
        const QString picture = f.Folder.File("valve.jpg");
        f.Folder.Write("valve.jpg", "not decoded here");
        f.Folder.Write("PictureNames", picture.toUtf8() + "\r\n");
        frmMain& w = f.Viewer();
        w.Viewing->FinishStart();
        QVERIFY(!w.Pictures->ListWindow.IfBuilt() && !w.Search->ListWindow.IfBuilt());
        PressModeKey(f.Plat, w, Platform::Answer::Ok);
        QVERIFY(!w.ViewerMode);
        w.CurrentScenes[2].Information = QStringLiteral("the red valve");

        w.mnuSearchSceneInformation->trigger();
        frmSearchList* search = w.Search->ListWindow.IfBuilt();
        QVERIFY(search && search->isVisible());
        search->txtSearchString->setText(QStringLiteral("valve"));
        search->cmdSearchString->click();
        QVERIFY2(search->txtSearchResults->toPlainText().startsWith(
                     "Search Count = 1\n\nTITLE: Valves\nthe red valve"),
                 qPrintable(search->txtSearchResults->toPlainText()));
        QCOMPARE(w.CurrentScenes[2].CheckBox, QStringLiteral("True"));

        QStringList listed;
        f.Plat.ModalActions.push_back([&listed](QDialog& d) {
            auto& list = static_cast<frmPictureList&>(d);
            for (int i = 0; i < list.lstPictureList->count(); ++i)
                listed << list.lstPictureList->item(i)->text();
            list.cmdCancelList->click();
        });
        w.mnuManagePictureList->trigger();
        QVERIFY(f.Plat.ModalActions.empty());
        QCOMPARE(listed, QStringList{picture});
        QVERIFY(w.Pictures->ListWindow.IfBuilt()->isHidden());
    }

    void demoComesBackAsItWas()
    {
        ViewerFixture f;
        frmMain& w = f.Viewer(",,SMALL,,,,DEMO");
        w.Viewing->FinishStart();
        w.cmdDemoForward->click();
        PressModeKey(f.Plat, w, Platform::Answer::Ok);
        QVERIFY(w.cmdDemoBack->isHidden() && w.cmdDemoForward->isHidden());
        QCOMPARE(w.WindowWidth, 11460.0);
        PressModeKey(f.Plat, w, Platform::Answer::Ok);
        QVERIFY(!w.cmdDemoBack->isHidden() && w.cmdDemoBack->isEnabled());
        QVERIFY(!w.cmdDemoForward->isHidden() && w.cmdDemoForward->isEnabled());
        QCOMPARE(w.TwipsOf(w.cmdDemoForward).topLeft(), QPointF(2895, 0));
        QVERIFY(w.cmdOK->isHidden() && w.mnuSmall->isChecked());
        QCOMPARE(w.WindowWidth, 6450.0);
        QCOMPARE(w.WindowHeight, 6600.0);
        QCOMPARE(w.PictureAreaWidth, qint16(6375));
    }

    // A controller's abort while the editor is on waits for the viewer: it
    // ends the viewer as soon as the operator switches back.
    void anAbortWaitsForTheViewer()
    {
        ViewerFixture f;
        frmMain& w = f.Viewer();
        w.Viewing->FinishStart();
        PressModeKey(f.Plat, w, Platform::Answer::Ok);
        f.Folder.Write("abort.txt", "");
        w.Viewing->WatchTick();
        QVERIFY(f.Folder.Exists("abort.txt") && f.Folder.Exists("busy.txt"));
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, PressModeKeyDirectly(f.Plat, w));
        for (const char* m : {"abort.txt", "busy.txt", "TIMEOUT.txt"})
            QVERIFY2(!f.Folder.Exists(QString::fromLatin1(m)), m);
    }

    // Ending a controller's run from the editor asks, as the editor does,
    // and leaves the markers as the viewer's end would.
    void endingTheEditorOfAControllersRun_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::addColumn<bool>("abortWaiting");
        QTest::newRow("window closed") << false << false;
        QTest::newRow("Exit") << true << false;
        QTest::newRow("window closed, abort waiting") << false << true;
        QTest::newRow("Exit, abort waiting") << true << true;
    }
    void endingTheEditorOfAControllersRun()
    {
        QFETCH(bool, byExit);
        QFETCH(bool, abortWaiting);
        ViewerFixture f;
        frmMain& w = f.Viewer();
        w.Viewing->FinishStart();
        PressModeKey(f.Plat, w, Platform::Answer::Ok);
        if (abortWaiting) {
            f.Folder.Write("abort.txt", "");
            f.Folder.Write("TIMEOUT.txt", "timeout\r\n");
        }
        const auto end = [&] {
            if (byExit)
                w.Lifecycle->mnuExit_Click();
            else
                w.Lifecycle->QueryUnload();
        };
        f.Plat.Answers = {Platform::Answer::Cancel};
        end();
        QVERIFY(f.Folder.Exists("busy.txt"));
        f.Plat.Answers = {Platform::Answer::Ok};
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, end());
        QVERIFY(!f.Folder.Exists("busy.txt"));
        QCOMPARE(f.Folder.Exists("abort.txt"), false);
        QCOMPARE(f.Folder.Exists("TIMEOUT.txt"), false);
    }

    // In a run no controller started, the viewer is a preview: no marker is
    // read, written or deleted, and its ends ask as the editor's do.
    void aPreviewOfTheViewerFromTheEditor()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        f.Folder.Write("busy.txt", "busy\r\n");  // another viewer's
        f.Folder.Write("abort.txt", "");
        PressModeKey(f.Plat, w, Platform::Answer::Ok);
        QCOMPARE(f.Plat.Messages, QStringList{"Enter Viewer Mode?"});
        QVERIFY(w.ViewerMode && w.ViewerPreview);
        QVERIFY(w.menuBar()->isHidden() && w.FileTabs->isHidden());
        QVERIFY(!w.cmdOK->isHidden() && w.cmdOK->isDefault());
        QCOMPARE(w.TwipsOf(w.cmdWindowSize).left(), 1450.0);
        QCOMPARE(w.WindowWidth, 8730.0);
        QCOMPARE(w.WindowHeight, 8350.0);
        w.Viewing->FinishStart();
        w.Viewing->WatchTick();
        QVERIFY(!w.Viewer->AbortWatch && f.Folder.Exists("abort.txt"));

        PressModeKey(f.Plat, w, Platform::Answer::Ok);
        QVERIFY(!w.ViewerMode && !w.ViewerPreview && MenusShown(w));
        QVERIFY(w.cmdOK->isHidden() && !w.FileTabs->isHidden());
        QCOMPARE(w.WindowWidth, 11460.0);
        // No file: the file commands only, as start-up leaves them.
        QVERIFY(w.mnuNewProject->isEnabled() && w.cmdOpenFile->isEnabled());
        QVERIFY(!w.cmdSave->isEnabled() && !w.lstSceneNames->isEnabled());

        PressModeKey(f.Plat, w, Platform::Answer::Ok);
        w.OpenFilePaths = {QStringLiteral("/p/pump.zvq"), QString()};
        w.FileTabs->setTabText(0, QStringLiteral("pump"));
        f.Plat.Answers = {Platform::Answer::Cancel};
        w.cmdOK->click();
        QCOMPARE(f.Plat.Messages.last(), QStringLiteral("If any file[s] need to be saved, click "
                                                        "CANCEL and save them.\r\n\r\nOtherwise, "
                                                        "click OK to exit."));
        QCOMPARE(f.Plat.EndCount, 0);
        f.Plat.Answers = {Platform::Answer::Ok};
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Viewing->cmdOK_Click());
        QVERIFY(f.Folder.Exists("busy.txt") && f.Folder.Exists("abort.txt"));
    }
};

QUORVANE_TEST(ModeSwitchTest)
#include "ModeSwitchTest.moc"
