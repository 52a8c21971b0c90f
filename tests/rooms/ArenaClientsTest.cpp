// Two against two on a loopback room server: this test's world, the master, and three arena_probe clients, each a
// headless game of its own. The match starts once both teams are full; a kill shows in the feed of every client;
// the fallen hero comes back; this client's hero takes the flag alone and holds it to the end; the pot of the four
// fees is paid once, to the winning team's two players only.
#include "core/GameManager.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/arena/TargetController.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <thread>

namespace bg::test {
namespace {

using namespace ArenaWire;

class ArenaClientsTest : public WorldTest {
protected:
    void Frame() {
        harness.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
    bool FrameUntil(const std::function<bool()>& done, int frames = 60 * 60) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    /// Frames this client on until `probe` has printed `text`: this client must go on polling the room meanwhile.
    bool Says(const ChildProcess& probe, const std::string& text) {
        return FrameUntil([&] { return probe.Output().find(text) != std::string::npos; });
    }
    std::string Outputs() const {
        std::string all;
        for (const auto& probe : probes)
            all += probe->Output();
        return all;
    }

    void TearDown() override {
        client.Disconnect();
        FrameUntil([&] { return client.State() == ClientState::Disconnected; }, 120);
        WorldTest::TearDown();
    }

    RoomServerProcess server;
    RoomClient& client = RoomClient::Instance();
    std::array<std::unique_ptr<ChildProcess>, 3> probes;
};

TEST_F(ArenaClientsTest, TwoAgainstTwoPlayAMatchToItsEnd) {
    PeerChecks::Reset();
    harness.Load(std::string(ArenaScene));
    ArenaController& director = *ArenaController::instance;
    TargetController& flag = *client.FindView(FlagViewId)->GetComponent<TargetController>();
    // This client's match is the room's: a short capture and hold, so the test ends soon.
    flag.captureSeconds = 1;
    flag.holdSeconds = 2;
    ArenaController::modePlay = CoinMode;
    GameManager::userName = "ana";
    GameManager::totalCoin = 500 - CoinFee;
    const int coins = GameManager::totalCoin;
    client.SetNickName("ana");
    ASSERT_TRUE(director.Enter("127.0.0.1", server.Port(), TestGameVersion));
    ASSERT_TRUE(FrameUntil([&] { return client.InRoom() && client.IsMasterClient(); }));
    for (std::size_t i = 0; i < probes.size(); ++i) {
        probes[i] = std::make_unique<ChildProcess>(
            BLADEGUARD_ARENA_PROBE,
            std::vector<std::string>{"--port", std::to_string(server.Port()), "--name", "p" + std::to_string(i + 2)});
    }

    // The match starts with both teams full, on every client.
    ASSERT_TRUE(FrameUntil([&] { return director.hasStartTime; })) << Outputs();
    EXPECT_EQ(director.TeamCount(Red), TeamSize);
    EXPECT_EQ(director.TeamCount(Blue), TeamSize);
    for (const auto& probe : probes)
        ASSERT_TRUE(Says(*probe, "the match starts: red 2, blue 2")) << Outputs();
    ASSERT_TRUE(FrameUntil([&] { return PlayerArena::All().size() == RoomSize; })) << Outputs();
    PlayerArena& mine = *director.LocalHero();
    ASSERT_TRUE(FrameUntil([&] {
        for (PlayerArena* hero : PlayerArena::All())
            if (hero->team < 0 || hero->DisplayName().empty()) return false;
        return true;
    })) << Outputs();
    PlayerArena* enemy = nullptr;
    for (PlayerArena* hero : PlayerArena::All())
        if (hero->team != mine.team) enemy = hero;
    ASSERT_NE(enemy, nullptr);
    const std::string victim = enemy->DisplayName();

    // This client's hero strikes an enemy down: the kill shows in every client's feed.
    ASSERT_TRUE(FrameUntil(
        [&] {
            if (!enemy->isDeath) mine.get_HitPlayerPVP(mine.HitCap(), *enemy);
            for (int i = 0; i < 5; ++i)
                Frame();
            return !director.feed.empty();
        },
        600))
        << Outputs();
    const std::string row =
        "feed: ana (" + std::to_string(mine.team) + ") > " + victim + " (" + std::to_string(enemy->team) + ")";
    EXPECT_EQ(director.countKillArena, 1);
    for (const auto& probe : probes)
        EXPECT_TRUE(Says(*probe, row)) << probe->Output();

    // It comes back at its team's side with its full health.
    ASSERT_TRUE(FrameUntil([&] { return enemy->life == 1 && !enemy->isDeath; })) << Outputs();
    EXPECT_EQ(enemy->HealthMaxPlayer, enemy->currentHealth);
    ASSERT_TRUE(FrameUntil([&] { return Outputs().find("respawned at full health 1") != std::string::npos; }))
        << Outputs();

    // This client's hero stands at the flag alone and holds it to the end.
    ASSERT_TRUE(FrameUntil([&] {
        Vector3 at = mine.GetTransform().Position();
        at.x = flag.GetTransform().Position().x;
        mine.GetTransform().SetPosition(at);
        return director.Ended();
    })) << Outputs();
    for (const auto& probe : probes)
        EXPECT_TRUE(Says(*probe, "flag taken by team " + std::to_string(mine.team))) << probe->Output();
    EXPECT_EQ(director.result, 1);
    const int pot = RoomSize * CoinFee;
    EXPECT_EQ(director.moneyTeamA + director.moneyTeamB, pot) << "four fees, each once";
    EXPECT_EQ(ArenaController::coinBonus, pot / TeamSize);
    EXPECT_EQ(GameManager::totalCoin, coins + pot / TeamSize);
    for (const auto& probe : probes)
        ASSERT_TRUE(Says(*probe, "total at the end")) << probe->Output();
    int winners = 0;
    int losers = 0;
    for (const auto& probe : probes) {
        const std::string out = probe->Output();
        winners += out.find("won: coins " + std::to_string(pot / TeamSize) + ", total " +
                            std::to_string(pot / TeamSize)) != std::string::npos;
        losers += out.find("lost: total 0") != std::string::npos;
    }
    EXPECT_EQ(winners, 1) << Outputs();
    EXPECT_EQ(losers, 2) << Outputs();
    // Paid once: frames later, nothing more.
    FrameUntil([] { return false; }, 60);
    EXPECT_EQ(GameManager::totalCoin, coins + pot / TeamSize);

    ASSERT_TRUE(client.SetLocalPlayerProperties({{"done", true}}));
    for (const auto& probe : probes)
        EXPECT_EQ(probe->Wait(), 0) << probe->Output();
    client.Disconnect();
    FrameUntil([&] { return client.State() == ClientState::Disconnected; }, 120);
}

} // namespace
} // namespace bg::test
