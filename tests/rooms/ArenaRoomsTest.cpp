// The arena's matches on a loopback room server: a match's room takes its four and then nobody, not even into a
// place a leaver freed, and a fifth player is led to the next match, which it makes. The hub's arena entry leads
// into a match on the room server the game was started with. A match in gems is played to its end and pays its
// winners in gems.
#include "core/GameManager.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/SystemWinController.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/arena/TargetController.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/ui/Joystick.hpp"
#include "platform/ui/UiText.hpp"
#include "tests/menus/MenuWorld.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace bg::test {
namespace {

using namespace ArenaWire;

class ArenaRoomsTest : public WorldTest {
protected:
    void TearDown() override {
        client.Disconnect();
        PumpUntil({}, [&] {
            harness.Step();
            return client.State() == ClientState::Disconnected;
        });
        WorldTest::TearDown();
    }

    RoomServerProcess server;
    RoomClient& client = RoomClient::Instance();
};

TEST_F(ArenaRoomsTest, AFullRoomClosesForGoodWhenItAsksTo) {
    struct Case {
        bool closeWhenFull;
        bool newcomerGetsTheFreedPlace;
    };
    int round = 0;
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        const std::string room = "match-" + std::to_string(++round);
        std::array<std::unique_ptr<RecordingPeer>, RoomSize> players;
        RoomOptions options;
        options.maxPlayers = RoomSize;
        options.closeWhenFull = c.closeWhenFull;
        for (std::size_t i = 0; i < players.size(); ++i) {
            players[i] = std::make_unique<RecordingPeer>("p" + std::to_string(i + 1));
            ASSERT_TRUE(players[i]->ConnectTo(server.Port()));
            ASSERT_TRUE(i == 0 ? players[i]->Create(room, options) : players[i]->Join(room)) << i;
        }
        RecordingPeer fifth("fifth");
        ASSERT_TRUE(fifth.ConnectTo(server.Port()));
        EXPECT_FALSE(fifth.Join(room)) << "the room is full";
        // A player leaves: its place is free again only in a room that did not close when it filled.
        ASSERT_TRUE(players.back()->LeaveRoom());
        ASSERT_TRUE(PumpUntil({players[0].get(), players.back().get()},
                              [&] { return players[0]->PlayerList().size() == RoomSize - 1; }));
        EXPECT_EQ(fifth.Join(room), c.newcomerGetsTheFreedPlace) << "close when full: " << c.closeWhenFull;
        if (!c.newcomerGetsTheFreedPlace) {
            EXPECT_TRUE(fifth.Heard("OnJoinRoomFailed room " + room + " is closed"));
        }
    }
}

TEST_F(ArenaRoomsTest, AFifthPlayerMakesTheNextMatch) {
    const std::string first = ArenaController::MatchRoomName(CoinMode, 1);
    std::array<std::unique_ptr<RecordingPeer>, RoomSize> players;
    RoomOptions options;
    options.maxPlayers = RoomSize;
    options.closeWhenFull = true;
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i] = std::make_unique<RecordingPeer>("p" + std::to_string(i + 1));
        ASSERT_TRUE(players[i]->ConnectTo(server.Port()));
        ASSERT_TRUE(i == 0 ? players[i]->Create(first, options) : players[i]->Join(first)) << i;
    }
    // The game's own director enters as a player does.
    harness.Load(std::string(ArenaScene));
    ArenaController::modePlay = CoinMode;
    client.SetNickName("fifth");
    ASSERT_TRUE(ArenaController::instance->Enter("127.0.0.1", server.Port(), TestGameVersion));
    ASSERT_TRUE(PumpUntil({}, [&] {
        harness.Step();
        return client.InRoom();
    }));
    EXPECT_EQ(client.Room()->name, ArenaController::MatchRoomName(CoinMode, 2));
    EXPECT_TRUE(client.IsMasterClient()) << "it made that match";
    // Alone, a paused master keeps its role: there is nobody to hand it to.
    ArenaController::instance->OnApplicationPause();
    harness.Step();
    EXPECT_TRUE(client.IsMasterClient());
    EXPECT_TRUE(PumpUntil({players[0].get()}, [&] { return players[0]->PlayerList().size() == RoomSize; }))
        << "the first match keeps its four";
}

TEST_F(ArenaRoomsTest, AMatchInGemsPaysItsWinnersInGems) {
    harness.Load(std::string(ArenaScene));
    ArenaController& director = *ArenaController::instance;
    TargetController& flag = *client.FindView(FlagViewId)->GetComponent<TargetController>();
    flag.captureSeconds = 1;
    flag.holdSeconds = 2;
    ArenaController::modePlay = GemMode;
    GameManager::totalGem = 0;
    GameManager::totalCoin = 0;
    client.SetNickName("ana");
    ASSERT_TRUE(director.Enter("127.0.0.1", server.Port(), TestGameVersion));
    const auto step = [&](const std::vector<RoomConnection*>& also, const std::function<bool()>& done) {
        return PumpUntil({}, [&] {
            harness.Step();
            for (RoomConnection* other : also)
                other->Poll();
            return done();
        });
    };
    ASSERT_TRUE(step({}, [&] { return director.LocalHero() && director.LocalHero()->team != NoTeam; }));
    // Three scripted players, each with a hero far from the flag, each paying the gem fee.
    std::array<std::unique_ptr<RecordingPeer>, RoomSize - 1> others;
    std::vector<RoomConnection*> all;
    for (std::size_t i = 0; i < others.size(); ++i) {
        others[i] = std::make_unique<RecordingPeer>("p" + std::to_string(i + 2));
        ASSERT_TRUE(others[i]->ConnectTo(server.Port()));
        ASSERT_TRUE(others[i]->Join(ArenaController::MatchRoomName(GemMode, 1)));
        all.push_back(others[i].get());
        const int actor = others[i]->LocalActor();
        ASSERT_TRUE(step(all, [&] { return director.TeamOfActor(actor) != NoTeam; }));
        const int ids[] = {actor * 1000 + 1, actor * 1000 + 2};
        ASSERT_TRUE(others[i]->SendInstantiate(ArenaHeroTemplate, ids, {30, 1, 0}, 0, 0, PlayerPUN::SpawnData()));
        ASSERT_TRUE(others[i]->SendRpc(DirectorViewId, "PayEntryFee", RpcTarget::MasterClient, 0, {GemMode}));
    }
    ASSERT_TRUE(step(all, [&] { return director.moneyTeamA + director.moneyTeamB == RoomSize * GemFee; }));
    ASSERT_TRUE(step(all, [&] { return director.hasStartTime; }));
    // Both teams full: the stick moves the hero.
    PlayerArena& mine = *director.LocalHero();
    const float from = mine.GetTransform().Position().x;
    Joystick& stick = *harness.Find("arena joystick")->GetComponent<Joystick>();
    stick.Hold({mine.GetTransform().Position().x < 0 ? 1.0f : -1.0f, 0});
    ASSERT_TRUE(step(all, [&] { return std::fabs(mine.GetTransform().Position().x - from) > 0.5f; }));
    stick.LetGo();
    // This client's hero stands at the flag alone and holds it to the end.
    ASSERT_TRUE(step(all, [&] {
        Vector3 at = mine.GetTransform().Position();
        at.x = flag.GetTransform().Position().x;
        mine.GetTransform().SetPosition(at);
        return director.Ended();
    }));
    EXPECT_EQ(director.result, 1);
    EXPECT_EQ(director.winnerTeam, mine.team);
    EXPECT_EQ(ArenaController::gemBonus, RoomSize * GemFee / TeamSize);
    EXPECT_EQ(ArenaController::coinBonus, 0);
    // The end on screen: the win dialog, which pays the share once, shows the kills and has the way home; the hero's
    // controls are gone.
    ASSERT_TRUE(step(all, [&] { return harness.GetWorld().FindObjectOfType<SystemWinController>() != nullptr; }));
    for (int i = 0; i < 10; ++i)
        harness.Step();
    const SystemWinController& dialog = *harness.GetWorld().FindObjectOfType<SystemWinController>();
    EXPECT_EQ(dialog.GemBonusPaid(), RoomSize * GemFee / TeamSize);
    EXPECT_EQ(dialog.countKillE, director.countKillArena);
    EXPECT_EQ(GameManager::totalGem, RoomSize * GemFee / TeamSize);
    EXPECT_EQ(GameManager::totalCoin, 0);
    EXPECT_FALSE(director._resultPanel->ActiveSelf());
    EXPECT_FALSE(director.heroControls->ActiveSelf());
}

class ArenaHubTest : public MenuTest {
protected:
    void TearDown() override {
        client.Disconnect();
        PumpUntil({}, [&] {
            harness.Step();
            return client.State() == ClientState::Disconnected;
        });
        ArenaController::serverPort = 0;
        MenuTest::TearDown();
    }

    const std::string version{MenuTuning::AppVersion};
    RoomServerProcess server{"--game-version", version};
    RoomClient& client = RoomClient::Instance();
};

TEST_F(ArenaHubTest, TheHubsArenaEntryLeadsIntoAMatchOnTheConfiguredServer) {
    ArenaController::serverHost = "127.0.0.1";
    ArenaController::serverPort = server.Port();
    GameManager::userName = "ana";
    GameManager::totalCoin = CoinFee;
    SelectMapController& hub = OpenHub();
    hub.pvpDialog->SetActive(true);
    harness.Press("arena dialog/coins");
    ASSERT_TRUE(PumpUntil({}, [&] {
        harness.Step();
        const ArenaController* director = ArenaController::instance;
        return client.InRoom() && director && director->LocalHero() && director->LocalHero()->team != NoTeam;
    })) << client.StateName();
    EXPECT_EQ(client.Room()->name, ArenaController::MatchRoomName(CoinMode, 1));
    EXPECT_EQ(GameManager::totalCoin, 0);
    EXPECT_EQ(client.LocalPlayer()->nickName, "ana");
    // The fee is in the room's pot.
    ASSERT_TRUE(PumpUntil({}, [&] {
        harness.Step();
        return ArenaController::instance->moneyTeamA + ArenaController::instance->moneyTeamB == CoinFee;
    }));
}

} // namespace
} // namespace bg::test
