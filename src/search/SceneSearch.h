#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvane {

// ---- name search ------------------------------------------------------------

// The key code of a key as the name-search panel counts it (letters as their
// capitals 65 to 90, digits 48 to 57, Backspace 8, Shift 16, the arrows 37 to
// 40, the minus key 189 ...). Keys without a code (media keys and the like)
// give nothing and leave the typed prefix alone.
std::optional<int> PanelKeyCode(int qtKey);

// False for the keys that type nothing into a name: Shift, Ctrl, Alt, the
// other modifier and lock keys, and the arrows. Their releases leave the
// typed prefix as it is.
bool KeyGrowsPrefix(int keyCode);

// The typed prefix after a key other than Backspace: one character more, "-"
// for the minus key, else the character whose code is the key code.
QString PrefixAfterKey(const QString& prefix, int keyCode);

// The typed prefix after Backspace: the panel text (Backspace has already
// taken its character or the selected completion) cut to the old prefix's
// length, or to one character when there was none.
QString PrefixAfterBackspace(const QString& panelText, const QString& prefix);

// The first entry that begins with prefix, case-blind; nothing when none does
// or the prefix is empty.
std::optional<int> FirstEntryWithPrefix(const QStringList& entries, const QString& prefix);

// The first entry equal to text, case-blind; an empty text equals no entry.
std::optional<int> FirstEntryEqualTo(const QStringList& entries, const QString& text);

// ---- information search -----------------------------------------------------

enum class SearchMode { Exact = 0, And = 1, Or = 2 };

// The words of an upper-cased search text, split at every single space: words
// 0..k (empty where two spaces meet or at either end), then one empty slot.
QStringList SplitSearchTerms(const QString& upperText);

struct SearchHits {
    QList<int> Found;  // scene indexes, in order
    QString Results;   // the count line, an empty line, then each found scene
};

// Searches the Information texts (as stored, with "~~" for each carriage
// return) of scenes whose names are given alongside. searchText is as typed.
SearchHits SearchInformation(const QStringList& names, const QStringList& information,
                             SearchMode mode, const QString& searchText);

}  // namespace quorvane
