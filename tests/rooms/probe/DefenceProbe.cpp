// coop_probe --defence: a game client of the co-op defence tests. It runs the co-op scene headless with the game's
// content, creates the room (--create, then waits for --players N players before it confirms the match loaded)
// or joins it, and plays the match without a hero: with --kill it strikes each enemy of the match dead a few
// frames after the enemy is given to it. It reports on its output what its copy of the match shows:
//   "wave W" as each wave opens (W as shown), "enemy V" for each enemy given to it, "died V" for each death,
//   "master" once it becomes the master client, "lost at wave W" when the castle falls, and "tally K M D" (kills,
//   medals, diamonds) on leaving. As the master, it brings the castle down once another player's property "fell"
//   is set; it leaves when another player's property "done" is set.
//
//   coop_probe --defence --port N --room NAME [--create --players N] [--kill]
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/MyTowerController.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/defence/EnemyPUN.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

namespace {

using namespace bg;

constexpr int KillAfterFrames = 20;
constexpr int LethalDamage = 1000000;
constexpr int CastleViewId = 8;
constexpr auto Patience = std::chrono::seconds(150);

void Say(const std::string& line) {
    std::printf("defence probe: %s\n", line.c_str());
    std::fflush(stdout);
}

bool OtherSays(std::string_view key) {
    for (const RoomPlayer& player : RoomClient::Instance().PlayerList()) {
        const bool* said = FindProperty<bool>(player.customProperties, key);
        if (!player.isLocal && said && *said) return true;
    }
    return false;
}

} // namespace

int RunDefenceProbe(int argc, char** argv) {
    std::uint16_t port = 0;
    std::string room;
    bool create = false;
    bool kill = false;
    int players = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) port = static_cast<std::uint16_t>(std::stoi(argv[++i]));
        if (arg == "--room" && hasValue) room = argv[++i];
        if (arg == "--players" && hasValue) players = std::stoi(argv[++i]);
        if (arg == "--create") create = true;
        if (arg == "--kill") kill = true;
    }
    if (port == 0 || room.empty()) {
        std::fprintf(stderr, "usage: coop_probe --defence --port N --room NAME [--create --players N] [--kill]\n");
        return 2;
    }
    test::WorldHarness harness(3);
    harness.Load("coop");
    RoomClient& client = RoomClient::Instance();
    client.SetNickName(create ? "creator" : "joiner");
    client.Connect("127.0.0.1", port, test::TestGameVersion);

    bool asked = false;
    bool confirmed = false;
    bool master = false;
    int shownWave = -1;
    bool saidLoss = false;
    int frame = 0;
    std::map<int, int> given; // view id -> the frame it was given here
    std::map<int, bool> died;
    const auto until = std::chrono::steady_clock::now() + Patience;
    while (std::chrono::steady_clock::now() < until) {
        harness.Step();
        ++frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
        if (client.State() == ClientState::ConnectedToMaster && !asked) {
            asked = create ? client.CreateRoom(room) : client.JoinRoom(room);
            continue;
        }
        if (!client.InRoom()) continue;
        DefensePUN* director = DefensePUN::instance;
        if (!director) break;
        if (!confirmed && static_cast<int>(client.PlayerList().size()) >= (create ? players : 1)) {
            confirmed = true;
            director->ConfirmLoaded();
            Say("in the room as player " + std::to_string(client.LocalActor()));
        }
        if (client.IsMasterClient() && !master && !create) Say("master");
        master = master || client.IsMasterClient();
        if (director->countWave != shownWave && director->countWave >= 0) {
            shownWave = director->countWave;
            Say("wave " + std::to_string(shownWave + 1));
        }
        for (SceneObject& object : GameManager::AllEnemy.Walk()) {
            auto* enemy = object.GetComponent<EnemyPUN>();
            const int id = enemy ? enemy->View()->ViewID() : 0;
            if (id == 0) continue;
            if (given.emplace(id, frame).second) Say("enemy " + std::to_string(id));
            EnemyController& controller = *enemy->Enemy();
            if (controller.isdeath && !died[id]) {
                died[id] = true;
                Say("died " + std::to_string(id));
            }
            if (kill && !controller.isdeath && frame - given[id] >= KillAfterFrames)
                controller.Hit_Player(LethalDamage, 0, false, false);
        }
        // Asked to, the master brings the castle down.
        if (client.IsMasterClient() && OtherSays("fell") && director->lostWave < 0) {
            if (NetworkView* castle = client.FindView(CastleViewId))
                castle->GetComponent<MyTowerController>()->GetHit(LethalDamage);
        }
        if (director->lostWave >= 0 && !saidLoss) {
            saidLoss = true;
            Say("lost at wave " + std::to_string(director->lostWave + 1));
        }
        if (OtherSays("done")) {
            Say("tally " + std::to_string(director->kills) + " " + std::to_string(director->medalsDropped) + " " +
                std::to_string(director->diamondsDropped));
            client.Disconnect();
            for (int i = 0; i < 30; ++i)
                harness.Step();
            return 0;
        }
    }
    Say("failed: out of time");
    return 1;
}
