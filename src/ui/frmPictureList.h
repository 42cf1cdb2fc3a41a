#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/Platform.h"

// The picture list window: the pictures scenes take their pictures from, with a
// preview. It is hidden rather than closed, so it keeps its list for the run.
class frmPictureList : public QDialog {
    Q_OBJECT
public:
    frmPictureList(quorvane::Platform& platform, QWidget* parent = nullptr);

    quorvane::Platform& Plat;
    QListWidget* lstPictureList = nullptr;
    QLabel* Image1 = nullptr;  // preview, stretched to its size
    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdAddPic = nullptr;
    QPushButton* cmdDelPic = nullptr;
    QPushButton* cmdCancelList = nullptr;
    QLabel* DeterminePicSize = nullptr;  // hidden; measures a picture

    // What the main window asks of the picture list.
    void AddPicturePath(const QString& path);  // the list in memory only; the file is not written
};
