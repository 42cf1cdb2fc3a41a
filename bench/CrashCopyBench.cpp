// Typing and dropping an arrow in a file of 2,000 scenes while the active
// file's crash copy is kept, against the same window with the keeper
// stopped. The keeper's share of an edit is two pointer comparisons and a
// timer restart, and the copy itself is written on a worker thread, so an
// edit made while a copy is being written costs about the same as any other.
// The goal: every edit within 1.2x of the baseline; the time one copy takes
// (copy_write_ms) is what the window would stall for if it wrote the copy
// itself.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

#include "BenchPlatform.h"
#include "LargeProjectWindow.h"
#include "WindowBenchMain.h"
#include "canvas/CanvasController.h"
#include "documents/CrashCopyKeeper.h"
#include "documents/FilesController.h"
#include "documents/ProjectFile.h"
#include "documents/SwapFiles.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

struct OpenWindow : LargeProjectWindow {
    explicit OpenWindow(bool keeper) : LargeProjectWindow({QStringLiteral("a")})
    {
        Window->show();
        if (!keeper)
            Window->Files->CrashCopies.reset();
    }
};

OpenWindow& With(bool keeper)
{
    static std::map<bool, std::unique_ptr<OpenWindow>> windows;
    auto& w = windows[keeper];
    if (!w)
        w = std::make_unique<OpenWindow>(keeper);
    return *w;
}

// What the event loop does after an event before it waits: the undo look and
// the keeper's look.
void EndOfEvent()
{
    QCoreApplication::processEvents();
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
}

void TypeOneKey(frmMain& w, int i)
{
    const QChar c = QLatin1Char(char('a' + i % 26));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w.txtOperatorMsg, &press);
    QApplication::sendEvent(w.txtOperatorMsg, &release);
    EndOfEvent();
}

void Typing(benchmark::State& state, bool keeper)
{
    frmMain& w = *With(keeper).Window;
    w.txtOperatorMsg->clear();
    EndOfEvent();
    int i = 0;
    for (auto _ : state)
        TypeOneKey(w, i++);
    if (!w.CurrentScenes[0].SceneText.endsWith(QLatin1Char(char('a' + (i - 1) % 26))))
        state.SkipWithError("the keys did not reach the scene");
}

void DropArrow(benchmark::State& state, bool keeper)
{
    frmMain& w = *With(keeper).Window;
    int i = 0;
    for (auto _ : state) {
        w.Canvas->Drop(w.imgArrow[1], 600 + 15 * (i % 20), 600);
        EndOfEvent();
        ++i;
    }
}

void BM_TypingWithKeeper(benchmark::State& state)
{
    Typing(state, true);
}
void BM_TypingBaseline(benchmark::State& state)
{
    Typing(state, false);
}
void BM_DropArrowWithKeeper(benchmark::State& state)
{
    DropArrow(state, true);
}
void BM_DropArrowBaseline(benchmark::State& state)
{
    DropArrow(state, false);
}

// Keys typed while a copy of the whole file is being written.
void BM_TypingWhileACopyIsWritten(benchmark::State& state)
{
    frmMain& w = *With(true).Window;
    SwapFiles& files = *w.Files->Swaps;
    const QString name = w.Documents[0].SwapName;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        files.Settle();
        CrashCopyKeeper::Copy copy{name, w.CurrentScenes, SceneTable(), 15};
        files.WriteInBackground(name, [copy] { return CrashCopyKeeper::CopyBytes(copy); });
        state.ResumeTiming();
        TypeOneKey(w, i++);
    }
    files.Settle();

    // The copy's own time, as the worker spends it.
    QElapsedTimer t;
    t.start();
    CrashCopyKeeper::Copy copy{name, w.CurrentScenes, SceneTable(), 15};
    const QByteArray bytes = CrashCopyKeeper::CopyBytes(copy);
    files.Write(name, bytes);
    state.counters["copy_write_ms"] = double(t.nsecsElapsed()) / 1e6;
    state.counters["copy_MB"] = double(bytes.size()) / 1e6;
}

BENCHMARK(BM_TypingWithKeeper)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_TypingBaseline)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_DropArrowWithKeeper)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_DropArrowBaseline)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_TypingWhileACopyIsWritten)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv, bench::Clock::Real, [](bench::Times& t) {
        std::printf("\ntyping: %.3f ms a key with the keeper, %.3f without (%.2fx)\n",
                    t["BM_TypingWithKeeper"], t["BM_TypingBaseline"],
                    t["BM_TypingWithKeeper"] / t["BM_TypingBaseline"]);
        std::printf("arrow drop: %.3f ms with the keeper, %.3f without (%.2fx)\n",
                    t["BM_DropArrowWithKeeper"], t["BM_DropArrowBaseline"],
                    t["BM_DropArrowWithKeeper"] / t["BM_DropArrowBaseline"]);
        std::printf("a key while a copy is written: %.3f ms (%.2fx the baseline key)\n",
                    t["BM_TypingWhileACopyIsWritten"],
                    t["BM_TypingWhileACopyIsWritten"] / t["BM_TypingBaseline"]);
    });
}
