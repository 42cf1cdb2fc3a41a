/*
 * Builds the search dialog in code, at a fixed size, with child widgets placed by coordinates in
 * twips. The constructor creates the buttons, text boxes and mode choices, preselects Exact, and
 * calls ConnectHandlers last, once every widget exists. Each widget has the dialog as its parent,
 * which deletes it.
 */
#include "search/frmSearchList.h"

#include "ui/TwipsPlace.h"

using quorvane::PlaceInTwips;

frmSearchList::frmSearchList(quorvane::Platform& platform, const quorvane::AppState& session,
                             QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      Plat(platform), Session(session)
{
    // Kept at 1 or more because the sizes below divide by it. At 15 twips per pixel the window is
    // 619 by 373 pixels (9285 / 15 and 5595 / 15).
    const int tpp = qMax(1, Plat.TwipsPerPixel());
    setWindowTitle(QStringLiteral("Search"));
    setFixedSize(qRound(9285.0 / tpp), qRound(5595.0 / tpp));

    cmdSearchString = new QPushButton(QStringLiteral("Search"), this);
    PlaceInTwips(cmdSearchString, tpp, 0, 120, 2535, 255);
    txtSearchString = new QLineEdit(this);
    PlaceInTwips(txtSearchString, tpp, 2640, 120, 6615, 285);
    cmdPrintSearch = new QPushButton(QStringLiteral("Print"), this);
    PlaceInTwips(cmdPrintSearch, tpp, 0, 480, 1215, 255);
    cmdCloseSearch = new QPushButton(QStringLiteral("Close"), this);
    PlaceInTwips(cmdCloseSearch, tpp, 1320, 480, 1215, 255);

    // The option buttons carry their captions in labels beside them.
    optExact = new QRadioButton(this);
    optAnd = new QRadioButton(this);
    optOr = new QRadioButton(this);
    Label1 = new QLabel(QStringLiteral("Exact"), this);
    Label2 = new QLabel(QStringLiteral("And"), this);
    Label3 = new QLabel(QStringLiteral("Or"), this);
    PlaceInTwips(optExact, tpp, 3840, 480, 240, 255);
    PlaceInTwips(Label1, tpp, 4080, 480, 1000, 255);
    PlaceInTwips(optAnd, tpp, 5760, 480, 240, 255);
    PlaceInTwips(Label2, tpp, 6120, 480, 1000, 255);
    PlaceInTwips(optOr, tpp, 7680, 480, 240, 255);
    PlaceInTwips(Label3, tpp, 7920, 480, 1000, 255);
    // The three buttons share one parent, so Qt lets only one be checked at a time; checking one
    // here means a mode is chosen from the start.
    optExact->setChecked(true);
    Label1->setBuddy(optExact);
    Label2->setBuddy(optAnd);
    Label3->setBuddy(optOr);

    txtSearchResults = new QPlainTextEdit(this);
    txtSearchResults->setReadOnly(true);
    txtSearchResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceInTwips(txtSearchResults, tpp, 0, 840, 9255, 4695);
    ConnectHandlers();
}
