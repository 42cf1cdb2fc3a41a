// Which commands a user can use in each situation, walked through the real
// window: every registered command shows what its rule says, and the disabled
// ones are exactly those the window has always disabled there.
#include <QMenuBar>
#include <QTest>

#include "DocumentsFixture.h"
#include "TestRegistry.h"
#include "TimerTick.h"
#include "viewer/ViewerController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Held together with M, these switch between the editor and the viewer.
constexpr Qt::KeyboardModifiers ModeKey = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// Walks a menu and its submenus and adds the path of each disabled item, with ampersands removed.
// The path grows by one mark and caption per level, so an empty start gives ">Scenes>Add Tag" and
// a start of "Arrows" gives "Arrows>Blinking". A submenu is entered even when it is disabled
// itself, because its items have states of their own.
void AddDisabled(QStringList& out, const QString& path, const QList<QAction*>& actions)
{
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        QString caption = a->text();
        caption.remove(QLatin1Char('&'));
        const QString here = path + QLatin1Char('>') + caption;
        // The recent files are not walked, so the expected lists need not name them; the Open
        // Recent entry itself is still checked below.
        if (a->menu() && !caption.startsWith(QLatin1String("Open Recent")))
            AddDisabled(out, here, a->menu()->actions());
        if (!a->isEnabled())
            out << here;
    }
}

// Every command that cannot be used, by its menu path or its control. (Qt
// reports a hidden item as disabled.)
QStringList Disabled(frmMain& w)
{
    // The menu bar is walked from an empty path, the arrow and tag menus from their own names.
    // Sorting at the end makes the result comparable with Of(), whatever order the menus are in.
    QStringList out;
    AddDisabled(out, QString(), w.menuBar()->actions());
    AddDisabled(out, QStringLiteral("Arrows"), w.mnuArrows->actions());
    AddDisabled(out, QStringLiteral("Tag"), w.mnuTag->actions());
    const std::pair<const char*, QWidget*> controls[] = {
        {"cmdOpenFile", w.cmdOpenFile},
        {"cmdSave", w.cmdSave},
        {"cmdAddArrow", w.cmdAddArrow},
        {"cmdTag", w.cmdTag},
        {"cmdZoom", w.cmdZoom},
        {"cmdUnZoom", w.cmdUnZoom},
        {"cmdRevertScene", w.cmdRevertScene},
        {"cmdBack", w.cmdBack},
        {"cmdForward", w.cmdForward},
        {"cmdWindowSize", w.cmdWindowSize},
        {"cmdLaunchArchive", w.cmdLaunchArchive},
        {"cmdSceneSearch", w.cmdSceneSearch},
        {"cmdOK", w.cmdOK},
        {"lstSceneNames", w.lstSceneNames},
        {"Image1", w.Image1},
        {"Picture1", w.Picture1},
    };
    for (const auto& [name, c] : controls)
        if (!c->isEnabled())
            out << QString::fromLatin1(name);
    out.sort();
    return out;
}

// The groups the disabled lists are made of.
const QStringList Never = {">Launch>Archive Manager", "cmdLaunchArchive"};
// All four are off when there is nothing to undo and no history, or while a panel is open. Tests
// that make one of them usable list the remaining ones by name.
const QStringList Steps = {">Edit>Undo", ">Edit>Redo", "cmdBack", "cmdForward"};
// Off only while an edit panel is open; without a file they stay usable, as that is how one is
// opened.
const QStringList FileCommands = {">File>New File", ">File>Open File", ">File>Exit", "cmdOpenFile"};
// What the tutorial's lock takes away. These also belong to EditorEditing, but here the rest of
// editing stays on.
const QStringList Saving = {">File>Save File", ">File>Save File As...", "cmdSave"};
// Editing that the viewer turns off.
const QStringList EditorEditing = {
    ">File>Save File",
    ">File>Save File As...",
    ">File>Export Booklet (PDF)...",
    ">Pictures>Manage Picture List...",
    ">Scenes>Add New Scene",
    ">Scenes>Rename Scene",
    ">Scenes>Duplicate Scene",
    ">Scenes>Delete Scene",
    ">Scenes>Copy Scene to Buffer",
    ">Scenes>Paste Scene from Buffer",
    ">Scenes>Add Arrow",
    ">Scenes>Add Tag",
    ">Scenes>Find Next Checked Box",
    ">Scenes>Checkmark Search Results",
    ">Scenes>Clear Scene Check Boxes",
    "Arrows>Blinking",
    "Arrows>Delete Arrow",
    "Arrows>Arrow Color...>Red",
    "Arrows>Arrow Color...>Green",
    "Arrows>Arrow Color...>Yellow",
    "Arrows>Arrow Color...>Blue",
    "Arrows>Size Arrow...",
    "Arrows>Rotate Arrow Up",
    "Arrows>Rotate Arrow Left",
    "Arrows>Rotate Arrow Down",
    "Arrows>Rotate Arrow Right",
    "Arrows>Arrow Tool Tip",
    "cmdSave",
    "cmdAddArrow",
};
// Editing that the viewer leaves as the editor had it.
const QStringList Editing = {">File>Print",
                             ">Scenes>Revert Scene",
                             ">Scenes>Zoom Scene",
                             ">Scenes>UnZoom Scene",
                             ">Scenes>Fit Picture",
                             ">Scenes>Edit Scene Information",
                             ">Scenes>Search Scene Names",
                             ">Scenes>Search Scene Information",
                             ">Defaults>Change all Picture Locations to...",
                             "cmdTag",
                             "lstSceneNames"};
// The viewer's own buttons: off in the editor without a file, always on in the viewer.
const QStringList ViewingButtons = {"cmdZoom", "cmdUnZoom", "cmdRevertScene"};
// What only the editor has: its menus, the new-file commands and clicks on the picture.
const QStringList EditorOnly = {">File",          ">Pictures",   ">Scenes", ">Fonts",
                                ">Defaults",      ">Launch",     ">Window", ">Help",
                                ">File>New File", "cmdOpenFile", "Image1"};

// Joins groups into one expected list. Repeats are dropped so that groups may overlap, and the
// order is the sorted one that Disabled() returns, since the lists are compared item by item.
QStringList Of(std::initializer_list<QStringList> groups)
{
    QStringList all;
    for (const QStringList& g : groups)
        all += g;
    all.removeDuplicates();
    all.sort();
    return all;
}

// Switches the mode in either direction. The answer is queued before the key because keyClick()
// has the key handled before it returns, so a question asked on the way must already find its
// answer.
void PressModeKey(ScriptedPlatform& plat, frmMain& w)
{
    plat.Answers.push_back(Platform::Answer::Ok);
    QTest::keyClick(w.txtOperatorMsg, Qt::Key_M, ModeKey);
}

// Every registered command that can be seen shows what its rule gives.
bool FollowsRules(frmMain& w, QString& wrong)
{
    // The facts are taken once, so all commands are judged against the same situation. Hidden
    // actions are skipped because Qt reports them as disabled whatever their rule says, while
    // widgets keep their own enabled state when hidden. All mismatches are gathered so that one
    // failure names them together.
    const CommandFacts facts = w.Commands.FactsNow();
    for (const quorvane::CommandRegistry::Entry& c : w.Commands.Entries()) {
        const bool rule = CommandEnabled(c.Rule, facts);
        if (c.Action && c.Action->isVisible() && c.Action->isEnabled() != rule)
            wrong += c.Action->text() + QLatin1Char(' ');
        if (c.Widget && c.Widget->isEnabled() != rule)
            wrong += c.Widget->objectName() + QLatin1Char(' ');
    }
    return wrong.isEmpty();
}

// A macro and not a function, because QVERIFY2 and QCOMPARE return from the function they stand
// in: in a helper they would end only the helper, and the test would go on. The two checks
// complement each other: the first compares the window with the rules, the second compares it with
// a fixed list, so a changed rule is noticed even when the window follows it.
#define CHECK_SITUATION(w, expected)                                                               \
    do {                                                                                           \
        QString wrong;                                                                             \
        QVERIFY2(FollowsRules(w, wrong), qPrintable(wrong));                                       \
        QCOMPARE(Disabled(w), expected);                                                           \
    } while (false)

}  // namespace

class CommandSituationsTest : public QObject {
    Q_OBJECT
private slots:
    void editorFromStartToPanelAndPreview()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        // With no file open the file commands are missing from the list, which means they must be
        // enabled.
        CHECK_SITUATION(w, Of({EditorEditing, Editing, ViewingButtons, Steps, Never}));

        QVERIFY(f.Open(f.Project("zvqs/a.zvq", {"One", "Two", "Three"})));
        CHECK_SITUATION(w, Of({Steps, Never}));
        // Two scenes are chosen so that there is a place to go back to. Forward stays off until
        // Back has been used, and then both are available.
        f.Choose(1);
        f.Choose(2);
        CHECK_SITUATION(w, Of({{">Edit>Undo", ">Edit>Redo", "cmdForward"}, Never}));
        w.cmdBack->click();
        CHECK_SITUATION(w, Of({{">Edit>Undo", ">Edit>Redo"}, Never}));

        // Renaming opens the edit panel, which also holds back the file commands and the history
        // buttons. Cancelling must give exactly the list from before, so the history has to
        // survive the panel.
        w.mnuRenameScene->trigger();
        CHECK_SITUATION(w,
                        Of({EditorEditing, Editing, ViewingButtons, Steps, FileCommands, Never}));
        w.cmdCancel->click();
        CHECK_SITUATION(w, Of({{">Edit>Undo", ">Edit>Redo"}, Never}));
        // Adding a tag is a change that can be undone, so Undo leaves the list and only Redo
        // remains of the four.
        w.mnuAddTag->trigger();
        CHECK_SITUATION(w, Of({{">Edit>Redo"}, Never}));

        PressModeKey(f.Plat, w);
        QVERIFY(w.ViewerPreview);
        // The Editing group is not listed, since a file is open and the preview leaves those
        // commands as the editor had them. Undo and the history buttons stay usable too.
        CHECK_SITUATION(w, Of({EditorOnly, EditorEditing, {">Edit>Redo"}, Never}));
        // Back in the editor every item is there again, Export Booklet too.
        PressModeKey(f.Plat, w);
        QVERIFY(!w.ViewerMode);
        CHECK_SITUATION(w, Of({{">Edit>Redo"}, Never}));

        w.mnuNewProject->trigger();  // the new file's first scene is named first
        CHECK_SITUATION(w,
                        Of({EditorEditing, Editing, ViewingButtons, Steps, FileCommands, Never}));
    }

    void previewWithoutAFile()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        PressModeKey(f.Plat, w);
        // Without a file the Editing group is off in the preview as well, but the viewing buttons
        // are not listed: the viewer enables them even with nothing open. Back in the editor they
        // are off again.
        CHECK_SITUATION(w, Of({EditorOnly, EditorEditing, Editing, Steps, Never}));
        PressModeKey(f.Plat, w);
        CHECK_SITUATION(w, Of({EditorEditing, Editing, ViewingButtons, Steps, Never}));
    }

    // A panel opened with no file open (Add URL) leaves editing off when it
    // closes, whichever way it closes.
    void aPanelClosedWithoutAFileLeavesEditingOff_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("cancelled") << true;
        QTest::newRow("link added") << false;
    }
    void aPanelClosedWithoutAFileLeavesEditingOff()
    {
        QFETCH(bool, cancelled);
        DocumentsFixture f;
        frmMain& w = f.W();
        // Kept as one list and used before and after the panel, so both ways of closing it are
        // held to the state at start-up.
        const QStringList atStart = Of({EditorEditing, Editing, ViewingButtons, Steps, Never});
        CHECK_SITUATION(w, atStart);
        w.mnuAddURL->trigger();
        // Makes sure that the panel really opened; otherwise the final comparison would pass
        // without anything having happened.
        QVERIFY(!w.frmSceneSave->isHidden());
        if (cancelled) {
            w.cmdCancel->click();
        } else {
            w.txtSceneSave->setPlainText(QStringLiteral("https://www.example.com/pump"));
            w.cmdAddURL->click();
        }
        QVERIFY(w.frmSceneSave->isHidden());
        CHECK_SITUATION(w, atStart);
    }

    void theTutorialCannotBeSaved()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        f.SamplePicture("p.png");
        // The tutorial and its picture are written before the menu command runs, so that there is
        // a file to open.
        f.Project("zvqs/sample zvqs/tutor.zvq", {"Welcome", "Steps"}, "p.png");
        w.mnuOpenTutorial->trigger();
        Tick(w.Timer4);
        CHECK_SITUATION(w, Of({Saving, Steps, Never}));
        // An ordinary file opened beside the tutorial can be saved, so the lock belongs to the
        // file being shown and not to the window.
        QVERIFY(f.Open(f.Project("zvqs/b.zvq", {"B1"})));
        CHECK_SITUATION(w, Of({Steps, Never}));
        // Its tab chosen again, the lock is back at once.
        f.ClickTab(0);
        // Compared before and after the timer tick: the lock must not wait for the timer, and the
        // tick must not lift it.
        CHECK_SITUATION(w, Of({Saving, Steps, Never}));
        Tick(w.Timer4);
        CHECK_SITUATION(w, Of({Saving, Steps, Never}));
        // The other file closed, the tutorial is left, locked at once.
        f.ClickTab(1);
        f.Plat.Answers.push_back(Platform::Answer::Ok);
        w.mnuCloseFile->trigger();
        // The remaining tab proves that the other file was the one closed, so the lock checked
        // next is the tutorial's.
        QCOMPARE(f.Tabs(), QStringList{"tutor"});
        CHECK_SITUATION(w, Of({Saving, Steps, Never}));
    }

    void controllersViewerToEditorAndBack_data()
    {
        QTest::addColumn<QString>("launch");
        QTest::addColumn<bool>("listOffered");
        QTest::newRow("plain") << QString() << false;
        // The launch text is added straight after the project's path. The path is the first field
        // and six commas follow, so the word is the seventh. Of the three rows only the locator's
        // offers the scene list.
        QTest::newRow("locator") << QStringLiteral(",,,,,,LOCATOR") << true;
        QTest::newRow("demo") << QStringLiteral(",,,,,,DEMO") << false;
    }
    void controllersViewerToEditorAndBack()
    {
        QFETCH(QString, launch);
        QFETCH(bool, listOffered);
        MainWindowFixture f;
        SceneTable t;
        for (const char* n : {"Intro", "Pump", "Valves"}) {
            Scene s;
            s.SceneName = QString::fromLatin1(n);
            t << s;
        }
        const QString plant = f.Folder.File("plant.zvq");
        // The project must be on disk before the window starts, because its path is part of the
        // start text.
        WriteProjectFile(plant, t, int(t.size()), 15);
        frmMain& w = f.Start(plant + launch);
        w.Viewing->FinishStart();
        // The scene list is normally in the Editing group, but here it depends on the launch. It
        // is taken out of a copy of that group and added back separately for the launches that do
        // not offer it, so the locator's list is expected to be enabled.
        const QStringList list = listOffered ? QStringList() : QStringList{"lstSceneNames"};
        QStringList editing = Editing;
        editing.removeAll(QStringLiteral("lstSceneNames"));
        CHECK_SITUATION(w, Of({EditorOnly, EditorEditing, editing, list, Steps, Never}));

        PressModeKey(f.Plat, w);
        // In the editor all launches give the same result: the project is open and can be edited,
        // and only the undo and history commands and those that are never available stay off.
        CHECK_SITUATION(w, Of({Steps, Never}));

        // The viewer again: what the editor allowed stays behind its hidden menus.
        PressModeKey(f.Plat, w);
        // Compared with the first viewer check the editing copy is gone, since editing stays
        // allowed after the visit to the editor. The scene list does not follow it: for the plain
        // and demo launches it is disabled again.
        CHECK_SITUATION(w, Of({EditorOnly, EditorEditing, list, Steps, Never}));
    }
};

QUORVANE_TEST(CommandSituationsTest)
#include "CommandSituationsTest.moc"
