// The mouse wheel over the canvas: down and up scroll the picture, Shift (or a
// sideways wheel) scrolls it across, Ctrl zooms. Scrolling sets the bars, so
// their change handlers move the picture, arrows and tags and store the
// values; a zoom notch presses the zoom button, one undo step each.
#include <QApplication>
#include <QFrame>
#include <QScrollBar>
#include <QWheelEvent>

#include "canvas/CanvasController.h"
#include "canvas/WheelSteps.h"

namespace quorvane {

namespace {

class CanvasWheelFilter : public QObject {
public:
    explicit CanvasWheelFilter(CanvasController& canvas) : C(canvas) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        // Over the viewport or anything on it: the picture, an arrow, a tag.
        auto* over = qobject_cast<QWidget*>(watched);
        QFrame& viewport = C.Viewport();
        if (!over || (over != &viewport && !viewport.isAncestorOf(over)))
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint angle = wheel->angleDelta();
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int notches = Zoom.Add(angle.y() != 0 ? angle.y() : angle.x());
            // A command that is off does nothing, as when its button is clicked.
            for (int k = 0; k < qAbs(notches); ++k)
                C.PressZoom(notches > 0);
        } else {
            int across = angle.x();
            int down = angle.y();
            if ((wheel->modifiers() & Qt::ShiftModifier) && across == 0)
                std::swap(across, down);
            Scroll(C.HorizontalBar(), Across.Add(across));
            Scroll(C.VerticalBar(), Down.Add(down));
        }
        wheel->accept();
        return true;
    }

private:
    CanvasController& C;
    WheelNotches Down, Across, Zoom;

    void Scroll(QScrollBar& bar, int notches)
    {
        if (notches == 0 || !C.MayScroll())
            return;
        bar.setValue(WheelScrolledValue(bar.value(), notches, QApplication::wheelScrollLines(),
                                        bar.singleStep(), bar.minimum(), bar.maximum()));
    }
};

}  // namespace

std::unique_ptr<QObject> MakeCanvasWheelFilter(CanvasController& canvas)
{
    return std::make_unique<CanvasWheelFilter>(canvas);
}

void CanvasController::WatchWheel()
{
    // Seen before any part of the canvas: the arrows and tags come and go,
    // and a disabled picture (the viewer's) gets no wheel of its own.
    WheelFilter = MakeCanvasWheelFilter(*this);
    qApp->installEventFilter(WheelFilter.get());
}

}  // namespace quorvane
