// Writing and reading a large project against doing the least with the same
// bytes: writing them raw, and splitting them into lines without looking at
// them. The goal is both ratios within 3.
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <map>
#include <string>

#include "documents/ProjectFile.h"

using namespace quorvane;

namespace {

constexpr int SceneCount = 2000;
constexpr int ArrowCount = 40;
constexpr int TagCount = 20;
constexpr qint16 Twips = 15;

QString Words(QRandomGenerator& rng, int length)
{
    static const QStringList words = {"check", "the",   "main", "fuse",  "panel",     "valve",
                                      "turn",  "left",  "open", "cover", "caf\u00E9", "(see",
                                      "note)", "first", "then", "wait"};
    QString text;
    while (text.size() < length)
        text += words[rng.bounded(int(words.size()))] + u' ';
    return text;
}

SceneTable LargeProject()
{
    QRandomGenerator rng(42);
    SceneTable table;
    for (int i = 0; i < SceneCount; ++i) {
        Scene s;
        s.SceneName = QStringLiteral("Scene %1 (%2)").arg(i).arg(Words(rng, 12).trimmed());
        s.SceneText = Words(rng, 150) + QStringLiteral("\r\n") + Words(rng, 150);
        s.Information = Words(rng, 200) + QStringLiteral("~~\n") + Words(rng, 200);
        s.PicName = QStringLiteral("C:\\pictures\\plant\\picture%1.jpg").arg(i);
        s.CheckBox = i % 3 ? QStringLiteral("False") : QStringLiteral("True");
        s.SceneTextFontName = QStringLiteral("MS Sans Serif");
        s.SceneTextFontSize = QStringLiteral("8.25");
        s.SceneTextFontBold = QStringLiteral("False");
        s.SceneTextFontItalic = QStringLiteral("False");
        s.SceneTextFontColor = QStringLiteral("255");
        s.HorizMax = 5600;
        s.HorizMin = -8655;
        s.VertMax = 4200;
        s.VertMin = -6255;
        s.ResetArrowArrays(ArrowCount);
        for (int j = 1; j <= ArrowCount; ++j) {
            s.ArrowText[j] = Words(rng, 20);
            s.ArrowVisible[j] = true;
            s.ArrowSizeArray[j] = QStringLiteral("100%");
            s.ArrowColorArray[j] = QStringLiteral("Red");
            s.ArrowDirectionArray[j] = QStringLiteral("Right");
            s.ArrowStartTopArray[j] = qint16(rng.bounded(8000));
            s.ArrowStartLeftArray[j] = qint16(rng.bounded(8000));
            s.ArrowBlinkingArray[j] = j % 5 == 0;
        }
        s.ResetTagArrays(TagCount);
        for (int j = 1; j <= TagCount; ++j) {
            s.lblTagStartLeft[j] = qint16(rng.bounded(8000));
            s.lblTagStartTop[j] = qint16(rng.bounded(8000));
            s.TagVisible[j] = true;
            s.TagVerbage[j] = Words(rng, 15);
            s.TagToolTip[j] = Words(rng, 25);
        }
        table << s;
    }
    return table;
}

struct Fixture {
    SceneTable Table = LargeProject();
    QByteArray Bytes;
    QTemporaryDir Dir;
    QString Path;

    Fixture()
    {
        SceneTable copy = Table;
        Bytes = ProjectFileBytes(copy, int(copy.size()), Twips);
        Path = Dir.filePath(QStringLiteral("large.zvq"));
        QFile file(Path);
        file.open(QIODevice::WriteOnly);
        file.write(Bytes);
    }
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void Write(benchmark::State& state)
{
    Fixture& f = Data();
    const QString path = f.Dir.filePath(QStringLiteral("written.zvq"));
    for (auto _ : state) {
        const WriteResult result = WriteProjectFile(path, f.Table, int(f.Table.size()), Twips);
        if (!result.Ok)
            state.SkipWithError("write failed");
    }
    // The rate counts the baselines' bytes: the file must be those bytes.
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly) || written.readAll() != f.Bytes)
        state.SkipWithError("the written file differs from the baselines' bytes");
    state.SetBytesProcessed(state.iterations() * f.Bytes.size());
}

void WriteRawBaseline(benchmark::State& state)
{
    Fixture& f = Data();
    const QString path = f.Dir.filePath(QStringLiteral("raw.zvq"));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(f.Bytes) != f.Bytes.size())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * f.Bytes.size());
}

// The same bytes the way a project file must be saved: into a temporary file
// that is flushed to disk and then renamed over the old one. The difference
// to the raw write is what safe saving costs, whatever the bytes. Write also
// syncs the folder after its rename, so that the new name survives a power
// cut; QSaveFile does not, so Write pays one folder sync more than this.
void WriteSafeBaseline(benchmark::State& state)
{
    Fixture& f = Data();
    const QString path = f.Dir.filePath(QStringLiteral("safe.zvq"));
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(f.Bytes) != f.Bytes.size()
            || !file.commit())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * f.Bytes.size());
}

// A program reads a file while the table of the file open before is still
// held, and drops that table once the new one replaces it. Both reads below
// do the same, and dropping the previous result is closing, not reading, so
// it is not timed. Freeing it first instead would let the allocator hand its
// pages back to the kernel, and every read would then time page faults
// rather than reading.
void Read(benchmark::State& state)
{
    Fixture& f = Data();
    ReadResult open;
    for (auto _ : state) {
        ReadResult result = ReadProjectFile(f.Path, QStringLiteral("/program"));
        state.PauseTiming();
        if (!result.Ok() || result.Scenes.size() != SceneCount)
            state.SkipWithError("read failed");
        open = std::move(result);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * f.Bytes.size());
}

#ifdef __GLIBC__
// The first read in a process: every page the table takes is new to it. The
// allocator is made to give all free memory back before each read, so the
// figure shows what page faults add on this machine; it has no goal.
void ReadColdHeap(benchmark::State& state)
{
    Fixture& f = Data();
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        ReadResult result = ReadProjectFile(f.Path, QStringLiteral("/program"));
        state.PauseTiming();
        if (!result.Ok() || result.Scenes.size() != SceneCount)
            state.SkipWithError("read failed");
        result = ReadResult();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * f.Bytes.size());
}
#endif

void ReadLinesBaseline(benchmark::State& state)
{
    Fixture& f = Data();
    QByteArray open;
    for (auto _ : state) {
        QFile file(f.Path);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        qsizetype pos = 0;
        while (pos < bytes.size()) {
            qsizetype stop = bytes.indexOf('\r', pos);
            if (stop < 0)
                stop = bytes.size();
            QByteArrayView line(bytes.constData() + pos, stop - pos);
            benchmark::DoNotOptimize(line);
            pos = stop + 1;
            if (pos < bytes.size() && bytes[pos] == '\n')
                ++pos;
        }
        state.PauseTiming();
        if (bytes.size() != f.Bytes.size())
            state.SkipWithError("read failed");
        open = std::move(bytes);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * f.Bytes.size());
}

BENCHMARK(Write)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteRawBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSafeBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(Read)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLinesBaseline)->Unit(benchmark::kMillisecond);
#ifdef __GLIBC__
BENCHMARK(ReadColdHeap)->Unit(benchmark::kMillisecond);
#endif

// Prints as usual, then each ratio against its baseline.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const auto it = run.counters.find("bytes_per_second");
            if (it != run.counters.end())
                Rates[run.run_name.function_name] = it->second.value / 1e6;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        Ratio("Write", "WriteRawBaseline");
        Ratio("Write", "WriteSafeBaseline");
        Ratio("Read", "ReadLinesBaseline");
    }

private:
    std::map<std::string, double> Rates;

    void Ratio(const std::string& name, const std::string& baseline)
    {
        if (!Rates.count(name) || !Rates.count(baseline))
            return;
        std::printf("%-6s %8.1f MB/s, %-17s %8.1f MB/s, %.2fx slower (goal: within 3x)\n",
                    name.c_str(), Rates[name], baseline.c_str(), Rates[baseline],
                    Rates[baseline] / Rates[name]);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::printf("Project of %d scenes, %d arrows and %d tags each: %.1f MB\n", SceneCount,
                ArrowCount, TagCount, Data().Bytes.size() / 1e6);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
