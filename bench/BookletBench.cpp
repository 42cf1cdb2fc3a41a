// Exporting a booklet of a 200-scene project, per page, against drawing the
// same canvas to an image (show the scene, grab the canvas) in the same run:
// the difference is what the PDF page itself costs.
#include <QApplication>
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

using namespace quorvane;

namespace {

constexpr int Scenes = 200;

// The tutorial's scenes, repeated to 200.
frmMain& Window()
{
    static BenchPlatform platform{QStringLiteral(QUORVANE_BUILT_HOME)};
    static frmMain* window = [] {
        auto* w = new frmMain(platform);
        w->show();
        platform.FileToChoose = QStringLiteral(QUORVANE_BUILT_HOME "/zvqs/sample zvqs/tutor.zvq");
        w->Files->OpenFile();
        const SceneTable tutorial = w->CurrentScenes;
        SceneTable big;
        for (int i = 0; i < Scenes; ++i) {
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
            w.CurrentSceneIndex = qint16(i);
            w.Canvas->ShowScene();
            benchmark::DoNotOptimize(w.Picture2->grab());
        }
    }
    state.SetItemsProcessed(state.iterations() * Scenes);
}

BENCHMARK(BookletPerPage)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(CanvasToImageBaseline)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    std::printf("Booklet of %d scenes (the tutorial's, repeated)\n", Scenes);
    return bench::RunWindowBenchmarks(argc, argv, bench::Clock::Real, [](bench::Times& t) {
        if (t.count("BookletPerPage") && t.count("CanvasToImageBaseline"))
            std::printf(
                "Booklet: %.2f ms a page; the canvas to an image: %.2f ms a scene (%.2fx)\n",
                t["BookletPerPage"] / Scenes, t["CanvasToImageBaseline"] / Scenes,
                t["BookletPerPage"] / t["CanvasToImageBaseline"]);
    });
}
