// The picture list window's handlers and what the main window asks of it.
#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

#include "canvas/PictureFiles.h"
#include "documents/Paths.h"
#include "documents/SafeFiles.h"
#include "pictures/PictureNames.h"
#include "pictures/PicturePreview.h"
#include "pictures/frmPictureList.h"

using namespace quorvane;

namespace {

// The width and height the picture's header gives, read without decoding it,
// so a header claiming a giant picture costs nothing; empty when unreadable.
QSize HeaderSize(const QString& path)
{
    // Read through the safe reader: the dialog may return a FIFO or a device.
    FileRead file = ReadRegularFile(path, MaxPictureBytes);
    if (!file.Ok())
        return {};
    QBuffer buffer(&file.Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.size();
}

}  // namespace

void frmPictureList::EnsureLoaded()
{
    if (Loaded)
        return;
    Loaded = true;
    cmdDisplay->setDefault(true);
    ListFile = ReadPictureNamesFile(ListFilePath());
    lstPictureList->addItems(ListFile.Shown());
    if (lstPictureList->count() > 0)
        lstPictureList->setCurrentRow(0);
    if (!ListFile.Refused.isEmpty())
        Plat.MsgBox(QStringLiteral("The picture list could not be read from ")
                    + ElidedPath(ListFilePath()) + QStringLiteral(": ") + ListFile.Refused
                    + QStringLiteral(". The list starts empty, and the file is left as it is."));
}

QString frmPictureList::ListFilePath() const
{
    return Plat.ProgramFolder() + QStringLiteral("/PictureNames");
}

QStringList frmPictureList::Paths() const
{
    QStringList paths;
    paths.reserve(lstPictureList->count());
    for (int i = 0; i < lstPictureList->count(); ++i)
        paths << lstPictureList->item(i)->text();
    return paths;
}

void frmPictureList::AddPicturePath(const QString& path)
{
    EnsureLoaded();
    ListFile.Append(path);
    lstPictureList->addItem(path);
}

bool frmPictureList::ShowPreview()
{
    const QListWidgetItem* item = lstPictureList->currentItem();
    if (!item) {
        Image1->setPixmap(QPixmap());
        return true;
    }
    // Decoded at the preview's own size in device pixels: a phone photo
    // decoded whole took most of a second per click.
    const qreal ratio = Image1->devicePixelRatioF();
    // Never an empty box: that would count as a picture that cannot be read.
    const QSize box = (Image1->size() * ratio).expandedTo(QSize(1, 1));
    const auto image = ReadPreviewPicture(item->text(), box);
    if (!image) {
        Image1->setPixmap(QPixmap());
        return false;
    }
    QPixmap preview = QPixmap::fromImage(*image);
    preview.setDevicePixelRatio(ratio);
    Image1->setPixmap(preview);
    return true;
}

void frmPictureList::PreviewSelection()
{
    EnsureLoaded();
    ShowPreview();
}

void frmPictureList::PrepareShowing()
{
    EnsureLoaded();
    cmdDisplay->setDefault(true);
    ShowPreview();
    const int tpp = qMax(1, Plat.TwipsPerPixel());
    const QSize screen = Plat.ScreenTwips() / tpp;
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

void frmPictureList::lstPictureList_MouseDown()
{
    if (!lstPictureList->currentItem() || ShowPreview())
        return;
    cmdDelPic_Click();
    Plat.MsgBox(QStringLiteral("Cannot locate the picture"));
}

bool frmPictureList::lstPictureList_KeyDown(int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int n = lstPictureList->count();
    if (n == 0)
        return true;
    const int row = lstPictureList->currentRow();
    const int next = qBound(0, key == Qt::Key_Up ? row - 1 : row + 1, n - 1);
    lstPictureList->setCurrentRow(next);
    ShowPreview();
    return true;
}

void frmPictureList::cmdDisplay_Click()
{
    // With nothing selected there is no picture to give: an empty path would
    // take the scene's picture, arrows and tags away.
    const QListWidgetItem* item = lstPictureList->currentItem();
    if (!item || !ChooseSelectedPicture)
        return;
    ChooseSelectedPicture(item->text());
}

void frmPictureList::cmdAddPic_Click()
{
    EnsureLoaded();
    // Several pictures in one trip; each is a line of its own, in the order
    // the dialog gives them, a second copy of a listed one included.
    const QStringList paths = Plat.OpenFileNameList(
        Plat.ProgramFolder() + QStringLiteral("/pictures"), PictureFileFilter);
    if (!paths.isEmpty()) {
        WarnOfLargePictures(paths);
        AppendPictures(paths);
        ShowPreview();
    }
    SaveList();
}

void frmPictureList::WarnOfLargePictures(const QStringList& paths)
{
    bool large = false;
    for (const QString& path : paths) {
        // Every one is measured, so the hidden box ends with the last one's size.
        const QSize size = HeaderSize(path);
        DeterminePicSize->resize(size);
        large = large || size.width() > 800 || size.height() > 800;
    }
    if (large)
        Plat.MsgBox(QStringLiteral("Warning:\r\nPicture size is over 800 x 800 pixels. You may "
                                   "not be able to scroll completely to sides of picture."));
}

void frmPictureList::AppendPictures(const QStringList& paths)
{
    for (const QString& path : paths)
        ListFile.Append(path);
    lstPictureList->addItems(paths);
    lstPictureList->setCurrentRow(lstPictureList->count() - 1);
}

void frmPictureList::TakePicture(const QString& path)
{
    EnsureLoaded();
    const int listed = int(Paths().indexOf(path));
    if (listed >= 0) {
        lstPictureList->setCurrentRow(listed);
        return;
    }
    // Added as Add Picture adds one, with its size warning.
    WarnOfLargePictures({path});
    AppendPictures({path});
    SaveList();
}

void frmPictureList::cmdDelPic_Click()
{
    EnsureLoaded();
    const int row = lstPictureList->currentRow();
    if (lstPictureList->currentItem()) {
        ListFile.RemoveShown(row);
        delete lstPictureList->takeItem(row);
        if (lstPictureList->count() > 0)
            lstPictureList->setCurrentRow(qMax(0, row - 1));
    }
    SaveList();
    ShowPreview();
}

void frmPictureList::cmdCancelList_Click()
{
    if (LeaveList)
        LeaveList();
    else
        hide();
}

void frmPictureList::reject()
{
    cmdCancelList_Click();
}

void frmPictureList::SaveList()
{
    // A file that was not read would lose what it holds; the user was told.
    if (!ListFile.Refused.isEmpty())
        return;
    const QString reason = WriteFileSafely(ListFilePath(), ListFile.Bytes());
    // The list in memory stays as it is; only the file is behind.
    if (!reason.isEmpty())
        Plat.MsgBox(QStringLiteral("The picture list could not be saved: ") + reason);
}
