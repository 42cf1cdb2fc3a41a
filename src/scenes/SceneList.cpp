// The scene list: choosing scenes with mouse and keys, the information box,
// and Back and Forward through the history.
#include <QCursor>

#include "documents/ProjectFile.h"
#include "scenes/SceneTextsController.h"
#include "scenes/TextBoxes.h"
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::FillSceneList()
{
    lstSceneNames->clear();
    for (const Scene& s : CurrentScenes) {
        auto* item = new QListWidgetItem(s.SceneName, lstSceneNames);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s.CheckBox == QLatin1String("True") ? Qt::Checked : Qt::Unchecked);
    }
}

void frmMain::ConnectSceneCount()
{
    // The count follows every change of the list's entries, whoever makes it,
    // so it cannot be left behind by one path that forgot it.
    const QAbstractItemModel* entries = lstSceneNames->model();
    const auto recount = [this] {
        lblCount->setText(FileIsOpen() ? SceneCountText(lstSceneNames->count()) : QString());
    };
    // The label is the receiver: the list empties itself as the window goes,
    // after the label has gone.
    connect(entries, &QAbstractItemModel::rowsInserted, lblCount, recount);
    connect(entries, &QAbstractItemModel::rowsRemoved, lblCount, recount);
    connect(entries, &QAbstractItemModel::modelReset, lblCount, recount);
}

void frmMain::InsertSceneEntry(int at, Qt::CheckState mark)
{
    auto* item = new QListWidgetItem(CurrentScenes.value(at).SceneName);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(mark);
    lstSceneNames->insertItem(at, item);
}

void frmMain::StoreCheckMark(int index)
{
    if (index < 0 || index >= CurrentScenes.size())
        return;
    const QListWidgetItem* item = lstSceneNames->item(index);
    CurrentScenes[index].CheckBox = item && item->checkState() == Qt::Checked
                                        ? QStringLiteral("True")
                                        : QStringLiteral("False");
}

void frmMain::ChooseListedScene(int button)
{
    const int selection = lstSceneNames->currentRow();
    if (selection < 0)
        return;
    if (button == 2) {
        // The right press moved the list's highlight; it goes back to the
        // scene shown, which the menu's commands act on.
        lstSceneNames->setCurrentRow(CurrentSceneIndex);
        mnuScenes->popup(QCursor::pos());
        return;
    }
    if (selection == CurrentSceneIndex)
        return;
    CurrentSceneIndex = qint16(selection);
    ShowScene();
    SceneTexts->ShowInformation();
    if (!LoadingFile)
        UpdateHistory(true, false, false, HistoryMode::Active, 0);
    StoreCheckMark(CurrentSceneIndex);
}

void frmMain::lstSceneNames_MouseDown()
{
    StoreCheckMark(CurrentSceneIndex);
}

bool frmMain::lstSceneNames_KeyDown(int key)
{
    const int count = lstSceneNames->count();
    const int selected = lstSceneNames->currentRow();
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if (letter || digit) {
        // The list's own type-ahead moves the selection; the scene follows.
        TypeAheadPending = true;
        Timer2->setSingleShot(true);
        Timer2->start(50);
        return false;
    }
    int target = -1;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        target = qMax(0, selected - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        target = qMin(count - 1, selected + 1);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    case Qt::Key_PageDown:
        target = qMin(count - 1, selected + 19);
        break;
    case Qt::Key_PageUp:
        target = qMax(0, selected - 19);
        break;
    default:
        return false;
    }
    if (selected < 0 || count == 0)
        return true;  // the keys act only on a selected entry
    lstSceneNames->setCurrentRow(target);
    ChooseListedScene(0);
    return true;
}

void frmMain::Timer2_Timer()
{
    if (!TypeAheadPending)
        return;
    ChooseListedScene(0);
    TypeAheadPending = false;
    Timer2->stop();
}

void frmMain::StepHistory(bool forward)
{
    // Neither step adds to the history nor reads the check box.
    const auto s = UpdateHistory(false, forward, false, HistoryMode::Active, 0);
    if (!s)
        return;
    CurrentSceneIndex = *s;
    lstSceneNames->setCurrentRow(*s);
    ShowScene();
    SceneTexts->ShowInformation();
}

void frmMain::cmdBack_Click()
{
    StepHistory(false);
}

void frmMain::cmdForward_Click()
{
    StepHistory(true);
}

void frmMain::ShowSteppedScene(int scene)
{
    CurrentSceneIndex = qint16(qBound(0, scene, int(CurrentScenes.size()) - 1));
    FillSceneList();
    lstSceneNames->setCurrentRow(CurrentSceneIndex);
    Documents[size_t(ActiveTab)].SceneIndex = CurrentSceneIndex;
    ShowScene();
    SceneTexts->ShowInformation();
}
