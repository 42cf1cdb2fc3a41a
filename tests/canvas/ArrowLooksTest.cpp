/*
 * Checks the lookups that turn a scene's stored texts into what is displayed: arrow sizes, icon
 * file names, arrow commands and the font of the scene text. They are called directly with plain
 * values and need no window or icon files. The main interest is in how each one treats texts it
 * does not know, since the fallbacks differ from one function to the next.
 */
#include <QTest>

#include "TestRegistry.h"
#include "canvas/ArrowLooks.h"
#include "canvas/SceneTextFont.h"

using namespace quorvane;

class ArrowLooksTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slot of the same name once for each row. Column names and types must match
    // its QFETCH lines.
    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<int>("side");
        QTest::newRow("75") << "75%"
                            << "75%" << 360;
        QTest::newRow("100") << "100%"
                             << "100%" << 480;
        QTest::newRow("125") << "125%"
                             << "125%" << 600;
        QTest::newRow("200") << "200%"
                             << "200%" << 960;
        // An empty or unknown size counts as 100%, so both the text and the side fall back
        // together.
        QTest::newRow("empty") << ""
                               << "100%" << 480;
        QTest::newRow("unknown") << "300%"
                                 << "100%" << 480;
    }
    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(QString, normal);
        QFETCH(int, side);
        QCOMPARE(NormalArrowSize(text), normal);
        QCOMPARE(ArrowSide(text), side);
    }

    // Each step has its own rule for texts it does not know.
    void iconChoice()
    {
        // The colour command takes its colour as given and falls back to down for an unknown
        // direction. The direction command does the reverse and falls back to yellow for an
        // unknown colour.
        QCOMPARE(ColourCommandIcon("green", "Left"), QStringLiteral("green left arrow.ico"));
        QCOMPARE(ColourCommandIcon("red", "Sideways"), QStringLiteral("red down arrow.ico"));
        QCOMPARE(DirectionCommandIcon("up", "Blue"), QStringLiteral("blue up arrow.ico"));
        QCOMPARE(DirectionCommandIcon("up", "Purple"), QStringLiteral("yellow up arrow.ico"));
        QCOMPARE(NewArrowIcon("Green"), QStringLiteral("green right arrow.ico"));
        // The match is case-sensitive: "green" is not "Green" and ends at the yellow fallback.
        QCOMPARE(NewArrowIcon("green"), QStringLiteral("yellow right arrow.ico"));
        // Blue keeps its capital in the file name, while Red comes out in lower case. An unknown
        // direction means right here, not down, and an unknown colour gives no name at all, which
        // leaves a blinking arrow as it is.
        QCOMPARE(BlinkColourIcon("Blue", "Up"), std::optional<QString>("Blue up arrow.ico"));
        QCOMPARE(BlinkColourIcon("Red", "Sideways"), std::optional<QString>("red right arrow.ico"));
        QCOMPARE(BlinkColourIcon("Purple", "Up"), std::nullopt);
        QCOMPARE(BlinkBlackIcon("Down"), QStringLiteral("black down arrow.ico"));
        QCOMPARE(BlinkBlackIcon(""), QStringLiteral("black right arrow.ico"));
        QCOMPARE(DirectionAction("Left"), ArrowAction::Left);
        // Lower-case "left" is unknown and becomes Right; an empty colour becomes Yellow.
        QCOMPARE(DirectionAction("left"), ArrowAction::Right);
        QCOMPARE(ColourAction("Blue"), ArrowAction::Blue);
        QCOMPARE(ColourAction(""), ArrowAction::Yellow);
    }

    void sceneTextFont_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("bold");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<double>("wantSize");    // 0: refused
        QTest::addColumn<int>("wantBold");       // -1: refused
        QTest::addColumn<qint64>("wantColour");  // -1: refused
        // The texts go in as a scene file holds them. The following rows vary the forms accepted:
        // a comma as decimal sign, a lower-case flag, and -1 for true.
        QTest::newRow("file texts") << "8.25"
                                    << "True"
                                    << "255" << 8.25 << 1 << qint64(255);
        QTest::newRow("decimal comma, lower case") << "9,75"
                                                   << "false"
                                                   << "16711935" << 9.75 << 0 << qint64(0xFF00FF);
        QTest::newRow("numeric flag") << "12"
                                      << "-1"
                                      << "0" << 12.0 << 1 << qint64(0);
        QTest::newRow("nonsense") << "big"
                                  << "maybe"
                                  << "red" << 0.0 << -1 << qint64(-1);
        // These texts are numbers, unlike those in the row before, but a negative size and a
        // negative colour are refused, and an empty flag is neither true nor false.
        QTest::newRow("out of range") << "-3"
                                      << ""
                                      << "-2147483640" << 0.0 << -1 << qint64(-1);
    }
    void sceneTextFont()
    {
        QFETCH(QString, size);
        QFETCH(QString, bold);
        QFETCH(QString, colour);
        QFETCH(double, wantSize);
        QFETCH(int, wantBold);
        QFETCH(qint64, wantColour);
        Scene s;
        s.SceneTextFontName = QStringLiteral("Arial");
        s.SceneTextFontSize = size;
        s.SceneTextFontBold = bold;
        s.SceneTextFontColor = colour;
        const SceneTextFont f = ReadSceneTextFont(s);
        // The name must come through in every row, so a refused size, flag or colour does not
        // spoil the other fields.
        QCOMPARE(f.Name, std::optional<QString>("Arial"));
        // A refused field is an empty optional. value_or and the conditionals below turn it into
        // the marker used in the table.
        QCOMPARE(f.Size.value_or(0.0), wantSize);
        QCOMPARE(f.Bold ? int(*f.Bold) : -1, wantBold);
        // qint64 is wider than a 32-bit colour value, so the marker -1 cannot be confused with a
        // real colour.
        QCOMPARE(f.Color ? qint64(*f.Color) : qint64(-1), wantColour);
        QVERIFY(!f.Italic);  // unset stays unset
    }
};

QUORVANE_TEST(ArrowLooksTest)
#include "ArrowLooksTest.moc"
