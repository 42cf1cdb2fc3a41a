#pragma once

#include <QProcess>
#include <QString>

#include <cstdint>

struct xcb_connection_t;

namespace quorvane::test {

// A private X server (Xvfb) for the few process tests that need what only a
// real display gives: a window the operator presses OK in, or closes.
class XDisplay {
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Empty when the server runs; otherwise why not (Xvfb missing, ...).
    QString Failure() const { return Why; }
    QString Name() const { return Display; }  // for DISPLAY, as ":N"

    // The first top-level window mapped since the display began, or 0 after
    // the time-out.
    uint32_t WaitForWindow(int timeoutMs);
    // What the window manager's close box sends.
    void Close(uint32_t window);
    // Return pressed and released in the window.
    void PressReturn(uint32_t window);

private:
    QProcess Server;
    QString Display;
    QString Why;
    xcb_connection_t* X = nullptr;
    uint32_t Root = 0;
    uint32_t Atom(const char* name);
    bool Viewable(uint32_t window);
};

}  // namespace quorvane::test
