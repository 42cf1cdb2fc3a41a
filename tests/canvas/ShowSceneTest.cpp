/*
 * Displays prepared scene records in the main window and checks both the window and the record
 * afterwards: where the picture, arrows and tags stand, what the bars, text and timer hold, and
 * what happens when the picture cannot be read. A display test takes a record from the fixture,
 * changes it and passes it to Show; f.Current() is then the record in use, which the display may
 * have corrected. Answers to file dialogs must be queued on f.Plat before Show, because the
 * display asks for them while it runs. A function ending in _data supplies the rows for the test
 * of the same name.
 */
#include <QBuffer>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

#include "CanvasFixture.h"
#include "TestRegistry.h"
#include "canvas/PictureFiles.h"
#include "pictures/PictureListController.h"
#include "scenes/SceneTextsController.h"

using namespace quorvane;
using namespace quorvane::test;

class ShowSceneTest : public QObject {
    Q_OBJECT
private slots:
    // Elements stand where the coordinate model puts them, for any zoom and
    // scroll; elements not yet placed stand at their fixed places.
    void placesElementsByTheModel_data()
    {
        // A place is stored + 0.1 x zoom x (stored + offset) - bar value. The offset is (480, 240)
        // for this arrow, the middle of its right edge, and (250, 120) for a tag, so an element
        // grows away from that anchor and not from its corner.
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("horiz");
        QTest::addColumn<int>("vert");
        QTest::addColumn<QPointF>("arrow");
        QTest::addColumn<QPointF>("tag");
        // Arrow: 100 % right stored at (1000, 400); tag stored at (752, 680).
        QTest::newRow("zoom 0") << 0 << 0 << 0 << QPointF(1000, 400) << QPointF(752, 680);
        QTest::newRow("zoom 5: 1000 + 0.5 x 1480, 400 + 0.5 x 640")
            << 5 << 0 << 0 << QPointF(1740, 720) << QPointF(1253, 1080);
        // The scroll is subtracted last and is not scaled: 1000 + 0.3 x 1480 - 500 = 944 and 752 +
        // 0.3 x 1002 - 500 = 552.6.
        QTest::newRow("zoom 3, scrolled")
            << 3 << 500 << 200 << QPointF(944, 392) << QPointF(552.6, 720);
        // Below zero the same formula pulls elements in: 1000 - 0.2 x 1480 = 704 and 752 - 0.2 x
        // 1002 = 551.6.
        QTest::newRow("zoom -2") << -2 << 0 << 0 << QPointF(704, 272) << QPointF(551.6, 520);
    }
    void placesElementsByTheModel()
    {
        QFETCH(int, zoom);
        QFETCH(int, horiz);
        QFETCH(int, vert);
        QFETCH(QPointF, arrow);
        QFETCH(QPointF, tag);
        CanvasFixture f;
        Scene s = f.PictureScene();
        s.ZoomBuffer = qint16(zoom);
        s.HorizValue = horiz;
        s.VertValue = qint16(vert);
        // The record holds the picture's corner as well as the bar values. A display restores each
        // as stored and derives neither from the other, so they have to agree here.
        s.Image1Left = qint16(-horiz);
        s.Image1Top = qint16(-vert);
        AddArrowTo(s, {.Left = 1000, .Top = 400});
        AddArrowTo(s, {.Colour = "Green"});  // not placed
        AddTagTo(s, "", 752, 680);
        AddTagTo(s, "valve", NotPlaced, NotPlaced);
        frmMain& w = f.Show(s);

        // Index 0 is not an element of the scene; the first arrow or tag added to the record has
        // index 1.
        QCOMPARE(f.PlaceOf(w.imgArrow[1]), arrow);
        QCOMPARE(f.PlaceOf(w.lblTag[1]), tag);
        QCOMPARE(f.PlaceOf(w.imgArrow[2]), QPointF(120, 0));
        QCOMPARE(f.PlaceOf(w.lblTag[2]), QPointF(10, 10));
        // One zoom step is a tenth of the natural size, so zoom -2 makes the picture 0.8 x 9600 =
        // 7680 twips wide. PictureWidth and PictureHeight keep the natural size at every zoom.
        const double factor = 1 + 0.1 * zoom;
        QCOMPARE(w.TwipsOf(w.Image1), QRectF(-horiz, -vert, 9600 * factor, 7200 * factor));
        QCOMPARE(w.PictureWidth, 9600.f);
        QCOMPARE(w.PictureHeight, 7200.f);
        // The replay changed neither the record nor the bars.
        QCOMPARE(f.Current().ZoomBuffer, qint16(zoom));
        QCOMPARE(w.hsbMovePicHoriz->value(), horiz);
        QCOMPARE(w.hsbMovePicVert->value(), vert);
        // Both flags mark a display in progress. If one stayed set, later scrolling by the user
        // would be taken for part of the replay.
        QVERIFY(!w.Canvas->Replaying() && !w.ShowingScene);
        QVERIFY(!w.Picture2->isHidden());
        QVERIFY(!f.Plat.Busy);
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    void rebuildsElementsFromTheRecord()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Colour = "Blue",
                       .Direction = "Up",
                       .Size = "200%",
                       .Left = 50,
                       .Top = 60,
                       .Text = "inlet"});
        // None of these three texts is a known one, so the display has to fall back to Yellow,
        // Right and 100% and still load the arrow.
        AddArrowTo(s, {.Colour = "Purple", .Direction = "North", .Size = "", .Left = 5, .Top = 6});
        AddArrowTo(s, {.Colour = "Green", .Visible = false});
        AddTagTo(s, "", 100, 100, true, "the valve");
        AddTagTo(s, "gone", NotPlaced, NotPlaced, false);
        frmMain& w = f.Show(s);
        // A second display replaces the elements instead of adding to them.
        w.Canvas->ShowScene();

        QCOMPARE(w.ArrowCount, qint16(3));
        QCOMPARE(w.TagCount, qint16(2));
        // One more than the count, for the entry at index 0. If the second display had added to
        // the first, the sizes would be 7 and 5.
        QCOMPARE(w.imgArrow.size(), 4);
        QCOMPARE(w.lblTag.size(), 3);
        QCOMPARE(w.SelectedIndex, qint16(2));  // the last tag loaded

        QCOMPARE(f.IconOf(1), QStringLiteral("blue up arrow.ico"));
        // 200% of the 480 twips an arrow measures at 100%.
        QCOMPARE(w.TwipsOf(w.imgArrow[1]).size(), QSizeF(960, 960));
        QCOMPARE(w.imgArrow[1]->toolTip(), QStringLiteral("inlet"));
        // Unknown texts are shown and stored in their normal form.
        QCOMPARE(f.IconOf(2), QStringLiteral("yellow right arrow.ico"));
        QCOMPARE(w.TwipsOf(w.imgArrow[2]).size(), QSizeF(480, 480));
        QCOMPARE(f.Current().ArrowColorArray[2], QStringLiteral("Yellow"));
        QCOMPARE(f.Current().ArrowDirectionArray[2], QStringLiteral("Right"));
        QCOMPARE(f.Current().ArrowSizeArray[2], QStringLiteral("100%"));
        // Deleted elements are loaded, hidden.
        QVERIFY(w.imgArrow[3]->isHidden());
        QVERIFY(!w.imgArrow[1]->isHidden());
        QVERIFY(w.lblTag[2]->isHidden());

        // An empty caption is shown as "TAG", so that the label can still be seen and clicked.
        QCOMPARE(w.lblTag[1]->text(), QStringLiteral("TAG"));
        QCOMPARE(w.lblTag[1]->toolTip(), QStringLiteral("the valve"));
        QCOMPARE(w.lblTag[1]->property("Tag").toString(), QStringLiteral("TAG"));
        // A deleted tag keeps its text and its index, so the numbers of the other tags do not
        // shift.
        QCOMPARE(w.lblTag[2]->text(), QStringLiteral("gone"));
        QVERIFY(!w.Timer1->isActive());
    }

    void blinkingArrowStartsTheTimer()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        AddArrowTo(s, {.Blinking = true});
        frmMain& w = f.Show(s);
        QVERIFY(w.Timer1->isActive());
        QCOMPARE(w.Timer1->interval(), 500);
        QVERIFY(f.Current().ArrowBlinkingArray[1]);
        // Right after the display the arrow still has its coloured icon, as the timer first fires
        // 500 ms later.
        QCOMPARE(f.IconOf(1), QStringLiteral("red right arrow.ico"));
    }

    void restoresScrollStateWithoutRunningHandlers()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        s.HorizMax = 2000;
        s.HorizMin = -300;
        s.HorizChange = 20;
        s.HorizValue = 700;
        s.VertMax = 1000;
        s.VertMin = -100;
        s.VertChange = 10;
        s.VertValue = 50;
        // Deliberately not at minus the values: a handled change would move it.
        s.Image1Left = 11;
        s.Image1Top = 22;
        frmMain& w = f.Show(s);
        QCOMPARE(w.hsbMovePicHoriz->maximum(), 2000);
        QCOMPARE(w.hsbMovePicHoriz->minimum(), -300);
        QCOMPARE(w.hsbMovePicHoriz->singleStep(), 20);
        // Qt clamps a bar's value to the range it has at that moment, so 700 arrives whole only if
        // the range is restored before the value.
        QCOMPARE(w.hsbMovePicHoriz->value(), 700);
        QCOMPARE(w.hsbMovePicVert->maximum(), 1000);
        QCOMPARE(w.hsbMovePicVert->value(), 50);
        QCOMPARE(w.TwipsOf(w.Image1).topLeft(), QPointF(11, 22));
        // A handled scroll sets the range from the picture, which is 9600 twips wide here; the
        // stored 2000 is kept only because no handler ran.
        QCOMPARE(f.Current().HorizMax, qint16(2000));
        QCOMPARE(w.CurrentPicturePath, f.PicturePath());

        // A value the bar cannot hold is skipped; the rest is still shown.
        s.HorizValue = 70000;
        s.VertValue = 50;
        f.Show(s);
        QCOMPARE(w.hsbMovePicHoriz->value(), 700);
        QCOMPARE(w.hsbMovePicVert->value(), 50);
        QVERIFY(!w.Picture2->isHidden());
    }

    void sceneTextAndItsFont()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        s.SceneText = QStringLiteral("first~~\nsecond");
        s.SceneTextFontName = QStringLiteral("Courier");
        s.SceneTextFontSize = QStringLiteral("14");
        s.SceneTextFontBold = QStringLiteral("True");
        // Neither True nor False: a flag that cannot be read must not keep the colour after it
        // from being applied.
        s.SceneTextFontItalic = QStringLiteral("nonsense");
        s.SceneTextFontColor = QString::number(0x0000FF);  // red as 0x00BBGGRR
        frmMain& w = f.Show(s);
        // In the record "~~" and the line feed become a carriage return and line feed; the text
        // widget reports the same break as a single line feed.
        QCOMPARE(f.Current().SceneText, QStringLiteral("first\r\nsecond"));
        QCOMPARE(w.txtOperatorMsg->toPlainText(), QStringLiteral("first\nsecond"));
        QCOMPARE(w.txtOperatorMsg->font().family(), QStringLiteral("Courier"));
        QCOMPARE(w.txtOperatorMsg->font().pointSizeF(), 14.0);
        QVERIFY(w.txtOperatorMsg->font().bold());
        QCOMPARE(w.txtOperatorMsg->textColor(), QColor(255, 0, 0));

        // An empty text takes the font dialog's font and colour.
        QFont dialogFont(QStringLiteral("Helvetica"));
        dialogFont.setPointSizeF(11);
        dialogFont.setItalic(true);
        w.SceneTexts->DialogFont = dialogFont;
        w.SceneTexts->DialogColor = QColor(0, 128, 0);
        Scene blank = f.PictureScene();
        // A font name without a text, so that Helvetica below proves the record's font is passed
        // over when the text is empty.
        blank.SceneTextFontName = QStringLiteral("Courier");
        f.Show(blank);
        QCOMPARE(w.txtOperatorMsg->font().family(), QStringLiteral("Helvetica"));
        QVERIFY(w.txtOperatorMsg->font().italic());
        QCOMPARE(w.txtOperatorMsg->textColor(), QColor(0, 128, 0));
    }

    void tutorialTakesSamplePictures()
    {
        CanvasFixture f;
        QImage sample(20, 10, QImage::Format_RGB32);
        sample.fill(Qt::white);
        sample.save(f.Folder.File(QStringLiteral("pictures/sample pictures/pic1.jpg")), "JPG");
        // Start comes before the display because the window has to know its active file when the
        // picture is looked up.
        f.Start();
        f.W().ActiveFileName = f.Folder.File(QStringLiteral("zvqs/sample zvqs/tutor.zvq"));
        Scene s = f.PictureScene();
        // This folder does not exist here. With the tutorial open, only the file name counts, and
        // pic1.jpg is taken from the sample pictures.
        s.PicName = QStringLiteral("C:\\Program Files\\Elsewhere\\pic1.jpg");
        frmMain& w = f.Show(s);
        QVERIFY(f.Plat.Messages.isEmpty());
        // 20 pixels at 15 twips each, so the sample was read. The path kept below is still the
        // record's own, not the sample's.
        QCOMPARE(w.PictureWidth, 300.f);
        QCOMPARE(w.CurrentPicturePath, s.PicName);
    }

    void emptyPictureNameShowsNoPicture()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        s.PicName.clear();
        frmMain& w = f.Show(s);
        // An empty name means a scene without a picture, not a missing file, so the user is not
        // asked to locate anything.
        QVERIFY(f.Plat.Messages.isEmpty());
        QVERIFY(w.Image1->pixmap().isNull());
        QCOMPARE(w.PictureWidth, 0.f);
    }

    void closingFileLeavesTheViewportHidden()
    {
        CanvasFixture f;
        f.Start();
        f.W().ClosingFile = true;
        frmMain& w = f.Show(f.PictureScene());
        // While a file is being closed the display stops short of its last steps: the viewport is
        // not shown again and the busy state stays on for the closing code to end.
        QVERIFY(w.Picture2->isHidden());
        QVERIFY(f.Plat.Busy);
    }

    void missingPictureLocatedOrCancelled()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        s.PicName = f.Folder.File(QStringLiteral("pictures/gone.jpg"));
        // An empty name is the answer of a cancelled dialog. The placeholder then takes the
        // picture's place, in the record too, and the picture list gains no entry.
        f.Plat.OpenFileNames.push_back(QString());
        frmMain& w = f.Show(s);
        const QString holder = f.Folder.Path() + QStringLiteral("/arrows/holder.jpg");
        QCOMPARE(f.Plat.Messages,
                 QStringList{QStringLiteral("Locate the picture file: ") + s.PicName});
        QCOMPARE(f.Plat.DialogFilters.value(0), PictureFileFilter);
        QCOMPARE(f.Current().PicName, holder);
        QCOMPARE(w.CurrentPicturePath, holder);
        QCOMPARE(w.PictureWidth, 600.f);  // the placeholder's natural size
        QCOMPARE(w.PictureHeight, 450.f);
        QCOMPARE(w.Pictures->ListWindow->lstPictureList->count(), 0);

        // The local record still names the missing file, so the next display asks again. Clearing
        // the messages first leaves just those of the second display to compare.
        f.Plat.Messages.clear();
        f.Plat.OpenFileNames.push_back(f.PicturePath());
        f.Show(s);
        QCOMPARE(f.Plat.Messages,
                 (QStringList{QStringLiteral("Locate the picture file: ") + s.PicName,
                              QStringLiteral("Reminder: To save the new location of this picture "
                                             "file be sure to save the project")}));
        QCOMPARE(f.Current().PicName, f.PicturePath());
        QCOMPARE(w.PictureWidth, 9600.f);
        // Only a picture the user has located is listed; the cancelled round before added nothing.
        QCOMPARE(w.Pictures->ListWindow->lstPictureList->count(), 1);
        QCOMPARE(w.Pictures->ListWindow->lstPictureList->item(0)->text(), f.PicturePath());
        // An answer left in the queue would mean that a display did not open the dialog it should
        // have.
        QVERIFY(f.Plat.AllUsed());
    }

    // Pictures that cannot be shown take the missing-picture path; none of them
    // may crash or make the decoder allocate what its header claims.
    void badPicturesTakeTheMissingPath_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Tells the test what to create at the path: a file with the given bytes, a folder, a FIFO
        // or a link. The bytes count only for "file".
        QTest::addColumn<QString>("make");
        QByteArray bmp;
        {
            QImage img(64, 64, QImage::Format_RGB32);
            img.fill(Qt::red);
            QBuffer buffer(&bmp);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "BMP");
        }
        // A bitmap header declaring 40000 x 40000 pixels at 32 bits.
        QByteArray huge = bmp.left(54);
        // In a bitmap file the width is at byte 18 and the height at byte 22, both little-endian.
        // The 54 bytes kept are the headers alone, so 1.6 billion pixels are declared and none
        // follow.
        qToLittleEndian<qint32>(40000, huge.data() + 18);
        qToLittleEndian<qint32>(40000, huge.data() + 22);
        QTest::newRow("0 bytes") << QByteArray() << "file";
        QTest::newRow("not a picture") << QByteArray("just some text\r\n") << "file";
        // A third of the file still holds the whole header, so the fault shows only once the
        // pixels are read.
        QTest::newRow("truncated") << bmp.left(bmp.size() / 3) << "file";
        // Overwrites the "BM" signature in a copy, leaving the size and pixels as they were.
        QTest::newRow("corrupt") << QByteArray(bmp).replace(0, 2, "ZZ") << "file";
        QTest::newRow("huge declared size") << huge << "file";
        QTest::newRow("a directory") << QByteArray() << "folder";
        // Nothing writes to this FIFO, so a plain open for reading would block and the test would
        // hang.
        QTest::newRow("a FIFO") << QByteArray() << "fifo";
        // Reads from this device never end, so reading up to the end of the file would use up
        // memory.
        QTest::newRow("a link to /dev/zero") << QByteArray() << "zero";
    }
    void badPicturesTakeTheMissingPath()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, make);
        CanvasFixture f;
        const QString path = f.Folder.File(QStringLiteral("pictures/bad.bmp"));
        // The FIFO and the link need their parent folder to exist already.
        QDir().mkpath(f.Folder.File(QStringLiteral("pictures")));
        if (make == "folder")
            QDir().mkpath(path);
        else if (make == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (make == "zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            f.Folder.Write(QStringLiteral("pictures/bad.bmp"), bytes);
        Scene s = f.PictureScene();
        s.PicName = path;
        AddArrowTo(s, {.Left = 100, .Top = 100});
        f.Plat.OpenFileNames.push_back(QString());
        frmMain& w = f.Show(s);
        // value(0) gives an empty text when there is no message, so the comparison fails where an
        // index would crash.
        QCOMPARE(f.Plat.Messages.value(0), QStringLiteral("Locate the picture file: ") + path);
        QCOMPARE(w.PictureWidth, 600.f);
        // The rest of the scene is still shown.
        QCOMPARE(w.ArrowCount, qint16(1));
        QVERIFY(!w.Picture2->isHidden());
    }

    // Every icon and picture the build lays out must pass the picture checks.
    void shippedPicturesAllRead()
    {
        const QString home = QStringLiteral(QUORVANE_BUILT_HOME);
        QStringList files;
        for (const QString& folder :
             {QStringLiteral("/arrows"), QStringLiteral("/pictures/sample pictures")}) {
            const QDir dir(home + folder);
            for (const QString& name : dir.entryList(QDir::Files))
                files << dir.filePath(name);
        }
        // Guards the loop below, which would pass without checking anything if the folders were
        // empty or in another place.
        QVERIFY(files.size() >= 25);
        for (const QString& file : files) {
            const auto image = ReadPictureFile(file);
            QVERIFY2(image && !image->isNull(), qPrintable(file));
        }
    }

    void recordsZoomBeyondTheStepsAreHeld()
    {
        CanvasFixture f;
        Scene s = f.PictureScene();
        s.ZoomBuffer = 32000;
        frmMain& w = f.Show(s);
        // The stored zoom itself is brought down to the top step, 20, so later steps start from a
        // valid one. The width follows: 1 + 0.1 x 20 = 3 times the natural size.
        QCOMPARE(f.Current().ZoomBuffer, qint16(20));
        QCOMPARE(w.TwipsOf(w.Image1).width(), 3 * 9600.0);
    }
};

// The moc output is included after the class because the code generated for Q_OBJECT needs the
// full definition.
QUORVANE_TEST(ShowSceneTest)
#include "ShowSceneTest.moc"
