// The mouse on the canvas: drags of arrows and tags, the drop on the picture,
// the pop-up menus, and the painting of the picture at any zoom. Also the
// wiring of every canvas command.
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "ui/frmMain.h"

using quorvane::ArrowAction;
using quorvane::ArrowSizes;

namespace {

const QString ElementFormat = QStringLiteral("application/x-quorvane-canvas-element");

class CanvasMouseFilter : public QObject {
public:
    explicit CanvasMouseFilter(frmMain* window) : W(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == W->Image1)
            return PictureEvent(event);
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
            return false;
        auto* element = qobject_cast<QLabel*>(watched);
        if (!element)
            return false;
        const int arrow = int(W->imgArrow.indexOf(element));
        const int tag = int(W->lblTag.indexOf(element));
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
            W->imgArrow_MouseUp(arrow, button);
        else
            W->lblTag_MouseUp(tag, button);
        return true;
    }

private:
    frmMain* W;

    // The dragged element, named in the drag's data by its address and found
    // again among the elements loaded now: a scene shown meanwhile may have
    // unloaded it, and then the drop finds nothing.
    QLabel* DraggedElement(const QDropEvent* event) const
    {
        const QMimeData* data = event->mimeData();
        if (event->source() != W || !data || !data->hasFormat(ElementFormat))
            return nullptr;
        const quintptr address = data->data(ElementFormat).toULongLong();
        for (const QVector<QLabel*>* elements : {&W->imgArrow, &W->lblTag})
            for (qsizetype i = 1; i < elements->size(); ++i)
                if (quintptr(elements->at(i)) == address)
                    return elements->at(i);
        return nullptr;
    }

    void StartDrag(QLabel* element)
    {
        // Owned by the window, so unloading the element cannot end the drag
        // under its own feet.
        auto* drag = new QDrag(W);
        auto* data = new QMimeData;
        data->setData(ElementFormat, QByteArray::number(quintptr(element)));
        drag->setMimeData(data);
        const QPixmap cross = W->ArrowFolderPicture(QStringLiteral("crosshair.ico"));
        if (!cross.isNull()) {
            drag->setPixmap(cross);
            drag->setHotSpot(QPoint(cross.width() / 2, cross.height() / 2));
        }
        drag->exec(Qt::MoveAction);
    }

    bool PictureEvent(QEvent* event)
    {
        switch (event->type()) {
        case QEvent::Paint:
            PaintPicture(static_cast<QPaintEvent*>(event));
            return true;
        case QEvent::MouseButtonPress:
            W->Image1_MouseDown(static_cast<QMouseEvent*>(event)->button());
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
            const QPointF at = drop->position() * W->PixelTwips;
            drop->acceptProposedAction();
            W->Image1_DragDrop(element, at.x(), at.y());
            return true;
        }
        default:
            return false;
        }
    }

    void PaintPicture(QPaintEvent* event)
    {
        // Only the part in view is scaled, so a large picture zoomed in never
        // needs a full-size copy.
        const QPixmap picture = W->Image1->pixmap();
        if (picture.isNull() || W->Image1->width() <= 0 || W->Image1->height() <= 0)
            return;
        const QRectF target = event->rect();
        const double sx = double(picture.width()) / W->Image1->width();
        const double sy = double(picture.height()) / W->Image1->height();
        const QRectF source(target.x() * sx, target.y() * sy, target.width() * sx,
                            target.height() * sy);
        QPainter painter(W->Image1);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture, source);
    }
};

}  // namespace

void frmMain::ConnectCanvasHandlers()
{
    CanvasMouse = std::make_unique<CanvasMouseFilter>(this);
    Image1->installEventFilter(CanvasMouse.get());
    Image1->setAcceptDrops(true);
    Timer1->setInterval(500);

    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    ConnectCommand(cmdAddArrow, StepName(mnuAddArrow), [this] { ArrowCommand(ArrowAction::Add); });
    ConnectCommand(cmdArrowText, StepName(mnuarrowtext), [this] { cmdArrowText_Click(); });

    ConnectCommand(cmdTag, StepName(mnuAddTag), [this] { AddTag(); });
    ConnectCommand(cmdEditTag, StepName(mnuEdit), [this] { cmdEditTag_Click(); });
    ConnectCommand(cmdTagToolTip, StepName(mnuTagToolTip), [this] { cmdTagToolTip_Click(); });

    ConnectCommand(cmdZoom, StepName(mnuZoomScene), [this] { cmdZoom_Click(); });
    ConnectCommand(cmdUnZoom, StepName(mnuUnZoomScene), [this] { cmdUnZoom_Click(); });
    // A scroll by the user is a step of its own; one the program makes joins its command.
    connect(hsbMovePicHoriz, &QScrollBar::valueChanged, this, [this] {
        const quorvane::UndoTransaction scroll(Transactions, QString());
        hsbMovePicHoriz_Change();
    });
    connect(hsbMovePicVert, &QScrollBar::valueChanged, this, [this] {
        const quorvane::UndoTransaction scroll(Transactions, QString());
        hsbMovePicVert_Change();
    });
}
