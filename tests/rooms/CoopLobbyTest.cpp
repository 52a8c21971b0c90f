// The co-op lobby's ready flow in a real room: the game's lobby makes the room, a scripted player joins it, and the
// match starts once every player of the room is ready, once however many changes follow, on the master's word;
// a player ready alone starts nothing.
#include "online/defence/DefensePUN.hpp"
#include "online/lobby/SystemDefenseOnline.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace bg::test {
namespace {

class CoopLobbyTest : public WorldTest {
protected:
    void TearDown() override {
        client.Disconnect();
        StepUntil([&] { return client.State() == ClientState::Disconnected; });
        SystemDefenseOnline::port = 0;
        WorldTest::TearDown();
    }
    bool StepUntil(const std::function<bool()>& done) {
        return PumpUntil({&peer}, [&] {
            harness.Step();
            return done();
        });
    }
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            harness.Step();
            PumpFor({&peer}, std::chrono::milliseconds(2));
        }
    }
    int StartsSeen() const {
        return static_cast<int>(std::count_if(peer.spawns.begin(), peer.spawns.end(), [](const auto& spawn) {
            return spawn.templateName == SystemDefenseOnline::StartTemplate;
        }));
    }

    RoomServerProcess server;
    RoomClient& client = RoomClient::Instance();
    RecordingPeer peer{"peer"};
};

TEST_F(CoopLobbyTest, TheMatchStartsOnceWhenEveryPlayerOfTheRoomIsReady) {
    harness.Load("sandbox");
    SystemDefenseOnline::host = "127.0.0.1";
    SystemDefenseOnline::port = server.Port();
    SceneObject& panel = harness.GetWorld().CreateObject("lobby");
    panel.SetActive(false);
    auto& lobby = panel.AddComponent<SystemDefenseOnline>();
    lobby.gameVersion = TestGameVersion;
    panel.SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return lobby.isLobbyJoined; }));
    lobby.OnClickCreateRoom();
    ASSERT_TRUE(StepUntil([&] { return client.InRoom(); }));
    EXPECT_EQ(client.Room()->name, SystemDefenseOnline::RoomName(1));
    EXPECT_EQ(lobby.btnType, SystemDefenseOnline::ButtonType::Ready);

    // Ready alone: no match.
    lobby.OnClickCreateRoom();
    Settle();
    EXPECT_EQ(lobby.btnType, SystemDefenseOnline::ButtonType::UnReady);
    EXPECT_EQ(lobby.startsMade, 0);
    lobby.OnClickCreateRoom();

    ASSERT_TRUE(peer.ConnectTo(server.Port()));
    ASSERT_TRUE(peer.JoinRoom(client.Room()->name));
    ASSERT_TRUE(StepUntil([&] { return client.PlayerList().size() == 2; }));
    // The other ready, this one not: no match.
    ASSERT_TRUE(peer.SetLocalPlayerProperties({{std::string(SystemDefenseOnline::ReadyKey), true}}));
    Settle();
    EXPECT_EQ(lobby.startsMade, 0);
    EXPECT_EQ(StartsSeen(), 0);

    // Both ready: one start, whatever follows; this client loads the match in the room.
    lobby.OnClickCreateRoom();
    ASSERT_TRUE(peer.SetLocalPlayerProperties({{std::string(SystemDefenseOnline::ReadyKey), false}}));
    ASSERT_TRUE(peer.SetLocalPlayerProperties({{std::string(SystemDefenseOnline::ReadyKey), true}}));
    ASSERT_TRUE(StepUntil([&] { return DefensePUN::instance != nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return StartsSeen() >= 1; }));
    Settle();
    EXPECT_EQ(StartsSeen(), 1);
    EXPECT_TRUE(client.InRoom());
    EXPECT_TRUE(SystemDefenseOnline::isFlagDisconnect);
    EXPECT_FALSE(client.Room()->isOpen) << "the room no longer takes players";
}

} // namespace
} // namespace bg::test
