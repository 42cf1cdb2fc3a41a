#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorvane {

// One line of the web-link list: its caption and whether it is shown (a
// deleted link keeps its line and slot, hidden).
struct WebLink {
    QString Caption;
    bool Shown = false;
    bool operator==(const WebLink&) const = default;
};

// The most links the menus take: a menu of more cannot be used, and every
// link costs two menu items at each start.
constexpr qsizetype MaxWebLinks = 100;

// Line k of the file is link k. A line splits at its last comma; only the
// flag "True" shows a link. A line without a comma is all caption, hidden.
QList<WebLink> ParseWebLinks(const QByteArray& bytes);

// The list file cut after its first maxLinks lines: those lines as links, and
// the text of the lines beyond as UTF-8, which a write puts back unchanged.
struct WebLinkFile {
    QList<WebLink> Links;
    QByteArray Rest;
};
WebLinkFile ParseWebLinkFile(const QByteArray& bytes, qsizetype maxLinks);

// The file text for links 1..n: caption, comma, "True" or "False", CR LF;
// then rest, the lines that were not loaded.
QByteArray WebLinksFileBytes(const QList<WebLink>& links, const QByteArray& rest = {});

// The caption Add URL gives a typed or pasted link: its line breaks taken
// out, since each line of the list file is one link. A link broken over lines
// by a mail or a narrow window is one address again.
QString OneLineCaption(const QString& typed);

// Told once per run when the list holds more links than the menus take.
QString WebLinkLimitMessage(const QString& newLine);

// The web address a link's caption names. Only http and https open: a link
// must never start a program or open a local file, whatever the list says. A
// caption without a scheme ("www.example.com") is taken as http; one with a
// scheme is taken as written, and one that is no valid address opens nothing.
std::optional<QUrl> WebAddressOf(const QString& caption);

}  // namespace quorvane
