// The marks on the picture: arrow commands (add, colour, turn, size, blink,
// delete, tool tip), tag commands (add, caption and tool tip through the edit
// panel, delete), their pop-up menus and the drop that places them. Each
// changes the element and the record together.
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include "canvas/CanvasController.h"
#include "canvas/CanvasCoordinates.h"
#include "model/AppState.h"
#include "undo/UndoTransaction.h"

namespace quorvane {

// An index must lie within both the loaded elements and the scene's record, as the two can differ
// in length. Index 0 is the template and does not count as a tag.
bool CanvasController::IsTag(const Scene* s, int i) const
{
    return s && i >= 1 && i < lblTag.size() && i <= s->TagBound();
}

// The tip offset is the anchor StoreArrowPosition passes to StoredPlace. It follows from the
// recorded size and direction, so those must be up to date first. An index outside the arrays
// reads as empty text, which gives a 100 % arrow pointing down.
qint16 CanvasController::ArrowTipOffsetX(int i) const
{
    const Scene* s = CanvasScene();
    if (!s)
        return 0;
    return ArrowTipOffset(s->ArrowSizeArray.value(i), s->ArrowDirectionArray.value(i)).X;
}

qint16 CanvasController::ArrowTipOffsetY(int i) const
{
    const Scene* s = CanvasScene();
    if (!s)
        return 0;
    return ArrowTipOffset(s->ArrowSizeArray.value(i), s->ArrowDirectionArray.value(i)).Y;
}

// Reuses the first hidden arrow, or else appends a new element and record entry under the same
// index. Either way the arrow starts at (10, 10), pointing right, in the session's default colour
// and size.
void CanvasController::AddArrow(Scene& s)
{
    const QString& colour = Session.DefaultArrowColor;
    // A deleted arrow is taken again before a new element is made.
    for (int k = 1; k < imgArrow.size() && k <= s.ArrowBound(); ++k) {
        QLabel* a = imgArrow[k];
        // isHidden looks at the element's own state. isVisible would also be false for a live
        // arrow whenever the parent Picture2 is hidden, and that arrow would be taken over.
        if (!a->isHidden())
            continue;
        SetArrowIcon(k, NewArrowIcon(colour));
        s.ArrowDirectionArray[k] = QStringLiteral("Right");
        s.ArrowColorArray[k] = colour;
        s.ArrowBlinkingArray[k] = false;
        s.ArrowVisible[k] = true;
        s.ArrowText[k].clear();
        a->setToolTip(QString());
        const ArrowSize& size = ArrowSizeOf(Session.DefaultArrowSize);
        SetTwips(a, 10, 10, size.Side, size.Side);
        // The text comes from the looked-up size, so the record gets the normal form even if the
        // default text is unknown.
        s.ArrowSizeArray[k] = QLatin1String(size.Text);
        a->raise();
        a->show();
        return;
    }

    // The list holds the template as well, so three arrows mean a size of four. If list and count
    // disagree, the new element would land on another index than k. The limit of 32767 keeps the
    // index within the qint16 SelectedIndex.
    if (imgArrow.size() != Session.ArrowCount + 1 || Session.ArrowCount >= 32767)
        return;
    ++Session.ArrowCount;
    const int k = Session.ArrowCount;
    QLabel* a = LoadArrowElement();
    SetArrowIcon(k, NewArrowIcon(colour));
    // The record may already have more entries than there are elements; qMax keeps it from being
    // cut short.
    s.SizeArrowArrays(qMax(k, s.ArrowBound()));
    s.ArrowDirectionArray[k] = QStringLiteral("Right");
    s.ArrowColorArray[k] = colour;
    PlaceCanvasElement(a, 10, 10);
    a->raise();
    a->show();
    s.ArrowVisible[k] = true;
    s.ArrowSizeArray[k] = Session.DefaultArrowSize;
    // SetArrowSize works on the selected arrow, so the selection has to move to k before the call.
    // It also leaves the new arrow selected.
    Session.SelectedIndex = qint16(k);
    SetArrowSize(ArrowSizeOf(Session.DefaultArrowSize));
    // Stays unplaced until a drop stores a position; ShowSceneArrow skips placing an arrow whose
    // left is NotPlaced.
    s.ArrowStartLeftArray[k] = NotPlaced;
    s.ArrowStartTopArray[k] = NotPlaced;
}

// Reads the place back from the element, so the element must be moved first. Measuring from the
// picture's edge removes the scroll, and using the tip as anchor ties the tip, not the corner, to
// a point of the picture at each zoom.
void CanvasController::StoreArrowPosition(int i)
{
    Scene* s = CanvasScene();
    if (!s || i < 1 || i >= imgArrow.size() || i > s->ArrowBound())
        return;
    const QRectF place = TwipsOf(imgArrow[i]);
    const QRectF picture = TwipsOf(Image1);
    const auto left = StoredPlace(place.left(), picture.left(), ArrowTipOffsetX(i), s->ZoomBuffer);
    const auto top = StoredPlace(place.top(), picture.top(), ArrowTipOffsetY(i), s->ZoomBuffer);
    // Both edges are worked out before either is written, so a zoom without an inverse leaves the
    // old pair whole.
    if (!left || !top)
        return;
    s->ArrowStartLeftArray[i] = *left;
    s->ArrowStartTopArray[i] = *top;
}

// Carries out one arrow command on the selected arrow; ShowSceneArrow also uses it to rebuild a
// scene, so SelectedIndex must be set beforehand. Add is handled before the index check because it
// needs no selection.
void CanvasController::ArrowCommand(ArrowAction action)
{
    Scene* s = CanvasScene();
    if (!s)
        return;
    if (action == ArrowAction::Add) {
        AddArrow(*s);
        return;
    }
    const int i = Session.SelectedIndex;
    if (i < 1 || i >= imgArrow.size() || i > s->ArrowBound())
        return;

    // Colours and directions: a command whose icon cannot be read changes
    // nothing, so the record still describes what is shown.
    static const struct {
        // Each row pairs a command with the word used to build the icon name and the text kept in
        // the record.
        ArrowAction action;
        const char* word;
        const char* text;
    } colours[] = {{ArrowAction::Green, "green", "Green"},
                   {ArrowAction::Red, "red", "Red"},
                   {ArrowAction::Yellow, "yellow", "Yellow"},
                   {ArrowAction::Blue, "blue", "Blue"}},
      directions[] = {{ArrowAction::Down, "down", "Down"},
                      {ArrowAction::Up, "up", "Up"},
                      {ArrowAction::Left, "left", "Left"},
                      {ArrowAction::Right, "right", "Right"}};
    for (const auto& c : colours)
        if (c.action == action) {
            // The icon shows colour and direction together, so each command takes the half it does
            // not change from the record.
            if (SetArrowIcon(i,
                             ColourCommandIcon(QLatin1String(c.word), s->ArrowDirectionArray[i])))
                s->ArrowColorArray[i] = QLatin1String(c.text);
            return;
        }
    for (const auto& d : directions)
        if (d.action == action) {
            if (SetArrowIcon(i, DirectionCommandIcon(QLatin1String(d.word), s->ArrowColorArray[i])))
                s->ArrowDirectionArray[i] = QLatin1String(d.text);
            return;
        }

    if (action == ArrowAction::Blink) {
        // Starting a running QTimer begins its interval anew, which would upset the rhythm of
        // arrows already blinking.
        if (!Timer1->isActive())
            Timer1->start();
        // The command toggles. ShowSceneArrow therefore clears a recorded flag before sending it,
        // so that it ends up set again.
        if (s->ArrowBlinkingArray[i]) {
            s->ArrowBlinkingArray[i] = false;
            // Blinking may stop during the black phase, so the coloured icon is put back at once.
            if (const auto icon = BlinkColourIcon(s->ArrowColorArray[i], s->ArrowDirectionArray[i]))
                SetArrowIcon(i, *icon);
        } else {
            s->ArrowBlinkingArray[i] = true;
        }
        return;
    }

    // The element stays loaded and keeps its looks for reuse. A value that
    // names no command does nothing.
    if (action == ArrowAction::Delete) {
        // Hiding is what frees the arrow for AddArrow. The entry is kept, so the indexes of later
        // arrows do not shift.
        imgArrow[i]->hide();
        s->ArrowVisible[i] = false;
        s->ArrowStartLeftArray[i] = NotPlaced;
        s->ArrowStartTopArray[i] = NotPlaced;
    }
}

// Resizes the selected arrow and records the size text; callers set SelectedIndex first.
void CanvasController::SetArrowSize(const ArrowSize& size)
{
    // The corner stays; the stored place is not touched.
    Scene* s = CanvasScene();
    const int i = Session.SelectedIndex;
    if (!s || i < 1 || i >= imgArrow.size())
        return;
    SetTwips(imgArrow[i], std::nullopt, std::nullopt, size.Side, size.Side);
    if (i < s->ArrowSizeArray.size())
        s->ArrowSizeArray[i] = QLatin1String(size.Text);
}

// One call performs one half of the blink cycle. Only the icon changes: the recorded colour stays
// as it is, which is how the next call can restore it.
void CanvasController::Blink()
{
    // All blinking arrows share one phase: black, then their colour.
    if (Scene* s = CanvasScene()) {
        for (int i = 1; i < imgArrow.size() && i < s->ArrowBlinkingArray.size(); ++i) {
            if (!s->ArrowBlinkingArray[i])
                continue;
            const QString direction = s->ArrowDirectionArray.value(i);
            if (BlinkPhase) {
                if (const auto icon = BlinkColourIcon(s->ArrowColorArray.value(i), direction))
                    SetArrowIcon(i, *icon);
            } else {
                SetArrowIcon(i, BlinkBlackIcon(direction));
            }
        }
    }
    // Flipped once after the loop, not per arrow, so that arrows stay in step. It also flips when
    // there is no scene.
    BlinkPhase = !BlinkPhase;
}

void CanvasController::ArrowReleased(int i, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    // popup returns without waiting for a choice, so the selection is set first for the menu's
    // commands to act on.
    Session.SelectedIndex = qint16(i);
    mnuArrows->popup(QCursor::pos());
}

void CanvasController::EditArrowText()
{
    const int i = Session.SelectedIndex;
    if (i < 1 || i >= imgArrow.size())
        return;
    Hook.OpenPanel(
        {.Use = PanelUse::ArrowToolTip, .Text = imgArrow[i]->toolTip(), .SelectText = true});
}

// Takes the panel's text as the selected arrow's tool tip, on the element and in the record. The
// panel closes even if the selection no longer names an arrow.
void CanvasController::TakeArrowText()
{
    Scene* s = CanvasScene();
    const int i = Session.SelectedIndex;
    if (s && i >= 1 && i < imgArrow.size() && i <= s->ArrowBound()) {
        const QString text = txtSceneSave->toPlainText();
        imgArrow[i]->setToolTip(text);
        s->ArrowText[i] = text;
    }
    Hook.ClosePanel();
}

// Works like StoreArrowPosition, but the anchor is one session-wide offset for all tags, whatever
// the width of their captions.
void CanvasController::StoreTagPosition(int i)
{
    Scene* s = CanvasScene();
    if (!IsTag(s, i))
        return;
    const QRectF place = TwipsOf(lblTag[i]);
    const QRectF picture = TwipsOf(Image1);
    const auto left = StoredPlace(place.left(), picture.left(), Session.TagOffsetX, s->ZoomBuffer);
    const auto top = StoredPlace(place.top(), picture.top(), Session.TagOffsetY, s->ZoomBuffer);
    if (!left || !top)
        return;
    s->lblTagStartLeft[i] = *left;
    s->lblTagStartTop[i] = *top;
}

// Follows the same plan as AddArrow: take back the first hidden tag, or else append one if list
// and count agree.
void CanvasController::AddTag()
{
    Scene* s = CanvasScene();
    if (!s)
        return;
    // A deleted tag is taken again before a new element is made.
    for (int k = 1; k < lblTag.size() && k <= s->TagBound(); ++k) {
        QLabel* g = lblTag[k];
        if (!g->isHidden())
            continue;
        SetTagCaption(g, QStringLiteral("TAG"));
        g->setToolTip(QString());
        s->TagVisible[k] = true;
        // The record stays empty while the element reads TAG; ShowSceneTag shows the same word for
        // an empty caption.
        s->TagVerbage[k].clear();
        s->TagToolTip[k].clear();
        PlaceCanvasElement(g, 10, 10);
        g->raise();
        g->show();
        s->lblTagStartLeft[k] = NotPlaced;
        s->lblTagStartTop[k] = NotPlaced;
        return;
    }

    if (lblTag.size() != Session.TagCount + 1 || Session.TagCount >= 32767)
        return;
    ++Session.TagCount;
    const int k = Session.TagCount;
    s->SizeTagArrays(qMax(k, s->TagBound()));
    QLabel* g = LoadTagElement();
    SetTagCaption(g, QStringLiteral("TAG"));
    PlaceCanvasElement(g, 10, 10);
    g->raise();
    g->show();
    // Drop tells tags from arrows by this property.
    g->setProperty("Tag", QStringLiteral("TAG"));
    s->lblTagStartLeft[k] = NotPlaced;
    s->lblTagStartTop[k] = NotPlaced;
    s->TagVisible[k] = true;
}

// Unlike an arrow, a tag is selected by a release of whichever button; the menu needs the right
// button and is withheld in viewer mode.
void CanvasController::TagReleased(int i, Qt::MouseButton button)
{
    Session.SelectedIndex = qint16(i);
    if (button == Qt::RightButton && !Session.ViewerMode)
        mnuTag->popup(QCursor::pos());
}

void CanvasController::EditTagText()
{
    // The present caption is not offered: the text starts empty.
    Hook.OpenPanel({.Use = PanelUse::TagText,
                    .Text = QString(),
                    .Caption = QStringLiteral("Enter Tag Text. Tag will autosize.")});
}

// Writes the panel's text to the selected tag and its record, resizing the label around its fixed
// corner.
void CanvasController::TakeTagText()
{
    Scene* s = CanvasScene();
    const int i = Session.SelectedIndex;
    const bool tag = IsTag(s, i);
    if (tag) {
        const QString text = txtSceneSave->toPlainText();
        SetTagCaption(lblTag[i], text);
        s->TagVerbage[i] = text;
    }
    Hook.ClosePanel();
    // A tag that was never dropped becomes placed where it stands.
    if (tag)
        StoreTagPosition(i);
}

void CanvasController::EditTagToolTip()
{
    // The present tip is not offered either, so taking the panel unchanged clears it.
    Hook.OpenPanel({.Use = PanelUse::TagToolTip,
                    .Text = QString(),
                    .Caption = QStringLiteral("Enter Tool Tip Text.")});
}

void CanvasController::TakeTagToolTip()
{
    Scene* s = CanvasScene();
    const int i = Session.SelectedIndex;
    if (IsTag(s, i)) {
        const QString text = txtSceneSave->toPlainText();
        lblTag[i]->setToolTip(text);
        s->TagToolTip[i] = text;
    }
    Hook.ClosePanel();
}

// The caption and tool tip remain in the record until AddTag reuses the entry and clears them.
void CanvasController::DeleteTag()
{
    Scene* s = CanvasScene();
    const int i = Session.SelectedIndex;
    if (!IsTag(s, i))
        return;
    lblTag[i]->hide();
    s->TagVisible[i] = false;
    s->lblTagStartLeft[i] = NotPlaced;
    s->lblTagStartTop[i] = NotPlaced;
}

// Moves the dropped element, then stores its place at zoom 0. The point is relative to the
// picture, so the scroll values are taken off: a right arrow 100 wide dropped at x = 500 with a
// scroll of 200 gets its left edge at 200, and its tip at 300.
void CanvasController::Drop(QWidget* source, double x, double y)
{
    // A drop is a step of its own, named after what it moved.
    const UndoTransaction drop(Transactions, QString());
    Scene* s = CanvasScene();
    auto* element = qobject_cast<QLabel*>(source);
    if (!s || !element)
        return;
    const QRectF r = TwipsOf(element);
    if (element->property("Tag").toString() == QLatin1String("TAG")) {
        const int i = int(lblTag.indexOf(element));
        // indexOf gives -1 for a label not in the list and 0 for the template; neither may be
        // moved.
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
    // Runs even when the direction is none of the four and nothing moved; the arrow's present
    // place is then stored.
    StoreArrowPosition(k);
}

void CanvasController::PicturePressed(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        Hook.PopUpScenesMenu();
}

}  // namespace quorvane
