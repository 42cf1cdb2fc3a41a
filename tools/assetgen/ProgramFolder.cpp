/*
 * Fills a program folder with its icons, pictures, lists and sample projects, and separately
 * writes the application icon in its various sizes. LayOutProgramFolder runs in a fixed order:
 * folders, arrows, sample pictures, demo project, lists, pictures of the program's windows, and
 * last the tutorial, which takes those pictures as input. The first step to fail ends the run with
 * false and a reason in the error string, which must not be null; files written before that stay
 * in place.
 */
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>

#include "AppIcon.h"
#include "Crosshair.h"
#include "DemoProject.h"
#include "Placeholder.h"
#include "ProgramPictures.h"
#include "SamplePictures.h"
#include "TutorialProject.h"

namespace quorvane::assetgen {

namespace {

constexpr int kArrowSize = 64;
constexpr int kCrosshairSize = 32;
const QSize kPlaceholderSize(640, 480);
constexpr int kJpegQuality = 90;
constexpr int kScreenJpegQuality = 95;

bool WriteImage(const QImage& image, const QString& path, const QByteArray& format, QString* error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // encode leaves an earlier picture intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QImageWriter writer(&file, format);
    // The quality is set for JPEG alone; the ico and png files are written with the writer's
    // defaults.
    if (format == "jpg")
        writer.setQuality(kJpegQuality);
    // Pictures of the program's windows: flat colours and small text, which JPEG smears less
    // at a higher quality.
    if (format == "jpg" && image.format() == QImage::Format_RGB32)
        writer.setQuality(kScreenJpegQuality);
    if (!writer.write(image)) {
        file.cancelWriting();
        *error = QStringLiteral("cannot encode %1: %2").arg(path, writer.errorString());
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// The list files belong to the user once they exist: the program edits them, so a rebuild must
// leave them as they are.
bool WriteListIfMissing(const QString& path, const QStringList& lines, QString* error)
{
    if (QFileInfo::exists(path))
        return true;
    QByteArray bytes;
    // Each entry, including the last, ends in CR LF, and an empty list gives an empty file.
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    QSaveFile file(path);
    // The order matters: commit is reached only if the file opened and every byte was accepted, so
    // a short write never replaces the target.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool MakeFolders(const QDir& home, QString* error)
{
    // mkpath creates missing parents and also succeeds for a folder that already exists, so the
    // layout can be run again over an earlier one. QSaveFile creates no folders, hence this step
    // comes first.
    for (const QString& sub : {QStringLiteral("arrows"), QStringLiteral("zvqs/sample zvqs"),
                               QStringLiteral("pictures/sample pictures")}) {
        if (!home.mkpath(sub)) {
            *error = QStringLiteral("cannot create %1").arg(home.filePath(sub));
            return false;
        }
    }
    return true;
}

// Writes one icon for each pairing of colour and direction, 5 times 4 or 20 in all, then the
// crosshair and the placeholder. A new entry in ArrowColours adds four files here without further
// change.
bool WriteArrowFolder(const QDir& arrows, QString* error)
{
    for (const ArrowColour& colour : ArrowColours()) {
        for (Direction direction :
             {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            if (!WriteImage(DrawArrow(colour.fill, direction, kArrowSize),
                            arrows.filePath(ArrowFileName(colour.word, direction)), "ico", error))
                return false;
        }
    }
    return WriteImage(DrawCrosshair(kCrosshairSize), arrows.filePath("crosshair.ico"), "ico", error)
           && WriteImage(DrawPlaceholder(kPlaceholderSize), arrows.filePath("holder.jpg"), "jpg",
                         error);
}

}  // namespace

const QList<ArrowColour>& ArrowColours()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<ArrowColour> colours = {
        {QStringLiteral("red"), QColor(0xe0, 0x22, 0x1b)},
        {QStringLiteral("green"), QColor(0x1f, 0xa8, 0x3a)},
        {QStringLiteral("yellow"), QColor(0xff, 0xd0, 0x1a)},
        {QStringLiteral("blue"), QColor(0x1f, 0x6b, 0xe0)},
        {QStringLiteral("black"), QColor(0x22, 0x22, 0x22)},
    };
    return colours;
}

QString ArrowFileName(const QString& colourWord, Direction direction)
{
    // The colour word is lower-cased, so "Red" and "red" lead to the same file.
    return QStringLiteral("%1 %2 arrow.ico").arg(colourWord.toLower(), DirectionWord(direction));
}

// The folder is where files are written; seenAs is where the program will later find them, and an
// empty one means the same place. With folder /tmp/stage and seenAs /opt/app, pictures are saved
// under the first while PictureNames lists paths under the second.
bool LayOutProgramFolder(const QString& folder, QString* error, const QString& seenAs)
{
    const QDir home(folder);
    if (!MakeFolders(home, error))
        return false;
    if (!WriteArrowFolder(QDir(home.filePath("arrows")), error))
        return false;

    const QDir samples(home.filePath("pictures/sample pictures"));
    const QDir seenSamples(
        QDir(seenAs.isEmpty() ? folder : seenAs).absoluteFilePath("pictures/sample pictures"));
    QStringList picturePaths;
    for (const SamplePicture& picture : DrawSamplePictures()) {
        if (!WriteImage(picture.image, samples.absoluteFilePath(picture.fileName), "jpg", error))
            return false;
        // Only the listed path uses the seen folder and the platform's own separators; the write
        // above uses the real one.
        picturePaths << QDir::toNativeSeparators(seenSamples.absoluteFilePath(picture.fileName));
    }

    // The demo project first: the pictures of the program's windows show it open.
    const QString demo = home.absoluteFilePath("zvqs/sample zvqs/demomodefile.zvq");
    if (!WriteDemoProject(demo, error))
        return false;
    // The list files are read by the program whose windows are pictured.
    if (!WriteListIfMissing(home.filePath("URLNames.txt"),
                            {QStringLiteral("https://www.example.com,True")}, error)
        || !WriteListIfMissing(home.filePath("PictureNames"), picturePaths, error))
        return false;
    ProgramPictures program;
    // This needs the demo project and both lists on disk, so it cannot move up. It fills program,
    // which supplies the pictures saved next and is then handed to the tutorial.
    if (!DrawProgramPictures(home.absolutePath(), demo, &program, error)) {
        *error = QStringLiteral("cannot picture the program's windows: ") + *error;
        return false;
    }
    for (const SamplePicture& picture : program.Pictures)
        if (!WriteImage(picture.image, samples.absoluteFilePath(picture.fileName), "jpg", error))
            return false;
    return WriteTutorialProject(home.filePath("zvqs/sample zvqs/tutor.zvq"), program, error);
}

bool WriteAppIcons(const QString& themeFolder, QString* error)
{
    const QDir theme(themeFolder);
    for (int size : AppIconSizes()) {
        // Both places of %1 take the same number, so size 48 gives 48x48/apps.
        const QString apps = QStringLiteral("%1x%1/apps").arg(size);
        if (!theme.mkpath(apps)) {
            *error = QStringLiteral("cannot create %1").arg(theme.filePath(apps));
            return false;
        }
        if (!WriteImage(DrawAppIcon(size), theme.filePath(apps + "/quorvane.png"), "png", error))
            return false;
    }
    return true;
}

}  // namespace quorvane::assetgen
