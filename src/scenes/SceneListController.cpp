/*
 * Keeps the list widget and the scene table in step, in both directions. Mouse releases,
 * navigation keys and the type-ahead timer lead to Choose, which makes the selected row the
 * current scene and has it shown. Check box changes arrive through itemChanged and are written to
 * the record by ItemChecked. Row numbers serve as indexes into Session.CurrentScenes, so entries
 * and records must keep the same order. Moving the highlight in code chooses nothing by itself,
 * since no selection signal is connected here.
 */
#include "scenes/SceneListController.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include "documents/ProjectFile.h"
#include "model/AppState.h"
#include "scenes/SceneNames.h"
#include "undo/UndoTransaction.h"

namespace quorvane {

namespace {

// The item belongs to no list yet, so setting its flags and mark emits no itemChanged. The list it
// is added to takes ownership.
QListWidgetItem* NewEntry(const QString& name, Qt::CheckState mark)
{
    auto* item = new QListWidgetItem(name);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(mark);
    return item;
}

}  // namespace

SceneListController::SceneListController(AppState& session, UndoTransactions& transactions,
                                         QListWidget& list, QLabel& count, Hooks hooks)
    : Session(session), Transactions(transactions), List(list), Count(count), Ask(std::move(hooks))
{
    List.installEventFilter(this);
    // Both filters are needed: mouse events go to the viewport, key presses to the list itself.
    List.viewport()->installEventFilter(this);
    connect(&List, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { ItemChecked(List.row(item)); });
    // The count follows every change of the list's entries, whoever makes it,
    // so it cannot be left behind by one path that forgot it. The label is
    // the receiver: the list empties itself as the window goes, after the
    // label has gone.
    const QAbstractItemModel* entries = List.model();
    connect(entries, &QAbstractItemModel::rowsInserted, &Count, [this] { Recount(); });
    connect(entries, &QAbstractItemModel::rowsRemoved, &Count, [this] { Recount(); });
    connect(entries, &QAbstractItemModel::modelReset, &Count, [this] { Recount(); });
    // Each start puts the timer back to its full delay, so a quick run of keys ends in one Choose.
    // Keys at 0 and 30 ms give a single call at about 80 ms.
    TypeAhead.setSingleShot(true);
    connect(&TypeAhead, &QTimer::timeout, this, [this] { Choose(0); });
}

void SceneListController::Recount()
{
    // Needs at least two paths; with one or none the label is left empty.
    const bool fileOpen = Session.OpenFilePaths.size() > 1;
    Count.setText(fileOpen ? SceneCountText(List.count()) : QString());
}

void SceneListController::Fill()
{
    // Clearing also drops the current row, so a caller that needs a selection must set it
    // afterwards, as ShowStepped does.
    List.clear();
    for (const Scene& s : Session.CurrentScenes)
        List.addItem(NewEntry(s.SceneName,
                              s.CheckBox == QLatin1String("True") ? Qt::Checked : Qt::Unchecked));
}

void SceneListController::InsertEntry(int at, Qt::CheckState mark)
{
    // The record must be in the table first: an index out of range gives a default record from
    // value().
    List.insertItem(at, NewEntry(Session.CurrentScenes.value(at).SceneName, mark));
}

void SceneListController::RemoveEntry(int at)
{
    // takeItem hands the item over to the caller, so it has to be deleted here. It gives null for
    // a row that does not exist, and deleting null does nothing.
    delete List.takeItem(at);
}

void SceneListController::SelectCurrent()
{
    List.setCurrentRow(Session.CurrentSceneIndex);
}

void SceneListController::StoreCheckMark(int index)
{
    if (index < 0 || index >= Session.CurrentScenes.size())
        return;
    const QListWidgetItem* item = List.item(index);
    // A record without an entry in the list is stored as "False". No undo step is opened here,
    // unlike in ItemChecked.
    Session.CurrentScenes[index].CheckBox = item && item->checkState() == Qt::Checked
                                                ? QStringLiteral("True")
                                                : QStringLiteral("False");
}

void SceneListController::ItemChecked(int index)
{
    // itemChanged comes for other changes of an item too, not just its check box, so the tests
    // below let through only a real difference between box and record.
    if (index < 0 || index >= Session.CurrentScenes.size())
        return;
    const QListWidgetItem* item = List.item(index);
    // An entry being made has no check box yet.
    if (!item || !item->data(Qt::CheckStateRole).isValid())
        return;
    const bool checked = item->checkState() == Qt::Checked;
    // The list filled from the table changes nothing; "" and "False" both
    // read as unchecked.
    if (checked == (Session.CurrentScenes[index].CheckBox == QLatin1String("True")))
        return;
    // Opened before the write so that the step takes in the change.
    const UndoTransaction step(Transactions, QStringLiteral("Check Mark"));
    Session.CurrentScenes[index].CheckBox =
        checked ? QStringLiteral("True") : QStringLiteral("False");
}

void SceneListController::ChooseRow(int row)
{
    // A row the list lacks leaves the selection alone, and Choose then acts on whatever is
    // selected.
    if (List.item(row))
        List.setCurrentRow(row);
    Choose(0);
}

void SceneListController::Mark(int index)
{
    // Storing is left to ItemChecked, which the change of state sets off; a record already "True"
    // opens no step.
    if (QListWidgetItem* item = List.item(index))
        item->setCheckState(Qt::Checked);
}

void SceneListController::Choose(int button)
{
    const int selection = List.currentRow();
    if (selection < 0)
        return;
    // Stands before the test for the shown scene, so the menu opens whichever entry was pressed.
    if (button == 2) {
        // The right press moved the list's highlight; it goes back to the
        // scene shown, which the menu's commands act on.
        List.setCurrentRow(Session.CurrentSceneIndex);
        Ask.PopUpScenesMenu();
        return;
    }
    // Choosing the shown scene again neither redraws it nor adds it to the history.
    if (selection == Session.CurrentSceneIndex)
        return;
    // Set before the hooks, which work on the current scene.
    Session.CurrentSceneIndex = qint16(selection);
    Ask.ShowChosenScene();
    if (!Session.LoadingFile)
        Ask.AddToHistory();
    StoreCheckMark(Session.CurrentSceneIndex);
}

void SceneListController::StepHistory(bool forward)
{
    // Neither step adds to the history nor reads the check box.
    const std::optional<qint16> s = Ask.StepHistory(forward);
    // With nowhere to step to, the shown scene stays.
    if (!s)
        return;
    Session.CurrentSceneIndex = *s;
    List.setCurrentRow(*s);
    Ask.ShowChosenScene();
}

void SceneListController::ShowStepped(int scene)
{
    // The scene stepped to may lie past the end of the table as it now stands: 7 in a table of
    // five becomes 4.
    Session.CurrentSceneIndex = qint16(qBound(0, scene, int(Session.CurrentScenes.size()) - 1));
    Fill();
    List.setCurrentRow(Session.CurrentSceneIndex);
    Session.Documents[size_t(Session.ActiveTab)].SceneIndex = Session.CurrentSceneIndex;
    Ask.ShowChosenScene();
}

// True means the key is used up; false lets the list handle it as well.
bool SceneListController::KeyDown(int key)
{
    const int count = List.count();
    const int selected = List.currentRow();
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if (letter || digit) {
        // The key still goes to the list, which moves its selection first; Choose reads the new
        // row when the timer fires.
        TypeAhead.start(50);
        return false;
    }
    // Targets are held within the list. Page Down from row 15 of 30 gives min(29, 34) = 29, and
    // Page Up from row 5 gives max(0, -14) = 0.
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
    List.setCurrentRow(target);
    // At either end the target can be the row already shown, and Choose then does nothing.
    Choose(0);
    return true;
}

bool SceneListController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List.viewport()) {
        // The press reaches this filter before the list, so the mark of the scene still shown is
        // stored before the selection moves.
        if (event->type() == QEvent::MouseButtonPress)
            StoreCheckMark(Session.CurrentSceneIndex);
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Taken out now and captured by value, because the event is gone by the time the
            // queued call runs. Choose treats only 2 differently.
            const int button = mouse->button() == Qt::RightButton    ? 2
                               : mouse->button() == Qt::MiddleButton ? 4
                                                                     : 1;
            // The list moves its selection first; the choice follows it.
            QMetaObject::invokeMethod(
                this, [this, button] { Choose(button); }, Qt::QueuedConnection);
        }
        if (event->type() == QEvent::MouseButtonDblClick)
            // The double click's own release has chosen the entry already.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    Ask.EditInformation();
                    StoreCheckMark(Session.CurrentSceneIndex);
                },
                Qt::QueuedConnection);
    }
    if (watched == &List && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys with the keypad modifier skip KeyDown and go to the list. Returning true keeps a
        // handled key from moving the selection a second time.
        if (!(key->modifiers() & Qt::KeypadModifier) && KeyDown(key->key()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void SceneListController::FindNextChecked()
{
    QList<bool> checked;
    checked.reserve(List.count());
    for (int i = 0; i < List.count(); ++i)
        checked << (List.item(i)->checkState() == Qt::Checked);
    // Qualified because the member function of the same name hides the free one.
    const int target = quorvane::FindNextChecked(checked, List.currentRow());
    if (target < 0)
        return;
    List.setCurrentRow(target);
    Choose(0);
    List.setFocus();
}

void SceneListController::ClearChecks()
{
    for (int i = 0; i < List.count(); ++i) {
        // Each box that was ticked sets off ItemChecked within this call. The write below also
        // turns an empty mark into "False", which ItemChecked leaves as it is.
        List.item(i)->setCheckState(Qt::Unchecked);
        if (i < Session.CurrentScenes.size())
            Session.CurrentScenes[i].CheckBox = QStringLiteral("False");
    }
}

}  // namespace quorvane
