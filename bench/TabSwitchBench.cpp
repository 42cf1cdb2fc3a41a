// Switching between two open 2,000-scene files (write one swap file, read the
// other, show the scene) against writing and reading the same bytes raw. The
// goal is the switch within 3x of the raw write and read.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "BenchPlatform.h"
#include "LargeProject.h"
#include "WindowBenchMain.h"
#include "documents/ProjectFile.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

struct OpenWindow {
    QTemporaryDir Home;
    std::unique_ptr<BenchPlatform> Plat;
    std::unique_ptr<frmMain> Window;
    qint64 SwapBytes = 0;

    OpenWindow()
    {
        QDir(Home.path()).mkpath(QStringLiteral("arrows"));
        QFile::copy(QStringLiteral(QUORVANE_BUILT_HOME "/arrows/red right arrow.ico"),
                    Home.filePath(QStringLiteral("arrows/red right arrow.ico")));
        QFile links(Home.filePath(QStringLiteral("URLNames.txt")));
        links.open(QIODevice::WriteOnly);
        links.close();
        Plat = std::make_unique<BenchPlatform>(Home.path());
        Window = std::make_unique<frmMain>(*Plat);
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b")}) {
            SceneTable t = LargeProject(name);
            const QString path = Home.filePath(name + QStringLiteral(".zvq"));
            WriteProjectFile(path, t, int(t.size()), 15);
            Plat->FileToChoose = path;
            Window->OpenFile();
        }
        // One switch there and back writes both swap files.
        Window->FileTabs->setCurrentIndex(0);
        Window->FileTabs->setCurrentIndex(1);
        SwapBytes = QFileInfo(Home.filePath(QStringLiteral("a_temp.bak"))).size();
    }
};

// The same bytes, written and read raw: one swap file out, the other in.
double RawSwitchMs(const QString& home)
{
    QFile a(home + QStringLiteral("/a_temp.bak"));
    a.open(QIODevice::ReadOnly);
    const QByteArray bytes = a.readAll();
    a.close();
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
    const double raw = RawSwitchMs(w.Home.path());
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
    // Where the time goes: the file reader and writer alone on the same table.
    QElapsedTimer parts;
    parts.start();
    ReadResult read = ReadProjectFile(w.Home.filePath(QStringLiteral("a_temp.bak")), w.Home.path());
    state.counters["read_ms"] = parts.nsecsElapsed() / 1e6;
    parts.restart();
    WriteProjectFile(w.Home.filePath(QStringLiteral("write_probe.zvq")), read.Scenes,
                     int(read.Scenes.size()), 15);
    state.counters["write_ms"] = parts.nsecsElapsed() / 1e6;
    state.counters["swap_MB"] = double(w.SwapBytes) / 1e6;
    state.counters["switch_ms"] = perSwitch;
    state.counters["raw_write_read_ms"] = raw;
    state.counters["ratio"] = perSwitch / raw;
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv, bench::Clock::Real);
}
