#pragma once

#include <QMetaObject>
#include <QTest>
#include <QTimer>

namespace quorvane::test {

// One tick of a timer now, through every connection the window made to it.
inline void Tick(QTimer* timer)
{
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

}  // namespace quorvane::test
