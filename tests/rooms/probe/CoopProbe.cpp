// coop_probe: the second game client of the co-op tests. It runs the co-op scene headless with the game's content,
// joins the room the test's client made, spawns its player's hero and, once it sees the other player's hero, plays
// a script of presses, one step at a time, each announced in its player property "step" just before the press:
//   1 run right, 2 jump, 3 strike, 4 gun, 5 skill 1, 6 skill 2, 7 special (the lion), 8 buy the basic turret's level.
// It reports what it sees of the other client on its output: the other hero, a hit on it, the turret's level and
// the diamonds. It leaves when the other player's property "done" is set.
//
//   coop_probe --port N --room NAME
// With --defence it is the co-op defence tests' client instead (DefenceProbe.cpp).
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "level/DefenceTurret.hpp"
#include "level/LevelTuning.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/defence/TurretPUN.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using namespace bg;

constexpr int FramesPerStep = 90;
constexpr int LastStep = 8;
constexpr int NormalGunViewId = 3;
constexpr auto Patience = std::chrono::seconds(60);

void Say(const std::string& line) {
    std::printf("coop probe: %s\n", line.c_str());
    std::fflush(stdout);
}

PlayerPUN* OtherHero(World& world) {
    for (const auto& object : world.Objects()) {
        auto* hero = object->GetComponent<PlayerPUN>();
        if (hero && !hero->View()->IsMine()) return hero;
    }
    return nullptr;
}

bool OtherIsDone() {
    for (const RoomPlayer& player : RoomClient::Instance().PlayerList()) {
        const bool* done = FindProperty<bool>(player.customProperties, "done");
        if (!player.isLocal && done && *done) return true;
    }
    return false;
}

void Press(int step, DefensePUN& director) {
    RoomClient::Instance().SetLocalPlayerProperties({{"step", step}});
    switch (step) {
    case 1:
        director.OnPlayerJoyMove({1, 0});
        break;
    case 2:
        director.OnPlayerStopMove();
        director.OnPlayerJump();
        break;
    case 3:
        director.OnPlayerAttack();
        break;
    case 4:
        director.OnPlayerGun();
        break;
    case 5:
        director.OnPlayerSkill1();
        break;
    case 6:
        director.OnPlayerSkill2();
        break;
    case 7:
        GameManager::idZodiac = HeroItems::lionSign;
        GameManager::ExpSpecial = LevelTuning::FullSpecialCharge;
        director.OnPlayerSpecial();
        break;
    case 8:
        if (NetworkView* view = RoomClient::Instance().FindView(NormalGunViewId))
            view->GetComponent<TurretPUN>()->OnclickUpgrade();
        break;
    default:
        break;
    }
}

} // namespace

int RunDefenceProbe(int argc, char** argv);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--defence") return RunDefenceProbe(argc, argv);
    }
    std::uint16_t port = 0;
    std::string room;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--port") port = static_cast<std::uint16_t>(std::stoi(argv[i + 1]));
        if (arg == "--room") room = argv[i + 1];
    }
    if (port == 0 || room.empty()) {
        std::fprintf(stderr, "usage: coop_probe --port N --room NAME\n");
        return 2;
    }
    test::WorldHarness harness(2);
    harness.Load("coop");
    GameManager::userName = "probe";
    RoomClient& client = RoomClient::Instance();
    client.SetNickName("probe");
    client.Connect("127.0.0.1", port, test::TestGameVersion);

    bool joined = false;
    PlayerPUN* mine = nullptr;
    int step = 0;
    int frame = 0;
    int nextStepAt = 0;
    bool sawOther = false;
    bool sawHit = false;
    int shownLevel = 0;
    const auto until = std::chrono::steady_clock::now() + Patience;
    while (std::chrono::steady_clock::now() < until) {
        harness.Step();
        ++frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
        if (client.State() == ClientState::ConnectedToMaster && !joined) {
            joined = client.JoinRoom(room);
            continue;
        }
        if (!client.InRoom()) continue;
        DefensePUN* director = DefensePUN::instance;
        if (!director) break;
        if (!mine) {
            mine = director->SpawnPlayer({2, 1, 0});
            if (mine) Say("in the room as player " + std::to_string(client.LocalActor()));
        }
        PlayerPUN* other = OtherHero(harness.GetWorld());
        if (other && !sawOther) {
            sawOther = true;
            nextStepAt = frame + FramesPerStep;
            Say("sees the hero of player " + std::to_string(other->View()->OwnerActorNr()));
        }
        if (sawOther && step < LastStep && frame >= nextStepAt) {
            Press(++step, *director);
            nextStepAt = frame + FramesPerStep;
        }
        if (other && !sawHit && other->HealthMaxPlayer < other->currentHealth) {
            sawHit = true;
            Say("the other hero took a hit: health " + std::to_string(static_cast<int>(other->HealthMaxPlayer)) +
                (other->isNga ? ", knocked down" : ""));
        }
        if (NetworkView* gun = client.FindView(NormalGunViewId)) {
            const int level = gun->GetComponent<DefenceTurret>()->level;
            if (shownLevel != 0 && level != shownLevel)
                Say("the basic turret is at level " + std::to_string(level) + ", diamonds " +
                    std::to_string(GameManager::totalDiamond));
            shownLevel = level;
        }
        if (OtherIsDone()) {
            client.Disconnect();
            Say("done");
            return 0;
        }
    }
    Say("failed: out of time");
    return 1;
}
