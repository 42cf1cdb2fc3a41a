/*
 * Checks how a viewer comes up from a project path followed by comma-separated fields, and how it
 * ends. The fields are, in order, scene, size, on top, corner, time-out in seconds, launch mode
 * and title. A test builds a fixture, starts the viewer through Viewer() or Start(), and checks
 * its state before FinishStart() and often again after it. Ticks are called by hand instead of
 * waited for, and the end of the program arrives as a ProgramEnded exception. Marker files in the
 * fixture's folder carry the signals between the viewer and its controller.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include "TestRegistry.h"
#include "ViewerFixture.h"
#include "documents/ProjectFile.h"
#include "viewer/ViewerController.h"
#include "viewer/ViewerSession.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Dates a marker back to before this run.
void Age(const QString& path)
{
    // ReadWrite keeps the content and gives setFileTime() the open file it needs. A QVERIFY that
    // fails here returns from this helper only, and the calling test runs on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Sixty seconds puts the marker clearly before the start, even where file times are stored
    // only to a second or two.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                             QFileDevice::FileModificationTime));
}

}  // namespace

// Qt Test runs the private slots in the order declared and feeds a slot from the one of the same
// name ending in _data. Each test builds its own fixtures, so no folder, window or message list
// passes from one to the next.
class ViewerStartTest : public QObject {
    Q_OBJECT
private slots:
    void plainViewer()
    {
        ViewerFixture f;
        f.Folder.Write("abort.txt", "");
        // Not aged, yet expected to be gone after the start: unlike abort.txt, this marker is
        // cleared even when it is fresh.
        f.Folder.Write("TIMEOUT.txt", "timeout\r\n");
        Age(f.Folder.File("abort.txt"));  // left by an earlier run
        frmMain& w = f.Viewer();
        QVERIFY(w.ViewerMode);
        QCOMPARE(w.WindowWidth, 8730.0);
        QCOMPARE(w.WindowHeight, 8700.0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Picture Quorvane"));
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        QVERIFY(!w.cmdOK->isHidden());
        QVERIFY(w.cmdDemoBack->isHidden() && w.cmdDemoForward->isHidden());
        QCOMPARE(w.TwipsOf(w.cmdWindowSize).left(), 1450.0);
        QVERIFY(w.menuBar()->isHidden() && w.FileTabs->isHidden());
        QVERIFY(!w.Viewer->TimeOutEnabled && w.txtTimeOut->isHidden());
        QCOMPARE(f.Folder.Read("busy.txt"), QByteArray("busy\r\n"));
        QVERIFY(!f.Folder.Exists("abort.txt") && !f.Folder.Exists("TIMEOUT.txt"));
        w.Viewing->FinishStart();
        QVERIFY(w.cmdOK->isDefault());
        QVERIFY(w.Viewer->AbortWatch);  // the program folder is watched from here on
        // An abort marker made after the start ends the viewer and leaves no marker.
        f.Folder.Write("abort.txt", "");
        // The tick is called directly so that ProgramEnded reaches the macro instead of having to
        // pass through Qt's event loop.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Viewing->WatchTick());
        for (const char* m : {"abort.txt", "busy.txt", "TIMEOUT.txt"})
            QVERIFY2(!f.Folder.Exists(QString::fromLatin1(m)), m);
    }

    // The controller may write abort.txt before the viewer is far enough to
    // write busy.txt: only a marker older than the run is stale.
    void anAbortMarkerWrittenWhileStartingEndsTheViewer()
    {
        ViewerFixture f;
        // Without Age() the marker counts as meant for this run, so it must survive Viewer(),
        // where the sixty-second-old one in plainViewer is deleted.
        f.Folder.Write("abort.txt", "");
        frmMain& w = f.Viewer();
        QVERIFY(f.Folder.Exists("abort.txt"));
        QCOMPARE(f.Folder.Read("busy.txt"), QByteArray("busy\r\n"));
        // The finishing tick starts the folder watch and looks once at once.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Viewing->FinishStart());
        for (const char* m : {"abort.txt", "busy.txt", "TIMEOUT.txt"})
            QVERIFY2(!f.Folder.Exists(QString::fromLatin1(m)), m);
    }

    // A picture to locate is asked for only once busy.txt is written and the
    // count-down runs, and only for the scene shown then; a picture chosen
    // is shown.
    void aMissingPictureIsAskedForOnceTheStartIsOver()
    {
        MainWindowFixture f;
        QImage found(40, 30, QImage::Format_RGB32);
        found.fill(Qt::darkGreen);
        const QString foundPath = f.Folder.File("pictures/found.png");
        QVERIFY(found.save(foundPath));
        // A header that claims 40000 x 40000 pixels and holds none.
        QByteArray huge("BM", 2);
        // The file header is 14 bytes: "BM" and these 12, of which byte 10 holds the offset of the
        // pixels, 14 + 40 = 54. The info header follows in little-endian order: 28000000 is its
        // size of 40, 409c0000 is 0x9c40 = 40000 for width and height, then come 1 plane and 24
        // bits per pixel. The last 24 zero bytes complete the 54, so the file ends where the
        // pixels should begin.
        huge += QByteArray(12, '\0');
        huge[10] = 54;
        huge += QByteArray::fromHex("28000000"
                                    "409c0000409c0000"
                                    "01001800");
        huge += QByteArray(24, '\0');
        f.Folder.Write("pictures/huge.bmp", huge);
        // The two scenes fail differently: gone.jpg does not exist, while huge.bmp exists but
        // cannot be shown. Both must lead to the same question.
        SceneTable t(2);
        t[0].SceneName = QStringLiteral("First");
        t[0].PicName = f.Folder.File("pictures/gone.jpg");
        t[1].SceneName = QStringLiteral("Second");
        t[1].PicName = f.Folder.File("pictures/huge.bmp");
        const QString plant = f.Folder.File("plant.zvq");
        WriteProjectFile(plant, t, 2, 15);

        // Scene "second" is chosen, so the start passes over the first scene and its missing
        // picture. The time-out of 5 is there to show that the count-down waits for FinishStart().
        frmMain& w = f.Start(plant + ",second,,,,5");
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
        QVERIFY(f.Plat.Messages.isEmpty());
        QCOMPARE(f.Folder.Read("busy.txt"), QByteArray("busy\r\n"));
        QVERIFY(!w.tmrTimeOut->isActive());

        f.Plat.OpenFileNames.push_back(foundPath);
        w.Viewing->FinishStart();
        QVERIFY(w.tmrTimeOut->isActive());
        // The first scene was left before the start was over: only the second is asked for.
        QCOMPARE(f.Plat.Messages.size(), 2);
        QCOMPARE(f.Plat.Messages[0],
                 "Locate the picture file: " + f.Folder.File("pictures/huge.bmp"));
        QVERIFY(f.Plat.Messages[1].startsWith(QStringLiteral("Reminder: ")));
        QCOMPARE(w.CurrentScenes[1].PicName, foundPath);
        // Sizes are in twips, 15 to a pixel: the 40 pixel wide found.png gives 600.
        QCOMPARE(w.PictureWidth, 40.0f * 15);
        QVERIFY(f.Plat.AllUsed());
    }

    void sceneSizeAndOrderFields_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::addColumn<int>("scene");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("scene by name, any case") << ",pump room" << 1 << 8730.0 << 8700.0;
        QTest::newRow("empty scene field, SMALL") << ",,SMALL" << 0 << 6450.0 << 6600.0;
        // The size must match without its leading space, and a scene name that matches nothing
        // falls back to scene 0. The height is 8350 here but 8700 in the first row, whose command
        // line stops before the size field.
        QTest::newRow("space before small is Large") << ",x, small" << 0 << 8730.0 << 8350.0;
        QTest::newRow("huge") << ",Valves,huge" << 2 << 12300.0 << 10350.0;
    }
    void sceneSizeAndOrderFields()
    {
        QFETCH(QString, rest);
        QFETCH(int, scene);
        QFETCH(double, width);
        QFETCH(double, height);
        ViewerFixture f;
        frmMain& w = f.Viewer(rest);
        QCOMPARE(int(w.CurrentSceneIndex), scene);
        QCOMPARE(w.WindowWidth, width);
        QCOMPARE(w.WindowHeight, height);
    }

    void onTopCornerAndCountDown()
    {
        ViewerFixture f;
        frmMain& w = f.Viewer(",,,ONTOP,LR,5");
        QCOMPARE(f.Plat.TopmostCalls, QList<bool>{true});
        QVERIFY(w.mnuOnTop->isChecked());
        // The window stays hidden until FinishStart() has put it in its corner, so the operator
        // does not see it jump.
        QVERIFY(w.Viewing->StartsHidden() && w.isHidden());
        QCOMPARE(w.Viewing->WaitingCorner(), std::optional(Corner::LowerRight));
        QVERIFY(w.Viewer->TimeOutEnabled);
        // One tick more than the seconds: the first tick shows the full 5, and the sixth shows 0
        // and ends the program.
        QCOMPARE(w.Viewer->TimeOutTicks, qint16(6));
        QVERIFY(!w.txtTimeOut->isHidden());

        w.Viewing->FinishStart();
        QVERIFY(!w.Viewing->StartsHidden() && w.isVisible());
        QVERIFY(!w.Viewing->WaitingCorner());
        // Lower right means screen size less window size, in twips: 15360 - 8730 = 6630 from the
        // left and 11520 - 8350 = 3170 from the top. The screen is thus 1024 x 768 pixels at 15
        // twips each.
        QCOMPARE(w.WindowLeft, 15360.0 - 8730.0);
        QCOMPARE(w.WindowTop, 11520.0 - 8350.0);
        QVERIFY(w.tmrTimeOut->isActive());

        QStringList shown;
        for (int i = 0; i < 5; ++i) {
            w.Viewing->tmrTimeOut_Timer();
            shown << w.txtTimeOut->text();
        }
        QCOMPARE(shown, (QStringList{"Time remaining: 5", "Time remaining: 4", "Time remaining: 3",
                                     "Time remaining: 2", "Time remaining: 1"}));
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Viewing->tmrTimeOut_Timer());
        QCOMPARE(w.txtTimeOut->text(), QStringLiteral("Time remaining: 0"));
        QCOMPARE(f.Folder.Read("TIMEOUT.txt"), QByteArray("timeout\r\n"));
        QVERIFY(!f.Folder.Exists("busy.txt"));
    }

    // A marker's place may hold a link planted by anyone who can write the
    // program folder: the marker replaces it and never writes its target.
    void markersReplaceAPlantedLink()
    {
        ViewerFixture f;
        f.Folder.Write("target.txt", "precious");
        // Writing through either link would overwrite target.txt, which the last check would
        // notice.
        for (const char* marker : {"busy.txt", "TIMEOUT.txt"})
            QVERIFY(QFile::link(f.Folder.File("target.txt"), f.Folder.File(marker)));
        // A time-out of 0 ends the viewer on its first tick, so both markers are written in this
        // one short run.
        frmMain& w = f.Viewer(",,,,,0");
        QCOMPARE(f.Folder.Read("busy.txt"), QByteArray("busy\r\n"));
        QVERIFY(!QFileInfo(f.Folder.File("busy.txt")).isSymLink());
        w.Viewing->FinishStart();
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Viewing->tmrTimeOut_Timer());
        QCOMPARE(f.Folder.Read("TIMEOUT.txt"), QByteArray("timeout\r\n"));
        QCOMPARE(f.Folder.Read("target.txt"), QByteArray("precious"));
    }

    void demoNavigation()
    {
        ViewerFixture f;
        frmMain& w = f.Viewer(",,,,,,demo");
        QCOMPARE(w.LaunchMode, QStringLiteral("demo"));
        QVERIFY(w.cmdOK->isHidden());
        QVERIFY(!w.cmdDemoBack->isHidden() && !w.cmdDemoForward->isHidden());
        QCOMPARE(w.TwipsOf(w.cmdDemoForward).topLeft(), QPointF(2895, 0));
        w.Viewing->FinishStart();
        QVERIFY(!w.cmdDemoBack->isEnabled() && w.cmdDemoForward->isEnabled());
        // click() does nothing on a disabled button, so each step also proves that the button was
        // enabled when it was needed.
        w.cmdDemoForward->click();
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
        QVERIFY(w.cmdDemoBack->isEnabled() && w.cmdDemoForward->isEnabled());
        w.cmdDemoForward->click();
        QCOMPARE(w.CurrentSceneIndex, qint16(2));
        QVERIFY(!w.cmdDemoForward->isEnabled());
        w.cmdDemoBack->click();
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
        QVERIFY(w.cmdDemoForward->isEnabled());
        w.cmdDemoBack->click();
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        QVERIFY(!w.cmdDemoBack->isEnabled());
    }

    void demoWithOneSceneOrStartingAtTheLast()
    {
        ViewerFixture one({"Only"});
        frmMain& a = one.Viewer(",,,,,,DEMO");
        a.Viewing->FinishStart();
        QVERIFY(!a.cmdDemoBack->isEnabled() && !a.cmdDemoForward->isEnabled());

        ViewerFixture three;
        // Starting at the last scene must set the buttons from the scene shown, not from an
        // assumed first one.
        frmMain& b = three.Viewer(",valves,,,,,DEMO");
        b.Viewing->FinishStart();
        QVERIFY(b.cmdDemoBack->isEnabled() && !b.cmdDemoForward->isEnabled());
    }

    void theDemoProjectFindsItsSamplePictures()
    {
        MainWindowFixture f;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(f.Folder.File("pictures/sample pictures/step1.png"));
        SceneTable t{Scene{}};
        t[0].SceneName = QStringLiteral("Step 1");
        // The stored folder is not where the picture lies. Only the name step1.png agrees with the
        // file saved under pictures/sample pictures, so that is what the search has to go by.
        t[0].PicName = QStringLiteral("C:\\Demo\\step1.png");
        const QString demo = f.Folder.File("zvqs/demomodefile.zvq");
        WriteProjectFile(demo, t, 1, 15);
        frmMain& w = f.Start(demo + ",,,,,,DEMO");
        QVERIFY(f.Plat.Messages.isEmpty());  // no "Locate the picture file"
        QCOMPARE(w.PictureWidth, 40.0f * 15);
    }

    void locator_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("listHeight");
        // The list follows the window height: it is 900 twips shorter here (9300 - 8400) and 897
        // shorter in the other two rows.
        QTest::newRow("HUGE") << "HUGE" << 15000.0 << 9300.0 << 8400.0;
        QTest::newRow("small") << "small" << 9150.0 << 5450.0 << 4553.0;
        QTest::newRow("any other size") << "x" << 11450.0 << 7250.0 << 6353.0;
    }
    void locator()
    {
        QFETCH(QString, size);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, listHeight);
        ViewerFixture f;
        frmMain& w = f.Viewer(",," + size + ",,,,LOCATOR,Line 4");
        QCOMPARE(w.WindowWidth, width);
        QCOMPARE(w.WindowHeight, height);
        QCOMPARE(w.TwipsOf(w.lstSceneNames).height(), listHeight);
        QCOMPARE(w.windowTitle(), QStringLiteral("Line 4"));
        QVERIFY(w.lstSceneNames->isEnabled());
        QVERIFY(!w.cmdSceneSearch->isHidden());
        QCOMPARE(w.TwipsOf(w.cmdSceneSearch).left(), 1970.0);
        QVERIFY(w.txtInfoRead->isHidden() && w.txtOperatorMsg->isHidden());
        QVERIFY(w.cmdOK->isHidden() && w.cmdDemoBack->isHidden());
    }

    // A time-out that cannot be read gives a viewer without a time-out, but
    // with its OK button, launch mode and busy.txt; the controller's log is told.
    void anUnreadableTimeOutGivesNone_data()
    {
        QTest::addColumn<QString>("field");
        // Each row is text that a lenient conversion could take for a number: " 2" once trimmed,
        // "1e1" as 10 and "-5" as a signed value. The word is the plain case.
        QTest::newRow("word") << "abc";
        QTest::newRow("leading space") << " 2";
        QTest::newRow("exponent") << "1e1";
        QTest::newRow("negative") << "-5";
    }
    void anUnreadableTimeOutGivesNone()
    {
        QFETCH(QString, field);
        ViewerFixture f;
        // Must be set before the viewer starts, as the warning comes during the start. Qt Test
        // fails the test if the announced message never arrives.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("The time-out \"%1\" is not a "
                                                                     "number of seconds; the "
                                                                     "viewer has none.")
                                                          .arg(field)));
        frmMain& w = f.Viewer(",,,,," + field + ",,Line 4");
        QVERIFY(!w.Viewer->TimeOutEnabled && w.txtTimeOut->isHidden());
        QCOMPARE(w.txtTimeOut->text(), QStringLiteral("Timeout disabled"));
        QVERIFY(!w.cmdOK->isHidden());
        QCOMPARE(w.windowTitle(), QStringLiteral("Line 4"));
        QCOMPARE(f.Folder.Read("busy.txt"), QByteArray("busy\r\n"));
        w.Viewing->FinishStart();
        QVERIFY(!w.tmrTimeOut->isActive());
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    void aTimeOutTooLongToCountCountsTheLongest()
    {
        ViewerFixture f;
        QTest::ignoreMessage(QtWarningMsg, "The time-out \"40000\" is longer than 32766 seconds; "
                                           "the viewer counts down from 32766.");
        frmMain& w = f.Viewer(",,,,,40000,DEMO");
        QVERIFY(w.Viewer->TimeOutEnabled);
        // The ticks are a qint16 and hold the seconds plus one, so 32766 seconds is the longest
        // count: 32766 + 1 = 32767, the largest value the type has.
        QCOMPARE(w.Viewer->TimeOutTicks, qint16(32767));
        QCOMPARE(w.LaunchMode, QStringLiteral("DEMO"));
        QVERIFY(f.Folder.Exists("busy.txt"));
        w.Viewing->FinishStart();
        w.Viewing->tmrTimeOut_Timer();
        QCOMPARE(w.txtTimeOut->text(), QStringLiteral("Time remaining: 32766"));
        // The whole count shows: the box is as wide as its text needs.
        const int needed = w.txtTimeOut->fontMetrics().horizontalAdvance(w.txtTimeOut->text());
        QVERIFY2(w.txtTimeOut->contentsRect().width() - 4 > needed,
                 qPrintable(QStringLiteral("%1 px for %2").arg(w.txtTimeOut->width()).arg(needed)));
    }

    // The controller waits for busy.txt in vain: the log is told at once, the
    // operator once the start is over, and the viewer still works.
    void aBusyMarkerThatCannotBeWrittenIsToldOnce()
    {
        ViewerFixture f;
        // A folder of that name takes the marker's place, so opening busy.txt for writing fails
        // whatever the user's rights are.
        QVERIFY(QDir().mkpath(f.Folder.File("busy.txt")));
        const QString told = "Cannot write busy.txt in " + f.Folder.Path() + "\r\n";
        // The path is escaped because it may hold characters with a meaning in a pattern. The
        // closing .+ demands some reason after the line break.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(told) + ".+"));
        frmMain& w = f.Viewer();
        QVERIFY(f.Plat.Messages.isEmpty());
        w.Viewing->FinishStart();
        QCOMPARE(f.Plat.Messages.size(), 1);
        QVERIFY2(f.Plat.Messages[0].startsWith(told) && f.Plat.Messages[0].size() > told.size(),
                 qPrintable(f.Plat.Messages[0]));
        QVERIFY(!w.cmdOK->isHidden());
    }

    // A viewer with nothing to show ends once "Cannot open" is confirmed,
    // without busy.txt, and with a status that tells the controller.
    void aFileThatDoesNotOpenEndsTheViewer()
    {
        MainWindowFixture missing;
        // The exception comes out of Start() itself, so a failed open never reaches FinishStart().
        QVERIFY_THROWS_EXCEPTION(ProgramEnded,
                                 missing.Start(missing.Folder.File("gone.zvq") + ",,SMALL"));
        QCOMPARE(missing.Plat.EndStatus, FailedStartStatus);
        QVERIFY(!missing.Folder.Exists("busy.txt"));
        QCOMPARE(missing.Plat.Messages.size(), 1);
        QVERIFY(missing.Plat.Messages[0].startsWith(QStringLiteral("Cannot open ")));

        // A path of a megabyte is cut in its middle, so the box fits the screen.
        MainWindowFixture huge;
        // 1 << 20 is 1048576 letters. The message must keep the first 100 characters of the path,
        // which are the slash and 99 letters, and its end with the file name, all in under 400
        // characters.
        const QString path = "/" + QString(1 << 20, u'd') + "/plant.zvq";
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, huge.Start(path));
        // value(0) gives an empty string when there is no message, so the checks below fail
        // instead of reading past the list.
        const QString message = huge.Plat.Messages.value(0);
        QVERIFY(message.startsWith("Cannot open " + path.left(100) + "..."));
        QVERIFY(message.contains(QStringLiteral("/plant.zvq\r\n")));
        QVERIFY2(message.size() < 400, qPrintable(QString::number(message.size())));
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc code has to be included after the class it
// describes.
QUORVANE_TEST(ViewerStartTest)
#include "ViewerStartTest.moc"
