#include "search/SceneSearch.h"

#include <QChar>

#include "documents/ProjectFile.h"

namespace quorvane {

std::optional<int> PanelKeyCode(int qtKey)
{
    // Letters, digits and space carry their codes already.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        || qtKey == Qt::Key_Space)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    struct Pair {
        int Qt;
        int Code;
    };
    static constexpr Pair Codes[] = {
        {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},          {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},        {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},          {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, 27},       {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},          {Qt::Key_Home, 36},        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},           {Qt::Key_Right, 39},       {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},       {Qt::Key_Delete, 46},      {Qt::Key_Meta, 91},
        {Qt::Key_NumLock, 144},     {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186},
        {Qt::Key_Equal, 187},       {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},
        {Qt::Key_Minus, 189},       {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
        {Qt::Key_Slash, 191},       {Qt::Key_Question, 191},   {Qt::Key_QuoteLeft, 192},
        {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220},  {Qt::Key_BracketRight, 221},
        {Qt::Key_Apostrophe, 222},  {Qt::Key_QuoteDbl, 222},   {Qt::Key_Colon, 186},
    };
    for (const Pair& p : Codes)
        if (p.Qt == qtKey)
            return p.Code;
    // A letter of another alphabet on the keyboard: its own capital.
    if (qtKey > 0 && qtKey < 0x10000 && QChar(qtKey).isLetter())
        return int(QChar(qtKey).toUpper().unicode());
    return std::nullopt;
}

QString PrefixAfterKey(const QString& prefix, int keyCode)
{
    if (keyCode == 189)
        return prefix + QLatin1Char('-');
    return prefix + QChar(char16_t(keyCode));
}

QString PrefixAfterBackspace(const QString& panelText, const QString& prefix)
{
    return panelText.left(prefix.isEmpty() ? 1 : prefix.size());
}

std::optional<int> FirstEntryWithPrefix(const QStringList& entries, const QString& prefix)
{
    if (prefix.isEmpty())
        return std::nullopt;
    const QString wanted = prefix.toUpper();
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].left(prefix.size()).toUpper() == wanted)
            return i;
    return std::nullopt;
}

std::optional<int> FirstEntryEqualTo(const QStringList& entries, const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QString wanted = text.toUpper();
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].toUpper() == wanted)
            return i;
    return std::nullopt;
}

QStringList SplitSearchTerms(const QString& upperText)
{
    // Every space ends a word, so doubled spaces leave empty words; the And
    // search relies on that (an empty word fails every scene).
    QStringList terms = upperText.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    terms << QString();
    return terms;
}

namespace {

bool Found(const QString& t, SearchMode mode, const QString& upperSearch, const QStringList& terms)
{
    // The last slot of terms is the empty one after the words.
    const qsizetype words = terms.size() - 1;
    switch (mode) {
    case SearchMode::Exact:
        return !upperSearch.isEmpty() && t.contains(upperSearch);
    case SearchMode::And:
        for (qsizetype w = 0; w < words; ++w)
            if (terms[w].isEmpty() || !t.contains(terms[w]))
                return false;
        return words > 0;
    case SearchMode::Or:
        for (qsizetype w = 0; w < words; ++w)
            if (!terms[w].isEmpty() && t.contains(terms[w]))
                return true;
        return false;
    }
    return false;
}

}  // namespace

SearchHits SearchInformation(const QStringList& names, const QStringList& information,
                             SearchMode mode, const QString& searchText)
{
    const QString upper = searchText.toUpper();
    const QStringList terms = mode == SearchMode::Exact ? QStringList() : SplitSearchTerms(upper);
    const QString crlf = QStringLiteral("\r\n");
    SearchHits hits;
    QString listed;
    const qsizetype count = qMin(names.size(), information.size());
    for (int i = 0; i < count; ++i) {
        const QString decoded = DecodeLineBreaks(information[i]);
        if (!Found(decoded.toUpper(), mode, upper, terms))
            continue;
        if (!hits.Found.isEmpty())
            listed += crlf + QString(41, QLatin1Char('-')) + crlf;
        listed += QStringLiteral("TITLE: ") + names[i] + crlf + decoded;
        hits.Found << i;
    }
    hits.Results = QStringLiteral("Search Count = ") + QString::number(hits.Found.size()) + crlf
                   + crlf + listed;
    return hits;
}

}  // namespace quorvane
