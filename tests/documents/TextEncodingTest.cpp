/*
 * Checks the choice between UTF-8 and Windows-1252 for project texts. Reading takes bytes as UTF-8
 * when they are valid and as Windows-1252 otherwise; writing prefers Windows-1252 and turns to
 * UTF-8 when a character has no byte or the bytes would read back as something else. The later
 * tests put one odd byte or character at each place of texts of several lengths, because the work
 * is done in blocks.
 */
#include <QTest>

#include "documents/TextEncoding.h"

using namespace quorvane;

class TextEncodingTest : public QObject {
    Q_OBJECT

private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("*SceneName") << QStringLiteral("*SceneName");
        QTest::newRow("valid utf-8")
            << QByteArray("caf\xC3\xA9 \xE4\xB8\xAD") << QStringLiteral("caf\u00E9 \u4E2D");
        QTest::newRow("byte-order mark dropped")
            << QByteArray("\xEF\xBB\xBF*a\xC3\xA9") << QStringLiteral("*a\u00E9");
        QTest::newRow("8-bit text")
            << QByteArray("caf\xE9 \x80") << QStringLiteral("caf\u00E9 \u20AC");
        // A byte without a Windows-1252 character becomes the control of the same number, so it is
        // not lost and can be written back.
        QTest::newRow("undefined 1252 byte") << QByteArray("a\x81") << QStringLiteral("a\u0081");
        // Valid UTF-8 may not spell a character longer than needed, so the text falls back to one
        // character per byte: C0 gives U+00C0 and 80 the euro sign.
        QTest::newRow("overlong nul is not utf-8")
            << QByteArray("\xC0\x80") << QStringLiteral("\u00C0\u20AC");
        QTest::newRow("surrogate is not utf-8")
            << QByteArray("\xED\xA0\x80") << QStringLiteral("\u00ED\u00A0\u20AC");
        QTest::newRow("sequence cut at the end")
            << QByteArray("ab\xE4\xB8") << QStringLiteral("ab\u00E4\u00B8");
        // The four bytes would spell U+110000, one past the last code point. Read singly, 90 is
        // undefined and stays U+0090.
        QTest::newRow("past U+10FFFF")
            << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("\u00F4\u0090\u20AC\u20AC");
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeProjectText(bytes), text);
    }

    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("0)Fuse") << QByteArray("0)Fuse");
        // The E9 is followed by a space, which cannot continue a UTF-8 sequence, so these bytes
        // read back as Windows-1252.
        QTest::newRow("fits 1252")
            << QStringLiteral("caf\u00E9 \u20AC\u0178") << QByteArray("caf\xE9 \x80\x9F");
        QTest::newRow("beyond 1252 goes utf-8")
            << QStringLiteral("caf\u00E9 \u4E2D") << QByteArray("caf\xC3\xA9 \xE4\xB8\xAD");
        // "Ã©" in 1252 is C3 A9, which a reader takes for UTF-8 "é".
        QTest::newRow("1252 bytes that read as utf-8")
            << QStringLiteral("\u00C3\u00A9") << QByteArray("\xC3\x83\xC2\xA9");
        // Byte 80 already means the euro sign, so U+0080 would come back as another character if
        // it were written as that byte.
        QTest::newRow("C1 control without a 1252 byte")
            << QStringLiteral("\u0080") << QByteArray("\xC2\x80");
    }

    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeProjectText(text), bytes);
        QCOMPARE(DecodeProjectText(bytes), text);
    }

    // Long texts are checked several bytes at a time; a high byte must be
    // found wherever it stands, in a full word or in the tail.
    void windows1252HighByteAtAnyPlace_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QChar>("character");
        QTest::newRow("euro, first of 0x80..0x9F") << 0x80 << QChar(0x20AC);
        QTest::newRow("S caron") << 0x8A << QChar(0x0160);
        QTest::newRow("undefined 0x9D") << 0x9D << QChar(0x009D);
        QTest::newRow("Y diaeresis, last of 0x80..0x9F") << 0x9F << QChar(0x0178);
        QTest::newRow("no-break space, as Latin-1") << 0xA0 << QChar(0x00A0);
        QTest::newRow("e acute, as Latin-1") << 0xE9 << QChar(0x00E9);
    }

    void windows1252HighByteAtAnyPlace()
    {
        QFETCH(int, byte);
        QFETCH(QChar, character);
        // With words of eight bytes, 19 bytes make two words and a tail of three, so both paths
        // are met.
        for (int place = 0; place < 19; ++place) {
            QByteArray bytes(19, 'a');
            bytes[place] = char(byte);
            QString expected(19, u'a');
            expected[place] = character;
            QCOMPARE(FromWindows1252(bytes), expected);
        }
    }

    // Texts are narrowed several characters at a time; a character that is
    // not its own byte must be found wherever it stands.
    void windows1252WriteAtAnyPlace_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("byte");  // -1: no Windows-1252 byte
        QTest::newRow("ASCII") << QChar(u'z') << int('z');
        QTest::newRow("e acute, as Latin-1") << QChar(0x00E9) << 0xE9;
        QTest::newRow("y diaeresis, last of Latin-1") << QChar(0x00FF) << 0xFF;
        QTest::newRow("no-break space, first past 0x9F") << QChar(0x00A0) << 0xA0;
        QTest::newRow("euro, to 0x80") << QChar(0x20AC) << 0x80;
        QTest::newRow("Y diaeresis, to 0x9F") << QChar(0x0178) << 0x9F;
        // U+0081 fits because its byte has no other meaning, while U+0080 and U+009F do not, their
        // bytes being taken by the euro sign and Y diaeresis.
        QTest::newRow("undefined 0x81 as its control") << QChar(0x0081) << 0x81;
        QTest::newRow("control U+0080 has no byte") << QChar(0x0080) << -1;
        QTest::newRow("control U+009F has no byte") << QChar(0x009F) << -1;
        QTest::newRow("first past Latin-1") << QChar(0x0100) << -1;
        QTest::newRow("CJK") << QChar(0x4E2D) << -1;
    }

    void windows1252WriteAtAnyPlace()
    {
        QFETCH(QChar, character);
        QFETCH(int, byte);
        // The lengths lie below, on and just past multiples of eight and sixteen, and 37 leaves a
        // tail of five after either.
        for (int length : {1, 7, 8, 9, 16, 17, 37}) {
            for (int place = 0; place < length; ++place) {
                QString text(length, u'a');
                text[place] = character;
                // The caller provides one byte per character. Zeros differ from the expected
                // letters, so a place left unwritten would show. When the text does not fit, the
                // contents are not looked at.
                QByteArray dest(length, '\0');
                const bool fits = WriteWindows1252(text, dest.data());
                QCOMPARE(fits, byte >= 0);
                if (fits) {
                    QByteArray expected(length, 'a');
                    expected[place] = char(byte);
                    QCOMPARE(dest, expected);
                }
            }
        }
    }

    // Bytes are checked for ASCII many at a time; one non-ASCII byte, or one
    // UTF-8 sequence, must decide the codec wherever it stands.
    void codecOfOneNonAsciiPlace_data()
    {
        QTest::addColumn<QByteArray>("inserted");
        QTest::addColumn<int>("codec");
        QTest::newRow("8-bit letter") << QByteArray("\xE9") << int(TextCodec::Windows1252);
        QTest::newRow("UTF-8 letter") << QByteArray("\xC3\xA9") << int(TextCodec::Utf8);
        QTest::newRow("UTF-8 sequence cut short")
            << QByteArray("\xE4\xB8") << int(TextCodec::Windows1252);
    }

    void codecOfOneNonAsciiPlace()
    {
        QFETCH(QByteArray, inserted);
        QFETCH(int, codec);
        for (int length : {0, 7, 63, 64, 65, 130}) {
            QCOMPARE(DetectCodec(QByteArray(length, 'a')), TextCodec::Ascii);
            // The upper bound is included so that the insertion also lands after the last letter,
            // where a cut sequence meets the end of the data and not another byte.
            for (int place = 0; place <= length; ++place) {
                QByteArray bytes(length, 'a');
                bytes.insert(place, inserted);
                QCOMPARE(int(DetectCodec(bytes)), codec);
            }
        }
    }

    void everyHighByteSurvivesReadAndWrite()
    {
        // One high byte after an x is never valid UTF-8, so each value is read as Windows-1252,
        // undefined ones included. The counter is an int because an 8-bit one could not pass FF to
        // end the loop.
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QByteArray bytes = QByteArray("x") + char(b);
            QCOMPARE(EncodeProjectText(DecodeProjectText(bytes)), bytes);
        }
    }
};

QTEST_APPLESS_MAIN(TextEncodingTest)
#include "TextEncodingTest.moc"
