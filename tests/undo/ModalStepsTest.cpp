// Commands that wait in a modal window or a message box, run on a platform
// whose dialogs spin a real nested event loop as the desktop's do: each
// command is still one undo step.
#include <QTest>
#include <QUndoStack>

#include "DocumentsFixture.h"
#include "NestedLoopPlatform.h"
#include "TestRegistry.h"
#include "canvas/CanvasController.h"
#include "pictures/frmPictureList.h"
#include "undo/UndoController.h"
#include "undo/UndoStacks.h"

using namespace quorvane;
using namespace quorvane::test;
using Answer = Platform::Answer;

namespace {

// Unchecked reads "" or "False": the same mark.
SceneTable Normalised(SceneTable table)
{
    for (Scene& s : table)
        if (s.CheckBox != QLatin1String("True"))
            s.CheckBox.clear();
    return table;
}

// A window on the nested-loop platform, with two listed pictures and the
// placeholder picture.
struct ModalFixture : DocumentsFixture {
    ModalFixture() : Nested(Plat)
    {
        Window.reset();
        Window = std::make_unique<frmMain>(Nested);
        QImage holder(64, 48, QImage::Format_RGB32);
        holder.fill(Qt::lightGray);
        holder.save(Folder.File(QStringLiteral("arrows/holder.jpg")));
        First = SamplePicture(QStringLiteral("first.jpg"));
        Second = SamplePicture(QStringLiteral("second.jpg"));
        Folder.Write(QStringLiteral("PictureNames"), (First + "\r\n" + Second + "\r\n").toUtf8());
    }
    ~ModalFixture() { Window.reset(); }  // before the platform it asks

    QUndoStack& Stack() { return W().Undo->Stacks().Stack(W().FileTabs->currentIndex()); }

    // The picture list's choice of its entry `row`, as a click on Display.
    void ChooseInList(int row)
    {
        Plat.ModalActions.push_back([row](QDialog& d) {
            auto& list = static_cast<frmPictureList&>(d);
            list.lstPictureList->setCurrentRow(row);
            list.cmdDisplay->click();
        });
    }

    void NameScene(const QString& name)
    {
        W().txtSceneSave->setPlainText(name);
        W().cmdSaveScene->click();
    }

    NestedLoopPlatform Nested;
    QString First, Second;
};

enum class Modal {
    NewScenePictureList,
    NewSceneBufferQuestion,
    NewSceneRulesMessage,
    DeleteScene,
    PasteScene,
    RevertScene,
    ManagePictureList,
    ShowFonts,
    TextColor,
};

}  // namespace

class ModalStepsTest : public QObject {
    Q_OBJECT
private slots:
    void everyModalCommandIsOneStep_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("step");
        QTest::newRow("Add New Scene, the picture list chooses")
            << int(Modal::NewScenePictureList) << "Add New Scene";
        QTest::newRow("Add New Scene, the buffer pasted on the question")
            << int(Modal::NewSceneBufferQuestion) << "Add New Scene";
        QTest::newRow("Add New Scene after the rules message")
            << int(Modal::NewSceneRulesMessage) << "Add New Scene";
        QTest::newRow("Delete Scene") << int(Modal::DeleteScene) << "Delete Scene";
        QTest::newRow("Paste Scene from Buffer")
            << int(Modal::PasteScene) << "Paste Scene from Buffer";
        QTest::newRow("Revert Scene") << int(Modal::RevertScene) << "Revert Scene";
        QTest::newRow("Manage Picture List, a new picture after the arrow warning")
            << int(Modal::ManagePictureList) << "Manage Picture List";
        QTest::newRow("Show Fonts") << int(Modal::ShowFonts) << "Show Fonts";
        QTest::newRow("Text Color") << int(Modal::TextColor) << "Text Color";
    }
    void everyModalCommandIsOneStep()
    {
        QFETCH(int, command);
        QFETCH(QString, step);
        ModalFixture f;
        frmMain& w = f.W();
        QVERIFY(f.Open(f.Project("zvqs/pump.zvq", {"p0", "p1", "p2"}, f.First)));
        w.mnuCopyBuffer->trigger();
        // Showing a scene stores the text box's font into it, which is no
        // edit: every scene is shown once before the comparison.
        for (int i : {1, 2, 0})
            f.Choose(i);
        w.mnuAddArrow->trigger();  // an edit to revert, and an arrow to warn about
        // A scene with text keeps its own font (one without shows the font last chosen).
        w.txtOperatorMsg->insertPlainText(QStringLiteral("Open the valve"));
        QCOMPARE(f.Stack().count(), 2);
        const SceneTable before = Normalised(w.CurrentScenes);
        const int loops = f.Nested.NestedLoops;

        switch (Modal(command)) {
        case Modal::NewScenePictureList:
            w.mnuNewScene->trigger();
            f.Plat.Answers = {Answer::No};  // no paste: the picture list comes
            f.ChooseInList(1);
            f.NameScene(QStringLiteral("Valve"));
            QCOMPARE(w.CurrentScenes.last().PicName, f.Second);
            break;
        case Modal::NewSceneBufferQuestion:
            w.mnuNewScene->trigger();
            f.Plat.Answers = {Answer::Yes};
            f.NameScene(QStringLiteral("Valve"));
            QCOMPARE(w.CurrentScenes.last().PicName, f.First);
            break;
        case Modal::NewSceneRulesMessage:
            w.mnuNewScene->trigger();
            f.NameScene(QStringLiteral("p1"));  // taken: the rules message, the panel stays
            QCOMPARE(f.Stack().count(), 2);
            f.Plat.Answers = {Answer::No};
            f.ChooseInList(0);
            f.NameScene(QStringLiteral("Valve"));
            break;
        case Modal::DeleteScene:
            f.Plat.Answers = {Answer::Ok};
            w.mnuDeleteScene->trigger();
            QCOMPARE(w.CurrentScenes.size(), 2);
            break;
        case Modal::PasteScene:
            f.Choose(2);
            f.Plat.Answers = {Answer::Ok};
            w.mnuPasteBuffer->trigger();
            break;
        case Modal::RevertScene:
            f.Plat.Answers = {Answer::Ok};
            w.mnuRevertScene->trigger();
            QCOMPARE(w.CurrentScenes[0].ArrowVisible.size(), 1);
            break;
        case Modal::ManagePictureList:
            f.Plat.Answers = {Answer::Ok};  // the arrows may go
            f.ChooseInList(1);
            w.mnuManagePictureList->trigger();
            QCOMPARE(w.CurrentScenes[0].PicName, f.Second);
            break;
        case Modal::ShowFonts: {
            QFont font(QStringLiteral("Courier New"));
            font.setPointSize(20);
            f.Plat.Fonts = {font};
            w.mnuShowFonts->trigger();
            QCOMPARE(w.CurrentScenes[0].SceneTextFontSize, std::optional<QString>("20"));
            break;
        }
        case Modal::TextColor:
            f.Plat.Colors = {QColor(Qt::blue)};
            w.mnuTextColor->trigger();
            break;
        }
        QVERIFY(f.Plat.AllUsed());
        QVERIFY2(f.Nested.NestedLoops > loops, "the command waited in a nested loop");
        const SceneTable after = Normalised(w.CurrentScenes);
        QVERIFY(after != before);
        QCOMPARE(f.Stack().count(), 3);
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo ") + step);

        w.mnuUndo->trigger();
        QCOMPARE(Normalised(w.CurrentScenes), before);
        QCOMPARE(f.ListNames(), f.TableNames());
        w.mnuRedo->trigger();
        QCOMPARE(Normalised(w.CurrentScenes), after);
        QCOMPARE(f.ListNames(), f.TableNames());
    }

    // File > New File: once its first scene has a name, every edit of the new
    // file is a step on its own stack, and undoing them all leaves the named
    // scene; the file open before keeps its own steps.
    void aNewFileUndoesFromItsFirstNamedScene()
    {
        ModalFixture f;
        frmMain& w = f.W();
        QVERIFY(f.Open(f.Project("zvqs/pump.zvq", {"p0", "p1"}, f.First)));
        w.mnuAddTag->trigger();
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Add Tag"));

        w.mnuNewProject->trigger();
        QVERIFY(!w.mnuUndo->isEnabled());
        f.ChooseInList(0);
        f.NameScene(QStringLiteral("Intro"));
        QCOMPARE(f.ListNames(), QStringList{"Intro"});
        QCOMPARE(w.CurrentScenes[0].PicName, f.First);
        QVERIFY(!w.mnuUndo->isEnabled());  // naming the first scene is where undo starts
        const SceneTable named = w.CurrentScenes;

        w.mnuAddArrow->trigger();
        QVERIFY(w.mnuUndo->isEnabled());
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Add Arrow"));
        w.mnuAddArrow->trigger();
        w.Canvas->Drop(w.imgArrow[1], 600, 450);
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Move Arrow"));
        w.txtOperatorMsg->insertPlainText(QStringLiteral("Hi"));
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Typing"));
        w.mnuNewScene->trigger();
        f.ChooseInList(1);
        f.NameScene(QStringLiteral("Valve"));
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Add New Scene"));
        QCOMPARE(f.Stack().count(), 5);

        while (w.mnuUndo->isEnabled())
            w.mnuUndo->trigger();
        QCOMPARE(Normalised(w.CurrentScenes), Normalised(named));
        QCOMPARE(f.ListNames(), QStringList{"Intro"});
        QCOMPARE(w.mnuRedo->text(), QStringLiteral("&Redo Add Arrow"));

        f.ClickTab(0);
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Add Tag"));
        f.ClickTab(1);
        QCOMPARE(w.mnuRedo->text(), QStringLiteral("&Redo Add Arrow"));
        QVERIFY(f.Plat.AllUsed());
    }
};

QUORVANE_TEST(ModalStepsTest)
#include "ModalStepsTest.moc"
