#pragma once

#include <QPointer>

#include <functional>

namespace quorvane {

// A window of the editor's that is built the first time it is used, so that
// a run that never uses it (a controller's viewer) does not pay for it. It
// reads like the pointer it stands in for; the window's parent owns it.
template <typename Window> class BuiltOnUse {
public:
    explicit BuiltOnUse(std::function<Window*()> build) : Build(std::move(build)) {}

    Window& operator*() { return Get(); }
    Window* operator->() { return &Get(); }
    Window& Get()
    {
        if (!Built)
            Built = Build();
        return *Built;
    }
    // The window when it has been built, else nothing: for what a window
    // built later would start with anyway (an empty search, say).
    Window* IfBuilt() const { return Built.data(); }

private:
    std::function<Window*()> Build;
    QPointer<Window> Built;
};

}  // namespace quorvane
