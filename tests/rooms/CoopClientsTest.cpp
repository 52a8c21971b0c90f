// Two game clients in one co-op room on a loopback room server: this test's world, the master, and coop_probe, a
// second headless client that steers its hero through a script of presses. Each client spawns its own hero and
// must see the other's; the probe's presses must show on this client's copy of its hero within a few frames; a hit
// on this client's hero must reach the probe's copy; a turret level both buy at once is paid once.
#include "core/GameManager.hpp"
#include "hero/HeroTuning.hpp"
#include "level/DefenceTurret.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

namespace bg::test {
namespace {

/// How soon a press must show on another client's copy, in frames of 1/60 s after its step is announced: a remote
/// call arrives with the announcement, a streamed flag with the next stream tick.
constexpr int FewFrames = 12;
constexpr int Steps = 8;
constexpr int NormalGunViewId = 3;

class CoopClientsTest : public WorldTest {
protected:
    /// One frame of this client, at the pace of a real one.
    void Frame() {
        harness.Step();
        ++frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    bool FrameUntil(const std::function<bool()>& done, int frames = 60 * 40) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    PlayerPUN* OtherHero() {
        for (const auto& object : harness.GetWorld().Objects()) {
            auto* hero = object->GetComponent<PlayerPUN>();
            if (hero && !hero->View()->IsMine()) return hero;
        }
        return nullptr;
    }
    void Settle() {
        for (int i = 0; i < 20; ++i)
            Frame();
    }
    int ProbeStep() const {
        const RoomPlayer* probe = client.FindPlayer(2);
        const int* step = probe ? FindProperty<int>(probe->customProperties, "step") : nullptr;
        return step ? *step : 0;
    }

    RoomServerProcess server;
    RoomClient& client = RoomClient::Instance();
    int frame = 0;
};

TEST_F(CoopClientsTest, TwoClientsShareTheirHeroesTheirPressesAHitAndOneUpgrade) {
    harness.Load("coop");
    DefensePUN& director = *DefensePUN::instance;
    client.SetNickName("game");
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), TestGameVersion));
    ASSERT_TRUE(FrameUntil([&] { return client.State() == ClientState::ConnectedToMaster; }));
    ASSERT_TRUE(client.CreateRoom("duo"));
    ASSERT_TRUE(FrameUntil([&] { return client.InRoom(); }));
    PlayerPUN* hero = director.SpawnPlayer({-2, 1, 0});
    ASSERT_NE(hero, nullptr);

    ChildProcess probe(BLADEGUARD_COOP_PROBE, {"--port", std::to_string(server.Port()), "--room", "duo"});
    ASSERT_TRUE(FrameUntil([&] { return OtherHero() != nullptr; })) << probe.Output();
    ASSERT_TRUE(probe.WaitForOutput("sees the hero of player 1")) << probe.Output();
    PlayerPUN& copy = *OtherHero();
    EXPECT_EQ(copy.View()->OwnerActorNr(), 2);

    DefenceTurret& turret = *client.FindView(NormalGunViewId)->GetComponent<DefenceTurret>();
    const int startLevel = turret.level;
    const int cost = turret.UpgradeCost();
    const int diamonds = cost * 3;
    director.SetDiamond(diamonds);

    // Each step's sign on the copy: a relayed press, or a streamed flag.
    const float startX = copy.GetTransform().Position().x;
    const std::array<std::function<bool()>, Steps + 1> shows{
        [] { return true; },
        [&] { return copy.Run == HeroTuning::runRight && copy.isright; },
        [&] { return copy.isJump; },
        [&] { return copy.isAttack && !copy.isGun; },
        [&] { return copy.isGun; },
        [&] { return copy.isSkill1; },
        [&] { return copy.isSkill2; },
        [&] { return copy.zodiaceff && copy.zodiaceff->ActiveSelf(); },
        [&] { return turret.level == startLevel + 1; },
    };
    std::array<int, Steps + 1> announced{};
    std::array<int, Steps + 1> shown{};
    int seenStep = 0;
    ASSERT_TRUE(FrameUntil([&] {
        if (const int step = ProbeStep(); step > seenStep) {
            seenStep = step;
            announced[static_cast<std::size_t>(step)] = frame;
            // This client's player clicks the level it showed before, the moment the probe's does: the click's
            // request, whenever the probe's sale comes back here.
            if (step == Steps)
                client.FindView(NormalGunViewId)->RPC("UpgradeRequest", RpcTarget::MasterClient, startLevel);
        }
        for (int step = 1; step <= seenStep; ++step) {
            auto& at = shown[static_cast<std::size_t>(step)];
            if (at == 0 && shows[static_cast<std::size_t>(step)]()) at = frame;
        }
        return seenStep == Steps && shown[Steps] != 0;
    })) << probe.Output();
    const char* names[] = {"", "run", "jump", "strike", "gun", "skill 1", "skill 2", "special", "upgrade"};
    for (std::size_t step = 1; step <= Steps; ++step) {
        ASSERT_NE(shown[step], 0) << names[step] << " never showed";
        EXPECT_LE(shown[step] - announced[step], FewFrames) << names[step] << " showed late";
    }
    EXPECT_GT(copy.GetTransform().Position().x, startX) << "the copy ran right";

    // Paid once, by the master, whoever asked.
    Settle();
    EXPECT_EQ(turret.level, startLevel + 1);
    EXPECT_EQ(GameManager::totalDiamond, diamonds - cost);
    EXPECT_TRUE(probe.WaitForOutput("the basic turret is at level " + std::to_string(startLevel + 1) + ", diamonds " +
                                    std::to_string(diamonds - cost)))
        << probe.Output();

    // A hit on this client's hero lands on the probe's copy of it.
    hero->getHit_Enemy(60, nullptr);
    const int health = static_cast<int>(hero->HealthMaxPlayer);
    ASSERT_LT(hero->HealthMaxPlayer, hero->currentHealth);
    ASSERT_TRUE(FrameUntil([&] { return probe.Output().find("took a hit") != std::string::npos; }, 60 * 10))
        << probe.Output();
    EXPECT_NE(probe.Output().find("took a hit: health " + std::to_string(health)), std::string::npos) << probe.Output();

    ASSERT_TRUE(client.SetLocalPlayerProperties({{"done", true}}));
    ASSERT_TRUE(FrameUntil([&] { return !probe.Running(); }, 60 * 10)) << probe.Output();
    EXPECT_EQ(probe.Wait(), 0) << probe.Output();
    client.Disconnect();
    FrameUntil([&] { return client.State() == ClientState::Disconnected; }, 120);
}

} // namespace
} // namespace bg::test
