// The drop on the picture, which places arrows and tags, and the right
// button on the picture.
#include <QCursor>

#include "canvas/CanvasCoordinates.h"
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::Image1_DragDrop(QWidget* source, double x, double y)
{
    // A drop is a step of its own, named after what it moved.
    const quorvane::UndoTransaction drop(Transactions, QString());
    Scene* s = CanvasScene();
    auto* element = qobject_cast<QLabel*>(source);
    if (!s || !element)
        return;
    const QRectF r = TwipsOf(element);
    if (element->property("Tag").toString() == QLatin1String("TAG")) {
        const int i = int(lblTag.indexOf(element));
        if (i < 1)
            return;
        const QPointF at = TagDropCorner(x, y, s->HorizValue, s->VertValue, r.width(), r.height());
        PlaceCanvasElement(element, at.x(), at.y());
        StoreTagPosition(i);
        return;
    }
    const int k = int(imgArrow.indexOf(element));
    if (k < 1 || k > s->ArrowBound())
        return;
    // The tip lands on the drop point.
    if (const auto at = ArrowDropCorner(s->ArrowDirectionArray[k], x, y, s->HorizValue,
                                        s->VertValue, r.width(), r.height()))
        PlaceCanvasElement(element, at->x(), at->y());
    StoreArrowPosition(k);
}

void frmMain::Image1_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        mnuScenes->popup(QCursor::pos());
}
