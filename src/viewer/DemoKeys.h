#pragma once

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace quorvane {

enum class DemoStep { Back, Forward };

// The keys an operator steps a demo with, as a slide show takes them: Right,
// Page Down and Space go forward; Left, Page Up and Backspace go back. A key
// held with Shift, Ctrl, Alt or Meta is none of them (the keypad's keys are).
std::optional<DemoStep> DemoStepOfKey(int key, Qt::KeyboardModifiers modifiers);

// Hands the demo keys pressed anywhere in one window to a step, before the
// control with the focus sees them: Space would press a focused button, an
// arrow key move a text cursor or the focus. The step returns whether it took
// the key (only while the demo runs).
class DemoKeys : public QObject {
public:
    DemoKeys(QWidget* window, std::function<bool(DemoStep)> step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Window;
    std::function<bool(DemoStep)> Step;
};

}  // namespace quorvane
