#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvane {

// Printed search results: lines end at each carriage return and, once a line
// holds 70 characters, at the next space (which is printed on neither line);
// a line feed is skipped. A page holds 66 lines. The last line (empty when
// nothing is left) always follows.
constexpr int PrintWrapColumn = 70;
constexpr int PrintPageLines = 66;

using PrintedPage = QStringList;
QList<PrintedPage> LayOutPrintText(const QString& text);

}  // namespace quorvane
