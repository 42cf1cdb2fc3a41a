/*
 * Checks the state a program start leaves behind, both inside the test process and by running the
 * real executable as a child. The in-process tests prepare a MainWindowFixture, whose Folder and
 * Plat supply the files and the screen, then call Start() and inspect the returned frmMain;
 * whatever the start reads must therefore be set before that call. A start that has to fail throws
 * ProgramEnded in process, while the child process reports on standard error and exits with
 * FailedStartStatus. Qt Test runs each function ending in _data first and then its namesake once
 * per row. Folder listings taken before and after a failed start show whether it changed any
 * files.
 */
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include "MainWindowFixture.h"
#include "TestRegistry.h"
#include "shell/StartUpController.h"
#include "shell/WebLinksController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The fatal check tests compare these texts word for word with what the start reports, so a change
// of wording in the program has to be repeated here.
const QString ScreenMessage =
    QStringLiteral("This program requires a minimum screen resolution of 800x600 pixels.");
const QString LinksMessage = QStringLiteral("Fatal Error: URLnames file missing.");
const QString ArrowMessage = QStringLiteral(
    "Cannot locate Arrow folder. The Arrow folder must reside in the same folder as this "
    "application.");

// Describes a folder as "name:size" strings, such as "stale_temp.bak:1" for a one-byte file, so
// that two states can be compared with QCOMPARE. QDir sorts by name by default, which keeps the
// order stable between calls. Subfolders appear as one entry and are not entered, and a change
// that leaves a file's size the same does not show.
QStringList FolderListing(const QString& path)
{
    QStringList all;
    QDir dir(path);
    for (const QFileInfo& f :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        all << f.fileName() + QLatin1Char(':') + QString::number(f.size());
    return all;
}

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    // Covers a normal start from end to end: leftover files, model, menus, buttons, hidden
    // widgets, timers and web links. QCOMPARE and QVERIFY return from the function on failure, so
    // the first mismatch hides all the later ones.
    void blankEditorState()
    {
        MainWindowFixture f;
        // Three lines with a visible, a hidden and an ampersand caption; the web link checks at
        // the end rely on this order.
        f.Folder.Write(QStringLiteral("URLNames.txt"),
                       "link one,True\r\nlink two,False\r\nhttp://a.example/?x=1&y=2,True\r\n");
        // Two names end in "_temp.bak" and one only in ".bak". The start must move the first two
        // and leave pump.bak alone, which shows that the suffix decides and not the extension.
        f.Folder.Write(QStringLiteral("pump_temp.bak"), "old swap");
        f.Folder.Write(QStringLiteral("New1_temp.bak"), "old swap");
        f.Folder.Write(QStringLiteral("pump.bak"), "not a swap file");
        frmMain& w = f.Start();

        // The earlier run's swap files are moved aside, and the user told once.
        QCOMPARE(f.Plat.Messages.size(), 1);
        QVERIFY(
            f.Plat.Messages[0].startsWith(QStringLiteral("Unsaved work left by an earlier run")));
        // A message about recovered work is no reason to stop, so the program must not have been
        // ended here.
        QCOMPARE(f.Plat.EndCount, 0);
        QVERIFY(!f.Folder.Exists(QStringLiteral("pump_temp.bak")));
        QVERIFY(!f.Folder.Exists(QStringLiteral("New1_temp.bak")));
        QVERIFY(f.Folder.Exists(QStringLiteral("pump.bak")));

        // The model
        QCOMPARE(w.FileTabs->count(), 1);
        QCOMPARE(w.FileTabs->tabText(0), QStringLiteral("None"));
        QVERIFY(!w.FileIsOpen());
        QCOMPARE(w.CurrentScenes.size(), 1);
        QCOMPARE(w.CurrentScenes[0].ArrowBound(), 0);
        QCOMPARE(w.CurrentScenes[0].TagBound(), 0);
        // The path list runs parallel to the tabs: the single "None" tab has one entry, an empty
        // path, rather than no entry at all.
        QCOMPARE(w.OpenFilePaths, QStringList{QString()});
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        QCOMPARE(w.DefaultArrowSize, QStringLiteral("100%"));
        QCOMPARE(w.DefaultArrowColor, QStringLiteral("Red"));
        QVERIFY(w.CheckmarkSearchResults);
        QCOMPARE(w.TagOffsetX, qint16(250));
        QCOMPARE(w.TagOffsetY, qint16(120));
        QCOMPARE(w.TwipsPerPixelX, qint16(15));
        QCOMPARE(w.OpenDialogFolder, f.Folder.Path() + QStringLiteral("/zvqs"));
        QCOMPARE(w.NewLine, QStringLiteral("\r\n"));
        QCOMPARE(w.PictureAreaWidth, qint16(8655));
        QCOMPARE(w.PictureAreaHeight, qint16(6255));
        // The blank scene already counts as one history step and the position is on it. That
        // leaves nothing to step to, in line with cmdBack and cmdForward being disabled below.
        QCOMPARE(w.History.HistoryCount, 1);
        QCOMPARE(w.History.HistoryPosition, qint16(1));
        QCOMPARE(w.lstSceneNames->count(), 0);

        // Menu marks
        QVERIFY(w.mnuDefault100->isChecked());
        QVERIFY(!w.mnuDefault75->isChecked() && !w.mnuDefault125->isChecked()
                && !w.mnuDefault200->isChecked());
        QVERIFY(w.mnuArrowRed->isChecked());
        QVERIFY(!w.mnuArrowGreen->isChecked() && !w.mnuArrowYellow->isChecked()
                && !w.mnuArrowBlue->isChecked());
        QVERIFY(w.mnuCheckMarkSearch->isChecked());
        QVERIFY(w.mnuNotOnTop->isChecked() && !w.mnuOnTop->isChecked());
        QVERIFY(w.mnuLarge->isChecked() && !w.mnuSmall->isChecked() && !w.mnuHuge->isChecked());
        // Whether this size is offered depends on the screen width, see screenWidths; the
        // fixture's own screen is wide enough for it.
        QVERIFY(w.mnuHuge->isEnabled());

        // What start-up disables, and what survives
        for (QAction* a : {w.mnuSaveProject,
                           w.mnuSaveAsProject,
                           w.mnuPrint,
                           w.mnuManagePictureList,
                           w.mnuAddArrow,
                           w.mnuAddTag,
                           w.mnuRenameScene,
                           w.mnuCopyScene,
                           w.mnuNewScene,
                           w.mnuDeleteScene,
                           w.mnuCopyBuffer,
                           w.mnuPasteBuffer,
                           w.mnuSearchScenes,
                           w.mnuSearchSceneInformation,
                           w.mnuRevertScene,
                           w.mnuZoomScene,
                           w.mnuUnZoomScene,
                           w.mnuInformation,
                           w.mnuFindNextCheckedBox,
                           w.mnuCheckMarkSearch,
                           w.mnuClearCheckBoxes,
                           w.mnublinking,
                           w.mnuDeleteArrow,
                           w.mnuRed,
                           w.mnuGreen,
                           w.mnuYellow,
                           w.mnuBlue,
                           w.mnusizearrow->menuAction(),
                           w.mnuRotateArrowUp,
                           w.mnuRotateArrowLeft,
                           w.mnuRotateArrowDown,
                           w.mnuRotateArrowRight,
                           w.mnuarrowtext,
                           w.mnuChangePictureLocations,
                           w.mnuArchiveManager})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        for (QPushButton* b : {w.cmdSave, w.cmdAddArrow, w.cmdTag, w.cmdUnZoom, w.cmdZoom,
                               w.cmdRevertScene, w.cmdBack, w.cmdForward})
            QVERIFY2(!b->isEnabled(), qPrintable(b->toolTip()));
        QVERIFY(!w.lstSceneNames->isEnabled());
        // These must stay usable with no project open, so a change that disables whole menus at
        // start-up would fail here.
        for (QAction* a :
             {w.mnuNewProject, w.mnuOpenProject, w.mnuCloseFile, w.mnuOpenTutorial, w.mnuExit,
              w.mnuShowFonts, w.mnuTextColor, w.mnuArrowBlue, w.mnuDefault200, w.mnuAddURL,
              w.mnuHuge, w.mnuOnTop, w.mnuLowerRight, w.mnuShowHelp, w.mnuAbout})
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QVERIFY(w.cmdOpenFile->isEnabled());
        QVERIFY(w.cmdWindowSize->isEnabled());

        // What start-up hides
        for (QWidget* c :
             {static_cast<QWidget*>(w.frmSceneSave),   static_cast<QWidget*>(w.lblSceneName),
              static_cast<QWidget*>(w.cmdAddURL),      static_cast<QWidget*>(w.cmdRenameScene),
              static_cast<QWidget*>(w.cmdSearch),      static_cast<QWidget*>(w.cmdUpdate),
              static_cast<QWidget*>(w.cmdArrowText),   static_cast<QWidget*>(w.cmdSaveScene),
              static_cast<QWidget*>(w.cmdNewPicPath),  static_cast<QWidget*>(w.cmdEditTag),
              static_cast<QWidget*>(w.cmdTagToolTip),  static_cast<QWidget*>(w.cmdDemoBack),
              static_cast<QWidget*>(w.cmdDemoForward), static_cast<QWidget*>(w.cmdLaunchArchive),
              static_cast<QWidget*>(w.cmdSceneSearch), static_cast<QWidget*>(w.lblTag[0]),
              static_cast<QWidget*>(w.imgArrow[0]),    static_cast<QWidget*>(w.lstSceneScreen),
              static_cast<QWidget*>(w.txtInfoScreen),  static_cast<QWidget*>(w.txtOperatorScreen),
              static_cast<QWidget*>(w.txtTimeOut),     static_cast<QWidget*>(w.cmdOK)})
            QVERIFY2(c->isHidden(), c->metaObject()->className());
        QVERIFY(!w.cmdWindowSize->isHidden());
        QVERIFY(!w.cmdCancel->isHidden());

        // Timers
        QVERIFY(w.Timer4->isActive());
        QCOMPARE(w.Timer4->interval(), 500);
        QVERIFY(w.Timer3->isActive());
        QCOMPARE(w.Timer3->interval(), 1);
        // The time-out timer already has its interval but must not run yet, so a later start()
        // without an argument ticks once a second.
        QVERIFY(!w.tmrTimeOut->isActive());
        QCOMPARE(w.tmrTimeOut->interval(), 1000);
        QVERIFY(!w.Timer1->isActive());

        // Web links: both arrays, item 0 blank, captions copied, "&" kept as typed
        QCOMPARE(w.WebLinks->mnuURLarray.size(), 4);
        QCOMPARE(w.WebLinks->mnuDeleteURLarray.size(), 4);
        QCOMPARE(WebLinksController::LinkCaption(w.WebLinks->mnuURLarray[0]), QStringLiteral(" "));
        QCOMPARE(WebLinksController::LinkCaption(w.WebLinks->mnuURLarray[1]),
                 QStringLiteral("link one"));
        QVERIFY(w.WebLinks->mnuURLarray[1]->isVisible()
                && w.WebLinks->mnuDeleteURLarray[1]->isVisible());
        QVERIFY(!w.WebLinks->mnuURLarray[2]->isVisible()
                && !w.WebLinks->mnuDeleteURLarray[2]->isVisible());
        QCOMPARE(WebLinksController::LinkCaption(w.WebLinks->mnuURLarray[3]),
                 QStringLiteral("http://a.example/?x=1&y=2"));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(WebLinksController::LinkCaption(w.WebLinks->mnuDeleteURLarray[k]),
                     WebLinksController::LinkCaption(w.WebLinks->mnuURLarray[k]));
    }

    void scrollStateOfTheEmptyCanvas()
    {
        MainWindowFixture f;
        frmMain& w = f.Start();
        // A reference into CurrentScenes, valid only as long as the list is not changed.
        const Scene& s = w.CurrentScenes[0];
        // The scroll range follows the picture area of the blank state: 8655 wide gives a
        // horizontal minimum of -8655, and 6255 high gives a vertical maximum of 6255.
        QCOMPARE(w.hsbMovePicHoriz->minimum(), -8655);
        QCOMPARE(w.hsbMovePicVert->maximum(), 6255);
        QCOMPARE(s.VertMax, qint16(6255));
        QCOMPARE(s.HorizValue, 0);
        QCOMPARE(s.HorizMax, qint16(w.hsbMovePicHoriz->maximum()));
        QCOMPARE(w.CurrentPicturePath, QString());
    }

    void fatalChecks_data()
    {
        QTest::addColumn<int>("screenPixels");
        QTest::addColumn<int>("tpp");
        QTest::addColumn<bool>("links");
        QTest::addColumn<bool>("arrows");
        QTest::addColumn<QString>("message");
        // The limit is applied in twips and not in pixels. 799 pixels at 15 twips are 11985, just
        // under the 12000 that screenWidths accepts. In the next row the screen does have 800x600
        // pixels, but at 12 twips that is only 9600 by 7200, and it is refused.
        QTest::newRow("screen 799 px") << 799 << 15 << true << true << ScreenMessage;
        QTest::newRow("800 px at 12 twips") << 800 << 12 << true << true << ScreenMessage;
        // With everything wrong at once only the screen message may appear. Together with "links
        // before arrows" this fixes the order of the checks: screen, link file, arrow folder.
        QTest::newRow("screen first, then links") << 640 << 15 << false << false << ScreenMessage;
        QTest::newRow("no URLNames.txt") << 1024 << 15 << false << true << LinksMessage;
        QTest::newRow("links before arrows") << 1024 << 15 << false << false << LinksMessage;
        QTest::newRow("no arrow folder") << 1024 << 15 << true << false << ArrowMessage;
    }
    void fatalChecks()
    {
        QFETCH(int, screenPixels);
        QFETCH(int, tpp);
        QFETCH(bool, links);
        QFETCH(bool, arrows);
        QFETCH(QString, message);
        MainWindowFixture f;
        f.Plat.Tpp = tpp;
        // The platform reports its screen size in twips, so the pixel figures of the table are
        // multiplied by the twips per pixel.
        f.Plat.Screen = QSize(screenPixels * tpp, 600 * tpp);
        if (!links)
            QFile::remove(f.Folder.File(QStringLiteral("URLNames.txt")));
        if (!arrows)
            QDir(f.Folder.File(QStringLiteral("arrows"))).removeRecursively();
        f.Folder.Write(QStringLiteral("stale_temp.bak"), "x");
        // Taken after the removals and after the stale file was written, so the only difference
        // left to find is what the start itself does.
        const QStringList before = FolderListing(f.Folder.Path());
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, f.Start());
        // The stale swap file was moved aside (and the user told) before the check.
        QCOMPARE(f.Plat.Messages.size(), 2);
        QVERIFY(
            f.Plat.Messages[0].startsWith(QStringLiteral("Unsaved work left by an earlier run")));
        QCOMPARE(f.Plat.Messages[1], message);
        // The buttons are recorded in parallel to the messages; index 1 is the fatal message,
        // which offers nothing but OK.
        QCOMPARE(f.Plat.MessageButtons.value(1), Platform::Buttons::Ok);
        QCOMPARE(f.Plat.EndCount, 1);
        QCOMPARE(f.Plat.EndStatus, FailedStartStatus);
        // Only the stale swap file moved: the check ended the program, nothing was written.
        QStringList expected = before;
        // The size in this string is that of the "x" written above and has to change along with
        // it.
        expected.removeAll(QStringLiteral("stale_temp.bak:1"));
        QStringList after = FolderListing(f.Folder.Path());
        // Exactly one new entry named "recovered" may exist. It is matched by name alone, since
        // its size is not known here, and is then taken out so that the rest can be compared as a
        // whole.
        QCOMPARE(after.filter(QRegularExpression(QStringLiteral("^recovered:"))).size(), 1);
        after.removeIf([](const QString& e) { return e.startsWith(QStringLiteral("recovered:")); });
        QCOMPARE(after, expected);
    }

    void screenWidths_data()
    {
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("tpp");
        QTest::addColumn<bool>("hugeEnabled");
        // 12000 twips is the smallest width that starts. The largest window size needs 15360,
        // which is 1024 pixels at 15 twips, so 15359 is one twip short. At 12 twips the same 1024
        // pixels give only 12288: enough to start, but not for that size.
        QTest::newRow("exactly 12000") << 12000 << 15 << false;
        QTest::newRow("15359") << 15359 << 15 << false;
        QTest::newRow("15360") << 15360 << 15 << true;
        QTest::newRow("1024 px at 12 twips") << 1024 * 12 << 12 << false;
    }
    void screenWidths()
    {
        QFETCH(int, widthTwips);
        QFETCH(int, tpp);
        QFETCH(bool, hugeEnabled);
        MainWindowFixture f;
        f.Plat.Tpp = tpp;
        f.Plat.Screen = QSize(widthTwips, 9000);
        frmMain& w = f.Start();
        // No message at all means that the width passed the screen check and that no leftover swap
        // files were found.
        QVERIFY(f.Plat.Messages.isEmpty());
        QCOMPARE(w.mnuHuge->isEnabled(), hugeEnabled);
        QCOMPARE(w.TwipsPerPixelX, qint16(tpp));
    }

    // Runs StartUp a second time on a window that is already in use. Project state and defaults
    // must return to their first values, while the window's size class, size and place stay as the
    // user set them.
    void runAgainAfterTheLastCloseKeepsTheWindow()
    {
        MainWindowFixture f;
        f.Folder.Write(QStringLiteral("URLNames.txt"), "a,True\r\n");
        frmMain& w = f.Start();
        w.mnuArrowBlue->trigger();
        w.mnuDefault200->trigger();
        QCOMPARE(w.DefaultArrowColor, QStringLiteral("Blue"));
        w.mnuSmall->trigger();
        w.mnuUpperLeft->trigger();
        // Start-up leaves this action disabled, and QAction::trigger() does nothing on a disabled
        // action, so the mark could not be switched off without this line.
        w.mnuCheckMarkSearch->setEnabled(true);
        w.mnuCheckMarkSearch->trigger();
        QVERIFY(!w.CheckmarkSearchResults);
        w.FileTabs->setTabText(0, QStringLiteral("pump"));
        w.FileTabs->addTab(QStringLiteral("other"));
        // Registers pump_temp.bak as a swap file of this run. The second start removes that one
        // but must leave other_temp.bak, which no tab here has claimed; a first start would have
        // moved both aside.
        w.Files->AssignSwapName(0, QStringLiteral("pump.zvq"));  // this run's own
        f.Folder.Write(QStringLiteral("pump_temp.bak"), "swap");
        f.Folder.Write(QStringLiteral("other_temp.bak"), "another run's");
        // The first link turns from shown to hidden and a second one is added, so both the reuse
        // of an existing item and the growth of the arrays are exercised.
        f.Folder.Write(QStringLiteral("URLNames.txt"), "a,False\r\nb,True\r\n");

        // StartUp is called directly, since Start() belongs to a first run. The flag is up only
        // for the length of the call and marks it as following a close.
        w.ClosingFile = true;
        w.Lifecycle->StartUp();
        w.ClosingFile = false;

        QCOMPARE(w.DefaultArrowColor, QStringLiteral("Red"));
        QCOMPARE(w.DefaultArrowSize, QStringLiteral("100%"));
        QVERIFY(w.mnuArrowRed->isChecked() && !w.mnuArrowBlue->isChecked());
        QVERIFY(w.mnuDefault100->isChecked() && !w.mnuDefault200->isChecked());
        QVERIFY(w.CheckmarkSearchResults && w.mnuCheckMarkSearch->isChecked());
        QCOMPARE(w.FileTabs->count(), 1);
        QCOMPARE(w.FileTabs->tabText(0), QStringLiteral("None"));
        QVERIFY(!f.Folder.Exists(QStringLiteral("pump_temp.bak")));
        QVERIFY(f.Folder.Exists(QStringLiteral("other_temp.bak")));
        // Size class, size and place stay.
        QVERIFY(w.mnuSmall->isChecked());
        // The measures belong to the small size class chosen above, and the zero position to
        // mnuUpperLeft. A full reset would instead bring back the large class with its picture
        // width of 8655.
        QCOMPARE(w.WindowWidth, 9165.0);
        QCOMPARE(w.WindowHeight, 7000.0);
        QCOMPARE(w.WindowLeft, 0.0);
        QCOMPARE(w.WindowTop, 0.0);
        QCOMPARE(w.PictureAreaWidth, qint16(6375));
        // The same link items take caption and visibility from the file again.
        QCOMPARE(w.WebLinks->mnuURLarray.size(), 3);
        QVERIFY(!w.WebLinks->mnuURLarray[1]->isVisible());
        QCOMPARE(WebLinksController::LinkCaption(w.WebLinks->mnuURLarray[2]), QStringLiteral("b"));
        QCOMPARE(WebLinksController::LinkCaption(w.WebLinks->mnuDeleteURLarray[2]),
                 QStringLiteral("b"));
    }

    // The real program, started in an empty folder: the message, an end that
    // a script can tell from a normal one, and nothing written.
    void realProcessEndsOnAFatalCheck_data()
    {
        QTest::addColumn<bool>("links");
        QTest::addColumn<QString>("message");
        QTest::newRow("no URLNames.txt") << false << LinksMessage;
        QTest::newRow("no arrow folder") << true << ArrowMessage;
    }
    void realProcessEndsOnAFatalCheck()
    {
        QFETCH(bool, links);
        QFETCH(QString, message);
        TestFolder folder(TestFolder::Empty);
        // An empty link file is a valid list without links. It gets the program past the link
        // check, so that the missing arrow folder is what ends it.
        if (links)
            folder.Write(QStringLiteral("URLNames.txt"), "");
        const QStringList before = FolderListing(folder.Path());
        QProcess p;
        QProcessEnvironment env = folder.ProgramEnvironment();
        p.setProcessEnvironment(env);
        // The program gets no arguments; this test hands it only the environment built by the
        // folder.
        p.start(QStringLiteral(QUORVANE_EXE), {});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(QString::fromLocal8Bit(p.readAllStandardError()).contains(message));
        // NormalExit rules out a crash, and the exit code then tells a refused start from an
        // ordinary end. Both values are meaningful only once the process has finished.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), FailedStartStatus);
        QCOMPARE(FolderListing(folder.Path()), before);
    }

    // A link list that is no regular file, or is far too large, ends the start
    // with the reason, at once: it must not hang on a FIFO or fill the memory.
    void realProcessEndsOnAnUnusableLinkList_data() { AddOddFileRows("larger than 16 MB"); }
    void realProcessEndsOnAnUnusableLinkList()
    {
        QFETCH(int, odd);
        QFETCH(QString, reason);
        TestFolder folder;
        const QString path = folder.File(QStringLiteral("URLNames.txt"));
        QVERIFY(MakeOddFile(path, OddFile(odd)));
        QProcess p;
        // A failing QVERIFY returns at once, possibly with the program still blocked on the odd
        // file. The guard is declared after the process and the folder, so it runs before either
        // is destroyed and the child is gone by then.
        const auto stop = qScopeGuard([&] {
            p.kill();
            p.waitForFinished(5000);
        });
        QProcessEnvironment env = folder.ProgramEnvironment();
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUORVANE_EXE), {});
        QVERIFY(p.waitForFinished(20000));
        // An unusable file gives the same first line as a missing one, followed by a second line
        // with the path and the reason. Searching with contains() tolerates other output around
        // it.
        QVERIFY(QString::fromLocal8Bit(p.readAllStandardError())
                    .contains(LinksMessage + "\r\n" + path + ": " + reason));
    }
};

QUORVANE_TEST(StartUpTest)
#include "StartUpTest.moc"
