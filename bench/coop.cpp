// Co-op defence at scale, on loopback: 50 rooms of 4 players, each player a real game process (bladeguard --mode
// coop --autoplay --room R, the bot playing its hero) with its own saved game, all on one bladeguard-rooms, for 2
// minutes of play. The first player of every room comes first and makes the room; the other three come a few
// seconds later, into a match under way, as players who join a running match do. Then every client is told to stop at
// the same moment, and each prints its line: its outcome, its wave, its room, the mean and worst cost of its frames
// (the world's step, without the wait for the next frame) and the messages it sent and received. Measured: the clients'
// frame cost (the mean over the clients of each one's mean, and the worst frame of any), the server's processor share
// (of one core, from its /proc entry, over the play), the messages per second through the server (all that the clients
// sent and received), and how many rooms ended with one wave on all their clients: a room whose clients stopped in the
// frame a wave opened in may differ by one, and a client whose hero fell before the end ("fallen") stops early, at its
// own wave; both are counted.
//
// The machine is shared: BLADEGUARD_BENCH_COOP_ROOMS and BLADEGUARD_BENCH_COOP_SECONDS give a smaller run while
// iterating.

#include "bench/support/Figures.hpp"
#include "bench/support/Soak.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/TempFolder.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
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

constexpr int DefaultRooms = 50;
constexpr int PlayersPerRoom = 4;
constexpr int DefaultSeconds = 120;
/// Time for the first players' rooms to be made, and for the rest to come in and load the match.
constexpr std::chrono::seconds RoomsMade{6};
constexpr std::chrono::seconds AllIn{15};
/// Frames enough that no client ends before it is told to.
constexpr int MaxFrames = 60 * 60 * 30;

struct ClientLine {
    std::string outcome;
    int wave = 0;
    std::string room;
    double frameMs = 0;
    double worstMs = 0;
    double sent = 0;
    double received = 0;
};

bool ReadLine(const std::string& output, ClientLine& line) {
    static const std::regex pattern(R"(autoplay coop: (\w+), wave (\d+), kills \d+, players \d+, diamonds \d+, room )"
                                    R"((.+?), frame ([0-9.]+) ms, worst ([0-9.]+) ms, messages (\d+) sent (\d+) )"
                                    R"(received)");
    std::smatch found;
    if (!std::regex_search(output, found, pattern)) return false;
    line.outcome = found[1];
    line.wave = std::stoi(found[2]);
    line.room = found[3];
    line.frameMs = std::stod(found[4]);
    line.worstMs = std::stod(found[5]);
    line.sent = std::stod(found[6]);
    line.received = std::stod(found[7]);
    return true;
}

void BM_CoopRooms(benchmark::State& state) {
    const int rooms = bench::SizeFromEnvironment("BLADEGUARD_BENCH_COOP_ROOMS", DefaultRooms);
    const std::chrono::seconds duration{bench::SizeFromEnvironment("BLADEGUARD_BENCH_COOP_SECONDS", DefaultSeconds)};
    for (auto _ : state) {
        test::RoomServerProcess server({"--max-rooms", std::to_string(rooms * 2), "--game-version", "1.0"});
        test::TempFolder saves;
        std::vector<std::unique_ptr<test::ChildProcess>> clients;
        const auto launch = [&](int index) {
            const std::string name = "bot" + std::to_string(index);
            const std::string room = "bench " + std::to_string(index / PlayersPerRoom);
            clients.push_back(std::make_unique<test::ChildProcess>(
                BLADEGUARD_GAME_BINARY,
                std::vector<std::string>{"--headless", "--data-dir", (saves / name).string(), "--mode", "coop",
                                         "--server", "127.0.0.1:" + std::to_string(server.Port()), "--name", name,
                                         "--room", room, "--autoplay", "--frames", std::to_string(MaxFrames), "--seed",
                                         std::to_string(index + 1)}));
        };
        for (int room = 0; room < rooms; ++room)
            launch(room * PlayersPerRoom);
        std::this_thread::sleep_for(RoomsMade);
        for (int room = 0; room < rooms; ++room) {
            for (int player = 1; player < PlayersPerRoom; ++player)
                launch(room * PlayersPerRoom + player);
        }
        std::this_thread::sleep_for(AllIn);

        const double serverAtStart = bench::ProcessSeconds(server.Process().Pid());
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(duration);
        const double serverCpu = bench::ProcessSeconds(server.Process().Pid()) - serverAtStart;
        const double played = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Every client at once: each ends at its next frame and prints its line.
        for (auto& client : clients)
            client->Signal(SIGTERM);
        int failed = 0;
        for (auto& client : clients)
            failed += client->Wait() == 0 ? 0 : 1;

        std::vector<ClientLine> lines;
        int silent = 0;
        for (auto& client : clients) {
            ClientLine line;
            if (ReadLine(client->Output(), line)) {
                lines.push_back(line);
            } else if (++silent <= 3) {
                std::fprintf(stderr, "a client printed no line:\n%s\n", client->Output().c_str());
            }
        }
        std::map<std::string, std::vector<const ClientLine*>> byRoom;
        double frameSum = 0;
        double worst = 0;
        double messages = 0;
        int fallen = 0;
        for (const ClientLine& line : lines) {
            byRoom[line.room].push_back(&line);
            frameSum += line.frameMs;
            worst = std::max(worst, line.worstMs);
            messages += line.sent + line.received;
            fallen += line.outcome == "fallen" ? 1 : 0;
        }
        int full = 0;
        int sameWave = 0;
        int sameWaveOfPlaying = 0;
        int highestWave = 0;
        for (const auto& [room, members] : byRoom) {
            full += static_cast<int>(members.size()) == PlayersPerRoom ? 1 : 0;
            const auto [low, high] = std::ranges::minmax_element(members, {}, &ClientLine::wave);
            sameWave += (*low)->wave == (*high)->wave ? 1 : 0;
            highestWave = std::max(highestWave, (*high)->wave);
            // Those still playing at the end: the clients whose hero had not fallen.
            std::vector<int> waves;
            for (const ClientLine* member : members) {
                if (member->outcome != "fallen") waves.push_back(member->wave);
            }
            const bool same = std::ranges::adjacent_find(waves, std::ranges::not_equal_to{}) == waves.end();
            sameWaveOfPlaying += same ? 1 : 0;
            if (!same) {
                std::fprintf(stderr, "room %s ended at different waves:", room.c_str());
                for (const ClientLine* member : members)
                    std::fprintf(stderr, " %s at %d;", member->outcome.c_str(), member->wave);
                std::fprintf(stderr, "\n");
            }
        }
        state.counters["clients"] = static_cast<double>(clients.size());
        state.counters["clients_failed"] = failed;
        state.counters["lines"] = static_cast<double>(lines.size());
        state.counters["rooms"] = static_cast<double>(byRoom.size());
        state.counters["rooms_of_four"] = full;
        state.counters["rooms_same_wave"] = sameWave;
        state.counters["rooms_same_wave_of_playing"] = sameWaveOfPlaying;
        state.counters["rooms_differing"] = static_cast<double>(byRoom.size()) - sameWaveOfPlaying;
        state.counters["heroes_fallen"] = fallen;
        state.counters["highest_wave"] = highestWave;
        state.counters["frame_mean_ms"] = lines.empty() ? 0 : frameSum / static_cast<double>(lines.size());
        state.counters["frame_worst_ms"] = worst;
        state.counters["server_cpu_percent"] = 100 * serverCpu / played;
        // Over each client's whole time in its room, the gathering included: a little under the play's own rate.
        state.counters["messages_per_second"] = messages / std::chrono::duration<double>(duration + AllIn).count();
    }
}
BENCHMARK(BM_CoopRooms)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

const bench::Figures figures{{
    bench::Counter("co-op client frame cost, mean", "BM_CoopRooms", "frame_mean_ms", "ms"),
    bench::Counter("co-op client frame cost, worst frame", "BM_CoopRooms", "frame_worst_ms", "ms"),
    bench::Counter("room server processor share, co-op rooms of 4", "BM_CoopRooms", "server_cpu_percent", "%"),
    bench::Counter("co-op messages per second", "BM_CoopRooms", "messages_per_second", "msg/s"),
    bench::Counter("co-op rooms whose playing clients ended at different waves", "BM_CoopRooms", "rooms_differing",
                   "rooms", 0),
}};

} // namespace
} // namespace bg
