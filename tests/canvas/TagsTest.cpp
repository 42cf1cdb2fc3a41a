/*
 * Drives the tag commands through the same buttons, menus and mouse events a user would use, and
 * checks each result twice: on the label and in the scene record. Commands on an existing tag act
 * on SelectedIndex, so a test sets it after Show, which leaves its own value there. Editing a text
 * takes two steps, a menu action that opens the shared panel and a panel button that stores or
 * drops what was typed. Deleted tags keep their index and are hidden, which lets a later add use
 * them again.
 */
#include <QTest>

#include "CanvasFixture.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

class TagsTest : public QObject {
    Q_OBJECT
private slots:
    void addMakesAnUnplacedTag()
    {
        CanvasFixture f;
        frmMain& w = f.Show(f.PictureScene());
        // No tag has index 7, so any change of the selection by the add would show.
        w.SelectedIndex = 7;
        w.cmdTag->click();
        QCOMPARE(w.TagCount, qint16(1));
        QCOMPARE(w.SelectedIndex, qint16(7));  // Add Tag leaves the selection
        QLabel* g = w.lblTag[1];
        QCOMPARE(g->text(), QStringLiteral("TAG"));
        QCOMPARE(g->property("Tag").toString(), QStringLiteral("TAG"));
        // The label at index 0 is the pattern for new tags and not a tag of the scene.
        QCOMPARE(g->font(), w.lblTag[0]->font());
        QCOMPARE(f.PlaceOf(g), QPointF(10, 10));
        QVERIFY(!g->isHidden());
        const Scene& s = f.Current();
        QCOMPARE(s.TagBound(), 1);
        // The label stands at (10, 10), but the record says "not placed", so scrolling and zooming
        // leave the tag there until it gets a place of its own.
        QCOMPARE(s.lblTagStartLeft[1], NotPlaced);
        QCOMPARE(s.lblTagStartTop[1], NotPlaced);
        QVERIFY(s.TagVisible[1]);
        // Index 0 is unused here too, so one tag makes two entries.
        QCOMPARE(s.TagToolTip.size(), 2);
    }

    void addTakesTheFirstDeletedTagAgain()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        // Deleted but with its old words and tip, to show that neither comes back when the index
        // is used again.
        AddTagTo(s, "old words", NotPlaced, NotPlaced, false, "old tip");
        AddTagTo(s, "second", 500, 600);
        frmMain& w = f.Show(s);
        w.mnuAddTag->trigger();
        // Still two: the add filled index 1 and made no third tag.
        QCOMPARE(w.TagCount, qint16(2));
        QVERIFY(!w.lblTag[1]->isHidden());
        QCOMPARE(w.lblTag[1]->text(), QStringLiteral("TAG"));
        QCOMPARE(w.lblTag[1]->toolTip(), QString());
        QCOMPARE(f.PlaceOf(w.lblTag[1]), QPointF(10, 10));
        const Scene& r = f.Current();
        QVERIFY(r.TagVisible[1]);
        // The record keeps an empty caption; "TAG" is only what the label shows for it.
        QCOMPARE(r.TagVerbage[1], QString());
        QCOMPARE(r.TagToolTip[1], QString());
        QCOMPARE(r.lblTagStartLeft[1], NotPlaced);
        QCOMPARE(r.lblTagStartLeft[2], qint16(500));
        QCOMPARE(r.lblTagStartTop[2], qint16(600));
    }

    void editTagThroughTheEditPanel()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddTagTo(s, "", NotPlaced, NotPlaced);
        frmMain& w = f.Show(s);
        w.SelectedIndex = 1;
        w.mnuEdit->trigger();
        QVERIFY(!w.frmSceneSave->isHidden());
        QVERIFY(!w.cmdEditTag->isHidden() && !w.cmdCancel->isHidden());
        QCOMPARE(w.Panel->DefaultButton(), w.cmdEditTag);
        QCOMPARE(w.txtSceneSave->toPlainText(), QString());
        QVERIFY(!w.lblSceneName->isHidden());
        QCOMPARE(w.lblSceneName->text(), QStringLiteral("Enter Tag Text. Tag will autosize."));
        QVERIFY(!w.cmdTag->isEnabled());

        // Measured before the edit, as the label resizes itself when its text changes.
        const double tagWidth = w.TwipsOf(w.lblTag[1]).width();
        w.txtSceneSave->setPlainText(QStringLiteral("main isolating switch"));
        w.cmdEditTag->click();
        QCOMPARE(w.lblTag[1]->text(), QStringLiteral("main isolating switch"));
        QVERIFY(w.TwipsOf(w.lblTag[1]).width() > tagWidth);  // the label sized itself
        QCOMPARE(f.Current().TagVerbage[1], QStringLiteral("main isolating switch"));
        QVERIFY(w.frmSceneSave->isHidden());
        QVERIFY(w.cmdEditTag->isHidden());
        // Never dropped: it is now placed where it stands, and follows scrolling.
        QCOMPARE(f.Current().lblTagStartLeft[1], qint16(10));
        QCOMPARE(f.Current().lblTagStartTop[1], qint16(10));
        // Zoom is 0, so the tag moves by the bar's value alone: 10 - 100 = -90. A tag still not
        // placed would stay at 10.
        w.hsbMovePicHoriz->setValue(100);
        QCOMPARE(f.PlaceOf(w.lblTag[1]).x(), -90.0);

        // An empty caption leaves an empty label; the next display shows "TAG".
        w.mnuEdit->trigger();
        // The panel opens with an empty box, not with the present caption, so pressing the button
        // without typing stores an empty one.
        w.cmdEditTag->click();
        QCOMPARE(w.lblTag[1]->text(), QString());
        QCOMPARE(f.Current().TagVerbage[1], QString());
        w.Canvas->ShowScene();
        QCOMPARE(w.lblTag[1]->text(), QStringLiteral("TAG"));
    }

    void tagToolTipAndCancel()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddTagTo(s, "pump", 100, 100, true, "old tip");
        frmMain& w = f.Show(s);
        w.SelectedIndex = 1;
        w.mnuTagToolTip->trigger();
        QCOMPARE(w.lblSceneName->text(), QStringLiteral("Enter Tool Tip Text."));
        QCOMPARE(w.Panel->DefaultButton(), w.cmdTagToolTip);
        // The old tip is not offered for editing; what is typed replaces it whole.
        QCOMPARE(w.txtSceneSave->toPlainText(), QString());
        w.txtSceneSave->setPlainText(QStringLiteral("not this"));
        w.cmdCancel->click();
        QVERIFY(w.frmSceneSave->isHidden());
        QVERIFY(w.lblSceneName->isHidden());
        QCOMPARE(w.lblTag[1]->toolTip(), QStringLiteral("old tip"));
        // Cancel also empties the box, so the dropped text cannot turn up in the next edit.
        QCOMPARE(w.txtSceneSave->toPlainText(), QString());

        w.mnuTagToolTip->trigger();
        w.txtSceneSave->setPlainText(QStringLiteral("drive pump"));
        // Enter in the text presses the panel's default button.
        QTest::keyClick(w.txtSceneSave, Qt::Key_Return);
        QCOMPARE(w.lblTag[1]->toolTip(), QStringLiteral("drive pump"));
        QCOMPARE(f.Current().TagToolTip[1], QStringLiteral("drive pump"));
        // The tag had a place already, so the edit leaves it; only a tag not yet placed is given
        // one.
        QCOMPARE(f.Current().lblTagStartLeft[1], qint16(100));
    }

    void deleteTag()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddTagTo(s, "pump", 100, 100, true, "tip");
        frmMain& w = f.Show(s);
        w.SelectedIndex = 1;
        w.mnuDeleteTag->trigger();
        QVERIFY(w.lblTag[1]->isHidden());
        // Deleting does not lower the count, as the entry stays in the arrays and the tags after
        // it keep their indexes.
        QCOMPARE(w.TagCount, qint16(1));
        QVERIFY(!f.Current().TagVisible[1]);
        QCOMPARE(f.Current().lblTagStartLeft[1], NotPlaced);
        QCOMPARE(f.Current().lblTagStartTop[1], NotPlaced);
        // The words stay in the record until an add takes this index and clears them.
        QCOMPARE(f.Current().TagVerbage[1], QStringLiteral("pump"));
    }

    void mouseReleaseSelectsAndRightShowsTheMenu()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddTagTo(s, "a", 100, 100);
        AddTagTo(s, "b", 900, 100);
        frmMain& w = f.Show(s);
        w.show();
        // The display leaves the last tag loaded, 2, selected. Without this reset the first check
        // below would pass even if the release did nothing.
        w.SelectedIndex = 0;
        QTest::mouseRelease(w.lblTag[2], Qt::MiddleButton);
        QCOMPARE(w.SelectedIndex, qint16(2));
        QVERIFY(!w.mnuTag->isVisible());
        QTest::mouseRelease(w.lblTag[1], Qt::RightButton);
        QCOMPARE(w.SelectedIndex, qint16(1));
        // This line is reached only if the menu opens without waiting; a menu run with exec()
        // would hold the test until it was closed.
        QVERIFY(w.mnuTag->isVisible());
        // Closed by hand, so that the check in viewer mode does not see this menu.
        w.mnuTag->hide();

        // In the viewer tags have no menu, but still become the selected one.
        w.ViewerMode = true;
        QTest::mouseRelease(w.lblTag[2], Qt::RightButton);
        QCOMPARE(w.SelectedIndex, qint16(2));
        QVERIFY(!w.mnuTag->isVisible());
    }
};

QUORVANE_TEST(TagsTest)
#include "TagsTest.moc"
