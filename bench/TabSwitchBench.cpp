// Switching between two open 2,000-scene files against writing and reading
// the bytes of one such file raw (what a switch through swap files would at
// least cost). The goal is the switch within 3x of the raw write and read;
// beyond it, a switch that costs no more than showing the entered scene,
// which is measured too.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "BenchPlatform.h"
#include "LargeProjectWindow.h"
#include "WindowBenchMain.h"
#include "canvas/CanvasController.h"
#include "documents/ProjectFile.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

struct OpenWindow : LargeProjectWindow {
    QByteArray FileBytes;  // one file's bytes, as a swap file would hold them

    OpenWindow() : LargeProjectWindow({QStringLiteral("a"), QStringLiteral("b")})
    {
        Window->FileTabs->setCurrentIndex(0);
        Window->FileTabs->setCurrentIndex(1);
        const SceneTable a = LargeProject(QStringLiteral("a"));
        FileBytes = ProjectFileBytes(a, int(a.size()), 15);
    }
};

// One file's bytes, written and read raw: one swap file out, the other in.
double RawSwitchMs(const QString& home, const QByteArray& bytes)
{
    std::vector<double> runs;
    for (int r = 0; r < 7; ++r) {
        QElapsedTimer t;
        t.start();
        QFile out(home + QStringLiteral("/raw_copy.bin"));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.close();
        QFile in(home + QStringLiteral("/raw_copy.bin"));
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
        runs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

void BM_TabSwitch(benchmark::State& state)
{
    OpenWindow w;
    const double raw = RawSwitchMs(w.Home.path(), w.FileBytes);
    double totalMs = 0;
    int index = 1;  // the window starts on tab 1; the first step goes to tab 0
    for (auto _ : state) {
        index = 1 - index;
        QElapsedTimer t;
        // Every iteration really switches: the window ends each one on the other tab.
        t.start();
        w.Window->FileTabs->setCurrentIndex(index);
        totalMs += t.nsecsElapsed() / 1e6;
    }
    const double perSwitch = totalMs / double(state.iterations());
    // What showing the entered scene alone costs, and the file reader and
    // writer alone on the same table.
    std::vector<double> shows;
    for (int r = 0; r < 7; ++r) {
        QElapsedTimer show;
        show.start();
        w.Window->Canvas->ShowScene();
        shows.push_back(show.nsecsElapsed() / 1e6);
    }
    std::sort(shows.begin(), shows.end());
    state.counters["show_scene_ms"] = shows[shows.size() / 2];
    QElapsedTimer parts;
    parts.start();
    ReadResult read = ReadProjectFileBytes(w.FileBytes, w.Home.path());
    state.counters["read_ms"] = parts.nsecsElapsed() / 1e6;
    parts.restart();
    WriteProjectFile(w.Home.filePath(QStringLiteral("write_probe.zvq")), read.Scenes,
                     int(read.Scenes.size()), 15);
    state.counters["write_ms"] = parts.nsecsElapsed() / 1e6;
    state.counters["file_MB"] = double(w.FileBytes.size()) / 1e6;
    state.counters["switch_ms"] = perSwitch;
    state.counters["raw_write_read_ms"] = raw;
    state.counters["ratio"] = perSwitch / raw;
    state.counters["ratio_to_show"] = perSwitch / shows[shows.size() / 2];
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv, bench::Clock::Real);
}
