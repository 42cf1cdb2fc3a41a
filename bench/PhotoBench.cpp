// Scenes on 4000 x 3000 phone photos against the same scenes on 1024 x 768
// pictures, in the editor on a shown window, the events each step posts
// handled (the picture is painted):
//   ShowScene      the shown scene shown again (photo goal: within 1.5x)
//   ShowSceneCold  a scene whose picture no cache holds yet (for reference)
//   StepThrough    Down through the ten scenes of a file, then Up, each step
//                  once the program is idle again (photo goal: within 1.2x)
//   TabSwitchInto  a switch into the file's tab from another file's (goal:
//                  within 1.5x)
// and, run alone (--benchmark_filter=Memory), the peak memory over the start
// with three files of ten photo scenes each, every scene shown (goal: within
// 400 MB).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "BenchPlatform.h"
#include "PhotoFiles.h"
#include "WindowBenchMain.h"
#include "canvas/CanvasController.h"
#include "canvas/PictureCache.h"
#include "documents/FilesController.h"
#include "documents/ProjectFile.h"
#include "scenes/SceneListController.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

// Waits until nothing is left to do in the background: the reading ahead the
// last step started has finished, and its results are handed over.
void Settle()
{
    // The first round lets waiting events start their work before the wait; the second delivers
    // what that work posted to this thread meanwhile.
    QCoreApplication::processEvents();
    PictureCache::Shared().WaitUntilIdle();
    QCoreApplication::processEvents();
}

void ForgetPictures()
{
    // The wait comes first: a reading still under way could otherwise store its picture after the
    // clearing, and the cold run would find it there.
    PictureCache::Shared().WaitUntilIdle();
    PictureCache::Shared().Clear();
}

// The key a user presses in the scene list.
void PressKey(QWidget* list, int key)
{
    // sendEvent calls the handlers directly, so the key has been dealt with when this returns, and
    // the events can live on the stack. Whatever the handlers post waits for the caller's
    // processEvents.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &release);
}

// The window and the two ten-scene files that the timed benchmarks share. Members are destroyed in
// reverse order, so the window goes before the platform it was given, and the temporary folder
// goes last.
struct Fixture {
    QTemporaryDir Home;
    QString Photos;  // photo0.jpg ...
    QString Smalls;
    std::unique_ptr<BenchPlatform> Plat;
    std::unique_ptr<frmMain> Window;
    int PhotoTab = -1;
    int SmallTab = -1;

    Fixture()
    {
        QDir home(Home.path());
        // QFile::copy makes no folders, so the target folder has to exist before the loop.
        home.mkpath(QStringLiteral("arrows"));
        const QDir built(QStringLiteral(QUORVANE_BUILT_HOME "/arrows"));
        for (const QString& name : built.entryList(QDir::Files))
            QFile::copy(built.filePath(name), home.filePath(QStringLiteral("arrows/") + name));
        // Opening for writing and closing at once leaves an empty file of this name.
        QFile links(home.filePath(QStringLiteral("URLNames.txt")));
        links.open(QIODevice::WriteOnly);
        links.close();
        // Picture i is drawn from seed 100 + i, and the small ones below from 200 + i, so all
        // twenty differ and come out the same in each run.
        const QStringList photos =
            bench::WritePhotos(Home.path(), QStringLiteral("photo"), 10, QSize(4000, 3000), 100);
        const QStringList smalls =
            bench::WritePhotos(Home.path(), QStringLiteral("small"), 10, QSize(1024, 768), 200);
        Plat = std::make_unique<BenchPlatform>(Home.path());
        Window = std::make_unique<frmMain>(*Plat);
        Window->show();
        SmallTab = Open(QStringLiteral("small"), smalls);
        PhotoTab = Open(QStringLiteral("photo"), photos);
        Settle();
    }

    // Writes the scenes as a project file and opens it the way the program does. The path must be
    // in FileToChoose before OpenFile runs, and the returned position relies on the opened file's
    // tab being the current one afterwards.
    int Open(const QString& name, const QStringList& pictures)
    {
        const SceneTable t = bench::PhotoScenes(pictures, name);
        const QString path = Home.filePath(name + QStringLiteral(".zvq"));
        WriteProjectFile(path, t, int(t.size()), 15);
        Plat->FileToChoose = path;
        Window->Files->OpenFile();
        return Window->FileTabs->currentIndex();
    }

    // Setting the tab that is already current signals no change, so a caller that wants a real
    // switch must come from another tab.
    void ToTab(int tab)
    {
        Window->FileTabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
    }
};

Fixture& Shared()
{
    // Built at the first call, not at program start. BM_Memory never calls this, so when run alone
    // it carries neither this window nor these pictures.
    static Fixture f;
    return f;
}

void BM_ShowScene(benchmark::State& state, bool photo)
{
    Fixture& f = Shared();
    f.ToTab(photo ? f.PhotoTab : f.SmallTab);
    Settle();
    // The scene stays the same and its background work is finished, so the loop times showing it
    // again, with no first load in it.
    for (auto _ : state) {
        f.Window->Canvas->ShowScene();
        QCoreApplication::processEvents();
    }
}

void BM_ShowSceneCold(benchmark::State& state, bool photo)
{
    Fixture& f = Shared();
    f.ToTab(photo ? f.PhotoTab : f.SmallTab);
    Settle();
    int scene = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ForgetPictures();
        // Steps of 3 through ten scenes give 3, 6, 9, 2, 5, 8, 1, 4, 7, 0: the ten iterations show
        // each scene once and never the neighbour of the last one.
        scene = (scene + 3) % 10;
        // The index is set directly, not through the list, so only the ShowScene call below is
        // timed and no handling of a list step.
        f.Window->CurrentSceneIndex = qint16(scene);
        state.ResumeTiming();
        f.Window->Canvas->ShowScene();
        QCoreApplication::processEvents();
    }
}

void BM_StepThrough(benchmark::State& state, bool photo)
{
    Fixture& f = Shared();
    f.ToTab(photo ? f.PhotoTab : f.SmallTab);
    f.Window->lstSceneNames->setCurrentRow(0);
    // If the list already stands on row 0, setCurrentRow changes nothing and sends no signal; the
    // explicit Choose makes scene 0 the starting point either way.
    f.Window->SceneList->Choose(0);
    bool down = true;
    for (auto _ : state) {
        // This stays out of the figure, because only the time handed to SetIterationTime counts.
        Settle();
        const int row = f.Window->lstSceneNames->currentRow();
        // The direction turns at the ends: rows 0 to 9 take nine steps down, then nine lead back
        // up.
        if (row == 9)
            down = false;
        if (row == 0)
            down = true;
        QElapsedTimer t;
        t.start();
        PressKey(f.Window->lstSceneNames, down ? Qt::Key_Down : Qt::Key_Up);
        QCoreApplication::processEvents();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        // The row was read before the key press, so from row 4 a Down must give scene 5. A key
        // that moved nothing would otherwise pass as a very fast step.
        if (f.Window->CurrentSceneIndex != row + (down ? 1 : -1))
            state.SkipWithError("no step");
    }
}

void BM_TabSwitchInto(benchmark::State& state, bool photo)
{
    Fixture& f = Shared();
    const int into = photo ? f.PhotoTab : f.SmallTab;
    const int from = photo ? f.SmallTab : f.PhotoTab;
    for (auto _ : state) {
        // Each iteration leaves the tab first, untimed, and lets the other file's background work
        // finish, so that none of it runs into the measured switch.
        f.ToTab(from);
        Settle();
        QElapsedTimer t;
        t.start();
        // ToTab handles the posted events too, so the time includes painting the picture.
        f.ToTab(into);
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (f.Window->FileTabs->currentIndex() != into)
            state.SkipWithError("no switch");
    }
    // Finishes what the last switch started, so it does not run on into the next benchmark.
    Settle();
}

// A kB figure from /proc/self/status: VmRSS (now) or VmHWM (peak).
double StatusMB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The key includes its colon. For "VmRSS:  204800 kB" the rest is trimmed to "204800 kB", its
    // first word is taken, and 204800 / 1024 gives 200 MB. Without such a line the result is -1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(strlen(key))).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

void BM_Memory(benchmark::State& state)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("arrows"));
    const QDir built(QStringLiteral(QUORVANE_BUILT_HOME "/arrows"));
    for (const QString& name : built.entryList(QDir::Files))
        QFile::copy(built.filePath(name), home.filePath(QStringLiteral("arrows/") + name));
    QFile links(home.filePath(QStringLiteral("URLNames.txt")));
    links.open(QIODevice::WriteOnly);
    links.close();
    QList<QStringList> pictures;
    // The seeds start at 300, 310 and 320, ten to a file, so no two of the thirty photos are alike
    // and no picture can serve for another.
    for (int f = 0; f < 3; ++f)
        pictures << bench::WritePhotos(home.path(), QStringLiteral("f%1_").arg(f), 10,
                                       QSize(4000, 3000), quint32(300 + 10 * f));
    for (auto _ : state) {
        BenchPlatform plat(home.path());
        auto window = std::make_unique<frmMain>(plat);
        window->show();
        QCoreApplication::processEvents();
        // The starting figure is taken with the window shown and no project file opened yet, so
        // the program's own footprint is left out of both counters.
        const double startMB = StatusMB("VmRSS:");
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        // Writing 5 here sets VmHWM back to the present resident size. Otherwise the photos drawn
        // above, 48 MB each as a bitmap, would count in the peak.
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");  // the peak starts again from here
        // QFile buffers the write, so closing is what hands it to the kernel, before the first
        // file is opened.
        clear.close();
        for (int f = 0; f < 3; ++f) {
            const QString path = home.filePath(QStringLiteral("f%1.zvq").arg(f));
            const SceneTable t = bench::PhotoScenes(pictures[f], QStringLiteral("f%1").arg(f));
            WriteProjectFile(path, t, int(t.size()), 15);
            plat.FileToChoose = path;
            window->Files->OpenFile();
            Settle();
            window->lstSceneNames->setCurrentRow(0);
            // Row 0 and nine Downs show all ten scenes, each settled so that its reading ahead
            // counts as well.
            for (int i = 1; i < 10; ++i) {
                PressKey(window->lstSceneNames, Qt::Key_Down);
                Settle();
            }
        }
        for (int tab = 0; tab < 3; ++tab) {
            window->FileTabs->setCurrentIndex(tab);
            Settle();
        }
        const double peakMB = StatusMB("VmHWM:");
        // The peak covers everything since the reset. The second counter is what is still resident
        // now, with the window and its files open.
        state.counters["peak_over_start_MB"] = peakMB - startMB;
        state.counters["held_after_MB"] = StatusMB("VmRSS:") - startMB;
    }
}

BENCHMARK_CAPTURE(BM_ShowScene, small, false)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_ShowScene, photo, true)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_ShowSceneCold, small, false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_ShowSceneCold, photo, true)->Unit(benchmark::kMillisecond)->Iterations(10);
// 36 steps are two full round trips, 9 down and 9 up each, so the run ends on the row where it
// began.
BENCHMARK_CAPTURE(BM_StepThrough, small, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(36);
BENCHMARK_CAPTURE(BM_StepThrough, photo, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(36);
BENCHMARK_CAPTURE(BM_TabSwitchInto, small, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_TabSwitchInto, photo, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
// One pass is enough, since the result is in the counters and not in the time.
BENCHMARK(BM_Memory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

// Each photo figure against its small-picture twin.
int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv, bench::Clock::Real, [](bench::Times& t) {
        for (const char* name :
             {"BM_ShowScene", "BM_ShowSceneCold", "BM_StepThrough", "BM_TabSwitchInto"}) {
            // Names carry their settings ("/iterations:20"): matched by their start.
            const auto find = [&t](const std::string& start) {
                // rfind from position 0 matches only at the start of the key. The slash in
                // "BM_ShowScene/photo" keeps "BM_ShowSceneCold/photo" from matching.
                for (const auto& [key, ms] : t)
                    if (key.rfind(start, 0) == 0)
                        return ms;
                return -1.0;
            };
            const double photo = find(std::string(name) + "/photo");
            const double small = find(std::string(name) + "/small");
            // A benchmark left out by the filter comes back as -1, and its pair prints nothing;
            // the test on small also rules out dividing by zero.
            if (photo >= 0 && small > 0)
                std::printf("%-18s photo %8.2f ms, small %8.2f ms, %.2fx\n", name, photo, small,
                            photo / small);
        }
    });
}
