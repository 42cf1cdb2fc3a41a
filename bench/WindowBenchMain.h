#pragma once
// The main of a benchmark that drives the window: the offscreen platform
// unless another is asked for, and each benchmark's time (the median when
// repeated) handed to a summary that prints it beside its baseline.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace quorvane::bench {

using Times = std::map<std::string, double>;  // milliseconds by benchmark name

enum class Clock { Cpu, Real };

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter(Clock clock, std::function<void(Times&)> summary)
        : ConsoleReporter(OO_None), Kind(clock), Summary(std::move(summary))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median")
                Measured[run.run_name.function_name] =
                    Kind == Clock::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (Summary)
            Summary(Measured);
    }

private:
    Clock Kind;
    std::function<void(Times&)> Summary;
    Times Measured;
};

inline int RunWindowBenchmarks(int argc, char** argv, Clock clock,
                               std::function<void(Times&)> summary = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter(clock, std::move(summary));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace quorvane::bench
