/*
 * Calls the search functions directly, without a window or a session. For the name search a Qt key
 * becomes a panel key code, the code is tested for whether it grows the prefix, the prefix is
 * built, and the first entry that begins with it is looked up; the Search button's whole-name
 * lookup is tested apart. For the information search a text is split into terms, and
 * SearchInformation returns both the found indexes and the text to show. Most tests are tables,
 * where -1 stands for an empty optional.
 */
#include <QTest>

#include "TestRegistry.h"
#include "search/SceneSearch.h"

using namespace quorvane;

// Lets a SearchMode be a column of test data. The macro has to stand outside any namespace, hence
// the full name.
Q_DECLARE_METATYPE(quorvane::SearchMode)

namespace {

const QString Crlf = QStringLiteral("\r\n");
// The line breaks on both sides belong to the separator, so the expected results below add none
// around it.
const QString Separator = Crlf + QString(41, QLatin1Char('-')) + Crlf;

}  // namespace

class SceneSearchTest : public QObject {
    Q_OBJECT
private slots:
    // Letters, digits, the space and the umlaut key keep Qt's own value, while Backspace, Shift,
    // the arrows, minus and F1 are renumbered. A key without a code gives an empty optional.
    void panelKeyCodes_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");  // -1: no code
        QTest::newRow("letter") << int(Qt::Key_B) << 66;
        QTest::newRow("digit") << int(Qt::Key_7) << 55;
        QTest::newRow("space") << int(Qt::Key_Space) << 32;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 8;
        QTest::newRow("shift") << int(Qt::Key_Shift) << 16;
        QTest::newRow("left arrow") << int(Qt::Key_Left) << 37;
        QTest::newRow("down arrow") << int(Qt::Key_Down) << 40;
        QTest::newRow("minus") << int(Qt::Key_Minus) << 189;
        QTest::newRow("F1") << int(Qt::Key_F1) << 112;
        QTest::newRow("umlaut key") << int(Qt::Key_Adiaeresis) << 0xC4;
        QTest::newRow("media key") << int(Qt::Key_VolumeUp) << -1;
    }
    void panelKeyCodes()
    {
        QFETCH(int, qtKey);
        QFETCH(int, code);
        const std::optional<int> got = PanelKeyCode(qtKey);
        QCOMPARE(got.value_or(-1), code);
    }

    // The typed prefix after each key, and the entry it completes to.
    void typedPrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("panelText");  // after the box took the key
        QTest::addColumn<QString>("newPrefix");
        QTest::addColumn<int>("entry");  // -1: none
        const int backspace = 8;
        // The code adds a capital B, yet the entry is Bridge and the box holds a small b: the
        // prefix is compared without regard to case.
        QTest::newRow("b finds Bridge") << "" << 66 << "b"
                                        << "B" << 1;
        QTest::newRow("r keeps Bridge") << "B" << 82 << "Br"
                                        << "BR" << 1;
        // BRA no longer fits Bridge at 1, so the search goes on to Brake at 2.
        QTest::newRow("a moves to Brake") << "BR" << 65 << "Bra"
                                          << "BRA" << 2;
        // Code 189 has to become a hyphen and not the character of that number, or -intro at 3
        // could not be reached by typing.
        QTest::newRow("minus is a hyphen") << "" << 189 << "-"
                                           << "-" << 3;
        // The box showed Bridge with idge selected, and Backspace removed just the selection,
        // leaving Br.
        QTest::newRow("backspace over a completion keeps the prefix") << "BR" << backspace << "Br"
                                                                      << "Br" << -1;
        QTest::newRow("backspace after no match drops a character") << "BRX" << backspace << "brx"
                                                                    << "brx" << -1;
        QTest::newRow("backspace after no match in the box") << "BRX" << backspace << "br"
                                                             << "br" << -1;
        QTest::newRow("backspace with no prefix") << "" << backspace << ""
                                                  << "" << -1;
    }
    void typedPrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(int, code);
        QFETCH(QString, panelText);
        QFETCH(QString, newPrefix);
        QFETCH(int, entry);
        const QStringList entries{"Alpha", "Bridge", "Brake", "-intro"};
        // Backspace needs the box's text as it is after the key, while other keys need only the
        // old prefix and the code. In the Backspace rows the expected prefix is that box text, in
        // its own case.
        const QString got =
            code == 8 ? PrefixAfterBackspace(panelText, prefix) : PrefixAfterKey(prefix, code);
        QCOMPARE(got, newPrefix);
        // No completion follows a Backspace, so the -1 in those rows is not compared with
        // anything.
        if (code != 8)
            QCOMPARE(FirstEntryWithPrefix(entries, got).value_or(-1), entry);
    }

    void keysThatGrowThePrefix_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<bool>("grows");
        QTest::newRow("letter") << int(Qt::Key_V) << true;
        QTest::newRow("digit") << int(Qt::Key_3) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("minus") << int(Qt::Key_Minus) << true;
        // Modifiers and arrows have a key code as well (Shift 16, left arrow 37), so having a code
        // is not enough to count as typing.
        QTest::newRow("shift") << int(Qt::Key_Shift) << false;
        QTest::newRow("ctrl") << int(Qt::Key_Control) << false;
        QTest::newRow("alt") << int(Qt::Key_Alt) << false;
        QTest::newRow("meta") << int(Qt::Key_Meta) << false;
        QTest::newRow("caps lock") << int(Qt::Key_CapsLock) << false;
        QTest::newRow("num lock") << int(Qt::Key_NumLock) << false;
        QTest::newRow("left") << int(Qt::Key_Left) << false;
        QTest::newRow("up") << int(Qt::Key_Up) << false;
        QTest::newRow("right") << int(Qt::Key_Right) << false;
        QTest::newRow("down") << int(Qt::Key_Down) << false;
    }
    void keysThatGrowThePrefix()
    {
        QFETCH(int, qtKey);
        QFETCH(bool, grows);
        const std::optional<int> code = PanelKeyCode(qtKey);
        // Ends the test for a key without a code, before the empty optional would be read below.
        QVERIFY(code);
        QCOMPARE(KeyGrowsPrefix(*code), grows);
    }

    void wholeNameMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");
        QTest::newRow("case-blind") << "bridge" << 1;
        QTest::newRow("prefix only") << "brid" << -1;
        QTest::newRow("empty") << "" << -1;
        // ALPHA equals both Alpha at 0 and alpha at 3, and the lower index wins.
        QTest::newRow("first of equal names") << "ALPHA" << 0;
        // Taken as a wildcard, Br* would stop at Bridge, index 1; as plain text it equals only br*
        // at 4.
        QTest::newRow("wildcard taken literally") << "Br*" << 4;
        QTest::newRow("accented capitals") << QStringLiteral("ÉTÉ") << 5;
    }
    void wholeNameMatch()
    {
        QFETCH(QString, text);
        QFETCH(int, entry);
        const QStringList entries{"Alpha", "Bridge", "Brake",
                                  "alpha", "br*",    QStringLiteral("été")};
        QCOMPARE(FirstEntryEqualTo(entries, text).value_or(-1), entry);
    }

    // The text is cut at each single space, and one empty term is added at the end. Two spaces in
    // a row leave an empty term between them, so a text of two spaces gives three empty pieces and
    // the added one, four in all.
    void splitSearchTerms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("one word") << "RED" << QStringList{"RED", ""};
        QTest::newRow("two words") << "RED CAR" << QStringList{"RED", "CAR", ""};
        QTest::newRow("two spaces") << "RED  CAR" << QStringList{"RED", "", "CAR", ""};
        QTest::newRow("leading space") << " RED" << QStringList{"", "RED", ""};
        QTest::newRow("trailing space") << "RED " << QStringList{"RED", "", ""};
        QTest::newRow("empty") << "" << QStringList{"", ""};
        QTest::newRow("only spaces") << "  " << QStringList{"", "", "", ""};
    }
    void splitSearchTerms()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, terms);
        QCOMPARE(SplitSearchTerms(text), terms);
    }

    void searchInformation_data()
    {
        QTest::addColumn<SearchMode>("mode");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<int>>("found");
        using L = QList<int>;
        const auto E = SearchMode::Exact, A = SearchMode::And, O = SearchMode::Or;
        // Scene 1 has both words, but the other way round, so only 0 and 3 hold the phrase.
        QTest::newRow("exact, any case") << E << "red car" << L{0, 3};
        QTest::newRow("exact needs the one space") << E << "red  car" << L{};
        QTest::newRow("and: both words anywhere") << A << "red car" << L{0, 1, 3};
        QTest::newRow("or: either word") << O << "red car" << L{0, 1, 2, 3};
        // The second space makes an empty term, which no scene matches. And therefore finds
        // nothing, while Or, a few rows down, still finds scenes by the other terms. The empty
        // term that ends every split does not count, or a plain red car would fail too.
        QTest::newRow("and with two spaces finds nothing") << A << "red  car" << L{};
        QTest::newRow("and with a trailing space finds nothing") << A << "red car " << L{};
        QTest::newRow("or with two spaces as with one") << O << "red  car" << L{0, 1, 2, 3};
        QTest::newRow("a word inside a longer word") << A << "scarf" << L{2};
        QTest::newRow("car finds scarf") << E << "car" << L{0, 1, 2, 3};
        QTest::newRow("empty exact") << E << "" << L{};
        QTest::newRow("empty and") << A << "" << L{};
        QTest::newRow("empty or") << O << "" << L{};
        QTest::newRow("only spaces, or") << O << "   " << L{};
        // Exact does not split, so the space is searched for as it is, and all five texts contain
        // one. Under Or, spaces alone leave only empty terms.
        QTest::newRow("only spaces, exact") << E << " " << L{0, 1, 2, 3, 4};
        QTest::newRow("regex characters literally") << E << "a.*b" << L{4};
        QTest::newRow("wildcards literally") << O << "?x*" << L{4};
        // Scene 3 stores its line break as ~~ and LF, but is found by CR LF: the stored form is
        // turned into CR LF before the comparison.
        QTest::newRow("across a stored line break") << E << "car\r\nline" << L{3};
        // The capital form of ß is SS, so straße meets STRASSE only when whole strings are put in
        // capitals, not when characters are compared one for one.
        QTest::newRow("non-Latin capitals") << E << QStringLiteral("straße") << L{4};
        QTest::newRow("huge search text") << E << QString(10000, QLatin1Char('r')) << L{};
    }
    void searchInformation()
    {
        QFETCH(SearchMode, mode);
        QFETCH(QString, search);
        QFETCH(QList<int>, found);
        const QStringList names{"s0", "s1", "s2", "s3", "s4"};
        const QStringList info{"A Red Car", "car is red", "a scarf", "RED CAR~~\nline two",
                               QStringLiteral("a.*b ?x* STRASSE")};
        QCOMPARE(SearchInformation(names, info, mode, search).Found, found);
    }

    // The count line, an empty line, then each found scene under its title,
    // with a separator line between scenes.
    void resultsText()
    {
        const QStringList names{"One", "Two", "Three", "Four"};
        const QStringList info{"red~~\nline", "blue", "red", "red"};
        const SearchHits three = SearchInformation(names, info, SearchMode::Exact, "RED");
        // The stored ~~ and LF comes out as CR LF, and no separator follows the last scene. Blue
        // is not found, so Two is missing and Three comes right after One.
        QCOMPARE(three.Results, "Search Count = 3" + Crlf + Crlf + "TITLE: One" + Crlf
                                    + "red\r\nline" + Separator + "TITLE: Three" + Crlf + "red"
                                    + Separator + "TITLE: Four" + Crlf + "red");
        const SearchHits none = SearchInformation(names, info, SearchMode::Or, "green");
        QCOMPARE(none.Results, "Search Count = 0" + Crlf + Crlf);
    }

    // The needle stands behind a megabyte of x, so it is found only if the whole text is searched,
    // and the results must carry the text through to its end. The second term, xx, matches inside
    // the long run, as And asks for no word borders.
    void megabyteInformation()
    {
        QString big(1024 * 1024, QLatin1Char('x'));
        big += QStringLiteral(" needle");
        const SearchHits hits = SearchInformation({"big"}, {big}, SearchMode::And, "NEEDLE xx");
        QCOMPARE(hits.Found, QList<int>{0});
        QVERIFY(hits.Results.endsWith(QStringLiteral(" needle")));
    }
};
QUORVANE_TEST(SceneSearchTest)
#include "SceneSearchTest.moc"
