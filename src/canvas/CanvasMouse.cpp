// The mouse on the canvas: drags of arrows and tags, the drop on the picture,
// the pop-up menus, and the painting of the picture at any zoom.
#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "canvas/CanvasController.h"

namespace quorvane {

namespace {

const QString ElementFormat = QStringLiteral("application/x-quorvane-canvas-element");

class CanvasMouseFilter : public QObject {
public:
    explicit CanvasMouseFilter(CanvasController& canvas) : C(canvas) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &C.PictureLabel())
            return PictureEvent(event);
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
            return false;
        auto* element = qobject_cast<QLabel*>(watched);
        if (!element)
            return false;
        const int arrow = int(C.ArrowElements().indexOf(element));
        const int tag = int(C.TagElements().indexOf(element));
        if (arrow < 1 && tag < 1)
            return false;
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (type == QEvent::MouseButtonPress) {
            if (button != Qt::LeftButton)
                return false;
            StartDrag(element);
            return true;
        }
        if (arrow >= 1)
            C.ArrowReleased(arrow, button);
        else
            C.TagReleased(tag, button);
        return true;
    }

private:
    CanvasController& C;

    // The dragged element, named in the drag's data by its address and found
    // again among the elements loaded now: a scene shown meanwhile may have
    // unloaded it, and then the drop finds nothing.
    QLabel* DraggedElement(const QDropEvent* event) const
    {
        const QMimeData* data = event->mimeData();
        if (event->source() != this || !data || !data->hasFormat(ElementFormat))
            return nullptr;
        const quintptr address = data->data(ElementFormat).toULongLong();
        for (const QVector<QLabel*>* elements : {&C.ArrowElements(), &C.TagElements()})
            for (qsizetype i = 1; i < elements->size(); ++i)
                if (quintptr(elements->at(i)) == address)
                    return elements->at(i);
        return nullptr;
    }

    void StartDrag(QLabel* element)
    {
        // Owned by this filter, so unloading the element cannot end the drag
        // under its own feet.
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setData(ElementFormat, QByteArray::number(quintptr(element)));
        drag->setMimeData(data);
        const QPixmap cross = C.ArrowFolderPicture(QStringLiteral("crosshair.ico"));
        if (!cross.isNull()) {
            drag->setPixmap(cross);
            drag->setHotSpot(QPoint(cross.width() / 2, cross.height() / 2));
        }
        drag->exec(Qt::MoveAction);
    }

    bool PictureEvent(QEvent* event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            C.PicturePressed(static_cast<QMouseEvent*>(event)->button());
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DraggedElement(drag))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            QLabel* element = DraggedElement(drop);
            if (!element) {
                drop->ignore();
                return true;
            }
            const QPointF at = drop->position() * C.PixelTwips();
            drop->acceptProposedAction();
            C.Drop(element, at.x(), at.y());
            return true;
        }
        default:
            return false;
        }
    }
};

}  // namespace

std::unique_ptr<QObject> MakeCanvasMouseFilter(CanvasController& canvas)
{
    return std::make_unique<CanvasMouseFilter>(canvas);
}

}  // namespace quorvane
