#include <QRandomGenerator>
#include <QTest>

#include "TestRegistry.h"
#include "documents/ProjectFile.h"
#include "search/SceneSearch.h"
#include "search/WordMatcher.h"

using namespace quorvane;

Q_DECLARE_METATYPE(quorvane::SearchMode)

namespace {

// The information search as plainly as it can be said: each word looked for
// on its own with QString::contains. The one-pass search must agree with it.
QList<int> FoundOneWordAtATime(const QStringList& information, SearchMode mode,
                               const QString& search)
{
    const QString upper = search.toUpper();
    QStringList words = upper.split(QLatin1Char(' '));
    QList<int> found;
    for (int i = 0; i < information.size(); ++i) {
        const QString t = DecodeLineBreaks(information[i]).toUpper();
        bool hit = false;
        if (mode == SearchMode::Exact) {
            hit = !upper.isEmpty() && t.contains(upper);
        } else if (mode == SearchMode::And) {
            hit = true;
            for (const QString& w : words)
                hit = hit && !w.isEmpty() && t.contains(w);
        } else {
            for (const QString& w : words)
                hit = hit || (!w.isEmpty() && t.contains(w));
        }
        if (hit)
            found << i;
    }
    return found;
}

QString RandomText(QRandomGenerator& random, const QString& alphabet, int longest)
{
    QString text;
    const int length = random.bounded(longest + 1);
    for (int i = 0; i < length; ++i)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

}  // namespace

class WordMatcherTest : public QObject {
    Q_OBJECT
private slots:
    // Words that overlap, nest and share suffixes, where a one-pass search
    // most easily misses a word that ends inside another.
    void overlappingWords_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("any");
        QTest::addColumn<bool>("all");
        QTest::newRow("word inside a longer word") << QStringList{"CAR"} << "SCARF" << true << true;
        QTest::newRow("one ends inside another")
            << QStringList{"SHE", "HE", "HERS"} << "USHERS" << true << true;
        QTest::newRow("short word only as a suffix")
            << QStringList{"ABCD", "BC"} << "ABCX" << true << false;
        QTest::newRow("suffix reached after a fall back")
            << QStringList{"AAB", "AB"} << "AAAB" << true << true;
        QTest::newRow("word is the whole text") << QStringList{"RED"} << "RED" << true << true;
        QTest::newRow("longer than the text") << QStringList{"REDS"} << "RED" << false << false;
        QTest::newRow("same word twice counts once")
            << QStringList{"RED", "RED"} << "A RED CAR" << true << true;
        QTest::newRow("one of two missing")
            << QStringList{"RED", "BLUE"} << "A RED CAR" << true << false;
        QTest::newRow("empty words are left out")
            << QStringList{"", "RED", ""} << "RED" << true << true;
        QTest::newRow("no words at all") << QStringList{"", ""} << "RED" << false << false;
        QTest::newRow("empty text") << QStringList{"RED"} << "" << false << false;
        QTest::newRow("characters past Latin-1")
            << QStringList{QStringLiteral("ÉTÉ"), QStringLiteral("日本")}
            << QStringLiteral("L'ÉTÉ AU 日本") << true << true;
        QTest::newRow("half of a surrogate pair")
            << QStringList{QString(QChar(0xD83D))} << QStringLiteral("A 😀") << true << true;
    }
    void overlappingWords()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, text);
        QFETCH(bool, any);
        QFETCH(bool, all);
        const WordMatcher matcher(words);
        QCOMPARE(matcher.FindsAny(text), any);
        QCOMPARE(matcher.FindsAll(text), all);
        // The marks of one text never carry over into the next.
        QCOMPARE(matcher.FindsAll(QString()), false);
        QCOMPARE(matcher.FindsAll(text), all);
    }

    // Many random scenes and search texts over a small alphabet (so that
    // words overlap and repeat), with both cases, spaces and stored line
    // breaks: every mode finds exactly the scenes that looking for one word
    // at a time finds.
    void agreesWithOneWordAtATime_data()
    {
        QTest::addColumn<SearchMode>("mode");
        QTest::newRow("exact") << SearchMode::Exact;
        QTest::newRow("and") << SearchMode::And;
        QTest::newRow("or") << SearchMode::Or;
    }
    void agreesWithOneWordAtATime()
    {
        QFETCH(SearchMode, mode);
        QRandomGenerator random(20261213);
        const QString textAlphabet = QStringLiteral("aAbB c~\n");
        const QString searchAlphabet = QStringLiteral("abAB ");
        QStringList names, information;
        for (int i = 0; i < 60; ++i) {
            names << QString::number(i);
            information << RandomText(random, textAlphabet, 24);
        }
        int found = 0;
        for (int round = 0; round < 400; ++round) {
            const QString search = RandomText(random, searchAlphabet, round % 2 ? 12 : 4);
            const QList<int> expected = FoundOneWordAtATime(information, mode, search);
            QCOMPARE(SearchInformation(names, information, mode, search).Found, expected);
            found += int(expected.size());
        }
        QVERIFY(found > 0);  // the cases were not all misses
    }
};
QUORVANE_TEST(WordMatcherTest)
#include "WordMatcherTest.moc"
