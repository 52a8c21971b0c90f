// Two against two on a loopback room server: this test's world, the master, two arena_probe clients, each a
// headless game of its own, and the game itself, started as a player starts it from the command line
// (bladeguard --mode arena --server HOST:PORT --name NAME). The match starts once both teams are full; a kill shows in
// the feed of every client; the fallen hero comes back; this client's hero takes the flag alone and holds it to the
// end; the pot of the four fees is paid once, to the winning team's two players only.
#include "core/GameManager.hpp"
#include "menus/MenuTuning.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/arena/TargetController.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/TempFolder.hpp"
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
            all += probe ? probe->Output() : "";
        return all;
    }

    void TearDown() override {
        client.Disconnect();
        FrameUntil([&] { return client.State() == ClientState::Disconnected; }, 60 * 30);
        WorldTest::TearDown();
    }

    /// The game's own version: the game started from the command line speaks it.
    const std::string version{MenuTuning::AppVersion};
    RoomServerProcess server{"--game-version", version};
    RoomClient& client = RoomClient::Instance();
    TempFolder saved;
    /// Two probes, then the game.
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
    ASSERT_TRUE(director.Enter("127.0.0.1", server.Port(), version));
    ASSERT_TRUE(FrameUntil([&] { return client.InRoom() && client.IsMasterClient(); }));
    for (std::size_t i = 0; i + 1 < probes.size(); ++i) {
        probes[i] = std::make_unique<ChildProcess>(
            BLADEGUARD_ARENA_PROBE, std::vector<std::string>{"--port", std::to_string(server.Port()), "--name",
                                                             "p" + std::to_string(i + 2), "--version", version});
    }
    probes.back() = std::make_unique<ChildProcess>(
        BLADEGUARD_GAME, std::vector<std::string>{"--headless", "--mode", "arena", "--server",
                                                  "127.0.0.1:" + std::to_string(server.Port()), "--name", "p4",
                                                  "--data-dir", saved.Path().string(), "--frames", "9000"});
    ChildProcess& game = *probes.back();
    const int gameCoins = GameManager::StartingCoins - CoinFee;

    // The match starts with both teams full, on every client.
    ASSERT_TRUE(FrameUntil([&] { return director.hasStartTime; })) << Outputs();
    EXPECT_EQ(director.TeamCount(Red), TeamSize);
    EXPECT_EQ(director.TeamCount(Blue), TeamSize);
    for (std::size_t i = 0; i + 1 < probes.size(); ++i)
        ASSERT_TRUE(Says(*probes[i], "the match starts: red 2, blue 2")) << Outputs();
    ASSERT_TRUE(FrameUntil([&] { return PlayerArena::All().size() == RoomSize; })) << Outputs();
    PlayerArena& mine = *director.LocalHero();
    ASSERT_TRUE(FrameUntil([&] {
        for (PlayerArena* hero : PlayerArena::All())
            if (hero->team < 0 || hero->DisplayName().empty()) return false;
        return true;
    })) << Outputs();
    // An enemy a probe plays, which reports its respawn (of the two enemies, one at least is a probe's).
    PlayerArena* enemy = nullptr;
    for (PlayerArena* hero : PlayerArena::All())
        if (hero->team != mine.team && hero->DisplayName() != "p4") enemy = hero;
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
    for (std::size_t i = 0; i + 1 < probes.size(); ++i)
        EXPECT_TRUE(Says(*probes[i], row)) << probes[i]->Output();
    EXPECT_TRUE(Says(game, "arena " + row)) << game.Output();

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
    for (std::size_t i = 0; i + 1 < probes.size(); ++i)
        EXPECT_TRUE(Says(*probes[i], "flag taken by team " + std::to_string(mine.team))) << probes[i]->Output();
    EXPECT_EQ(director.result, 1);
    const int pot = RoomSize * CoinFee;
    EXPECT_EQ(director.moneyTeamA + director.moneyTeamB, pot) << "four fees, each once";
    EXPECT_EQ(ArenaController::coinBonus, pot / TeamSize);
    EXPECT_EQ(GameManager::totalCoin, coins + pot / TeamSize);
    for (std::size_t i = 0; i + 1 < probes.size(); ++i)
        ASSERT_TRUE(Says(*probes[i], "total")) << probes[i]->Output();
    ASSERT_TRUE(FrameUntil([&] { return !game.Running(); })) << game.Output();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    const std::string share = std::to_string(pot / TeamSize);
    int winners = 0;
    int losers = 0;
    for (std::size_t i = 0; i + 1 < probes.size(); ++i) {
        const std::string out = probes[i]->Output();
        winners += out.find("won: coins " + share + ", total " + share) != std::string::npos;
        losers += out.find("lost: total 0") != std::string::npos;
    }
    // The game saves what it won, once: its fee gone, the share come.
    const std::string out = game.Output();
    winners += out.find("arena: win, kills 0, coins won " + share) != std::string::npos &&
               out.find(std::to_string(gameCoins + pot / TeamSize) + " coins") != std::string::npos;
    losers += out.find("arena: lose") != std::string::npos &&
              out.find(std::to_string(gameCoins) + " coins") != std::string::npos;
    EXPECT_EQ(winners, 1) << Outputs();
    EXPECT_EQ(losers, 2) << Outputs();
    // Paid once: frames later, nothing more.
    FrameUntil([] { return false; }, 60);
    EXPECT_EQ(GameManager::totalCoin, coins + pot / TeamSize);

    ASSERT_TRUE(client.SetLocalPlayerProperties({{"done", true}}));
    for (std::size_t i = 0; i + 1 < probes.size(); ++i)
        EXPECT_EQ(probes[i]->Wait(), 0) << probes[i]->Output();
}

} // namespace
} // namespace bg::test
