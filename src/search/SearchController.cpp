#include "search/SearchController.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

#include "model/AppState.h"
#include "platform/Platform.h"
#include "search/SceneSearch.h"
#include "session/EditorSession.h"

namespace quorvane {

namespace {

// Hands the panel's key releases to the name search, after the box has taken
// the key. Only a release whose press the box received counts: the release
// of a key that opened the panel (the menu's access key, Alt, a shortcut's
// Enter) must not reach the typed prefix.
class PanelKeyUp : public QObject {
public:
    PanelKeyUp(QObject* box, SearchController& search) : QObject(box), Search(search) {}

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
                    Search.txtSceneSave_KeyUp(*code);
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

    SearchController& Search;
    QSet<quint64> Pressed;
};

}  // namespace

SearchController::SearchController(AppState& session, Platform& platform, QPlainTextEdit* panelText,
                                   QPushButton* panelSearch, QWidget* parent, Hooks hooks)
    : ListWindow([this] {
          auto* window = new frmSearchList(Plat, Session, Parent);
          window->MarkFound = [this](const QList<int>& found) { MarkFoundScenes(found); };
          return window;
      }),
      Session(session), Plat(platform), PanelText(panelText), PanelSearch(panelSearch),
      Parent(parent), Do(std::move(hooks))
{
    PanelText->installEventFilter(new PanelKeyUp(PanelText, *this));
}

SearchController::~SearchController()
{
    delete ListWindow.IfBuilt();
}

QStringList SearchController::SceneNames() const
{
    // The names the scene list shows: a new file's first scene has none yet.
    QStringList names;
    const int count = EditorSession::SceneCount(Session);
    for (int i = 0; i < count; ++i)
        names << Session.CurrentScenes[i].SceneName;
    return names;
}

void SearchController::SearchSceneNames()
{
    Do.OpenPanel({.Use = PanelUse::SearchSceneNames});
}

void SearchController::txtSceneSave_KeyUp(int keyCode)
{
    if (NameSearchReset) {
        TypedNamePrefix.clear();
        NameSearchReset = false;
        return;
    }
    if (PanelSearch->isHidden())
        return;
    if (keyCode == 8) {
        TypedNamePrefix = PrefixAfterBackspace(PanelText->toPlainText(), TypedNamePrefix);
        return;
    }
    if (!KeyGrowsPrefix(keyCode))
        return;
    TypedNamePrefix = PrefixAfterKey(TypedNamePrefix, keyCode);
    const QStringList names = SceneNames();
    const std::optional<int> entry = FirstEntryWithPrefix(names, TypedNamePrefix);
    if (!entry)
        return;
    PanelText->setPlainText(names[*entry]);
    PanelText->setFocus();
    // The completion is selected, so the next typed character replaces it.
    QTextCursor cursor = PanelText->textCursor();
    const int end = int(PanelText->document()->characterCount()) - 1;
    cursor.setPosition(qMin(int(TypedNamePrefix.size()), end));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    PanelText->setTextCursor(cursor);
}

void SearchController::ForgetTypedName()
{
    TypedNamePrefix.clear();
    NameSearchReset = false;
}

void SearchController::cmdSearch_Click()
{
    ForgetTypedName();
    const std::optional<int> entry = FirstEntryEqualTo(SceneNames(), PanelText->toPlainText());
    if (entry) {
        Do.ClosePanel();
        Do.ChooseScene(*entry);
        Do.FocusSceneList();
        return;
    }
    // The first key handled after a failed search only empties the prefix.
    NameSearchReset = true;
    Do.ClosePanel();
    Plat.MsgBox(QStringLiteral("No match to that scene name was found"));
}

void SearchController::SearchSceneInformation()
{
    ListWindow->ShowSearch();
}

void SearchController::MarkFoundScenes(const QList<int>& found)
{
    Do.RunAsMarkingStep([&] {
        const qint16 shown = Session.CurrentSceneIndex;
        if (Session.CheckmarkSearchResults)
            for (int i : found) {
                Do.MarkScene(i);
                if (i < Session.CurrentScenes.size())
                    Session.CurrentScenes[i].CheckBox = QStringLiteral("True");
            }
        // Marking entries never changes the scene shown.
        Do.ChooseScene(shown);
    });
}

void SearchController::ClearSearch()
{
    // A search window not built yet has nothing to clear.
    if (frmSearchList* window = ListWindow.IfBuilt())
        window->ClearSearch();
}

void SearchController::DropDefaultButton()
{
    if (frmSearchList* window = ListWindow.IfBuilt())
        window->DropDefaultButton();
}

}  // namespace quorvane
