#include "search/SceneSearch.h"

#include <QChar>

#include "documents/ProjectFile.h"
#include "search/WordMatcher.h"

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

bool KeyGrowsPrefix(int keyCode)
{
    switch (keyCode) {
    case 16:  // Shift
    case 17:  // Ctrl
    case 18:  // Alt
    case 20:  // Caps Lock
    case 37:  // the arrows
    case 38:
    case 39:
    case 40:
    case 91:   // Meta
    case 144:  // Num Lock
    case 145:  // Scroll Lock
        return false;
    default:
        return true;
    }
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

// The words a scene's text is tested for: for Exact the whole text as one
// word, else the words of the search text without the empty slot after them.
QStringList WordsFor(SearchMode mode, const QString& upperSearch)
{
    if (mode == SearchMode::Exact)
        return {upperSearch};
    QStringList words = SplitSearchTerms(upperSearch);
    words.removeLast();
    return words;
}

// What a scene's text must hold to be found, built once per search so that
// each text is read once for all words. Exact and Or: any non-empty word
// (Exact has one). And: every word, and an empty word fails every scene.
class SceneTest {
public:
    SceneTest(SearchMode mode, const QStringList& words)
        : All(mode == SearchMode::And), Impossible(All && words.contains(QString())), Matcher(words)
    {
    }

    bool operator()(QStringView upperText) const
    {
        if (Impossible)
            return false;
        return All ? Matcher.FindsAll(upperText) : Matcher.FindsAny(upperText);
    }

private:
    bool All;
    bool Impossible;
    WordMatcher Matcher;
};

}  // namespace

SearchHits SearchInformation(const QStringList& names, const QStringList& information,
                             SearchMode mode, const QString& searchText)
{
    const QString upper = searchText.toUpper();
    const SceneTest found(mode, WordsFor(mode, upper));
    const QString crlf = QStringLiteral("\r\n");
    SearchHits hits;
    QString listed;
    const qsizetype count = qMin(names.size(), information.size());
    for (int i = 0; i < count; ++i) {
        const QString decoded = DecodeLineBreaks(information[i]);
        if (!found(decoded.toUpper()))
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
