// Arrow commands: add, colour, turn, size, blink, delete, tool tip, and the
// arrow's pop-up menu. Each changes the element and the record together.
#include <QCursor>

#include "canvas/ArrowLooks.h"
#include "canvas/CanvasCoordinates.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

void RunSizeCommand(frmMain& w, const QString& sizeText)
{
    if (sizeText == QLatin1String("75%"))
        w.mnu75_Click();
    else if (sizeText == QLatin1String("125%"))
        w.mnu125_Click();
    else if (sizeText == QLatin1String("200%"))
        w.mnu200_Click();
    else
        w.mnu100_Click();
}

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
        const int side = ArrowSide(w.DefaultArrowSize);
        w.SetTwips(a, 10, 10, side, side);
        s.ArrowSizeArray[k] = NormalArrowSize(w.DefaultArrowSize);
        a->raise();
        a->show();
        return;
    }

    if (w.imgArrow.size() != w.ArrowCount + 1 || w.ArrowCount >= 32767)
        return;
    ++w.ArrowCount;
    const int k = w.ArrowCount;
    QLabel* a = w.LoadArrowElement();
    w.SetArrowIcon(k, NewArrowIcon(w.DefaultArrowColor));
    s.SizeArrowArrays(qMax(k, s.ArrowBound()));
    s.ArrowDirectionArray[k] = QStringLiteral("Right");
    s.ArrowColorArray[k] = w.DefaultArrowColor;
    w.PlaceCanvasElement(a, 10, 10);
    a->raise();
    a->show();
    s.ArrowVisible[k] = true;
    s.ArrowSizeArray[k] = w.DefaultArrowSize;
    w.SelectedIndex = qint16(k);
    RunSizeCommand(w, w.DefaultArrowSize);
    s.ArrowStartLeftArray[k] = NotPlaced;
    s.ArrowStartTopArray[k] = NotPlaced;
}

}  // namespace

qint16 frmMain::ArrowTipOffsetX(int i) const
{
    if (CurrentSceneIndex < 0 || CurrentSceneIndex >= CurrentScenes.size())
        return 0;
    const Scene& s = CurrentScenes.at(CurrentSceneIndex);
    return ArrowTipOffset(s.ArrowSizeArray.value(i), s.ArrowDirectionArray.value(i)).X;
}

qint16 frmMain::ArrowTipOffsetY(int i) const
{
    if (CurrentSceneIndex < 0 || CurrentSceneIndex >= CurrentScenes.size())
        return 0;
    const Scene& s = CurrentScenes.at(CurrentSceneIndex);
    return ArrowTipOffset(s.ArrowSizeArray.value(i), s.ArrowDirectionArray.value(i)).Y;
}

void frmMain::StoreArrowPosition(int i)
{
    Scene* s = CanvasScene();
    if (!s || i < 1 || i >= imgArrow.size() || i > s->ArrowBound())
        return;
    const QRectF place = TwipsOf(imgArrow[i]);
    const QRectF picture = TwipsOf(Image1);
    const auto left = StoredPlace(place.left(), picture.left(), ArrowTipOffsetX(i), s->ZoomBuffer);
    const auto top = StoredPlace(place.top(), picture.top(), ArrowTipOffsetY(i), s->ZoomBuffer);
    if (!left || !top)
        return;
    s->ArrowStartLeftArray[i] = *left;
    s->ArrowStartTopArray[i] = *top;
}

void frmMain::ArrowCommand(qint16 selector)
{
    Scene* s = CanvasScene();
    if (!s || selector < 0 || selector > 10)
        return;
    if (selector == 0) {
        AddArrow(*this, *s);
        return;
    }
    const int i = SelectedIndex;
    if (i < 1 || i >= imgArrow.size() || i > s->ArrowBound())
        return;

    // Colours and directions: a command whose icon cannot be read changes
    // nothing, so the record still describes what is shown.
    static const struct {
        qint16 selector;
        const char* word;
        const char* text;
    } colours[] = {{1, "green", "Green"},
                   {2, "red", "Red"},
                   {3, "yellow", "Yellow"},
                   {10, "blue", "Blue"}},
      directions[] = {
          {4, "down", "Down"}, {5, "up", "Up"}, {6, "left", "Left"}, {7, "right", "Right"}};
    for (const auto& c : colours)
        if (c.selector == selector) {
            if (SetArrowIcon(i,
                             ColourCommandIcon(QLatin1String(c.word), s->ArrowDirectionArray[i])))
                s->ArrowColorArray[i] = QLatin1String(c.text);
            return;
        }
    for (const auto& d : directions)
        if (d.selector == selector) {
            if (SetArrowIcon(i, DirectionCommandIcon(QLatin1String(d.word), s->ArrowColorArray[i])))
                s->ArrowDirectionArray[i] = QLatin1String(d.text);
            return;
        }

    if (selector == 8) {
        if (!Timer1->isActive())
            Timer1->start();
        if (s->ArrowBlinkingArray[i]) {
            s->ArrowBlinkingArray[i] = false;
            if (const auto icon = BlinkColourIcon(s->ArrowColorArray[i], s->ArrowDirectionArray[i]))
                SetArrowIcon(i, *icon);
        } else {
            s->ArrowBlinkingArray[i] = true;
        }
        return;
    }

    // 9: delete. The element stays loaded and keeps its looks for reuse.
    imgArrow[i]->hide();
    s->ArrowVisible[i] = false;
    s->ArrowStartLeftArray[i] = NotPlaced;
    s->ArrowStartTopArray[i] = NotPlaced;
}

void frmMain::mnu75_Click()
{
    SetArrowSize(360, QStringLiteral("75%"));
}

void frmMain::mnu100_Click()
{
    SetArrowSize(480, QStringLiteral("100%"));
}

void frmMain::mnu125_Click()
{
    SetArrowSize(600, QStringLiteral("125%"));
}

void frmMain::mnu200_Click()
{
    SetArrowSize(960, QStringLiteral("200%"));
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
    BlinkPhase = !BlinkPhase;
}

void frmMain::imgArrow_MouseUp(int i, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    SelectedIndex = qint16(i);
    mnuArrows->popup(QCursor::pos());
}

void frmMain::mnuarrowtext_Click()
{
    if (SelectedIndex < 1 || SelectedIndex >= imgArrow.size())
        return;
    // The caption above the text is left as the last use of the panel set it.
    OpenEditPanel({.Use = PanelUse::ArrowToolTip,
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
    CloseEditPanel();
}
