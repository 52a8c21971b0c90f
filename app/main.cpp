#include "content/Content.hpp"
#include "core/GameCounts.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "hero/PlayerController.hpp"
#include "level/AutoPlayer.hpp"
#include "level/DefenceTuning.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "menus/FlagController.hpp"
#include "menus/SystemLoseController.hpp"
#include "menus/SystemLoseGameDefense.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/assets/Registry.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Window.hpp"
#include "platform/schedule/Routine.hpp"
#include "platform/store/DataFolder.hpp"
#include "platform/store/SettingsStore.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/InputSystem.hpp"
#include "shell/account/AppFaceMgr.hpp"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

/// The scene the game starts in: the story, at the furthest stage the player has opened.
constexpr std::string_view DefaultScene = bg::LevelTuning::LevelScene;
constexpr int DefaultHeadlessFrames = 600;
/// The saved tutorial step at which the first level's tutorial is over.
constexpr int LevelTutorialDone = 1;
/// An unattended run gives up on a stage after this many frames (ten minutes of play).
constexpr int AutoplayFrames = 36000;
constexpr double WindowFrameSeconds = 1.0 / 60.0;

/// Set when the game is told to stop (SIGTERM, or SIGHUP when the terminal that runs it closes): the frame loop
/// ends at its next frame and the game quits as when its window closes, saving on the way out. A signal handler
/// may only set a flag; the game's own code runs in the loop.
volatile std::sig_atomic_t quitRequested = 0;

extern "C" void RequestQuit(int) {
    quitRequested = 1;
}

void QuitOnStopSignals() {
    for (int signal : {SIGTERM, SIGHUP})
        std::signal(signal, RequestQuit);
}

/// All the experience the hero has earned, from the first level on: a run's gain reads across its level-ups.
long long TotalExperience() {
    long long total = bg::GameManager::Exp;
    for (int level = bg::GameManager::StartingPlayerLevel; level < bg::GameManager::levelPlayer; ++level)
        total += bg::GameManager::ExpMaxlevelPlayer.At(level - 1);
    return total;
}

const char* Outcome(const bg::UIGamePlayController* director) {
    return !director ? "no level" : director->checkWin ? "win" : director->checkLose ? "lose" : "unfinished";
}

/// A way to play that the command line starts, until the menus do: the scene it plays, how many stages it has
/// (counted from 1 as the game shows them), the furthest stage the saved game has opened (played when none is
/// named), how it sets the run up, and the bot's one line at the end.
struct PlayMode {
    std::string_view name;
    std::string_view scene;
    int stages;
    int (*furthest)();
    void (*enter)(int stage);
    void (*printAutoplay)(const bg::UIGamePlayController* director, long long experienceBefore);
};

constexpr PlayMode Modes[] = {
    {"story", DefaultScene, bg::StoryStageCount, [] { return bg::GameManager::key_stage; },
     [](int stage) { bg::GameManager::stage = stage; },
     [](const bg::UIGamePlayController* director, long long experienceBefore) {
         std::printf("autoplay stage %d: %s, kills %d, coins %d, experience %lld, frames %d\n",
                     director ? director->crrStage + 1 : 0, Outcome(director), director ? director->countKill : 0,
                     bg::GameManager::coinDrop, TotalExperience() - experienceBefore, bg::Time::frameCount);
     }},
    {"defence", bg::DefenceTuning::DefenceScene, bg::DefenceTuning::StageCount,
     // The best wave opens the stages; a record past the last opens the last.
     [] { return std::clamp(bg::GameManager::key_waveDefense, 0, bg::DefenceTuning::StageCount - 1); },
     [](int stage) {
         bg::GameManager::isArena = false;
         bg::GameManager::isDefense = true;
         bg::GameManager::stageDefense = stage;
     },
     [](const bg::UIGamePlayController* director, long long /*experienceBefore*/) {
         std::printf("autoplay defence stage %d: %s, wave %d, best %d, diamonds %d, frames %d\n",
                     bg::GameManager::stageDefense + 1, Outcome(director), director ? director->countWave + 1 : 0,
                     bg::GameManager::key_waveDefense, bg::GameManager::totalDiamond, bg::Time::frameCount);
     }},
};

const PlayMode* FindMode(std::string_view name) {
    for (const PlayMode& mode : Modes) {
        if (mode.name == name) return &mode;
    }
    return nullptr;
}

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::uint64_t seed = 1;
    std::optional<std::string> scene;
    std::optional<std::string> dataDir;
    std::optional<std::string> screenshot;
    const PlayMode* mode = &Modes[0];
    bool modeNamed = false;
    /// The stage to play, counted from 1 as the game shows it; read once the mode is known.
    std::optional<int> stage;
    std::string stageText;
    bool autoplay = false;
};

void PrintUsage(std::ostream& out) {
    out << "usage: bladeguard [--headless] [--frames N] [--seed S] [--scene NAME] [--mode MODE] [--stage N]\n"
           "                  [--autoplay] [--data-dir DIR] [--screenshot FILE]\n"
           "  --headless         run without a window and print a summary at the end\n"
           "  --frames N         frames to run (headless default "
        << DefaultHeadlessFrames
        << "; with a window, until it is closed)\n"
           "  --seed S           seed of the game's random stream (default 1)\n"
           "  --scene NAME       scene to start in (default "
        << DefaultScene
        << ", the story)\n"
           "  --mode MODE        what to play (default story):";
    for (const PlayMode& mode : Modes)
        out << ' ' << mode.name;
    out << "\n"
           "  --stage N          stage of the mode to play, 1 to the furthest one open (the default)\n"
           "  --autoplay         a simple bot plays the stage, any of the mode's (story: 1 to "
        << bg::StoryStageCount << "; defence: 1 to " << bg::DefenceTuning::StageCount
        << ");\n"
           "                     prints its result in one line and leaves the saved game as it was\n"
           "  --data-dir DIR     folder of the saved game (default $"
        << bg::DataFolder::EnvironmentVariable
        << ", else $XDG_DATA_HOME/bladeguard or ~/.local/share/bladeguard)\n"
           "  --screenshot FILE  write a PNG of the last frame and exit (with a window or headless)\n"
           "  scenes:";
    for (const auto& name : bg::Scenes::Names())
        out << ' ' << name;
    out << '\n';
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Why no file can be written where `path` names it, empty when one can: found by opening it for appending, and
/// removing it again when it was not there, before the run spends its frames.
std::string CannotWrite(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return "it is a folder";
    const bool existed = std::filesystem::exists(path, error);
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) return std::strerror(errno);
    std::fclose(file);
    if (!existed) std::filesystem::remove(path, error);
    return {};
}

/// Reads the command line; prints what is wrong and returns nothing on a bad one.
std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--frames" || arg == "--seed" || arg == "--scene" || arg == "--data-dir" ||
                   arg == "--screenshot" || arg == "--stage" || arg == "--mode") {
            auto text = value();
            if (!text) {
                std::cerr << "bladeguard: " << arg << " needs a value\n";
                return std::nullopt;
            }
            if (arg == "--scene") {
                options.scene = std::string(*text);
            } else if (arg == "--data-dir") {
                if (text->empty()) {
                    std::cerr << "bladeguard: --data-dir needs a folder, not an empty name\n";
                    return std::nullopt;
                }
                options.dataDir = std::string(*text);
            } else if (arg == "--screenshot") {
                if (const std::string why = CannotWrite(*text); !why.empty()) {
                    std::cerr << "bladeguard: --screenshot cannot write '" << *text << "': " << why << '\n';
                    return std::nullopt;
                }
                options.screenshot = std::string(*text);
            } else if (arg == "--mode") {
                options.mode = FindMode(*text);
                if (!options.mode) {
                    std::cerr << "bladeguard: unknown mode '" << *text << "'\n";
                    return std::nullopt;
                }
                options.modeNamed = true;
            } else if (arg == "--stage") {
                options.stageText = std::string(*text);
                options.stage = ParseNumber<int>(*text).value_or(0);
            } else if (arg == "--frames") {
                auto frames = ParseNumber<int>(*text);
                if (!frames || *frames < 0) {
                    std::cerr << "bladeguard: --frames needs a whole number of 0 or more, not '" << *text << "'\n";
                    return std::nullopt;
                }
                options.frames = *frames;
            } else {
                auto seed = ParseNumber<std::uint64_t>(*text);
                if (!seed) {
                    std::cerr << "bladeguard: --seed needs a whole number, not '" << *text << "'\n";
                    return std::nullopt;
                }
                options.seed = *seed;
            }
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage(std::cout);
            std::exit(0);
        } else {
            std::cerr << "bladeguard: unknown option '" << arg << "'\n";
            return std::nullopt;
        }
    }
    if (options.scene && !bg::Scenes::Exists(*options.scene)) {
        std::cerr << "bladeguard: unknown scene '" << *options.scene << "'\n";
        return std::nullopt;
    }
    const PlayMode& mode = *options.mode;
    if ((options.stage || options.autoplay || options.modeNamed) && options.scene && *options.scene != mode.scene) {
        std::cerr << "bladeguard: --mode, --stage and --autoplay play the " << mode.name << " in the " << mode.scene
                  << " scene\n";
        return std::nullopt;
    }
    if (options.stage && (*options.stage < 1 || *options.stage > mode.stages)) {
        std::cerr << "bladeguard: --stage needs a " << mode.name << " stage from 1 to " << mode.stages << ", not '"
                  << options.stageText << "'\n";
        return std::nullopt;
    }
    return options;
}

/// Opens the saved game's store in the data folder and makes it the one the game uses. Prints why not on failure.
bool OpenSavedGame(const Options& options) {
    auto folder = bg::DataFolder::Resolve(options.dataDir);
    if (folder.folder.empty()) {
        std::cerr << "bladeguard: " << folder.error << '\n';
        return false;
    }
    auto store = bg::SettingsStore::Open(folder.folder / bg::DataFolder::SettingsFileName);
    // The bot plays on a copy of the saved game: what it wins, and the stages it plays, are not the player's.
    if (store && options.autoplay) store = store->InMemoryCopy();
    if (!store) {
        std::cerr << "bladeguard: cannot open the saved game in " << folder.folder.string() << '\n';
        return false;
    }
    bg::SettingsStore::Install(std::move(store));
    bg::AppFaceMgr::Instance().Init();
    bg::FlagController::persistentDataPath = folder.folder;
    return true;
}

/// Opens the window unless told not to; with no display the game runs headless and says so.
std::unique_ptr<bg::Window> OpenWindow(const Options& options) {
    if (options.headless) return nullptr;
    std::string why;
    auto window = bg::Window::Open("bladeguard", why);
    if (!window) std::cerr << "bladeguard: no window (" << why << "): running headless.\n";
    return window;
}

/// Steps the world frame by frame: in real time in a window until it closes or the frames run out, at the fixed
/// headless frame time otherwise (and for screenshots, so the same command gives the same picture).
/// Stops early once `finished` says so, or when the game is told to stop.
void RunFrames(bg::World& world, bg::Window* window, const Options& options, const std::function<bool()>& finished) {
    const bool realTime = window && !options.screenshot;
    const int frames = options.frames.value_or(options.autoplay ? AutoplayFrames
                                               : realTime       ? -1
                                                                : DefaultHeadlessFrames);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
        if ((window && window->CloseRequested()) || quitRequested || finished()) break;
        if (!realTime) {
            world.Step(bg::World::HeadlessFrameSeconds);
            continue;
        }
        const auto start = Clock::now();
        world.Step(std::chrono::duration<float>(start - last).count());
        last = start;
        // Vsync paces most displays; this keeps a display without it from spinning. The last frame waits for none.
        if (frame + 1 != frames)
            std::this_thread::sleep_until(start + std::chrono::duration<double>(WindowFrameSeconds));
    }
}

/// The sound device for a windowed game, closed after the world it played for. Headless runs stay silent.
class SoundDevice {
public:
    explicit SoundDevice(bool wanted) : open_(wanted && bg::Audio::OpenDevice()) {}
    ~SoundDevice() {
        if (open_) bg::Audio::CloseDevice();
    }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

private:
    bool open_;
};

/// Where an unattended story stage stands when the headless run ends: nobody was at the controls.
void PrintLevelState(const bg::UIGamePlayController& director) {
    const bg::SceneObject* hero = director.Player.Get();
    const auto* controller = hero ? hero->GetComponent<bg::PlayerController>() : nullptr;
    std::printf("stage %d: wave %d of %d, kills %d, hero health %.0f of %.0f%s (--autoplay lets a bot play)\n",
                director.crrStage + 1, director.countWave, bg::GameManager::DataInstace.WaveCount(director.crrStage),
                director.countKill, controller ? controller->HealthMaxPlayer : 0.0f,
                controller ? controller->currentHealth : 0.0f, director.checkLose ? ", lost" : "");
}

int Run(const Options& options) {
    bg::Log::SetQuiet(true);
    if (!OpenSavedGame(options)) return 1;
    const bool savedBefore = bg::SettingsStore::Current().HasKey(bg::AppFaceMgr::LocalCopyKey);
    // The saved game is read before the first scene, which plays from it.
    bg::SaveGameController::LoadGame();
    const PlayMode& mode = *options.mode;
    const std::string scene = options.scene.value_or(std::string(mode.scene));
    if (scene == mode.scene) {
        // A player plays the stages the saved game has opened; the bot plays any, on its copy of the saved game.
        const int furthest = mode.furthest();
        if (options.stage && *options.stage - 1 > furthest && !options.autoplay) {
            std::cerr << "bladeguard: stage " << *options.stage << " is not open yet; the furthest open stage is "
                      << furthest + 1 << '\n';
            return 2;
        }
        mode.enter(options.stage ? *options.stage - 1 : furthest);
    }
    bg::Random::InitState(options.seed);
    auto window = OpenWindow(options);
    SoundDevice sound(window != nullptr && !options.screenshot);
    bg::World world;
    world.GetSystem<bg::InputSystem>();
    auto& render = world.GetSystem<bg::RenderSystem>();
    // The save manager outlives every scene; it finds the record read already.
    world.CreateObject("SaveGameController").AddComponent<bg::SaveGameController>();
    // The first-play tutorial begins in the menus; while the game has none, a level started here goes straight
    // to the fight, and the saved tutorial step is kept as it was.
    const int tutorialStep = bg::GameManager::Tutorial;
    const bool skipTutorial = tutorialStep < LevelTutorialDone && !bg::Scenes::Exists(bg::LevelTuning::MenuScene);
    if (skipTutorial) bg::GameManager::Tutorial = LevelTutorialDone;
    const long long experienceBefore = TotalExperience();
    world.LoadSceneNow(scene);
    bg::Ref<bg::UIGamePlayController> director = bg::UIGamePlayController::Current();
    if (options.autoplay && director) world.CreateObject("autoplay").AddComponent<bg::AutoPlayer>().director = director;
    bool resultShown = false;
    auto finished = [&] {
        if (!options.autoplay || !director || !(director->checkWin || director->checkLose)) return false;
        // The run is over once its result dialog has opened and shown its first frame, with the progress recorded.
        if (resultShown) return true;
        resultShown = world.FindObjectOfType<bg::SystemWinController>() ||
                      world.FindObjectOfType<bg::SystemLoseController>() ||
                      world.FindObjectOfType<bg::SystemLoseGameDefense>();
        return false;
    };
    RunFrames(world, window.get(), options, finished);
    bool shot = true;
    if (options.screenshot) {
        shot = render.SaveScreenshot(*options.screenshot);
        if (shot) std::printf("screenshot of %s written to %s\n", scene.c_str(), options.screenshot->c_str());
    }
    if (options.autoplay) {
        mode.printAutoplay(director.Get(), experienceBefore);
        return shot && director && bg::Log::ErrorCount() == 0 ? 0 : 1;
    }
    if (!window) {
        std::printf("%s: %d frames, %.2f s, %zu objects, %zu delayed calls, %zu routines, %d tweens, seed %llu\n",
                    scene.c_str(), bg::Time::frameCount, bg::Time::time, world.ObjectCount(),
                    world.GetScheduler().PendingCount(), world.GetRoutines().RunningCount(), bg::Tweens::ActiveCount(),
                    static_cast<unsigned long long>(options.seed));
        if (director && scene == DefaultScene) PrintLevelState(*director);
    }
    const std::string file = bg::SettingsStore::Current().File().string();
    if (bg::SaveGameController::IsRecordLoaded()) {
        if (skipTutorial) bg::GameManager::Tutorial = tutorialStep;
        // The game saves on its way out, as at every save point.
        using G = bg::GameManager;
        if (bg::SaveGameController::SaveAllGame()) {
            std::printf("saved game %s (%s): level %d, %d coins, %d gems, furthest stage %d\n", file.c_str(),
                        savedBefore ? "loaded" : "new", G::levelPlayer, G::totalCoin, G::totalGem, G::key_stage + 1);
        } else {
            std::printf("could not save the game to %s: level %d, %d coins, %d gems and furthest stage %d are not on "
                        "disk (the error above says why)\n",
                        file.c_str(), G::levelPlayer, G::totalCoin, G::totalGem, G::key_stage + 1);
        }
    } else {
        std::printf("saved game %s: not loaded, as no frame ran; left as it was\n", file.c_str());
    }
    return shot && bg::Log::ErrorCount() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // First of all: a stop signal arriving at any moment after this ends the game cleanly.
    QuitOnStopSignals();
    bg::RegisterContent();
    auto options = ParseArguments(argc, argv);
    if (!options) {
        PrintUsage(std::cerr);
        return 2;
    }
    return Run(*options);
}
