// The game's start as a player has it: the whole process, from its launch to its exit after the first frame
// (`bladeguard --frames 1`), on a saved game that exists. Headless, and with a window on a virtual X display
// (Xvfb, started once for the run, as the tests start it, and ready before the first launch). The first launch of each
// is not timed: it makes the saved game and brings the program's files into the system's cache, as any earlier start
// would have.

#include "bench/support/Figures.hpp"
#include "tests/support/XvfbDisplay.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bg {
namespace {

constexpr int Launches = 10;
constexpr double HeadlessGoalMs = 80;
constexpr double WindowGoalMs = 300;
/// What the game says when it finds no display.
constexpr std::string_view NoWindow = "running headless";

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs a program to its end, its output thrown away and its errors written to `errors`; its exit status, or
/// nothing when it could not start.
std::optional<int> RunToEnd(std::vector<std::string> arguments, std::vector<std::string> environment,
                            const std::filesystem::path& errors) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The variables given first: the first of a name is the one a program reads.
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&output, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &output, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&output);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void MeasureStarts(benchmark::State& state, bool headless) {
    std::unique_ptr<test::XvfbDisplay> display;
    std::vector<std::string> environment;
    if (!headless) {
        std::string why;
        display = test::XvfbDisplay::Start(why);
        if (!display) {
            state.SkipWithError(("no display to open the window on: " + why).c_str());
            return;
        }
        environment.push_back("DISPLAY=" + display->Name());
    }
    const auto folder =
        std::filesystem::temp_directory_path() / ("bladeguard-bench-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::vector<std::string> command{BLADEGUARD_GAME_BINARY, "--frames", "1", "--data-dir", folder.string()};
    if (headless) command.push_back("--headless");
    const auto errors = folder / "errors.txt";
    bool failed = RunToEnd(command, environment, errors) != 0;
    // A game that finds no display goes on headless: that would not be a window's start.
    const std::string firstErrors = ReadAll(errors);
    const bool windowless = !headless && firstErrors.find(NoWindow) != std::string::npos;
    std::vector<double> launchMs;
    for (auto _ : state) {
        if (windowless) break;
        const auto start = std::chrono::steady_clock::now();
        failed = failed || RunToEnd(command, environment, errors) != 0;
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(seconds.count());
        launchMs.push_back(seconds.count() * 1e3);
    }
    std::filesystem::remove_all(folder);
    if (windowless) {
        state.SkipWithError(("the game opened no window on Xvfb: " + firstErrors).c_str());
        return;
    }
    if (failed) {
        state.SkipWithError("the game did not start and end cleanly");
        return;
    }
    std::sort(launchMs.begin(), launchMs.end());
    state.counters["median_ms"] = launchMs[launchMs.size() / 2];
    state.counters["slowest_ms"] = launchMs.back();
}

void BM_HeadlessStart(benchmark::State& state) {
    MeasureStarts(state, true);
}
BENCHMARK(BM_HeadlessStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Launches);

void BM_WindowStartOnXvfb(benchmark::State& state) {
    MeasureStarts(state, false);
}
BENCHMARK(BM_WindowStartOnXvfb)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Launches);

const bench::Figures figures{{
    bench::Counter("headless start to the first frame and exit", "BM_HeadlessStart", "median_ms", "ms", HeadlessGoalMs),
    bench::Counter("window start on Xvfb to the first frame and exit", "BM_WindowStartOnXvfb", "median_ms", "ms",
                   WindowGoalMs),
}};

} // namespace
} // namespace bg
