// The mouse wheel over the canvas: down and up scroll the picture, Shift (or a
// sideways wheel) scrolls it across, Ctrl zooms. Scrolling sets the bars, so
// their change handlers move the picture, arrows and tags and store the
// values; a zoom notch presses the zoom button, one undo step each.
#include <QApplication>
#include <QWheelEvent>

#include "canvas/WheelSteps.h"
#include "ui/frmMain.h"

using quorvane::WheelNotches;

namespace {

class CanvasWheelFilter : public QObject {
public:
    explicit CanvasWheelFilter(frmMain* window) : W(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        // Over the viewport or anything on it: the picture, an arrow, a tag.
        auto* over = qobject_cast<QWidget*>(watched);
        if (!over || (over != W->Picture2 && !W->Picture2->isAncestorOf(over)))
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint angle = wheel->angleDelta();
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int notches = Zoom.Add(angle.y() != 0 ? angle.y() : angle.x());
            QPushButton* step = notches > 0 ? W->cmdZoom : W->cmdUnZoom;
            // A disabled button does nothing, as when it is clicked.
            for (int k = 0; k < qAbs(notches); ++k)
                step->click();
        } else {
            int across = angle.x();
            int down = angle.y();
            if ((wheel->modifiers() & Qt::ShiftModifier) && across == 0)
                std::swap(across, down);
            Scroll(W->hsbMovePicHoriz, Across.Add(across));
            Scroll(W->hsbMovePicVert, Down.Add(down));
        }
        wheel->accept();
        return true;
    }

private:
    frmMain* W;
    WheelNotches Down, Across, Zoom;

    static void Scroll(QScrollBar* bar, int notches)
    {
        if (notches == 0 || !bar->isEnabled())
            return;
        bar->setValue(
            quorvane::WheelScrolledValue(bar->value(), notches, QApplication::wheelScrollLines(),
                                         bar->singleStep(), bar->minimum(), bar->maximum()));
    }
};

}  // namespace

void frmMain::ConnectCanvasWheel()
{
    // Seen before any part of the canvas: the arrows and tags come and go,
    // and a disabled picture (the viewer's) gets no wheel of its own.
    CanvasWheel = std::make_unique<CanvasWheelFilter>(this);
    qApp->installEventFilter(CanvasWheel.get());
}
