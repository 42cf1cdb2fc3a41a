#include "scenes/TextBoxes.h"

namespace quorvane {

qsizetype LongestUnbrokenRun(const QString& text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (++run > longest) {
            longest = run;
        }
    }
    return longest;
}

QTextOption::WrapMode WrapModeFor(const QString& text)
{
    return LongestUnbrokenRun(text) > LongestWrappedRun ? QTextOption::WrapAnywhere
                                                        : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

qsizetype StoredLength(const QTextDocument& document, int extraPerBreak)
{
    // characterCount counts each paragraph separator and one more at the end.
    const qsizetype breaks = document.blockCount() - 1;
    return document.characterCount() - 1 + extraPerBreak * breaks;
}

int CutStart(const QTextDocument& document, int end, qsizetype excess, int extraPerBreak)
{
    int start = end;
    while (start > 0 && excess > 0) {
        --start;
        const QChar c = document.characterAt(start);
        excess -= c == QChar::ParagraphSeparator ? 1 + extraPerBreak : 1;
    }
    // Never keep half of a character that takes two UTF-16 units.
    if (start > 0 && document.characterAt(start).isLowSurrogate())
        --start;
    return start;
}

}  // namespace quorvane
