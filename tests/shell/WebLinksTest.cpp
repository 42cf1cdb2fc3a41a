/*
 * Pins down the text format of the web link list, in both directions, and the step from a caption
 * to an address that can be opened. The parsing tests feed raw bytes to the parser, and the
 * writing tests send the writer's output back through it, so reader and writer have to agree. The
 * remaining tests cover what happens to a caption before it is stored and when it is used. No
 * window or file is involved: bytes and strings go in and values come out.
 */
#include <QTest>

#include "TestRegistry.h"
#include "shell/WebLinks.h"

using namespace quorvane;

using Links = QList<WebLink>;
// Data table columns are stored by meta type, which lets addColumn and QFETCH carry a whole list
// of links.
Q_DECLARE_METATYPE(Links)

class WebLinksTest : public QObject {
    Q_OBJECT
private slots:
    // Each line is a caption, a comma and a flag, and only the exact word "True" shows the link. A
    // line end closes a line and does not open another, so "a,True\r\n" yields one link and not
    // two.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Links>("expected");
        QTest::newRow("empty file") << QByteArray() << Links{};
        QTest::newRow("shown and deleted") << QByteArray("link one,True\r\nlink two,False\r\n")
                                           << Links{{"link one", true}, {"link two", false}};
        // The flag is whatever follows the last comma: "a,b,True" splits into "a,b" and "True".
        // Splitting at the first comma would cut such captions short and hide the link.
        QTest::newRow("caption with commas splits at the last")
            << QByteArray("a,b,True\r\n") << Links{{"a,b", true}};
        QTest::newRow("no comma: all caption, hidden")
            << QByteArray("www.x.example\r\n") << Links{{"www.x.example", false}};
        // The empty line becomes a hidden link without a caption. Dropping it would move "b" from
        // the third place to the second.
        QTest::newRow("empty line keeps its slot") << QByteArray("a,True\r\n\r\nb,True\r\n")
                                                   << Links{{"a", true}, {"", false}, {"b", true}};
        QTest::newRow("other flags hide") << QByteArray("a,true\r\nb,Yes\r\nc,\r\n")
                                          << Links{{"a", false}, {"b", false}, {"c", false}};
        QTest::newRow("LF and CR line ends") << QByteArray("a,True\nb,True\rc,False")
                                             << Links{{"a", true}, {"b", true}, {"c", false}};
        // A lone E9 byte followed by a comma is not valid UTF-8, so the text is read as an 8-bit
        // encoding instead of losing the letter.
        QTest::newRow("8-bit text")
            << QByteArray("caf\xe9,True\r\n") << Links{{QStringLiteral("caf\u00e9"), true}};
        // The length is given because the constructor would otherwise stop at the NUL; the ten
        // bytes include the carriage return and line feed.
        QTest::newRow("NUL bytes stay in the caption")
            << QByteArray("a\0b,True\r\n", 10) << Links{{QString::fromLatin1("a\0b", 3), true}};
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Links, expected);
        QCOMPARE(ParseWebLinks(bytes), expected);
    }

    void writeThenReadKeepsEveryLink()
    {
        const Links links{{"a,b", true}, {"", false}, {QStringLiteral("\u00fcber"), true}};
        const QByteArray bytes = WebLinksFileBytes(links);
        // Only the two ASCII lines are compared as bytes. They show that a link without a caption
        // is still written, as ",False", and so keeps its place; the third link is covered by
        // reading everything back.
        QVERIFY(bytes.startsWith("a,b,True\r\n,False\r\n"));
        QCOMPARE(ParseWebLinks(bytes), links);
    }

    // Lines beyond the limit stay as text, in the encoding the writer uses,
    // so a write after an edit puts them back unchanged.
    void cutAtTheLimit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Links>("loaded");
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("fewer lines than the limit")
            << QByteArray("a,True\r\nb,False\r\n") << Links{{"a", true}, {"b", false}}
            << QByteArray();
        QTest::newRow("exactly the limit")
            << QByteArray("a,True\r\nb,True\r\nc,True\r\n")
            << Links{{"a", true}, {"b", true}, {"c", true}} << QByteArray();
        // The three loaded lines end in CRLF, LF and CR, and each must count as one line end for
        // the rest to begin exactly at "d". The rest keeps its own line ends, including the
        // missing one after the last line.
        QTest::newRow("beyond, with every line end")
            << QByteArray("a,True\r\nb,True\nc,True\rd,False\r\ne,True")
            << Links{{"a", true}, {"b", true}, {"c", true}} << QByteArray("d,False\r\ne,True");
        QTest::newRow("beyond, 8-bit text becomes UTF-8")
            << QByteArray("a,True\r\nb,True\r\nc,True\r\ncaf\xe9,True\r\n")
            << Links{{"a", true}, {"b", true}, {"c", true}} << QByteArray("caf\xc3\xa9,True\r\n");
    }
    void cutAtTheLimit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Links, loaded);
        QFETCH(QByteArray, rest);
        // The limit of three is what the rows above are built around; their expected values change
        // with it.
        const WebLinkFile file = ParseWebLinkFile(bytes, 3);
        QCOMPARE(file.Links, loaded);
        QCOMPARE(file.Rest, rest);
        // Links and rest written together must read back, without a limit, as the same list as the
        // original bytes. The comparison is between parsed lists, since the writer uses its own
        // line ends and encoding and the bytes may differ.
        QCOMPARE(ParseWebLinks(WebLinksFileBytes(file.Links, file.Rest)), ParseWebLinks(bytes));
    }

    // No length limit may apply to a single line: all 200000 characters must arrive, and the flag
    // behind them must still be found.
    void veryLongLine()
    {
        const QByteArray caption(200000, 'x');
        const Links parsed = ParseWebLinks(caption + ",True\r\n");
        QCOMPARE(parsed.size(), 1);
        QCOMPARE(parsed[0].Caption.size(), caption.size());
        QVERIFY(parsed[0].Shown);
    }

    // Add URL keeps a link on one line of the list file, whatever line
    // breaks were pasted with it.
    void oneLineCaptions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::newRow("one line as typed") << "https://a.example/x y"
                                           << "https://a.example/x y";
        // Line breaks are removed and not replaced by a space, so an address broken in the middle
        // of a word joins up again. Ordinary spaces, as in the first row, are kept.
        QTest::newRow("wrapped by a mail") << "https://www.exam\nple.com/a"
                                           << "https://www.example.com/a";
        QTest::newRow("copied with its line end") << "https://a.example\r\n"
                                                  << "https://a.example";
        QTest::newRow("lone carriage return") << "a\rb"
                                              << "ab";
        QTest::newRow("paragraph and line separators")
            << QStringLiteral("a\u2029b\u2028c") << "abc";
        QTest::newRow("only line breaks") << "\n\n"
                                          << "";
    }
    void oneLineCaptions()
    {
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QCOMPARE(OneLineCaption(typed), caption);
        // The cleaned caption must come back as exactly one link, even when it is empty. The
        // parentheses around the expected list keep the macro from splitting it at the comma
        // inside the braces.
        QCOMPARE(ParseWebLinks(WebLinksFileBytes({{OneLineCaption(typed), true}})),
                 (Links{{caption, true}}));
    }

    void webAddresses_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("address");  // empty: nothing opens
        QTest::newRow("no scheme is http") << "www.example.com"
                                           << "http://www.example.com";
        // A dot is allowed in a URL scheme, so a plain parse could take "example.com" for the
        // scheme and 8080 for the path. The expected result treats it as host and port.
        QTest::newRow("port without scheme") << "example.com:8080"
                                             << "http://example.com:8080";
        QTest::newRow("as written") << "https://x.example/a?b=1"
                                    << "https://x.example/a?b=1";
        // Scheme and host are compared in lower case, the form in which QUrl keeps them.
        QTest::newRow("scheme in capitals") << "HTTP://X.example"
                                            << "http://x.example";
        QTest::newRow("space in the path") << "https://x.example/a b"
                                           << "https://x.example/a%20b";
        QTest::newRow("space in the host: no address") << "http://a b.example"
                                                       << "";
        // This row and the next two have schemes other than http and https, and none of them may
        // yield an address.
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("other scheme") << "ftp://x.example"
                                      << "";
        QTest::newRow("scheme alone") << "http://"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void webAddresses()
    {
        QFETCH(QString, caption);
        QFETCH(QString, address);
        const std::optional<QUrl> url = WebAddressOf(caption);
        // FullyEncoded makes the escaped space visible as "%20". A missing address becomes a null
        // string, which compares equal to the empty text in the table.
        QCOMPARE(url ? url->toString(QUrl::FullyEncoded) : QString(), address);
    }
};

QUORVANE_TEST(WebLinksTest)
#include "WebLinksTest.moc"
