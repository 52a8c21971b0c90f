#include "online/defence/CoopMatch.hpp"

#include "core/GameManager.hpp"
#include "online/defence/CoopBot.hpp"
#include "online/defence/CoopTuning.hpp"
#include "online/defence/DefensePUN.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace bg {

namespace {

constexpr std::string_view MatchScene = "coop";
/// How long a client may take to reach a room, in frames.
constexpr int JoinPatience = 60 * 20;
/// The frames the hero waits before it comes in, as the match's own start does.
constexpr int HeroDelay = 30;
constexpr int RetryFrames = 30;
/// Players a match holds.
constexpr int MatchPlayers = 4;

/// What the frames cost, without their wait for the next frame's time.
struct FrameCost {
    double total = 0;
    double worst = 0;
    int frames = 0;
};

/// One frame at the pace of the other players' clients: the match runs in real time, whatever the machine.
void PacedStep(World& world, FrameCost* cost = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    world.Step(World::HeadlessFrameSeconds);
    if (cost) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cost->total += seconds;
        cost->worst = std::max(cost->worst, seconds);
        ++cost->frames;
    }
    std::this_thread::sleep_until(start + std::chrono::duration<double>(World::HeadlessFrameSeconds));
}

} // namespace

int RunCoopMatch(World& world, const CoopMatchOptions& options) {
    RoomClient& client = RoomClient::Instance();
    client.SetNickName(options.name);
    GameManager::userName = options.name;
    if (!client.Connect(options.host, options.port, CoopGameVersion)) {
        std::fprintf(stderr, "bladeguard: cannot reach the room server at %s:%u\n", options.host.c_str(),
                     static_cast<unsigned>(options.port));
        return 1;
    }
    // The match's scene first: what the room holds arrives into it as this client comes in.
    client.LoadLevel(std::string(MatchScene));
    bool askedRandom = false;
    bool askedNew = false;
    const auto stopped = [&] { return options.stop && options.stop(); };
    for (int frame = 0; frame < JoinPatience && !client.InRoom() && !stopped(); ++frame) {
        PacedStep(world);
        if (client.State() == ClientState::Disconnected) break;
        if (client.State() != ClientState::ConnectedToMaster) continue;
        if (!options.room.empty()) {
            RoomOptions room;
            room.maxPlayers = MatchPlayers;
            if (!askedNew || frame % RetryFrames == 0) askedNew = client.JoinOrCreateRoom(options.room, room);
            continue;
        }
        // A room with a free place; once none is found (the client is back with the server), a new one.
        if (!askedRandom) {
            askedRandom = client.JoinRandomRoom();
        } else if (!askedNew && frame % RetryFrames == 0) {
            RoomOptions room;
            room.maxPlayers = MatchPlayers;
            askedNew = client.JoinOrCreateRoom("coop " + std::to_string(Random::Range(1000, 10000)), room);
        }
    }
    if (!client.InRoom()) {
        std::fprintf(stderr, "bladeguard: no co-op room on %s:%u\n", options.host.c_str(),
                     static_cast<unsigned>(options.port));
        client.Disconnect();
        return 1;
    }
    const std::string room = client.Room() ? client.Room()->name : std::string();
    if (DefensePUN* director = DefensePUN::instance) director->ConfirmLoaded();
    bool spawned = false;
    FrameCost cost;
    for (int played = 0; played < options.frames && !stopped(); ++played) {
        PacedStep(world, &cost);
        DefensePUN* director = DefensePUN::instance;
        if (!director) continue;
        if (!spawned && played >= HeroDelay) {
            spawned = director->SpawnPlayer(CoopTuning::HeroStart) != nullptr;
            if (spawned && options.autoplay) world.CreateObject("co-op bot").AddComponent<CoopBot>();
        }
        if (director->checkLose || director->checkWin || !client.InRoom()) break;
    }
    DefensePUN* director = DefensePUN::instance;
    if (options.autoplay) {
        const char* outcome = !director                 ? "no match"
                              : director->checkWin      ? "win"
                              : director->lostWave >= 0 ? "lose"
                              : director->checkLose     ? "fallen"
                                                        : "unfinished";
        const double meanMs = cost.frames > 0 ? 1000 * cost.total / cost.frames : 0;
        std::printf("autoplay coop: %s, wave %d, kills %d, players %zu, diamonds %d, room %s, frame %.3f ms, worst "
                    "%.3f ms, messages %llu sent %llu received\n",
                    outcome, director ? director->countWave + 1 : 0, director ? director->kills : 0,
                    client.InRoom() ? client.PlayerList().size() : 0, GameManager::totalDiamond, room.c_str(), meanMs,
                    1000 * cost.worst, static_cast<unsigned long long>(client.MessagesSent()),
                    static_cast<unsigned long long>(client.MessagesReceived()));
        std::fflush(stdout);
    }
    client.Disconnect();
    for (int i = 0; i < 30 && client.State() != ClientState::Disconnected; ++i)
        PacedStep(world);
    return director ? 0 : 1;
}

} // namespace bg
