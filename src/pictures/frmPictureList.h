#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <functional>

#include "pictures/PictureNames.h"
#include "platform/Platform.h"

// The picture list window: the pictures scenes take their pictures from, with a
// preview. It is hidden rather than closed, so it keeps its list for the run.
class frmPictureList : public QDialog {
    Q_OBJECT
public:
    frmPictureList(quorvane::Platform& platform, QWidget* parent = nullptr);

    quorvane::Platform& Plat;
    QListWidget* lstPictureList = nullptr;
    QLabel* Image1 = nullptr;  // preview: the picture fitted in it whole, centred
    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdAddPic = nullptr;
    QPushButton* cmdDelPic = nullptr;
    QPushButton* cmdCancelList = nullptr;
    QLabel* DeterminePicSize = nullptr;  // hidden; measures a picture

    // What the picture list asks of the main window: the picture choice for a
    // path, and leaving the list with Exit.
    std::function<void(const QString&)> ChooseSelectedPicture;
    std::function<void()> LeaveList;

    // What the main window asks of the picture list. The first of them reads
    // PictureNames; later ones reuse the list.
    void AddPicturePath(const QString& path);  // the list in memory only; the file is not written
    void PreviewSelection();                   // no message when the picture is gone
    void PrepareShowing();                     // default button, preview, centred
    QStringList Paths() const;
    // A picture the scene took from elsewhere (a drop): selected in the list,
    // and added to it, and to the file, when it is not there yet.
    void TakePicture(const QString& path);

    // Handlers
    void lstPictureList_MouseDown();
    // True when the key was handled here.
    bool lstPictureList_KeyDown(int key);
    void cmdDisplay_Click();
    void cmdAddPic_Click();
    void cmdDelPic_Click();
    void cmdCancelList_Click();
    // Escape leaves the list as Exit does, so a new scene still gets its picture.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Loaded = false;
    // Every line of PictureNames; the list box shows its shown lines, in order.
    quorvane::PictureNamesFile ListFile;
    QString ListFilePath() const;
    void EnsureLoaded();
    // One warning for all the paths when any of them is over 800 pixels.
    void WarnOfLargePictures(const QStringList& paths);
    // Adds the paths at the end of the list and the file's lines, and selects
    // the last one.
    void AppendPictures(const QStringList& paths);
    bool ShowPreview();  // false when the selected picture cannot be loaded
    void SaveList();
};
