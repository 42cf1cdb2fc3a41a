#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

#include "session/CommandFacts.h"

namespace quorvane {

enum MenuCommandFlag : unsigned {
    Checkable = 1,
    SeparatorBefore = 2,
    HiddenInViewer = 4,
    NoStep = 8,  // runs outside any undo transaction
    Popup = 16,  // a menu of its own, never in the menu bar
    MenuStep = 32,  // its step is named after the menu it sits in ("Arrow Color")
};

// A command a controller puts into a menu. The window makes its item, gives
// it its keys, runs it inside one undo transaction named after its caption
// (unless NoStep) and enables it by its rule, as every other command.
struct MenuCommand {
    const char* Caption = "";
    CommandRule Rule = CommandRule::Always;
    unsigned Flags = 0;
    QList<QKeySequence> Keys;
    std::function<void()> Run;
    // A checkable item's mark, read from the facts or the session.
    std::function<bool(const CommandFacts&)> Marked;
};

// The undo step a caption names: "&Duplicate Scene" is "Duplicate Scene",
// "Export &Booklet (PDF)..." is "Export Booklet (PDF)".
inline QString StepName(QString caption)
{
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    return caption.trimmed();
}

}  // namespace quorvane
