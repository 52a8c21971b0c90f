// The room server under a full load, on loopback: 250 rooms of 4 clients, each client streaming 35 values at 20 Hz
// and sending 2 remote calls a second to the others of its room, for 30 seconds. The clients are bare room
// connections in this process, on threads of their own; bladeguard-rooms runs as its own process, as it does in
// play. Measured: the server's processor share (of one core) over the 30 seconds, from its /proc entry; the relay
// latency of every stream tick and call, from the sender's send to a receiver's poll, both in this process on one
// clock (so it includes each client's polling as well as the loopback and the server); and the calls lost on the
// reliable channel, counted once every client has drained what is on its way. The server and the client threads run at
// real-time priority where the system allows it (`realtime` says whether they did), as bench/stage does: on a machine
// busy with other work, a client thread preempted for a scheduler tick would measure the machine rather than the
// server.

#include "bench/support/Figures.hpp"
#include "bench/support/RealTimePriority.hpp"
#include "bench/support/Soak.hpp"
#include "platform/net/RoomConnection.hpp"
#include "tests/rooms/RoomTestSupport.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bg {
namespace {

constexpr int Rooms = 250;
constexpr int PlayersPerRoom = 4;
constexpr int ValuesPerTick = 35;
constexpr double StreamHz = 20;
constexpr double CallsPerSecond = 2;
constexpr std::chrono::seconds Duration{30};
/// After the last send: time for everything on its way to arrive.
constexpr std::chrono::seconds Drain{3};
constexpr int Threads = 8;
constexpr std::chrono::microseconds RoundRest{300};
constexpr double P99GoalMs = 5.0;

using Clock = std::chrono::steady_clock;

std::int64_t Micros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

/// One simulated player: it sends on a schedule and times what it receives.
class BenchClient final : public RoomConnection {
public:
    std::vector<float> latenciesMs;
    std::vector<float> callLatenciesMs;
    std::int64_t callsSent = 0;
    std::int64_t callsReceived = 0;
    std::int64_t callsOutOfOrder = 0;
    Clock::time_point nextStream;
    Clock::time_point nextCall;

    void SendTick() {
        const std::int64_t now = Micros();
        words_[0] = static_cast<std::uint32_t>(now >> 32);
        words_[1] = static_cast<std::uint32_t>(now);
        ++words_[2];
        BeginStreams();
        AddViewState(LocalActor() * ViewsPerActor + 1, kinds_, words_);
        SendStreams();
    }
    void SendCall() {
        SendRpc(LocalActor() * ViewsPerActor + 1, "Ping", RpcTarget::Others, 0,
                {static_cast<int>(callsSent), static_cast<double>(Micros())});
        ++callsSent;
    }
    void Prepare() {
        kinds_.assign(ValuesPerTick, StreamKind::Float);
        kinds_[0] = kinds_[1] = kinds_[2] = StreamKind::Int;
        words_.assign(ValuesPerTick, 0);
        latenciesMs.reserve(80000);
        callLatenciesMs.reserve(8000);
    }

protected:
    void OnStreams(const ServerEvents::Streams& streams) override {
        const std::int64_t now = Micros();
        for (std::size_t i = 0; i < streams.Count(); ++i) {
            const StreamValues values = streams.Values(i);
            if (values.Count() != ValuesPerTick) continue;
            const std::int64_t sent = (static_cast<std::int64_t>(values.Word(0)) << 32) | values.Word(1);
            latenciesMs.push_back(static_cast<float>(now - sent) / 1000.0f);
        }
    }
    void OnRpc(const ServerEvents::Rpc& rpc) override {
        const int sequence = std::get<int>(rpc.args.at(0));
        const double sent = std::get<double>(rpc.args.at(1));
        const float latency = static_cast<float>((static_cast<double>(Micros()) - sent) / 1000.0);
        latenciesMs.push_back(latency);
        callLatenciesMs.push_back(latency);
        int& expected = nextFrom_[rpc.sender];
        if (sequence != expected) ++callsOutOfOrder;
        expected = sequence + 1;
        ++callsReceived;
    }

private:
    std::vector<StreamKind> kinds_;
    std::vector<std::uint32_t> words_;
    std::map<int, int> nextFrom_;
};

/// Polls `clients` until `done` holds for every one, or the patience runs out.
template <class Done>
bool PollAll(std::vector<std::unique_ptr<BenchClient>>& clients, Done done) {
    const auto until = Clock::now() + test::RoomPatience * 4;
    while (Clock::now() < until) {
        bool all = true;
        for (auto& client : clients) {
            client->Poll();
            all = all && done(*client);
        }
        if (all) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

/// One thread's share of the rooms: connect, make and fill the rooms, play, drain.
class RoomGroup {
public:
    RoomGroup(int firstRoom, int rooms, std::uint16_t port) : firstRoom_(firstRoom) {
        for (int i = 0; i < rooms * PlayersPerRoom; ++i) {
            auto client = std::make_unique<BenchClient>();
            client->SetNickName("bench" + std::to_string(firstRoom * PlayersPerRoom + i));
            client->Prepare();
            client->Connect("127.0.0.1", port, test::TestGameVersion);
            clients_.push_back(std::move(client));
        }
    }

    bool Gather() {
        if (!PollAll(clients_, [](BenchClient& c) { return c.State() == ClientState::ConnectedToMaster; }))
            return false;
        RoomOptions options;
        options.maxPlayers = PlayersPerRoom;
        for (std::size_t i = 0; i < clients_.size(); i += PlayersPerRoom)
            clients_[i]->CreateRoom(RoomName(i), options);
        if (!PollAll(clients_,
                     [](BenchClient& c) { return c.InRoom() || c.State() == ClientState::ConnectedToMaster; }))
            return false;
        for (std::size_t i = 0; i < clients_.size(); ++i) {
            if (i % PlayersPerRoom != 0) clients_[i]->JoinRoom(RoomName(i));
        }
        return PollAll(clients_, [](BenchClient& c) {
            return c.InRoom() && static_cast<int>(c.PlayerList().size()) == PlayersPerRoom;
        });
    }

    void Play(Clock::time_point start, Clock::time_point end) {
        const auto streamPeriod =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / StreamHz));
        const auto callPeriod =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / CallsPerSecond));
        for (std::size_t i = 0; i < clients_.size(); ++i) {
            // Spread over the period, as players' frames are.
            clients_[i]->nextStream = start + streamPeriod * static_cast<int>(i % 50) / 50;
            clients_[i]->nextCall = start + callPeriod * static_cast<int>(i % 97) / 97;
        }
        while (Clock::now() < end) {
            for (auto& client : clients_) {
                const auto now = Clock::now();
                if (now >= client->nextStream && now < end) {
                    client->SendTick();
                    client->nextStream += streamPeriod;
                }
                if (now >= client->nextCall && now < end) {
                    client->SendCall();
                    client->nextCall += callPeriod;
                }
                client->Poll();
            }
            // At real-time priority a thread that never sleeps would keep its processor from the rest of the
            // machine, the kernel's own network work included; a round takes about as long as this rest.
            std::this_thread::sleep_for(RoundRest);
        }
        const auto drained = Clock::now() + Drain;
        while (Clock::now() < drained) {
            for (auto& client : clients_)
                client->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::vector<std::unique_ptr<BenchClient>>& Clients() { return clients_; }

private:
    std::string RoomName(std::size_t client) const {
        return "bench-" + std::to_string(firstRoom_ + static_cast<int>(client) / PlayersPerRoom);
    }

    int firstRoom_;
    std::vector<std::unique_ptr<BenchClient>> clients_;
};

double Percentile(std::vector<float>& values, double share) {
    if (values.empty()) return 0;
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

void BM_RoomServerUnderLoad(benchmark::State& state) {
    for (auto _ : state) {
        test::RoomServerProcess server({"--max-rooms", std::to_string(Rooms)});
        const bool serverRealTime = bench::RealTimePriority::Raise(server.Process().Pid());
        std::atomic<bool> clientsRealTime = true;
        std::vector<std::unique_ptr<RoomGroup>> groups;
        for (int t = 0; t < Threads; ++t) {
            const int first = Rooms * t / Threads;
            groups.push_back(std::make_unique<RoomGroup>(first, Rooms * (t + 1) / Threads - first, server.Port()));
        }
        std::atomic<int> gathered = 0;
        std::atomic<bool> failed = false;
        std::atomic<Clock::rep> startTicks = 0;
        std::vector<std::thread> threads;
        for (auto& group : groups) {
            threads.emplace_back([&, g = group.get()] {
                const bench::RealTimePriority priority;
                if (!priority.Raised()) clientsRealTime = false;
                if (!g->Gather()) failed = true;
                ++gathered;
                while (gathered < Threads)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (failed) return;
                Clock::rep expected = 0;
                startTicks.compare_exchange_strong(
                    expected, (Clock::now() + std::chrono::milliseconds(100)).time_since_epoch().count());
                const Clock::time_point start{Clock::duration(startTicks.load())};
                g->Play(start, start + Duration);
            });
        }
        // The server's share is read over the play itself, not the gathering.
        while (gathered < Threads)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        while (startTicks == 0 && !failed)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const Clock::time_point start{Clock::duration(startTicks.load())};
        std::this_thread::sleep_until(start);
        const double cpuAtStart = bench::ProcessSeconds(server.Process().Pid());
        std::this_thread::sleep_until(start + Duration);
        const double cpu = bench::ProcessSeconds(server.Process().Pid()) - cpuAtStart;
        for (auto& thread : threads)
            thread.join();
        if (failed) {
            state.SkipWithError("the clients did not all get into their rooms");
            return;
        }

        std::vector<float> latencies;
        std::vector<float> callLatencies;
        std::int64_t sent = 0;
        std::int64_t received = 0;
        std::int64_t outOfOrder = 0;
        int disconnected = 0;
        for (auto& group : groups) {
            for (auto& client : group->Clients()) {
                disconnected += client->InRoom() ? 0 : 1;
                latencies.insert(latencies.end(), client->latenciesMs.begin(), client->latenciesMs.end());
                callLatencies.insert(callLatencies.end(), client->callLatenciesMs.begin(),
                                     client->callLatenciesMs.end());
                sent += client->callsSent * (PlayersPerRoom - 1);
                received += client->callsReceived;
                outOfOrder += client->callsOutOfOrder;
            }
        }
        const double seconds = std::chrono::duration<double>(Duration).count();
        state.counters["server_cpu_percent"] = 100 * cpu / seconds;
        state.counters["relayed_per_second"] = static_cast<double>(latencies.size()) / seconds;
        state.counters["latency_max_ms"] =
            latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end());
        state.counters["latency_p99_ms"] = Percentile(latencies, 0.99);
        state.counters["latency_p50_ms"] = Percentile(latencies, 0.5);
        state.counters["call_latency_p99_ms"] = Percentile(callLatencies, 0.99);
        state.counters["calls_lost"] = static_cast<double>(sent - received);
        state.counters["calls_out_of_order"] = static_cast<double>(outOfOrder);
        state.counters["clients_disconnected"] = disconnected;
        state.counters["realtime"] = serverRealTime && clientsRealTime ? 1 : 0;
    }
}
BENCHMARK(BM_RoomServerUnderLoad)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

const bench::Figures figures{{
    bench::Counter("server processor share, 250 rooms of 4", "BM_RoomServerUnderLoad", "server_cpu_percent", "%"),
    bench::Counter("relay latency, median", "BM_RoomServerUnderLoad", "latency_p50_ms", "ms"),
    bench::Counter("relay latency, 99th percentile", "BM_RoomServerUnderLoad", "latency_p99_ms", "ms", P99GoalMs),
    bench::Counter("relay latency, worst", "BM_RoomServerUnderLoad", "latency_max_ms", "ms"),
    bench::Counter("calls lost on the reliable channel", "BM_RoomServerUnderLoad", "calls_lost", "calls", 0),
}};

} // namespace
} // namespace bg
