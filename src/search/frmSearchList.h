#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "platform/Platform.h"
#include "search/SceneSearch.h"

namespace quorvane {
struct AppState;
}

// The information search window. Hidden rather than closed, so it keeps its
// text and results for the run.
class frmSearchList : public QDialog {
    Q_OBJECT
public:
    // It searches the session's active document.
    frmSearchList(quorvane::Platform& platform, const quorvane::AppState& session,
                  QWidget* parent = nullptr);

    quorvane::Platform& Plat;
    QPushButton* cmdSearchString = nullptr;
    QLineEdit* txtSearchString = nullptr;
    QPushButton* cmdPrintSearch = nullptr;
    QPushButton* cmdCloseSearch = nullptr;
    QRadioButton* optExact = nullptr;
    QRadioButton* optAnd = nullptr;
    QRadioButton* optOr = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* txtSearchResults = nullptr;

    // What the main window asks of the search window.
    void ClearSearch();        // a file was opened or started: nothing searched yet
    void DropDefaultButton();  // Enter no longer presses Search
    void ShowSearch();         // shown beside the main window, which stays usable

    // What the search window asks: the scenes found are marked in the list.
    std::function<void(const QList<int>&)> MarkFound;

    // The window's own handlers.
    QStringList SearchTerms;
    void cmdSearchString_Click();
    void SearchInformation(quorvane::SearchMode mode);
    void cmdCloseSearch_Click();
    void cmdPrintSearch_Click();
    void txtSearchString_GotFocus();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    const quorvane::AppState& Session;  // the scenes searched
    void ConnectHandlers();
};
