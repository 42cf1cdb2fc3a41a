/*
 * Answers dialog calls from a script, but from inside a running event loop, as a real modal dialog
 * would. Each override hands the matching call on Script to InNestedLoop and returns the result
 * stored through a captured local. Timers and queued events can therefore run in the caller while
 * it waits.
 */
#include "NestedLoopPlatform.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

#include <exception>

namespace quorvane::test {

void NestedLoopPlatform::InNestedLoop(const std::function<void()>& answer)
{
    QEventLoop loop;
    std::exception_ptr failure;
    bool waiting = true;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, [&] {
                         // The dispatcher signals before every wait, also for a further dialog
                         // opened by the answer, so the flag lets each loop ask the script only
                         // once.
                         if (!waiting)
                             return;
                         waiting = false;
                         ++NestedLoops;
                         // The "user" answers once the dialog waits.
                         QTimer::singleShot(0, &loop, [&] {
                             // An exception must not travel through Qt's event loop. It is kept
                             // until the loop has ended, and quit is reached either way, or exec
                             // would never return.
                             try {
                                 answer();
                             } catch (...) {
                                 failure = std::current_exception();
                             }
                             loop.quit();
                         });
                     });
    loop.exec();
    // A failed script or the end of the program reaches the caller as it would without the loop.
    if (failure)
        std::rethrow_exception(failure);
}

Platform::Answer NestedLoopPlatform::MsgBox(const QString& text, Buttons buttons)
{
    // A starting value only: the script's answer replaces it, or its exception leaves before the
    // return.
    Answer a = Answer::Ok;
    InNestedLoop([&] { a = Script.MsgBox(text, buttons); });
    return a;
}

QString NestedLoopPlatform::OpenFileName(const QString& folder, const QString& filter)
{
    QString name;
    InNestedLoop([&] { name = Script.OpenFileName(folder, filter); });
    return name;
}

QStringList NestedLoopPlatform::OpenFileNameList(const QString& folder, const QString& filter)
{
    QStringList names;
    InNestedLoop([&] { names = Script.OpenFileNameList(folder, filter); });
    return names;
}

QString NestedLoopPlatform::SaveFileName(const QString& folder, const QString& filter)
{
    QString name;
    InNestedLoop([&] { name = Script.SaveFileName(folder, filter); });
    return name;
}

std::optional<QFont> NestedLoopPlatform::ChooseFont(const QFont& start)
{
    std::optional<QFont> font;
    InNestedLoop([&] { font = Script.ChooseFont(start); });
    return font;
}

std::optional<QColor> NestedLoopPlatform::ChooseColor(const QColor& start)
{
    std::optional<QColor> color;
    InNestedLoop([&] { color = Script.ChooseColor(start); });
    return color;
}

bool NestedLoopPlatform::SetUpPrinter(QPrinter& printer)
{
    bool ok = false;
    InNestedLoop([&] { ok = Script.SetUpPrinter(printer); });
    return ok;
}

void NestedLoopPlatform::ShowModal(QDialog& window)
{
    InNestedLoop([&] { Script.ShowModal(window); });
}

}  // namespace quorvane::test
