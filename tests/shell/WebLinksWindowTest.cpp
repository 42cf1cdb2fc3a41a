#include <QTest>

#include "MainWindowFixture.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

class WebLinksWindowTest : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY(w.mnuDeleteURLarray[2]->isVisible());

        w.mnuAddURL->trigger();
        w.txtSceneSave->setPlainText(QStringLiteral("a,b"));
        w.cmdAddURL->click();
        QCOMPARE(w.mnuURLarray.size(), 4);
        QCOMPARE(frmMain::LinkCaption(w.mnuDeleteURLarray[3]), QStringLiteral("a,b"));
        QVERIFY(f.Folder.Read("URLNames.txt").endsWith("a,b,True\r\n"));
    }

    void deleteAndOpen()
    {
        MainWindowFixture f;
        f.Folder.Write("URLNames.txt", "www.example.com,True\r\nfile:///etc/passwd,True\r\n");
        frmMain& w = f.Start();
        w.mnuURLarray[0]->trigger();  // the blank item does nothing
        w.mnuDeleteURLarray[0]->trigger();
        QVERIFY(f.Plat.OpenedAddresses.isEmpty() && f.Plat.Messages.isEmpty());

        w.mnuURLarray[1]->trigger();
        QCOMPARE(f.Plat.OpenedAddresses, QList<QUrl>{QUrl("http://www.example.com")});
        // Only web addresses open.
        w.mnuURLarray[2]->trigger();
        QCOMPARE(f.Plat.Messages, QStringList{"Unable to launch default browser"});
        f.Plat.WebAddressOpens = false;
        w.mnuURLarray[1]->trigger();
        QCOMPARE(f.Plat.Messages.size(), 2);

        w.mnuDeleteURLarray[1]->trigger();
        w.mnuDeleteURLarray[2]->trigger();
        QVERIFY(!w.mnuURLarray[1]->isVisible() && !w.mnuDeleteURLarray[1]->isVisible());
        QCOMPARE(f.Folder.Read("URLNames.txt"),
                 QByteArray("www.example.com,False\r\nfile:///etc/passwd,False\r\n"));
    }
};

QUORVANE_TEST(WebLinksWindowTest)
#include "WebLinksWindowTest.moc"
