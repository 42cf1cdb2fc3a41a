#include "pictures/frmPictureList.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QToolTip>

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

// Each entry as wide as the list, so that a long path loses its middle (the
// start of its folder and its file name stay) instead of running off the
// right edge; its tool tip is the whole path.
class PathDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The list view makes every entry at least as wide as its viewport.
        size.setWidth(1);
        return size;
    }

    // Answered here rather than stored with each entry, so that a list of
    // thousands of pictures opens as fast as before.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(),
                           view->viewport(), option.rect);
        return true;
    }
};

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
    // A 4:3 photo shows as 4:3, centred, with the rest of the square empty.
    Image1->setAlignment(Qt::AlignCenter);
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
    lstPictureList->setItemDelegate(new PathDelegate(lstPictureList));
    lstPictureList->setTextElideMode(Qt::ElideMiddle);
    lstPictureList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
