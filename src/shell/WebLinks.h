#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace quorvane {

// One line of the web-link list: its caption and whether it is shown (a
// deleted link keeps its line and slot, hidden).
struct WebLink {
    QString Caption;
    bool Shown = false;
    bool operator==(const WebLink&) const = default;
};

// Line k of the file is link k. A line splits at its last comma; only the
// flag "True" shows a link. A line without a comma is all caption, hidden.
QList<WebLink> ParseWebLinks(const QByteArray& bytes);

// The file text for links 1..n: caption, comma, "True" or "False", CR LF.
QByteArray WebLinksFileBytes(const QList<WebLink>& links);

}  // namespace quorvane
