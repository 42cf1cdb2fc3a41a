/*
 * Checks scene names and searches a row of check marks, working only on the values passed in.
 */
#include "scenes/SceneNames.h"

namespace quorvane {

namespace {

bool IsAsciiLetterOrDigit(QChar c)
{
    // Accented and other non-ASCII letters fail.
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

}  // namespace

bool SceneNameIsValid(const QString& name, const QStringList& presentNames)
{
    if (presentNames.contains(name, Qt::CaseSensitive))
        return false;
    // Emptiness is tested first because front() needs at least one character.
    if (name.isEmpty() || !IsAsciiLetterOrDigit(name.front()))
        return false;
    return !name.contains(u',');
}

QString SceneNameRulesMessage(const QString& newLine)
{
    return QStringLiteral("One or more of the following scene name rules has been violated:")
           + newLine + newLine + QStringLiteral("1. Scene names must be unique.") + newLine
           + QStringLiteral("2. Scene names must start with a numerical or alpabetical character.")
           + newLine + QStringLiteral("3. Scene names cannot contain a comma in the name.")
           + newLine + newLine + QStringLiteral("Try another name.");
}

int FindNextChecked(const QList<bool>& checked, int selected)
{
    const int count = int(checked.size());
    // An index outside the list counts as no selection.
    if (selected < -1 || selected >= count)
        selected = -1;
    for (int i = selected + 1; i < count; ++i) {
        if (checked[i])
            return i;
    }
    // Wraps round but stops short of `selected`. With entries 0 and 2 checked and 2 selected, the
    // first loop finds nothing and this one returns 0. From -1 it does not run.
    for (int i = 0; i < selected; ++i) {
        if (checked[i])
            return i;
    }
    return -1;
}

}  // namespace quorvane
