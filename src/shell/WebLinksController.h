#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <functional>

#include "scenes/EditPanelRequest.h"
#include "shell/WebLinks.h"

class QAction;
class QMenu;

namespace quorvane {

class Platform;
struct AppState;
struct CommandFacts;

// The Launch menu's web links (Launch URL and Delete URL, both kept in the
// list file of the program folder), Add URL, the Help menu and the maker's
// link under the scene list. The links are its own list; the two submenus
// show it. It asks for the edit panel through its hooks, so it can be built
// and tested without the window.
class WebLinksController {
public:
    struct Hooks {
        // Add URL's text box: the edit panel opened for, and closed after, it.
        std::function<void(const PanelOpening&)> OpenPanel;
        std::function<void()> ClosePanel;
    };

    // goTo and deleteMenu are the two submenus; item 0 of each is a fixed
    // blank entry that does nothing. appTitle heads the About box.
    WebLinksController(const AppState& session, Platform& platform, QMenu* goTo, QMenu* deleteMenu,
                       QString appTitle, Hooks hooks);

    // Start-up: the list file must exist; a missing or unreadable one ends the
    // program. mayAsk: the limit may be told in a box (never in a viewer,
    // whose menus are hidden and whose start a box would hold).
    void LoadWebLinkList(bool mayAsk);
    // The links of a list file's bytes. Items an earlier start-up made and
    // the file no longer names keep what they showed.
    void LoadWebLinks(const QByteArray& fileBytes, bool mayAsk);

    void mnuURLarray_Click(int index);
    void mnuDeleteURLarray_Click(int index);
    void mnuAddURL_Click();
    // The edit panel's Add URL button with what the text box holds.
    void cmdAddURL_Click(const QString& typed);
    void mnuShowHelp_Click();
    void mnuAbout_Click();
    void lblinfo_Click();

    // The link items follow the registry's rules.
    void UpdateItems(const CommandFacts& facts);

    // Link k is Links()[k - 1], shown by items k of both submenus.
    const QList<WebLink>& Links() const { return List; }
    // The caption as the user typed it ("&" single).
    static QString LinkCaption(const QAction* item);

    QVector<QAction*> mnuURLarray;
    QVector<QAction*> mnuDeleteURLarray;
    // The list's lines beyond MaxWebLinks: not in the menus, written back as read.
    QByteArray WebLinksNotLoaded;
    bool WebLinkLimitTold = false;

private:
    void AddWebLinkItems();  // one more entry in both submenus
    void ShowLinks();        // the items show the list
    void WriteWebLinks();
    static void SetLinkCaption(QAction* item, const QString& caption);

    const AppState& Session;
    Platform& Plat;
    QMenu* GoTo;
    QMenu* DeleteMenu;
    QString AppTitle;
    Hooks Ask;
    QList<WebLink> List;
    bool ItemsEnabled = true;
};

}  // namespace quorvane
