/*
 * Drives the arrow commands of the main window and checks that three things stay in step: the
 * arrow widgets, the parallel arrow arrays of the current scene, and the defaults for new arrows.
 * A slot puts arrows into a Scene where it needs them, shows it through CanvasFixture, sets
 * SelectedIndex when a command needs a target, triggers a menu item, button or controller call,
 * and then reads both widget and record. Places and sizes are in twips. Entry 0 of the arrays is
 * not an arrow, so the first arrow has index 1.
 */
#include <QFile>
#include <QTest>

#include "CanvasFixture.h"
#include "TestRegistry.h"

using namespace quorvane;
using namespace quorvane::test;

// Each slot builds its own CanvasFixture, so an icon file removed or a default changed in one slot
// does not reach the next.
class ArrowCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void addMakesAnUnplacedArrowInTheDefaults()
    {
        CanvasFixture f;
        frmMain& w = f.Show(f.PictureScene());
        w.mnuAddArrow->trigger();
        QCOMPARE(w.ArrowCount, qint16(1));
        QCOMPARE(w.SelectedIndex, qint16(1));
        QCOMPARE(f.PlaceOf(w.imgArrow[1]), QPointF(10, 10));
        // 480 twips are the icon's 32 pixels at 15 twips each. The 200% default further down
        // doubles this to 960.
        QCOMPARE(w.TwipsOf(w.imgArrow[1]).size(), QSizeF(480, 480));
        // isHidden() reads the widget's own flag, so the check does not depend on the window being
        // on screen. isVisible() would also need every ancestor to be shown.
        QVERIFY(!w.imgArrow[1]->isHidden());
        QCOMPARE(f.IconOf(1), QStringLiteral("red right arrow.ico"));
        const Scene& s = f.Current();
        QCOMPARE(s.ArrowBound(), 1);
        // The widget already sits at (10, 10), yet the record says NotPlaced: adding an arrow does
        // not count as placing it.
        QCOMPARE(s.ArrowStartLeftArray[1], NotPlaced);
        QCOMPARE(s.ArrowStartTopArray[1], NotPlaced);
        QCOMPARE(s.ArrowColorArray[1], QStringLiteral("Red"));
        QCOMPARE(s.ArrowDirectionArray[1], QStringLiteral("Right"));
        QCOMPARE(s.ArrowSizeArray[1], QStringLiteral("100%"));
        QVERIFY(s.ArrowVisible[1]);
        // One arrow gives two entries, because entry 0 is there before any arrow is added.
        QCOMPARE(s.ArrowText.size(), 2);

        // New defaults apply to arrows added afterwards only.
        w.mnuArrowGreen->trigger();
        w.mnuDefault200->trigger();
        // The button adds an arrow just as the menu item did, so both routes must pick up the new
        // defaults.
        w.cmdAddArrow->click();
        QCOMPARE(f.IconOf(1), QStringLiteral("red right arrow.ico"));
        QCOMPARE(f.IconOf(2), QStringLiteral("green right arrow.ico"));
        QCOMPARE(w.TwipsOf(w.imgArrow[2]).size(), QSizeF(960, 960));
        QCOMPARE(f.Current().ArrowSizeArray[2], QStringLiteral("200%"));
        QCOMPARE(f.Current().ArrowColorArray[1], QStringLiteral("Red"));
    }

    void addTakesTheFirstDeletedArrowAgain()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Left = 300, .Top = 300});
        // This deleted arrow differs from the defaults in colour, direction, size, blinking and
        // text, so any field that reuse forgets to reset shows up in the checks below.
        AddArrowTo(s, {.Colour = "Blue",
                       .Direction = "Up",
                       .Size = "75%",
                       .Left = NotPlaced,
                       .Top = NotPlaced,
                       .Blinking = true,
                       .Visible = false,
                       .Text = "old"});
        // A second deleted arrow, so that the test can tell the first free one from the last:
        // arrow 2 must come back and arrow 3 must stay hidden.
        AddArrowTo(s, {.Visible = false});
        frmMain& w = f.Show(s);
        w.mnuDefault125->trigger();
        // The items show the session's default, however often they are chosen.
        QVERIFY(w.mnuDefault125->isChecked() && !w.mnuDefault100->isChecked());
        // Triggering a lone checkable action twice would untick it again. The second trigger
        // proves that the tick follows DefaultArrowColor and does not simply flip.
        w.mnuArrowGreen->trigger();
        w.mnuArrowGreen->trigger();
        QCOMPARE(w.DefaultArrowColor, QStringLiteral("Green"));
        QVERIFY(w.mnuArrowGreen->isChecked() && !w.mnuArrowRed->isChecked());
        w.mnuArrowRed->trigger();
        w.SelectedIndex = 1;
        w.Canvas->ArrowCommand(ArrowAction::Add);
        // The count covers deleted arrows too: it was 3 before the command, and taking arrow 2
        // again must not make it 4.
        QCOMPARE(w.ArrowCount, qint16(3));
        QCOMPARE(w.SelectedIndex, qint16(1));  // reuse leaves the selection alone
        QVERIFY(!w.imgArrow[2]->isHidden());
        QVERIFY(w.imgArrow[3]->isHidden());
        // 125% of 480 twips is 600. The place is the starting corner for new arrows, whatever the
        // arrow had before its deletion.
        QCOMPARE(w.TwipsOf(w.imgArrow[2]), QRectF(10, 10, 600, 600));
        QCOMPARE(f.IconOf(2), QStringLiteral("red right arrow.ico"));
        QCOMPARE(w.imgArrow[2]->toolTip(), QString());
        const Scene& r = f.Current();
        QCOMPARE(r.ArrowDirectionArray[2], QStringLiteral("Right"));
        QCOMPARE(r.ArrowColorArray[2], QStringLiteral("Red"));
        QCOMPARE(r.ArrowSizeArray[2], QStringLiteral("125%"));
        QVERIFY(!r.ArrowBlinkingArray[2]);
        QVERIFY(r.ArrowVisible[2]);
        QCOMPARE(r.ArrowText[2], QString());
        QCOMPARE(r.ArrowStartLeftArray[2], NotPlaced);
        // The visible arrow before the reused one keeps its stored place, so the reset touched
        // index 2 and not its neighbour.
        QCOMPARE(r.ArrowStartLeftArray[1], qint16(300));
    }

    void colourAndDirectionCommands()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Left = 1000, .Top = 400});
        frmMain& w = f.Show(s);
        w.SelectedIndex = 1;
        // The rows build on each other and must keep their order. Each one changes either colour
        // or direction and expects the other to carry over from the row before: green right,
        // turned up, gives green up, which made blue gives blue up.
        const struct {
            QAction* item;
            const char* icon;
            const char* colour;
            const char* direction;
        } steps[] = {
            {w.mnuGreen, "green right arrow.ico", "Green", "Right"},
            {w.mnuRotateArrowUp, "green up arrow.ico", "Green", "Up"},
            {w.mnuBlue, "blue up arrow.ico", "Blue", "Up"},
            {w.mnuRotateArrowLeft, "blue left arrow.ico", "Blue", "Left"},
            {w.mnuYellow, "yellow left arrow.ico", "Yellow", "Left"},
            {w.mnuRotateArrowDown, "yellow down arrow.ico", "Yellow", "Down"},
            {w.mnuRed, "red down arrow.ico", "Red", "Down"},
            {w.mnuRotateArrowRight, "red right arrow.ico", "Red", "Right"},
        };
        for (const auto& step : steps) {
            step.item->trigger();
            QCOMPARE(f.IconOf(1), QString::fromLatin1(step.icon));
            // IconOf reads a file name kept as a property, while this looks at the pixels shown,
            // so a name updated without its picture is caught.
            QCOMPARE(f.ShownColour(1),
                     IconColour(QString::fromLatin1(step.icon).section(' ', 0, 0)));
            QCOMPARE(f.Current().ArrowColorArray[1], QString::fromLatin1(step.colour));
            QCOMPARE(f.Current().ArrowDirectionArray[1], QString::fromLatin1(step.direction));
            // At zoom 0 turning keeps the corner and the stored place.
            QCOMPARE(f.PlaceOf(w.imgArrow[1]), QPointF(1000, 400));
            QCOMPARE(f.Current().ArrowStartLeftArray[1], qint16(1000));
            QCOMPARE(f.Current().ArrowStartTopArray[1], qint16(400));
        }
    }

    void turningAtAZoomStoresThePlaceForTheNewTip()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        // Zoom 5 means a scale of (10 + 5) / 10 = 1.5. The picture grows but the arrow does not,
        // so the place on screen has to be worked out from the arrow's tip.
        s.ZoomBuffer = 5;
        AddArrowTo(s, {.Left = 1000, .Top = 400});
        frmMain& w = f.Show(s);
        // The right arrow's tip is at (480, 240) within its square. Stored (1000, 400) puts the
        // tip at (1480, 640), which times 1.5 is (2220, 960); taking the tip offset off again
        // gives (1740, 720).
        QCOMPARE(f.PlaceOf(w.imgArrow[1]), QPointF(1740, 720));
        w.SelectedIndex = 1;
        w.mnuRotateArrowUp->trigger();
        // Corner stays at (1740, 720); the up tip is at (240, 0):
        // ((17400 - 5 x 240) / 15, (7200 - 0) / 15) = (1080, 480).
        QCOMPARE(f.PlaceOf(w.imgArrow[1]), QPointF(1740, 720));
        QCOMPARE(f.Current().ArrowStartLeftArray[1], qint16(1080));
        QCOMPARE(f.Current().ArrowStartTopArray[1], qint16(480));
        // The colour items store nothing.
        w.mnuGreen->trigger();
        QCOMPARE(f.Current().ArrowStartLeftArray[1], qint16(1080));
    }

    void sizeCommandsKeepTheCorner()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Left = 1000, .Top = 400});
        frmMain& w = f.Show(s);
        w.SelectedIndex = 1;
        // The arrow starts at 100%, so that size comes last; as the first row it would pass even
        // if the command did nothing.
        const struct {
            QAction* item;
            double side;
            const char* text;
        } sizes[] = {{w.mnu75, 360, "75%"},
                     {w.mnu125, 600, "125%"},
                     {w.mnu200, 960, "200%"},
                     {w.mnu100, 480, "100%"}};
        for (const auto& size : sizes) {
            size.item->trigger();
            // The full rectangle is compared, so a resize about the centre or the tip would fail:
            // only width and height may change.
            QCOMPARE(w.TwipsOf(w.imgArrow[1]), QRectF(1000, 400, size.side, size.side));
            QCOMPARE(f.Current().ArrowSizeArray[1], QString::fromLatin1(size.text));
            QCOMPARE(f.Current().ArrowStartLeftArray[1], qint16(1000));
        }
    }

    void deleteHidesAndMarksNotPlaced()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Colour = "Green", .Left = 1000, .Top = 400, .Text = "keep"});
        frmMain& w = f.Show(s);
        w.SelectedIndex = 1;
        w.mnuDeleteArrow->trigger();
        QVERIFY(w.imgArrow[1]->isHidden());
        // Deleting keeps the slot and the count. Removing the entry instead would shift the
        // indexes of later arrows and leave nothing for the add command to take again.
        QCOMPARE(w.ArrowCount, qint16(1));
        QVERIFY(!f.Current().ArrowVisible[1]);
        QCOMPARE(f.Current().ArrowStartLeftArray[1], NotPlaced);
        QCOMPARE(f.Current().ArrowStartTopArray[1], NotPlaced);
        // Colour and text outlive the deletion. Clearing them is left to the add command, which
        // resets the fields when it takes the slot again.
        QCOMPARE(f.Current().ArrowColorArray[1], QStringLiteral("Green"));
        QCOMPARE(f.Current().ArrowText[1], QStringLiteral("keep"));
    }

    // Black first, then colour, every arrow in the same phase; hidden arrows
    // blink too; turning blinking off shows the colour at once.
    void blinking()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Colour = "Blue", .Direction = "Up", .Blinking = true});
        AddArrowTo(s, {.Colour = "Green", .Direction = "Left"});
        AddArrowTo(s, {.Colour = "Red", .Direction = "Down", .Blinking = true, .Visible = false});
        frmMain& w = f.Show(s);
        w.SelectedIndex = 2;
        // The item works as a toggle on the selected arrow: this trigger turns blinking on for
        // arrow 2, and the one near the end turns it off.
        w.mnublinking->trigger();
        QVERIFY(f.Current().ArrowBlinkingArray[2]);
        QCOMPARE(f.IconOf(2), QStringLiteral("green left arrow.ico"));  // changes at the tick

        // Blink() is one tick of the blink timer. Calling it directly steps through the phases
        // without waiting for real time.
        w.Canvas->Blink();
        QCOMPARE(f.IconOf(1), QStringLiteral("black up arrow.ico"));
        QCOMPARE(f.IconOf(2), QStringLiteral("black left arrow.ico"));
        QCOMPARE(f.IconOf(3), QStringLiteral("black down arrow.ico"));
        QCOMPARE(f.ShownColour(1), IconColour("black"));
        w.Canvas->Blink();
        // Blue is asked for as "Blue up arrow.ico" and still found.
        QCOMPARE(f.IconOf(1), QStringLiteral("blue up arrow.ico"));
        QCOMPARE(f.ShownColour(1), IconColour("blue"));
        QCOMPARE(f.IconOf(2), QStringLiteral("green left arrow.ico"));
        QCOMPARE(f.IconOf(3), QStringLiteral("red down arrow.ico"));
        // This third tick puts the arrows back into the black phase, which the next step needs:
        // turned off in the colour phase, the arrow would look right even if nothing restored its
        // icon.
        w.Canvas->Blink();
        QCOMPARE(f.IconOf(2), QStringLiteral("black left arrow.ico"));

        // Off in the black phase: coloured at once, and no longer blinking.
        w.SelectedIndex = 2;
        w.mnublinking->trigger();
        QVERIFY(!f.Current().ArrowBlinkingArray[2]);
        QCOMPARE(f.IconOf(2), QStringLiteral("green left arrow.ico"));
        // Two ticks cover both phases, so an arrow still in the blinking set would have turned
        // black on one of them.
        w.Canvas->Blink();
        w.Canvas->Blink();
        QCOMPARE(f.IconOf(2), QStringLiteral("green left arrow.ico"));
        // Arrows 1 and 3 are still blinking, so turning off arrow 2 must not stop the timer they
        // share.
        QVERIFY(w.Timer1->isActive());
    }

    void blinkingArrowOfUnknownColourKeepsItsIcon()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Blinking = true});
        frmMain& w = f.Show(s);
        // The colour is changed in the live record after the scene is shown, so the scene is
        // displayed with a valid colour and only the blinking meets the unknown one.
        f.Current().ArrowColorArray[1] = QStringLiteral("Purple");
        w.Canvas->Blink();
        QCOMPARE(f.IconOf(1), QStringLiteral("black right arrow.ico"));
        // This is the colour tick. No icon name comes out for Purple, so the arrow stays black
        // instead of losing its picture.
        w.Canvas->Blink();
        QCOMPARE(f.IconOf(1), QStringLiteral("black right arrow.ico"));
    }

    void missingIconChangesNothing()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Left = 10, .Top = 10});
        frmMain& w = f.Show(s);
        // remove() returns false for a file that is not there, so QVERIFY also guards against a
        // misspelt name that would make the test pass for nothing.
        QVERIFY(QFile::remove(f.Folder.File(QStringLiteral("arrows/green right arrow.ico"))));
        QVERIFY(QFile::remove(f.Folder.File(QStringLiteral("arrows/red up arrow.ico"))));
        w.SelectedIndex = 1;
        w.mnuGreen->trigger();
        w.mnuRotateArrowUp->trigger();
        // The record is checked along with the widget: a command whose icon cannot be loaded must
        // not store the new colour or direction, or the two would disagree from then on.
        QCOMPARE(f.IconOf(1), QStringLiteral("red right arrow.ico"));
        QCOMPARE(f.ShownColour(1), IconColour("red"));
        QCOMPARE(f.Current().ArrowColorArray[1], QStringLiteral("Red"));
        QCOMPARE(f.Current().ArrowDirectionArray[1], QStringLiteral("Right"));
    }

    void selectorsOutsideTheTableOrTheArrowsDoNothing()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Left = 10, .Top = 10});
        frmMain& w = f.Show(s);
        // This is a copy, not a reference. Current() returns the live record, and comparing that
        // with itself would always succeed.
        const Scene before = f.Current();
        w.SelectedIndex = 1;
        w.Canvas->ArrowCommand(ArrowAction(11));
        w.Canvas->ArrowCommand(ArrowAction(-1));
        // A selection left over from a tag beyond the arrows.
        w.SelectedIndex = 5;
        // There is one arrow and the selection is 5, so each of these commands has to check the
        // index before it touches the arrays.
        for (qint16 k = 1; k <= 10; ++k)
            w.Canvas->ArrowCommand(ArrowAction(k));
        w.mnu200->trigger();
        QCOMPARE(f.Current(), before);
        QCOMPARE(w.ArrowCount, qint16(1));
    }

    void rightButtonReleaseShowsTheArrowsMenu()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Left = 10, .Top = 10});
        AddArrowTo(s, {.Left = 900, .Top = 10});
        frmMain& w = f.Show(s);
        // isVisible() is checked below, so this slot puts the window on screen.
        w.show();
        w.SelectedIndex = 1;
        // The left button must neither move the selection nor open the menu, though it is released
        // on the same arrow as the right button afterwards.
        QTest::mouseRelease(w.imgArrow[2], Qt::LeftButton);
        QCOMPARE(w.SelectedIndex, qint16(1));
        QVERIFY(!w.mnuArrows->isVisible());
        // The release selects arrow 2 before the menu is used, so that the menu's commands act on
        // the arrow under the mouse and not on arrow 1.
        QTest::mouseRelease(w.imgArrow[2], Qt::RightButton);
        QCOMPARE(w.SelectedIndex, qint16(2));
        QVERIFY(w.mnuArrows->isVisible());
        // Closes the popup, which would otherwise still be open when the fixture takes the window
        // down.
        w.mnuArrows->hide();
    }

    void arrowToolTipThroughTheEditPanel()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Left = 10, .Top = 10, .Text = "old tip"});
        frmMain& w = f.Show(s);
        w.SetCommandAvailability(true, true);
        w.SelectedIndex = 1;
        // The edit panel is shared with saving scenes. Opening it for a tool tip swaps the buttons
        // and the default button, and disables the add command until it closes.
        w.mnuarrowtext->trigger();
        QVERIFY(!w.frmSceneSave->isHidden());
        QVERIFY(!w.cmdArrowText->isHidden() && !w.cmdCancel->isHidden());
        QVERIFY(w.cmdSaveScene->isHidden() && w.cmdSearch->isHidden());
        QCOMPARE(w.Panel->DefaultButton(), w.cmdArrowText);
        QCOMPARE(w.txtSceneSave->toPlainText(), QStringLiteral("old tip"));
        // The old text comes up selected, so typing replaces it at once.
        QCOMPARE(w.txtSceneSave->textCursor().selectedText(), QStringLiteral("old tip"));
        QVERIFY(!w.mnuAddArrow->isEnabled());

        // Cancel changes nothing.
        w.cmdCancel->click();
        QVERIFY(w.frmSceneSave->isHidden());
        QCOMPARE(f.Current().ArrowText[1], QStringLiteral("old tip"));

        // Opens the panel again after the cancel, which also shows that cancelling left it usable.
        w.mnuarrowtext->trigger();
        w.txtSceneSave->setPlainText(QStringLiteral("outlet valve"));
        w.cmdArrowText->click();
        QCOMPARE(w.imgArrow[1]->toolTip(), QStringLiteral("outlet valve"));
        QCOMPARE(f.Current().ArrowText[1], QStringLiteral("outlet valve"));
        QVERIFY(w.frmSceneSave->isHidden());
        // Closing has to put back the buttons for saving a scene, or the next use of the panel
        // would find the tool tip's button in their place.
        QVERIFY(w.cmdArrowText->isHidden());
        QVERIFY(!w.cmdSaveScene->isHidden());
        QCOMPARE(w.Panel->DefaultButton(), w.cmdSaveScene);
        QVERIFY(w.mnuAddArrow->isEnabled());
    }
};

// The .moc include that follows has to stay: the class uses Q_OBJECT inside a .cpp file, and its
// meta-object code is compiled from there.
QUORVANE_TEST(ArrowCommandsTest)
#include "ArrowCommandsTest.moc"
