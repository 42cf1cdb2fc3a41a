/*
 * Turns the bytes of the web-link list into links and back, and decides which captions may be
 * opened as addresses. Reading goes from bytes to text, then line by line into links; text past
 * the limit is kept apart as UTF-8 so that a later write can append it. The functions share no
 * state, so a caller has to hold both the links and the rest between a read and a write.
 */
#include "shell/WebLinks.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <limits>

namespace quorvane {

namespace {

QString DecodeListText(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // bytes. The decoding runs when its result becomes a QString, so hasError is asked after that.
    // A single bad byte, such as a lone 0xE9, sends the whole list to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);  // an 8-bit list from an older system
}

}  // namespace

WebLinkFile ParseWebLinkFile(const QByteArray& bytes, qsizetype maxLinks)
{
    WebLinkFile file;
    const QString text = DecodeListText(bytes);
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        // Tested before a line is read, so a list of exactly maxLinks lines leaves Rest empty.
        // With maxLinks 2, the lines a, b, c give two links and the Rest "c".
        if (file.Links.size() == maxLinks) {
            file.Rest = QStringView(text).mid(start).toUtf8();
            break;
        }
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        const QString line = text.mid(start, end - start);
        // A line ends at CR LF, CR or LF.
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n
            && text[end + 1] == QLatin1Char('\n'))
            ++end;
        // A break at the very end puts start at n, so no blank link follows the last line; an
        // empty line in between does become a hidden link and keeps the numbering.
        start = end + 1;

        WebLink link;
        const qsizetype comma = line.lastIndexOf(QLatin1Char(','));
        if (comma < 0) {
            link.Caption = line;
        } else {
            link.Caption = line.left(comma);
            link.Shown = line.mid(comma + 1).trimmed() == QLatin1String("True");
        }
        file.Links << link;
    }
    return file;
}

QList<WebLink> ParseWebLinks(const QByteArray& bytes)
{
    return ParseWebLinkFile(bytes, std::numeric_limits<qsizetype>::max()).Links;
}

QByteArray WebLinksFileBytes(const QList<WebLink>& links, const QByteArray& rest)
{
    QString text;
    for (const WebLink& link : links) {
        text += link.Caption;
        text += link.Shown ? QStringLiteral(",True\r\n") : QStringLiteral(",False\r\n");
    }
    return text.toUtf8() + rest;
}

QString OneLineCaption(const QString& typed)
{
    QString caption = typed;
    caption.removeIf([](QChar c) {
        return c == u'\r' || c == u'\n' || c == QChar::LineSeparator
               || c == QChar::ParagraphSeparator;
    });
    return caption;
}

QString WebLinkLimitMessage(const QString& newLine)
{
    return QStringLiteral("URLNames.txt holds more than %1 web links.").arg(MaxWebLinks) + newLine
           + QStringLiteral("Only the first %1 are shown in the menus.").arg(MaxWebLinks);
}

std::optional<QUrl> WebAddressOf(const QString& caption)
{
    const QString typed = caption.trimmed();
    // fromUserInput guesses: given "http://a b.example", which is no valid
    // address, it builds "http://http//a%20b.example". So it is asked only
    // when no scheme was typed.
    const QUrl url = typed.contains(QLatin1String("://")) ? QUrl(typed, QUrl::TolerantMode)
                                                          : QUrl::fromUserInput(typed);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString s = url.scheme().toLower();
    if (s != QLatin1String("http") && s != QLatin1String("https"))
        return std::nullopt;
    return url;
}

}  // namespace quorvane
