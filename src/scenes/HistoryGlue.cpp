// The history's buttons: the model decides, the command facts carry it to the buttons.
#include "ui/frmMain.h"

std::optional<qint16> frmMain::UpdateHistory(bool add, bool forward, bool reset,
                                             quorvane::HistoryMode mode, int tab)
{
    quorvane::HistoryButtons buttons{History.BackWasEnabled, History.ForwardWasEnabled};
    const auto result = quorvane::UpdateHistory(History, buttons, add, forward, reset, mode, tab,
                                                CurrentSceneIndex);
    Facts.HistoryBack = buttons.Back;
    Facts.HistoryForward = buttons.Forward;
    UpdateCommands();
    return result;
}
