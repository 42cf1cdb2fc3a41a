/*
 * Follows a user's web links from URLNames.txt into two menus and back to the file, and compares
 * the exact bytes written, addresses opened and messages shown. One test gives the controller
 * plain menus and recording hooks; the others build a main window over a temporary folder and a
 * scripted platform of their own. A test that needs a certain list writes it before starting the
 * window, because start-up reads it. A menu position is also a list position: item 0 is blank and
 * link n of the file is item n.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QTest>

#include "MainWindowFixture.h"
#include "TestRegistry.h"
#include "model/AppState.h"
#include "shell/WebLinks.h"
#include "shell/StartUpController.h"
#include "shell/WebLinksController.h"

using namespace quorvane;
using namespace quorvane::test;

// Qt Test runs each private slot as a test, and takes a slot whose name ends in _data as the
// source of rows for the test it is named after.
class WebLinksWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Built on a session alone, with plain menus and hooks that record: the
    // list file fills both submenus, Add URL asks for the panel, and the link
    // typed there takes a deleted link's slot, is written and closes the panel.
    void theControllerWorksWithoutAWindow()
    {
        TestFolder folder;
        folder.Write("URLNames.txt", "www.example.com,True\r\nold.example,False\r\n");
        ScriptedPlatform plat(folder.Path());
        AppState session;
        QMenu goTo, deleteMenu;
        QList<PanelUse> opened;
        int closed = 0;
        // The hooks capture opened and closed by reference, so both are declared before the
        // controller and outlive it.
        WebLinksController links(
            session, plat, &goTo, &deleteMenu, QStringLiteral("Quorvane"),
            {.OpenPanel = [&](const PanelOpening& opening) { opened << opening.Use; },
             .ClosePanel = [&] { ++closed; }});
        links.LoadWebLinkList(true);
        QCOMPARE(links.Links(),
                 (QList<WebLink>{{"www.example.com", true}, {"old.example", false}}));
        // Three actions for two links: the blank item and one for each row. The deleted link keeps
        // its action and is only hidden, which leaves its slot free for the next link added.
        QCOMPARE(goTo.actions().size(), 3);
        QCOMPARE(deleteMenu.actions().size(), 3);
        QVERIFY(goTo.actions()[1]->isVisible() && !goTo.actions()[2]->isVisible());
        goTo.actions()[1]->trigger();
        QCOMPARE(plat.OpenedAddresses, QList<QUrl>{QUrl("http://www.example.com")});

        // Choosing Add URL only asks for the panel. Nothing is closed until the typed link comes
        // back through cmdAddURL_Click.
        links.mnuAddURL_Click();
        QCOMPARE(opened, QList<PanelUse>{PanelUse::AddURL});
        QCOMPARE(closed, 0);
        links.cmdAddURL_Click(QStringLiteral("https://new.example/?a=1&b=2\n"));
        QCOMPARE(closed, 1);
        // The trailing line feed is gone and the new link stands in row 2 in place of old.example,
        // so the menus stay at three actions.
        QCOMPARE(folder.Read("URLNames.txt"),
                 QByteArray("www.example.com,True\r\nhttps://new.example/?a=1&b=2,True\r\n"));
        QCOMPARE(goTo.actions().size(), 3);
        QVERIFY(deleteMenu.actions()[2]->isVisible());
        // A Qt menu reads a single & as the mark of a shortcut letter, so the item's text doubles
        // it, while the file holds the address with one.
        QCOMPARE(deleteMenu.actions()[2]->text(), QStringLiteral("https://new.example/?a=1&&b=2"));

        // Deleting hides the link in both menus and turns its flag to False. The row stays in the
        // file, so link 2 keeps its position.
        deleteMenu.actions()[1]->trigger();
        QVERIFY(!goTo.actions()[1]->isVisible() && !deleteMenu.actions()[1]->isVisible());
        QVERIFY(folder.Read("URLNames.txt").startsWith("www.example.com,False\r\n"));
        QVERIFY(plat.Messages.isEmpty());

        // Without the list file the start cannot go on.
        QFile::remove(folder.File("URLNames.txt"));
        // The messages were empty until here and are compared as a whole list, so the error must
        // be shown exactly once before the exception leaves the call.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, links.LoadWebLinkList(false));
        QCOMPARE(plat.Messages, QStringList{"Fatal Error: URLnames file missing."});
    }

    // Row 2 starts out deleted, so the first link added takes item 2. No deleted slot is left
    // then, and the second add grows the array from 3 items to 4.
    void addReusesADeletedSlotThenAppends()
    {
        MainWindowFixture f;
        f.Folder.Write("URLNames.txt", "link one,True\r\nlink two,False\r\n");
        frmMain& w = f.Start();
        w.mnuAddURL->trigger();
        QVERIFY(!w.frmSceneSave->isHidden() && !w.cmdAddURL->isHidden());
        QVERIFY(w.cmdAddURL->isDefault());
        QVERIFY(w.lblSceneName->text().startsWith(QStringLiteral("Example: ")));
        w.txtSceneSave->setPlainText(QStringLiteral("https://a.example/?x=1&y=2"));
        QTest::keyClick(w.txtSceneSave, Qt::Key_Return);  // Enter presses Add URL
        QCOMPARE(f.Folder.Read("URLNames.txt"),
                 QByteArray("link one,True\r\nhttps://a.example/?x=1&y=2,True\r\n"));
        QVERIFY(w.frmSceneSave->isHidden());
        QVERIFY(w.WebLinks->mnuDeleteURLarray[2]->isVisible());

        w.mnuAddURL->trigger();
        // The comma also separates link and flag in the file. The row is written as a,b,True, so
        // the flag is the part after the last comma, and the caption keeps the whole link.
        w.txtSceneSave->setPlainText(QStringLiteral("a,b"));
        w.cmdAddURL->click();
        QCOMPARE(w.WebLinks->mnuURLarray.size(), 4);
        QCOMPARE(WebLinksController::LinkCaption(w.WebLinks->mnuDeleteURLarray[3]),
                 QStringLiteral("a,b"));
        QVERIFY(f.Folder.Read("URLNames.txt").endsWith("a,b,True\r\n"));
    }

    // A row of the file ends at a line break, so a break left in the link would split it in two.
    // Both breaks are dropped and no space takes their place: "exam", break, "ple.com" becomes
    // "example.com".
    void aPastedLineBreakKeepsTheLinkOnOneLine()
    {
        MainWindowFixture f;
        f.Folder.Write("URLNames.txt", "link one,True\r\n");
        frmMain& w = f.Start();
        w.mnuAddURL->trigger();
        QApplication::clipboard()->setText(QStringLiteral("https://www.exam\nple.com/a\n"));
        QTest::keyClick(w.txtSceneSave, Qt::Key_V, Qt::ControlModifier);
        // The text box still holds the break, which shows that the paste arrived and that the
        // joining happens when the link is added.
        QVERIFY(w.txtSceneSave->toPlainText().contains(QLatin1Char('\n')));
        w.cmdAddURL->click();
        QCOMPARE(f.Folder.Read("URLNames.txt"),
                 QByteArray("link one,True\r\nhttps://www.example.com/a,True\r\n"));
        QCOMPARE(WebLinksController::LinkCaption(w.WebLinks->mnuURLarray[2]),
                 QStringLiteral("https://www.example.com/a"));
    }

    void deleteAndOpen()
    {
        MainWindowFixture f;
        f.Folder.Write("URLNames.txt", "www.example.com,True\r\nfile:///etc/passwd,True\r\n");
        frmMain& w = f.Start();
        w.WebLinks->mnuURLarray[0]->trigger();  // the blank item does nothing
        w.WebLinks->mnuDeleteURLarray[0]->trigger();
        QVERIFY(f.Plat.OpenedAddresses.isEmpty() && f.Plat.Messages.isEmpty());

        w.WebLinks->mnuURLarray[1]->trigger();
        QCOMPARE(f.Plat.OpenedAddresses, QList<QUrl>{QUrl("http://www.example.com")});
        // Only web addresses open.
        w.WebLinks->mnuURLarray[2]->trigger();
        // The file: address counts as a failed launch and gives the same message as a browser that
        // does not open.
        QCOMPARE(f.Plat.Messages, QStringList{"Unable to launch default browser"});
        // The link that opened a moment ago now fails, so the number of messages rises from 1 to
        // 2.
        f.Plat.WebAddressOpens = false;
        w.WebLinks->mnuURLarray[1]->trigger();
        QCOMPARE(f.Plat.Messages.size(), 2);

        // Both rows turn to False and stay in the file, including the one whose address was
        // refused.
        w.WebLinks->mnuDeleteURLarray[1]->trigger();
        w.WebLinks->mnuDeleteURLarray[2]->trigger();
        QVERIFY(!w.WebLinks->mnuURLarray[1]->isVisible()
                && !w.WebLinks->mnuDeleteURLarray[1]->isVisible());
        QCOMPARE(f.Folder.Read("URLNames.txt"),
                 QByteArray("www.example.com,False\r\nfile:///etc/passwd,False\r\n"));
    }

    // A list longer than the menus can take: the first links are loaded, the
    // user is told once, and every write gives the rest back untouched.
    void linksBeyondTheLimitStayInTheFile()
    {
        QByteArray list;
        for (int k = 1; k <= MaxWebLinks + 50; ++k)
            list += "link " + QByteArray::number(k) + ",True\r\n";
        MainWindowFixture f;
        f.Folder.Write("URLNames.txt", list);
        frmMain& w = f.Start();
        // The extra one is the blank item 0.
        QCOMPARE(w.WebLinks->mnuURLarray.size(), MaxWebLinks + 1);
        QCOMPARE(f.Plat.Messages, QStringList{WebLinkLimitMessage("\r\n")});

        w.WebLinks->mnuDeleteURLarray[1]->trigger();
        QByteArray expected = list;
        // The pattern runs on past the comma, so "link 10" or "link 100" does not match and only
        // the first row changes.
        expected.replace("link 1,True\r\n", "link 1,False\r\n");
        QCOMPARE(f.Folder.Read("URLNames.txt"), expected);

        w.ClosingFile = true;
        w.Lifecycle->StartUp();  // run again after the last close: no second message
        w.ClosingFile = false;
        QCOMPARE(f.Plat.Messages.size(), 1);

        // A viewer's menus are hidden, and a box would hold up its controller.
        MainWindowFixture viewer;
        // The second fixture has its own platform, so its message list shows only what the
        // viewer's start adds.
        viewer.Folder.Write("URLNames.txt", list);
        viewer.Start(QStringLiteral(",,,,,"));
        QCOMPARE(viewer.Plat.Messages, QStringList());
    }

    // The Help menu's two boxes and the maker's link under the list.
    void helpAboutAndMakerLink_data()
    {
        // QFETCH finds a column by its name, so these names and types must agree with the
        // variables fetched in the test.
        QTest::addColumn<QString>("click");
        QTest::addColumn<bool>("browserOpens");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<QUrl>>("opened");
        const QList<QUrl> maker{QUrl("https://www.quorvane.example")};
        QTest::newRow("Show Help")
            << "help" << true
            << QStringList{"Phone help is available by calling\r\n\r\nQuorvane Support\r\n"
                           "+1 555 0100\r\n\r\nor by email:  support@quorvane.example"}
            << QList<QUrl>{};
        QTest::newRow("About") << "about" << true
                               << QStringList{"Quorvane\r\n\r\nBuilds and shows annotated "
                                              "picture sequences.\r\nCopyright 2026 the "
                                              "Quorvane developers."}
                               << QList<QUrl>{};
        QTest::newRow("maker link") << "maker" << true << QStringList{} << maker;
        // The address is recorded even when the browser does not open, so this row expects both
        // the message and the address.
        QTest::newRow("maker link, no browser")
            << "maker" << false << QStringList{"Unable to launch default browser"} << maker;
    }
    void helpAboutAndMakerLink()
    {
        QFETCH(QString, click);
        QFETCH(bool, browserOpens);
        QFETCH(QStringList, messages);
        QFETCH(QList<QUrl>, opened);
        MainWindowFixture f;
        frmMain& w = f.Start();
        f.Plat.WebAddressOpens = browserOpens;
        if (click == "help")
            w.mnuShowHelp->trigger();
        else if (click == "about")
            w.mnuAbout->trigger();
        else
            QTest::mouseClick(w.lblinfo, Qt::LeftButton);
        // Both lists are compared for every row, so a help box that also opened an address would
        // fail, as would a successful link that showed a box.
        QCOMPARE(f.Plat.Messages, messages);
        QCOMPARE(f.Plat.OpenedAddresses, opened);
    }

    void aListThatCannotBeWrittenIsReported()
    {
        MainWindowFixture f;
        f.Folder.Write("URLNames.txt", "link one,True\r\n");
        frmMain& w = f.Start();
        const QString path = f.Folder.File("URLNames.txt");
        // The file must exist while the window starts, since a missing list ends the program. Only
        // afterwards does a folder take its name, so that the write made by the delete fails.
        QFile::remove(path);
        QDir().mkpath(path);  // nothing can replace a folder
        w.WebLinks->mnuDeleteURLarray[1]->trigger();
        QCOMPARE(f.Plat.Messages, QStringList{"Cannot save " + path + "\r\nnot a regular file"});
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it;
// without that its meta-object code would be missing.
QUORVANE_TEST(WebLinksWindowTest)
#include "WebLinksWindowTest.moc"
