// The account server under load, on loopback: 50 clients at once, each on a thread of its own, send 1,000 log-ins,
// then 1,000 uploads of a full saved game (the game's own store text, every entry of the record), through the
// engine's web requests. bladeguard-account's server runs in this process on its own threads, as it does in its
// binary. Measured: requests per second and the latency p50/p99 of each phase, failures (none allowed), and whether
// the database holds exactly the last saved game each client sent. The baseline is the same load of configuration
// requests, which cost the server a reply and no work: the HTTP and thread overhead of the others. A last benchmark
// times a wrong password against an unknown e-mail, which the server answers alike and should answer as slowly.

#include "bench/support/Figures.hpp"
#include "core/SaveGameController.hpp"
#include "platform/store/SettingsStore.hpp"
#include "platform/web/WebRequest.hpp"
#include "server/account/AccountDatabase.hpp"
#include "server/account/AccountServer.hpp"
#include "shell/account/AccountProtocol.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/PlayerPrefsHelper.hpp"
#include "tests/support/TempFolder.hpp"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bg {
namespace {

constexpr int Clients = 50;
constexpr int Requests = 1000;
constexpr int PerClient = Requests / Clients;
constexpr int TimingRounds = 30;

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

const bench::Figures figures{{
    bench::Counter("log-ins per second, 50 clients", "BM_LogIns", "per_second", "1/s"),
    bench::Counter("log-in p99", "BM_LogIns", "p99_ms", "ms"),
    bench::Counter("uploads per second, 50 clients", "BM_Uploads", "per_second", "1/s"),
    bench::Counter("upload p99", "BM_Uploads", "p99_ms", "ms"),
    bench::Counter("configuration requests per second (baseline)", "BM_Configs", "per_second", "1/s"),
    bench::Counter("configuration p99 (baseline)", "BM_Configs", "p99_ms", "ms"),
    bench::Counter("failed log-ins", "BM_LogIns", "failures", "", 0),
    bench::Counter("failed uploads", "BM_Uploads", "failures", "", 0),
    bench::Counter("saved games not as sent", "BM_Uploads", "mismatches", "", 0),
    bench::Counter("wrong password / unknown e-mail time", "BM_WrongPasswordAgainstUnknownUser", "ratio", "x"),
}};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

/// One request, waited for: its reply's JSON, or null.
Json Send(const std::string& url, const std::vector<FormField>* form) {
    const WebRequest::Limits limits{std::chrono::milliseconds(60000), account::MaxReplyBytes};
    auto request = form ? WebRequest::PostForm(url, *form, limits) : WebRequest::Get(url, limits);
    if (!request) return nullptr;
    while (!request->Wait(std::chrono::milliseconds(100))) {
    }
    if (request->Result() != WebRequest::Outcome::Replied || request->Status() != 200) return nullptr;
    Json body = Json::parse(request->Body(), nullptr, false);
    return body.is_discarded() ? Json(nullptr) : body;
}

/// The server and 50 accounts on it, made once for every benchmark.
struct Fixture {
    test::TempFolder folder;
    std::unique_ptr<account::AccountServer> server;
    std::string url;
    std::vector<std::string> ids, tokens;
    /// The game's store text of a new game: all 40 entries.
    std::string store;

    Fixture() {
        account::AccountServerOptions options;
        options.database = (folder / "accounts.sqlite3").string();
        options.threads = 16;
        options.addressFailures = 1000000;
        options.accountFailures = 1000000;
        std::string error;
        server = account::AccountServer::Start(options, error);
        if (!server) throw std::runtime_error(error);
        url = "http://127.0.0.1:" + std::to_string(server->Port());
        for (int client = 0; client < Clients; ++client) {
            const std::vector<FormField> form = {
                {"email", Email(client)}, {"password", Password(client)}, {"device", "Other"}};
            const Json reply = Send(Url(account::RegisterPath), &form);
            ids.push_back(std::to_string(reply.value("userid", 0LL)));
            tokens.push_back(reply.value("token", std::string()));
        }
        SettingsStore::Install(SettingsStore::InMemory());
        AppFaceMgr::Instance().Init();
        SaveGameController::LoadGame();
        store = AppFaceMgr::Instance().Store()->SaveData2Json();
    }
    // Built by appending: GCC 12 at -O3 warns of an overlap that cannot happen in `"a" + std::to_string(n)`.
    std::string Url(std::string_view path) const {
        std::string address = url;
        address.append(path);
        return address;
    }
    static std::string Email(int client) {
        std::string email = "player";
        email.append(std::to_string(client)).append("@example.org");
        return email;
    }
    static std::string Password(int client) {
        std::string password = "password of ";
        password.append(std::to_string(client));
        return password;
    }
    /// Client `client`'s saved game for its upload `n`: the store with its coins changed, so every upload differs.
    std::string StoreOf(int client, int n) const {
        Json json = Json::parse(store);
        json["coin"] = std::to_string(client * 1000 + n);
        return json.dump();
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

/// Runs `request(client, n)` PerClient times on each of the 50 client threads; the latencies in milliseconds, the
/// wall time in seconds, and the number that failed.
template <class Request>
void Load(benchmark::State& state, Request request) {
    for (auto _ : state) {
        std::vector<std::vector<double>> latencies(Clients);
        std::atomic<int> failures = 0;
        const auto started = Clock::now();
        std::vector<std::thread> threads;
        for (int client = 0; client < Clients; ++client) {
            threads.emplace_back([&, client] {
                for (int n = 0; n < PerClient; ++n) {
                    const auto sent = Clock::now();
                    if (!request(client, n)) ++failures;
                    latencies[static_cast<std::size_t>(client)].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        std::vector<double> all;
        for (const auto& some : latencies)
            all.insert(all.end(), some.begin(), some.end());
        state.counters["per_second"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = Percentile(all, 0.5);
        state.counters["p99_ms"] = Percentile(all, 0.99);
        state.counters["failures"] = failures.load();
    }
}

void BM_Configs(benchmark::State& state) {
    Fixture& f = Shared();
    Load(state, [&](int, int) { return Send(f.Url(account::ConfigPath), nullptr).value("code", 0) == 1; });
}

void BM_LogIns(benchmark::State& state) {
    Fixture& f = Shared();
    Load(state, [&](int client, int) {
        const std::vector<FormField> form = {
            {"email", Fixture::Email(client)}, {"password", Fixture::Password(client)}, {"device", "Other"}};
        const Json reply = Send(f.Url(account::LoginPath), &form);
        // The uploads sign in with each client's latest token: the server keeps only the newest few.
        f.tokens[static_cast<std::size_t>(client)] = reply.value("token", std::string());
        return reply.value("code", 0) == account::Success && !f.tokens[static_cast<std::size_t>(client)].empty();
    });
}

void BM_Uploads(benchmark::State& state) {
    Fixture& f = Shared();
    Load(state, [&](int client, int n) {
        const std::size_t c = static_cast<std::size_t>(client);
        const std::vector<FormField> form = {
            {"userid", f.ids[c]}, {"token", f.tokens[c]}, {"data", Base64::Encode(f.StoreOf(client, n))}};
        return Send(f.Url(account::UploadPath), &form).value("code", 0) == account::Success;
    });
    // Each account holds the last saved game its client sent, byte for byte, and its values by tag.
    int mismatches = 0;
    account::AccountDatabase& database = f.server->Database();
    for (int client = 0; client < Clients; ++client) {
        const std::int64_t id = std::stoll(f.ids[static_cast<std::size_t>(client)]);
        const std::string last = f.StoreOf(client, PerClient - 1);
        mismatches += database.GetSave(id) != last;
        mismatches += database.GetValue(id, "coin") != std::to_string(client * 1000 + PerClient - 1);
    }
    const auto entries = static_cast<std::int64_t>(Json::parse(f.store).size());
    mismatches += database.Count("saves") != Clients;
    mismatches += database.Count("save_values") != Clients * entries;
    state.counters["mismatches"] = mismatches;
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["store_bytes"] = static_cast<double>(f.store.size());
}

void BM_WrongPasswordAgainstUnknownUser(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        double wrong = 0, unknown = 0;
        for (int round = 0; round < TimingRounds; ++round) {
            for (bool known : {true, false}) {
                const std::vector<FormField> form = {{"email", known ? Fixture::Email(0) : "nobody@example.org"},
                                                     {"password", "wrong"},
                                                     {"device", "x"}};
                const auto sent = Clock::now();
                benchmark::DoNotOptimize(Send(f.Url(account::LoginPath), &form));
                (known ? wrong : unknown) += std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
            }
        }
        state.counters["wrong_password_ms"] = wrong / TimingRounds;
        state.counters["unknown_user_ms"] = unknown / TimingRounds;
        state.counters["ratio"] = wrong / unknown;
    }
}

BENCHMARK(BM_Configs)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_LogIns)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Uploads)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WrongPasswordAgainstUnknownUser)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace bg
