// Peak resident memory with ten open files of 2,000 scenes each: the active
// table, every tab's last-saved copy for Revert, and the window. The baseline
// is the bytes of the ten files on disk, measured in the same run; the ratio
// says how many times their size the program holds at its peak.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "BenchPlatform.h"
#include "LargeProject.h"
#include "documents/FilesController.h"
#include "documents/ProjectFile.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

// A kB figure from /proc/self/status: VmRSS (now) or VmHWM (peak).
double StatusMB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(strlen(key))).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// Starts the peak again from the present resident size.
void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_TenOpenFiles(benchmark::State& state)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("arrows"));
    QFile::copy(QStringLiteral(QUORVANE_BUILT_HOME "/arrows/red right arrow.ico"),
                home.filePath(QStringLiteral("arrows/red right arrow.ico")));
    QFile links(home.filePath(QStringLiteral("URLNames.txt")));
    links.open(QIODevice::WriteOnly);
    links.close();

    QStringList paths;
    double fileMB = 0;
    for (int f = 0; f < 10; ++f) {
        const QString path = home.filePath(QStringLiteral("file%1.zvq").arg(f));
        const SceneTable table = LargeProject(QStringLiteral("f%1").arg(f));
        WriteProjectFile(path, table, int(table.size()), 15);
        fileMB += double(QFileInfo(path).size()) / (1024 * 1024);
        paths << path;
    }

    for (auto _ : state) {
        BenchPlatform plat(home.path());
        auto window = std::make_unique<frmMain>(plat);
        const double startMB = StatusMB("VmRSS:");
        ResetPeak();
        for (const QString& path : paths) {
            plat.FileToChoose = path;
            window->Files->OpenFile();
            // An edit in every file: the live table parts from its Revert copy.
            window->CurrentScenes[5].Information = QStringLiteral("edited");
        }
        // Through every tab once: each is written to its swap file and read back.
        for (int tab = 0; tab < 10; ++tab)
            window->FileTabs->setCurrentIndex(tab);
        const double peakMB = StatusMB("VmHWM:");
        state.counters["files_MB"] = fileMB;
        state.counters["peak_over_start_MB"] = peakMB - startMB;
        state.counters["held_after_MB"] = StatusMB("VmRSS:") - startMB;
        state.counters["ratio"] = (peakMB - startMB) / fileMB;
    }
}
BENCHMARK(BM_TenOpenFiles)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
