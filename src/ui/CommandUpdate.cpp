// The one place that decides which commands can be used: every registered
// command takes the state its rule gives for the facts.
#include <QFileInfo>
#include <QMenuBar>

#include "documents/FilesController.h"
#include "search/SearchController.h"
#include "shell/RecentFilesController.h"
#include "shell/WebLinksController.h"
#include "ui/frmMain.h"
#include "undo/UndoController.h"
#include "viewer/CommandLine.h"

using namespace quorvane;

// Works on a copy, so the mode worked out here is never stored in Facts. ViewerPreview counts only
// while ViewerMode is set: with ViewerMode false the mode is Editor whatever ViewerPreview says.
CommandFacts frmMain::CommandFactsNow() const
{
    CommandFacts facts = Facts;
    facts.Mode = !ViewerMode     ? WindowMode::Editor
                 : ViewerPreview ? WindowMode::Preview
                                 : WindowMode::Viewer;
    facts.SceneListInViewer = LaunchKindOf(LaunchMode) == LaunchKind::Locator;
    return facts;
}

bool frmMain::CommandAllowed(const QObject* command) const
{
    const CommandFacts facts = CommandFactsNow();
    for (const RegisteredCommand& c : Registry)
        if (c.Action == command || c.Widget == command)
            return CommandEnabled(c.Rule, facts);
    return false;
}

void frmMain::UpdateCommands()
{
    // One snapshot serves the rules, the marks and the lists, so they cannot disagree within one
    // update.
    const CommandFacts facts = CommandFactsNow();
    for (const RegisteredCommand& c : Registry) {
        const bool enabled = CommandEnabled(c.Rule, facts);
        if (c.Action)
            c.Action->setEnabled(enabled);
        else
            c.Widget->setEnabled(enabled);
    }
    // mnuSmall is tested for all five items, so the others must exist by the time it does. Size is
    // compared with three different classes, so at most one of the three gets a mark.
    if (mnuSmall) {
        mnuSmall->setChecked(facts.Size == SizeClass::Small);
        mnuLarge->setChecked(facts.Size == SizeClass::Large);
        mnuHuge->setChecked(facts.Size == SizeClass::Huge);
        mnuOnTop->setChecked(facts.OnTop);
        mnuNotOnTop->setChecked(!facts.OnTop);
    }
    // The defaults and options are the session's; their items only show them.
    if (mnuArrowRed) {
        // The comparison is case-sensitive: a stored "red" would leave all four colours unmarked.
        mnuArrowRed->setChecked(DefaultArrowColor == QLatin1String("Red"));
        mnuArrowGreen->setChecked(DefaultArrowColor == QLatin1String("Green"));
        mnuArrowYellow->setChecked(DefaultArrowColor == QLatin1String("Yellow"));
        mnuArrowBlue->setChecked(DefaultArrowColor == QLatin1String("Blue"));
        // Position ties each item to its text: sizes[k] is marked when the default equals
        // ArrowSizes[k].Text. Changing the order or number of ArrowSizes means changing this list
        // too, as an entry left out here would be a null pointer.
        const std::array<QAction*, ArrowSizes.size()> sizes{mnuDefault75, mnuDefault100,
                                                            mnuDefault125, mnuDefault200};
        for (std::size_t k = 0; k < sizes.size(); ++k)
            sizes[k]->setChecked(DefaultArrowSize == QLatin1String(ArrowSizes[k].Text));
        mnuCheckMarkSearch->setChecked(CheckmarkSearchResults);
    }
    // The lists the user edits follow the same facts.
    if (WebLinks)
        WebLinks->UpdateItems(facts);
    if (Recent)
        Recent->UpdateItems(facts);
}

void frmMain::LearnSaveLock()
{
    // Only stores the fact; the commands follow at the next UpdateCommands. With no Files
    // controller nothing is locked.
    Facts.SaveLocked = Files && Files->ActiveIsTutorial();
}

void frmMain::DisableEditingCommands()
{
    Facts.EditingAllowed = false;
    UpdateCommands();
}

void frmMain::SetCommandAvailability(bool enable, bool includeFileCommands)
{
    // In the viewer both arguments are ignored: the rules alone set the states, and the fixed
    // layout is applied again.
    if (ViewerMode) {
        UpdateCommands();
        ApplyViewerCommands();
        return;
    }
    Search->DropDefaultButton();
    Facts.EditingAllowed = enable;
    // Without includeFileCommands the file commands keep the permission they had before the call.
    if (includeFileCommands)
        Facts.FileCommandsAllowed = enable;
    LearnSaveLock();
    UpdateUndoCommands();  // Undo and Redo also depend on their stack; it updates
}

// The viewer's fixed layout: no menu bar, no history, the tool bar's rest at its left end.
void frmMain::ApplyViewerCommands()
{
    for (const RegisteredCommand& c : Registry) {
        if (!c.HiddenInViewer)
            continue;
        if (c.Action)
            c.Action->setVisible(false);
        else
            c.Widget->hide();
    }
    menuBar()->hide();
    txtOperatorMsg->setReadOnly(true);
    // Left edges in twips: three buttons at steps of 480, then OK at 1935, which is 975 past
    // cmdZoom and so stands apart from them.
    SetTwips(cmdRevertScene, 0, 0);
    SetTwips(cmdUnZoom, 480, 0);
    SetTwips(cmdZoom, 960, 0);
    SetTwips(cmdOK, 1935, 0);
}

void frmMain::UpdateUndoCommands()
{
    // The order of the tests matters: HasStacks can be asked only once Undo is known to exist.
    if (!mnuUndo || !Undo || !Undo->HasStacks())
        return;
    const QString undo = Undo->UndoText();
    const QString redo = Undo->RedoText();
    // The step's name follows the verb: an undo text of "Add Tag" gives "&Undo Add Tag", and an
    // empty one leaves plain "&Undo".
    mnuUndo->setText(undo.isEmpty() ? QStringLiteral("&Undo") : QStringLiteral("&Undo ") + undo);
    mnuRedo->setText(redo.isEmpty() ? QStringLiteral("&Redo") : QStringLiteral("&Redo ") + redo);
    Facts.CanUndo = Undo->CanUndo();
    Facts.CanRedo = Undo->CanRedo();
    UpdateCommands();
}

std::optional<qint16> frmMain::UpdateHistory(bool add, bool forward, bool reset,
                                             quorvane::HistoryMode mode, int tab)
{
    // The model decides; the command facts carry it to the buttons.
    quorvane::HistoryButtons buttons{History.BackWasEnabled, History.ForwardWasEnabled};
    // The quorvane:: prefix picks the free function; the bare name would find this method. The
    // buttons start from the states History remembers, so a flag the function leaves alone goes
    // back into the facts unchanged.
    const auto result = quorvane::UpdateHistory(History, buttons, add, forward, reset, mode, tab,
                                                CurrentSceneIndex);
    Facts.HistoryBack = buttons.Back;
    Facts.HistoryForward = buttons.Forward;
    UpdateCommands();
    return result;
}
