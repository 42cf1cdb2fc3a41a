#include <QTest>

#include "CanvasFixture.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

class CanvasResetTest : public QObject {
    Q_OBJECT
private slots:
    void firstSceneOfANewFile()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        s.SceneText = QStringLiteral("left over");
        s.ZoomBuffer = 4;
        AddArrowTo(s, {.Left = 5, .Top = 5});
        AddTagTo(s, "t", 5, 5);
        frmMain& w = f.Show(s);
        w.CurrentScenes << s << s;  // three scenes; the first is rebuilt
        w.txtSceneSave->setPlainText(QStringLiteral("Fuse panel"));
        w.Canvas->ClearCanvas();
        QCOMPARE(w.CurrentSceneIndex, qint16(0));
        QCOMPARE(w.CurrentScenes.size(), 1);
        QCOMPARE(w.ArrowCount, qint16(0));
        QCOMPARE(w.TagCount, qint16(0));
        QCOMPARE(w.imgArrow.size(), 1);
        QCOMPARE(w.lblTag.size(), 1);
        QVERIFY(w.Image1->pixmap().isNull());
        const Scene& r = w.CurrentScenes[0];
        QCOMPARE(r.SceneName, QStringLiteral("Fuse panel"));
        QCOMPARE(r.PicName, QString());
        QCOMPARE(r.ArrowBound(), 0);
        QCOMPARE(r.TagBound(), 0);
        QCOMPARE(r.ArrowColorArray.size(), 1);
        QCOMPARE(r.TagToolTip.size(), 1);
        QCOMPARE(r.ZoomBuffer, qint16(0));
        QCOMPARE(r.SceneText, QString());
        QCOMPARE(r.Image1Left, qint16(0));
        // Both values were 0 already: no change event ran.
        QCOMPARE(r.HorizMax, qint16(32767));
        QCOMPARE(r.HorizMin, qint16(-32767));
        QCOMPARE(r.VertMax, w.PictureAreaHeight);
        QCOMPARE(r.VertMin, qint16(-32767));
        QCOMPARE(r.HorizChange, qint16(328));
        QCOMPARE(r.VertChange, qint16(328));
        QCOMPARE(r.HorizValue, 0);
        QCOMPARE(r.VertValue, qint16(0));
        QCOMPARE(w.hsbMovePicHoriz->minimum(), -int(w.PictureAreaWidth));
        QCOMPARE(w.txtSceneSave->toPlainText(), QString());
        QVERIFY(!w.txtSceneSave->isHidden());
        QVERIFY(!w.Canvas->AppendingScene);
    }

    void addNewSceneAppends()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        s.HorizValue = 500;
        s.Image1Left = -500;
        AddArrowTo(s, {.Left = 5, .Top = 5});
        frmMain& w = f.Show(s);
        for (int k = 0; k < 4; ++k)
            w.CurrentScenes << s;
        w.Canvas->AppendingScene = true;
        w.txtSceneSave->setPlainText(QStringLiteral("Sixth"));
        w.Canvas->ClearCanvas();
        QCOMPARE(w.CurrentSceneIndex, qint16(5));
        QCOMPARE(w.CurrentScenes.size(), 6);
        QCOMPARE(w.CurrentScenes[4].ArrowBound(), 1);
        const Scene& r = w.CurrentScenes[5];
        QCOMPARE(r.SceneName, QStringLiteral("Sixth"));
        QCOMPARE(r.ArrowBound(), 0);
        QCOMPARE(r.TagBound(), 0);
        // The value did change: the handler ran against the new record.
        QCOMPARE(r.HorizValue, 0);
        QCOMPARE(w.TwipsOf(w.Image1).left(), 0.0);
        QCOMPARE(r.HorizMin, qint16(-32767));
        QVERIFY(!w.Canvas->AppendingScene);
    }

    void cancelClosesThePanelAndLowersItsFlags()
    {
        CanvasFixture f;
        frmMain& w = f.Show(f.PictureScene());
        w.NamingNewScene = true;
        w.Canvas->EditTagText();
        w.txtSceneSave->setPlainText(QStringLiteral("typed"));
        w.cmdCancel->click();
        QVERIFY(w.frmSceneSave->isHidden());
        QVERIFY(!w.NamingNewScene);
        QVERIFY(w.lblSceneName->isHidden());
        QCOMPARE(w.txtSceneSave->toPlainText(), QString());
        QVERIFY(!w.cmdSaveScene->isHidden() && !w.cmdCancel->isHidden());
        for (QPushButton* b : {w.cmdRenameScene, w.cmdSearch, w.cmdArrowText, w.cmdUpdate,
                               w.cmdAddURL, w.cmdNewPicPath, w.cmdEditTag, w.cmdTagToolTip})
            QVERIFY2(b->isHidden(), qPrintable(b->text()));
        QCOMPARE(w.Panel->DefaultButton(), w.cmdSaveScene);
        QVERIFY(w.cmdTag->isEnabled() && w.mnuAddArrow->isEnabled());
    }
};

QUORVANE_TEST(CanvasResetTest)
#include "CanvasResetTest.moc"
