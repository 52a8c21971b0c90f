#include "content/Content.hpp"
#include "core/GameCounts.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/PlayerController.hpp"
#include "level/AutoPlayer.hpp"
#include "level/Campaign.hpp"
#include "level/DefenceTuning.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "menus/FlagController.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/StartScenes.hpp"
#include "menus/SystemLoseController.hpp"
#include "menus/SystemLoseGameDefense.hpp"
#include "menus/SystemWinController.hpp"
#include "online/arena/ArenaBot.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/defence/CoopMatch.hpp"
#include "online/lobby/SystemDefenseOnline.hpp"
#include "platform/assets/Registry.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/net/RoomClient.hpp"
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
#include "platform/web/WebRequest.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/LoginSocial.hpp"
#include "shell/account/PlayerDataModel.hpp"
#include "shell/kinto/Panels.hpp"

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
#include <utility>

namespace {

/// The scene the game starts in: the splash, then the loading bar, the start menu and the hub. A mode or a stage
/// named on the command line starts in its stage, a scene named there in that scene.
constexpr std::string_view DefaultScene = bg::StartTuning::SplashScene;
constexpr int DefaultHeadlessFrames = 600;
/// The saved tutorial step at which the first level's tutorial is over, and the one at which all of it is.
constexpr int LevelTutorialDone = 1;
constexpr int TutorialDone = bg::MenuTuning::TutorialEndStep;
/// An unattended run gives up on a stage after this many frames (ten minutes of play).
constexpr int AutoplayFrames = 36000;
constexpr double WindowFrameSeconds = 1.0 / 60.0;

/// Set when the game is told to stop (SIGTERM, SIGINT from Ctrl-C, or SIGHUP when the terminal that runs it
/// closes): the frame loop ends at its next frame and the game quits as when its window closes, saving on the way
/// out. A signal handler may only set a flag; the game's own code runs in the loop.
volatile std::sig_atomic_t quitRequested = 0;

extern "C" void RequestQuit(int) {
    quitRequested = 1;
}

void QuitOnStopSignals() {
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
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

/// A way to play that the command line starts straight away, past the hub (for tests and the bot): the scene it plays,
/// how many stages it has (counted from 1 as the game shows them), the furthest stage the saved game has opened (played
/// when none is named), how it sets the run up, and the bot's one line at the end.
struct PlayMode {
    std::string_view name;
    std::string_view scene;
    int stages;
    int (*furthest)();
    void (*enter)(int stage);
    void (*printAutoplay)(const bg::UIGamePlayController* director, long long experienceBefore);
    /// Stages past the furthest that are open all the same: the story's boss stages, each once its map is cleared.
    bool (*alsoOpen)(int stage) = nullptr;
};

/// A boss stage opens once the story stage it plays as is won.
bool BossStageOpen(int stage) {
    if (stage < bg::FirstBossStage || stage >= bg::EndlessStage) return false;
    return bg::GameManager::key_stage > bg::EnemyTuning::BossStagePlaysAs(stage - bg::FirstBossStage);
}

constexpr PlayMode Modes[] = {
    // The story stages, then the boss stages.
    {"story", bg::LevelTuning::LevelScene, bg::EndlessStage, [] { return bg::GameManager::key_stage; },
     [](int stage) { bg::GameManager::stage = stage; },
     [](const bg::UIGamePlayController* director, long long experienceBefore) {
         std::printf("autoplay stage %d: %s, kills %d, coins %d, experience %lld, frames %d\n",
                     director ? director->crrStage + 1 : 0, Outcome(director), director ? director->countKill : 0,
                     bg::GameManager::coinDrop, TotalExperience() - experienceBefore, bg::Time::frameCount);
     },
     &BossStageOpen},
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
    // The team arena, online: one match in the coin room of the room server --server names (see ArenaMatch).
    {"arena", bg::ArenaWire::ArenaScene, 1, [] { return 0; },
     [](int /*stage*/) {
         bg::GameManager::isDefense = false;
         bg::GameManager::isArena = true;
     },
     [](const bg::UIGamePlayController* /*director*/, long long /*experienceBefore*/) {
         const bg::ArenaController* arena = bg::ArenaController::instance;
         const bg::PlayerArena* hero = arena ? arena->LocalHero() : nullptr;
         const bg::RoomState* room = bg::RoomClient::Instance().Room();
         const auto teamName = [](int team) {
             return team == bg::ArenaWire::Red ? "red" : team == bg::ArenaWire::Blue ? "blue" : "none";
         };
         std::printf("arena: %s, kills %d, coins won %d, frames %d, match %s, team %s, winner %s\n",
                     !arena || arena->result == 0 ? "unfinished"
                     : arena->result > 0          ? "win"
                                                  : "lose",
                     arena ? arena->countKillArena : 0, bg::ArenaController::coinBonus, bg::Time::frameCount,
                     room ? room->name.c_str() : "none", teamName(hero ? hero->team : bg::ArenaWire::NoTeam),
                     teamName(arena ? arena->winnerTeam : bg::ArenaWire::NoTeam));
     }},
    // The endless run: one stage, open from the start, that goes on until the hero falls.
    {"endless", bg::LevelTuning::LevelScene, 1, [] { return 0; },
     [](int /*stage*/) {
         bg::GameManager::isArena = false;
         bg::GameManager::isDefense = false;
         bg::GameManager::stage = bg::EndlessStage;
     },
     [](const bg::UIGamePlayController* director, long long experienceBefore) {
         std::printf("autoplay endless: %s, turns %d, kills %d, bosses %d, tier %d, experience %lld, frames %d\n",
                     Outcome(director), director ? director->turnsEndless : 0, director ? director->countKill1 : 0,
                     director ? director->countBoss : 0, director ? director->a : 0,
                     TotalExperience() - experienceBefore, bg::Time::frameCount);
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
    /// Headless: one line for each scene the run loads.
    bool verbose = false;
    /// The account server, and what to do there before the game starts; the password comes from the environment.
    std::optional<std::string> account;
    std::optional<std::string> signUp;
    std::optional<std::string> logIn;
    bool restore = false;
    bool deleteAccount = false;
    /// The co-op defence match over the network: --mode coop with its room server and player name.
    bool coop = false;
    /// The room server of the online modes, as host and port, and the player's name there.
    std::optional<std::string> server;
    std::optional<std::string> name;
    /// The co-op room to join or make, rather than any room with a free place.
    std::optional<std::string> room;
    /// The whole story played by the bot, to the stage --until names (counted from 1), its lines also in --csv.
    bool campaign = false;
    std::optional<int> until;
    std::string untilText;
    std::optional<std::string> csv;
};

/// Where the account commands read the password: never the command line, which other users of the machine see.
constexpr const char* PasswordVariable = "BLADEGUARD_ACCOUNT_PASSWORD";
/// Whether the command line plays the online team arena.
bool PlaysArena(const Options& options) {
    return options.modeNamed && options.mode->scene == bg::ArenaWire::ArenaScene;
}

/// The longest an account command waits for the server.
constexpr auto AccountPatience = std::chrono::seconds(30);

/// The longest player name a co-op room shows.
constexpr std::size_t MaxPlayerName = 24;

void PrintUsage(std::ostream& out) {
    out << "usage: bladeguard [--headless] [--verbose] [--frames N] [--seed S] [--scene NAME] [--mode MODE]\n"
           "                  [--stage N] [--autoplay] [--data-dir DIR] [--screenshot FILE]\n"
           "                  [--account URL (--sign-up EMAIL | --log-in EMAIL) [--restore] [--delete-account]]\n"
           "                  [--server HOST:PORT [--name NAME] [--room ROOM]]\n"
           "                  [--campaign [--until STAGE] [--csv FILE]]\n"
           "  --headless         run without a window and print a summary at the end\n"
           "  --verbose          headless: print a line for each scene loaded\n"
           "  --frames N         frames to run (headless default "
        << DefaultHeadlessFrames
        << "; with a window, until it is closed)\n"
           "  --seed S           seed of the game's random stream (default 1)\n"
           "  --scene NAME       scene to start in (default "
        << DefaultScene
        << ", then the start menu and the hub; --mode, --stage and --autoplay start in the mode's scene)\n"
           "  --mode MODE        what to play (default story):";
    for (const PlayMode& mode : Modes)
        out << ' ' << mode.name;
    out << " coop\n"
           "  --server HOST:PORT the room server: --mode coop joins a co-op room there or makes one, --mode arena\n"
           "                     enters its arena match for the coin fee, and without either the hub's co-op\n"
           "                     lobby meets there and its arena entry plays there\n"
           "  --name NAME        the player's name online (1 to "
        << MaxPlayerName
        << " characters; --mode coop needs it, the arena takes the saved one without it)\n"
           "  --room ROOM        --mode coop: join the co-op room of that name, or make it (1 to "
        << MaxPlayerName
        << " characters; default any room with a free place)\n"
           "  --stage N          stage of the mode to play, 1 to the furthest one open (the default)\n"
           "  --autoplay         a simple bot plays the stage, any of the mode's (story: 1 to "
        << bg::StoryStageCount << ",\n                     then the boss stages " << bg::FirstBossStage + 1 << " to "
        << bg::EndlessStage << "; defence: 1 to " << bg::DefenceTuning::StageCount
        << "; endless: 1; arena: its bot plays the match);\n"
           "                     prints its result in one line and leaves the saved game as it was\n"
           "  --data-dir DIR     folder of the saved game (default $"
        << bg::DataFolder::EnvironmentVariable
        << ", else $XDG_DATA_HOME/bladeguard or ~/.local/share/bladeguard)\n"
           "  --screenshot FILE  write a PNG of the last frame and exit (with a window or headless)\n"
           "  --account URL      the account server (https://, or http:// on this machine's loopback); with\n"
           "  --sign-up EMAIL    make an account whose saved game is this one, or\n"
           "  --log-in EMAIL     log in: the account's saved game replaces this one (a new account's keeps it);\n"
           "                     the password is read from $"
        << PasswordVariable
        << ". The saved game is uploaded when the game\n"
           "                     ends (with --autoplay: the bot's copy of it)\n"
           "  --campaign         the bot plays the story from the saved game's furthest open stage, shopping\n"
           "                     between stages and replaying the stages it loses; it saves as the game does\n"
           "                     (without --data-dir, in a new folder it names); one line per stage, then a summary\n"
           "  --until STAGE      the campaign's last stage, 1 to "
        << bg::StoryStageCount << " (default " << bg::StoryStageCount
        << ")\n"
           "  --csv FILE         the campaign's lines also as comma-separated values\n"
           "  --restore          after the log-in, restore the saved values by tag from the account's last upload\n"
           "  --delete-account   delete the account and its saved game on the server, then play as a guest\n"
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

/// HOST:PORT, split; nothing for a missing host or a port out of range.
std::optional<std::pair<std::string, std::uint16_t>> SplitServer(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const auto port = ParseNumber<int>(std::string_view(text).substr(colon + 1));
    if (!port || *port < 1 || *port > 65535) return std::nullopt;
    return std::pair{text.substr(0, colon), static_cast<std::uint16_t>(*port)};
}

/// Enters the arena match of the loaded arena scene: the coin fee is taken as the entry dialog takes it, and the
/// director finds or makes the room. Prints why not on failure.
bool EnterArena(const Options& options) {
    bg::ArenaController* arena = bg::ArenaController::instance;
    if (!arena) return false;
    if (options.name) bg::GameManager::userName = *options.name;
    if (bg::GameManager::userName.empty()) {
        std::cerr << "bladeguard: the arena needs a player name (--name NAME)\n";
        return false;
    }
    if (bg::GameManager::totalCoin < bg::ArenaWire::CoinFee) {
        std::cerr << "bladeguard: the arena's entry fee is " << bg::ArenaWire::CoinFee << " coins; the saved game has "
                  << bg::GameManager::totalCoin << '\n';
        return false;
    }
    bg::GameManager::totalCoin -= bg::ArenaWire::CoinFee;
    bg::ArenaController::modePlay = bg::ArenaWire::CoinMode;
    const auto [host, port] = *SplitServer(*options.server);
    bg::RoomClient::Instance().SetNickName(bg::GameManager::userName);
    if (!arena->Enter(host, port, std::string(bg::MenuTuning::AppVersion))) {
        std::cerr << "bladeguard: cannot reach the room server " << *options.server << '\n';
        return false;
    }
    return true;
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
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--campaign") {
            options.campaign = true;
        } else if (arg == "--restore") {
            options.restore = true;
        } else if (arg == "--delete-account") {
            options.deleteAccount = true;
        } else if (arg == "--frames" || arg == "--seed" || arg == "--scene" || arg == "--data-dir" ||
                   arg == "--screenshot" || arg == "--stage" || arg == "--mode" || arg == "--account" ||
                   arg == "--sign-up" || arg == "--log-in" || arg == "--server" || arg == "--name" || arg == "--room" ||
                   arg == "--until" || arg == "--csv") {
            auto text = value();
            if (!text) {
                std::cerr << "bladeguard: " << arg << " needs a value\n";
                return std::nullopt;
            }
            if (arg == "--account") {
                if (!bg::WebRequest::IsPrivateAddress(std::string(*text) + "/")) {
                    std::cerr << "bladeguard: --account needs an https:// address, or http:// on this machine's "
                                 "loopback, not '"
                              << *text << "'\n";
                    return std::nullopt;
                }
                options.account = std::string(*text);
            } else if (arg == "--sign-up") {
                options.signUp = std::string(*text);
            } else if (arg == "--log-in") {
                options.logIn = std::string(*text);
            } else if (arg == "--until") {
                options.untilText = std::string(*text);
                options.until = ParseNumber<int>(*text).value_or(0);
            } else if (arg == "--csv") {
                if (const std::string why = CannotWrite(*text); !why.empty()) {
                    std::cerr << "bladeguard: --csv cannot write '" << *text << "': " << why << '\n';
                    return std::nullopt;
                }
                options.csv = std::string(*text);
            } else if (arg == "--scene") {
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
            } else if (arg == "--server") {
                options.server = std::string(*text);
            } else if (arg == "--name") {
                if (text->empty() || text->size() > MaxPlayerName) {
                    std::cerr << "bladeguard: --name needs 1 to " << MaxPlayerName << " characters\n";
                    return std::nullopt;
                }
                options.name = std::string(*text);
            } else if (arg == "--room") {
                if (text->empty() || text->size() > MaxPlayerName) {
                    std::cerr << "bladeguard: --room needs 1 to " << MaxPlayerName << " characters\n";
                    return std::nullopt;
                }
                options.room = std::string(*text);
            } else if (arg == "--mode" && *text == "coop") {
                options.coop = true;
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
    if ((options.until || options.csv) && !options.campaign) {
        std::cerr << "bladeguard: --until and --csv go with --campaign\n";
        return std::nullopt;
    }
    if (options.until && (*options.until < 1 || *options.until > bg::StoryStageCount)) {
        std::cerr << "bladeguard: --until needs a story stage from 1 to " << bg::StoryStageCount << ", not '"
                  << options.untilText << "'\n";
        return std::nullopt;
    }
    if (options.campaign && (options.autoplay || options.modeNamed || options.stage || options.scene || options.coop ||
                             options.account || options.screenshot || options.frames)) {
        std::cerr << "bladeguard: --campaign plays the story by itself: it takes only --headless, --seed, "
                     "--data-dir, --until and --csv\n";
        return std::nullopt;
    }
    if (options.coop && (!options.server || !options.name)) {
        std::cerr << "bladeguard: --mode coop needs --server HOST:PORT and --name NAME\n";
        return std::nullopt;
    }
    if (options.server && !SplitServer(*options.server)) {
        std::cerr << "bladeguard: --server needs HOST:PORT with a port from 1 to 65535, not '" << *options.server
                  << "'\n";
        return std::nullopt;
    }
    if ((options.signUp || options.logIn || options.restore || options.deleteAccount) && !options.account) {
        std::cerr << "bladeguard: --sign-up, --log-in, --restore and --delete-account need --account URL\n";
        return std::nullopt;
    }
    if (options.account && (options.signUp.has_value() == options.logIn.has_value())) {
        std::cerr << "bladeguard: --account needs one of --sign-up EMAIL and --log-in EMAIL\n";
        return std::nullopt;
    }
    if (PlaysArena(options) && !options.server) {
        std::cerr << "bladeguard: --mode arena needs --server HOST:PORT\n";
        return std::nullopt;
    }
    if (options.room && !options.coop) {
        std::cerr << "bladeguard: --room goes with --mode coop\n";
        return std::nullopt;
    }
    if (options.name && !options.coop && !PlaysArena(options)) {
        std::cerr << "bladeguard: --name goes with --mode coop or --mode arena\n";
        return std::nullopt;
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
    // The account package reaches the game through its bridge from now on.
    bg::GameAppFace::Register();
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
    std::string sceneShown = world.SceneName();
    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
        if ((window && window->CloseRequested()) || quitRequested || finished()) break;
        if (options.verbose && !window && world.SceneName() != sceneShown) {
            sceneShown = world.SceneName();
            std::printf("scene %s loaded: frame %d, %.2f s\n", sceneShown.c_str(), bg::Time::frameCount,
                        bg::Time::time);
        }
        if (!realTime) {
            world.Step(bg::World::HeadlessFrameSeconds);
            // An online match runs at the pace of the others' frames.
            if (PlaysArena(options))
                std::this_thread::sleep_for(std::chrono::duration<double>(bg::World::HeadlessFrameSeconds));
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

/// Steps the world at the headless frame time until `done`, as the game's frames poll its web requests; false when
/// the patience ran out first.
template <class Done>
bool StepUntil(bg::World& world, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + AccountPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline || quitRequested) return false;
        world.Step(bg::World::HeadlessFrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// The account commands of the command line, before the game starts: sign-up or log-in, then the restore and the
/// deletion. Prints what happened; false, with the reason, when a step failed.
bool RunAccount(bg::World& world, const Options& options) {
    const char* password = std::getenv(PasswordVariable);
    if (!password || !*password) {
        std::cerr << "bladeguard: set " << PasswordVariable << " to the account's password\n";
        return false;
    }
    if (!bg::AppFaceMgr::Instance().ConnectAccount(*options.account)) return false;
    bg::PlayerDataModel& model = bg::PlayerDataModel::GetInstance();
    bool done = false;
    std::string failure;
    if (options.signUp) {
        model.UserRegister(
            *options.signUp, password, [&] { done = true; },
            [&](std::string message) {
                failure = message;
                done = true;
            });
    } else {
        model.UserLogin(
            *options.logIn, password, [&] { done = true; },
            [&](int code) {
                failure = "code " + std::to_string(code) + " (" + bg::AppFaceMgr::LastTip() + ")";
                done = true;
            });
    }
    if (!StepUntil(world, [&] { return done; }) || !model.IsLoggedIn()) {
        std::cerr << "bladeguard: " << (options.signUp ? "sign-up" : "log-in") << " failed: " << failure << '\n';
        return false;
    }
    std::printf("account: %s as user %s\n", options.signUp ? "signed up" : "logged in", model.UserID().c_str());
    if (options.restore) {
        auto& panel = world.CreateObject("LoginSocial").AddComponent<bg::LoginSocial>();
        world.Step(bg::World::HeadlessFrameSeconds);
        panel.LoginWithGG();
        if (!StepUntil(world, [&] { return !panel.GetObject().ActiveSelf(); })) {
            std::cerr << "bladeguard: the restore did not end\n";
            return false;
        }
        std::printf("account: restore ended: %s\n", bg::AppFaceMgr::LastTip().empty()
                                                        ? "the saved values are back"
                                                        : bg::AppFaceMgr::LastTip().c_str());
    }
    if (options.deleteAccount) {
        done = false;
        bool deleted = false;
        model.DeleteAccount(
            password,
            [&] {
                deleted = true;
                done = true;
            },
            [&](int) { done = true; });
        if (!StepUntil(world, [&] { return done; }) || !deleted) {
            std::cerr << "bladeguard: the account was not deleted: " << bg::AppFaceMgr::LastTip() << '\n';
            return false;
        }
        model.LogOutUserData();
        std::printf("account: deleted, with its saved game on the server; playing as a guest\n");
    }
    return true;
}

/// Uploads the saved game of a logged-in player at the end of the run, and says how it went.
void UploadAtExit(bg::World& world) {
    bg::PlayerDataModel& model = bg::PlayerDataModel::GetInstance();
    if (!model.IsLoggedIn()) return;
    std::optional<bg::UploadOutcome> outcome;
    model.SaveData([&](bg::UploadOutcome result) { outcome = result; });
    StepUntil(world, [&] { return outcome.has_value(); });
    using G = bg::GameManager;
    std::printf("account: %s: level %d, %d coins, %d gems, furthest stage %d\n",
                outcome == bg::UploadOutcome::Uploaded ? "saved game uploaded" : "the saved game could not be uploaded",
                G::levelPlayer, G::totalCoin, G::totalGem, G::key_stage + 1);
}

/// Where an unattended story stage stands when the headless run ends: nobody was at the controls.
void PrintLevelState(const bg::UIGamePlayController& director) {
    const bg::SceneObject* hero = director.Player.Get();
    const auto* controller = hero ? hero->GetComponent<bg::PlayerController>() : nullptr;
    std::printf("stage %d: wave %d of %d, kills %d, hero health %.0f of %.0f%s (--autoplay lets a bot play)\n",
                director.crrStage + 1, director.countWave, bg::GameManager::DataInstace.WaveCount(director.crrStage),
                director.countKill, controller ? controller->HealthMaxPlayer : 0.0f,
                controller ? controller->currentHealth : 0.0f, director.checkLose ? ", lost" : "");
}

/// The co-op defence match: a room on the server, the match in it, the bot's line with --autoplay.
int RunCoop(const Options& options) {
    bg::SaveGameController::LoadGame();
    bg::Random::InitState(options.seed);
    bg::World world;
    const auto server = SplitServer(*options.server);
    bg::CoopMatchOptions match;
    match.host = server->first;
    match.port = server->second;
    match.name = *options.name;
    match.room = options.room.value_or("");
    match.autoplay = options.autoplay;
    match.frames = options.frames.value_or(AutoplayFrames);
    match.stop = [] { return quitRequested != 0; };
    return bg::RunCoopMatch(world, match);
}

/// A new folder for a campaign's saved game, in the system's temporary folder; empty, with the reason printed, when
/// none can be made.
std::string NewCampaignFolder(std::uint64_t seed) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        std::cerr << "bladeguard: no temporary folder for the campaign: " << error.message() << '\n';
        return {};
    }
    std::string pattern = (base / ("bladeguard-campaign-" + std::to_string(seed) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "bladeguard: cannot make a folder for the campaign in " << base.string() << ": "
                  << std::strerror(errno) << '\n';
        return {};
    }
    return pattern;
}

std::string EquipmentText(const bg::Campaign::StageLine& line) {
    std::string text = "weapon " + std::to_string(line.weapon) + " level " + std::to_string(line.weaponLevel);
    text += line.skin >= 0 ? ", skin " + std::to_string(line.skin) + " level " + std::to_string(line.skinLevel)
                           : std::string(", no skin");
    return text + ", talents " + std::to_string(line.talents);
}

/// The bot's campaign: the story from the saved game's furthest open stage to --until, one line per stage and a
/// summary; 0 once every stage to the last was cleared.
int RunCampaign(Options options) {
    const bool newFolder = !options.dataDir;
    if (newFolder) {
        const std::string folder = NewCampaignFolder(options.seed);
        if (folder.empty()) return 1;
        options.dataDir = folder;
    }
    if (!OpenSavedGame(options)) return 1;
    std::FILE* csv = nullptr;
    if (options.csv) {
        csv = std::fopen(options.csv->c_str(), "w");
        if (!csv) {
            std::cerr << "bladeguard: cannot write " << *options.csv << ": " << std::strerror(errno) << '\n';
            return 1;
        }
        std::fprintf(csv, "stage,outcome,tries,hero_level,coins,gems,weapon,weapon_level,skin,skin_level,talents,"
                          "frames\n");
    }
    const std::string file = bg::SettingsStore::Current().File().string();
    std::printf("campaign seed %llu: saved game %s (%s)\n", static_cast<unsigned long long>(options.seed), file.c_str(),
                newFolder ? "new" : "as found");
    bg::SaveGameController::LoadGame();
    // The bot plays past the tutorial, and the saved game remembers it as done.
    if (bg::GameManager::Tutorial < TutorialDone) bg::GameManager::Tutorial = TutorialDone;
    bg::Random::InitState(options.seed);
    bg::World world;
    world.GetSystem<bg::InputSystem>();
    world.CreateObject("SaveGameController").AddComponent<bg::SaveGameController>();
    bg::Campaign::Settings settings;
    if (options.until) settings.lastStage = *options.until - 1;
    const auto start = std::chrono::steady_clock::now();
    const bg::Campaign::Summary summary = bg::Campaign::Play(world, settings, [&](const bg::Campaign::StageLine& line) {
        const char* outcome = line.won ? "win" : "given up";
        std::printf("stage %d: %s, tries %d, hero level %d, coins %d, gems %d, %s, frames %d\n", line.stage + 1,
                    outcome, line.tries, line.heroLevel, line.coins, line.gems, EquipmentText(line).c_str(),
                    line.frames);
        std::fflush(stdout);
        if (csv) {
            std::fprintf(csv, "%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", line.stage + 1, line.won ? "win" : "given-up",
                         line.tries, line.heroLevel, line.coins, line.gems, line.weapon, line.weaponLevel, line.skin,
                         line.skinLevel, line.talents, line.frames);
            std::fflush(csv);
        }
    });
    if (csv) std::fclose(csv);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool saved = bg::SaveGameController::SaveAllGame();
    std::printf("campaign seed %llu: %s; %d of %d stages cleared in %d tries, %d stages took more than one try "
                "(most %d), hero level %d, %lld frames, %.1f s%s\n",
                static_cast<unsigned long long>(options.seed), summary.finished ? "finished" : "not finished",
                summary.stagesCleared, summary.stagesPlayed, summary.tries, summary.stagesLostOnce, summary.mostTries,
                bg::GameManager::levelPlayer, summary.frames, seconds, saved ? "" : "; the last save failed");
    return summary.finished && saved && bg::Log::ErrorCount() == 0 ? 0 : 1;
}

int Run(const Options& options) {
    bg::Log::SetQuiet(true);
    if (options.campaign) return RunCampaign(options);
    if (!OpenSavedGame(options)) return 1;
    if (options.coop) return RunCoop(options);
    // The hub's co-op lobby and its arena entry find their room server here.
    if (options.server) {
        const auto server = SplitServer(*options.server);
        bg::SystemDefenseOnline::host = server->first;
        bg::SystemDefenseOnline::port = server->second;
        bg::ArenaController::serverHost = server->first;
        bg::ArenaController::serverPort = server->second;
    }
    const bool savedBefore = bg::SettingsStore::Current().HasKey(bg::AppFaceMgr::LocalCopyKey);
    // The saved game is read before the first scene, which plays from it.
    bg::SaveGameController::LoadGame();
    const PlayMode& mode = *options.mode;
    const bool straightToPlay = options.stage || options.modeNamed || options.autoplay;
    const std::string scene = options.scene.value_or(std::string(straightToPlay ? mode.scene : DefaultScene));
    if (scene == mode.scene) {
        // A player plays the stages the saved game has opened; the bot plays any, on its copy of the saved game.
        const int furthest = mode.furthest();
        const bool alsoOpen = options.stage && mode.alsoOpen && mode.alsoOpen(*options.stage - 1);
        if (options.stage && *options.stage - 1 > furthest && !options.autoplay && !alsoOpen) {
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
    if (options.account) {
        if (!RunAccount(world, options)) return 1;
        // The account's saved game may open other stages.
        if (scene == mode.scene && !options.stage) mode.enter(mode.furthest());
    }
    // The first-play tutorial begins in the hub; a level started straight from the command line goes straight to
    // the fight, and the saved tutorial step is kept as it was.
    const int tutorialStep = bg::GameManager::Tutorial;
    const bool inFront = scene == bg::LevelTuning::MenuScene || scene == bg::StartTuning::SplashScene ||
                         scene == bg::StartTuning::LoadingScene || scene == bg::StartTuning::StartMenuScene ||
                         scene == bg::KintoLoadingScene;
    const bool skipTutorial = tutorialStep < LevelTutorialDone && !inFront;
    if (skipTutorial) bg::GameManager::Tutorial = TutorialDone;
    const long long experienceBefore = TotalExperience();
    world.LoadSceneNow(scene);
    if (options.verbose && !window)
        std::printf("scene %s loaded: frame %d, %.2f s\n", scene.c_str(), bg::Time::frameCount, bg::Time::time);
    if (PlaysArena(options) && !EnterArena(options)) return 1;
    if (PlaysArena(options) && options.autoplay) world.CreateObject("arena bot").AddComponent<bg::ArenaBot>();
    bg::Ref<bg::UIGamePlayController> director = bg::UIGamePlayController::Current();
    if (options.autoplay && director) world.CreateObject("autoplay").AddComponent<bg::AutoPlayer>().director = director;
    bool resultShown = false;
    std::size_t feedShown = 0;
    auto finished = [&] {
        if (PlaysArena(options)) {
            bg::ArenaController* arena = bg::ArenaController::instance;
            if (!arena) return true;
            // A headless player reads the kill feed here: each row once, as it comes.
            if (arena->feed.size() < feedShown) feedShown = arena->feed.size();
            for (; feedShown < arena->feed.size(); ++feedShown) {
                const auto& row = arena->feed[feedShown];
                std::printf("arena feed: %s (%d) > %s (%d)\n", row.killer.c_str(), row.killerTeam, row.victim.c_str(),
                            row.victimTeam);
                std::fflush(stdout);
            }
            if (!arena->Ended()) return false;
            // A won match pays as its dialog opens: the run goes on until the dialog has shown its first frame.
            if (resultShown) return true;
            resultShown = true;
            return false;
        }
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
        if (shot)
            std::printf("screenshot of %s written to %s\n", world.SceneName().c_str(), options.screenshot->c_str());
    }
    if (PlaysArena(options)) {
        mode.printAutoplay(director.Get(), experienceBefore);
        bg::RoomClient::Instance().Disconnect();
    }
    if (options.autoplay && !PlaysArena(options)) {
        mode.printAutoplay(director.Get(), experienceBefore);
        if (options.account) {
            // The bot's copy is what the account gets.
            bg::SaveGameController::SaveAllGame();
            UploadAtExit(world);
        }
        return shot && director && bg::Log::ErrorCount() == 0 ? 0 : 1;
    }
    if (!window) {
        std::printf("%s: %d frames, %.2f s, %zu objects, %zu delayed calls, %zu routines, %d tweens, seed %llu\n",
                    world.SceneName().c_str(), bg::Time::frameCount, bg::Time::time, world.ObjectCount(),
                    world.GetScheduler().PendingCount(), world.GetRoutines().RunningCount(), bg::Tweens::ActiveCount(),
                    static_cast<unsigned long long>(options.seed));
        if (director && scene == bg::LevelTuning::LevelScene) PrintLevelState(*director);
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
        UploadAtExit(world);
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
