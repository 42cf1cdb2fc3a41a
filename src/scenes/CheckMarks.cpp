// The check-mark commands of the Scenes menu.
#include "scenes/SceneNames.h"
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::mnuFindNextCheckedBox_Click()
{
    QList<bool> checked;
    checked.reserve(lstSceneNames->count());
    for (int i = 0; i < lstSceneNames->count(); ++i)
        checked << (lstSceneNames->item(i)->checkState() == Qt::Checked);
    const int target = FindNextChecked(checked, lstSceneNames->currentRow());
    if (target < 0)
        return;
    lstSceneNames->setCurrentRow(target);
    ChooseListedScene(0);
    lstSceneNames->setFocus();
}

void frmMain::mnuClearCheckBoxes_Click()
{
    for (int i = 0; i < lstSceneNames->count(); ++i) {
        lstSceneNames->item(i)->setCheckState(Qt::Unchecked);
        if (i < CurrentScenes.size())
            CurrentScenes[i].CheckBox = QStringLiteral("False");
    }
}

void frmMain::lstSceneNames_ItemCheck(int index)
{
    if (index < 0 || index >= CurrentScenes.size())
        return;
    const QListWidgetItem* item = lstSceneNames->item(index);
    // An entry being made has no check box yet.
    if (!item || !item->data(Qt::CheckStateRole).isValid())
        return;
    const bool checked = item->checkState() == Qt::Checked;
    // The list filled from the table changes nothing; "" and "False" both
    // read as unchecked.
    if (checked == (CurrentScenes[index].CheckBox == QLatin1String("True")))
        return;
    const UndoTransaction step(Transactions, QStringLiteral("Check Mark"));
    CurrentScenes[index].CheckBox = checked ? QStringLiteral("True") : QStringLiteral("False");
}
