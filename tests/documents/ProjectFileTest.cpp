/*
 * Checks that scenes survive being written to a project file and read back, and that the bytes in
 * between have the expected form. A worked example fixes the format byte for byte, seeded random
 * tables cover the wide field of values, and small hand-written files cover what the reader
 * tolerates. Most slots build a SceneTable, pass it to ProjectFileBytes with a scene count and a
 * twips setting, and compare the result of ReadProjectFileBytes with AsRead, which applies the
 * changes a write is expected to make. The slots share constants and helper functions but no
 * changing state.
 */
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "documents/ProjectFile.h"

using namespace quorvane;

namespace {

// Joins lines as a written file holds them: each ends with CR LF.
QByteArray Lines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

// One full record: a key line, then its value lines as index, bracket and value. The arrow bound
// is 1, so each arrow array lists elements 0 and 1, while the tag bound of 0 leaves element 0
// alone. The last value, 15, is the twips setting of the writer, and the empty entry becomes the
// blank line that ends the record. Other tests find lines here by their text and edit them, so the
// texts they look up must stay unique.
const QStringList WorkedExample = {"*SceneName",
                                   "0)Fuse panel",
                                   "*SceneText",
                                   "0)Check the main fuse",
                                   "*SceneTextFontName",
                                   "0)MS Sans Serif",
                                   "*SceneTextFontSize",
                                   "0)8.25",
                                   "*SceneTextFontBold",
                                   "0)False",
                                   "*SceneTextFontItalic",
                                   "0)False",
                                   "*SceneTextFontColor",
                                   "0)0",
                                   "*ZoomBuffer",
                                   "0)0",
                                   "*CheckBox",
                                   "0)False",
                                   "*LargestArraySize",
                                   "0)1",
                                   "*LargestTagArraySize",
                                   "0)0",
                                   "*PicName",
                                   "0)C:\\pics\\panel.jpg",
                                   "*VertMax",
                                   "0)4200",
                                   "*VertMin",
                                   "0)-6255",
                                   "*VertChange",
                                   "0)42",
                                   "*VertValue",
                                   "0)0",
                                   "*HorizMax",
                                   "0)5600",
                                   "*HorizMin",
                                   "0)-8655",
                                   "*HorizChange",
                                   "0)56",
                                   "*HorizValue",
                                   "0)0",
                                   "*Image1Left",
                                   "0)0",
                                   "*Image1Top",
                                   "0)0",
                                   "*Information",
                                   "0)",
                                   "*ArrowText",
                                   "0)",
                                   "1)Main fuse",
                                   "*ArrowVisible",
                                   "0)False",
                                   "1)True",
                                   "*ArrowSizeArray",
                                   "0)",
                                   "1)100%",
                                   "*ArrowColorArray",
                                   "0)",
                                   "1)Red",
                                   "*ArrowDirectionArray",
                                   "0)",
                                   "1)Right",
                                   "*ArrowStartTopArray",
                                   "0)0",
                                   "1)1320",
                                   "*ArrowStartLeftArray",
                                   "0)0",
                                   "1)2400",
                                   "*ArrowBlinkingArray",
                                   "0)False",
                                   "1)False",
                                   "*lblTagStartLeft",
                                   "0)0",
                                   "*lblTagStartTop",
                                   "0)0",
                                   "*TagVisible",
                                   "0)False",
                                   "*TagVerbage",
                                   "0)",
                                   "*TagToolTip",
                                   "0)15",
                                   ""};

// The scene that must write as WorkedExample, so the two have to be changed together. Fields not
// set here, such as Information and Image1Left, rely on the values of a fresh Scene.
Scene FusePanel()
{
    Scene s;
    s.SceneName = "Fuse panel";
    s.SceneText = "Check the main fuse";
    s.SceneTextFontName = "MS Sans Serif";
    s.SceneTextFontSize = "8.25";
    s.SceneTextFontBold = "False";
    s.SceneTextFontItalic = "False";
    s.SceneTextFontColor = "0";
    s.CheckBox = "False";
    s.PicName = "C:\\pics\\panel.jpg";
    // Scroll ranges of a 5600 x 4200 picture in the Large viewport (8655 x 6255).
    s.VertMax = 4200;
    s.VertMin = -6255;
    // A hundredth of the picture height, 4200 / 100, just as HorizChange is 5600 / 100.
    s.VertChange = 42;
    s.HorizMax = 5600;
    s.HorizMin = -8655;
    s.HorizChange = 56;
    // Sizes all the arrow arrays to elements 0 and 1. It must come before the assignments below,
    // since element 1 does not exist in a fresh scene and a later reset would clear what was
    // filled in.
    s.ResetArrowArrays(1);
    s.ArrowText[1] = "Main fuse";
    s.ArrowVisible[1] = true;
    s.ArrowSizeArray[1] = "100%";
    s.ArrowColorArray[1] = "Red";
    s.ArrowDirectionArray[1] = "Right";
    s.ArrowStartTopArray[1] = 1320;
    s.ArrowStartLeftArray[1] = 2400;
    return s;
}

// What a scene reads back as after a write at the given setting.
Scene AsRead(Scene s, qint16 twips)
{
    // Element 0 of this array belongs to no tag. The writer stores its twips setting there, so a
    // scene written at 12 reads back with "12", whatever the element held before.
    s.TagToolTip[0] = QString::number(twips);
    // The check mark comes back in two forms, and any text but the exact "True" reads as "False".
    if (s.CheckBox != "True")
        s.CheckBox = "False";
    return s;
}

// Builds scene tables from a seed, so a failing row fails again with the same data. All values are
// drawn from one generator in sequence: adding, removing or moving a draw changes everything drawn
// after it for that seed.
class RandomTables {
public:
    explicit RandomTables(quint32 seed) : Rng(seed) {}

    // Successive scenes continue the same random sequence, so they differ from one another, and
    // the first scenes for a seed are the same whatever the count.
    SceneTable Table(int scenes)
    {
        SceneTable table;
        for (int i = 0; i < scenes; ++i)
            table << RandomScene();
        return table;
    }

private:
    QRandomGenerator Rng;

    // Gives 0 to n - 1, so n must be at least 1. Callers that want n itself included pass n + 1.
    int Below(int n) { return int(Rng.bounded(n)); }
    // The upper limit of bounded() is excluded, so 32768 here makes 32767 the largest result and
    // the cast loses nothing.
    qint16 Short() { return qint16(Rng.bounded(-32768, 32768)); }
    // Places: mostly within 16 bits, as small pictures give them; some past.
    qint32 Place() { return Below(4) ? Short() : qint32(Rng.generate()); }

    // Any text a value line can carry: no carriage return, but ")", "(", line
    // feeds, "~", and characters inside and outside Windows-1252.
    QString Text(int maxLength)
    {
        // The two characters U+00C3 and U+00A9 side by side are a hard case: in Windows-1252 they
        // are the bytes C3 A9, which are also the UTF-8 form of U+00E9. The reader must not
        // mistake one for the other.
        static const QString pool = QStringLiteral("ab Z09)(~*\n%-.\u00E9\u20AC\u00C3\u00A9\u4E2D");
        QString t;
        // The + 1 lets the text reach maxLength, and 0 gives an empty text, which must survive the
        // round trip as well.
        const int n = Below(maxLength + 1);
        for (int k = 0; k < n; ++k)
            t += pool[Below(int(pool.size()))];
        return t;
    }

    // Leaves about a third of the values unset. An unset value has to come back unset, and not as
    // some default text.
    OptionalValue Optional(const QString& value)
    {
        return Below(3) == 0 ? OptionalValue() : OptionalValue(value);
    }

    Scene RandomScene()
    {
        Scene s;
        s.SceneName = Text(12);
        // Scene text lines joined by CR LF. A "~" beside a line break would
        // merge into the "~~" code, so the text itself has none.
        QStringList lines;
        // Counting down to and including 0 gives at least one line: a draw of 0 makes one, a draw
        // of 3 makes four.
        for (int k = Below(4); k >= 0; --k)
            lines << Text(30).remove(u'~');
        s.SceneText = lines.join("\r\n");
        // Information keeps its line breaks in the stored "~~" form inside a scene, unlike
        // SceneText. A tilde next to a break therefore does no harm here and need not be removed.
        s.Information = Text(40).replace("\n", "~~\n");
        s.CheckBox = Below(2) ? "True" : "False";
        // The character pool has no "h", so a random name can never be the exact text "~holder~",
        // which the reader would replace by a path.
        s.PicName = Text(20);
        s.SceneTextFontName = Optional("Arial");
        s.SceneTextFontSize = Optional(QString::number(Below(40)) + ".5");
        s.SceneTextFontBold = Optional(Below(2) ? "True" : "False");
        s.SceneTextFontItalic = Optional(Below(2) ? "True" : "False");
        s.SceneTextFontColor = Optional(QString::number(Rng.bounded(0, 0xFFFFFF)));
        // The pointers let one loop fill all these 32-bit fields. HorizValue is not among them, as
        // it is drawn over the full 32 bits below.
        for (qint32* f : {&s.HorizMax, &s.HorizMin, &s.HorizChange, &s.VertMax, &s.VertMin,
                          &s.VertValue, &s.VertChange, &s.Image1Left, &s.Image1Top})
            *f = Place();
        // ZoomBuffer is a 16-bit field in the file: a value from Place() could be too large for
        // the reader to accept.
        s.ZoomBuffer = Short();
        s.HorizValue = qint32(Rng.generate());

        // Empty groups (bound 0) are common; so are blinking arrows.
        s.ResetArrowArrays(Below(3) == 0 ? 0 : Below(12));
        // Starts at 1 because marks are numbered from 1. Element 0 keeps what the reset gave it
        // and is written and compared like the others.
        for (int j = 1; j <= s.ArrowBound(); ++j) {
            s.ArrowText[j] = Text(10);
            s.ArrowVisible[j] = Below(4) != 0;
            s.ArrowSizeArray[j] = "125%";
            s.ArrowColorArray[j] = "Blue";
            s.ArrowDirectionArray[j] = "Up";
            s.ArrowStartTopArray[j] = Place();
            s.ArrowStartLeftArray[j] = Place();
            s.ArrowBlinkingArray[j] = Below(2) == 0;
        }
        s.ResetTagArrays(Below(3) == 0 ? 0 : Below(8));
        // Element 0 is left out here too. For TagToolTip any text in it would be lost, since the
        // twips setting takes its place in the file.
        for (int j = 1; j <= s.TagBound(); ++j) {
            s.lblTagStartLeft[j] = Place();
            s.lblTagStartTop[j] = Place();
            s.TagVisible[j] = Below(4) != 0;
            s.TagVerbage[j] = Text(10);
            s.TagToolTip[j] = Text(10);
        }
        return s;
    }
};

}  // namespace

class ProjectFileTest : public QObject {
    Q_OBJECT

private slots:
    // Ties the scene and the text form together in both directions. If the format changes on
    // purpose, WorkedExample has to change with it, and files already written may no longer read
    // the same.
    void workedExampleWritesByteForByte()
    {
        SceneTable table{FusePanel()};
        const QByteArray bytes = ProjectFileBytes(table, 1, 15);
        QCOMPARE(bytes, Lines(WorkedExample));

        const ReadResult read = ReadProjectFileBytes(bytes, "/program");
        QVERIFY(read.Ok());
        QCOMPARE(read.Scenes, SceneTable{AsRead(FusePanel(), 15)});
        QCOMPARE(read.Entries, (QList<SceneListEntry>{{"Fuse panel", false}}));
        QCOMPARE(read.CurrentSceneIndex, qint16(0));
        // The text is a title line from the scene name followed by the information, which is empty
        // in this scene.
        QCOMPARE(read.InfoText, QString("TITLE: Fuse panel\r\n"));
    }

    void writeReplacesFileThroughTemporary()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("fuse.zvq");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // If the old file were overwritten in place without being cut, some of the 5000 x
        // characters would remain after the new content and the comparison below would fail.
        old.write(QByteArray(5000, 'x'));  // longer than the new file
        old.close();

        SceneTable table{FusePanel()};
        const WriteResult result = WriteProjectFile(path, table, 1, 15);
        QVERIFY(result.Ok);
        QVERIFY(result.Reason.isEmpty());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), Lines(WorkedExample));
        // With the target as the single file left in the folder, the temporary file must have been
        // renamed or removed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"fuse.zvq"});

        const ReadResult read = ReadProjectFile(path, "/program");
        QVERIFY(read.Ok());
        QCOMPARE(read.Scenes[0], AsRead(FusePanel(), 15));
    }

    void failedWriteIsReportedAndLeavesNothingBehind()
    {
        QTemporaryDir dir;
        SceneTable table{FusePanel()};
        // Here the folder does not exist, so the failure comes before any data can be written. The
        // second case below fails at the other end, after the data is complete.
        const WriteResult missing =
            WriteProjectFile(dir.filePath("no/such/folder/a.zvq"), table, 1, 15);
        QVERIFY(!missing.Ok);
        QVERIFY(!missing.Reason.isEmpty());

        // The target is a folder with a file in it: the final rename fails
        // after the data was written, and the folder keeps what it held.
        QVERIFY(QDir(dir.path()).mkpath("taken/keep"));
        const WriteResult taken = WriteProjectFile(dir.filePath("taken"), table, 1, 15);
        QVERIFY(!taken.Ok);
        QVERIFY(!taken.Reason.isEmpty());
        QVERIFY(QDir(dir.filePath("taken/keep")).exists());
        // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
        // Folders are not listed, which is why "taken" does not appear.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void readingAMissingFileIsAnError()
    {
        const ReadResult read = ReadProjectFile("/no/such/file.zvq", "/program");
        QVERIFY(!read.Ok());
        QCOMPARE(read.Error->Line, qint64(0));
        QVERIFY(!read.Error->Message().isEmpty());
        // Even a failed read returns a table with one scene, so callers can use Scenes[0], while
        // the empty entry list shows that no scene was read.
        QCOMPARE(read.Scenes.size(), 1);
        QVERIFY(read.Entries.isEmpty());
    }

    void roundTrip_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("scenes");
        QTest::addColumn<qint16>("twips");
        // The types must match the columns exactly, or QTest stops at the row: 1u is for the
        // quint32 column, and a plain 15 would be an int where a qint16 is expected.
        QTest::newRow("one scene") << 1u << 1 << qint16(15);
        QTest::newRow("three scenes at 12 twips") << 2u << 3 << qint16(12);
        QTest::newRow("forty scenes") << 3u << 40 << qint16(15);
        QTest::newRow("forty other scenes") << 4u << 40 << qint16(15);
    }

    void roundTrip()
    {
        QFETCH(quint32, seed);
        QFETCH(int, scenes);
        QFETCH(qint16, twips);
        const SceneTable original = RandomTables(seed).Table(scenes);
        // The writer gets a copy, and the untouched original serves twice: to show that writing
        // changed nothing, and as the expected value after reading.
        SceneTable table = original;
        const QByteArray bytes = ProjectFileBytes(table, scenes, twips);

        // The texts are encoded in the file only; the table is left as it was.
        QCOMPARE(table, original);

        const ReadResult read = ReadProjectFileBytes(bytes, "/program");
        QVERIFY2(read.Ok(), qPrintable(read.Error ? read.Error->Message() : QString()));
        QCOMPARE(read.Scenes.size(), scenes);
        QCOMPARE(read.Entries.size(), scenes);
        for (int i = 0; i < scenes; ++i) {
            QCOMPARE(read.Scenes[i], AsRead(original[i], twips));
            QCOMPARE(read.Entries[i].Name, original[i].SceneName);
            QCOMPARE(read.Entries[i].Checked, original[i].CheckBox == "True");
        }
        // After reading, the current scene is the last one, while the information text below is
        // made from the first.
        QCOMPARE(read.CurrentSceneIndex, qint16(scenes - 1));
        QCOMPARE(read.InfoText, InfoReadText(original[0].SceneName, original[0].Information));
    }

    void lineBreakEncoding_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("none") << "plain text"
                              << "plain text";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one break") << "a~~b"
                                   << "a\rb";
        QTest::newRow("at both ends") << "~~a~~"
                                      << "\ra\r";
        QTest::newRow("windows line end") << "a~~\nb"
                                          << "a\r\nb";
        QTest::newRow("single tilde stays") << "a~b~"
                                            << "a~b~";
        // Pairs are taken from the left, so the first two tildes become the break and the third
        // stays as text after it.
        QTest::newRow("three tildes: pair from the left") << "a~~~b"
                                                          << "a\r~b";
        QTest::newRow("four tildes") << "~~~~"
                                     << "\r\r";
        QTest::newRow("break after a long text") << QString(300, u'x') + "~~" + QString(300, u'y')
                                                 << QString(300, u'x') + "\r" + QString(300, u'y');
    }

    // Runs both directions on each row. A tilde directly before a break does not survive the two
    // steps: "a~\rb" encodes to "a~~~b", which decodes to "a\r~b". For this reason the rows start
    // from the stored form.
    void lineBreakEncoding()
    {
        QFETCH(QString, stored);
        QFETCH(QString, decoded);
        QCOMPARE(DecodeLineBreaks(stored), decoded);
        // Encoding turns each carriage return into "~~" and nothing else.
        QString encoded = decoded;
        encoded.replace(u'\r', QStringLiteral("~~"));
        QCOMPARE(EncodeLineBreaks(decoded), encoded);
    }

    // Numbers are written digit pair by digit pair; each length and both signs.
    void numbersAreWrittenInFull_data()
    {
        QTest::addColumn<qint32>("value");
        // The values sit at the edges where the digit count changes, such as 99 and 100 or 9999
        // and -10000. The lowest value is written as a subtraction because 2147483648 does not fit
        // an int, and its negative would give the list a second type.
        for (qint32 v : {0, 7, -7, 10, 99, -99, 100, 999, 1000, 9999, -10000, 32767, -32768, 99999,
                         100000, -123456, 2147483647, -2147483647 - 1})
            QTest::addRow("%d", v) << v;
    }

    void numbersAreWrittenInFull()
    {
        QFETCH(qint32, value);
        Scene s;
        s.HorizValue = value;
        SceneTable table{s};
        const QByteArray bytes = ProjectFileBytes(table, 1, 15);
        // The key before and the line end after the number make sure that no digit is missing or
        // added at either side: a search for "7" alone would also find it in "70".
        QVERIFY(bytes.contains("*HorizValue\r\n0)" + QByteArray::number(value) + "\r\n"));
        QCOMPARE(ReadProjectFileBytes(bytes, "/p").Scenes[0].HorizValue, value);
    }

    // Places, sizes and scroll values of a phone photo pass 16 bits: each is
    // written whole and reads back as written; one within 16 bits is written
    // as it always was.
    void placesRoundTripWhole_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("zero") << 0 << QByteArray("0");
        // 32767 and 32768 sit on both sides of the 16-bit limit, so a value squeezed through a
        // qint16 on the way would come back as -32768 in the next row.
        QTest::newRow("largest 16-bit") << 32767 << QByteArray("32767");
        QTest::newRow("just past 16 bits") << 32768 << QByteArray("32768");
        QTest::newRow("a photo's width") << 60000 << QByteArray("60000");
        QTest::newRow("not placed") << -1 << QByteArray("-1");
        QTest::newRow("far left of the picture") << -40000 << QByteArray("-40000");
        QTest::newRow("largest 32-bit") << 2147483647 << QByteArray("2147483647");
    }

    // Puts the same value into all the place, size and scroll fields of one scene, so a single
    // field still handled in 16 bits makes the rows with wide values fail.
    void placesRoundTripWhole()
    {
        QFETCH(qint32, value);
        QFETCH(QByteArray, written);
        Scene s;
        s.ResetArrowArrays(1);
        s.ResetTagArrays(1);
        s.ArrowStartLeftArray[1] = s.ArrowStartTopArray[1] = value;
        s.lblTagStartLeft[1] = s.lblTagStartTop[1] = value;
        s.HorizMax = s.HorizMin = s.HorizChange = s.HorizValue = value;
        s.VertMax = s.VertMin = s.VertChange = s.VertValue = value;
        s.Image1Left = s.Image1Top = value;
        const QByteArray bytes = ProjectFileBytes(SceneTable{s}, 1, 15);
        // The arrays write element 0 first, which is still 0, so their search text runs through
        // "0)0" to the start of element 1. Single fields have their value right after "0)".
        for (const char* key : {"*ArrowStartTopArray\r\n0)0\r\n1)", "*ArrowStartLeftArray\r\n0)0\r\n1)",
                                "*lblTagStartLeft\r\n0)0\r\n1)", "*lblTagStartTop\r\n0)0\r\n1)",
                                "*VertMax\r\n0)", "*HorizMin\r\n0)", "*Image1Top\r\n0)"})
            QVERIFY2(bytes.contains(key + written + "\r\n"), key);
        const ReadResult read = ReadProjectFileBytes(bytes, "/p");
        QVERIFY(read.Ok());
        const Scene& r = read.Scenes[0];
        // Each list must be 0 and then the value. Checking the whole list also shows that no
        // element was added or lost.
        for (const QList<qint32>& list :
             {r.ArrowStartLeftArray, r.ArrowStartTopArray, r.lblTagStartLeft, r.lblTagStartTop})
            QCOMPARE(list, (QList<qint32>{0, value}));
        for (qint32 field : {r.HorizMax, r.HorizMin, r.HorizChange, r.HorizValue, r.VertMax,
                             r.VertMin, r.VertChange, r.VertValue, r.Image1Left, r.Image1Top})
            QCOMPARE(field, value);
        // The limits themselves still count as narrow: 32767 and -1 give false, 32768 and -40000
        // give true.
        QCOMPARE(r.HoldsWideValues(), value < -32768 || value > 32767);
    }

    void sceneTextLineBreakStaysInOneValueLine()
    {
        Scene s;
        s.SceneText = "first\r\nsecond";
        SceneTable table{s};
        const QByteArray bytes = ProjectFileBytes(table, 1, 15);
        // The carriage return becomes "~~" because a bare one would end the value line. The line
        // feed stays, since on its own it is text to the reader. The key that follows shows that
        // the value ends where it should.
        QVERIFY(bytes.contains("*SceneText\r\n0)first~~\nsecond\r\n*SceneTextFontName\r\n"));
        QCOMPARE(table[0].SceneText, QString("first\r\nsecond"));  // encoded in the file only
        QCOMPARE(ReadProjectFileBytes(bytes, "/p").Scenes[0].SceneText, QString("first\r\nsecond"));
    }

    // A scene without arrows and tags has a bound of 0 for both groups, which still means one
    // element each. The writer must list that element, as TagToolTip carries the twips setting in
    // it.
    void sceneWithoutMarksWritesElementZeroOfEveryArray()
    {
        SceneTable table{Scene{}};
        const QStringList lines = QString::fromLatin1(ProjectFileBytes(table, 1, 15)).split("\r\n");
        const QStringList arrays = {
            "*ArrowText",           "*ArrowVisible",        "*ArrowSizeArray",
            "*ArrowColorArray",     "*ArrowDirectionArray", "*ArrowStartTopArray",
            "*ArrowStartLeftArray", "*ArrowBlinkingArray",  "*lblTagStartLeft",
            "*lblTagStartTop",      "*TagVisible",          "*TagVerbage",
            "*TagToolTip"};
        for (const QString& key : arrays) {
            const qsizetype k = lines.indexOf(key);
            QVERIFY2(k >= 0, qPrintable(key));
            QVERIFY(lines[k + 1].startsWith("0)"));
            // After the single value comes the next key, or the blank line that ends the record in
            // the case of *TagToolTip. A second element would show here as a line starting with
            // "1)".
            QVERIFY(lines[k + 2].startsWith(u'*') || lines[k + 2].isEmpty());
        }
        QCOMPARE(lines[lines.indexOf("*LargestArraySize") + 1], QString("0)0"));
        QCOMPARE(lines[lines.indexOf("*LargestTagArraySize") + 1], QString("0)0"));
    }

    void countPicksTheScenesWritten()
    {
        SceneTable table = RandomTables(7).Table(3);
        // Puts a carriage return into the third scene, so encoding it by mistake would show as
        // "a~~b" although the count of 1 leaves that scene out.
        table[2].SceneText = "a\rb";
        const ReadResult one = ReadProjectFileBytes(ProjectFileBytes(table, 1, 15), "/p");
        QCOMPARE(one.Entries.size(), 1);
        QCOMPARE(table[2].SceneText, QString("a\rb"));  // not written, not encoded
        // A count past the table writes the scenes there are.
        QCOMPARE(ReadProjectFileBytes(ProjectFileBytes(table, 9, 15), "/p").Entries.size(), 3);
    }

    void unequalArraysInAGroupStillReadBack()
    {
        Scene s = FusePanel();
        s.ArrowText << "extra";  // one element past the other arrow arrays
        SceneTable table{s};
        const ReadResult read = ReadProjectFileBytes(ProjectFileBytes(table, 1, 15), "/p");
        QVERIFY(read.Ok());
        // ArrowText has the elements 0 to 2 and the other arrow arrays end at 1. The written bound
        // must follow the longest array, because a bound of 1 would make the reader refuse index
        // 2. What the shorter arrays lack reads as a fresh element, here false.
        QCOMPARE(read.Scenes[0].ArrowBound(), 2);
        QCOMPARE(read.Scenes[0].ArrowText[2], QString("extra"));
        QCOMPARE(read.Scenes[0].ArrowVisible[2], false);
    }

    // 32767 is the largest bound the reader takes and gives 32768 elements per array. Text in the
    // last elements shows that the loops on both sides reach the end without overflowing a 16-bit
    // counter.
    void largestBoundsRoundTrip()
    {
        Scene s;
        s.ResetArrowArrays(32767);
        s.ResetTagArrays(32767);
        s.ArrowText[32767] = "last";
        s.TagVerbage[32767] = "last tag";
        SceneTable table{s};
        const ReadResult read = ReadProjectFileBytes(ProjectFileBytes(table, 1, 15), "/p");
        QVERIFY2(read.Ok(), qPrintable(read.Error ? read.Error->Message() : QString()));
        QCOMPARE(read.Scenes[0], AsRead(s, 15));
    }

    // The setting is stored in element 0 of TagToolTip, so these rows vary that one value: equal,
    // different, absent, unreadable, or with no record at all. Whatever cannot be shown to be
    // equal gives a warning.
    void screenSettingCheck_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint16>("readerTwips");
        QTest::addColumn<bool>("warns");
        SceneTable table{FusePanel(), FusePanel()};
        QTest::newRow("same setting") << ProjectFileBytes(table, 2, 15) << qint16(15) << false;
        QTest::newRow("written at 12, read at 15")
            << ProjectFileBytes(table, 2, 12) << qint16(15) << true;
        // Cuts the record off at the first tag key, which removes *TagToolTip and the setting with
        // it. The file still reads without error.
        QStringList noTags = WorkedExample;
        noTags.erase(noTags.begin() + noTags.indexOf("*lblTagStartLeft"), noTags.end());
        QTest::newRow("first record without tag arrays") << Lines(noTags) << qint16(15) << true;
        QStringList text = WorkedExample;
        // "0)15" occurs once in the example, as the value of *TagToolTip, so the search cannot hit
        // another field.
        text[text.indexOf("0)15")] = "0)abc";
        QTest::newRow("setting not a number") << Lines(text) << qint16(15) << true;
        // An empty file is not an error. It yields the one fresh scene, which has no setting to
        // compare.
        QTest::newRow("empty file") << QByteArray() << qint16(15) << true;
    }

    void screenSettingCheck()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint16, readerTwips);
        QFETCH(bool, warns);
        const ReadResult read = ReadProjectFileBytes(file, "/p");
        QVERIFY(read.Ok());
        QCOMPARE(ScreenSettingMismatch(read.Scenes, readerTwips), warns);
    }

    void warningTextHasSixLines()
    {
        // Five line breaks make six lines, and the fourth is blank. The first and last lines are
        // checked by their beginning and end, so the wording between them can change freely.
        const QStringList lines = FontSettingWarning.split("\r\n");
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[3].isEmpty());
        QVERIFY(lines[0].startsWith("Warning: This file was last edited"));
        QVERIFY(lines[5].endsWith("windows display setting."));
    }

    void holderPlaceholder()
    {
        QStringList lines = WorkedExample;
        lines[lines.indexOf("0)C:\\pics\\panel.jpg")] = "0)~holder~";
        const ReadResult read = ReadProjectFileBytes(Lines(lines), "/opt/quorvane");
        // The placeholder is replaced while reading by a path below the program folder, which is
        // the second argument of the read call.
        QCOMPARE(read.Scenes[0].PicName, QString("/opt/quorvane/arrows/holder.jpg"));
        SceneTable table = read.Scenes;
        const QByteArray again = ProjectFileBytes(table, 1, 15);
        // Writing stores the full path and does not turn it back into the placeholder, so a file
        // saved again is tied to that program folder.
        QVERIFY(again.contains("*PicName\r\n0)/opt/quorvane/arrows/holder.jpg\r\n"));
        QVERIFY(!again.contains("~holder~"));
        // Only the exact text stands for the placeholder.
        lines[lines.indexOf("0)~holder~")] = "0)~holder~ ";
        // The trailing space makes it a different text, which is kept as it stands.
        QCOMPARE(ReadProjectFileBytes(Lines(lines), "/p").Scenes[0].PicName, QString("~holder~ "));
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("scenes");
        SceneTable two{FusePanel(), FusePanel()};
        const QByteArray crlf = ProjectFileBytes(two, 2, 15);
        QTest::newRow("CR LF") << crlf << 2;
        // The copy is needed because replace() changes the array it is called on, and the other
        // rows use the same bytes.
        QTest::newRow("CR only") << QByteArray(crlf).replace("\r\n", "\r") << 2;
        // The four bytes are the blank line at the end and the line end of the last value. The end
        // of the file has to close both the value and the record.
        QTest::newRow("no line end after the last line") << crlf.chopped(4) << 2;
        // A bare line feed is text: the whole file is one unknown key line.
        QTest::newRow("LF only") << QByteArray(crlf).replace("\r\n", "\n") << 0;
    }

    void lineEnds()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, scenes);
        const ReadResult read = ReadProjectFileBytes(file, "/p");
        QVERIFY(read.Ok());
        QCOMPARE(read.Entries.size(), scenes);
        for (int i = 0; i < scenes; ++i)
            QCOMPARE(read.Scenes[i], AsRead(FusePanel(), 15));
    }

    void bareLineFeedInsideAValueIsText()
    {
        const ReadResult read =
            ReadProjectFileBytes("*SceneName\r\n0)a\nb\r\n*Information\r\n0)x~~\ny\r\n", "/p");
        QCOMPARE(read.Scenes[0].SceneName, QString("a\nb"));
        QCOMPARE(read.Scenes[0].Information, QString("x~~\ny"));
        // In this text "~~" is decoded to a carriage return, so "x~~\ny" shows as a normal line
        // break, while the Information field itself keeps the stored form.
        QCOMPARE(read.InfoText, QString("TITLE: a\nb\r\nx\r\ny"));
    }

    // A key missing from a record must not take its value from the record before it, which here
    // sets a picture, scroll ranges and an arrow.
    void missingKeysGiveFreshValues()
    {
        // Record 1 holds nothing but its name.
        const QByteArray file = Lines(WorkedExample) + Lines({"*SceneName", "1)Bare", ""});
        const ReadResult read = ReadProjectFileBytes(file, "/p");
        QVERIFY(read.Ok());
        // The expected scene is compared without AsRead, since record 1 has no *TagToolTip and so
        // no twips setting to bring back.
        Scene bare;
        bare.SceneName = "Bare";
        QCOMPARE(read.Scenes[1], bare);
        QCOMPARE(read.Entries[1], (SceneListEntry{"Bare", false}));
        QCOMPARE(read.CurrentSceneIndex, qint16(1));
    }

    // Field values go to the scene whose name was read last. The picture name comes before any
    // name and goes to scene 0, which exists from the start. The information after the blank line
    // still goes to scene 0, because the name of scene 1 has not been read yet.
    void keysBeforeTheNameGoToTheSceneBefore()
    {
        const QByteArray file = Lines({"*PicName", "0)first.jpg", "*SceneName", "0)a", "",
                                       "*Information", "0)late", "*SceneName", "1)b", ""});
        const ReadResult read = ReadProjectFileBytes(file, "/p");
        QVERIFY(read.Ok());
        QCOMPARE(read.Scenes[0].PicName, QString("first.jpg"));
        QCOMPARE(read.Scenes[0].Information, QString("late"));
        QVERIFY(read.Scenes[1].Information.isEmpty());
    }

    // A bound read again for a scene re-creates its group: the elements read
    // under the first bound are gone, whether the second comes in the same
    // record or in a later one without a name.
    void boundReadAgainClearsTheGroup_data()
    {
        QTest::addColumn<QStringList>("second");
        QTest::newRow("same record")
            << QStringList{"*LargestArraySize", "0)2", "*LargestTagArraySize", "0)1"};
        QTest::newRow("later record without a name")
            << QStringList{"", "*LargestArraySize", "0)2", "*LargestTagArraySize", "0)1"};
    }

    // Reads the first lines and then a second pair of bounds. The result must equal a scene that
    // was just sized, so "old", 7, "tag" and both flags have to be gone. The tag bound is 1 both
    // times, which shows that an unchanged bound clears its group as well.
    void boundReadAgainClearsTheGroup()
    {
        QFETCH(QStringList, second);
        const QStringList first = {"*SceneName",           "0)a",   "*LargestArraySize", "0)1",
                                   "*LargestTagArraySize", "0)1",   "*ArrowText",        "1)old",
                                   "*ArrowStartTopArray",  "1)7",   "*ArrowVisible",     "0)True",
                                   "*TagVerbage",          "1)tag", "*TagVisible",       "1)True"};
        const ReadResult read = ReadProjectFileBytes(Lines(first + second), "/p");
        QVERIFY2(read.Ok(), qPrintable(read.Error ? read.Error->Message() : QString()));
        Scene expected;
        expected.SceneName = "a";
        expected.ResetArrowArrays(2);
        expected.ResetTagArrays(1);
        QCOMPARE(read.Scenes[0], expected);
    }

    // Growing the table leaves each new scene's groups apart from the others:
    // sizing and filling one scene's arrays touches no other scene.
    void scenesDoNotShareArrays()
    {
        // Scene a fills element 1, scene b sets no bound, and scene c fills element 0. Arrays
        // shared between scenes would show "first" or "zero" in the wrong place.
        const ReadResult read = ReadProjectFileBytes(
            Lines({"*SceneName", "0)a", "*LargestArraySize", "0)1", "*ArrowText", "1)first", "",
                   "*SceneName", "1)b", "", "*SceneName", "2)c", "*LargestArraySize", "0)1",
                   "*ArrowText", "0)zero", ""}),
            "/p");
        QVERIFY(read.Ok());
        QCOMPARE(read.Scenes[0].ArrowText, (QList<QString>{"", "first"}));
        // Without a bound of its own, scene b keeps the single element of a fresh scene.
        QCOMPARE(read.Scenes[1].ArrowText, QList<QString>{QString()});
        QCOMPARE(read.Scenes[2].ArrowText, (QList<QString>{"zero", ""}));
        Scene fresh;
        fresh.SceneName = "b";
        QCOMPARE(read.Scenes[1], fresh);
    }

    void byteOrderMarkIsSkipped()
    {
        // The three bytes before the first key are the UTF-8 byte-order mark. Left in place they
        // would become part of the key, *SceneName would not be recognised, and no entry would be
        // read.
        const ReadResult read =
            ReadProjectFileBytes("\xEF\xBB\xBF*SceneName\r\n0)caf\xC3\xA9\r\n", "/p");
        QCOMPARE(read.Entries, (QList<SceneListEntry>{{QString("caf\u00E9"), false}}));
    }

    // A byte-order mark starts only the file. At the start of a value it is
    // the value's first character, U+FEFF, and reads back as written: a
    // picture name that starts with it is no placeholder.
    void byteOrderMarkStartingAValueIsText()
    {
        const QString mark(QChar(0xFEFF));
        Scene s;
        s.SceneName = mark + "name";
        s.PicName = mark + "~holder~";
        s.ResetArrowArrays(1);
        // Two marks in a row show that not even one is dropped from the start of an element's
        // text.
        s.ArrowText[1] = mark + mark + "two";
        SceneTable table{s};
        const QByteArray bytes = ProjectFileBytes(table, 1, 15);
        // The mark is written as its UTF-8 bytes directly after the bracket, so it stands inside
        // the value and is not at the start of the file.
        QVERIFY(bytes.contains("*SceneName\r\n0)\xEF\xBB\xBFname\r\n"));
        const ReadResult read = ReadProjectFileBytes(bytes, "/p");
        QVERIFY(read.Ok());
        QCOMPARE(read.Scenes[0], AsRead(s, 15));
        QCOMPARE(read.Entries[0].Name, mark + "name");

        // The mark of the file goes; the one of the value stays.
        const ReadResult marked =
            ReadProjectFileBytes("\xEF\xBB\xBF*SceneName\r\n0)\xEF\xBB\xBF\xC3\xA9\r\n", "/p");
        QCOMPARE(marked.Scenes[0].SceneName, mark + QChar(0xE9));
    }

    // Files the fuzz target found: whatever they read as must write and read
    // back the same.
    void fuzzFindingsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("picture name of a byte-order mark and ~holder~")
            << QByteArray::fromBase64("DQoqUGljTmFtZQ0wKe+7v35ob2xkZXJ+DQoqLTYyNSkxDQoqUGnDqWFtZQ0"
                                      "KNSl+aG9sZGVyfg1UYWdWCjA=");
    }

    // The first read is not required to succeed: after an error the scenes read so far are still
    // written and must then read without one. The first result is passed through AsRead, because
    // writing sets the twips element and the check mark anew.
    void fuzzFindingsRoundTrip()
    {
        QFETCH(QByteArray, file);
        const ReadResult first = ReadProjectFileBytes(file, "/p");
        SceneTable table = first.Scenes;
        const ReadResult second =
            ReadProjectFileBytes(ProjectFileBytes(table, int(table.size()), 15), "/p");
        QVERIFY(second.Ok());
        QCOMPARE(second.Scenes.size(), first.Scenes.size());
        for (qsizetype i = 0; i < first.Scenes.size(); ++i)
            QCOMPARE(second.Scenes[i], AsRead(first.Scenes[i], 15));
    }

    // Collects departures from the writer's own form that the reader accepts without an error, in
    // one file, so that their effect on the lines after them is checked too.
    void lenientValues()
    {
        const QByteArray file =
            Lines({"*SceneName", "0)First", "*CheckBox", "0)true",  // only exact "True" checks
                   "*LargestArraySize", "0)3", "*ArrowVisible", "0)TRUE", "1)false", "2)-1",
                   "3)2,5", "*ArrowBlinkingArray", "1)True", "2)yes",  // not True/False: left alone
                   "*SceneTextFontSize", "7)8,25",        // index of a scalar is not used
                   "*Unknown", "no bracket here", "5)x",  // unknown key and its lines
                   "", "0)between records", "", "*SceneName", "1)Second", "*CheckBox", "1)True",
                   // No record name: fields go to the scene named last.
                   "", "*VertMax", "0)-32768", "*HorizValue", "0)-2147483648", ""});
        const ReadResult read = ReadProjectFileBytes(file, "/p");
        QVERIFY2(read.Ok(), qPrintable(read.Error ? read.Error->Message() : QString()));
        const Scene& first = read.Scenes[0];
        QCOMPARE(first.CheckBox, QString("False"));
        // Flags ignore letter case, and a number counts as true when it is not zero: "TRUE", "-1"
        // and "2,5" all give true.
        QCOMPARE(first.ArrowVisible, (QList<bool>{true, false, true, true}));
        // "yes" leaves element 2 at its fresh value of false, whereas the same kind of text under
        // *ArrowVisible is an error.
        QCOMPARE(first.ArrowBlinkingArray, (QList<bool>{false, true, false, false}));
        // The decimal comma is turned into a point, so the size is the same text whichever form
        // the file used.
        QCOMPARE(first.SceneTextFontSize, OptionalValue("8.25"));
        // These two values follow a blank line with no new name, so they belong to scene 1, the
        // one named last.
        QCOMPARE(read.Scenes[1].VertMax, qint16(-32768));
        QCOMPARE(read.Scenes[1].HorizValue, qint32(-2147483647 - 1));
        QCOMPARE(read.Entries, (QList<SceneListEntry>{{"First", false}, {"Second", true}}));
        QCOMPARE(read.Scenes[1].CheckBox, QString("True"));
    }

    // The writer's plain forms and the other forms a hand-edited file may hold
    // read to the same numbers.
    void numberForms_data()
    {
        QTest::addColumn<QString>("indexText");
        QTest::addColumn<QString>("valueText");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "1"
                               << "7" << 1 << 7;
        QTest::newRow("negative") << "2"
                                  << "-12" << 2 << -12;
        QTest::newRow("leading zeros") << "0003"
                                       << "00042" << 3 << 42;
        // Leading zeros do not count towards the range: the value is what matters, not the number
        // of digits.
        QTest::newRow("more digits than the range needs") << "0000000001"
                                                          << "000000032767" << 1 << 32767;
        QTest::newRow("plus sign") << "+2"
                                   << "+7" << 2 << 7;
        // The sign is accepted in front of zero, and as an index "-0" means element 0 and is not
        // refused as negative.
        QTest::newRow("minus zero") << "-0"
                                    << "-0" << 0 << 0;
        QTest::newRow("lowest") << "3"
                                << "-32768" << 3 << -32768;
        QTest::newRow("negative with leading zeros") << "1"
                                                     << "-000032768" << 1 << -32768;
    }

    // Reads the same value text once as an array element and once as a single field, so both ways
    // of reading a number are held to the same forms. The index text has to stay within the bound
    // of 3.
    void numberForms()
    {
        QFETCH(QString, indexText);
        QFETCH(QString, valueText);
        QFETCH(int, index);
        QFETCH(int, value);
        const ReadResult read = ReadProjectFileBytes(
            Lines({"*SceneName", "0)a", "*LargestArraySize", "0)3", "*ArrowStartTopArray",
                   indexText + ')' + valueText, "*VertMax", "0)" + valueText}),
            "/p");
        QVERIFY2(read.Ok(), qPrintable(read.Error ? read.Error->Message() : QString()));
        // A bound of 3 gives four elements, and all but the addressed one must remain 0.
        QList<qint32> expected(4, 0);
        expected[index] = value;
        QCOMPARE(read.Scenes[0].ArrowStartTopArray, expected);
        QCOMPARE(read.Scenes[0].VertMax, value);
    }

    void nonAsciiTextSurvivesBothEncodings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytesOfName");
        // All characters here exist in Windows-1252, so each takes one byte, the euro sign being
        // 80. The literal is split after \xE4 because the letters d and e that follow are hex
        // digits and would be read as part of the escape.
        QTest::newRow("Windows-1252") << QString("Sch\u00E4den \u20AC")
                                      << QByteArray("Sch\xE4"
                                                    "den \x80");
        // The first character does not exist in Windows-1252, so the text is written in UTF-8, and
        // the accented letter takes two bytes as well.
        QTest::newRow("UTF-8") << QString("\u4E2D (\u00E9)")
                               << QByteArray("\xE4\xB8\xAD (\xC3\xA9)");
    }

    void nonAsciiTextSurvivesBothEncodings()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytesOfName);
        Scene s;
        s.SceneName = name;
        SceneTable table{s};
        const QByteArray bytes = ProjectFileBytes(table, 1, 15);
        // The file starts directly with the key, without a byte-order mark, so the reader has to
        // tell the two encodings apart from the bytes alone.
        QVERIFY(bytes.startsWith("*SceneName\r\n0)" + bytesOfName + "\r\n"));
        QCOMPARE(ReadProjectFileBytes(bytes, "/p").Scenes[0].SceneName, name);
    }
};

// Runs the slots without creating an application object, so the reader and writer must work
// without one.
QTEST_APPLESS_MAIN(ProjectFileTest)
#include "ProjectFileTest.moc"
