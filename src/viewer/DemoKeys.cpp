/*
 * Turns key presses in one window into demo steps: the filter narrows the application's events to
 * that window's key presses, maps each key to a step and lets the callback decide whether the
 * press is consumed.
 */
#include "viewer/DemoKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quorvane {

std::optional<DemoStep> DemoStepOfKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier))
        return std::nullopt;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        return DemoStep::Forward;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
    case Qt::Key_Backspace:
        return DemoStep::Back;
    default:
        return std::nullopt;
    }
}

DemoKeys::DemoKeys(QWidget* window, std::function<bool(DemoStep)> step)
    : QObject(window), Window(window), Step(std::move(step))
{
    // The application sees a key before any control of the window does.
    QCoreApplication::instance()->installEventFilter(this);
}

bool DemoKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The widget test must come before the cast, since an application-wide filter also sees events
    // for objects that are no widgets.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != Window)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<DemoStep> step = DemoStepOfKey(key->key(), key->modifiers());
    // True stops the event here; an unmapped key never reaches Step.
    return step && Step(*step);
}

}  // namespace quorvane
