// The edit panel: one routine opens it for each of its uses, every use ends in
// CloseEditPanel, and Cancel closes it without doing what it was opened for.
#include <QFontMetricsF>

#include "documents/ProjectFile.h"
#include "scenes/TextBoxes.h"
#include "search/SearchController.h"
#include "ui/frmMain.h"

namespace {

// The caption line was laid out for a narrower system font than ours: a
// caption that does not fit is drawn a little smaller, never below 70 %, and
// its tool tip holds the whole text for one that is still cut.
void FitCaption(QLabel* label, const QString& caption)
{
    QFont font = label->parentWidget()->font();
    const qreal needed = QFontMetricsF(font).horizontalAdvance(caption);
    const qreal room = label->width();
    if (needed > room && needed > 0 && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * qMax(0.7, room / needed));
    label->setFont(font);
    label->setText(caption);
    label->setToolTip(QFontMetricsF(font).horizontalAdvance(caption) > room ? caption : QString());
}

}  // namespace

QList<QPushButton*> frmMain::PanelActionButtons() const
{
    return {cmdSaveScene, cmdRenameScene, cmdUpdate, cmdSearch,    cmdArrowText,
            cmdEditTag,   cmdTagToolTip,  cmdAddURL, cmdNewPicPath};
}

QPushButton* frmMain::PanelActionButton(PanelUse use) const
{
    switch (use) {
    case PanelUse::NameScene:
        return cmdSaveScene;
    case PanelUse::RenameScene:
        return cmdRenameScene;
    case PanelUse::SceneInformation:
        return cmdUpdate;
    case PanelUse::SearchSceneNames:
        return cmdSearch;
    case PanelUse::ArrowToolTip:
        return cmdArrowText;
    case PanelUse::TagText:
        return cmdEditTag;
    case PanelUse::TagToolTip:
        return cmdTagToolTip;
    case PanelUse::AddURL:
        return cmdAddURL;
    case PanelUse::NewPicturePath:
        return cmdNewPicPath;
    }
    return nullptr;
}

void frmMain::OpenEditPanel(const PanelOpening& opening)
{
    EditingBeforePanel = Facts.EditingAllowed;
    SetCommandAvailability(false, true);
    // The action buttons share one place: only the one of this use shows.
    QPushButton* action = PanelActionButton(opening.Use);
    for (QPushButton* b : PanelActionButtons())
        b->setVisible(b == action);
    cmdCancel->setVisible(opening.OfferCancel);
    // Enter starts a new line in the information text; elsewhere it presses the action.
    SetPanelDefaultButton(opening.Use == PanelUse::SceneInformation ? nullptr : action);
    // Each use shows its own caption or none, never one left by another use.
    if (opening.Caption) {
        FitCaption(lblSceneName, *opening.Caption);
        lblSceneName->show();
    } else {
        lblSceneName->hide();
        lblSceneName->clear();
    }
    frmSceneSave->show();
    if (opening.Text)
        quorvane::ShowBoxText(txtSceneSave, *opening.Text);
    txtSceneSave->setFocus();
    if (opening.SelectText)
        txtSceneSave->selectAll();
}

void frmMain::CloseEditPanel()
{
    txtSceneSave->clear();
    frmSceneSave->hide();
    SetCommandAvailability(true, true);
    // Editing comes back as it was, or for the file the panel named; opened
    // with no file (Add URL), the panel leaves nothing to edit.
    if (!EditingBeforePanel && !FileIsOpen())
        DisableEditingCommands();
    cmdCancel->show();
    // At rest the naming button is the one left showing, and the default.
    for (QPushButton* b : PanelActionButtons())
        b->setVisible(b == cmdSaveScene);
    SetPanelDefaultButton(cmdSaveScene);
}

void frmMain::cmdCancel_Click()
{
    txtSceneSave->clear();
    Search->ForgetTypedName();
    frmSceneSave->hide();
    SetCommandAvailability(true, true);
    lstSceneNames->setFocus();
    NamingNewScene = false;
    lblSceneName->hide();
    CloseEditPanel();
    DuplicatingScene = false;
}

void frmMain::txtSceneSave_Change()
{
    // Every use of the panel stores at most MaxTextLength characters; counting
    // each line break as the three of an information text covers them all.
    if (quorvane::KeepBoxWithin(txtSceneSave, quorvane::MaxTextLength, 2))
        return;
    quorvane::KeepBoxWrap(txtSceneSave);
}
