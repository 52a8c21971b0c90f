#pragma once

// The figures a benchmark program stands by: numbers read from its benchmarks once they have all run, each with the
// goal it has to meet, if any, printed one a line at the end of the run:
//
//     figure: <label> = <value> <unit> (goal at most <goal> <unit>: met)
//
// scripts/bench reads these lines from several runs of every program. A program registers its figures at namespace
// scope (`const bench::Figures figures{{...}};`); the benchmarks' shared main (bench/support/Main.cpp) prints them.
// A missed goal is reported, never an error: timings are too noisy to fail a build on one run.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bg::bench {

struct Figure {
    std::string label;
    /// The benchmark it is read from: its function's name, and its arguments after a slash ("BM_Stage/10").
    std::string benchmark;
    /// The benchmark's counter; when empty, the figure is the ratio of its time per iteration to `baseline`'s.
    std::string counter;
    std::string baseline;
    std::string unit;
    /// At most this.
    std::optional<double> goal;
};

/// "This benchmark costs N times that one", both measured in the same run.
inline Figure Ratio(std::string label, std::string measured, std::string baseline, std::optional<double> goal = {}) {
    return {std::move(label), std::move(measured), {}, std::move(baseline), "x", goal};
}

/// A counter of one benchmark.
inline Figure Counter(std::string label, std::string benchmark, std::string counter, std::string unit,
                      std::optional<double> goal = {}) {
    return {std::move(label), std::move(benchmark), std::move(counter), {}, std::move(unit), goal};
}

/// Registers a program's figures.
class Figures {
public:
    explicit Figures(std::vector<Figure> figures) {
        for (Figure& figure : figures)
            All().push_back(std::move(figure));
    }
    static std::vector<Figure>& All() {
        static std::vector<Figure> all;
        return all;
    }
};

} // namespace bg::bench
