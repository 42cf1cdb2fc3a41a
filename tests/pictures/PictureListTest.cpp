/*
 * Drives the picture list window and the New Path panel through the real main window, then checks
 * the rows, the preview, the messages, the scenes and the PictureNames file. A typical test writes
 * a list file, opens a project and hands Manage a lambda that works the list window. Answers and
 * file choices go into f.Plat before the click that uses them, and the messages shown collect
 * there for comparison afterwards. Expected file contents include the lines the window does not
 * show, since a rewrite has to keep them.
 */
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QtEndian>

#include <sys/stat.h>

#include "PicturesFixture.h"
#include "TestRegistry.h"
#include "canvas/CanvasController.h"
#include "canvas/PictureFiles.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

using Answer = Platform::Answer;

// Compared as a whole, line break included. One choice of several files is expected to give it
// once, however many of them are large.
const QString SizeWarning = QStringLiteral(
    "Warning:\r\nPicture size is over 800 x 800 pixels. You may not be able to scroll "
    "completely to sides of picture.");

}  // namespace

class PictureListTest : public QObject {
    Q_OBJECT
private slots:
    // The list is read once and shows only what exists; the next delete
    // writes back every other line it read; Exit outside naming only hides
    // the window.
    void listLoadsOnceAndDeleteRewritesIt()
    {
        PicturesFixture f;
        frmMain& w = f.W();
        const QString a = f.Picture("a.jpg"), b = f.Picture("b.jpg");
        // Five lines give two rows: a missing file, a blank line and a folder stay unshown. The
        // folder does exist, so existence alone is not enough to be listed.
        f.WriteList(
            {a, f.Folder.File("pictures/gone.jpg"), QString(), f.Folder.File("pictures"), b});
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"}, a)));
        const QString picBefore = w.CurrentScenes[0].PicName;
        f.Manage([&](frmPictureList& list) {
            QCOMPARE(list.windowTitle(), QStringLiteral("Picture List Organizer"));
            QCOMPARE(list.Paths(), (QStringList{a, b}));
            QCOMPARE(list.lstPictureList->currentRow(), 0);
            QVERIFY(list.cmdDisplay->isDefault());
            QVERIFY(f.PreviewShows());
            list.cmdCancelList->click();
            QVERIFY(list.isHidden());
        });
        QCOMPARE(w.CurrentScenes[0].PicName, picBefore);
        // All five lines are still there, the three unshown ones included.
        QCOMPARE(f.ListOnDisk().size(), 5);  // nothing written yet

        // The second showing reuses the list in memory, not the file.
        f.WriteList({b});
        f.Manage([&](frmPictureList& list) {
            QCOMPARE(list.Paths(), (QStringList{a, b}));
            list.cmdDelPic->click();
            QCOMPARE(list.Paths(), QStringList{b});
            // By now the file holds b alone, yet the three unshown lines come back: the rewrite
            // uses the lines kept in memory and replaces the file. Taking a out of a, gone, blank,
            // folder, b leaves exactly this order.
            const QStringList unshown{f.Folder.File("pictures/gone.jpg"), QString(),
                                      f.Folder.File("pictures")};
            QCOMPARE(f.ListOnDisk(), unshown + QStringList{b});
            list.cmdCancelList->click();
        });
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    void addPicture_data()
    {
        QTest::addColumn<QStringList>("chosen");  // files in pictures/, none = cancel
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("listed");  // file names in order
        QTest::addColumn<bool>("preview");
        QTest::newRow("cancel rewrites the list unchanged")
            << QStringList{} << QStringList{} << QStringList{"a.jpg"} << true;
        // Duplicates are kept, so the same path takes two rows and two lines in the file.
        QTest::newRow("a listed picture a second time")
            << QStringList{"a.jpg"} << QStringList{} << QStringList{"a.jpg", "a.jpg"} << true;
        QTest::newRow("1024 x 600 warns and is added")
            << QStringList{"wide.jpg"} << QStringList{SizeWarning}
            << QStringList{"a.jpg", "wide.jpg"} << true;
        QTest::newRow("800 x 800 is not over") << QStringList{"square.bmp"} << QStringList{}
                                               << QStringList{"a.jpg", "square.bmp"} << true;
        // At 24 bits this would be 16000 x 16000 x 3 = 768,000,000 bytes of pixels. The warning
        // has to come from the size in the header, without decoding.
        QTest::newRow("a header claiming 16000 x 16000: warned, added, not decoded")
            << QStringList{"giant.bmp"} << QStringList{SizeWarning}
            << QStringList{"a.jpg", "giant.bmp"} << false;
        QTest::newRow("a header claiming 40000 x 40000: no size to warn of, added, not decoded")
            << QStringList{"huge.bmp"} << QStringList{} << QStringList{"a.jpg", "huge.bmp"}
            << false;
        // Opening a FIFO for reading normally blocks until a writer turns up, so an attempt to
        // read it would hang the test instead of failing a check.
        QTest::newRow("a FIFO is added without being read")
            << QStringList{"fifo.jpg"} << QStringList{} << QStringList{"a.jpg", "fifo.jpg"}
            << false;
        // The preview belongs to the last file chosen. With giant.bmp at the end instead of
        // square.bmp it would be empty, as in the row where it is chosen alone.
        QTest::newRow("three at once, two of them large: one warning, the last one shown")
            << QStringList{"wide.jpg", "giant.bmp", "square.bmp"} << QStringList{SizeWarning}
            << QStringList{"a.jpg", "wide.jpg", "giant.bmp", "square.bmp"} << true;
        QTest::newRow("one picture twice in one choice, and a listed one: three more lines")
            << QStringList{"square.bmp", "a.jpg", "square.bmp"} << QStringList{}
            << QStringList{"a.jpg", "square.bmp", "a.jpg", "square.bmp"} << true;
    }
    // Starts from a list of one shown and one missing picture, adds the chosen files through the
    // dialog, and compares rows, selection, preview and file in that order. The special files are
    // created for each row, whether chosen or not, so the rows differ only in their data.
    void addPicture()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, listed);
        QFETCH(bool, preview);
        PicturesFixture f;
        const QString a = f.Picture("a.jpg");
        f.Picture("wide.jpg", 1024, 600);
        f.Picture("square.bmp", 800, 800);
        // Bitmap headers claiming giant pictures at 24 bits, with no pixels.
        const auto bitmapHeader = [](qint32 side) {
            // A file header of 14 bytes and an info header of 40 make 54. The zero fill covers the
            // fields not set below, among them the compression, where zero means uncompressed.
            QByteArray bmp(54, '\0');
            bmp[0] = 'B', bmp[1] = 'M';
            // Bitmap fields are little-endian whatever the host is. The pixel data is said to
            // start at byte 54, which is also the end of the file.
            qToLittleEndian<quint32>(54, bmp.data() + 10);
            qToLittleEndian<quint32>(40, bmp.data() + 14);
            // Width and height are both the claimed side. These two fields are all that differs
            // between giant.bmp and huge.bmp.
            qToLittleEndian<qint32>(side, bmp.data() + 18);
            qToLittleEndian<qint32>(side, bmp.data() + 22);
            qToLittleEndian<quint16>(1, bmp.data() + 26);
            qToLittleEndian<quint16>(24, bmp.data() + 28);
            return bmp;
        };
        f.Folder.Write(QStringLiteral("pictures/giant.bmp"), bitmapHeader(16000));
        f.Folder.Write(QStringLiteral("pictures/huge.bmp"), bitmapHeader(40000));
        // mkfifo is a POSIX call, so this test needs such a system. The encoded name is a
        // temporary that lives until the call returns, which keeps the pointer valid.
        mkfifo(QFile::encodeName(f.Folder.File("pictures/fifo.jpg")).constData(), 0600);
        f.WriteList({a, f.Folder.File("pictures/gone.jpg")});
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"})));

        QStringList chosenPaths;
        for (const QString& name : chosen)
            chosenPaths << f.Folder.File("pictures/" + name);
        // The outer list has one entry per dialog, the inner one the files picked in it. An empty
        // inner list therefore plays a cancelled dialog.
        f.Plat.OpenFileNameLists = {chosenPaths};
        f.Manage([&](frmPictureList& list) {
            list.cmdAddPic->click();
            QStringList names;
            for (const QString& p : list.Paths())
                names << QFileInfo(p).fileName();
            QCOMPARE(names, listed);
            // The last added row becomes current: three files added to one give four rows and row
            // 3. After a cancel the selection stays on row 0.
            QCOMPARE(list.lstPictureList->currentRow(), chosen.isEmpty() ? 0 : listed.size() - 1);
            QCOMPARE(f.PreviewShows(), preview);
            // The missing picture's line stays in its place, unshown.
            const QStringList kept{a, f.Folder.File("pictures/gone.jpg")};
            // Paths() begins with a, which kept already holds, so mid(1) leaves just the added
            // files. Choosing wide.jpg gives a, gone, wide on disk: new lines go behind the
            // unshown one.
            QCOMPARE(f.ListOnDisk(), kept + list.Paths().mid(1));
            list.cmdCancelList->click();
        });
        QCOMPARE(f.Plat.Messages, messages);
        // Holds for the cancelled row as well, since the dialog was opened there too.
        QCOMPARE(f.Plat.DialogFilters.last(), PictureFileFilter);
        QVERIFY(f.Plat.AllUsed());
    }

    // The preview shows the whole picture in its own shape, centred, with the
    // rest of the square left empty; it is decoded at the preview's size.
    void previewKeepsThePictureShape_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::newRow("a 4000 x 3000 phone photo") << QSize(4000, 3000);
        QTest::newRow("an upright 600 x 800") << QSize(600, 800);
        QTest::newRow("a small 40 x 30 is enlarged") << QSize(40, 30);
    }
    void previewKeepsThePictureShape()
    {
        QFETCH(QSize, picture);
        PicturesFixture f;
        const QString photo = f.Photo("photo.jpg", picture.width(), picture.height());
        f.WriteList({photo});
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"})));
        f.Manage([&](frmPictureList& list) {
            const QSize box = list.Image1->size();
            // On a screen with a pixel ratio above 1 the pixmap has more pixels than the label has
            // units. The device-independent size puts both in the same units.
            const QSize shown = list.Image1->pixmap().deviceIndependentSize().toSize();
            // As large as fits: one side fills the square, the other keeps the
            // picture's proportion to within a pixel.
            QVERIFY2(shown.width() <= box.width() && shown.height() <= box.height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
            QVERIFY(shown.width() == box.width() || shown.height() == box.height());
            // Comparing cross products avoids a division. In a 200 unit square, 4000 x 3000
            // becomes 200 x 150, and 200 x 3000 equals 150 x 4000. One unit too much in height
            // changes the difference by 4000, the longer side, hence the bound.
            QVERIFY(qAbs(qint64(shown.width()) * picture.height()
                         - qint64(shown.height()) * picture.width())
                    <= qMax(picture.width(), picture.height()));

            // Centred: the middle shows the picture, the empty band its background.
            const QImage screen = list.Image1->grab().toImage();
            const QColor background = list.Image1->palette().color(QPalette::Window);
            const QPoint middle = screen.rect().center();
            // A wide picture leaves bands above and below, an upright one at the left and right,
            // so the probe sits next to the top or the left edge. For 4:3 in a square each band is
            // an eighth of the side, well clear of that point.
            const QPoint band =
                picture.width() > picture.height() ? QPoint(middle.x(), 1) : QPoint(1, middle.y());
            QCOMPARE(screen.pixelColor(band), background);
            // Works because the test picture's colour differs from the window background. A
            // picture painted in that colour would fail here even when shown correctly.
            QVERIFY(screen.pixelColor(middle) != background);
            list.cmdCancelList->click();
        });
    }

    // A long path loses its middle to fit the list, which never scrolls
    // sideways, and its tool tip is the whole path.
    void aLongPathFitsTheListAndShowsWholeAsItsTip()
    {
        PicturesFixture f;
        // The repeated part ends in a slash, so this makes four nested folders. The path gets long
        // while each single name stays short enough for the file system.
        const QString deep = QStringLiteral("pictures/")
                             + QStringLiteral("holiday photos of the summer/").repeated(4);
        QVERIFY(QDir(f.Folder.Path()).mkpath(deep));
        const QString shortPath = f.Picture("a.jpg");
        // Picture puts its files under pictures/ itself, so the nine characters of that prefix are
        // cut off first.
        const QString longPath = f.Picture(deep.mid(9) + "pump.jpg");
        f.WriteList({shortPath, longPath});
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"})));
        f.Manage([&](frmPictureList& list) {
            // The row rectangles and the viewport width measured below need a window that has been
            // laid out.
            list.show();
            QListWidget* l = list.lstPictureList;
            // A precondition of the test: if the whole path fitted, nothing would have to be
            // shortened and the checks below would prove little.
            QVERIFY(l->fontMetrics().horizontalAdvance(longPath) > l->viewport()->width());
            for (int row = 0; row < l->count(); ++row) {
                const QRect item = l->visualItemRect(l->item(row));
                // QRect::right() is left + width - 1, so the last column of the item must be
                // strictly less than the viewport's width.
                QVERIFY(item.left() >= 0 && item.right() < l->viewport()->width());
                // Sending the event directly avoids waiting for the hover delay. sendEvent returns
                // after the event is handled, so the tip can be read on the next line.
                QHelpEvent hover(QEvent::ToolTip, item.center(),
                                 l->viewport()->mapToGlobal(item.center()));
                QApplication::sendEvent(l->viewport(), &hover);
                // The tip equals the item's own text, and after the loop that text proves to be
                // the full path. The shortening therefore belongs to the drawing and must not
                // reach the stored text, which Paths() and the file depend on.
                QCOMPARE(QToolTip::text(), l->item(row)->text());
            }
            QCOMPARE(QToolTip::text(), longPath);
            list.cmdCancelList->click();
        });
    }

    void deleteSelectsTheEntryBefore_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");  // -1: nothing
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("the first of three: the new first")
            << 3 << 0 << QStringList{"p1", "p2"} << 0;
        QTest::newRow("the third of three: the second") << 3 << 2 << QStringList{"p0", "p1"} << 1;
        QTest::newRow("the middle one: the one before") << 3 << 1 << QStringList{"p0", "p2"} << 0;
        QTest::newRow("the only one: empty, preview cleared") << 1 << 0 << QStringList{} << -1;
        QTest::newRow("nothing selected: nothing removed, file written")
            << 2 << -1 << QStringList{"p0", "p1"} << -1;
    }
    // The expected selection is the row before the deleted one, but not below 0 while rows remain:
    // 2 gives 1, 1 gives 0, 0 stays 0. An emptied list, or one with nothing selected, ends at -1.
    void deleteSelectsTheEntryBefore()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(QStringList, left);
        QFETCH(int, selectedAfter);
        PicturesFixture f;
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << f.Picture(QStringLiteral("p%1.jpg").arg(i));
        // The missing picture comes last, so it must still follow whatever is left. When the only
        // shown picture is deleted, the file keeps this line alone.
        f.WriteList(paths + QStringList{f.Folder.File("pictures/gone.jpg")});
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"})));
        f.Manage([&](frmPictureList& list) {
            // Row -1 clears the selection, and the delete that follows then has no row to act on.
            list.lstPictureList->setCurrentRow(selected);
            list.cmdDelPic->click();
            QStringList names;
            for (const QString& p : list.Paths())
                names << QFileInfo(p).completeBaseName();
            QCOMPARE(names, left);
            QCOMPARE(list.lstPictureList->currentRow(), selectedAfter);
            // The preview follows the selection: with no current row there must be no picture left
            // over from the deleted one.
            QCOMPARE(f.PreviewShows(), selectedAfter >= 0);
            QCOMPARE(f.ListOnDisk(),
                     list.Paths() + QStringList{f.Folder.File("pictures/gone.jpg")});
            list.cmdCancelList->click();
        });
    }

    // Up and Down stop at the ends and preview; other keys do not preview;
    // an empty list takes them without harm.
    void arrowKeysMoveWithinTheList()
    {
        PicturesFixture f;
        const QString p0 = f.Picture("p0.jpg"), p1 = f.Picture("p1.jpg", 50, 20);
        f.WriteList({p0, p1});
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"})));
        f.Manage([&](frmPictureList& list) {
            QListWidget* l = list.lstPictureList;
            // Which picture shows, by its shape: 4:3 or 5:2.
            const auto previewShape = [&] {
                // Ten times the width over the height, rounded: 4:3 gives 13.3 and so 13, while 50
                // x 20 gives 25. Rounding absorbs a pixel lost in scaling. Call it only while a
                // preview is showing, because an empty pixmap has height 0.
                const QSize s = list.Image1->pixmap().size();
                return qRound(10.0 * s.width() / s.height());
            };
            QTest::keyClick(l, Qt::Key_Up);
            QCOMPARE(l->currentRow(), 0);
            QCOMPARE(previewShape(), 13);
            QTest::keyClick(l, Qt::Key_Down);
            QCOMPARE(l->currentRow(), 1);
            QCOMPARE(previewShape(), 25);
            // A second Down on the last row must neither wrap to the top nor clear the selection.
            QTest::keyClick(l, Qt::Key_Down);
            QCOMPARE(l->currentRow(), 1);
            // Emptied by hand, so that a preview drawn by the Home key would be noticed. Home
            // still moves the row.
            list.Image1->setPixmap(QPixmap());
            QTest::keyClick(l, Qt::Key_Home);  // the list's own handling only
            QCOMPARE(l->currentRow(), 0);
            QVERIFY(!f.PreviewShows());
            // Two deletes empty the list, so the keys after them arrive with no current row at
            // all.
            list.cmdDelPic->click();
            list.cmdDelPic->click();
            QTest::keyClick(l, Qt::Key_Down);
            QTest::keyClick(l, Qt::Key_Up);
            QCOMPARE(l->count(), 0);
            list.cmdCancelList->click();
        });
    }

    // A picture deleted after the list was read: pressing on it removes it
    // from the list and the file.
    void pressingAVanishedPictureRemovesIt()
    {
        PicturesFixture f;
        const QString p0 = f.Picture("p0.jpg"), p1 = f.Picture("p1.jpg");
        f.WriteList({p0, p1});
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"})));
        f.Manage([&](frmPictureList& list) {
            list.show();
            // Removed only now, after the list was read. Removed earlier, p1 would not have been
            // shown and there would be no row to press.
            QVERIFY(QFile::remove(p1));
            QListWidget* l = list.lstPictureList;
            // The view receives its mouse events in the viewport, and visualItemRect uses the
            // viewport's coordinates, so the click has to go there.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                              l->visualItemRect(l->item(1)).center());
            QCOMPARE(list.Paths(), QStringList{p0});
            QCOMPARE(f.ListOnDisk(), QStringList{p0});
            // The selection falls back to the remaining picture and previews it, as after an
            // ordinary delete.
            QCOMPARE(l->currentRow(), 0);
            QVERIFY(f.PreviewShows());
            list.cmdCancelList->click();
        });
        QCOMPARE(f.Plat.Messages, QStringList{"Cannot locate the picture"});
    }

    // Display on a scene with a visible arrow asks first. Cancel keeps scene
    // and list; OK gives the picture and takes arrows and tags away. A picture
    // that cannot be read leaves the scene as it was and the window open.
    void displayAsksBeforeArrowsAreLost()
    {
        PicturesFixture f;
        frmMain& w = f.W();
        const QString old = f.Picture("old.jpg"), fresh = f.Picture("new.jpg", 300, 200);
        const QString broken = f.Folder.File("pictures/broken.jpg");
        // The file exists and is therefore listed, but its content does not decode. The failure
        // thus comes when the picture is loaded and not when the list is read.
        f.Folder.Write(QStringLiteral("pictures/broken.jpg"), "not a picture");
        f.WriteList({fresh, broken});
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"}, old)));
        w.mnuAddArrow->trigger();
        w.Canvas->AddTag();
        // One was added, yet the size is 2, because element 0 is there without any arrow. The
        // sizes of 1 at the end therefore mean that no arrow and no tag is left.
        QCOMPARE(w.imgArrow.size(), 2);
        // A full copy, so the comparison after Cancel covers the whole scene and not just its
        // picture name.
        const Scene before = w.CurrentScenes[0];

        f.Plat.Answers = {Answer::Cancel};
        f.Manage([&](frmPictureList& list) {
            list.cmdDisplay->click();
            QVERIFY(list.isHidden());
        });
        QCOMPARE(w.CurrentScenes[0], before);
        QCOMPARE(f.Plat.Messages.last(),
                 QStringLiteral("Warning, all arrow data will be lost for this scene if a new "
                                "picture is selected."));
        QCOMPARE(f.Plat.MessageButtons.last(), Platform::Buttons::OkCancel);

        // Meant for the question about the broken picture. The question comes before the file is
        // loaded, so it needs an answer even though the load then fails.
        f.Plat.Answers = {Answer::Ok};
        f.Manage([&](frmPictureList& list) {
            list.lstPictureList->setCurrentRow(1);
            list.show();
            list.cmdDisplay->click();
            QVERIFY(list.isVisible());
            QCOMPARE(f.Plat.Messages.last(),
                     QStringLiteral("Picture file not found. Press OK to continue."));
            list.lstPictureList->setCurrentRow(0);
            // The failed load left the arrow in place, so the question is asked again and needs
            // another answer. The empty queue at the end shows that it was used.
            f.Plat.Answers = {Answer::Ok};
            // A double click is the same choice.
            emit list.lstPictureList->itemDoubleClicked(list.lstPictureList->item(0));
            QVERIFY(list.isHidden());
        });
        const Scene& s = w.CurrentScenes[0];
        QCOMPARE(s.PicName, fresh);
        QCOMPARE(w.CurrentPicturePath, fresh);
        QCOMPARE(w.imgArrow.size(), 1);
        QCOMPARE(w.lblTag.size(), 1);
        QCOMPARE(s.ArrowVisible.size(), 1);
        QCOMPARE(s.TagVerbage.size(), 1);
        // The new picture starts unzoomed and unscrolled, since the old zoom and scroll values
        // applied to another picture.
        QCOMPARE(int(s.ZoomBuffer), 0);
        QCOMPARE(s.HorizValue, 0);
        QCOMPARE(int(s.VertValue), 0);
        QVERIFY(f.Plat.Answers.empty());
    }

    // The dialogs offer every kind of picture the reader takes, and only
    // those: a file of each offered name reads, a GIF is neither.
    void theFilterOffersWhatTheReaderReads()
    {
        QTemporaryDir dir;
        // The part before the first bar is the label, the rest the patterns: a filter like
        // "Pictures|*.bmp; *.jpg" gives "*.bmp" and "*.jpg". A separator other than semicolon and
        // space would break the split.
        const QStringList patterns = PictureFileFilter.section(u'|', 1).split(QStringLiteral("; "));
        QVERIFY(patterns.size() >= 4);
        // Names the format to write for each suffix, so that saving does not depend on Qt
        // recognising the suffix. A pattern added to the filter needs an entry here too, or the
        // contains check below fails.
        const QHash<QString, const char*> writers{
            {"bmp", "BMP"},  {"dib", "BMP"},   {"jpg", "JPEG"}, {"jpeg", "JPEG"},
            {"jpe", "JPEG"}, {"jfif", "JPEG"}, {"png", "PNG"},  {"ico", "ICO"}};
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QStringList offered;
        for (const QString& pattern : patterns) {
            QVERIFY2(pattern.startsWith("*."), qPrintable(pattern));
            const QString suffix = pattern.mid(2);
            offered << suffix;
            QVERIFY2(writers.contains(suffix), qPrintable(suffix));
            const QString path = dir.filePath("p." + suffix);
            QVERIFY(image.save(path, writers.value(suffix)));
            QVERIFY2(ReadPictureFile(path).has_value(), qPrintable(path));
        }
        QVERIFY(offered.contains("png"));
        const QString gif = dir.filePath("p.gif");
        // Qt's own GIF support only reads, so without an extra plugin the save fails and the
        // reader check is skipped. The check on the offered suffixes runs either way.
        if (image.save(gif, "GIF"))
            QVERIFY(!ReadPictureFile(gif));
        QVERIFY(!offered.contains("gif"));
    }

    // Deleting an entry rewrites the file with every other line it had: a
    // line with a tab, a picture on a drive that is away, a blank line.
    void deleteKeepsEveryLineItDidNotShow()
    {
        PicturesFixture f;
        const QString a = f.Picture("a.jpg"), b = f.Picture("b.jpg"), c = f.Picture("c.jpg");
        // The escape in the fourth line is a single tab followed by "here.jpg". Three of the six
        // lines are shown.
        const QStringList lines{a, "/media/away/pump.jpg", "", "/pics/tab\there.jpg", b, c};
        f.WriteList(lines);
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"})));
        f.Manage([&](frmPictureList& list) {
            QCOMPARE(list.Paths(), (QStringList{a, b, c}));
            // Row 1 is b, though b is the fifth line of the file, because rows count shown lines
            // only. Using the row as a line index would delete the picture on the absent drive
            // instead.
            list.lstPictureList->setCurrentRow(1);
            list.cmdDelPic->click();
            QCOMPARE(list.Paths(), (QStringList{a, c}));
            list.cmdCancelList->click();
        });
        QCOMPARE(f.ListOnDisk(),
                 (QStringList{a, "/media/away/pump.jpg", "", "/pics/tab\there.jpg", c}));
        QVERIFY(f.Plat.Messages.isEmpty());
    }

    // A list file over the cap is never written over: the user is told why
    // the list is empty, and Add and Delete leave the file as it is.
    void anOversizedListIsReportedAndKept()
    {
        PicturesFixture f;
        const QString p0 = f.Picture("p0.jpg");
        QFile big(f.Folder.File("PictureNames"));
        // The resize stretches a short file to one byte over the cap, which tests the limit
        // exactly without building 64 MB of text in memory.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.write("/a.jpg\r\n") > 0
                && big.resize(MaxPictureNamesBytes + 1));
        big.close();
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"})));
        f.Plat.OpenFileNameLists = {{p0}};
        f.Manage([&](frmPictureList& list) {
            QCOMPARE(list.Paths(), QStringList{});
            // Add and Delete each rewrite the file in the other tests, so both are tried here. The
            // delete comes second and has the row just added to work on.
            list.cmdAddPic->click();
            list.cmdDelPic->click();
            list.cmdCancelList->click();
        });
        // This is the whole message list: the user is told once, and neither Add nor Delete
        // repeats it or reports a failed save.
        QCOMPARE(f.Plat.Messages,
                 QStringList{"The picture list could not be read from "
                             + f.Folder.File("PictureNames")
                             + ": larger than 64 MB. The list starts empty, and the file is left "
                               "as it is."});
        QCOMPARE(QFileInfo(f.Folder.File("PictureNames")).size(), MaxPictureNamesBytes + 1);
        QVERIFY(big.open(QIODevice::ReadOnly));
        // The size alone would miss a start that had been written over. The eight bytes are the
        // first line with its line end.
        QCOMPARE(big.read(8), QByteArray("/a.jpg\r\n"));
    }

    // The list cannot be written: the added picture still shows, and the
    // user is told. (A link into a file standing where a folder should be
    // fails also for root.)
    void anUnwritableListIsReported()
    {
        PicturesFixture f;
        const QString p0 = f.Picture("p0.jpg");
        // The first argument is the target and the second the link's own name, so it is
        // PictureNames that points to a place where no file can be created.
        QVERIFY(
            QFile::link(f.Folder.File("URLNames.txt/PictureNames"), f.Folder.File("PictureNames")));
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"})));
        f.Plat.OpenFileNameLists = {{p0}};
        f.Manage([&](frmPictureList& list) {
            list.cmdAddPic->click();
            QCOMPARE(list.Paths(), QStringList{p0});
            QVERIFY(f.PreviewShows());
            list.cmdCancelList->click();
        });
        // The target does not exist, so reading it counts as having no list yet and gives no
        // message. The only one comes from the save after Add.
        QCOMPARE(f.Plat.Messages.size(), 1);
        // Only the fixed beginning is compared, since the reason after it may be worded
        // differently from one system to another.
        QVERIFY(
            f.Plat.Messages[0].startsWith(QStringLiteral("The picture list could not be saved: ")));
    }

    // Escape leaves the list as Exit does: a new scene still gets a picture.
    void escapeIsExit()
    {
        PicturesFixture f;
        frmMain& w = f.W();
        const QString pump = f.Picture("pump.jpg");
        f.WriteList({pump});
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0"})));
        w.mnuNewScene->trigger();
        w.txtSceneSave->setPlainText(QStringLiteral("p1"));
        // Here the click on cmdSaveScene opens the list, not Manage, so the action is queued
        // directly. It must be in place before that click, because it runs inside it.
        f.Plat.ModalActions.push_back([](QDialog& list) {
            // A dialog that was never shown already counts as hidden. Showing it first gives the
            // isHidden check after Escape a meaning.
            list.show();
            QTest::keyClick(&list, Qt::Key_Escape);
            QVERIFY(list.isHidden());
        });
        w.cmdSaveScene->click();
        QVERIFY(f.Plat.ModalActions.empty());
        QCOMPARE(w.CurrentScenes[1].PicName, f.Folder.File("arrows/holder.jpg"));
        // Were this still set, a later Exit from the list would give the scene the placeholder
        // again.
        QVERIFY(!w.NamingNewScene);
        // The placeholder was that scene's only: a later choice is the one chosen.
        f.Manage([&](frmPictureList& list) { list.cmdDisplay->click(); });
        QCOMPARE(w.CurrentScenes[1].PicName, pump);
    }

    // New Path points every scene at the folder; Cancel changes nothing;
    // Revert brings back the saved picture.
    void newPathMovesEveryScene()
    {
        PicturesFixture f;
        frmMain& w = f.W();
        const QString pic = f.Picture("pump.jpg");
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0", "p1"}, pic)));
        // A path with backslashes only: the file name has to be found behind the last one,
        // whatever the host's own separator is. It becomes "/moved/VALVE.JPG", with its capitals
        // kept.
        w.CurrentScenes[1].PicName = QStringLiteral("C:\\OLD\\VALVE.JPG");

        w.mnuChangePictureLocations->trigger();
        QCOMPARE(w.lblSceneName->text(), QStringLiteral("Enter new picture path (ex: C:\\PICS)"));
        QVERIFY(w.cmdNewPicPath->isVisibleTo(&w) && w.cmdCancel->isVisibleTo(&w));
        QCOMPARE(w.Panel->DefaultButton(), w.cmdNewPicPath);
        w.txtSceneSave->setPlainText(QStringLiteral("/moved"));
        w.cmdCancel->click();
        QCOMPARE(w.CurrentScenes[0].PicName, pic);

        w.mnuChangePictureLocations->trigger();
        // The path typed before Cancel must not be waiting in the box when the panel opens again.
        QVERIFY(w.txtSceneSave->toPlainText().isEmpty());
        w.txtSceneSave->setPlainText(QStringLiteral("/moved"));
        f.Plat.Answers = {Answer::Yes};  // "/moved" does not exist
        w.cmdNewPicPath->click();
        QVERIFY(f.Plat.Answers.empty());
        QVERIFY(!w.frmSceneSave->isVisibleTo(&w));
        // Closing the panel also has to make the scene menu usable again.
        QVERIFY(w.mnuNewScene->isEnabled());
        QCOMPARE(w.CurrentScenes[0].PicName, QStringLiteral("/moved/pump.jpg"));
        QCOMPARE(w.CurrentScenes[1].PicName, QStringLiteral("/moved/VALVE.JPG"));
        QCOMPARE(w.CurrentPicturePath, pic);  // the canvas is not reloaded

        // Revert asks before it acts. The saved copy dates from opening the project and New Path
        // did not touch it, so the old path is still there to bring back.
        f.Plat.Answers = {Answer::Ok};
        w.mnuRevertScene->trigger();
        QCOMPARE(w.CurrentScenes[0].PicName, pic);
    }

    // A folder that does not exist is named, and the user decides: No leaves
    // every picture and the panel as they were; an existing folder is taken
    // without a question.
    void aMissingFolderIsNamedFirst()
    {
        PicturesFixture f;
        frmMain& w = f.W();
        const QString pic = f.Picture("pump.jpg");
        QVERIFY(f.Open(f.Project("zvqs/p.zvq", {"p0", "p1"}, pic)));
        const QString missing = f.Folder.File("no such folder");

        w.mnuChangePictureLocations->trigger();
        w.txtSceneSave->setPlainText(missing);
        // No is the answer under test: after it the panel is still open, so another path can be
        // typed without starting again from the menu.
        f.Plat.Answers = {Answer::No};
        w.cmdNewPicPath->click();
        QCOMPARE(f.Plat.Messages, QStringList{"The folder " + missing
                                              + " does not exist.\r\nChange all picture "
                                                "locations to it anyway?"});
        QCOMPARE(f.Plat.MessageButtons.last(), Platform::Buttons::YesNo);
        QCOMPARE(w.CurrentScenes[0].PicName, pic);
        QVERIFY(w.frmSceneSave->isVisibleTo(&w));

        // This folder exists because the project was written into it. No answer is queued, and the
        // message count staying at 1 shows that no question was asked.
        const QString folder = f.Folder.File("zvqs");
        w.txtSceneSave->setPlainText(folder);
        w.cmdNewPicPath->click();
        QCOMPARE(f.Plat.Messages.size(), 1);
        // Checks the second scene, which is not the one on show, so the change has to go through
        // the whole table.
        QCOMPARE(w.CurrentScenes[1].PicName, folder + "/pump.jpg");
        QVERIFY(!w.frmSceneSave->isVisibleTo(&w));
    }
};

QUORVANE_TEST(PictureListTest)
#include "PictureListTest.moc"
