#include <QFile>
#include <QTest>

#include "PicturesFixture.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

class AuthoringJourneyTest : public QObject {
    Q_OBJECT
private slots:
    // A new user builds a two-scene project from nothing, moves its pictures,
    // saves, closes and reopens it: what comes back is what was built.
    void buildMoveSaveAndReopen()
    {
        PicturesFixture f;
        frmMain& w = f.W();
        const QString pump = f.Picture("pump.jpg", 200, 150);
        f.WriteList({pump});

        // New File: the panel asks for the first name; the list's preview is ready.
        w.mnuNewProject->trigger();
        QVERIFY(w.frmSceneSave->isVisibleTo(&w));
        QVERIFY(f.PreviewShows());
        w.txtSceneSave->setPlainText(QStringLiteral("Pump room"));
        f.Plat.ModalActions.push_back([](QDialog& d) {
            auto& list = static_cast<frmPictureList&>(d);
            list.lstPictureList->setCurrentRow(0);
            list.cmdDisplay->click();
        });
        w.cmdSaveScene->click();
        QVERIFY(f.Plat.ModalActions.empty());
        QCOMPARE(w.CurrentScenes[0].PicName, pump);
        QCOMPARE(w.Image1->pixmap().width(), 200);

        // Two arrows and a tag, placed on the picture, and the scene text.
        w.mnuAddArrow->trigger();
        w.mnuAddArrow->trigger();
        w.mnuAddTag->trigger();
        QCOMPARE(w.imgArrow.size(), 3);
        QCOMPARE(w.lblTag.size(), 2);
        w.Image1_DragDrop(w.imgArrow[1], 900, 600);
        w.Image1_DragDrop(w.imgArrow[2], 1800, 1500);
        w.Image1_DragDrop(w.lblTag[1], 300, 2000);
        w.txtOperatorMsg->setPlainText(QStringLiteral("Open the valve slowly."));

        // A second scene left on the placeholder picture.
        w.mnuNewScene->trigger();
        w.txtSceneSave->setPlainText(QStringLiteral("Valve"));
        f.Plat.ModalActions.push_back(
            [](QDialog& d) { static_cast<frmPictureList&>(d).cmdCancelList->click(); });
        w.cmdSaveScene->click();
        QVERIFY(f.Plat.ModalActions.empty());
        QCOMPARE(w.CurrentScenes[1].PicName, f.Folder.File("arrows/holder.jpg"));

        // The pictures move to another folder, and the project follows.
        const QString moved = f.Folder.File("moved");
        QVERIFY(QDir().mkpath(moved));
        QVERIFY(QFile::copy(pump, moved + "/pump.jpg"));
        QVERIFY(QFile::copy(f.Folder.File("arrows/holder.jpg"), moved + "/holder.jpg"));
        w.mnuChangePictureLocations->trigger();
        w.txtSceneSave->setPlainText(moved);
        w.cmdNewPicPath->click();
        QCOMPARE(w.CurrentScenes[0].PicName, moved + "/pump.jpg");
        QCOMPARE(w.CurrentScenes[1].PicName, moved + "/holder.jpg");

        // Save under a name, close, reopen.
        const QString path = f.Folder.File("zvqs/Pump station.zvq");
        f.Plat.SaveFileNames = {path};
        w.mnuSaveProject->trigger();
        const SceneTable built = w.CurrentScenes;
        w.mnuCloseFile->trigger();
        QVERIFY(!w.FileIsOpen());
        QVERIFY(f.Open(path));

        QCOMPARE(w.CurrentScenes.size(), built.size());
        for (qsizetype i = 0; i < built.size(); ++i) {
            const Scene& got = w.CurrentScenes[i];
            const Scene& want = built[i];
            QCOMPARE(got.SceneName, want.SceneName);
            QCOMPARE(got.PicName, want.PicName);
            QCOMPARE(got.SceneText, want.SceneText);
            QCOMPARE(got.ArrowVisible, want.ArrowVisible);
            QCOMPARE(got.ArrowStartLeftArray, want.ArrowStartLeftArray);
            QCOMPARE(got.ArrowStartTopArray, want.ArrowStartTopArray);
            QCOMPARE(got.ArrowColorArray, want.ArrowColorArray);
            QCOMPARE(got.TagVerbage, want.TagVerbage);
            QCOMPARE(got.lblTagStartLeft, want.lblTagStartLeft);
            QCOMPARE(got.lblTagStartTop, want.lblTagStartTop);
            QCOMPARE(got, want);  // and every other field
        }
        QCOMPARE(built[0].ArrowVisible, (QList<bool>{false, true, true}));
        QCOMPARE(built[0].TagVisible.size(), 2);
        QCOMPARE(built[0].SceneText, QStringLiteral("Open the valve slowly."));
        QCOMPARE(w.Image1->pixmap().width(), 200);  // shown from the new folder
        QVERIFY(f.Plat.Messages.isEmpty());
        QVERIFY(f.Plat.AllUsed());
    }
};

QUORVANE_TEST(AuthoringJourneyTest)
#include "AuthoringJourneyTest.moc"
