#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Platform.h"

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
};
