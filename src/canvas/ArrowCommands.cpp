// Arrow commands: add, colour, turn, size, blink, delete, tool tip, and the
// arrow's pop-up menu. Each changes the element and the record together.
#include <QCursor>

#include "canvas/ArrowLooks.h"
#include "canvas/CanvasCoordinates.h"
#include "scenes/EditPanelController.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

// Places an arrow at twips (10, 10), pointing right in the default colour and size. A hidden
// element found by the loop gets its record entry filled afresh; only when there is none is an
// element loaded and the record's arrays grown. Index 0 is skipped, as it is the template.
void AddArrow(frmMain& w, Scene& s)
{
    // A deleted arrow is taken again before a new element is made.
    for (int k = 1; k < w.imgArrow.size() && k <= s.ArrowBound(); ++k) {
        QLabel* a = w.imgArrow[k];
        if (!a->isHidden())
            continue;
        w.SetArrowIcon(k, NewArrowIcon(w.DefaultArrowColor));
        s.ArrowDirectionArray[k] = QStringLiteral("Right");
        s.ArrowColorArray[k] = w.DefaultArrowColor;
        s.ArrowBlinkingArray[k] = false;
        s.ArrowVisible[k] = true;
        s.ArrowText[k].clear();
        a->setToolTip(QString());
        // A default size missing from the table falls back to the 100% entry, so text and side
        // still match: "150%" would store "100%" and give 480 twips.
        const ArrowSize& size = ArrowSizeOf(w.DefaultArrowSize);
        w.SetTwips(a, 10, 10, size.Side, size.Side);
        s.ArrowSizeArray[k] = QLatin1String(size.Text);
        a->raise();
        a->show();
        return;
    }

    // The element list holds the template as well, so with 3 arrows it must have 4 entries;
    // otherwise k would not be the new element's index. The cap keeps k within the qint16 that
    // SelectedIndex is given below.
    if (w.imgArrow.size() != w.ArrowCount + 1 || w.ArrowCount >= 32767)
        return;
    ++w.ArrowCount;
    const int k = w.ArrowCount;
    QLabel* a = w.LoadArrowElement();
    w.SetArrowIcon(k, NewArrowIcon(w.DefaultArrowColor));
    // Sized before the first write to entry k. Passing the larger bound keeps the entries of a
    // record that already reaches further than the loaded elements.
    s.SizeArrowArrays(qMax(k, s.ArrowBound()));
    s.ArrowDirectionArray[k] = QStringLiteral("Right");
    s.ArrowColorArray[k] = w.DefaultArrowColor;
    w.PlaceCanvasElement(a, 10, 10);
    a->raise();
    a->show();
    s.ArrowVisible[k] = true;
    s.ArrowSizeArray[k] = w.DefaultArrowSize;
    // SetArrowSize works on the selected arrow, so the selection moves to the new one first. It
    // also replaces the default text just stored with the table's spelling.
    w.SelectedIndex = qint16(k);
    w.SetArrowSize(ArrowSizeOf(w.DefaultArrowSize));
    s.ArrowStartLeftArray[k] = NotPlaced;
    s.ArrowStartTopArray[k] = NotPlaced;
}

}  // namespace

qint16 frmMain::ArrowTipOffsetX(int i) const
{
    if (CurrentSceneIndex < 0 || CurrentSceneIndex >= CurrentScenes.size())
        return 0;
    const Scene& s = CurrentScenes.at(CurrentSceneIndex);
    // An index outside the record yields empty texts here, not a read past the end.
    return ArrowTipOffset(s.ArrowSizeArray.value(i), s.ArrowDirectionArray.value(i)).X;
}

qint16 frmMain::ArrowTipOffsetY(int i) const
{
    if (CurrentSceneIndex < 0 || CurrentSceneIndex >= CurrentScenes.size())
        return 0;
    const Scene& s = CurrentScenes.at(CurrentSceneIndex);
    return ArrowTipOffset(s.ArrowSizeArray.value(i), s.ArrowDirectionArray.value(i)).Y;
}

// Writes the arrow's place on the canvas back to the record, worked out from the element's corner,
// the picture's corner, the tip offset for its size and direction, and the scene's zoom.
void frmMain::StoreArrowPosition(int i)
{
    Scene* s = CanvasScene();
    if (!s || i < 1 || i >= imgArrow.size() || i > s->ArrowBound())
        return;
    const QRectF place = TwipsOf(imgArrow[i]);
    const QRectF picture = TwipsOf(Image1);
    const auto left = StoredPlace(place.left(), picture.left(), ArrowTipOffsetX(i), s->ZoomBuffer);
    const auto top = StoredPlace(place.top(), picture.top(), ArrowTipOffsetY(i), s->ZoomBuffer);
    // Both coordinates are stored or neither, so a new left is not paired with an old top.
    if (!left || !top)
        return;
    s->ArrowStartLeftArray[i] = *left;
    s->ArrowStartTopArray[i] = *top;
}

void frmMain::ArrowCommand(ArrowAction action)
{
    Scene* s = CanvasScene();
    if (!s)
        return;
    if (action == ArrowAction::Add) {
        AddArrow(*this, *s);
        return;
    }
    const int i = SelectedIndex;
    if (i < 1 || i >= imgArrow.size() || i > s->ArrowBound())
        return;

    // Colours and directions: a command whose icon cannot be read changes
    // nothing, so the record still describes what is shown.
    static const struct {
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
            // Red on an arrow stored as "Up" asks for "red up arrow.ico"; "Red" is recorded only
            // once that icon is set.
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
        if (!Timer1->isActive())
            Timer1->start();
        // Switching off brings the colour back at once: the last tick may have left the arrow
        // black, and later ticks skip it.
        if (s->ArrowBlinkingArray[i]) {
            s->ArrowBlinkingArray[i] = false;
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
        // Hiding is what lets AddArrow find this element again. Taking it out of the list would
        // shift the arrows after it away from their record entries.
        imgArrow[i]->hide();
        s->ArrowVisible[i] = false;
        s->ArrowStartLeftArray[i] = NotPlaced;
        s->ArrowStartTopArray[i] = NotPlaced;
    }
}

void frmMain::SetArrowSize(const ArrowSize& size)
{
    // The corner stays; the stored place is not touched.
    Scene* s = CanvasScene();
    if (!s || SelectedIndex < 1 || SelectedIndex >= imgArrow.size())
        return;
    SetTwips(imgArrow[SelectedIndex], std::nullopt, std::nullopt, size.Side, size.Side);
    if (SelectedIndex < s->ArrowSizeArray.size())
        s->ArrowSizeArray[SelectedIndex] = QLatin1String(size.Text);
}

void frmMain::Timer1_Timer()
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
    // Flipped once per tick, after the loop, so that the arrows handled in one tick all see the
    // same phase.
    BlinkPhase = !BlinkPhase;
}

void frmMain::imgArrow_MouseUp(int i, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    // The menu's commands act on SelectedIndex, so it is set before the menu opens.
    SelectedIndex = qint16(i);
    mnuArrows->popup(QCursor::pos());
}

void frmMain::mnuarrowtext_Click()
{
    if (SelectedIndex < 1 || SelectedIndex >= imgArrow.size())
        return;
    // The panel starts with the arrow's current tip, which stays in force until cmdArrowText_Click
    // takes the edited text.
    Panel->Open({.Use = PanelUse::ArrowToolTip,
                 .Text = imgArrow[SelectedIndex]->toolTip(),
                 .SelectText = true});
}

void frmMain::cmdArrowText_Click()
{
    Scene* s = CanvasScene();
    if (s && SelectedIndex >= 1 && SelectedIndex < imgArrow.size()
        && SelectedIndex <= s->ArrowBound()) {
        const QString text = txtSceneSave->toPlainText();
        imgArrow[SelectedIndex]->setToolTip(text);
        s->ArrowText[SelectedIndex] = text;
    }
    // The panel closes even when no arrow could take the text.
    Panel->Close();
}
