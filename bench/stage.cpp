// Story stages played to their end by the bot, as `bladeguard --headless --autoplay --stage N` plays them, in a saved
// game of their own in a fresh folder: the level loaded, then every frame timed, the first one included, up to the
// frame that shows the result dialog. Each stage is played once with each of three seeds, the first time in the
// process as a player's first stage is: the frames of the three runs are the figures' (median, 99th percentile and
// worst). The load itself is not a frame: it is reported apart. The runs are timed at real-time priority where
// the system allows it (`realtime` says whether it did), so that the machine's other work cannot take the processor
// in the middle of a frame: on a busy machine that lands a whole scheduler tick (4 ms) in some frame of every run.
// A virtual machine's host can still take the processor from under it; so each frame's processor time is measured
// too, the frame's own work whatever the machine does: `worst_cpu_ms`.

#include "bench/support/Figures.hpp"
#include "bench/support/RealTimePriority.hpp"
#include "content/Content.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "level/AutoPlayer.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "menus/SystemLoseController.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/World.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/account/AppFaceMgr.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace bg {
namespace {

constexpr std::uint64_t Seeds[] = {1, 2, 3};
/// As the game's unattended run: ten minutes of play at most.
constexpr int MaximumFrames = 36000;
constexpr double WorstGoalMs = 1.0;
constexpr double P99GoalMs = 0.1;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// The calling thread's processor time so far.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// A saved game of the run's own, removed when the run ends.
class FreshSave {
public:
    explicit FreshSave(std::uint64_t seed)
        : folder_(std::filesystem::temp_directory_path() /
                  ("bladeguard-bench-stage-" + std::to_string(getpid()) + "-" + std::to_string(seed))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        SettingsStore::Install(SettingsStore::Open(folder_ / "settings.sqlite3"));
        AppFaceMgr::ResetToDefaults();
        AppFaceMgr::Instance().Init();
    }
    ~FreshSave() {
        SettingsStore::Install(nullptr);
        std::filesystem::remove_all(folder_);
    }
    FreshSave(const FreshSave&) = delete;
    FreshSave& operator=(const FreshSave&) = delete;

private:
    std::filesystem::path folder_;
};

struct Play {
    double loadMs = 0;
    std::vector<double> frameMs;
    std::vector<double> frameCpuMs;
    bool won = false;
};

Play PlayStage(int stage, std::uint64_t seed) {
    Play play;
    GameManager::ResetToDefaults();
    const FreshSave save(seed);
    Random::InitState(seed);
    auto world = std::make_unique<World>();
    world->CreateObject("SaveGameController").AddComponent<SaveGameController>();
    SaveGameController::LoadGame();
    GameManager::stage = stage - 1;
    GameManager::Tutorial = 1; // the first-play tutorial starts in the menus, which a story run skips
    const auto loadStart = Clock::now();
    world->LoadSceneNow(std::string(LevelTuning::LevelScene));
    play.loadMs = Milliseconds(Clock::now() - loadStart);
    UIGamePlayController& director = *UIGamePlayController::Current();
    world->CreateObject("autoplay").AddComponent<AutoPlayer>().director = director;
    play.frameMs.reserve(MaximumFrames);
    play.frameCpuMs.reserve(MaximumFrames);
    bool resultShown = false;
    for (int frame = 0; frame < MaximumFrames; ++frame) {
        const double cpuStart = ThreadMilliseconds();
        const auto start = Clock::now();
        world->Step(World::HeadlessFrameSeconds);
        play.frameMs.push_back(Milliseconds(Clock::now() - start));
        play.frameCpuMs.push_back(ThreadMilliseconds() - cpuStart);
        // As the game's run: over once the result dialog has shown its first frame.
        if (resultShown) break;
        resultShown = (director.checkWin || director.checkLose) && (world->FindObjectOfType<SystemWinController>() ||
                                                                    world->FindObjectOfType<SystemLoseController>());
    }
    play.won = director.checkWin;
    world.reset();
    GameManager::AllEnemy.Clear();
    return play;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

void BM_StagePlayedByTheBot(benchmark::State& state) {
    RegisterContent();
    const int stage = static_cast<int>(state.range(0));
    std::vector<double> frames;
    double worstCpu = 0;
    double load = 0;
    double first = 0;
    double wins = 0;
    std::size_t seed = 0;
    const bench::RealTimePriority priority;
    for (auto _ : state) {
        const Play play = PlayStage(stage, Seeds[seed++ % std::size(Seeds)]);
        double seconds = 0;
        for (double ms : play.frameMs)
            seconds += ms / 1e3;
        state.SetIterationTime(seconds);
        frames.insert(frames.end(), play.frameMs.begin(), play.frameMs.end());
        worstCpu = std::max(worstCpu, *std::max_element(play.frameCpuMs.begin(), play.frameCpuMs.end()));
        load += play.loadMs;
        first += play.frameMs.front();
        wins += play.won ? 1 : 0;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames.size()) / runs;
    state.counters["p50_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["worst_ms"] = *std::max_element(frames.begin(), frames.end());
    state.counters["worst_cpu_ms"] = worstCpu;
    state.counters["first_frame_ms"] = first / runs;
    state.counters["load_ms"] = load / runs;
    state.counters["wins"] = wins;
    state.counters["realtime"] = priority.Raised() ? 1 : 0;
}
BENCHMARK(BM_StagePlayedByTheBot)
    ->Arg(10)
    ->Arg(32)
    ->Arg(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(std::size(Seeds));

std::vector<bench::Figure> StageFigures() {
    std::vector<bench::Figure> figures;
    for (const char* stage : {"10", "32", "50"}) {
        const std::string run = std::string("BM_StagePlayedByTheBot/") + stage;
        const std::string label = std::string("stage ") + stage + " played by the bot: ";
        figures.push_back(bench::Counter(label + "median frame", run, "p50_ms", "ms"));
        figures.push_back(bench::Counter(label + "99th percentile frame", run, "p99_ms", "ms", P99GoalMs));
        figures.push_back(bench::Counter(label + "worst frame", run, "worst_ms", "ms", WorstGoalMs));
        figures.push_back(
            bench::Counter(label + "worst frame's processor time", run, "worst_cpu_ms", "ms", WorstGoalMs));
        figures.push_back(bench::Counter(label + "load", run, "load_ms", "ms"));
    }
    return figures;
}
const bench::Figures figures{StageFigures()};

} // namespace
} // namespace bg
