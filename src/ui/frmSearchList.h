#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Platform.h"
#include "search/SceneSearch.h"

class frmMain;

// The information search window. Hidden rather than closed, so it keeps its
// text and results for the run.
class frmSearchList : public QDialog {
    Q_OBJECT
public:
    frmSearchList(quorvane::Platform& platform, QWidget* parent = nullptr);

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
    frmMain* Main = nullptr;  // the scenes searched and the list that marks them
    void ConnectHandlers();
};
