// Search Scene Names: the edit panel completes what is typed to the first
// scene name that begins with it, and Search Scenes chooses the scene named so.
#include <QKeyEvent>
#include <QSet>

#include "search/BookletController.h"
#include "search/Printing.h"
#include "search/SceneSearch.h"
#include "scenes/SceneListController.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

// Hands the panel's key releases to its key handling, after the box has
// taken the key. Only a release whose press the box received counts: the
// release of a key that opened the panel (the menu's access key, Alt, a
// shortcut's Enter) must not reach the typed prefix.
class PanelKeyUp : public QObject {
public:
    explicit PanelKeyUp(frmMain& main) : QObject(&main), Main(main) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            Pressed.clear();  // presses made elsewhere are not the box's
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                Pressed.insert(KeyIdentity(*key));
            break;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat() && Pressed.remove(KeyIdentity(*key)))
                if (const std::optional<int> code = PanelKeyCode(key->key()))
                    Main.txtSceneSave_KeyUp(*code);
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The physical key where the system names it: Shift can change a key's
    // symbol between its press and its release.
    static quint64 KeyIdentity(const QKeyEvent& key)
    {
        return key.nativeScanCode() != 0 ? key.nativeScanCode()
                                         : (quint64(1) << 32) | quint32(key.key());
    }

    frmMain& Main;
    QSet<quint64> Pressed;
};

QStringList ListEntries(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

}  // namespace

void frmMain::ConnectSearchHandlers()
{
    txtSceneSave->installEventFilter(new PanelKeyUp(*this));
    ConnectCommand(cmdSceneSearch, StepName(mnuSearchScenes), [this] { mnuSearchScenes_Click(); });
    ConnectCommand(cmdSearch, StepName(mnuSearchScenes), [this] { cmdSearch_Click(); });
}

void frmMain::mnuSearchScenes_Click()
{
    OpenEditPanel({.Use = PanelUse::SearchSceneNames});
}

void frmMain::txtSceneSave_KeyUp(int keyCode)
{
    if (NameSearchReset) {
        TypedNamePrefix.clear();
        NameSearchReset = false;
        return;
    }
    if (cmdSearch->isHidden())
        return;
    if (keyCode == 8) {
        TypedNamePrefix = PrefixAfterBackspace(txtSceneSave->toPlainText(), TypedNamePrefix);
        return;
    }
    if (!KeyGrowsPrefix(keyCode))
        return;
    TypedNamePrefix = PrefixAfterKey(TypedNamePrefix, keyCode);
    const std::optional<int> entry =
        FirstEntryWithPrefix(ListEntries(lstSceneNames), TypedNamePrefix);
    if (!entry)
        return;
    txtSceneSave->setPlainText(lstSceneNames->item(*entry)->text());
    txtSceneSave->setFocus();
    // The completion is selected, so the next typed character replaces it.
    QTextCursor cursor = txtSceneSave->textCursor();
    const int end = int(txtSceneSave->document()->characterCount()) - 1;
    cursor.setPosition(qMin(int(TypedNamePrefix.size()), end));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    txtSceneSave->setTextCursor(cursor);
}

void frmMain::cmdSearch_Click()
{
    NameSearchReset = true;
    txtSceneSave_KeyUp(0);
    const std::optional<int> entry =
        FirstEntryEqualTo(ListEntries(lstSceneNames), txtSceneSave->toPlainText());
    if (entry) {
        lstSceneNames->setCurrentRow(*entry);
        CloseEditPanel();
        SceneList->Choose(0);
        lstSceneNames->setFocus();
        return;
    }
    NameSearchReset = true;
    CloseEditPanel();
    Plat.MsgBox(QStringLiteral("No match to that scene name was found"));
}
