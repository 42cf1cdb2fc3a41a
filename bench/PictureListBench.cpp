// Opening the picture list over a PictureNames of 100,000 lines (half of them
// pictures that are gone), against filling a bare list box with the same
// paths. The window must open within a second; the report gives both times.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "BenchPlatform.h"
#include "WindowBenchMain.h"
#include "pictures/frmPictureList.h"

using namespace quorvane;

namespace {

constexpr int Lines = 100000;

struct ListFolder {
    QTemporaryDir Dir;
    QStringList Paths;
    ListFolder()
    {
        QDir(Dir.path()).mkpath(QStringLiteral("pictures"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString present = Dir.filePath(QStringLiteral("pictures/present picture.jpg"));
        image.save(present);
        QByteArray bytes;
        for (int i = 0; i < Lines; ++i) {
            const QString p =
                i % 2 ? Dir.filePath(QStringLiteral("pictures/gone %1.jpg").arg(i)) : present;
            Paths << p;
            bytes += p.toUtf8() + "\r\n";
        }
        QFile f(Dir.filePath(QStringLiteral("PictureNames")));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
};

ListFolder& Folder()
{
    static ListFolder folder;
    return folder;
}

void OpenPictureList(benchmark::State& state)
{
    BenchPlatform platform(Folder().Dir.path());
    for (auto _ : state) {
        frmPictureList list(platform);
        list.PrepareShowing();
        list.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(list.lstPictureList->count());
    }
}

void BareListBox(benchmark::State& state)
{
    for (auto _ : state) {
        QListWidget list;
        list.setUniformItemSizes(true);
        list.addItems(Folder().Paths);
        list.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(list.count());
    }
}

}  // namespace

BENCHMARK(BareListBox)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPictureList)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv, bench::Clock::Real);
}
