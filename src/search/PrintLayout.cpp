/*
 * Breaks text into lines and pages in one pass, one character at a time.
 */
#include "search/PrintLayout.h"

namespace quorvane {

QList<PrintedPage> LayOutPrintText(const QString& text)
{
    QList<PrintedPage> pages(1);
    QString buffer;
    int column = 1;
    auto endLine = [&] {
        pages.last() << buffer;
        buffer.clear();
        // The loop's increment makes this 1 for the next character.
        column = 0;
    };
    for (const QChar ch : text) {
        if (ch == u'\n')
            continue;
        if (ch == u'\r')
            endLine();
        else if (column <= PrintWrapColumn || ch != u' ')
            buffer += ch;
        else
            endLine();
        ++column;
        // After 66 ended lines the remainder goes on page two, even if empty.
        if (pages.last().size() >= PrintPageLines)
            pages << PrintedPage();
    }
    pages.last() << buffer;
    return pages;
}

}  // namespace quorvane
