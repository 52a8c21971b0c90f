// The arena's matches on a loopback room server: a match's room takes its four and then nobody, not even into a
// place a leaver freed, and a fifth player is led to the next match, which it makes. The hub's arena entry leads
// into a match on the room server the game was started with.
#include "menus/MenuTuning.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "tests/menus/MenuWorld.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <array>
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
    EXPECT_TRUE(PumpUntil({players[0].get()}, [&] { return players[0]->PlayerList().size() == RoomSize; }))
        << "the first match keeps its four";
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
