/*
 * Drives the search window of a real main window through its own widgets and checks the results
 * text, the check marks in the scene list and what reaches the printer. SearchFixture writes a
 * project with one scene per given text, opens it, shows scene 3 and opens the window by its menu
 * command. The tests then search through Search and read the marks back with Marked. Printer
 * setups and message answers are queued on the fixture's platform before the click that uses them,
 * and messages are read from it afterwards.
 */
#include <QDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include "DocumentsFixture.h"
#include "FileSizeLimit.h"
#include "PdfText.h"
#include "TestRegistry.h"
#include "search/SearchController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Scenes whose Information the search reads; scene 3 is shown.
struct SearchFixture : DocumentsFixture {
    // A caller's own list needs at least four texts, because scene 3 is chosen below. The defaults
    // mix the two cases and hold one stored line break, "~~\n", in s2.
    explicit SearchFixture(const QStringList& information = {"a red car", "blue car", "red~~\nbus",
                                                             "green", "RED CAR"})
    {
        SceneTable table;
        for (qsizetype i = 0; i < information.size(); ++i) {
            Scene s;
            s.SceneName = QStringLiteral("s%1").arg(i);
            s.Information = information[i];
            table << s;
        }
        const QString path = Folder.File("zvqs/plant.zvq");
        WriteProjectFile(path, table, int(table.size()), 15);
        // The project has to be open before a scene can be chosen, and the choice comes before the
        // search so that tests can see whether a search moves it.
        Open(path);
        Choose(3);
        W().mnuSearchSceneInformation->trigger();
    }
    frmSearchList& S() { return *W().Search->ListWindow; }
    void Search(const QString& text, QRadioButton* option)
    {
        // The text and the mode are set first because the click runs the search before it returns;
        // callers read the results straight after.
        S().txtSearchString->setText(text);
        option->setChecked(true);
        S().cmdSearchString->click();
    }
    QList<int> Marked()
    {
        // Reads the list widget, not the scene table. Rows come in ascending order, so tests can
        // compare whole lists.
        QList<int> marked;
        for (int i = 0; i < W().lstSceneNames->count(); ++i)
            if (W().lstSceneNames->item(i)->checkState() == Qt::Checked)
                marked << i;
        return marked;
    }
};

}  // namespace

class SearchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensBesideTheMainWindow()
    {
        SearchFixture f;
        QVERIFY(f.S().isVisible());
        QVERIFY(!f.S().isModal());
        QCOMPARE(f.S().windowTitle(), QStringLiteral("Search"));
        QVERIFY(f.S().cmdSearchString->isDefault());
        QVERIFY(f.S().optExact->isChecked());
        // Any change of availability takes the default away again.
        f.W().SetCommandAvailability(true, true);
        QVERIFY(!f.S().cmdSearchString->isDefault());
        // The focus handler is called directly, so the test does not depend on the desktop giving
        // the window the keyboard focus.
        f.S().txtSearchString_GotFocus();
        QVERIFY(f.S().cmdSearchString->isDefault());
    }

    void searchListsMarksAndKeepsTheShownScene()
    {
        SearchFixture f;
        // Drops anything recorded while the project was opened, so that the comparison below sees
        // the search alone.
        f.Plat.BusyChanges.clear();
        f.Search("red car", f.S().optAnd);
        // The busy pointer shows while the search runs, and goes after it.
        QCOMPARE(f.Plat.BusyChanges, (QList<bool>{true, false}));
        // The words are kept in capitals with an empty entry at the end. That entry must not count
        // as a word: And mode still finds s0 and s4.
        QCOMPARE(f.S().SearchTerms, (QStringList{"RED", "CAR", ""}));
        const QString results = f.S().txtSearchResults->toPlainText();
        QVERIFY2(results.startsWith("Search Count = 2\n\nTITLE: s0\na red car\n"
                                    "-----------------------------------------\nTITLE: s4\n"),
                 qPrintable(results));
        // s1 has only "car" and s2 only "red", so And leaves both out; s4 matches although it is
        // stored in capitals.
        QCOMPARE(f.Marked(), (QList<int>{0, 4}));
        QCOMPARE(f.W().CurrentScenes[4].CheckBox, QStringLiteral("True"));
        // Scene 3, "green", is no match, yet it stays current in both the index and the list row.
        QCOMPARE(f.W().CurrentSceneIndex, qint16(3));
        QCOMPARE(f.W().lstSceneNames->currentRow(), 3);
        // A later search never takes a mark away.
        f.Search("bus", f.S().optOr);
        QCOMPARE(f.Marked(), (QList<int>{0, 2, 4}));
        // The stored "red~~\nbus" is shown decoded, as two plain lines.
        QVERIFY(f.S().txtSearchResults->toPlainText().contains("TITLE: s2\nred\nbus"));
    }

    void withoutCheckmarkSearchResultsNoMarkChanges()
    {
        SearchFixture f;
        f.W().mnuCheckMarkSearch->trigger();
        QVERIFY(!f.W().CheckmarkSearchResults);
        f.Search("car", f.S().optExact);
        // s0, s1 and s4 contain "car", so the search still lists its three results without marking
        // them.
        QVERIFY(f.S().txtSearchResults->toPlainText().startsWith("Search Count = 3\n"));
        QVERIFY(f.Marked().isEmpty());
        // Every text contains the empty string, so an empty search needs its own rule: it finds
        // nothing.
        f.Search("", f.S().optExact);
        QCOMPARE(f.S().txtSearchResults->toPlainText(), QStringLiteral("Search Count = 0\n\n"));
    }

    void closeResetsAndHides()
    {
        SearchFixture f;
        f.Search("red", f.S().optOr);
        f.S().cmdCloseSearch->click();
        QVERIFY(f.S().isHidden());
        // Exact is also the mode the window first opens with.
        QVERIFY(f.S().optExact->isChecked() && !f.S().optOr->isChecked());
        QVERIFY(f.S().txtSearchString->text().isEmpty());
        QVERIFY(f.S().txtSearchResults->toPlainText().isEmpty());
    }

    // Through the real print path into a PDF: 66 lines a page, the text whole.
    void printsTheResultsToPaper()
    {
        QStringList information;
        for (int i = 0; i < 40; ++i)
            information << QStringLiteral("needle %1~~\nsecond line").arg(i);
        SearchFixture f(information);
        f.Search("needle", f.S().optExact);
        const QString pdf = f.Folder.File("results.pdf");
        f.Plat.PrintToPdf = pdf;
        // Each queued value answers one printer setup: true goes on to print, false cancels.
        f.Plat.PrinterSetups.push_back(true);
        f.S().cmdPrintSearch->click();
        // Count line, empty line, 40 x 3 lines with 39 separators: 161 lines, and
        // the final one: three pages.
        QCOMPARE(PdfPageCount(pdf), 3);
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains("Search Count = 40"), qPrintable(text.left(200)));
        QVERIFY(text.contains("TITLE: s39") && text.contains("needle 39"));
        // Separators stand only between results, so 40 results have 39, and none is lost at a page
        // break.
        QCOMPARE(text.count("-----------------------------------------"), 39);
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    void cancelOrAFailingPrinterPrintsNothing()
    {
        SearchFixture f;
        f.Search("red", f.S().optOr);
        const QString pdf = f.Folder.File("results.pdf");
        f.Plat.PrintToPdf = pdf;
        f.Plat.PrinterSetups.push_back(false);
        f.S().cmdPrintSearch->click();
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(f.Plat.Messages.isEmpty());
        // A file stands where the folder should be: the printer cannot start.
        f.Plat.PrintToPdf = f.Folder.File("URLNames.txt/results.pdf");
        f.Plat.PrinterSetups.push_back(true);
        f.Plat.Answers.push_back(Platform::Answer::Ok);
        f.S().cmdPrintSearch->click();
        QCOMPARE(f.Plat.Messages.size(), 1);
        // Only the start is compared, since the reason after the colon comes from the system.
        QVERIFY2(f.Plat.Messages[0].startsWith("The printer could not print the document.\r\n"
                                               + f.Folder.File("URLNames.txt/results.pdf") + ": "),
                 qPrintable(f.Plat.Messages[0]));
    }

    // Printing to a file on a full disk leaves the old file whole, no partial
    // PDF and no temporary file, and says so with the printer's text.
    void aFullDiskKeepsTheOldFile()
    {
        SearchFixture f;
        f.Search("red", f.S().optOr);
        const QString pdf = f.Folder.File("results.pdf");
        f.Folder.Write("results.pdf", "the old results");
        // Hidden files are listed too, so a leftover temporary file with a dot name would show up.
        const QStringList before = QDir(f.Folder.Path()).entryList(QDir::Files | QDir::Hidden);
        f.Plat.PrintToPdf = pdf;
        f.Plat.PrinterSetups = {true, true};
        {
            // The limit lasts for this block only, so the checks below run without it. A write
            // past it fails with EFBIG, which is why the expected message carries that text.
            FileSizeLimit full(2000);
            f.S().cmdPrintSearch->click();
            f.W().mnuPrint->trigger();
        }
        QCOMPARE(f.Folder.Read("results.pdf"), QByteArray("the old results"));
        QCOMPARE(QDir(f.Folder.Path()).entryList(QDir::Files | QDir::Hidden), before);
        QCOMPARE(f.Plat.Messages.size(), 2);
        for (const QString& m : f.Plat.Messages)
            QVERIFY2(m
                         == "The printer could not print the document.\r\n" + pdf + ": "
                                + QString::fromLocal8Bit(strerror(EFBIG)),
                     qPrintable(m));
    }

    void printsTheWindowFittedToThePage()
    {
        SearchFixture f;
        const QString pdf = f.Folder.File("window.pdf");
        f.Plat.PrintToPdf = pdf;
        // The first print is cancelled at setup and must leave no file; the second goes through.
        f.Plat.PrinterSetups = {false, true};
        f.W().mnuPrint->trigger();
        QVERIFY(!QFile::exists(pdf));
        f.W().mnuPrint->trigger();
        QCOMPARE(PdfPageCount(pdf), 1);
        QVERIFY(f.Plat.Messages.isEmpty());
    }
};
QUORVANE_TEST(SearchWindowTest)
#include "SearchWindowTest.moc"
