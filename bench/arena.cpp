// The team arena under a full load, on loopback: 25 matches of 2 against 2 on one bladeguard-rooms, each player a
// game process of its own with its bot playing (bladeguard --headless --mode arena --autoplay), as players' games
// meet in play. The bots go for the flag and fight whoever of the other team comes near, so the matches end by the
// flag's hold clock or the match clock. Measured: each client's processor time per frame (its /proc entry, sampled
// until it ends, over the frames it played; headless, a frame is stepped and then the process sleeps for the rest of
// the frame time, so this is the frame's cost, not its length), the server's processor share over the first
// 2 minutes of play, and whether every match ended with the same result on all four of its clients: the same
// winner named, each player winning exactly when its team is that winner.
//
// BLADEGUARD_BENCH_ARENA_MATCHES and BLADEGUARD_BENCH_ARENA_SECONDS set fewer matches and a shorter measure while
// working on it; the figures are the full run's.

#include "bench/support/Figures.hpp"
#include "bench/support/Soak.hpp"
#include "menus/MenuTuning.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/TempFolder.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bg {
namespace {

constexpr int DefaultMatches = 25;
constexpr int PlayersPerMatch = 4;
constexpr int DefaultSeconds = 120;
/// A match lasts three minutes at most; its players are given that and a little more to end and leave.
constexpr std::chrono::seconds MostMatch{200};
/// Players are started a few at a time, as they come to a server.
constexpr int LaunchBatch = 4;
constexpr std::chrono::milliseconds LaunchGap{60};
constexpr std::chrono::milliseconds SampleGap{200};
constexpr double DisagreementGoal = 0;

using Clock = std::chrono::steady_clock;

/// One player: its game, its saved game's folder, and what it said at the end.
struct Player {
    test::TempFolder saved;
    std::unique_ptr<test::ChildProcess> game;
    double cpuSeconds = 0;
    bool ended = false;
    std::string result;
    std::string match;
    std::string team;
    std::string winner;
    int frames = 0;
};

bool ReadResult(Player& player) {
    static const std::regex line(
        R"(arena: (\w+), kills \d+, coins won \d+, frames (\d+), match (\S+), team (\w+), winner (\w+))");
    std::smatch found;
    const std::string output = player.game->Output();
    if (!std::regex_search(output, found, line)) return false;
    player.result = found[1];
    player.frames = std::stoi(found[2]);
    player.match = found[3];
    player.team = found[4];
    player.winner = found[5];
    return true;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_ArenaMatches(benchmark::State& state) {
    const int matches = bench::SizeFromEnvironment("BLADEGUARD_BENCH_ARENA_MATCHES", DefaultMatches);
    const std::chrono::seconds measured{bench::SizeFromEnvironment("BLADEGUARD_BENCH_ARENA_SECONDS", DefaultSeconds)};
    const std::string version{MenuTuning::AppVersion};
    for (auto _ : state) {
        test::RoomServerProcess server({"--game-version", version, "--max-rooms", std::to_string(matches * 2)});
        std::vector<std::unique_ptr<Player>> players;
        const int count = matches * PlayersPerMatch;
        for (int i = 0; i < count; ++i) {
            auto player = std::make_unique<Player>();
            player->game = std::make_unique<test::ChildProcess>(
                BLADEGUARD_GAME_BINARY,
                std::vector<std::string>{"--headless", "--mode", "arena", "--autoplay", "--server",
                                         "127.0.0.1:" + std::to_string(server.Port()), "--name",
                                         "bot" + std::to_string(i + 1), "--seed", std::to_string(i + 1), "--data-dir",
                                         player->saved.Path().string()});
            players.push_back(std::move(player));
            if ((i + 1) % LaunchBatch == 0) std::this_thread::sleep_for(LaunchGap);
        }
        // The server's share is read over the play: from when the last player is in until the measure is up.
        const auto start = Clock::now();
        const double serverAtStart = bench::ProcessSeconds(server.Process().Pid());
        double serverCpu = -1;
        const auto until = start + MostMatch;
        while (Clock::now() < until) {
            bool all = true;
            for (auto& player : players) {
                if (player->ended) continue;
                // Sampled before it is reaped: its /proc entry goes with it.
                if (const double cpu = bench::ProcessSeconds(player->game->Pid()); cpu >= 0) player->cpuSeconds = cpu;
                if (!player->game->Running()) {
                    player->ended = true;
                    ReadResult(*player);
                    continue;
                }
                all = false;
            }
            if (serverCpu < 0 && Clock::now() >= start + measured)
                serverCpu = bench::ProcessSeconds(server.Process().Pid()) - serverAtStart;
            if (all && serverCpu >= 0) break;
            std::this_thread::sleep_for(SampleGap);
        }
        if (serverCpu < 0) serverCpu = bench::ProcessSeconds(server.Process().Pid()) - serverAtStart;
        const double serverSeconds = std::min(std::chrono::duration<double>(Clock::now() - start).count(),
                                              std::chrono::duration<double>(measured).count());

        std::vector<double> frameCostsMs;
        std::map<std::string, std::vector<const Player*>> byMatch;
        int unfinished = 0;
        for (auto& player : players) {
            if (player->frames > 0) frameCostsMs.push_back(1000 * player->cpuSeconds / player->frames);
            if (player->result != "win" && player->result != "lose") {
                ++unfinished;
                continue;
            }
            byMatch[player->match].push_back(player.get());
        }
        int agreeing = 0;
        int decided = 0;
        for (const auto& [match, members] : byMatch) {
            bool same = static_cast<int>(members.size()) == PlayersPerMatch;
            for (const Player* member : members) {
                same = same && member->winner == members.front()->winner &&
                       (member->result == "win") == (member->team == member->winner);
            }
            agreeing += same ? 1 : 0;
            decided += same && members.front()->winner != "none" ? 1 : 0;
        }
        state.counters["client_frame_cost_median_ms"] = Percentile(frameCostsMs, 0.5);
        state.counters["client_frame_cost_p99_ms"] = Percentile(frameCostsMs, 0.99);
        state.counters["client_frame_cost_max_ms"] = Percentile(frameCostsMs, 1.0);
        state.counters["server_cpu_percent"] = 100 * serverCpu / serverSeconds;
        state.counters["matches"] = static_cast<double>(byMatch.size());
        state.counters["matches_agreeing"] = agreeing;
        state.counters["matches_won_by_a_team"] = decided;
        state.counters["matches_not_agreeing"] = matches - agreeing;
        state.counters["players_unfinished"] = unfinished;
        for (auto& player : players) {
            if (!player->ended) player->game->Kill();
        }
    }
}
BENCHMARK(BM_ArenaMatches)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

const bench::Figures figures{{
    bench::Counter("client frame cost, median of 100 players", "BM_ArenaMatches", "client_frame_cost_median_ms", "ms"),
    bench::Counter("client frame cost, 99th percentile of players", "BM_ArenaMatches", "client_frame_cost_p99_ms",
                   "ms"),
    bench::Counter("server processor share, 25 matches of 4", "BM_ArenaMatches", "server_cpu_percent", "%"),
    bench::Counter("matches won by a team", "BM_ArenaMatches", "matches_won_by_a_team", "matches"),
    bench::Counter("matches not ending the same on all their clients", "BM_ArenaMatches", "matches_not_agreeing",
                   "matches", DisagreementGoal),
}};

} // namespace
} // namespace bg
