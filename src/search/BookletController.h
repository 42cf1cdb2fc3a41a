#pragma once

#include <QString>

#include <functional>

#include "search/BookletPages.h"

class QWidget;

namespace quorvane {

class Platform;
struct AppState;

// File > Export Booklet (PDF): the active document on paper. It reads the
// session's active document and asks through the Platform; it never reaches
// into the window, so it can be built and tested on a session alone.
class BookletController {
public:
    // `screenTwips` gives the twips per pixel of the screen the window is on;
    // `dialogParent` carries the progress window.
    BookletController(const AppState& session, Platform& platform, std::function<int()> screenTwips,
                      QWidget* dialogParent);

    // The command: asks where, refuses a project file, asks before
    // replacing, writes with a progress window that can cancel (leaving any
    // old file as it was) and says where the booklet went.
    void Export();
    // The active document's booklet at `path`. keepGoing(done, total) is
    // asked before each page; false cancels, and then no file is written.
    BookletResult Write(const QString& path,
                        const std::function<bool(int, int)>& keepGoing = {}) const;

private:
    BookletSources SourcesOfActiveDocument() const;
    QString ActivePath() const;

    const AppState& Session;
    Platform& Plat;
    std::function<int()> ScreenTwips;
    QWidget* DialogParent;
};

}  // namespace quorvane
