#include "scenes/EditPanelController.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "documents/ProjectFile.h"
#include "model/AppState.h"
#include "scenes/TextBoxes.h"

namespace quorvane {

namespace {

// The caption line was laid out for a narrower system font than ours: a
// caption that does not fit is drawn a little smaller, never below 70 %, and
// its tool tip holds the whole text for one that is still cut.
void FitCaption(QLabel& label, const QString& caption)
{
    QFont font = label.parentWidget()->font();
    const qreal needed = QFontMetricsF(font).horizontalAdvance(caption);
    const qreal room = label.width();
    if (needed > room && needed > 0 && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * qMax(0.7, room / needed));
    label.setFont(font);
    label.setText(caption);
    label.setToolTip(QFontMetricsF(font).horizontalAdvance(caption) > room ? caption : QString());
}

}  // namespace

EditPanelController::EditPanelController(const AppState& session, Widgets widgets, Hooks hooks)
    : Session(session), W(widgets), Ask(std::move(hooks))
{
    W.Text.installEventFilter(this);
    connect(&W.Text, &QPlainTextEdit::textChanged, this, [this] { KeepTextWithin(); });
    connect(&W.Cancel, &QPushButton::clicked, this, [this] { Cancel(); });
    // At rest the naming button is the default.
    SetDefaultButton(ActionButton(PanelUse::NameScene));
}

QList<QPushButton*> EditPanelController::ActionButtons() const
{
    return QList<QPushButton*>(W.Actions.begin(), W.Actions.end());
}

QPushButton* EditPanelController::ActionButton(PanelUse use) const
{
    const auto i = size_t(use);
    return i < W.Actions.size() ? W.Actions[i] : nullptr;
}

QString EditPanelController::Text() const
{
    return W.Text.toPlainText();
}

void EditPanelController::SetDefaultButton(QPushButton* button)
{
    for (QPushButton* b : W.Frame.findChildren<QPushButton*>())
        b->setDefault(b == button);
    Default = button;
}

void EditPanelController::Open(const PanelOpening& opening)
{
    EditingBeforeOpen = Ask.EditingAllowed();
    Ask.AllowEditing(false);
    // The action buttons share one place: only the one of this use shows.
    QPushButton* action = ActionButton(opening.Use);
    for (QPushButton* b : ActionButtons())
        b->setVisible(b == action);
    W.Cancel.setVisible(opening.OfferCancel);
    // Enter starts a new line in the information text; elsewhere it presses the action.
    SetDefaultButton(opening.Use == PanelUse::SceneInformation ? nullptr : action);
    // Each use shows its own caption or none, never one left by another use.
    if (opening.Caption) {
        FitCaption(W.Caption, *opening.Caption);
        W.Caption.show();
    } else {
        W.Caption.hide();
        W.Caption.clear();
    }
    W.Frame.show();
    if (opening.Text)
        ShowBoxText(&W.Text, *opening.Text);
    W.Text.setFocus();
    if (opening.SelectText)
        W.Text.selectAll();
}

bool EditPanelController::IsOpen() const
{
    return !W.Frame.isHidden();
}

void EditPanelController::Close()
{
    W.Text.clear();
    W.Frame.hide();
    Ask.AllowEditing(true);
    // Editing comes back as it was, or for the file the panel named; opened
    // with no file (Add URL), the panel leaves nothing to edit.
    if (!EditingBeforeOpen && Session.OpenFilePaths.size() <= 1)
        Ask.DisableEditing();
    W.Cancel.show();
    // At rest the naming button is the one left showing, and the default.
    QPushButton* naming = ActionButton(PanelUse::NameScene);
    for (QPushButton* b : ActionButtons())
        b->setVisible(b == naming);
    SetDefaultButton(naming);
}

void EditPanelController::Cancel()
{
    W.Text.clear();
    Ask.Cancelling();
    W.Frame.hide();
    Ask.AllowEditing(true);
    Ask.Cancelled();
    W.Caption.hide();
    Close();
}

void EditPanelController::KeepTextWithin()
{
    // Counting each line break as the three of an information text covers
    // every use.
    if (KeepBoxWithin(&W.Text, MaxTextLength, 2))
        return;
    KeepBoxWrap(&W.Text);
}

bool EditPanelController::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the text presses the default button, when there is one;
    // otherwise it starts a new line (editing Information).
    if (watched == &W.Text && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Default
            && !Default->isHidden() && Default->isEnabled()) {
            Default->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvane
