// Showing a scene of 100 arrows and 100 tags, and one zoom step on it,
// against creating and placing the same number of bare labels. The goal is
// the display within 3x of the bare labels. Everything is on a shown window
// and the events each step posts are handled, as they are for a user.
#include <QApplication>
#include <QFrame>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "BenchPlatform.h"
#include "WindowBenchMain.h"
#include "canvas/CanvasController.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

constexpr int Marks = 100;

Scene MarkedScene(bool withPicture)
{
    static const char* colours[] = {"Red", "Green", "Yellow", "Blue"};
    static const char* directions[] = {"Up", "Down", "Left", "Right"};
    static const char* sizes[] = {"75%", "100%", "125%", "200%"};
    Scene s;
    if (withPicture)
        s.PicName = QStringLiteral(QUORVANE_BUILT_HOME "/pictures/sample pictures/fuse box.jpg");
    s.HorizMax = 32767;
    s.HorizMin = -8655;
    s.HorizChange = 328;
    s.VertMax = 32767;
    s.VertMin = -6255;
    s.VertChange = 328;
    s.ResetArrowArrays(Marks);
    s.ResetTagArrays(Marks);
    for (int i = 1; i <= Marks; ++i) {
        s.ArrowColorArray[i] = QLatin1String(colours[i % 4]);
        s.ArrowDirectionArray[i] = QLatin1String(directions[(i / 4) % 4]);
        s.ArrowSizeArray[i] = QLatin1String(sizes[(i / 16) % 4]);
        s.ArrowVisible[i] = true;
        s.ArrowBlinkingArray[i] = i % 10 == 0;
        s.ArrowStartLeftArray[i] = qint16(60 * i);
        s.ArrowStartTopArray[i] = qint16(40 * i);
        s.ArrowText[i] = QStringLiteral("arrow %1").arg(i);
        s.lblTagStartLeft[i] = qint16(55 * i);
        s.lblTagStartTop[i] = qint16(6000 - 45 * i);
        s.TagVisible[i] = true;
        s.TagVerbage[i] = QStringLiteral("tag %1").arg(i);
        s.TagToolTip[i] = QStringLiteral("tip %1").arg(i);
    }
    return s;
}

frmMain& Window()
{
    static BenchPlatform platform{QStringLiteral(QUORVANE_BUILT_HOME)};
    static frmMain window(platform);
    window.show();  // shown, as the user sees it: moves and updates cost their share
    return window;
}

void Show(benchmark::State& state, bool withPicture)
{
    frmMain& w = Window();
    const Scene scene = MarkedScene(withPicture);
    for (auto _ : state) {
        w.CurrentScenes = SceneTable{scene};
        w.CurrentSceneIndex = 0;
        w.Canvas->ShowScene();
        QCoreApplication::processEvents();
        if (w.ArrowCount != Marks || w.TagCount != Marks)
            state.SkipWithError("scene not shown");
    }
    state.SetItemsProcessed(state.iterations() * 2 * Marks);
}

void ShowScene(benchmark::State& state)
{
    Show(state, false);
}

void ShowSceneWithPicture(benchmark::State& state)
{
    Show(state, true);
}

void ZoomStep(benchmark::State& state)
{
    frmMain& w = Window();
    w.CurrentScenes = SceneTable{MarkedScene(true)};
    w.CurrentSceneIndex = 0;
    w.Canvas->ShowScene();
    QCoreApplication::processEvents();
    bool in = true;
    for (auto _ : state) {
        in ? w.Canvas->ZoomIn() : w.Canvas->ZoomOut();
        QCoreApplication::processEvents();
        if (w.CurrentScenes[0].ZoomBuffer != (in ? 1 : 0))
            state.SkipWithError("no zoom step");
        in = !in;
    }
    state.SetItemsProcessed(state.iterations() * 2 * Marks);
}

// The least a display can do: make the labels, place them and show them.
void BareLabelsBaseline(benchmark::State& state)
{
    QFrame parent;
    parent.resize(800, 600);
    parent.show();
    for (auto _ : state) {
        QList<QLabel*> labels;
        for (int i = 0; i < 2 * Marks; ++i) {
            auto* label = new QLabel(&parent);
            label->setGeometry(i * 4 % 800, i * 3 % 600, 32, 32);
            label->show();
            labels << label;
        }
        QCoreApplication::processEvents();
        qDeleteAll(labels);
    }
    state.SetItemsProcessed(state.iterations() * 2 * Marks);
}

BENCHMARK(ShowScene)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowSceneWithPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(ZoomStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BareLabelsBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

// Each figure against the bare labels. The figures are CPU times: all of it
// is work on one thread, and a busy machine blurs the wall clock.
int main(int argc, char** argv)
{
    std::printf("Scene of %d arrows and %d tags\n", Marks, Marks);
    return bench::RunWindowBenchmarks(argc, argv, bench::Clock::Cpu, [](bench::Times& t) {
        for (const char* name : {"ShowScene", "ShowSceneWithPicture", "ZoomStep"})
            if (t.count(name) && t.count("BareLabelsBaseline"))
                std::printf("%-22s %7.2f ms, %.2fx the bare labels' %.2f ms%s\n", name, t[name],
                            t[name] / t["BareLabelsBaseline"], t["BareLabelsBaseline"],
                            std::string(name) == "ShowScene" ? " (goal: within 3x)" : "");
    });
}
