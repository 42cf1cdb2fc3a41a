// The picture list controller on a session alone: no main window, a plain
// text box for the panel, and hooks that record the pictures asked for.
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

#include "ScriptedPlatform.h"
#include "TestFolder.h"
#include "TestRegistry.h"
#include "model/AppState.h"
#include "pictures/PictureListController.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

const QString ArrowWarning = QStringLiteral(
    "Warning, all arrow data will be lost for this scene if a new picture is selected.");

struct BarePictures {
    TestFolder Folder;
    ScriptedPlatform Plat{Folder.Path()};
    AppState Session;
    QPlainTextEdit Text;
    QStringList Chosen;   // every picture the canvas was asked to take
    bool Loads = true;    // what the canvas answers
    bool Arrows = false;  // whether the scene has arrows to lose
    int Closed = 0;
    PictureListController Pictures{Session,
                                   Plat,
                                   &Text,
                                   nullptr,
                                   {.OpenPanel = [](const PanelOpening&) {},
                                    .ClosePanel = [this] { ++Closed; },
                                    .ChoosePicture =
                                        [this](const QString& path) {
                                            Chosen << path;
                                            return Loads;
                                        },
                                    .ArrowsWouldBeLost = [this] { return Arrows; }}};

    QString Picture(const QString& name)
    {
        QDir(Folder.Path()).mkpath(QStringLiteral("pictures"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = Folder.File(QStringLiteral("pictures/") + name);
        image.save(path);
        return path;
    }
};

}  // namespace

class PictureListControllerTest : public QObject {
    Q_OBJECT
private slots:
    // Display gives the canvas the selected picture and hides the list; with
    // arrows on the scene it asks first, and Cancel changes nothing.
    void theChoiceGoesToTheCanvas()
    {
        BarePictures f;
        const QString pump = f.Picture("pump.jpg");
        f.Folder.Write(QStringLiteral("PictureNames"), (pump + "\r\n").toUtf8());
        f.Arrows = true;
        f.Plat.Answers = {Platform::Answer::Cancel, Platform::Answer::Ok};
        f.Plat.ModalActions.push_back([](QDialog& d) {
            d.show();
            static_cast<frmPictureList&>(d).cmdDisplay->click();
            QVERIFY(d.isHidden());
        });
        f.Pictures.ShowPictureList();
        QCOMPARE(f.Plat.Messages, QStringList{ArrowWarning});
        QVERIFY(f.Chosen.isEmpty());

        f.Plat.ModalActions.push_back([&](QDialog& d) {
            d.show();
            static_cast<frmPictureList&>(d).cmdDisplay->click();
            QVERIFY(d.isHidden());
        });
        f.Pictures.ShowPictureList();
        QCOMPARE(f.Plat.Messages, (QStringList{ArrowWarning, ArrowWarning}));
        QCOMPARE(f.Chosen, QStringList{pump});
    }

    // Exit while a new scene waits for its picture gives it the placeholder;
    // when even that cannot be loaded, the list stays open for a choice.
    void exitGivesANewSceneThePlaceholder_data()
    {
        QTest::addColumn<bool>("naming");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("listOpen");
        QTest::newRow("not naming") << false << true << false;
        QTest::newRow("naming") << true << true << false;
        QTest::newRow("naming, no placeholder") << true << false << true;
    }
    void exitGivesANewSceneThePlaceholder()
    {
        QFETCH(bool, naming);
        QFETCH(bool, loads);
        QFETCH(bool, listOpen);
        BarePictures f;
        f.Session.NamingNewScene = naming;
        f.Loads = loads;
        f.Plat.ModalActions.push_back([&](QDialog& d) {
            d.show();
            static_cast<frmPictureList&>(d).cmdCancelList->click();
            QCOMPARE(d.isVisible(), listOpen);
        });
        f.Pictures.ShowPictureList();
        QCOMPARE(f.Chosen,
                 naming ? QStringList{f.Folder.File("arrows/holder.jpg")} : QStringList{});
    }

    // A dropped picture the canvas took joins the list and its file; one it
    // could not take does not.
    void aDroppedPictureJoinsTheList()
    {
        BarePictures f;
        const QString pump = f.Picture("pump.jpg");
        f.Loads = false;
        QVERIFY(!f.Pictures.TakeDroppedPicture(pump));
        QVERIFY(!QFile::exists(f.Folder.File("PictureNames")));
        f.Loads = true;
        QVERIFY(f.Pictures.TakeDroppedPicture(pump));
        QVERIFY(f.Pictures.TakeDroppedPicture(pump));
        QCOMPARE(f.Chosen, (QStringList{pump, pump, pump}));
        QCOMPARE(f.Pictures.ListWindow->Paths(), QStringList{pump});
        QCOMPARE(f.Folder.Read(QStringLiteral("PictureNames")), (pump + "\r\n").toUtf8());
    }

    // New Path moves every scene's picture into the typed folder; a folder
    // that is not there is asked about, and No leaves the panel open.
    void newPathMovesEveryScene()
    {
        BarePictures f;
        Scene a, b;
        a.PicName = QStringLiteral("/old/pump.jpg");
        b.PicName = QStringLiteral("C:\\OLD\\VALVE.JPG");
        f.Session.CurrentScenes = {a, b};
        const QString missing = f.Folder.File("away");
        f.Text.setPlainText(missing);
        f.Plat.Answers = {Platform::Answer::No};
        f.Pictures.cmdNewPicPath_Click();
        QCOMPARE(f.Plat.Messages.size(), 1);
        QCOMPARE(f.Closed, 0);
        QCOMPARE(f.Session.CurrentScenes[0].PicName, a.PicName);

        f.Text.setPlainText(f.Folder.Path());
        f.Pictures.cmdNewPicPath_Click();
        QCOMPARE(f.Plat.Messages.size(), 1);
        QCOMPARE(f.Closed, 1);
        QCOMPARE(f.Session.CurrentScenes[0].PicName, f.Folder.File("pump.jpg"));
        QCOMPARE(f.Session.CurrentScenes[1].PicName, f.Folder.File("VALVE.JPG"));
    }
};
QUORVANE_TEST(PictureListControllerTest)
#include "PictureListControllerTest.moc"
