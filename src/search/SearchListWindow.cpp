// The search window's handlers and what its controller asks of it.
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>

#include "model/AppState.h"
#include "scenes/TextBoxes.h"
#include "search/Printing.h"
#include "search/frmSearchList.h"
#include "session/EditorSession.h"

using namespace quorvane;

void frmSearchList::ConnectHandlers()
{
    connect(cmdSearchString, &QPushButton::clicked, this, [this] { cmdSearchString_Click(); });
    connect(cmdCloseSearch, &QPushButton::clicked, this, [this] { cmdCloseSearch_Click(); });
    connect(cmdPrintSearch, &QPushButton::clicked, this, [this] { cmdPrintSearch_Click(); });
    txtSearchString->installEventFilter(this);
}

void frmSearchList::ClearSearch()
{
    txtSearchString->clear();
    txtSearchResults->clear();
}

void frmSearchList::DropDefaultButton()
{
    cmdSearchString->setDefault(false);
}

void frmSearchList::ShowSearch()
{
    cmdSearchString->setDefault(true);
    if (isVisible()) {
        raise();  // one left open behind the main window comes to the front
    } else {
        // A window shown anew comes up on top of its own accord.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        move(screen.center() - rect().center());
        show();
    }
    activateWindow();
}

bool frmSearchList::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        txtSearchString->setFocus();
    return QDialog::event(e);
}

bool frmSearchList::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == txtSearchString && e->type() == QEvent::FocusIn)
        txtSearchString_GotFocus();
    return QDialog::eventFilter(watched, e);
}

void frmSearchList::txtSearchString_GotFocus()
{
    cmdSearchString->setDefault(true);
}

void frmSearchList::cmdSearchString_Click()
{
    txtSearchResults->clear();
    SearchMode mode = SearchMode::Exact;
    if (!optExact->isChecked()) {
        SearchTerms = SplitSearchTerms(txtSearchString->text().toUpper());
        mode = optAnd->isChecked() ? SearchMode::And : SearchMode::Or;
    }
    SearchInformation(mode);
}

void frmSearchList::SearchInformation(SearchMode mode)
{
    // A pasted page of words over thousands of scenes takes a moment.
    Plat.SetBusyPointer(true);
    const auto idle = qScopeGuard([this] { Plat.SetBusyPointer(false); });
    QStringList names, information;
    for (const Scene& s : Session.CurrentScenes) {
        names << s.SceneName;
        information << s.Information;
    }
    // The scenes the list shows: a new file's first scene is not one yet.
    names = names.mid(0, EditorSession::SceneCount(Session));
    const SearchHits hits =
        quorvane::SearchInformation(names, information, mode, txtSearchString->text());
    ShowBoxText(txtSearchResults, hits.Results);
    if (MarkFound)
        MarkFound(hits.Found);
}

void frmSearchList::cmdCloseSearch_Click()
{
    optExact->setChecked(true);
    txtSearchResults->clear();
    txtSearchString->clear();
    hide();
}

void frmSearchList::cmdPrintSearch_Click()
{
    // The box shows each line break as one character; printed, a line break is
    // a carriage return and line feed, as the results were built.
    QString text = txtSearchResults->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    PrintText(Plat, text);
}
