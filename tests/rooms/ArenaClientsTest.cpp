// Two against two on a loopback room server: this test's world, the master, two arena_probe clients, each a
// headless game of its own, and the game itself, started as a player starts it from the command line
// (bladeguard --mode arena --server HOST:PORT --name NAME). The match starts once both teams are full; a kill shows in
// the feed of every client; the fallen hero comes back; this client's hero takes the flag alone and holds it to the
// end; the pot of the four fees is paid once, to the winning team's two players only.
#include "core/GameManager.hpp"
#include "menus/MenuTuning.hpp"
#include "online/arena/ArenaBoxes.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaLoadout.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/BoxWeapon.hpp"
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
#include <cmath>
#include <limits>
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

    static constexpr float NoCapture = 1e9f;
    /// Where on its own side this client's hero takes the flag: nearer its zone than the probes stand.
    static constexpr float AloneAtX = 7.5f;

    /// The room on loopback with the four players in it, until the match starts with both teams full and every
    /// hero named: this client's world is the master and plays "ana".
    void StartMatch() {
        PeerChecks::Reset();
        harness.Load(std::string(ArenaScene));
        director_ = ArenaController::instance;
        ArenaController& director = *director_;
        flag_ = client.FindView(FlagViewId)->GetComponent<TargetController>();
        TargetController& flag = *flag_;
        // This client's match is the room's: no capture until a test lets it (a hero of the other team that a
        // loaded machine leaves near the flag must not take it first), then a short one and a short hold.
        flag.captureSeconds = NoCapture;
        flag.holdSeconds = 2;
        ArenaController::modePlay = CoinMode;
        GameManager::userName = "ana";
        GameManager::totalCoin = 500 - CoinFee;
        coins_ = GameManager::totalCoin;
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

        // The match starts with both teams full, on every client.
        ASSERT_TRUE(FrameUntil([&] { return director.hasStartTime; })) << Outputs();
        EXPECT_EQ(director.TeamCount(Red), TeamSize);
        EXPECT_EQ(director.TeamCount(Blue), TeamSize);
        for (std::size_t i = 0; i + 1 < probes.size(); ++i)
            ASSERT_TRUE(Says(*probes[i], "the match starts: red 2, blue 2")) << Outputs();
        ASSERT_TRUE(FrameUntil([&] { return PlayerArena::All().size() == RoomSize; })) << Outputs();
        mine_ = director.LocalHero();
        PlayerArena& mine = *mine_;
        ASSERT_TRUE(FrameUntil([&] {
            for (PlayerArena* hero : PlayerArena::All())
                if (hero->team < 0 || hero->DisplayName().empty()) return false;
            return true;
        })) << Outputs();
        // An enemy a probe plays, which reports its respawn (of the two enemies, one at least is a probe's).
        PlayerArena*& enemy = enemy_;
        for (PlayerArena* hero : PlayerArena::All())
            if (hero->team != mine.team && hero->DisplayName() != "p4") enemy = hero;
        ASSERT_NE(enemy, nullptr);
    }

    /// The game's own version: the game started from the command line speaks it.
    const std::string version{MenuTuning::AppVersion};
    RoomServerProcess server{"--game-version", version};
    RoomClient& client = RoomClient::Instance();
    TempFolder saved;
    /// Two probes, then the game.
    std::array<std::unique_ptr<ChildProcess>, 3> probes;
    ArenaController* director_ = nullptr;
    TargetController* flag_ = nullptr;
    PlayerArena* mine_ = nullptr;
    /// An enemy hero that a probe plays.
    PlayerArena* enemy_ = nullptr;
    int coins_ = 0;
};

TEST_F(ArenaClientsTest, TwoAgainstTwoPlayAMatchToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    ArenaController& director = *director_;
    TargetController& flag = *flag_;
    PlayerArena& mine = *mine_;
    PlayerArena* enemy = enemy_;
    const int coins = coins_;
    ChildProcess& game = *probes.back();
    const int gameCoins = GameManager::StartingCoins - CoinFee;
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

    // This client's hero stands at the flag alone and holds it to the end. The flag is moved to this hero's own
    // side first, away from the other team's heroes (the game's own hero stands wherever it was pushed, which may be
    // the middle), and counts afresh from there: only this client, the master, runs the capture.
    Vector3 flagAt = flag.GetTransform().Position();
    flagAt.x = mine.team == Red ? -AloneAtX : AloneAtX;
    flag.GetTransform().SetPosition(flagAt);
    flag.progressTarget = 0;
    flag.captureSeconds = 1;
    // Who stood where the frame the flag went to the other team, should it: the test's own account of a failure.
    std::string wrongCapture;
    ASSERT_TRUE(FrameUntil([&] {
        Vector3 at = mine.GetTransform().Position();
        at.x = flag.GetTransform().Position().x;
        mine.GetTransform().SetPosition(at);
        if (wrongCapture.empty() && flag.isTeam != 0 && flag.isTeam != FlagCodeOf(mine.team)) {
            wrongCapture = "master " + std::to_string(client.IsMasterClient()) + ";";
            for (const PlayerArena* hero : PlayerArena::All())
                wrongCapture += " " + hero->DisplayName() + " team " + std::to_string(hero->team) + " x " +
                                std::to_string(hero->GetTransform().Position().x) + " dead " +
                                std::to_string(hero->isDeath) + ";";
        }
        return director.Ended();
    })) << Outputs();
    EXPECT_EQ(wrongCapture, "");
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

// Two against two again, for what changes a hero in a match: a weapon box of each kind, the hero's own team zone, and
// its gun and its spin skill, which strike the other team's heroes only, on every client.
TEST_F(ArenaClientsTest, BoxesZonesShotsAndSkillsAcrossClients) {
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    PlayerArena& mine = *mine_;
    PlayerArena* mate = nullptr;
    for (PlayerArena* hero : PlayerArena::All())
        if (hero != &mine && hero->team == mine.team) mate = hero;
    ASSERT_NE(mate, nullptr);
    const auto bothSay = [&](const std::string& text) {
        for (std::size_t i = 0; i + 1 < probes.size(); ++i)
            if (!Says(*probes[i], text)) return false;
        return true;
    };

    // A box of each kind, dropped where this client's hero stands: it walks in, takes it, and every client's copy
    // of the hero holds the item; the box is gone from every client.
    struct BoxCase {
        int type;
        int id;
        std::string seen;
    };
    const BoxCase boxes[] = {
        {ArenaLoadout::WeaponCode, 3, "hero ana: weapon 3 gun 0 skin 0"},
        {ArenaLoadout::GunCode, 2, "hero ana: weapon 3 gun 2 skin 0"},
        {ArenaLoadout::SkinCode, 4, "hero ana: weapon 3 gun 2 skin 4"},
    };
    for (const BoxCase& box : boxes) {
        SCOPED_TRACE(box.seen);
        Vector3 at = mine.GetTransform().Position();
        at.x = 0;
        mine.GetTransform().SetPosition(at);
        BoxWeapon* made = ArenaBoxes::instance->SpawnBox(box.type, box.id, at);
        ASSERT_NE(made, nullptr);
        const int boxView = made->GetComponent<NetworkView>()->ViewID();
        ASSERT_TRUE(FrameUntil([&] { return client.FindView(boxView) == nullptr; })) << Outputs();
        EXPECT_TRUE(bothSay(box.seen)) << Outputs();
    }
    EXPECT_FALSE(mine.isFirst);
    EXPECT_EQ(mine.countBullet, static_cast<int>(mine.maxBulletGun)) << "a new gun comes loaded";
    EXPECT_EQ(mine.HealthMaxPlayer, mine.currentHealth) << "a new skin comes at full health";
    EXPECT_EQ(mine.damagePlayerWp, ArenaLoadout::Of(3, 2, ArenaLoadout::StartSkin).damagePlayerWp)
        << "the skin's damage waits for the next weapon or gun";
    EXPECT_EQ(mine.HitCap(), ArenaLoadout::HitCap(ArenaLoadout::Of(3, 2, ArenaLoadout::StartSkin)));

    // Its own zone shelters it on every client while it stands there, and no longer once it leaves.
    const float zoneX = mine.team == Red ? -9.0f : 9.0f;
    Vector3 at = mine.GetTransform().Position();
    at.x = zoneX;
    mine.GetTransform().SetPosition(at);
    ASSERT_TRUE(FrameUntil([&] { return mine.isMotal; }));
    EXPECT_TRUE(bothSay("hero ana sheltered 1")) << Outputs();
    at.x = 0;
    mine.GetTransform().SetPosition(at);
    ASSERT_TRUE(FrameUntil([&] { return !mine.isMotal; }));
    EXPECT_TRUE(bothSay("hero ana sheltered 0")) << Outputs();

    // A shot and a spin at its teammate pass it by; at an enemy, they strike, on every client.
    // Beside the target on the side away from the nearest other hero, facing it: the first hero in the shot's way
    // is the target (the game's own hero stands where it spawned, which may be between a probe's and its own zone).
    const auto standBeside = [&](const PlayerArena& target) {
        Vector3 place = target.GetTransform().Position();
        float nearest = std::numeric_limits<float>::max();
        bool fromLeft = true;
        for (const PlayerArena* hero : PlayerArena::All()) {
            if (hero == &target || hero == &mine) continue;
            const float dx = hero->GetTransform().Position().x - place.x;
            if (std::fabs(dx) < nearest) {
                nearest = std::fabs(dx);
                fromLeft = dx > 0;
            }
        }
        place.x += fromLeft ? -0.6f : 0.6f;
        mine.GetTransform().SetPosition(place);
        mine.isright = fromLeft;
        mine.FlipPlayer();
    };
    const auto frames = [&](int count) { FrameUntil([] { return false; }, count); };
    const float mateHealth = mate->HealthMaxPlayer;
    standBeside(*mate);
    mine.ShowBulletPistol({0.3f, 1.0f, 0}, true);
    mine.ShowSkill3Xoay();
    frames(90);
    EXPECT_EQ(mate->HealthMaxPlayer, mateHealth) << "a teammate is never struck";
    PlayerArena& enemy = *enemy_;
    const float enemyHealth = enemy.HealthMaxPlayer;
    standBeside(enemy);
    mine.ShowBulletPistol({0.3f, 1.0f, 0}, true);
    ASSERT_TRUE(FrameUntil([&] { return enemy.HealthMaxPlayer < enemyHealth; }, 600)) << Outputs();
    EXPECT_TRUE(bothSay("hero " + enemy.DisplayName() + " hurt")) << Outputs();
    const float afterShot = enemy.HealthMaxPlayer;
    frames(60);
    mine.ShowSkill3Xoay();
    ASSERT_TRUE(FrameUntil([&] { return enemy.HealthMaxPlayer < afterShot || enemy.isDeath; }, 600)) << Outputs();
    // The laser's blast: past the teammate, into the enemy.
    standBeside(*mate);
    mine.ShowbulletLaze({0.3f, 1.0f, 0});
    frames(90);
    const float afterSpin = enemy.HealthMaxPlayer;
    if (!enemy.isDeath) {
        standBeside(enemy);
        mine.ShowbulletLaze({0.3f, 1.0f, 0});
        ASSERT_TRUE(FrameUntil([&] { return enemy.HealthMaxPlayer < afterSpin || enemy.isDeath; }, 600)) << Outputs();
    }
    EXPECT_EQ(mate->HealthMaxPlayer, mateHealth);
    for (std::size_t i = 0; i + 1 < probes.size(); ++i)
        EXPECT_EQ(probes[i]->Output().find("hero " + mate->DisplayName() + " hurt"), std::string::npos)
            << probes[i]->Output();
    EXPECT_EQ(PeerChecks::LoggedRefusals(), 0) << "every hit went by the checked road";

    ASSERT_TRUE(client.SetLocalPlayerProperties({{"done", true}}));
    for (std::size_t i = 0; i + 1 < probes.size(); ++i) {
        EXPECT_TRUE(FrameUntil([&] { return !probes[i]->Running(); })) << probes[i]->Output();
        EXPECT_EQ(probes[i]->Wait(), 0) << probes[i]->Output();
    }
}

} // namespace
} // namespace bg::test
