/*
 * Runs a private Xvfb server and acts on its windows through xcb, as an operator or a window
 * manager would. The constructor starts the server, connects and begins listening for new windows.
 * Failure() must be empty before the other calls are made, since they use the connection X. A test
 * then starts its program on Name(), gets a window from WaitForWindow() and passes it to Close()
 * or PressReturn().
 */
#include "XDisplay.h"

#include <QElapsedTimer>
#include <QStandardPaths>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <poll.h>
#include <xcb/xcb.h>

namespace quorvane::test {

XDisplay::XDisplay()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        Why = QStringLiteral("Xvfb is not installed");
        return;
    }
    // The server picks a free display and writes its number to standard output.
    Server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1280x1024x24")});
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    // The number may come in pieces, so only the newline proves it complete: "1" followed by "2\n"
    // is display 12, not 1. A server that exits ends the wait early.
    while (!number.endsWith('\n') && clock.elapsed() < 10000
           && Server.state() != QProcess::NotRunning) {
        Server.waitForReadyRead(100);
        number += Server.readAllStandardOutput();
    }
    if (!number.endsWith('\n')) {
        Why = QStringLiteral("Xvfb did not start");
        return;
    }
    Display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    X = xcb_connect(Display.toLatin1().constData(), nullptr);
    // xcb_connect() returns a connection object even on failure, so the error state is tested
    // instead of null. The destructor still has to release it.
    if (xcb_connection_has_error(X)) {
        Why = QStringLiteral("cannot connect to ") + Display;
        return;
    }
    Root = xcb_setup_roots_iterator(xcb_get_setup(X)).data->root;
    // On the root window this mask reports the mapping of its direct children, which are the
    // top-level windows.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(X, Root, XCB_CW_EVENT_MASK, &mask);
    // Waiting for any reply makes sure the server has handled the mask, so a window mapped after
    // the constructor returns is not missed.
    free(xcb_get_input_focus_reply(X, xcb_get_input_focus(X), nullptr));
}

XDisplay::~XDisplay()
{
    if (X)
        xcb_disconnect(X);
    Server.terminate();
    Server.waitForFinished(5000);
}

uint32_t XDisplay::WaitForWindow(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // Empties xcb's own queue before polling, because events already read from the socket
        // would not wake poll().
        while (xcb_generic_event_t* e = xcb_poll_for_event(X)) {
            // The top bit marks events sent by another client and is masked off.
            const bool map = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const uint32_t window = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
            free(e);
            // Qt maps and unmaps a helper window of its own first.
            if (map && Viewable(window))
                return window;
        }
        pollfd p{xcb_get_file_descriptor(X), POLLIN, 0};
        poll(&p, 1, 50);
    }
    return 0;
}

bool XDisplay::Viewable(uint32_t window)
{
    // The reply is null if the window is already gone, which counts as not viewable.
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
        xcb_get_window_attributes_reply(X, xcb_get_window_attributes(X, window), nullptr), &free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

uint32_t XDisplay::Atom(const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(X, xcb_intern_atom(X, 0, uint16_t(std::strlen(name)), name), nullptr),
        &free);
    return reply ? reply->atom : 0;
}

void XDisplay::Close(uint32_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // An empty event mask delivers the message to the client that created the window.
    xcb_send_event(X, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(X);
}

void XDisplay::PressReturn(uint32_t window)
{
    // The key code the server's keyboard gives the Return key sym.
    const xcb_setup_t* setup = xcb_get_setup(X);
    const uint8_t first = setup->min_keycode;
    const uint8_t count = uint8_t(setup->max_keycode - first + 1);
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> map(
        xcb_get_keyboard_mapping_reply(X, xcb_get_keyboard_mapping(X, first, count), nullptr),
        &free);
    if (!map)
        return;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    uint8_t code = 0;
    // The table holds perCode key syms for each key code in turn. With first 8 and perCode 7,
    // index 200 gives 8 + 200 / 7 = 36.
    for (int i = 0; i < count * perCode && code == 0; ++i)
        if (syms[i] == 0xff0d)  // XK_Return
            code = uint8_t(first + i / perCode);
    if (code == 0)
        return;
    for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t key{};
        key.response_type = type;
        key.detail = code;
        key.time = XCB_CURRENT_TIME;
        key.root = Root;
        key.event = window;
        key.same_screen = 1;
        xcb_send_event(X, 0, window, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&key));
    }
    xcb_flush(X);
}

}  // namespace quorvane::test
