#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bg::bench {

/// A figure of the form "this benchmark costs N times that one", measured in the same run.
struct Ratio {
    std::string label;
    std::string measured;
    std::string baseline;
    double goal; // at most this many times the baseline; 0 when there is no goal
};

/// The console report, plus each ratio once every benchmark has run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : ratios_) {
            auto measured = times_.find(ratio.measured);
            auto baseline = times_.find(ratio.baseline);
            if (measured == times_.end() || baseline == times_.end() || baseline->second <= 0) continue;
            const double value = measured->second / baseline->second;
            if (ratio.goal > 0) {
                std::printf("%s: %.2fx (goal at most %.1fx: %s)\n", ratio.label.c_str(), value, ratio.goal,
                            value <= ratio.goal ? "met" : "NOT met");
            } else {
                std::printf("%s: %.2fx\n", ratio.label.c_str(), value);
            }
        }
    }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> times_;
};

/// main() of a benchmark program that reports ratios.
inline int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bg::bench
