// The history's buttons: the model decides, the buttons show it.
#include "ui/frmMain.h"

std::optional<qint16> frmMain::UpdateHistory(bool add, bool forward, bool reset,
                                             quorvane::HistoryMode mode, int tab)
{
    quorvane::HistoryButtons buttons{cmdBack->isEnabled(), cmdForward->isEnabled()};
    const auto result = quorvane::UpdateHistory(History, buttons, add, forward, reset, mode, tab,
                                                CurrentSceneIndex);
    cmdBack->setEnabled(buttons.Back);
    cmdForward->setEnabled(buttons.Forward);
    return result;
}

void frmMain::mnuCheckMarkSearch_Click()
{
    CheckmarkSearchResults = !CheckmarkSearchResults;
    mnuCheckMarkSearch->setChecked(CheckmarkSearchResults);
}
