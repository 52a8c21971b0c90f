// arena_probe: one player of the arena tests. It runs the arena scene headless with the game's content, enters
// the coin room through its director as any player does, and reports on its output what it sees: its team, the
// match's start, every kill-feed row, its hero's fall and respawn, the flag's holder and the end with what it paid.
// It leaves when player 1 sets its property "done", or a while after the end.
//
//   arena_probe --port N --name NAME [--version V]
#include "core/GameManager.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/arena/TargetController.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

namespace {

using namespace bg;

constexpr auto Patience = std::chrono::seconds(120);
/// Where the probe's hero stands once the match runs, on its team's side.
constexpr float StandX = 4.5f;

void Say(const std::string& line) {
    std::printf("arena probe: %s\n", line.c_str());
    std::fflush(stdout);
}

bool FirstIsDone() {
    const RoomPlayer* first = RoomClient::Instance().FindPlayer(1);
    const bool* done = first ? FindProperty<bool>(first->customProperties, "done") : nullptr;
    return done && *done;
}

} // namespace

int main(int argc, char** argv) {
    std::uint16_t port = 0;
    std::string name;
    std::string version = test::TestGameVersion;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--port") port = static_cast<std::uint16_t>(std::stoi(argv[i + 1]));
        if (arg == "--name") name = argv[i + 1];
        if (arg == "--version") version = argv[i + 1];
    }
    if (port == 0 || name.empty()) {
        std::fprintf(stderr, "usage: arena_probe --port N --name NAME\n");
        return 2;
    }
    test::WorldHarness harness(2);
    harness.Load(std::string(ArenaWire::ArenaScene));
    GameManager::userName = name;
    GameManager::totalCoin = ArenaWire::CoinFee;
    GameManager::totalCoin -= ArenaWire::CoinFee;
    ArenaController::modePlay = ArenaWire::CoinMode;
    ArenaController* director = ArenaController::instance;
    if (!director) return 3;
    RoomClient& client = RoomClient::Instance();
    client.SetNickName(name);
    director->Enter("127.0.0.1", port, version);

    int team = ArenaWire::NoTeam;
    bool started = false;
    std::size_t rows = 0;
    bool fell = false;
    int lives = 0;
    int holder = 0;
    int endedFrames = -1;
    /// What this client's copy of each hero shows: its loadout, its shelter, its health.
    struct Seen {
        std::string loadout;
        int sheltered = -1;
        int health = -1;
    };
    std::map<const PlayerArena*, Seen> seen;
    const auto until = std::chrono::steady_clock::now() + Patience;
    while (std::chrono::steady_clock::now() < until) {
        harness.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
        PlayerArena* mine = director->LocalHero();
        if (mine && mine->team != team && mine->team >= 0) {
            team = mine->team;
            Say("team " + std::to_string(team) + " as player " + std::to_string(client.LocalActor()));
        }
        if (director->hasStartTime && !started) {
            started = true;
            Say("the match starts: red " + std::to_string(director->TeamCount(ArenaWire::Red)) + ", blue " +
                std::to_string(director->TeamCount(ArenaWire::Blue)));
        }
        // Rows leave the feed after a while; new ones come last.
        if (director->feed.size() < rows) rows = director->feed.size();
        for (; rows < director->feed.size(); ++rows) {
            const auto& row = director->feed[rows];
            Say("feed: " + row.killer + " (" + std::to_string(row.killerTeam) + ") > " + row.victim + " (" +
                std::to_string(row.victimTeam) + ")");
        }
        if (mine && mine->isDeath && !fell) {
            fell = true;
            Say("fell");
        }
        if (mine && mine->life > lives) {
            lives = mine->life;
            fell = false;
            Say("respawned at full health " + std::to_string(mine->HealthMaxPlayer == mine->currentHealth));
        }
        // The probe's hero stands its ground between its team's zone and the flag, whatever knocks it about, so a
        // test always finds it out of shelter and away from the flag.
        if (mine && started && mine->team >= 0 && !mine->isDeath) {
            Vector3 at = mine->GetTransform().Position();
            at.x = mine->team == ArenaWire::Red ? -StandX : StandX;
            mine->GetTransform().SetPosition(at);
        }
        for (const PlayerArena* hero : PlayerArena::All()) {
            if (hero->DisplayName().empty()) continue;
            Seen& was = seen[hero];
            const std::string loadout = "weapon " + std::to_string(hero->idWp) + " gun " + std::to_string(hero->idGun) +
                                        " skin " + std::to_string(hero->skinIDLocal);
            if (loadout != was.loadout) Say("hero " + hero->DisplayName() + ": " + loadout);
            was.loadout = loadout;
            if (hero->isMotal != (was.sheltered == 1))
                Say("hero " + hero->DisplayName() + " sheltered " + std::to_string(hero->isMotal ? 1 : 0));
            was.sheltered = hero->isMotal ? 1 : 0;
            const int health = static_cast<int>(hero->HealthMaxPlayer);
            if (health < was.health) Say("hero " + hero->DisplayName() + " hurt");
            was.health = health;
        }
        NetworkView* flagView = client.FindView(ArenaWire::FlagViewId);
        if (auto* flag = flagView ? flagView->GetComponent<TargetController>() : nullptr;
            flag && flag->isTeam != holder) {
            holder = flag->isTeam;
            if (holder != 0) Say("flag taken by team " + std::to_string(ArenaWire::TeamOfFlagCode(holder)));
        }
        if (director->Ended() && endedFrames < 0) {
            endedFrames = 0;
            Say(director->result > 0 ? "won: coins " + std::to_string(ArenaController::coinBonus) + ", total " +
                                           std::to_string(GameManager::totalCoin)
                                     : "lost: total " + std::to_string(GameManager::totalCoin));
        }
        if (endedFrames >= 0) ++endedFrames;
        if (FirstIsDone() || endedFrames > 60 * 20) {
            Say("total at the end " + std::to_string(GameManager::totalCoin));
            client.Disconnect();
            Say("done");
            return 0;
        }
    }
    Say("failed: out of time");
    return 1;
}
