/*
 * Lays out the search window: a search line, three match options, Print and Close buttons and a
 * read-only result box. Places are given in twips and turned into pixels once, at construction,
 * and the window size is fixed to match. The constructor itself connects no signals.
 */
#include "ui/frmSearchList.h"

#include <QtMath>

namespace {

// Rounds each of the four numbers on its own. At 15 twips per pixel, a left of 2640 gives 176 and
// a height of 255 gives 17. The caller must pass a tpp above zero.
void Place(QWidget* w, int tpp, double left, double top, double width, double height)
{
    w->setGeometry(qRound(left / tpp), qRound(top / tpp), qRound(width / tpp),
                   qRound(height / tpp));
}

}  // namespace

frmSearchList::frmSearchList(quorvane::Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      Plat(platform)
{
    const int tpp = qMax(1, Plat.TwipsPerPixel());
    setWindowTitle(QStringLiteral("Search"));
    setFixedSize(qRound(9285.0 / tpp), qRound(5595.0 / tpp));

    cmdSearchString = new QPushButton(QStringLiteral("Search"), this);
    Place(cmdSearchString, tpp, 0, 120, 2535, 255);
    txtSearchString = new QLineEdit(this);
    Place(txtSearchString, tpp, 2640, 120, 6615, 285);
    cmdPrintSearch = new QPushButton(QStringLiteral("Print"), this);
    Place(cmdPrintSearch, tpp, 0, 480, 1215, 255);
    cmdCloseSearch = new QPushButton(QStringLiteral("Close"), this);
    Place(cmdCloseSearch, tpp, 1320, 480, 1215, 255);

    // The option buttons carry their captions in labels beside them.
    optExact = new QRadioButton(this);
    optAnd = new QRadioButton(this);
    optOr = new QRadioButton(this);
    Label1 = new QLabel(QStringLiteral("Exact"), this);
    Label2 = new QLabel(QStringLiteral("And"), this);
    Label3 = new QLabel(QStringLiteral("Or"), this);
    Place(optExact, tpp, 3840, 480, 240, 255);
    Place(Label1, tpp, 4080, 480, 1000, 255);
    Place(optAnd, tpp, 5760, 480, 240, 255);
    Place(Label2, tpp, 6120, 480, 1000, 255);
    Place(optOr, tpp, 7680, 480, 240, 255);
    Place(Label3, tpp, 7920, 480, 1000, 255);
    // The three buttons share a parent, so Qt keeps them exclusive: one is set from the start, and
    // picking another clears it.
    optExact->setChecked(true);
    // A buddy links label and button, but a click on the label does not pick the option.
    Label1->setBuddy(optExact);
    Label2->setBuddy(optAnd);
    Label3->setBuddy(optOr);

    txtSearchResults = new QPlainTextEdit(this);
    txtSearchResults->setReadOnly(true);
    txtSearchResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Place(txtSearchResults, tpp, 0, 840, 9255, 4695);
}
