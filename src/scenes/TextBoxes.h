#pragma once

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

namespace quorvane {

// Laying out a run of characters with no place to break a line (no space)
// at word boundaries takes time that grows with the square of the run: a
// one-megabyte word takes minutes. A run this long cannot fit one line of any
// of the boxes anyway, so a text that holds one is broken anywhere instead.
constexpr qsizetype LongestWrappedRun = 1000;

// The length of the longest run of characters without a space or line break.
qsizetype LongestUnbrokenRun(const QString& text);

QTextOption::WrapMode WrapModeFor(const QString& text);

// Gives a text box the wrap mode its text needs, then the text.
template <class Box> void ShowBoxText(Box* box, const QString& text)
{
    const QTextOption::WrapMode mode = WrapModeFor(text);
    if (box->wordWrapMode() != mode) {
        // Emptied first, quietly, so that the old text is not laid out again
        // in the new mode.
        const QSignalBlocker quiet(box);
        box->clear();
        box->setWordWrapMode(mode);
    }
    box->setPlainText(text);
}

// The wrap mode a box needs for what it holds now, after typing.
template <class Box> void KeepBoxWrap(Box* box)
{
    const QTextOption::WrapMode mode = WrapModeFor(box->toPlainText());
    if (box->wordWrapMode() != mode)
        box->setWordWrapMode(mode);
}

// The length of a box's text as it will be stored: the characters shown, and
// for every line break extraPerBreak more (a break shown as one character is
// stored as CR LF, or as "~~" and LF).
qsizetype StoredLength(const QTextDocument& document, int extraPerBreak);

// Where to start cutting so that the characters from there to end free at
// least excess stored characters; 0 when even all of them do not.
int CutStart(const QTextDocument& document, int end, qsizetype excess, int extraPerBreak);

// Keeps a box that the user types or pastes into within limit stored
// characters: what the last edit added past the limit, just before the
// cursor, is cut again, as a line box with a maximum length does. Returns true
// when it cut (which changed the box again, and runs its change handling).
template <class Box> bool KeepBoxWithin(Box* box, qsizetype limit, int extraPerBreak)
{
    QTextDocument* document = box->document();
    const qsizetype excess = StoredLength(*document, extraPerBreak) - limit;
    if (excess <= 0)
        return false;
    QTextCursor cursor = box->textCursor();
    // A cursor at the start follows text set as a whole: cut its end.
    const int end = cursor.position() > 0 ? cursor.position() : document->characterCount() - 1;
    cursor.setPosition(CutStart(*document, end, excess, extraPerBreak));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    box->setTextCursor(cursor);
    return true;
}

}  // namespace quorvane
