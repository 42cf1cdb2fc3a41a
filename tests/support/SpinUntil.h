#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace quorvane::test {

// Runs a real event loop, as the program's is, until done or the time is up.
// (QTest's waits never let the loop block, and the program does its
// after-every-event work, crash copies and the title, when it is about to.)
inline bool SpinUntil(const std::function<bool()>& done, int ms = 5000)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    look.start(20);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

}  // namespace quorvane::test
