/*
 * Feeds broken project files to ReadProjectFileBytes and checks the exact message, with its line
 * number, and what had been read up to the error. Most rows append a few lines to the same sound
 * beginning, so a row shows little more than its own mistake. The last two slots are the
 * counterpart: texts of the greatest length and a large array bound that must be accepted. Message
 * texts and line numbers are compared literally, so a change to the wording or to the shared
 * beginning shows up in many rows at once.
 */
#include <QTest>

#include "documents/ProjectFile.h"

using namespace quorvane;

namespace {

// Ends each entry with CR LF, so the entry at list index i is line i + 1 of the file, provided it
// holds no carriage return itself.
QByteArray Lines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

// A first record that reads cleanly, with one arrow and one tag; rows append
// the next record's name on line 17 and then broken lines.
const QStringList Good = {"*SceneName",
                          "0)Good",
                          "*CheckBox",
                          "0)True",
                          "*LargestArraySize",
                          "0)1",
                          "*LargestTagArraySize",
                          "0)1",
                          "*ArrowText",
                          "0)",
                          "1)arrow",
                          "*TagVerbage",
                          "0)",
                          "1)tag",
                          "",
                          "*SceneName"};

}  // namespace

class ProjectFileErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void readErrors_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("entries");  // scene list entries read before the error

        auto row = [](const char* name, const QStringList& tail, const char* message,
                      int entries = 2) {
            QTest::newRow(name) << Lines(Good + QStringList{"1)Next"} + tail) << QString(message)
                                << entries;
        };
        row("value line without bracket", {"*PicName", "C:\\a.jpg"},
            "line 19: value line of *PicName has no \")\"");
        row("16-bit value not a number",
            {"*LargestArraySize", "0)1", "*ArrowStartLeftArray", "0)0", "1)12a"},
            "line 22: value of *ArrowStartLeftArray is not a number");
        // *ZoomBuffer holds 16 bits, so 32768 is one past its largest value. The place and scroll
        // keys below hold 32 bits and fail only from 2147483648 on.
        row("16-bit value too large", {"*ZoomBuffer", "1)32768"},
            "line 19: value of *ZoomBuffer is out of range");
        row("place past 32 bits", {"*VertMax", "0)2147483648"},
            "line 19: value of *VertMax is out of range");
        row("place below 32 bits", {"*Image1Top", "0)-2147483649"},
            "line 19: value of *Image1Top is out of range");
        row("32-bit value too large", {"*HorizValue", "0)2147483648"},
            "line 19: value of *HorizValue is out of range");
        row("decimal where a whole number goes", {"*ZoomBuffer", "1)1.5"},
            "line 19: value of *ZoomBuffer is not a number");
        row("space in a number", {"*ZoomBuffer", "1) 5"},
            "line 19: value of *ZoomBuffer is not a number");
        row("empty number", {"*VertMin", "0)"}, "line 19: value of *VertMin is not a number");
        // A run of digits too long for any integer type is still a number, so the message speaks
        // of range and not of form.
        row("huge number", {"*VertMin", "0)99999999999999999999999999999"},
            "line 19: value of *VertMin is out of range");
        row("flag neither True, False nor a number",
            {"*LargestArraySize", "0)0", "*ArrowVisible", "0)maybe"},
            "line 21: value of *ArrowVisible is not True, False or a number");
        row("negative bound", {"*LargestArraySize", "0)-5"},
            "line 19: value of *LargestArraySize is out of range");
        row("bound past 16 bits", {"*LargestTagArraySize", "0)99999999"},
            "line 19: value of *LargestTagArraySize is out of range");
        // 32767 is allowed as a bound in itself, but it is also measured against the size of the
        // file, which is tiny here. boundsOfALargeFileAreAccepted reads the same bound from a
        // larger file.
        row("bound the file cannot hold", {"*LargestArraySize", "0)32767"},
            "line 19: value of *LargestArraySize is more than the file can hold");
        row("element index not a number", {"*LargestArraySize", "0)2", "*ArrowText", "x)a"},
            "line 21: index of *ArrowText is not a number");
        // A bound of 2 allows the indexes 0, 1 and 2, so 3 is the first one outside.
        row("element index past the bound", {"*LargestTagArraySize", "0)2", "*TagToolTip", "3)a"},
            "line 21: index of *TagToolTip is out of range");
        row("element index past 16 bits", {"*LargestArraySize", "0)2", "*ArrowText", "32768)a"},
            "line 21: index of *ArrowText is out of range");
        row("element index of six digits",
            {"*LargestArraySize", "0)2", "*ArrowVisible", "100000)1"},
            "line 21: index of *ArrowVisible is out of range");
        row("element index of seven digits with a sign",
            {"*LargestArraySize", "0)2", "*ArrowVisible", "-1000000)1"},
            "line 21: index of *ArrowVisible is out of range");
        row("arrow place of eleven digits",
            {"*LargestArraySize", "0)1", "*ArrowStartTopArray", "1)10000000000"},
            "line 21: value of *ArrowStartTopArray is out of range");
        row("tag place past 32 bits",
            {"*LargestTagArraySize", "0)1", "*lblTagStartLeft", "1)-2147483649"},
            "line 21: value of *lblTagStartLeft is out of range");
        row("16-bit value of a sign alone",
            {"*LargestArraySize", "0)1", "*ArrowStartTopArray", "1)-"},
            "line 21: value of *ArrowStartTopArray is not a number");
        row("negative element index", {"*LargestTagArraySize", "0)2", "*lblTagStartTop", "-1)5"},
            "line 21: index of *lblTagStartTop is out of range");
        // The arrays of scene 1 were never sized: those of scene 0 do not count.
        row("arrow element before its bound", {"*ArrowBlinkingArray", "0)True"},
            "line 19: *ArrowBlinkingArray comes before the record's *LargestArraySize");
        row("tag element before its bound", {"*TagVisible", "0)True"},
            "line 19: *TagVisible comes before the record's *LargestTagArraySize");
        // The index of *CheckBox names a scene, and scenes 0 and 1 are the ones read so far.
        row("check mark of a scene not read", {"*CheckBox", "2)True"},
            "line 19: index of *CheckBox is out of range");
        row("scene index skips", {"", "*SceneName", "3)Far"},
            "line 20: index of *SceneName is out of order: expected 2");
        row("scene index repeats", {"", "*SceneName", "1)Again"},
            "line 20: index of *SceneName is out of order: expected 2");
        row("scene index past 16 bits", {"", "*SceneName", "999999)x"},
            "line 20: index of *SceneName is out of range");
        row("scene index not a number", {"", "*SceneName", "two)x"},
            "line 20: index of *SceneName is not a number");

        QTest::newRow("first record not scene 0")
            << Lines({"*SceneName", "1)x"})
            << QString("line 2: index of *SceneName is out of order: expected 0") << 0;
        // A bound of one record does not carry into the next one of the same
        // scene, which a record without a name would be.
        QTest::newRow("bound from an earlier record")
            << Lines({"*SceneName", "0)a", "*LargestArraySize", "0)1", "", "*ArrowText", "1)t"})
            << QString("line 7: *ArrowText comes before the record's *LargestArraySize") << 1;
        QByteArray longLine = "*SceneName\r\n0)n\r\n*PicName\r\n0)";
        longLine += QByteArray(8 << 20, 'n');
        longLine += "\r\n*VertMax\r\n0)" + QByteArray(8 << 20, '7') + "\r\n";
        QTest::newRow("long lines")
            << longLine << QString("line 6: value of *VertMax is out of range") << 1;

        // The texts a scene shows stop at MaxTextLength characters, however
        // many bytes they take.
        const QString tooLong = QString(MaxTextLength + 1, u'x');
        row("scene name too long", {"", "*SceneName", "2)" + tooLong},
            "line 20: value too long for *SceneName (at most 65535 characters)");
        row("scene text too long", {"*SceneText", "1)" + tooLong},
            "line 19: value too long for *SceneText (at most 65535 characters)");
        // The limit counts characters: 65536 of them are one too many, whether they take 131072
        // bytes as here or 196608 in the next row.
        row("information too long in two-byte characters",
            {"*Information", "1)" + QString(MaxTextLength + 1, u'\u00e9')},
            "line 19: value too long for *Information (at most 65535 characters)");
        row("information too long in three-byte characters",
            {"*Information", "1)" + QString(MaxTextLength + 1, u'\u20ac')},
            "line 19: value too long for *Information (at most 65535 characters)");
        QTest::newRow("scene name of 8 MB")
            << "*SceneName\r\n0)" + QByteArray(8 << 20, 'n') + "\r\n"
            << QString("line 2: value too long for *SceneName (at most 65535 characters)") << 0;
        QTest::newRow("binary") << QByteArray("*SceneName\r\n0)\0\xFF\r*ZoomBuffer\r\x01)\0", 32)
                                << QString("line 4: value of *ZoomBuffer is not a number") << 1;
    }

    void readErrors()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QFETCH(int, entries);
        const ReadResult read = ReadProjectFileBytes(file, "/p");
        QVERIFY(!read.Ok());
        QCOMPARE(read.Error->Message(), message);
        // What was read before the error stays, in step with the scene list.
        QCOMPARE(read.Entries.size(), entries);
        // The scene table holds one scene even when no name was read, so it can be longer than the
        // entry list by one.
        QCOMPARE(read.Scenes.size(), qMax(entries, 1));
        if (entries > 0) {
            QCOMPARE(read.Scenes[0].SceneName, read.Entries[0].Name);
            QCOMPARE(read.CurrentSceneIndex, qint16(entries - 1));
        }
    }

    // At the longest, in the widest characters, with line breaks in both of
    // their stored forms: what is written reads back whole.
    void textsAtTheLongestReadBackWhole()
    {
        Scene s;
        s.SceneName = QString(MaxTextLength, u'\u20ac');
        // 65535 / 3 repeats of three characters fill the limit exactly. In the file each carriage
        // return becomes "~~", giving 87380 characters, so the limit has to be applied to the
        // decoded text.
        s.SceneText = QString(QStringLiteral("a\r\n")).repeated(MaxTextLength / 3);
        // 16383 repeats of four characters make 65532, and "end" brings them to 65535. Information
        // keeps its "~~" codes in the scene, so they count towards the length.
        s.Information =
            QString(QStringLiteral("b~~\n")).repeated(MaxTextLength / 4) + QStringLiteral("end");
        QCOMPARE(s.SceneText.size(), MaxTextLength);
        QCOMPARE(s.Information.size(), MaxTextLength);
        SceneTable table{s};
        const ReadResult read = ReadProjectFileBytes(ProjectFileBytes(table, 1, 15), "/p");
        QVERIFY2(read.Ok(), qPrintable(read.Error ? read.Error->Message() : QString()));
        QCOMPARE(read.Scenes[0].SceneName, s.SceneName);
        QCOMPARE(read.Scenes[0].SceneText, s.SceneText);
        QCOMPARE(read.Scenes[0].Information, s.Information);
    }

    void boundsOfALargeFileAreAccepted()
    {
        // The same bound as the failing row, in a file that can hold it.
        QByteArray file = Lines({"*SceneName", "0)a", "*LargestArraySize", "0)32767", "*Padding"});
        // *Padding is an unknown key, so the long line under it is skipped without needing a
        // bracket. It adds 262144 bytes, enough for the bound to be accepted.
        file += QByteArray(32768 * 8, 'p');
        const ReadResult read = ReadProjectFileBytes(file, "/p");
        QVERIFY(read.Ok());
        QCOMPARE(read.Scenes[0].ArrowBound(), 32767);
    }
};

// The generated main() creates no application object, so code tested here must not depend on one.
QTEST_APPLESS_MAIN(ProjectFileErrorsTest)
#include "ProjectFileErrorsTest.moc"
