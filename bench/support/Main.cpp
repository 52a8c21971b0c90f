// main() of every benchmark program: the console report, then the program's figures.
#include "bench/support/Figures.hpp"
#include "platform/object/Log.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace bg::bench {
namespace {

// Keeps the time and counters of each benchmark as the console report goes by, and prints the
// figures only at the end, because a ratio needs two benchmarks that may run in either order.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    /// In colour on a terminal only, so a report kept in a file reads plainly.
    FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates over repetitions, failed runs and runs without iterations leave no entry,
            // so their figures are not printed; the last test also guards the division below.
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            const auto& id = run.run_name;
            // The key has to equal Figure::benchmark, as in "BM_StagePlayedByTheBot/10": suffixes
            // such as the iteration count, which the console shows, are left out.
            Measured& measured = runs_[id.args.empty() ? id.function_name : id.function_name + "/" + id.args];
            // Seconds whatever unit the benchmark reports in, and the manual time where it sets
            // one. A repetition overwrites the one before.
            measured.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [name, counter] : run.counters)
                measured.counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Figure& figure : Figures::All()) {
            if (auto value = ValueOf(figure)) Print(figure, *value);
        }
    }

private:
    struct Measured {
        double seconds = 0;
        std::map<std::string, double> counters;
    };

    std::optional<double> ValueOf(const Figure& figure) const {
        auto measured = runs_.find(figure.benchmark);
        if (measured == runs_.end()) return std::nullopt; // filtered out of this run
        if (!figure.counter.empty()) {
            auto counter = measured->second.counters.find(figure.counter);
            if (counter == measured->second.counters.end()) return std::nullopt;
            return counter->second;
        }
        auto baseline = runs_.find(figure.baseline);
        // A ratio needs a baseline that ran and took time: 3 ms over 1.5 ms gives 2.
        if (baseline == runs_.end() || baseline->second.seconds <= 0) return std::nullopt;
        return measured->second.seconds / baseline->second.seconds;
    }

    static void Print(const Figure& figure, double value) {
        std::printf("figure: %s = %.4g %s", figure.label.c_str(), value, figure.unit.c_str());
        if (figure.goal) {
            // The goal is compared with the unrounded value: 2.00004 against 2 prints as 2, yet
            // NOT met.
            std::printf(" (goal at most %.4g %s: %s)", *figure.goal, figure.unit.c_str(),
                        value <= *figure.goal ? "met" : "NOT met");
        }
        std::printf("\n");
    }

    std::map<std::string, Measured> runs_;
};

} // namespace
} // namespace bg::bench

int main(int argc, char** argv) {
    bg::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    // Initialize has taken the flags it knows out of argv, so whatever remains is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bg::bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
