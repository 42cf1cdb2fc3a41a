// Tag commands: add, edit the caption and the tool tip through the edit panel,
// delete, and the tag's pop-up menu.
#include <QCursor>

#include "canvas/CanvasCoordinates.h"
#include "scenes/EditPanelController.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

// Index 0 is refused, so tags count from 1. The label list and the scene's arrays can differ in
// length, so an index must lie within both before either is touched; a null scene gives false.
bool IsTag(const frmMain& w, const Scene* s, int i)
{
    return s && i >= 1 && i < w.lblTag.size() && i <= s->TagBound();
}

}  // namespace

// Turns the label's present place, taken relative to Image1 and the zoom step, into the anchor
// kept in the scene. Both axes are worked out first, so if either gives no value the old pair
// stays whole.
void frmMain::StoreTagPosition(int i)
{
    Scene* s = CanvasScene();
    if (!IsTag(*this, s, i))
        return;
    const QRectF place = TwipsOf(lblTag[i]);
    const QRectF picture = TwipsOf(Image1);
    const auto left = StoredPlace(place.left(), picture.left(), TagOffsetX, s->ZoomBuffer);
    const auto top = StoredPlace(place.top(), picture.top(), TagOffsetY, s->ZoomBuffer);
    if (!left || !top)
        return;
    s->lblTagStartLeft[i] = *left;
    s->lblTagStartTop[i] = *top;
}

void frmMain::AddTag()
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
        s->TagVerbage[k].clear();
        s->TagToolTip[k].clear();
        PlaceCanvasElement(g, 10, 10);
        g->raise();
        g->show();
        // Zoom steps skip a tag whose left anchor is NotPlaced, so the new tag stays where it is
        // until a position is stored.
        s->lblTagStartLeft[k] = NotPlaced;
        s->lblTagStartTop[k] = NotPlaced;
        return;
    }

    // Slot 0 counts in the list's size: with TagCount 3 the size must be 4, and the new tag gets
    // index 4. The limit keeps indexes within the qint16 that lblTag_MouseUp casts to.
    if (lblTag.size() != TagCount + 1 || TagCount >= 32767)
        return;
    ++TagCount;
    const int k = TagCount;
    // Must come before the writes at k. The larger bound is passed so that a scene with more
    // entries is not cut: k = 3 with a bound of 5 asks for 5.
    s->SizeTagArrays(qMax(k, s->TagBound()));
    QLabel* g = LoadTagElement();
    SetTagCaption(g, QStringLiteral("TAG"));
    PlaceCanvasElement(g, 10, 10);
    g->raise();
    g->show();
    g->setProperty("Tag", QStringLiteral("TAG"));
    s->lblTagStartLeft[k] = NotPlaced;
    s->lblTagStartTop[k] = NotPlaced;
    s->TagVisible[k] = true;
}

void frmMain::lblTag_MouseUp(int i, Qt::MouseButton button)
{
    // Set for any button and before the menu opens, since the edit, tool tip and delete commands
    // act on SelectedIndex.
    SelectedIndex = qint16(i);
    if (button == Qt::RightButton && !ViewerMode)
        mnuTag->popup(QCursor::pos());
}

void frmMain::mnuEdit_Click()
{
    // The present caption is not offered: the text starts empty.
    Panel->Open({.Use = PanelUse::TagText,
                 .Text = QString(),
                 .Caption = QStringLiteral("Enter Tag Text. Tag will autosize.")});
}

void frmMain::cmdEditTag_Click()
{
    Scene* s = CanvasScene();
    const int i = SelectedIndex;
    const bool tag = IsTag(*this, s, i);
    if (tag) {
        const QString text = txtSceneSave->toPlainText();
        SetTagCaption(lblTag[i], text);
        s->TagVerbage[i] = text;
    }
    Panel->Close();
    // A tag that was never dropped becomes placed where it stands.
    if (tag)
        StoreTagPosition(i);
}

void frmMain::mnuTagToolTip_Click()
{
    Panel->Open({.Use = PanelUse::TagToolTip,
                 .Text = QString(),
                 .Caption = QStringLiteral("Enter Tool Tip Text.")});
}

void frmMain::cmdTagToolTip_Click()
{
    Scene* s = CanvasScene();
    if (IsTag(*this, s, SelectedIndex)) {
        const QString text = txtSceneSave->toPlainText();
        lblTag[SelectedIndex]->setToolTip(text);
        s->TagToolTip[SelectedIndex] = text;
    }
    Panel->Close();
}

// The label is only hidden and its slot kept, so other tags keep their indexes and AddTag can take
// this one again.
void frmMain::mnuDeleteTag_Click()
{
    Scene* s = CanvasScene();
    if (!IsTag(*this, s, SelectedIndex))
        return;
    lblTag[SelectedIndex]->hide();
    s->TagVisible[SelectedIndex] = false;
    s->lblTagStartLeft[SelectedIndex] = NotPlaced;
    s->lblTagStartTop[SelectedIndex] = NotPlaced;
}
