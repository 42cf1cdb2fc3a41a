/*
 * Keeps the list of web links and mirrors it in two submenus, one that opens a link and one that
 * deletes it. Loading fills the list from the file's bytes; a click or an added link changes the
 * list first, then the menu items, then the file. Item k of both submenus stands for list entry k
 * - 1, because item 0 is a blank entry made in the constructor. Entries are hidden rather than
 * removed, so these numbers stay valid for the click handlers, which capture them once.
 */
#include "shell/WebLinksController.h"

#include <QAction>
#include <QMenu>
#include <QUrl>

#include "documents/SafeFiles.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "session/CommandFacts.h"

namespace quorvane {

namespace {

const QString MakerAddress = QStringLiteral("https://www.quorvane.example");
const QString BrowserFailure = QStringLiteral("Unable to launch default browser");
// The leading slash is needed, since the name is appended directly to the program folder's path.
const QString ListFileName = QStringLiteral("/URLNames.txt");

}  // namespace

// Both submenus must exist already, as their first items are added here. These get no click
// handler, and they shift the arrays by one so that index k matches link k.
WebLinksController::WebLinksController(const AppState& session, Platform& platform, QMenu* goTo,
                                       QMenu* deleteMenu, QString appTitle, Hooks hooks)
    : Session(session), Plat(platform), GoTo(goTo), DeleteMenu(deleteMenu),
      AppTitle(std::move(appTitle)), Ask(std::move(hooks))
{
    mnuURLarray << GoTo->addAction(QString());
    mnuDeleteURLarray << DeleteMenu->addAction(QString());
    SetLinkCaption(mnuURLarray[0], QStringLiteral(" "));
    SetLinkCaption(mnuDeleteURLarray[0], QStringLiteral(" "));
}

// Read from the item's data, not its text, where "a&b" stands as "a&&b".
QString WebLinksController::LinkCaption(const QAction* item)
{
    return item->data().toString();
}

void WebLinksController::SetLinkCaption(QAction* item, const QString& caption)
{
    // A web address may hold "&"; in a menu that would mark an access key.
    item->setData(caption);
    item->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

// The index is taken before the new items are appended, so it is their own place in the arrays.
// Both arrays must grow together, or the two submenus would disagree about which link an index
// means.
void WebLinksController::AddWebLinkItems()
{
    const int index = int(mnuURLarray.size());
    QAction* go = GoTo->addAction(QString());
    QAction* del = DeleteMenu->addAction(QString());
    // UpdateItems reaches only the items that exist when it runs, so a new one takes the last
    // known state here.
    go->setEnabled(ItemsEnabled);
    del->setEnabled(ItemsEnabled);
    QObject::connect(go, &QAction::triggered, go, [this, index] { mnuURLarray_Click(index); });
    QObject::connect(del, &QAction::triggered, del,
                     [this, index] { mnuDeleteURLarray_Click(index); });
    mnuURLarray << go;
    mnuDeleteURLarray << del;
}

// Brings the submenus in line with the list and may be called after each change. Items are added
// but not taken away; a deleted link's items are just invisible.
void WebLinksController::ShowLinks()
{
    // The "<=" allows for blank item 0: three links need four items.
    while (mnuURLarray.size() <= List.size())
        AddWebLinkItems();
    for (qsizetype k = 1; k <= List.size(); ++k) {
        const WebLink& link = List[k - 1];
        SetLinkCaption(mnuURLarray[k], link.Caption);
        SetLinkCaption(mnuDeleteURLarray[k], link.Caption);
        mnuURLarray[k]->setVisible(link.Shown);
        mnuDeleteURLarray[k]->setVisible(link.Shown);
    }
}

// Reads the list at start-up and passes its bytes to LoadWebLinks. mayAsk governs only the message
// about the limit; the box for a failed read appears whatever its value.
void WebLinksController::LoadWebLinkList(bool mayAsk)
{
    // Only a regular file of sane size: a FIFO or device here must not hang
    // or fill the memory before the window exists.
    const QString linksPath = Plat.ProgramFolder() + ListFileName;
    const FileRead links = ReadRegularFile(linksPath, MaxWebLinksFileBytes);
    if (!links.Ok()) {
        QString message = QStringLiteral("Fatal Error: URLnames file missing.");
        // A missing file needs no more than the first sentence; other failures add the path and
        // the reason.
        if (links.Failed != FileRead::Failure::Missing)
            message += Session.NewLine + linksPath + QStringLiteral(": ") + links.Reason;
        Plat.MsgBox(message);
        Plat.EndProgram(FailedStartStatus);
    }
    LoadWebLinks(links.Bytes, mayAsk);
}

void WebLinksController::LoadWebLinks(const QByteArray& fileBytes, bool mayAsk)
{
    WebLinkFile file = ParseWebLinkFile(fileBytes, MaxWebLinks);
    WebLinksNotLoaded = std::move(file.Rest);
    // Once per run.
    if (!WebLinksNotLoaded.isEmpty() && !WebLinkLimitTold && mayAsk) {
        WebLinkLimitTold = true;
        Plat.MsgBox(WebLinkLimitMessage(Session.NewLine));
    }
    // Links an earlier start-up loaded beyond the file's stay as they were.
    for (qsizetype k = 0; k < file.Links.size(); ++k) {
        if (k < List.size())
            List[k] = file.Links[k];
        else
            List << file.Links[k];
    }
    ShowLinks();
}

void WebLinksController::mnuURLarray_Click(int index)
{
    if (index <= 0 || index > List.size())
        return;  // the blank first item does nothing
    const auto url = WebAddressOf(List[index - 1].Caption);
    // A caption that yields no address stops at the first test and never reaches the platform; the
    // user sees the same message as for a browser that would not start.
    if (!url || !Plat.OpenWebAddress(*url))
        Plat.MsgBox(BrowserFailure);
}

void WebLinksController::mnuDeleteURLarray_Click(int index)
{
    if (index <= 0 || index > List.size())
        return;
    // The entry stays in the list and is written with "False", so the links after it keep their
    // index and their line in the file.
    List[index - 1].Shown = false;
    ShowLinks();
    WriteWebLinks();
}

void WebLinksController::mnuAddURL_Click()
{
    // The text box keeps whatever it holds.
    Ask.OpenPanel(
        {.Use = PanelUse::AddURL, .Caption = QStringLiteral("Example: https://www.example.com")});
}

void WebLinksController::cmdAddURL_Click(const QString& typed)
{
    const WebLink link{OneLineCaption(typed), true};
    // A deleted entry's slot is taken again before the list grows.
    qsizetype slot = 0;
    while (slot < List.size() && List[slot].Shown)
        ++slot;
    if (slot == List.size())
        List << link;
    else
        List[slot] = link;
    ShowLinks();
    WriteWebLinks();
    Ask.ClosePanel();
}

// Rewrites the whole file from the list and the lines that were not loaded; leaving those out
// would drop them from the file. An empty reason means the write succeeded.
void WebLinksController::WriteWebLinks()
{
    // A failed write leaves the menus changed and the old file whole; the
    // user is told, since the change is gone at the next start.
    const QString path = Plat.ProgramFolder() + ListFileName;
    const QString reason = WriteFileSafely(path, WebLinksFileBytes(List, WebLinksNotLoaded));
    if (!reason.isEmpty())
        Plat.MsgBox(QStringLiteral("Cannot save ") + path + Session.NewLine + reason);
}

void WebLinksController::lblinfo_Click()
{
    if (!Plat.OpenWebAddress(QUrl(MakerAddress)))
        Plat.MsgBox(BrowserFailure);
}

void WebLinksController::mnuShowHelp_Click()
{
    const QString& nl = Session.NewLine;
    Plat.MsgBox(QStringLiteral("Phone help is available by calling") + nl + nl
                + QStringLiteral("Quorvane Support") + nl + QStringLiteral("+1 555 0100") + nl + nl
                + QStringLiteral("or by email:  ") + QStringLiteral("support@quorvane.example"));
}

void WebLinksController::mnuAbout_Click()
{
    const QString& nl = Session.NewLine;
    Plat.MsgBox(AppTitle + nl + nl + QStringLiteral("Builds and shows annotated picture sequences.")
                + nl + QStringLiteral("Copyright 2026 the Quorvane developers."));
}

void WebLinksController::UpdateItems(const CommandFacts& facts)
{
    // Remembered as well as applied, because AddWebLinkItems needs it for items made later.
    // Enabling is separate from visibility, so a deleted link stays hidden.
    ItemsEnabled = CommandEnabled(CommandRule::Always, facts);
    for (QAction* link : mnuURLarray + mnuDeleteURLarray)
        link->setEnabled(ItemsEnabled);
}

}  // namespace quorvane
