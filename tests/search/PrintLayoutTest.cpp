/*
 * Checks how LayOutPrintText cuts a text into pages of lines. The first tests look at line ends:
 * CR and LF, and the break at a space once a line has 70 characters. The last ones count the lines
 * on each page. Two helpers build the longer texts, and the expected numbers follow from their
 * shape.
 */
#include <QTest>

#include "TestRegistry.h"
#include "search/PrintLayout.h"

using namespace quorvane;

namespace {

// n lines "line k", each ended by CR LF.
QString ShortLines(int n)
{
    QString text;
    // The last line is ended too, so n lines lay out as n + 1, the last one empty.
    for (int k = 1; k <= n; ++k)
        text += QStringLiteral("line %1\r\n").arg(k);
    return text;
}

// With single spaces between them, 100 words come to 599 characters.
QString Words(int n)
{
    QStringList words;
    for (int k = 0; k < n; ++k)
        words << QStringLiteral("word%1").arg(k % 10);  // five characters each
    return words.join(QLatin1Char(' '));
}

}  // namespace

class PrintLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");  // all on the first page
        const QString word150(150, QLatin1Char('w'));
        QTest::newRow("empty text prints one empty line") << "" << QStringList{""};
        QTest::newRow("150 letters stay one line") << word150 << QStringList{word150};
        QTest::newRow("CR LF is one break") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("lone LF prints nothing") << "a\nb" << QStringList{"ab"};
        QTest::newRow("two CRs print an empty line") << "a\r\rb" << QStringList{"a", "", "b"};
        QTest::newRow("ending CR LF prints a final empty line") << "a\r\n" << QStringList{"a", ""};
        // 70 characters, then the space that ends the line, then the rest.
        QTest::newRow("break at the space after 70")
            << QString(70, QLatin1Char('a')) + " b c" << QStringList{QString(70, 'a'), "b c"};
        // The 68 letters and the space make 69, so b is the 70th character and the word runs on to
        // the 74th. The break waits for the space behind it.
        QTest::newRow("a word crossing 70 stays whole")
            << QString(68, QLatin1Char('a')) + " bcdef g"
            << QStringList{QString(68, 'a') + " bcdef", "g"};
        QTest::newRow("the break restarts the count after a CR")
            << "x\r\n" + QString(70, QLatin1Char('a')) + " b"
            << QStringList{"x", QString(70, 'a'), "b"};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const QList<PrintedPage> pages = LayOutPrintText(text);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0], lines);
    }

    void wordsBreakJustPastSeventy()
    {
        const QList<PrintedPage> pages = LayOutPrintText(Words(100));
        QStringList lines;
        for (const PrintedPage& p : pages)
            lines += p;
        // Without a second line the loop below would check nothing.
        QVERIFY(lines.size() > 1);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            // Twelve words and their spaces make 71 characters, eleven only 65, so a full line
            // ends after the twelfth. The last line may be shorter and is left out.
            QVERIFY2(lines[i].size() >= 70 && lines[i].size() < 76, qPrintable(lines[i]));
            QVERIFY(!lines[i].startsWith(u' ') && !lines[i].endsWith(u' '));
        }
        // No character is lost but the spaces where lines broke.
        QCOMPARE(lines.join(QLatin1Char(' ')), Words(100));
    }

    void pages_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QList<int>>("linesPerPage");
        // A page holds 66 lines, counting the final empty one: 200 lines make 201, which is three
        // full pages and 3 more.
        QTest::newRow("65 lines and the final one fit a page") << 65 << QList<int>{66};
        QTest::newRow("66 lines push the final one over") << 66 << QList<int>{66, 1};
        QTest::newRow("70 lines: 66, then 4 and the final one") << 70 << QList<int>{66, 5};
        QTest::newRow("200 lines") << 200 << QList<int>{66, 66, 66, 3};
    }
    void pages()
    {
        QFETCH(int, lineCount);
        QFETCH(QList<int>, linesPerPage);
        const QList<PrintedPage> pages = LayOutPrintText(ShortLines(lineCount));
        QList<int> sizes;
        for (const PrintedPage& p : pages)
            sizes << int(p.size());
        QCOMPARE(sizes, linesPerPage);
        QCOMPARE(pages[0][0], QStringLiteral("line 1"));
        QCOMPARE(pages.last().last(), QString());
    }
};
QUORVANE_TEST(PrintLayoutTest)
#include "PrintLayoutTest.moc"
