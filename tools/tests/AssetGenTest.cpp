/*
 * Checks the asset generator at two levels: arrow drawing and folder layout called in-process, and
 * the built executable run as a separate process on temporary folders. Drawn arrows and icons read
 * back from disk go through the same geometry check, which turns every direction into tail-to-tip
 * coordinates first. Each test that writes files makes its own temporary folder, so no test relies
 * on another's output or on run order. ASSETGEN_EXE has to be defined by the build as the
 * generator's path.
 */
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ArrowIcon.h"
#include "ProgramFolder.h"

using namespace quorvane::assetgen;

namespace {

// The loops over drawn arrows, expected file names and loaded icons all use this list, so a
// direction missing here would go untested and break the count of 22.
const QList<Direction> kDirections = {Direction::Up, Direction::Down, Direction::Left,
                                      Direction::Right};

QImage Load(const QString& path, const QByteArray& format)
{
    QImageReader reader(path, format);
    const QImage image = reader.read();
    // A failed read still returns the null image; the warning only adds the reader's reason to the
    // log, and callers must check for null or compare the size.
    if (image.isNull())
        qWarning() << "cannot load" << path << reader.errorString();
    return image;
}

// A file that cannot be opened reads as empty, so a comparison with non-empty expected bytes fails
// without a separate existence check.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens without text translation so CR LF pairs reach the disk unchanged, and counts a partial
// write as failure.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Maps (along, across) to a pixel of an icon pointing `direction`: `along` counts from the tail
// side towards the tip, `across` across the pointing axis. So every direction is checked like a
// right arrow.
QPoint Pixel(Direction direction, int side, int along, int across)
{
    // With side 64, (along 18, across 32) becomes (18, 32) for right, (45, 32) for left, (32, 18)
    // for down and (32, 45) for up.
    switch (direction) {
    case Direction::Right:
        return {along, across};
    case Direction::Left:
        return {side - 1 - along, across};
    case Direction::Down:
        return {across, along};
    case Direction::Up:
        return {across, side - 1 - along};
    }
    return {};
}

// The program places an arrow by its tip at the middle of the edge it points to, so the opaque
// shape must reach that point, stay centred on the cross axis, and leave the tail edge clear.
void CheckArrowGeometry(const QImage& icon, Direction direction)
{
    // Pixel uses one side length for both axes, so the icon must be square before any pixel is
    // looked up.
    const int side = icon.width();
    QCOMPARE(icon.height(), side);
    QVERIFY(icon.hasAlphaChannel());
    auto alpha = [&](int along, int across) {
        return qAlpha(icon.pixel(Pixel(direction, side, along, across)));
    };
    // An even side has no single middle pixel: for 64 the centre falls between 31 and 32, so both
    // are tested at tip 63. The limit of 200 leaves room for softened edge pixels.
    const int tip = side - 1;
    const int mid = side / 2;
    QVERIFY2(alpha(tip, mid - 1) > 200 && alpha(tip, mid) > 200, "tip does not reach the edge");
    QCOMPARE(alpha(0, mid - 1), 0);
    QCOMPARE(alpha(0, mid), 0);
    QCOMPARE(alpha(mid, 0), 0);
    QCOMPARE(alpha(mid, side - 1), 0);
    // Centred: the alpha-weighted middle on the cross axis is the icon's middle. (A mirror
    // comparison pixel by pixel fails on the rasteriser's uneven edge sampling, not on the shape.)
    double mass = 0;
    double moment = 0;
    for (int across = 0; across < side; ++across) {
        // On the tip edge, paint may appear only within a tenth of the side from the centre: for
        // 64 that is under 6.4, so pixels 26 to 37.
        if (alpha(tip, across) > 0)
            QVERIFY2(qAbs(across + 0.5 - side / 2.0) < side * 0.1, "edge touched off the tip");
        for (int along = 0; along < side; ++along) {
            mass += alpha(along, across);
            // Adding 0.5 weighs each pixel at its centre; equal alpha at 31 and 32 then averages
            // (31.5 + 32.5) / 2 = 32, exactly half of 64.
            moment += alpha(along, across) * (across + 0.5);
        }
    }
    // A fully transparent icon would make the division below 0 / 0.
    QVERIFY(mass > 0);
    QVERIFY2(qAbs(moment / mass - side / 2.0) < 0.2, "shape is not centred on the cross axis");
}

}  // namespace

class AssetGenTest : public QObject {
    Q_OBJECT

private slots:
    // Four sizes times four directions give sixteen rows, each named by direction and size so a
    // failure shows which arrow broke.
    void arrowTipOnEdgeMiddle_data()
    {
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<int>("size");
        for (int size : {32, 48, 64, 96}) {
            for (Direction direction : kDirections) {
                const QByteArray name =
                    DirectionWord(direction).toLatin1() + " " + QByteArray::number(size);
                QTest::newRow(name.constData()) << direction << size;
            }
        }
    }

    void arrowTipOnEdgeMiddle()
    {
        QFETCH(Direction, direction);
        QFETCH(int, size);
        CheckArrowGeometry(DrawArrow(QColor(Qt::red), direction, size), direction);
    }

    void generatorLaysOutProgramFolder()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // The folder does not exist yet and its name has a space, so the generator must create it
        // and take the path as one argument.
        const QString home = temp.filePath("program folder");

        QProcess generator;
        generator.start(ASSETGEN_EXE, {home});
        // This is also false when the executable cannot start. The exit status comes next because
        // an exit code means nothing after a crash.
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());

        const QDir dir(home);
        for (const char* sub : {"zvqs", "zvqs/sample zvqs", "pictures/sample pictures", "arrows"})
            QVERIFY2(QFileInfo(dir.filePath(sub)).isDir(), sub);

        // Exactly the twenty icons, the drag icon and the placeholder, all lower case.
        QStringList expected = {"crosshair.ico", "holder.jpg"};
        for (const ArrowColour& colour : ArrowColours())
            for (Direction direction : kDirections)
                expected
                    << QStringLiteral("%1 %2 arrow.ico").arg(colour.word, DirectionWord(direction));
        // Sorted to match the name order of the directory listing; the exact comparison then
        // catches surplus files as well as missing ones.
        expected.sort();
        QCOMPARE(expected.size(), 22);
        QCOMPARE(QDir(dir.filePath("arrows")).entryList(QDir::Files, QDir::Name), expected);

        for (const ArrowColour& colour : ArrowColours()) {
            for (Direction direction : kDirections) {
                const QString name = ArrowFileName(colour.word, direction);
                const QImage icon = Load(dir.filePath("arrows/" + name), "ico");
                QVERIFY2(!icon.isNull(), qPrintable(name));
                QCOMPARE(icon.size(), QSize(64, 64));
                CheckArrowGeometry(icon, direction);
                // The shaft shows the icon's own colour, nearer to it than to any other colour.
                const QColor shaft = icon.pixelColor(Pixel(direction, 64, 18, 32));
                // Sums the red, green and blue differences; the strict comparison below means a
                // tie with another colour fails.
                auto distance = [&](const QColor& c) {
                    return qAbs(c.red() - shaft.red()) + qAbs(c.green() - shaft.green())
                           + qAbs(c.blue() - shaft.blue());
                };
                for (const ArrowColour& other : ArrowColours())
                    if (other.word != colour.word)
                        QVERIFY2(distance(colour.fill) < distance(other.fill), qPrintable(name));
            }
        }

        const QImage crosshair = Load(dir.filePath("arrows/crosshair.ico"), "ico");
        QCOMPARE(crosshair.size(), QSize(32, 32));
        QCOMPARE(qAlpha(crosshair.pixel(0, 0)), 0);
        QVERIFY(qAlpha(crosshair.pixel(16, 4)) > 200);
        QCOMPARE(Load(dir.filePath("arrows/holder.jpg"), "jpg").size(), QSize(640, 480));

        QCOMPARE(ReadAll(dir.filePath("URLNames.txt")),
                 QByteArray("https://www.example.com,True\r\n"));

        // PictureNames lists every sample picture by its full path, CR LF after each line.
        const QByteArray pictureNames = ReadAll(dir.filePath("PictureNames"));
        QVERIFY(pictureNames.endsWith("\r\n"));
        // Equal counts prove that every line feed has a carriage return before it.
        QCOMPARE(pictureNames.count('\n'), pictureNames.count("\r\n"));
        // Dropping the final CR LF avoids an empty last entry. Splitting "a\r\nb\r\n" this way
        // gives "a\r" and "b", so only the earlier lines still need their CR removed.
        const QList<QByteArray> lines = pictureNames.chopped(2).split('\n');
        QCOMPARE(lines.size(), 3);
        for (QByteArray line : lines) {
            line.chop(line.endsWith('\r') ? 1 : 0);
            const QString path = QString::fromUtf8(line);
            QVERIFY2(QFileInfo(path).isAbsolute(), line.constData());
            // Canonical paths resolve symbolic links, so a temporary folder reached through a link
            // still compares equal.
            QCOMPARE(QFileInfo(path).dir().canonicalPath(),
                     QDir(dir.filePath("pictures/sample pictures")).canonicalPath());
            QCOMPARE(Load(path, "jpg").size(), QSize(800, 600));
        }
    }

    void rerunKeepsListFilesAndRestoresIcons()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QDir home(temp.path());
        // Both lists hold entries the generator would not write itself, so any overwrite shows up
        // in the final comparison.
        const QByteArray urls = "My plant,True\r\nOld link,False\r\n";
        const QByteArray pictures = "C:\\plant\\pump.jpg\r\n";
        QVERIFY(WriteAll(home.filePath("URLNames.txt"), urls));
        QVERIFY(WriteAll(home.filePath("PictureNames"), pictures));

        QString error;
        QVERIFY2(LayOutProgramFolder(home.path(), &error), qPrintable(error));
        const QString icon = home.filePath("arrows/blue up arrow.ico");
        QVERIFY(QFile::remove(icon));
        // The first run creates the icon beside the existing lists; this second one must bring
        // back the deleted icon and still leave the lists alone.
        QVERIFY2(LayOutProgramFolder(home.path(), &error), qPrintable(error));

        QCOMPARE(ReadAll(home.filePath("URLNames.txt")), urls);
        QCOMPARE(ReadAll(home.filePath("PictureNames")), pictures);
        QVERIFY(!Load(icon, "ico").isNull());
    }

    // With no arguments the generator prints its usage text to standard error and exits with 2,
    // before any folder is touched.
    void generatorWithoutFolderFails()
    {
        QProcess generator;
        generator.start(ASSETGEN_EXE, {});
        QVERIFY(generator.waitForFinished(60000));
        QVERIFY(generator.exitCode() != 0);
        QVERIFY(generator.readAllStandardError().contains("usage"));
    }
};

// Supplies main and the application object under which the in-process drawing runs. The moc output
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AssetGenTest)
#include "AssetGenTest.moc"
