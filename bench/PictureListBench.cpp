// Opening the picture list over a PictureNames of 100,000 lines (half of them
// pictures that are gone), against filling a bare list box with the same
// paths. The window must open within a second; the report gives both times.
//
// The preview of a click in the list: a 4000 x 3000 phone photo against a
// 400 x 300 picture, both JPEG at quality 90, and the photo decoded whole and
// fitted as the preview once did it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

#include <benchmark/benchmark.h>

#include "BenchPlatform.h"
#include "WindowBenchMain.h"
#include "pictures/frmPictureList.h"

using namespace quorvane;

namespace {

constexpr int Lines = 100000;

// Holds the same 100,000 paths twice, as the PictureNames file that the picture list opens and as
// a list in memory for the bare list box, so both show the same entries.
struct ListFolder {
    QTemporaryDir Dir;
    QStringList Paths;
    ListFolder()
    {
        QDir(Dir.path()).mkpath(QStringLiteral("pictures"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString present = Dir.filePath(QStringLiteral("pictures/present picture.jpg"));
        image.save(present);
        QByteArray bytes;
        for (int i = 0; i < Lines; ++i) {
            const QString p =
                i % 2 ? Dir.filePath(QStringLiteral("pictures/gone %1.jpg").arg(i)) : present;
            Paths << p;
            bytes += p.toUtf8() + "\r\n";
        }
        QFile f(Dir.filePath(QStringLiteral("PictureNames")));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
};

ListFolder& Folder()
{
    // Made at first use and kept, so the two list benchmarks share one folder and a run of the
    // previews alone does not build it.
    static ListFolder folder;
    return folder;
}

// A photo's detail: gradients, shapes and noise in every pixel.
void WritePhoto(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(1, QColor(170, 120, 60));
    painter.fillRect(image.rect(), sky);
    // The width is the seed, so each size gets the same picture in every run.
    QRandomGenerator random(width);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 180, 80 + random.bounded(150)));
        // The radii grow with the picture: up to 333 across at a width of 4000, up to 33 at 400.
        // The + 1 is there because bounded leaves out its upper limit.
        painter.drawEllipse(QPoint(random.bounded(width), random.bounded(height)),
                            random.bounded(width / 12 + 1), random.bounded(height / 12 + 1));
    }
    // Painting must be over before the loop below writes to the pixels directly.
    painter.end();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // One shift from -16 to 15 goes to all three channels, which changes brightness more
            // than hue. The bounds stop a channel from wrapping: 250 + 15 becomes 255.
            const int n = int(random.bounded(32)) - 16;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255),
                           qBound(0, qBlue(p) + n, 255));
        }
    }
    image.save(path, "JPEG", 90);
}

// A list of two: the small picture, then the photo.
struct PreviewFolder {
    // Dir has to stay declared before the two paths, because members are initialised in this order
    // and both paths are built from it.
    QTemporaryDir Dir;
    QString Small = Dir.filePath(QStringLiteral("small.jpg"));
    QString Photo = Dir.filePath(QStringLiteral("photo.jpg"));
    PreviewFolder()
    {
        WritePhoto(Small, 400, 300);
        WritePhoto(Photo, 4000, 3000);
        QFile f(Dir.filePath(QStringLiteral("PictureNames")));
        f.open(QIODevice::WriteOnly);
        // The order of these lines decides the rows: 0 is the small picture and 1 the photo, as
        // the two preview benchmarks expect.
        f.write((Small + "\r\n" + Photo + "\r\n").toUtf8());
    }
};

PreviewFolder& Previews()
{
    static PreviewFolder folder;
    return folder;
}

// A press on the entry in the shown list, until the preview is painted.
void Preview(benchmark::State& state, int row)
{
    BenchPlatform platform(Previews().Dir.path());
    frmPictureList list(platform);
    list.PrepareShowing();
    list.show();
    // The entry is selected and the window painted before timing starts, so the loop holds only
    // the press and its preview.
    list.lstPictureList->setCurrentRow(row);
    QApplication::processEvents();
    for (auto _ : state) {
        // The handler is called directly, without a mouse event. repaint draws at once, where
        // update would only post a request that this loop never handles.
        list.lstPictureList_MouseDown();
        list.Image1->repaint();
        benchmark::DoNotOptimize(list.Image1->pixmap().cacheKey());
    }
    // A picture that failed to load would otherwise be reported as a very quick preview.
    if (list.Image1->pixmap().isNull())
        state.SkipWithError("no preview");
}

void PreviewSmallPicture(benchmark::State& state)
{
    Preview(state, 0);
}

void PreviewPhoto(benchmark::State& state)
{
    Preview(state, 1);
}

// The photo decoded whole, then fitted to the preview's square.
void WholePhotoDecoded(benchmark::State& state)
{
    for (auto _ : state) {
        // With no scaled size set on the reader, all 12 million pixels are decoded before the
        // fitting, which leaves a picture 273 wide and three quarters as high.
        QImageReader reader(Previews().Photo);
        const QImage whole = reader.read();
        const QImage fitted = whole.scaled(273, 273, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(QPixmap::fromImage(fitted).cacheKey());
    }
}

void OpenPictureList(benchmark::State& state)
{
    BenchPlatform platform(Folder().Dir.path());
    for (auto _ : state) {
        // The window is new in each iteration, so building it, filling it, painting it and
        // destroying it are all in the time.
        frmPictureList list(platform);
        list.PrepareShowing();
        list.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(list.lstPictureList->count());
    }
}

void BareListBox(benchmark::State& state)
{
    for (auto _ : state) {
        QListWidget list;
        // Lets the view measure one entry and take that size for all, instead of measuring
        // 100,000.
        list.setUniformItemSizes(true);
        list.addItems(Folder().Paths);
        list.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(list.count());
    }
}

}  // namespace

// No settings are added that would lengthen the names, so main can look the times up by the plain
// function names.
BENCHMARK(BareListBox)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPictureList)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewSmallPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(WholePhotoDecoded)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv, bench::Clock::Real, [](bench::Times& t) {
        // A filter may leave out either benchmark, so each ratio is printed only when both of its
        // times are there.
        if (t.count("OpenPictureList") && t.count("BareListBox"))
            std::printf("Open list of %d lines %8.2f ms, %.2fx the bare list box's %.2f ms\n",
                        Lines, t["OpenPictureList"], t["OpenPictureList"] / t["BareListBox"],
                        t["BareListBox"]);
        if (t.count("PreviewPhoto") && t.count("PreviewSmallPicture"))
            std::printf("Preview of a 4000x3000 photo %6.2f ms, %.2fx a 400x300 picture's "
                        "%.2f ms\n",
                        t["PreviewPhoto"], t["PreviewPhoto"] / t["PreviewSmallPicture"],
                        t["PreviewSmallPicture"]);
        // This ratio is the other way round, the whole decoding divided by the preview: 5.0x means
        // the preview takes a fifth of the time.
        if (t.count("PreviewPhoto") && t.count("WholePhotoDecoded"))
            std::printf("The photo decoded whole and fitted took %.2f ms (%.1fx the preview)\n",
                        t["WholePhotoDecoded"], t["WholePhotoDecoded"] / t["PreviewPhoto"]);
    });
}
