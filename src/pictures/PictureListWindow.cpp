// The picture list window's handlers and what the main window asks of it.
#include "ui/frmPictureList.h"

void frmPictureList::AddPicturePath(const QString& path)
{
    lstPictureList->addItem(path);
}
