// A co-op defence match across processes on a loopback room server: this test's world and two coop_probe clients
// in defence mode. The first probe makes the room and is the master; every client strikes each enemy dead soon
// after it is given to it, often several in the same moment. Each wave must open once and in order on every
// client, spawn its quota once for the room, and each enemy must die once on each client however many clients
// saw it fall; the drops are rolled once. Mid-wave the master's process is killed: this client, the next master,
// must go on from its own copy of the wave, neither losing it nor opening it twice. Then the castle falls and
// every client shows the loss with the same wave.
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/MyTowerController.hpp"
#include "online/defence/CastlePUN.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/defence/EnemyPUN.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

namespace bg::test {
namespace {

constexpr int KillAfterFrames = 20;
constexpr int LethalDamage = 1000000;
constexpr int CastleViewId = 8;

class CoopDefenceTest : public WorldTest {
protected:
    void Frame() {
        harness.Step();
        ++frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        Watch();
    }
    bool FrameUntil(const std::function<bool()>& done, int frames = 60 * 60) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    /// What this client's copy of the match shows, frame by frame; and its own strikes.
    void Watch() {
        DefensePUN* director = DefensePUN::instance;
        if (!director) return;
        if (director->countWave >= 0 && (waves.empty() || waves.back() != director->countWave))
            waves.push_back(director->countWave);
        for (SceneObject& object : GameManager::AllEnemy.Walk()) {
            auto* enemy = object.GetComponent<EnemyPUN>();
            if (!enemy) continue;
            const int id = enemy->View()->ViewID();
            if (given.emplace(id, Given{frame, director->countWave}).second) ++givenInWave[director->countWave];
            EnemyController& controller = *enemy->Enemy();
            if (controller.isdeath) died[id] = true;
            if (striking && !controller.isdeath && frame - given[id].frame >= KillAfterFrames)
                controller.Hit_Player(LethalDamage, 0, false, false);
        }
    }

    struct Given {
        int frame;
        int wave;
    };

    RoomServerProcess server;
    RoomClient& client = RoomClient::Instance();
    int frame = 0;
    bool striking = true;
    std::vector<int> waves;
    std::map<int, Given> given;
    std::map<int, int> givenInWave;
    std::map<int, bool> died;
};

TEST_F(CoopDefenceTest, WavesEnemiesDropsAndTheCastleAgreeAcrossClientsAndAMasterWhoDies) {
    harness.Load("coop");
    DefensePUN& director = *DefensePUN::instance;
    const std::string port = std::to_string(server.Port());
    ChildProcess master(BLADEGUARD_COOP_PROBE,
                        {"--defence", "--port", port, "--room", "def", "--create", "--players", "3", "--kill"});
    client.SetNickName("game");
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), TestGameVersion));
    ASSERT_TRUE(FrameUntil([&] { return client.State() == ClientState::ConnectedToMaster; }));
    // The probe's room may not be there yet: ask again until in.
    ASSERT_TRUE(FrameUntil([&] {
        if (client.State() == ClientState::ConnectedToMaster && frame % 30 == 0) client.JoinRoom("def");
        return client.InRoom();
    })) << master.Output();
    director.ConfirmLoaded();
    ChildProcess other(BLADEGUARD_COOP_PROBE, {"--defence", "--port", port, "--room", "def", "--kill"});

    // Two waves in full: each spawns its quota once for the room, and every enemy dies once here.
    ASSERT_TRUE(FrameUntil([&] { return director.countWave == 2 && givenInWave[2] > 0; }, 60 * 90))
        << master.Output() << other.Output();
    EXPECT_TRUE(other.WaitForOutput("defence probe: wave 3")) << other.Output();
    EXPECT_EQ(givenInWave[0], 4) << "wave 1's quota";
    EXPECT_EQ(givenInWave[1], 4) << "wave 2's quota";

    // Mid-wave the master's process dies with no goodbye; this client, next in line, takes over.
    master.Kill();
    ASSERT_TRUE(FrameUntil([&] { return client.IsMasterClient(); }, 60 * 60)) << other.Output();
    ASSERT_TRUE(FrameUntil([&] { return director.countWave == 3; }, 60 * 90)) << other.Output();
    EXPECT_TRUE(other.WaitForOutput("defence probe: wave 4")) << other.Output();
    ASSERT_TRUE(FrameUntil([&] { return givenInWave[3] > 0; }, 60 * 30)) << "the new master sends the next wave";
    EXPECT_EQ(waves, (std::vector<int>{0, 1, 2, 3})) << "each wave opened once, in order";

    // The castle falls on the master's word: every client shows the loss at the same wave.
    client.FindView(CastleViewId)->GetComponent<MyTowerController>()->GetHit(LethalDamage);
    ASSERT_TRUE(FrameUntil([&] { return director.lostWave >= 0; }, 60 * 10));
    EXPECT_EQ(director.lostWave, 3);
    EXPECT_TRUE(director.checkLose);
    EXPECT_TRUE(other.WaitForOutput("defence probe: lost at wave 4")) << other.Output();

    // Every enemy given here died once here, and the other client counted the same kills and drops.
    FrameUntil([] { return false; }, 120);
    int deaths = 0;
    for (const auto& [id, dead] : died)
        deaths += dead ? 1 : 0;
    EXPECT_EQ(director.kills, deaths);
    EXPECT_LE(director.medalsDropped + director.diamondsDropped + director.pickupsDropped, director.kills)
        << "one drop a kill at most";
    ASSERT_TRUE(client.SetLocalPlayerProperties({{"done", true}}));
    ASSERT_TRUE(FrameUntil([&] { return !other.Running(); }, 60 * 10)) << other.Output();
    EXPECT_EQ(other.Wait(), 0) << other.Output();
    EXPECT_TRUE(other.WaitForOutput("defence probe: tally " + std::to_string(director.kills) + " " +
                                    std::to_string(director.medalsDropped) + " " +
                                    std::to_string(director.diamondsDropped)))
        << other.Output();
    client.Disconnect();
    FrameUntil([&] { return client.State() == ClientState::Disconnected; }, 120);
}

TEST_F(CoopDefenceTest, FourPlayersPlayAMatchToItsEndTogether) {
    harness.Load("coop");
    DefensePUN& director = *DefensePUN::instance;
    const std::string port = std::to_string(server.Port());
    ChildProcess master(BLADEGUARD_COOP_PROBE,
                        {"--defence", "--port", port, "--room", "four", "--create", "--players", "4", "--kill"});
    client.SetNickName("game");
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), TestGameVersion));
    ASSERT_TRUE(FrameUntil([&] {
        if (client.State() == ClientState::ConnectedToMaster && frame % 30 == 0) client.JoinRoom("four");
        return client.InRoom();
    })) << master.Output();
    director.ConfirmLoaded();
    ChildProcess second(BLADEGUARD_COOP_PROBE, {"--defence", "--port", port, "--room", "four", "--kill"});
    ChildProcess third(BLADEGUARD_COOP_PROBE, {"--defence", "--port", port, "--room", "four"});
    ASSERT_TRUE(FrameUntil([&] { return director.countWave == 1 && givenInWave[1] > 0; }, 60 * 90))
        << master.Output() << second.Output() << third.Output();
    EXPECT_EQ(givenInWave[0], 4) << "wave 1's quota, once for the room of four";

    // The castle falls by the master's copies: this client is told, with every other one.
    ASSERT_TRUE(FrameUntil([&] { return client.PlayerList().size() == 4; }));
    ASSERT_TRUE(client.SetLocalPlayerProperties({{"fell", true}}));
    ASSERT_TRUE(FrameUntil([&] { return director.lostWave >= 0; }, 60 * 30)) << master.Output();
    const std::string lost = "defence probe: lost at wave " + std::to_string(director.lostWave + 1);
    for (ChildProcess* probe : {&master, &second, &third})
        EXPECT_TRUE(probe->WaitForOutput(lost)) << probe->Output();
    EXPECT_EQ(director.lostWave, director.countWave);
    ASSERT_TRUE(client.SetLocalPlayerProperties({{"done", true}}));
    ASSERT_TRUE(FrameUntil([&] { return !master.Running() && !second.Running() && !third.Running(); }, 60 * 10));
    for (ChildProcess* probe : {&master, &second, &third})
        EXPECT_EQ(probe->Wait(), 0) << probe->Output();
    client.Disconnect();
    FrameUntil([&] { return client.State() == ClientState::Disconnected; }, 120);
}

} // namespace
} // namespace bg::test
