#include <QFile>
#include <QTest>
#include <QTextDocument>

#include "PicturesFixture.h"
#include "TestRegistry.h"
#include "canvas/CanvasController.h"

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
        w.Canvas->Drop(w.imgArrow[1], 900, 600);
        w.Canvas->Drop(w.imgArrow[2], 1800, 1500);
        w.Canvas->Drop(w.lblTag[1], 300, 2000);
        w.txtOperatorMsg->setPlainText(QStringLiteral("Open the valve slowly."));
        // Centred like the scene text of every scene shown, also in a new file.
        QVERIFY(w.txtOperatorMsg->document()->defaultTextOption().alignment() & Qt::AlignHCenter);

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
        f.Plat.Answers = {Platform::Answer::Ok};  // the close question: quit the file
        w.mnuCloseFile->trigger();
        QVERIFY(!w.FileIsOpen());
        QVERIFY(f.Open(path));

        QCOMPARE(w.CurrentScenes.size(), built.size());
        for (qsizetype i = 0; i < built.size(); ++i) {
            const Scene& got = w.CurrentScenes[i];
            const Scene& want = built[i];
            QCOMPARE(got.SceneName, want.SceneName);
            // An unchecked scene is "" until its mark is stored, "False" once written.
            QCOMPARE(got.CheckBox == QLatin1String("True"), want.CheckBox == QLatin1String("True"));
            QCOMPARE(got.PicName, want.PicName);
            QCOMPARE(got.ArrowColorArray, want.ArrowColorArray);
            QCOMPARE(got.ArrowBlinkingArray, want.ArrowBlinkingArray);
            QCOMPARE(got.ArrowDirectionArray, want.ArrowDirectionArray);
            QCOMPARE(got.ArrowStartTopArray, want.ArrowStartTopArray);
            QCOMPARE(got.ArrowStartLeftArray, want.ArrowStartLeftArray);
            QCOMPARE(got.ArrowSizeArray, want.ArrowSizeArray);
            QCOMPARE(got.lblTagStartLeft, want.lblTagStartLeft);
            QCOMPARE(got.lblTagStartTop, want.lblTagStartTop);
            QCOMPARE(got.TagVisible, want.TagVisible);
            QCOMPARE(got.TagVerbage, want.TagVerbage);
            // Element 0 of the tag tool tips carries the file's twips per pixel.
            QCOMPARE(got.TagToolTip.mid(1), want.TagToolTip.mid(1));
            QCOMPARE(got.TagToolTip.value(0), QStringLiteral("15"));
            QCOMPARE(got.ArrowVisible, want.ArrowVisible);
            QCOMPARE(got.HorizMax, want.HorizMax);
            QCOMPARE(got.HorizMin, want.HorizMin);
            QCOMPARE(got.HorizValue, want.HorizValue);
            QCOMPARE(got.HorizChange, want.HorizChange);
            QCOMPARE(got.VertMax, want.VertMax);
            QCOMPARE(got.VertMin, want.VertMin);
            QCOMPARE(got.VertValue, want.VertValue);
            QCOMPARE(got.VertChange, want.VertChange);
            QCOMPARE(got.Image1Left, want.Image1Left);
            QCOMPARE(got.Image1Top, want.Image1Top);
            QCOMPARE(got.SceneText, want.SceneText);
            QCOMPARE(got.Information, want.Information);
            QCOMPARE(got.SceneTextFontName, want.SceneTextFontName);
            QCOMPARE(got.SceneTextFontSize, want.SceneTextFontSize);
            QCOMPARE(got.SceneTextFontBold, want.SceneTextFontBold);
            QCOMPARE(got.SceneTextFontItalic, want.SceneTextFontItalic);
            QCOMPARE(got.SceneTextFontColor, want.SceneTextFontColor);
            QCOMPARE(got.ArrowText, want.ArrowText);
            QCOMPARE(got.ZoomBuffer, want.ZoomBuffer);
            Scene wantStored = want;
            wantStored.CheckBox = got.CheckBox;
            wantStored.TagToolTip[0] = got.TagToolTip.value(0);
            QCOMPARE(got, wantStored);  // a field added later is not forgotten
        }
        QCOMPARE(built[0].ArrowVisible, (QList<bool>{false, true, true}));
        QCOMPARE(built[0].TagVisible.size(), 2);
        QCOMPARE(built[0].SceneText, QStringLiteral("Open the valve slowly."));
        QCOMPARE(w.Image1->pixmap().width(), 200);  // shown from the new folder
        QCOMPARE(f.Plat.Messages.size(), 1);        // only the close question
        QVERIFY(f.Plat.AllUsed());
    }
};

QUORVANE_TEST(AuthoringJourneyTest)
#include "AuthoringJourneyTest.moc"
