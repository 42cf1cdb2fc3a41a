#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "../documents/DocumentsFixture.h"
#include "../viewer/ViewerFixture.h"
#include "TestRegistry.h"
#include "model/AppState.h"
#include "session/CommandFacts.h"
#include "shell/RecentFiles.h"
#include "shell/RecentFilesController.h"
#include "viewer/ViewerController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The File menu as the user opens it.
QStringList RecentMenu(frmMain& w)
{
    emit w.mnuFile->aboutToShow();
    QStringList items;
    for (QAction* a : w.Recent->mnuOpenRecent->actions())
        items << (a->isSeparator() ? QStringLiteral("-")
                                   : a->text() + (a->isEnabled() ? "" : " (greyed)"));
    return items;
}

}  // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { WriteRecentFiles({}); }

    void theListIsKeptInATestsOwnConfiguration()
    {
        QVERIFY(!PrivateConfigurationFolder().isEmpty());
        QVERIFY(RecentFilesStore().startsWith(PrivateConfigurationFolder() + "/Quorvane/"));
    }

    // Opened by the dialog, dropped or handed over, and saved under a new
    // name: most recent first, kept for the next run.
    void filesOpenedAndSavedAreListed()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        QCOMPARE(RecentMenu(w), QStringList{"&Clear List (greyed)"});
        const QString a = f.Project("jobs/alpha.zvq", {"One"});
        const QString b = f.Project("jobs/b&b.zvq", {"Two"});
        QVERIFY(f.Open(a));
        w.Files->OpenForEditing({b});
        f.Plat.SaveFileNames.push_back(f.Folder.File("jobs/gamma.zvq"));
        w.mnuSaveAsProject->trigger();
        const QString c = f.Folder.File("jobs/gamma.zvq");
        QVERIFY(QFile::exists(c));
        QCOMPARE(RecentMenu(w),
                 (QStringList{"&1 gamma.zvq", "&2 b&&b.zvq", "&3 alpha.zvq", "-", "&Clear List"}));
        QCOMPARE(w.Recent->mnuRecentFileArray[1]->toolTip(), b);
        QVERIFY(w.Recent->mnuOpenRecent->toolTipsVisible());
        QCOMPARE(ReadRecentFiles(), (QStringList{c, b, a}));

        // Saving again puts the file first again.
        w.FileTabs->setCurrentIndex(0);
        w.mnuSaveProject->trigger();
        QCOMPARE(ReadRecentFiles(), (QStringList{a, c, b}));

        // The next run finds the list.
        DocumentsFixture next;
        QCOMPARE(RecentMenu(next.W()).first(), QStringLiteral("&1 alpha.zvq"));
    }

    void missingFilesAreGreyedWithTheirPath()
    {
        DocumentsFixture f;
        const QString a = f.Project("jobs/alpha.zvq", {"One"});
        const QString gone = f.Folder.File("jobs/gone.zvq");
        WriteRecentFiles({gone, a});
        QCOMPARE(RecentMenu(f.W()),
                 (QStringList{"&1 gone.zvq (greyed)", "&2 alpha.zvq", "-", "&Clear List"}));
        QCOMPARE(f.W().Recent->mnuRecentFileArray[0]->toolTip(), gone);
    }

    // Choosing one is Open File without the dialog, with its checks and messages.
    void choosingOneOpensItAsOpenFile()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString a = f.Project("jobs/alpha.zvq", {"One"});
        const QString b = f.Project("jobs/beta.zvq", {"Two", "Three"});
        WriteRecentFiles({b, a});
        RecentMenu(w);
        w.Recent->mnuRecentFileArray[1]->trigger();
        QCOMPARE(f.Tabs(), QStringList{"alpha"});
        QCOMPARE(w.ActiveFileName, a);
        QCOMPARE(ReadRecentFiles(), (QStringList{a, b}));  // opened: first now
        QVERIFY(f.Plat.Messages.isEmpty());

        RecentMenu(w);
        w.Recent->mnuRecentFileArray[0]->trigger();  // alpha again
        QCOMPARE(f.Plat.Messages, QStringList{"That file is already open."});
        QCOMPARE(f.Tabs(), QStringList{"alpha"});

        // Gone between opening the menu and choosing: the open's own message.
        RecentMenu(w);
        QVERIFY(QFile::remove(b));
        w.Recent->mnuRecentFileArray[1]->trigger();
        QCOMPARE(f.Plat.Messages.size(), 2);
        QVERIFY(f.Plat.Messages.last().startsWith("Cannot open "));
        QCOMPARE(f.Tabs(), QStringList{"alpha"});

        // While Open File is off, so are the files.
        w.SetCommandAvailability(false, true);
        QVERIFY(!w.mnuOpenProject->isEnabled());
        QCOMPARE(RecentMenu(w).first(), QStringLiteral("&1 alpha.zvq (greyed)"));
    }

    void clearEmptiesTheList()
    {
        DocumentsFixture f;
        const QString a = f.Project("jobs/alpha.zvq", {"One"});
        WriteRecentFiles({a});
        RecentMenu(f.W());
        f.W().Recent->mnuClearRecent->trigger();
        QCOMPARE(ReadRecentFiles(), QStringList());
        QCOMPARE(RecentMenu(f.W()), QStringList{"&Clear List (greyed)"});
    }

    // A controller's viewer neither reads nor writes the list, also when the
    // mode key has made it an editor.
    // Built on a session alone with a plain File menu: the list is read when
    // the menu opens, a file that is gone is greyed by the controller's own
    // record of it, choosing one asks the hook to open it, and Clear empties it.
    void theControllerWorksWithoutAWindow()
    {
        TestFolder folder;
        folder.Write("jobs/alpha.zvq", "x");
        const QString alpha = folder.File("jobs/alpha.zvq");
        const QString gone = folder.File("jobs/gone.zvq");
        AppState session;
        QMenu file;
        QAction* tutorial = file.addAction(QStringLiteral("Open &Tutorial"));
        CommandFacts facts;
        QList<QStringList> opened;
        RecentFilesController recent(
            session, &file, tutorial, false,
            {.OpenFiles = [&](const QStringList& paths) { opened << paths; },
             .FactsNow = [&] { return facts; }});
        QCOMPARE(file.actions().indexOf(recent.mnuOpenRecent->menuAction()), 0);

        WriteRecentFiles({gone, alpha});
        emit file.aboutToShow();
        QCOMPARE(recent.mnuRecentFileArray.size(), 2);
        QVERIFY(!recent.mnuRecentFileArray[0]->isEnabled());
        QVERIFY(recent.mnuRecentFileArray[1]->isEnabled() && recent.mnuClearRecent->isEnabled());
        recent.mnuRecentFileArray[1]->trigger();
        QCOMPARE(opened, QList<QStringList>{{alpha}});

        // The file comes back: the next opening of the menu sees it; while
        // the file commands are off, nothing is offered.
        folder.Write("jobs/gone.zvq", "x");
        facts.FileCommandsAllowed = false;
        emit file.aboutToShow();
        QVERIFY(!recent.mnuRecentFileArray[0]->isEnabled());
        facts.FileCommandsAllowed = true;
        recent.UpdateItems(facts);
        QVERIFY(recent.mnuRecentFileArray[0]->isEnabled());

        // A viewer remembers nothing.
        session.ViewerMode = true;
        recent.RememberRecentFile(alpha);
        QCOMPARE(ReadRecentFiles(), (QStringList{gone, alpha}));
        session.ViewerMode = false;
        recent.RememberRecentFile(alpha);
        QCOMPARE(ReadRecentFiles(), (QStringList{alpha, gone}));

        recent.mnuClearRecent->trigger();
        QCOMPARE(ReadRecentFiles(), QStringList());
        QVERIFY(recent.mnuRecentFileArray.isEmpty() && !recent.mnuClearRecent->isEnabled());
    }

    void aControllersRunKeepsNoList()
    {
        ViewerFixture f;
        const QString kept = f.Folder.File("kept.zvq");
        WriteRecentFiles({kept});
        frmMain& w = f.Viewer();
        w.Viewing->FinishStart();
        QCOMPARE(ReadRecentFiles(), QStringList{kept});
        f.Plat.Answers.push_back(Platform::Answer::Ok);
        QTest::keyClick(w.txtOperatorMsg, Qt::Key_M,
                        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!w.ViewerMode);
        QCOMPARE(RecentMenu(w), QStringList{"&Clear List (greyed)"});
        w.Recent->RememberRecentFile(f.Plant);  // as an open or a save would
        QCOMPARE(ReadRecentFiles(), QStringList{kept});
    }
};

QUORVANE_TEST(RecentFilesTest)
#include "RecentFilesTest.moc"
