// Exporting a booklet of a 200-scene project, per page, against drawing the
// same canvas to an image (show the scene, grab the canvas) in the same run:
// the difference is what the PDF page itself costs. And a booklet of ten
// 4000 x 3000 phone photos, its time and size, against decoding the ten
// photos whole once, which any showing of them costs.
#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "BenchPlatform.h"
#include "WindowBenchMain.h"
#include "canvas/CanvasController.h"
#include "documents/FilesController.h"
#include "scenes/SceneListController.h"
#include "ui/frmMain.h"

#include "search/BookletController.h"
#include "search/BookletPages.h"

using namespace quorvane;

namespace {

// Both the loops and the divisions in main use this count, so the per-page figures stay right if
// it changes. Inside PhonePhotos the same name means the scene table.
constexpr int Scenes = 200;

// The tutorial's scenes, repeated to 200.
frmMain& Window()
{
    static BenchPlatform platform{QStringLiteral(QUORVANE_BUILT_HOME)};
    // The window is made on the first call, shared by both 200-scene benchmarks and never deleted,
    // so its destructor does not run among the static ones at exit.
    static frmMain* window = [] {
        auto* w = new frmMain(platform);
        w->show();
        // Set before OpenFile, since the platform hands the path to one open dialog and then
        // clears it.
        platform.FileToChoose = QStringLiteral(QUORVANE_BUILT_HOME "/zvqs/sample zvqs/tutor.zvq");
        w->Files->OpenFile();
        const SceneTable tutorial = w->CurrentScenes;
        SceneTable big;
        for (int i = 0; i < Scenes; ++i) {
            // The index wraps round: with a tutorial of 12 scenes, entry 12 would be its scene 0
            // again. The tutorial must hold at least one scene, as its size is the divisor.
            big << tutorial[i % tutorial.size()];
            big.last().SceneName = QStringLiteral("Scene %1").arg(i + 1);
        }
        w->CurrentScenes = big;
        w->SceneList->Fill();
        return w;
    }();
    return *window;
}

void BookletPerPage(benchmark::State& state)
{
    frmMain& w = Window();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
    for (auto _ : state)
        if (w.Booklet->Write(pdf).Outcome != BookletResult::Written)
            state.SkipWithError("booklet not written");
    state.SetItemsProcessed(state.iterations() * Scenes);
}

// The canvas of every scene shown and drawn to an image, as the booklet does
// before it draws the page.
void CanvasToImageBaseline(benchmark::State& state)
{
    frmMain& w = Window();
    for (auto _ : state) {
        for (int i = 0; i < Scenes; ++i) {
            // The index goes first, so that ShowScene and the grab after it work on scene i.
            w.CurrentSceneIndex = qint16(i);
            w.Canvas->ShowScene();
            benchmark::DoNotOptimize(w.Picture2->grab());
        }
    }
    state.SetItemsProcessed(state.iterations() * Scenes);
}

// Ten phone photos with a tag and an arrow each: 4000 x 3000 JPEGs of
// quality 90, with light, edges, texture and noise as a photo has.
struct PhonePhotos {
    QTemporaryDir Folder;
    SceneTable Scenes;
    // Draws one picture of 4810 x 3540 and cuts the ten photos out of it as overlapping windows,
    // which is much cheaper than drawing ten pictures. All the work falls in the constructor,
    // outside any timed loop.
    PhonePhotos()
    {
        // A xorshift generator with a fixed seed, so every run of one build measures the same
        // photos. The state must not start at zero, or it would stay zero.
        quint32 state = 2463534242u;
        const auto next = [&state] {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            return state;
        };
        QImage light(16, 12, QImage::Format_RGB32);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                light.setPixel(x, y, qRgb(60 + next() % 140, 60 + next() % 140, 60 + next() % 140));
        // Smooth scaling blends the 16 x 12 random colours into soft gradients. The format is set
        // again because the pixel loop below reads each row as QRgb.
        QImage scene = light.scaled(4810, 3540, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGB32);
        QPainter painter(&scene);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 400; ++i) {
            const QColor colour(next() % 256, next() % 256, next() % 256);
            painter.setPen(QPen(colour.darker(160), 1 + next() % 10));
            painter.setBrush(colour);
            const int x = int(next() % 4810), y = int(next() % 3540), size = 20 + int(next() % 500);
            if (i % 2)
                painter.drawEllipse(x, y, size, size / 2 + 10);
            else
                painter.drawRect(x, y, size / 3 + 5, size);
        }
        // The painter must let go of the image before the loop below writes to its rows directly.
        painter.end();
        for (int y = 0; y < scene.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(scene.scanLine(y));
            for (int x = 0; x < scene.width(); ++x) {
                // Noise of -8 to 8 plus a slanting stripe of 5 up or down, so d runs from -13 to
                // 13. In row 0 pixels 0 to 3 get +5 and pixels 4 to 7 get -5. The cast to int
                // comes before the subtraction, which would wrap round in unsigned arithmetic.
                const int d = int(next() % 17) - 8 + ((x * 3 + y) % 24 < 12 ? 5 : -5);
                const QRgb c = line[x];
                // One d for all three channels changes the brightness more than the hue. The
                // bounds matter because qRgb keeps only the low eight bits: 250 + 13 = 263 would
                // turn into 7 instead of 255.
                line[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255),
                               qBound(0, qBlue(c) + d, 255));
            }
        }
        for (int i = 0; i < 10; ++i) {
            const QString path = Folder.filePath(QStringLiteral("IMG_%1.jpg").arg(1001 + i));
            QImageWriter writer(path, "jpeg");
            writer.setQuality(90);
            // The last window starts at 810, 540 and ends at 4810, 3540, exactly the size of the
            // drawn picture. More photos or a wider step need a larger picture, or the copies run
            // past its edge.
            writer.write(scene.copy(i * 90, i * 60, 4000, 3000));
            Scene s;
            s.SceneName = QStringLiteral("Photo %1").arg(i + 1);
            s.PicName = path;
            s.ResetArrowArrays(1);
            s.ArrowVisible[1] = true;
            // Positions are in twips, 15 to the pixel as in the booklet's sources below. The
            // largest one here, 2100 * 15 = 31500, still fits a qint16.
            s.ArrowStartLeftArray[1] = 2000 * 15;
            s.ArrowStartTopArray[1] = 1400 * 15;
            s.ResetTagArrays(1);
            s.TagVisible[1] = true;
            s.TagVerbage[1] = QStringLiteral("V-101 inlet");
            s.lblTagStartLeft[1] = 1200 * 15;
            s.lblTagStartTop[1] = 2100 * 15;
            Scenes << s;
        }
    }
};

PhonePhotos& Photos()
{
    // Made on the first call, which both photo benchmarks make before their timed loop. The
    // temporary folder, with the photos and the booklet, lasts until the program exits.
    static PhonePhotos photos;
    return photos;
}

void TenPhotoBooklet(benchmark::State& state)
{
    PhonePhotos& photos = Photos();
    const QString pdf = photos.Folder.filePath(QStringLiteral("booklet.pdf"));
    // This booklet is written straight from a scene table, without the main window. The scale must
    // match the factor of 15 used for the arrow and tag positions.
    const BookletSources sources{.ProgramFolder = QStringLiteral(QUORVANE_BUILT_HOME),
                                 .ProjectPath = photos.Folder.filePath(QStringLiteral("p.zvq")),
                                 .TwipsPerPixel = 15};
    for (auto _ : state)
        if (WriteBooklet(pdf, photos.Scenes, sources).Outcome != BookletResult::Written)
            state.SkipWithError("booklet not written");
    // Read after the loop, so it is the size of the last booklet written, in millions of bytes.
    state.counters["MB"] = double(QFileInfo(pdf).size()) / 1e6;
}

void DecodeTenPhotosBaseline(benchmark::State& state)
{
    PhonePhotos& photos = Photos();
    for (auto _ : state)
        for (const Scene& s : photos.Scenes)
            benchmark::DoNotOptimize(QImageReader(s.PicName).read());
}

BENCHMARK(TenPhotoBooklet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DecodeTenPhotosBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BookletPerPage)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(CanvasToImageBaseline)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    std::printf("Booklet of %d scenes (the tutorial's, repeated)\n", Scenes);
    return bench::RunWindowBenchmarks(argc, argv, bench::Clock::Real, [](bench::Times& t) {
        // A benchmark left out of the run has no figure, so each pair is printed only when both
        // are there. A time covers all 200 scenes: 4000 ms would print as 20 ms a page.
        if (t.count("BookletPerPage") && t.count("CanvasToImageBaseline"))
            std::printf(
                "Booklet: %.2f ms a page; the canvas to an image: %.2f ms a scene (%.2fx)\n",
                t["BookletPerPage"] / Scenes, t["CanvasToImageBaseline"] / Scenes,
                t["BookletPerPage"] / t["CanvasToImageBaseline"]);
        if (t.count("TenPhotoBooklet") && t.count("DecodeTenPhotosBaseline"))
            std::printf("Ten phone photos: the booklet %.0f ms; decoding them whole %.0f ms "
                        "(%.2fx)\n",
                        t["TenPhotoBooklet"], t["DecodeTenPhotosBaseline"],
                        t["TenPhotoBooklet"] / t["DecodeTenPhotosBaseline"]);
    });
}
