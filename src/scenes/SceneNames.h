#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvane {

// The three rules every new or changed scene name must pass: unique among the
// present names (case counts, so a rename to its own name fails), an ASCII
// letter or digit first, and no comma (the command line splits at commas).
bool SceneNameIsValid(const QString& name, const QStringList& presentNames);

// The one message shown for any broken rule; it does not say which.
QString SceneNameRulesMessage(const QString& newLine);

// The next checked entry after `selected`, wrapping to the top; never
// `selected` itself. -1 when no other entry is checked. A `selected` of -1
// (nothing selected) tries every entry from the first.
int FindNextChecked(const QList<bool>& checked, int selected);

}  // namespace quorvane
