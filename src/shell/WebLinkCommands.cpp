// The Launch menu's web links, the maker's link and the Help menu.
#include <QUrl>

#include "documents/SafeFiles.h"
#include "shell/WebLinks.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

const QString MakerAddress = QStringLiteral("https://www.quorvane.example");
const QString BrowserFailure = QStringLiteral("Unable to launch default browser");

}  // namespace

void frmMain::mnuURLarray_Click(int index)
{
    if (index <= 0 || index >= mnuURLarray.size())
        return;  // the blank first item does nothing
    const auto url = WebAddressOf(LinkCaption(mnuURLarray[index]));
    if (!url || !Plat.OpenWebAddress(*url))
        Plat.MsgBox(BrowserFailure);
}

void frmMain::mnuDeleteURLarray_Click(int index)
{
    if (index <= 0 || index >= mnuURLarray.size())
        return;
    mnuURLarray[index]->setVisible(false);
    mnuDeleteURLarray[index]->setVisible(false);
    WriteWebLinks();
}

void frmMain::mnuAddURL_Click()
{
    // The text box keeps whatever it holds.
    OpenEditPanel(
        {.Use = PanelUse::AddURL, .Caption = QStringLiteral("Example: https://www.example.com")});
}

void frmMain::cmdAddURL_Click()
{
    const QString caption = OneLineCaption(txtSceneSave->toPlainText());
    // A deleted entry's slot is taken again before the list grows.
    qsizetype slot = 1;
    while (slot < mnuURLarray.size() && mnuURLarray[slot]->isVisible())
        ++slot;
    if (slot == mnuURLarray.size())
        AddWebLinkItems();
    SetLinkCaption(mnuURLarray[slot], caption);
    mnuURLarray[slot]->setVisible(true);
    mnuDeleteURLarray[slot]->setVisible(true);
    for (qsizetype i = 0; i < mnuURLarray.size(); ++i)
        SetLinkCaption(mnuDeleteURLarray[i], LinkCaption(mnuURLarray[i]));
    WriteWebLinks();
    CloseEditPanel();
}

void frmMain::WriteWebLinks()
{
    QList<WebLink> links;
    for (qsizetype k = 1; k < mnuURLarray.size(); ++k)
        links << WebLink{LinkCaption(mnuURLarray[k]), mnuURLarray[k]->isVisible()};
    // A failed write leaves the menus changed and the old file whole; the
    // user is told, since the change is gone at the next start.
    const QString path = Plat.ProgramFolder() + QStringLiteral("/URLNames.txt");
    const QString reason = WriteFileSafely(path, WebLinksFileBytes(links, WebLinksNotLoaded));
    if (!reason.isEmpty())
        Plat.MsgBox(QStringLiteral("Cannot save ") + path + NewLine + reason);
}

void frmMain::lblinfo_Click()
{
    if (!Plat.OpenWebAddress(QUrl(MakerAddress)))
        Plat.MsgBox(BrowserFailure);
}

void frmMain::mnuShowHelp_Click()
{
    Plat.MsgBox(QStringLiteral("Phone help is available by calling") + NewLine + NewLine
                + QStringLiteral("Quorvane Support") + NewLine + QStringLiteral("+1 555 0100")
                + NewLine + NewLine + QStringLiteral("or by email:  ")
                + QStringLiteral("support@quorvane.example"));
}

void frmMain::mnuAbout_Click()
{
    Plat.MsgBox(AppTitle + NewLine + NewLine
                + QStringLiteral("Builds and shows annotated picture sequences.") + NewLine
                + QStringLiteral("Copyright 2026 the Quorvane developers."));
}
