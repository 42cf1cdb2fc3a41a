/*
 * Builds a fixed-size modal dialog with a picture list on the left, a preview on the right and a
 * row of buttons below. Mouse presses, double clicks, button clicks and key presses each lead to
 * one handler of the class; a double click and the Display button share theirs. Keys take another
 * way than the rest, through an event filter on the list.
 */
#include "ui/frmPictureList.h"

#include <QKeyEvent>

#include "ui/TwipsPlace.h"

using quorvane::PlaceInTwips;

// The window hints name a title but no close button, so the Exit button is the visible way out.
frmPictureList::frmPictureList(quorvane::Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Plat(platform)
{
    // Kept at 1 or more, as it is a divisor. At 15 twips per pixel the window is 9810 / 15 = 654
    // by 4140 / 15 = 276 pixels.
    const int tpp = qMax(1, Plat.TwipsPerPixel());
    setModal(true);
    setWindowTitle(QStringLiteral("Picture List Organizer"));
    setFixedSize(qRound(9810.0 / tpp), qRound(4140.0 / tpp));

    lstPictureList = new QListWidget(this);
    PlaceInTwips(lstPictureList, tpp, 0, 0, 5535, 3570);
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    PlaceInTwips(Image1, tpp, 5640, 0, 4095, 4095);
    cmdDisplay = new QPushButton(QStringLiteral("Display"), this);
    PlaceInTwips(cmdDisplay, tpp, 0, 3600, 1215, 495);
    cmdAddPic = new QPushButton(QStringLiteral("   Add Picture          To List"), this);
    PlaceInTwips(cmdAddPic, tpp, 1440, 3600, 1215, 495);
    cmdDelPic = new QPushButton(QStringLiteral("Delete Picture       From List"), this);
    PlaceInTwips(cmdDelPic, tpp, 2880, 3600, 1215, 495);
    cmdCancelList = new QPushButton(QStringLiteral("Exit"), this);
    PlaceInTwips(cmdCancelList, tpp, 4320, 3600, 1215, 495);
    // The two-line captions wrap inside the button.
    for (QPushButton* b : {cmdAddPic, cmdDelPic})
        b->setStyleSheet(QStringLiteral("text-align: center;"));
    cmdDisplay->setDefault(true);
    DeterminePicSize = new QLabel(this);
    DeterminePicSize->move(qRound(5640.0 / tpp), qRound(1320.0 / tpp));
    DeterminePicSize->hide();

    lstPictureList->setUniformItemSizes(true);  // a long list opens at once
    lstPictureList->installEventFilter(this);
    connect(lstPictureList, &QListWidget::pressed, this, [this] { lstPictureList_MouseDown(); });
    connect(lstPictureList, &QListWidget::itemDoubleClicked, this, [this] { cmdDisplay_Click(); });
    connect(cmdDisplay, &QPushButton::clicked, this, [this] { cmdDisplay_Click(); });
    connect(cmdAddPic, &QPushButton::clicked, this, [this] { cmdAddPic_Click(); });
    connect(cmdDelPic, &QPushButton::clicked, this, [this] { cmdDelPic_Click(); });
    connect(cmdCancelList, &QPushButton::clicked, this, [this] { cmdCancelList_Click(); });
}

bool frmPictureList::eventFilter(QObject* watched, QEvent* event)
{
    // The handler's answer decides: true keeps the key from the list, false lets the list act on
    // it.
    if (watched == lstPictureList && event->type() == QEvent::KeyPress)
        return lstPictureList_KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}
