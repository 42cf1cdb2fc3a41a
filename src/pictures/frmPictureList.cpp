#include "pictures/frmPictureList.h"

#include <QKeyEvent>
#include <QRegularExpression>

#include "ui/TwipsPlace.h"

using quorvane::PlaceInTwips;

namespace {

void ShowCaptionWrapped(QPushButton* button)
{
    // The run of spaces in the caption is where its line breaks.
    const QStringList lines =
        button->text().trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")));
    auto* label = new QLabel(lines.join(QLatin1Char('\n')), button);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A button's children draw in its button-text colour, hidden below.
    label->setForegroundRole(QPalette::WindowText);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    label->setGeometry(button->rect().adjusted(2, 1, -2, -1));
    QPalette palette = button->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, Qt::transparent);
    button->setPalette(palette);
}

}  // namespace

frmPictureList::frmPictureList(quorvane::Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Plat(platform)
{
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
    // A push button draws its caption on one line, so these two long captions
    // would be clipped to a middle word; a word-wrapping label over the button
    // shows them on two lines, and the button keeps its caption and clicks.
    for (QPushButton* b : {cmdAddPic, cmdDelPic})
        ShowCaptionWrapped(b);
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
    if (watched == lstPictureList && event->type() == QEvent::KeyPress)
        return lstPictureList_KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}
