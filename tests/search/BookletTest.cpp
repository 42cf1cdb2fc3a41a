#include <QDir>
#include <QImageWriter>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "DocumentsFixture.h"
#include "FileSizeLimit.h"
#include "PdfText.h"
#include "TestRegistry.h"
#include "canvas/CanvasCoordinates.h"
#include "documents/Paths.h"
#include "search/BookletController.h"
#include "search/BookletPages.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The built tutorial, its sample pictures and the arrow icons, copied into the test's folder.
struct TutorialFixture : DocumentsFixture {
    TutorialFixture()
    {
        const QDir built(QStringLiteral(QUORVANE_BUILT_HOME));
        for (const char* sub : {"zvqs/sample zvqs", "pictures/sample pictures", "arrows"}) {
            const QString from = built.filePath(QString::fromLatin1(sub));
            QDir().mkpath(Folder.File(QString::fromLatin1(sub)));
            for (const QString& name : QDir(from).entryList(QDir::Files))
                QFile::copy(from + "/" + name, Folder.File(QString::fromLatin1(sub) + "/" + name));
        }
        Tutorial = Folder.File("zvqs/sample zvqs/tutor.zvq");
    }
    QStringList FolderFiles() { return QDir(Folder.Path()).entryList(QDir::Files); }
    QString Tutorial;
};

// A picture of one colour with a red band at its right edge.
QString BandedPicture(const TestFolder& folder, const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < height; ++y)
        for (int x = width - width / 30; x < width; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    const QString path = folder.File(QStringLiteral("pictures/") + name);
    image.save(path);
    return path;
}

// An arrow icon of one colour, where a yellow arrow pointing down looks.
void OrangeArrowIcon(const TestFolder& folder)
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(QColor(255, 140, 0));
    icon.save(folder.File(QStringLiteral("arrows/yellow down arrow.ico")), "ICO");
}

Scene MarkedScene(const QString& picName, int tpp)
{
    Scene s;
    s.SceneName = QStringLiteral("Marked");
    s.PicName = picName;
    // Zoom and scroll are how the window showed it; the booklet shows it whole.
    s.ZoomBuffer = 5;
    s.HorizValue = 900 * tpp;
    s.VertValue = qint16(100 * tpp);
    s.ResetArrowArrays(2);
    for (int i = 1; i <= 2; ++i) {
        s.ArrowColorArray[i] = QStringLiteral("Yellow");
        s.ArrowDirectionArray[i] = QStringLiteral("Down");
        s.ArrowSizeArray[i] = QStringLiteral("100%");
    }
    s.ArrowVisible[1] = true;  // its corner at pixel 900, 300 of the picture
    s.ArrowStartLeftArray[1] = qint16(900 * tpp);
    s.ArrowStartTopArray[1] = qint16(300 * tpp);
    s.ArrowVisible[2] = false;  // deleted
    s.ArrowStartLeftArray[2] = qint16(100 * tpp);
    s.ArrowStartTopArray[2] = qint16(500 * tpp);
    s.ResetTagArrays(2);
    s.TagVisible[1] = true;  // its corner at pixel 200, 100
    s.lblTagStartLeft[1] = qint16(200 * tpp);
    s.lblTagStartTop[1] = qint16(100 * tpp);
    s.TagVerbage[1] = QStringLiteral("Valve");
    s.TagVisible[2] = true;  // never placed: not on the picture
    s.lblTagStartLeft[2] = NotPlaced;
    s.lblTagStartTop[2] = NotPlaced;
    return s;
}

// A scene with the detail of a photograph: light falling across, the edges
// of things, surface texture and sensor noise. Made once, larger than a
// photo, so that each photo can be a different part of it.
QImage DetailedScene(int width, int height)
{
    quint32 state = 2463534242u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    QImage light(16, 12, QImage::Format_RGB32);
    for (int y = 0; y < light.height(); ++y)
        for (int x = 0; x < light.width(); ++x)
            light.setPixel(x, y, qRgb(60 + next() % 140, 60 + next() % 140, 60 + next() % 140));
    QImage scene = light.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 400; ++i) {
        const QColor colour(next() % 256, next() % 256, next() % 256);
        painter.setPen(QPen(colour.darker(160), 1 + next() % 10));
        painter.setBrush(colour);
        const int x = int(next() % width), y = int(next() % height), size = 20 + int(next() % 500);
        if (i % 3 == 0)
            painter.drawEllipse(x, y, size, size / 2 + 10);
        else if (i % 3 == 1)
            painter.drawRect(x, y, size / 3 + 5, size);
        else
            painter.drawLine(x, y, x + int(next() % 1600) - 800, y + int(next() % 1600) - 800);
    }
    painter.end();
    int grain[64];
    for (int i = 0; i < 64; ++i)
        grain[i] = int(std::lround(9 * std::sin(i * 6.2832 / 64)));
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(scene.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int d = grain[(x * 3 + y) & 63] + grain[(y * 5) & 63] / 2 + int(next() % 17) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255),
                           qBound(0, qBlue(c) + d, 255));
        }
    }
    return scene;
}

// Ten 4000 x 3000 phone photos (JPEG, quality 90), made once a run.
const QStringList& PhonePhotos()
{
    static QTemporaryDir folder;
    static const QStringList photos = [] {
        const QImage scene = DetailedScene(4000 + 9 * 90, 3000 + 9 * 60);
        QStringList paths;
        for (int i = 0; i < 10; ++i) {
            const QString path = folder.filePath(QStringLiteral("IMG_%1.jpg").arg(1001 + i));
            QImageWriter writer(path, "jpeg");
            writer.setQuality(90);
            if (writer.write(scene.copy(i * 90, i * 60, 4000, 3000)))
                paths << path;
        }
        return paths;
    }();
    return photos;
}

// A scene of a phone photo with a tag and a down arrow where its author put
// them on a screen of 15 twips a pixel, in the photo's pixels.
Scene PhotoScene(const QString& photo, QPoint tag, QPoint arrowCorner)
{
    Scene s;
    s.SceneName = QFileInfo(photo).baseName();
    s.PicName = photo;
    s.ResetArrowArrays(1);
    s.ArrowVisible[1] = true;
    s.ArrowColorArray[1] = QStringLiteral("Yellow");
    s.ArrowDirectionArray[1] = QStringLiteral("Down");
    s.ArrowSizeArray[1] = QStringLiteral("100%");
    s.ArrowStartLeftArray[1] = arrowCorner.x() * 15;
    s.ArrowStartTopArray[1] = arrowCorner.y() * 15;
    s.ResetTagArrays(1);
    s.TagVisible[1] = true;
    s.TagVerbage[1] = QStringLiteral("V-101 inlet");
    s.lblTagStartLeft[1] = tag.x() * 15;
    s.lblTagStartTop[1] = tag.y() * 15;
    return s;
}

// The height in points of every word of `word` on the PDF's pages.
QList<double> WordHeights(const QString& pdf, const QString& word)
{
    const QString boxes = RunPoppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression box(QStringLiteral(
        R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<double> heights;
    for (const auto& m : box.globalMatch(boxes))
        if (m.captured(3) == word)
            heights << m.captured(2).toDouble() - m.captured(1).toDouble();
    return heights;
}

bool Near(QRgb pixel, QColor colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 40 && qAbs(qGreen(pixel) - colour.green()) < 40
           && qAbs(qBlue(pixel) - colour.blue()) < 40;
}

}  // namespace

class BookletTest : public QObject {
    Q_OBJECT
private slots:
    // The command needs a session and a platform, no window: it writes the
    // active document's pages and refuses to write over an open project.
    void theControllerWorksOnASessionAlone()
    {
        TestFolder folder;
        ScriptedPlatform plat(folder.Path());
        AppState session;
        const QString project = folder.File("zvqs/plant.zvq");
        // A project once saved under a booklet's name is open in the first tab.
        const QString odd = folder.File("zvqs/manual.pdf");
        session.OpenFilePaths = {odd, project, QString()};
        session.ActiveTab = 1;
        session.CurrentScenes = SceneTable(3, Scene{});
        for (int i = 0; i < 3; ++i)
            session.CurrentScenes[i].SceneName = QStringLiteral("Scene %1").arg(i);
        BookletController booklet(
            session, plat, [] { return 15; }, nullptr);

        plat.SaveFileNames.push_back(odd);
        booklet.Export();
        QCOMPARE(plat.Messages,
                 QStringList{QStringLiteral("A booklet never replaces a project file: ")
                             + ElidedPath(odd)});

        plat.SaveFileNames.push_back(folder.File("plant"));
        booklet.Export();
        QCOMPARE(plat.Messages.value(1), QStringLiteral("The booklet was written to ")
                                             + ElidedPath(folder.File("plant.pdf"))
                                             + QStringLiteral("."));
        QCOMPARE(plat.ProgressTexts, QStringList{QStringLiteral("Writing the booklet...")});
        QCOMPARE(plat.ProgressSteps, (QList<int>{0, 1, 2}));
        QCOMPARE(PdfPageCount(folder.File("plant.pdf")), 3);
        QVERIFY(PdfText(folder.File("plant.pdf")).contains(QStringLiteral("Scene 2")));
    }

    void tutorialBookletHasAPagePerScene()
    {
        TutorialFixture f;
        QVERIFY(f.Open(f.Tutorial));
        frmMain& w = f.W();
        QVERIFY(w.CurrentScenes.size() > 1);
        f.Choose(1);
        const QString pdf = f.Folder.File("tutor.pdf");
        f.Plat.SaveFileNames.push_back(f.Folder.File("tutor"));  // ".pdf" is added
        w.mnuExportBooklet->trigger();
        QCOMPARE(f.Plat.Messages, QStringList{BookletWrittenText(pdf)});
        QCOMPARE(PdfPageCount(pdf), int(w.CurrentScenes.size()));
        const QString text = PdfText(pdf);
        const QStringList pages = text.split(QLatin1Char('\f'));
        for (qsizetype i = 0; i < w.CurrentScenes.size(); ++i)
            QVERIFY2(pages[i].contains(w.CurrentScenes[i].SceneName.left(20)),
                     qPrintable(w.CurrentScenes[i].SceneName));
        // The scene shown before stays shown.
        QCOMPARE(w.CurrentSceneIndex, qint16(1));
        QCOMPARE(w.lstSceneNames->currentRow(), 1);
    }

    void cancelLeavesNoFile()
    {
        TutorialFixture f;
        QVERIFY(f.Open(f.Tutorial));
        const QStringList before = f.FolderFiles();
        const QString pdf = f.Folder.File("tutor.pdf");
        int asked = 0;
        const auto result = f.W().Booklet->Write(pdf, [&](int done, int) {
            ++asked;
            return done < 2;
        });
        QCOMPARE(result.Outcome, BookletResult::Cancelled);
        QCOMPARE(asked, 3);
        QCOMPARE(f.FolderFiles(), before);
    }

    void anUnwritablePlaceIsReported()
    {
        DocumentsFixture f;
        f.Open(f.Project("zvqs/plant.zvq", {"Intro", "Pump"}));
        f.Folder.Write("old.pdf", "kept");
        // A file stands where the folder should be.
        f.Plat.SaveFileNames.push_back(f.Folder.File("URLNames.txt/booklet.pdf"));
        f.Plat.Answers.push_back(Platform::Answer::Ok);
        f.W().mnuExportBooklet->trigger();
        QCOMPARE(f.Plat.Messages.size(), 1);
        QVERIFY2(f.Plat.Messages[0].startsWith("The booklet could not be written to "),
                 qPrintable(f.Plat.Messages[0]));
        // An existing booklet is replaced whole or not at all.
        QCOMPARE(f.Folder.Read("old.pdf"), QByteArray("kept"));
    }

    void aMegabyteOfInformationStaysOnItsPage()
    {
        DocumentsFixture f;
        QVERIFY(f.Open(f.Project("zvqs/big.zvq", {"Big", "Next"})));
        // Longer than a file may bring: made in memory, as a paste could.
        f.W().CurrentScenes[0].Information = QString(1024 * 1024, QLatin1Char('x'));
        const QString pdf = f.Folder.File("big.pdf");
        QCOMPARE(f.W().Booklet->Write(pdf).Outcome, BookletResult::Written);
        QCOMPARE(PdfPageCount(pdf), 2);
    }

    // The whole picture fits the room, however the window zoomed and
    // scrolled it; its marks sit where they were put, at the file's twips
    // per pixel; deleted and unplaced marks are not drawn.
    void drawsTheWholePictureWithItsMarks_data()
    {
        QTest::addColumn<int>("tpp");
        QTest::newRow("15 twips a pixel") << 15;
        QTest::newRow("12 twips a pixel (large fonts)") << 12;
    }
    void drawsTheWholePictureWithItsMarks()
    {
        QFETCH(int, tpp);
        TestFolder folder;
        OrangeArrowIcon(folder);
        const Scene scene =
            MarkedScene(BandedPicture(folder, QStringLiteral("wide.png"), 1800, 600), tpp);
        SceneArt art({.ProgramFolder = folder.Path(), .ProjectPath = {}, .TwipsPerPixel = tpp});
        QImage page(900, 500, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        const QRectF drawn = art.Draw(painter, QRectF(0, 0, 900, 300), scene);
        painter.end();
        // Half size: the picture's 1800 x 600 pixels become 900 x 300.
        QCOMPARE(drawn, QRectF(0, 0, 900, 300));
        QVERIFY(Near(page.pixel(10, 150), Qt::blue));
        QVERIFY(Near(page.pixel(895, 150), Qt::red));  // the right edge is there
        QVERIFY(Near(page.pixel(450 + 8, 150 + 8), QColor(255, 140, 0)));  // the arrow
        QVERIFY(Near(page.pixel(50 + 8, 250 + 8), Qt::blue));              // no deleted arrow
        QVERIFY(qRed(page.pixel(100 + 1, 50 + 1)) > 200);  // the tag, not the blue picture
        QVERIFY(Near(page.pixel(5, 400), Qt::white));      // nothing below the picture
    }

    // A picture that cannot be read is drawn as the placeholder; a scene
    // without a picture draws none; the tutorial reads its sample folder.
    void whichPictureAPageShows()
    {
        TutorialFixture f;
        const QImage holder(f.Folder.File("arrows/holder.jpg"));
        QVERIFY(!holder.isNull());
        SceneArt art(
            {.ProgramFolder = f.Folder.Path(), .ProjectPath = f.Tutorial, .TwipsPerPixel = 15});
        Scene s;
        s.PicName = f.Folder.File("pictures/gone.jpg");
        QCOMPARE(art.ScenePicture(s).Size(), holder.size());
        s.PicName.clear();
        QVERIFY(art.ScenePicture(s).IsNull());
        const QString sample =
            QDir(f.Folder.File("pictures/sample pictures")).entryList(QDir::Files).value(0);
        QVERIFY(!sample.isEmpty());
        s.PicName = "C:\\elsewhere\\" + sample;
        QCOMPARE(art.ScenePicture(s).Size(),
                 QImage(f.Folder.File("pictures/sample pictures/" + sample)).size());
    }

    void fileTwipsPerPixel_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("tpp");
        QTest::newRow("written at 15") << "15" << 15;
        QTest::newRow("written at large fonts") << "12" << 12;
        QTest::newRow("missing: the screen's") << "" << 9;
        QTest::newRow("no number: the screen's") << "x" << 9;
        QTest::newRow("zero: the screen's") << "0" << 9;
    }
    void fileTwipsPerPixel()
    {
        QFETCH(QString, stored);
        QFETCH(int, tpp);
        SceneTable t(1);
        t[0].TagToolTip[0] = stored;
        QCOMPARE(FileTwipsPerPixel(t, 9), tpp);
    }

    // Exporting shows no scene, asks nothing and leaves the table as it was,
    // with a picture that is gone and with one larger than the canvas.
    void exportChangesNothing_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("a missing picture") << true;
        QTest::newRow("a picture larger than the canvas") << false;
    }
    void exportChangesNothing()
    {
        QFETCH(bool, missing);
        TutorialFixture f;
        OrangeArrowIcon(f.Folder);
        const QString small = BandedPicture(f.Folder, QStringLiteral("small.png"), 60, 40);
        const QString second = missing
                                   ? f.Folder.File("pictures/gone.jpg")
                                   : BandedPicture(f.Folder, QStringLiteral("big.png"), 2400, 1500);
        SceneTable t{MarkedScene(small, 15), MarkedScene(second, 15), MarkedScene(small, 15)};
        t[0].SceneName = "first";
        t[1].SceneName = "second";
        t[2].SceneName = "third";
        t[2].SceneText = "Open~~the valve";
        WriteProjectFile(f.Folder.File("zvqs/p.zvq"), t, 3, 15);
        QVERIFY(f.Open(f.Folder.File("zvqs/p.zvq")));
        frmMain& w = f.W();
        f.Choose(2);
        const SceneTable before = w.CurrentScenes;
        const QByteArray project = f.Folder.Read("zvqs/p.zvq");
        f.Plat.SaveFileNames.push_back(f.Folder.File("book"));
        w.mnuExportBooklet->trigger();
        QCOMPARE(f.Plat.Messages, QStringList{BookletWrittenText(f.Folder.File("book.pdf"))});
        QCOMPARE(w.CurrentScenes, before);
        QCOMPARE(w.CurrentSceneIndex, qint16(2));
        QCOMPARE(f.Folder.Read("zvqs/p.zvq"), project);
        QCOMPARE(PdfPageCount(f.Folder.File("book.pdf")), 3);
    }

    // The booklet's name gets ".pdf"; an existing file is replaced only on
    // Yes; a project file is never replaced.
    void theBookletDialogGuardsFiles_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("existing");  // relative; its bytes: "%PDF-old" or a project's
        QTest::addColumn<bool>("existingIsProject");
        QTest::addColumn<int>("answer");       // -1: no question
        QTest::addColumn<QString>("message");  // the first message, "" for none
        QTest::addColumn<QString>("written");  // where the booklet went, "" for nowhere
        QTest::newRow("a name without .pdf gets it") << "plant"
                                                     << "" << false << -1 << ""
                                                     << "plant.pdf";
        QTest::newRow("the project's own name gets .pdf, the project stays")
            << "zvqs/plant.zvq"
            << "zvqs/plant.zvq" << true << -1 << ""
            << "zvqs/plant.zvq.pdf";
        QTest::newRow("an existing booklet is replaced on Yes")
            << "old.PDF"
            << "old.PDF" << false << int(Platform::Answer::Yes)
            << "%1 already exists.\r\nDo you want to replace it?"
            << "old.PDF";
        QTest::newRow("No keeps it") << "old.pdf"
                                     << "old.pdf" << false << int(Platform::Answer::No)
                                     << "%1 already exists.\r\nDo you want to replace it?"
                                     << "";
        QTest::newRow("a project under a .pdf name is never replaced")
            << "copy.pdf"
            << "copy.pdf" << true << -1 << "A booklet never replaces a project file: %1"
            << "";
    }
    void theBookletDialogGuardsFiles()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, existing);
        QFETCH(bool, existingIsProject);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, written);
        DocumentsFixture f;
        const QString plant = f.Project("zvqs/plant.zvq", {"Intro", "Pump"});
        QVERIFY(f.Open(plant));
        if (!existing.isEmpty() && existing != "zvqs/plant.zvq")
            f.Folder.Write(existing,
                           existingIsProject ? f.Folder.Read("zvqs/plant.zvq") : "%PDF-old");
        const QByteArray existingBefore =
            existing.isEmpty() ? QByteArray() : f.Folder.Read(existing);
        f.Plat.SaveFileNames.push_back(f.Folder.File(chosen));
        if (answer >= 0)
            f.Plat.Answers.push_back(Platform::Answer(answer));
        f.W().mnuExportBooklet->trigger();
        QVERIFY(f.Plat.Answers.empty());
        QStringList messages;
        if (!message.isEmpty())
            messages << message.arg(f.Folder.File(existing));
        if (!written.isEmpty())
            messages << BookletWrittenText(f.Folder.File(written));
        QCOMPARE(f.Plat.Messages, messages);
        if (!written.isEmpty())
            QCOMPARE(PdfPageCount(f.Folder.File(written)), 2);
        if (!existing.isEmpty() && existing != written)
            QCOMPARE(f.Folder.Read(existing), existingBefore);
        if (written.isEmpty())
            QCOMPARE(QDir(f.Folder.Path()).entryList({"*.pdf", "*.PDF"}, QDir::Files).size(),
                     existing.isEmpty() ? 0 : 1);
    }

    // A full disk leaves an old booklet whole and no partial file.
    void aFullDiskKeepsTheOldBooklet()
    {
        DocumentsFixture f;
        QVERIFY(f.Open(f.Project("zvqs/plant.zvq", {"Intro", "Pump"})));
        f.Folder.Write("book.pdf", "%PDF-old");
        const QStringList before = QDir(f.Folder.Path()).entryList(QDir::Files | QDir::Hidden);
        BookletResult result;
        {
            FileSizeLimit full(1000);
            result = f.W().Booklet->Write(f.Folder.File("book.pdf"));
        }
        QCOMPARE(result.Outcome, BookletResult::Failed);
        QCOMPARE(result.Failure, QString::fromLocal8Bit(strerror(EFBIG)));
        QCOMPARE(f.Folder.Read("book.pdf"), QByteArray("%PDF-old"));
        QCOMPARE(QDir(f.Folder.Path()).entryList(QDir::Files | QDir::Hidden), before);
    }

    // A booklet of ten phone photos: marks a reader can use, pictures at
    // print resolution, a file that mails, and the same pages from a script.
    void phonePhotosMakeAReadableBooklet()
    {
        const QStringList photos = PhonePhotos();
        QCOMPARE(photos.size(), 10);
        DocumentsFixture f;
        OrangeArrowIcon(f.Folder);
        SceneTable t;
        for (const QString& photo : photos)
            t << PhotoScene(photo, QPoint(1200, 2100), QPoint(2000, 1400));
        const QString project = f.Folder.File("zvqs/photos.zvq");
        WriteProjectFile(project, t, int(t.size()), 15);
        QVERIFY(f.Open(project));
        const QString pdf = f.Folder.File("photos.pdf");
        f.Plat.SaveFileNames.push_back(pdf);
        f.W().mnuExportBooklet->trigger();
        QCOMPARE(f.Plat.Messages, QStringList{BookletWrittenText(pdf)});
        QCOMPARE(PdfPageCount(pdf), 10);

        const qint64 size = QFileInfo(pdf).size();
        QVERIFY2(size <= 3'000'000, qPrintable(QString::number(size)));
        // "V-101" and "inlet" on each page, each at least 8 points high.
        QList<double> heights = WordHeights(pdf, "V-101") + WordHeights(pdf, "inlet");
        QCOMPARE(heights.size(), 20);
        std::sort(heights.begin(), heights.end());
        QVERIFY2(heights.first() >= 8, qPrintable(QString::number(heights.first())));
        QVERIFY2(heights.last() < 16, qPrintable(QString::number(heights.last())));

        // The command a script runs draws the same pages.
        QProcess p;
        p.setProcessEnvironment(f.Folder.ProgramEnvironment());
        const QString scripted = f.Folder.File("scripted.pdf");
        p.start(QStringLiteral(QUORVANE_EXE), {"--export-booklet", project, scripted});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        const auto words = [](const QString& file) {
            return RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, "-"})
                .section(QStringLiteral("<body>"), 1);
        };
        QVERIFY(!words(pdf).isEmpty());
        QCOMPARE(words(scripted), words(pdf));
        QVERIFY(qAbs(QFileInfo(scripted).size() - size) < 4096);
    }

    // An arrow's tip stays on the spot it points at and a tag's text starts
    // where it was put, however much the page must grow them; a picture
    // small enough for its marks keeps them at their own size.
    void marksGrowAboutTheSpotsTheyMark_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("grown");
        QTest::newRow("a phone photo") << QSize(4000, 3000) << true;
        QTest::newRow("a photo half as wide") << QSize(2000, 1500) << true;
        QTest::newRow("a small picture") << QSize(600, 450) << false;
    }
    void marksGrowAboutTheSpotsTheyMark()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, grown);
        TestFolder folder;
        OrangeArrowIcon(folder);
        const QString path =
            BandedPicture(folder, QStringLiteral("photo.png"), picture.width(), picture.height());
        // Marks in the middle, whatever the picture's size.
        const QPoint tag(picture.width() / 4, picture.height() * 2 / 3);
        const QPoint corner(picture.width() / 2, picture.height() / 3);
        const Scene scene = PhotoScene(path, tag, corner);
        SceneArt art({.ProgramFolder = folder.Path(), .ProjectPath = {}, .TwipsPerPixel = 15});
        // A page of 150 dots an inch, as the booklet's.
        QImage page(1100, 800, QImage::Format_RGB32);
        page.setDotsPerMeterX(qRound(150 / 0.0254));
        page.setDotsPerMeterY(qRound(150 / 0.0254));
        page.fill(Qt::white);
        QPainter painter(&page);
        const QRectF drawn = art.Draw(painter, QRectF(0, 0, 1000, 800), scene);
        painter.end();
        QVERIFY(!drawn.isEmpty());
        const double scale = drawn.width() / picture.width();
        QVERIFY(qAbs(drawn.height() / picture.height() - scale) < 1e-3);
        const auto onPage = [&](QPointF p) { return drawn.topLeft() + p * scale; };

        // The 32-pixel arrow points down: its tip is the middle of its bottom.
        const QPointF tip = onPage(QPointF(corner) + QPointF(16, 32));
        const int tipX = int(tip.x()), tipY = int(tip.y());
        QVERIFY(Near(page.pixel(tipX, tipY - 2), QColor(255, 140, 0)));
        QVERIFY(Near(page.pixel(tipX, tipY + 3), Qt::blue));
        const double side = grown ? 7 / 25.4 * 150 : 32 * scale;  // 7 mm at least
        QVERIFY(Near(page.pixel(tipX, int(tipY - side + 3)), QColor(255, 140, 0)));
        QVERIFY(Near(page.pixel(tipX, int(tipY - side - 3)), Qt::blue));
        QVERIFY(Near(page.pixel(int(tipX - side / 2 + 3), tipY - 2), QColor(255, 140, 0)));
        QVERIFY(Near(page.pixel(int(tipX - side / 2 - 3), tipY - 2), Qt::blue));

        // The tag's white label starts at its place and is 8 points high at
        // least (16.7 dots), far more than the photo's 13 pixels would be.
        const QPointF start = onPage(QPointF(tag));
        const int x = int(std::ceil(start.x())), y = int(std::ceil(start.y()));
        QVERIFY(!Near(page.pixel(x + 1, y + 1), Qt::blue));
        QVERIFY(Near(page.pixel(x - 3, y + 5), Qt::blue));
        QVERIFY(Near(page.pixel(x + 2, y - 3), Qt::blue));
        QVERIFY(!Near(page.pixel(x + 1, y + 15), Qt::blue));
    }

    // Cancel from the progress window leaves an old booklet byte for byte,
    // no temporary file and no message.
    void cancelKeepsTheOldBooklet()
    {
        DocumentsFixture f;
        QVERIFY(f.Open(f.Project("zvqs/plant.zvq", {"Intro", "Pump", "Valve", "Outlet"})));
        const QByteArray old = "%PDF-1.4 the booklet of last week";
        f.Folder.Write("plant.pdf", old);
        const QStringList before = QDir(f.Folder.Path()).entryList(QDir::Files | QDir::Hidden);
        f.Plat.SaveFileNames.push_back(f.Folder.File("plant.pdf"));
        f.Plat.Answers.push_back(Platform::Answer::Yes);  // replace it
        f.Plat.CancelProgressAt = 2;
        f.W().mnuExportBooklet->trigger();
        QCOMPARE(f.Plat.ProgressSteps, (QList<int>{0, 1, 2}));
        QCOMPARE(f.Plat.Messages.size(), 1);  // the question only
        QCOMPARE(f.Folder.Read("plant.pdf"), old);
        QCOMPARE(QDir(f.Folder.Path()).entryList(QDir::Files | QDir::Hidden), before);
    }

    void availableOnlyWithAFileAndNeverInTheViewer()
    {
        DocumentsFixture f;
        QVERIFY(!f.W().mnuExportBooklet->isEnabled());
        f.Open(f.Project("zvqs/plant.zvq", {"Intro"}));
        QVERIFY(f.W().mnuExportBooklet->isEnabled());
        f.W().mnuSearchScenes->trigger();  // the panel open: nothing else runs
        QVERIFY(!f.W().mnuExportBooklet->isEnabled());

        MainWindowFixture v;
        SceneTable t(1);
        t[0].SceneName = "Intro";
        WriteProjectFile(v.Folder.File("plant.zvq"), t, 1, 15);
        frmMain& viewer = v.Start(v.Folder.File("plant.zvq"));
        QVERIFY(!viewer.mnuExportBooklet->isVisible());
    }
};
QUORVANE_TEST(BookletTest)
#include "BookletTest.moc"
