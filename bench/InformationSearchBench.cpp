// The information search with a pasted page as its search text: an Or search
// for 16,383 words (32 KB) over 32,767 scenes, pressed in the search window,
// from the click to the results shown and the found scenes marked. The goal:
// under 2 seconds (wall time, as the user waits with the busy pointer). The
// baseline is the same click with a one-word search text, which reads every
// scene's text once as well.
#include <QApplication>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchPlatform.h"
#include "LargeProject.h"
#include "WindowBenchMain.h"
#include "scenes/SceneListController.h"
#include "search/SearchController.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

constexpr int Scenes = 32767;
constexpr int PastedWords = 16383;

frmMain& Window()
{
    static BenchPlatform platform{QStringLiteral(QUORVANE_BUILT_HOME)};
    static frmMain window(platform);
    static bool filled = false;
    if (!filled) {
        SceneTable table;
        table.reserve(Scenes);
        for (int i = 0; i < Scenes; ++i) {
            Scene s;
            s.SceneName = QStringLiteral("scene %1").arg(i);
            s.Information = Words(i, 80);  // letters and spaces only
            s.CheckBox = QStringLiteral("False");
            table << s;
        }
        window.CurrentScenes = table;
        window.CurrentSceneIndex = 0;
        window.SceneList->Fill();
        window.show();
        filled = true;
    }
    return window;
}

// 16,383 one-digit words: no scene's text holds a digit, so every word of
// every scene is looked for; the last word is given by the case.
QString PastedPage(const QString& lastWord)
{
    QString page;
    for (int i = 0; i < PastedWords - 1; ++i)
        page += QChar(u'0' + (i * 7) % 10) + QLatin1Char(' ');
    return page + lastWord;
}

void Search(benchmark::State& state, const QString& text)
{
    frmMain& w = Window();
    frmSearchList& search = *w.Search->ListWindow;
    search.ShowSearch();
    search.optOr->setChecked(true);
    search.txtSearchString->setText(text);
    QCoreApplication::processEvents();
    QString countLine;
    for (auto _ : state) {
        search.cmdSearchString->click();
        search.repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        countLine = search.txtSearchResults->document()->firstBlock().text();
        search.txtSearchResults->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(countLine.toStdString());
}

void OrPastedPageFindsNone(benchmark::State& state)
{
    Search(state, PastedPage(QStringLiteral("9")));
}

// The last word is in every scene: all 32,767 are listed and marked.
void OrPastedPageFindsAll(benchmark::State& state)
{
    Search(state, PastedPage(QStringLiteral("the")));
}

void OneWordBaseline(benchmark::State& state)
{
    Search(state, QStringLiteral("9"));
}

BENCHMARK(OrPastedPageFindsNone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OrPastedPageFindsAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OneWordBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv, bench::Clock::Real, [](bench::Times& t) {
        const char* base = "OneWordBaseline";
        for (const char* name : {"OrPastedPageFindsNone", "OrPastedPageFindsAll"})
            if (t.count(name) && t.count(base))
                std::printf(
                    "%s %.1f ms (goal: under 2000 ms), %.1fx the one-word search's %.1f ms\n", name,
                    t[name], t[name] / t[base], t[base]);
    });
}
