// Reading and showing a scene whose name, scene text and information text are
// each of the longest length a file may hold, every one a single run without
// a space (the worst case for laying out text), against the same scene with
// a few words in each. The goal: such a scene shows within a second (wall
// time, as the user waits for it). A text past the limit is refused by the
// reader; that refusal of a megabyte is measured too.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "BenchPlatform.h"
#include "WindowBenchMain.h"
#include "canvas/CanvasController.h"
#include "documents/FilesController.h"
#include "documents/ProjectFile.h"
#include "scenes/SceneTextsController.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

QByteArray FileOf(qsizetype length)
{
    SceneTable t{Scene{}};
    const bool words = length == 0;
    t[0].SceneName = words ? QStringLiteral("Pump room") : QString(length, u'n');
    t[0].SceneText = words ? QStringLiteral("Check the main fuse") : QString(length, u's');
    t[0].Information = words ? QStringLiteral("Fuse panel, left wall") : QString(length, u'i');
    return ProjectFileBytes(t, 1, 15);
}

frmMain& Window()
{
    static BenchPlatform platform{QStringLiteral(QUORVANE_BUILT_HOME)};
    static frmMain window(platform);
    window.show();
    return window;
}

void ReadAndShow(benchmark::State& state, const QByteArray& file)
{
    frmMain& w = Window();
    for (auto _ : state) {
        const ReadResult read = ReadProjectFileBytes(file, QStringLiteral(QUORVANE_BUILT_HOME));
        if (!read.Ok())
            state.SkipWithError("not read");
        w.Files->TakeReadScenes(read);
        w.CurrentSceneIndex = 0;
        w.Canvas->ShowScene();
        w.SceneTexts->ShowInformation();
        w.repaint();
        QCoreApplication::processEvents();
        // Back to a short scene, so each round lays the long texts out anew.
        state.PauseTiming();
        w.txtOperatorMsg->clear();
        w.txtInfoRead->clear();
        w.lstSceneNames->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void LongestUnbrokenTexts(benchmark::State& state)
{
    ReadAndShow(state, FileOf(MaxTextLength));
}

void ShortTextsBaseline(benchmark::State& state)
{
    ReadAndShow(state, FileOf(0));
}

void RefuseMegabyteText(benchmark::State& state)
{
    const QByteArray file = FileOf(1 << 20);
    for (auto _ : state)
        if (ReadProjectFileBytes(file, QString()).Ok())
            state.SkipWithError("accepted");
}

BENCHMARK(LongestUnbrokenTexts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ShortTextsBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RefuseMegabyteText)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv, bench::Clock::Real, [](bench::Times& t) {
        const char* longest = "LongestUnbrokenTexts";
        const char* base = "ShortTextsBaseline";
        if (t.count(longest) && t.count(base))
            std::printf("%s %.1f ms (goal: under 1000 ms), %.1fx the short scene's %.1f ms\n",
                        longest, t[longest], t[longest] / t[base], t[base]);
    });
}
