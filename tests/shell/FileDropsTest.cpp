#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>

#include <functional>

#include "../canvas/CanvasFixture.h"
#include "../documents/DocumentsFixture.h"
#include "TestRegistry.h"
#include "model/AppState.h"
#include "pictures/PictureListController.h"
#include "session/CommandFacts.h"
#include "shell/DroppedFiles.h"
#include "shell/FileDropController.h"
#include "undo/UndoTransaction.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

QList<QUrl> Urls(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    return urls;
}

// A file manager's drag of these files entering `target` and dropped there,
// as real events; the work runs once the drop has ended. True when the drop
// was taken.
bool DropFiles(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    data.setText(QUrl::toStringList(urls).join(QLatin1Char('\n')));  // as file managers offer
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    if (!drop.isAccepted())
        return false;
    QCoreApplication::processEvents();
    return true;
}

// A project "zvqs/<name>.zvq" of one scene, "Pump", on the fixture's picture.
QString PumpProject(CanvasFixture& f, const QString& name = QStringLiteral("drop"),
                    const std::function<void(Scene&)>& change = {})
{
    Scene s = f.PictureScene();
    s.SceneName = QStringLiteral("Pump");
    if (change)
        change(s);
    const QString project = f.Folder.File(QStringLiteral("zvqs/") + name + QStringLiteral(".zvq"));
    WriteProjectFile(project, SceneTable{s}, 1, 15);
    return project;
}

}  // namespace

class FileDropsTest : public QObject {
    Q_OBJECT
private slots:
    void whatADropHolds_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<int>("kind");
        using K = DroppedFiles::Kind;
        QTest::newRow("one project") << Urls({"/p/pump.zvq"}) << int(K::Projects);
        QTest::newRow("projects, any case") << Urls({"/p/a.zvq", "/p/B.ZVQ"}) << int(K::Projects);
        QTest::newRow("a bitmap") << Urls({"/p/m.bmp"}) << int(K::Picture);
        QTest::newRow("a jpeg in capitals") << Urls({"/p/M.JPG"}) << int(K::Picture);
        QTest::newRow("a png") << Urls({"/p/m.png"}) << int(K::Picture);
        QTest::newRow("two pictures") << Urls({"/p/a.bmp", "/p/b.bmp"}) << int(K::None);
        QTest::newRow("a project and a picture") << Urls({"/p/a.zvq", "/p/b.bmp"}) << int(K::None);
        QTest::newRow("a text file") << Urls({"/p/notes.txt"}) << int(K::None);
        QTest::newRow("a swap file") << Urls({"/p/pump_temp.bak"}) << int(K::None);
        QTest::newRow("from the web")
            << QList<QUrl>{QUrl("https://example.org/a.zvq")} << int(K::None);
        QTest::newRow("nothing") << QList<QUrl>{} << int(K::None);
    }

    void whatADropHolds()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(int, kind);
        QCOMPARE(int(DroppedFilesOf(urls).What), kind);
    }

    // Built on a session alone with a plain window of a text box and a
    // canvas, and hooks that record: projects dropped on the text box are
    // opened and not typed, a picture is taken on the canvas only and inside
    // one undo step, and nothing is taken where the facts say no.
    void theControllerWorksWithoutAWindow()
    {
        AppState session;
        QStringList committed;
        UndoTransactions transactions([] {}, [&](const QString& name) { committed << name; });
        CommandFacts facts;
        facts.EditingAllowed = true;
        QList<QStringList> opened;
        QStringList pictures;
        bool pictureInStep = false;
        FileDropController drops(session, transactions,
                                 {.FactsNow = [&] { return facts; },
                                  .OpenFiles = [&](const QStringList& paths) { opened << paths; },
                                  .ChoosePicture =
                                      [&](const QString& path) {
                                          pictures << path;
                                          pictureInStep = transactions.IsOpen();
                                      }});
        QWidget window;
        auto* text = new QTextEdit(&window);
        auto* canvas = new QLabel(&window);
        drops.Watch(&window, {canvas});

        QVERIFY(DropFiles(text->viewport(), Urls({"/p/a.zvq", "/p/b.zvq"})));
        QCOMPARE(opened, (QList<QStringList>{{"/p/a.zvq", "/p/b.zvq"}}));
        QVERIFY(text->toPlainText().isEmpty());
        QVERIFY(!DropFiles(text->viewport(), Urls({"/p/m.png"})));
        QVERIFY(pictures.isEmpty());
        QVERIFY(DropFiles(canvas, Urls({"/p/m.png"})));
        QCOMPARE(pictures, QStringList{"/p/m.png"});
        QVERIFY(pictureInStep);
        QCOMPARE(committed, QStringList{QString()});

        facts.FileCommandsAllowed = false;  // a file dialog holds the window
        QVERIFY(!DropFiles(text->viewport(), Urls({"/p/a.zvq"})));
        facts.FileCommandsAllowed = true;
        facts.Mode = WindowMode::Preview;
        QVERIFY(!DropFiles(text->viewport(), Urls({"/p/a.zvq"})));
        QVERIFY(!DropFiles(canvas, Urls({"/p/m.png"})));
        facts.Mode = WindowMode::Editor;
        session.CurrentScenes.clear();  // no scene to take the picture
        QVERIFY(!DropFiles(canvas, Urls({"/p/m.png"})));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(pictures.size(), 1);
    }

    // Anywhere on the window, a text box included (which would otherwise
    // take the names as text): each file opens in a tab as Open File opens it.
    void projectFilesOpenInTabs()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        const QString a = f.Project("jobs/alpha.zvq", {"One"});
        const QString b = f.Project("jobs/beta.zvq", {"Two", "Three"});
        const QString before = w.txtOperatorMsg->toPlainText();
        QVERIFY(DropFiles(w.txtOperatorMsg->viewport(), Urls({a, b})));
        QCOMPARE(f.Tabs(), (QStringList{"alpha", "beta"}));
        QCOMPARE(w.OpenFilePaths.mid(0, 2), (QStringList{a, b}));
        QCOMPARE(f.ListNames(), (QStringList{"Two", "Three"}));
        QCOMPARE(w.txtOperatorMsg->toPlainText(), before);
        QVERIFY(f.Plat.Messages.isEmpty());

        // Dropped again on the scene list: the open's own message, as documented.
        QVERIFY(DropFiles(w.lstSceneNames->viewport(), Urls({a})));
        QCOMPARE(f.Plat.Messages, QStringList{"That file is already open."});
        QCOMPARE(f.Tabs().size(), 2);
    }

    // Ten files open: the open's message, once for the whole drop.
    void theTenFileLimitIsToldOnce()
    {
        DocumentsFixture f;
        frmMain& w = f.W();
        QStringList ten;
        for (int k = 0; k < 10; ++k)
            ten << f.Project(QStringLiteral("zvqs/f%1.zvq").arg(k), {"S"});
        w.Files->OpenForEditing(ten);
        QCOMPARE(w.FileTabs->count(), 10);
        const QString x = f.Project("zvqs/x.zvq", {"X"});
        const QString y = f.Project("zvqs/y.zvq", {"Y"});
        QVERIFY(DropFiles(w.lstSceneNames->viewport(), Urls({x, y})));
        QCOMPARE(f.Plat.Messages, QStringList{TenFilesOpenMessage(QStringLiteral("\r\n"))});
        QCOMPARE(w.FileTabs->count(), 10);
    }

    // A picture dropped on the canvas is the picture list's choice: the arrow
    // warning first (Cancel changes nothing), then the picture, and the list
    // gains it, in the window and in PictureNames.
    void aPictureOnTheCanvasIsTheListsChoice()
    {
        CanvasFixture f;
        const QString project = PumpProject(
            f, QStringLiteral("drop"), [](Scene& s) { AddArrowTo(s, {.Left = 1000, .Top = 400}); });
        frmMain& w = f.Start();
        w.Files->OpenForEditing({project});
        QImage other(50, 40, QImage::Format_RGB32);
        other.fill(Qt::red);
        const QString picture = f.Folder.File(QStringLiteral("pictures/other.png"));
        QVERIFY(other.save(picture));
        const QString warning = QStringLiteral(
            "Warning, all arrow data will be lost for this scene if a new picture is selected.");

        f.Plat.Answers.push_back(Platform::Answer::Cancel);
        QVERIFY(DropFiles(w.Image1, Urls({picture})));
        QCOMPARE(f.Plat.Messages, QStringList{warning});
        QCOMPARE(f.Current().PicName, f.PicturePath());
        QCOMPARE(f.Current().ArrowBound(), 1);
        QVERIFY(!w.Pictures->ListWindow->Paths().contains(picture));
        QVERIFY(!f.Folder.Read(QStringLiteral("PictureNames")).contains(picture.toUtf8()));

        f.Plat.Answers.push_back(Platform::Answer::Ok);
        QVERIFY(DropFiles(w.Picture2, Urls({picture})));  // the viewport beside the picture too
        QCOMPARE(f.Plat.Messages, (QStringList{warning, warning}));
        QCOMPARE(f.Current().PicName, picture);
        QCOMPARE(f.Current().ArrowBound(), 0);
        QCOMPARE(w.TwipsOf(w.Image1).size(), QSizeF(50 * 15, 40 * 15));
        QCOMPARE(w.Pictures->ListWindow->Paths().count(picture), 1);
        QCOMPARE(w.Pictures->ListWindow->lstPictureList->currentItem()->text(), picture);
        QVERIFY(f.Folder.Read(QStringLiteral("PictureNames")).contains(picture.toUtf8()));
        QCOMPARE(w.mnuUndo->text(), QStringLiteral("&Undo Choose Picture"));

        // Listed already, and no arrows left to warn of: no message, no second entry.
        w.Pictures->ChooseListedPicture(f.PicturePath());
        QVERIFY(DropFiles(w.Image1, Urls({picture})));
        QCOMPARE(f.Plat.Messages.size(), 2);
        QCOMPARE(w.Pictures->ListWindow->Paths().count(picture), 1);
        QCOMPARE(f.Current().PicName, picture);
    }

    // A picture the list does not have joins it as Add Picture adds one:
    // with the size warning when it is large.
    void aLargePictureIsAddedWithItsWarning()
    {
        CanvasFixture f;
        const QString project = PumpProject(f);
        frmMain& w = f.Start();
        w.Files->OpenForEditing({project});
        QImage large(1024, 600, QImage::Format_RGB32);
        large.fill(Qt::green);
        const QString picture = f.Folder.File(QStringLiteral("pictures/large.bmp"));
        QVERIFY(large.save(picture));
        QVERIFY(DropFiles(w.Image1, Urls({picture})));
        QCOMPARE(f.Plat.Messages,
                 QStringList{"Warning:\r\nPicture size is over 800 x 800 pixels. You may not be "
                             "able to scroll completely to sides of picture."});
        QCOMPARE(f.Current().PicName, picture);
        QCOMPARE(w.Pictures->ListWindow->Paths().count(picture), 1);
    }

    // Refused drops: taken by nothing, so the window and the text boxes stay.
    void whatTheWindowDoesNotTake()
    {
        CanvasFixture f;
        const QString project = PumpProject(f);
        frmMain& w = f.Start();
        const QString other = PumpProject(f, QStringLiteral("other"));

        // No scene to take a picture before a file is open.
        QVERIFY(!DropFiles(w.Image1, Urls({f.PicturePath()})));
        w.Files->OpenForEditing({project});
        const QString text = w.txtOperatorMsg->toPlainText();
        // A picture away from the canvas, two pictures, a mix.
        QVERIFY(!DropFiles(w.txtOperatorMsg->viewport(), Urls({f.PicturePath()})));
        QVERIFY(!DropFiles(w.Image1, Urls({f.PicturePath(), f.PicturePath()})));
        QVERIFY(!DropFiles(w.Image1, Urls({other, f.PicturePath()})));
        // While Open File is off (the edit panel is open), no project opens.
        w.SetCommandAvailability(false, true);
        QVERIFY(!DropFiles(w.txtOperatorMsg->viewport(), Urls({other})));
        QCOMPARE(w.txtOperatorMsg->toPlainText(), text);
        QCOMPARE(w.FileTabs->count(), 1);
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    // The viewer takes no files: the mode key's preview neither.
    void theViewerTakesNoFiles()
    {
        CanvasFixture f;
        const QString project = PumpProject(f);
        const QString other = PumpProject(f, QStringLiteral("other"));
        frmMain& w = f.Start();
        w.Files->OpenForEditing({project});
        f.Plat.Answers.push_back(Platform::Answer::Ok);
        QTest::keyClick(w.txtOperatorMsg, Qt::Key_M,
                        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(w.ViewerMode);
        QVERIFY(!DropFiles(w.Image1, Urls({other})));
        QVERIFY(!DropFiles(w.Image1, Urls({f.PicturePath()})));
        QCOMPARE(w.FileTabs->count(), 1);
        QCOMPARE(f.Current().PicName, f.PicturePath());
    }
};

QUORVANE_TEST(FileDropsTest)
#include "FileDropsTest.moc"
