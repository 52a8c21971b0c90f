// The co-op lobby's ready flow in a real room: the game's lobby makes the room, a scripted player joins it, and the
// match starts once every player of the room is ready, once however many changes follow, on the master's word;
// a player ready alone starts nothing. The lobby lists the open rooms in rows, a full one not clickable, and a row
// clicked from inside another room leaves that room and joins the row's.
#include "online/defence/DefensePUN.hpp"
#include "online/hero/PeerChecks.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "online/lobby/RoomItem.hpp"
#include "online/lobby/SystemDefenseOnline.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiText.hpp"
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
    // The player's own hero comes into the match a moment after it opens, once.
    ASSERT_TRUE(StepUntil([&] { return DefensePUN::instance->localHero.Get() != nullptr; }));
    Settle();
    const auto heroes = std::count_if(peer.spawns.begin(), peer.spawns.end(),
                                      [](const auto& spawn) { return spawn.templateName == CoopHeroTemplate; });
    EXPECT_EQ(heroes, 1) << "one hero of this player, made for the room";
}

RoomOptions ListedRoom(int number, const std::string& owner, int maxPlayers) {
    RoomOptions options;
    options.maxPlayers = maxPlayers;
    options.customRoomProperties = {{std::string(SystemDefenseOnline::RoomNumberKey), number},
                                    {std::string(SystemDefenseOnline::OwnerKey), owner}};
    options.customRoomPropertiesForLobby = {std::string(SystemDefenseOnline::RoomNumberKey),
                                            std::string(SystemDefenseOnline::OwnerKey)};
    return options;
}

TEST_F(CoopLobbyTest, TheListShowsTheOpenRoomsAndARowClickedFromARoomJoinsItsRoom) {
    harness.Load("sandbox");
    SystemDefenseOnline::host = "127.0.0.1";
    SystemDefenseOnline::port = server.Port();
    // An open room of four with one player, and a room of one already full.
    ASSERT_TRUE(peer.ConnectTo(server.Port()));
    ASSERT_TRUE(peer.Create(SystemDefenseOnline::RoomName(5), ListedRoom(5, "peer", 4)));
    RecordingPeer alone{"alone"};
    ASSERT_TRUE(alone.ConnectTo(server.Port()));
    ASSERT_TRUE(alone.Create(SystemDefenseOnline::RoomName(7), ListedRoom(7, "alone", 1)));

    World& world = harness.GetWorld();
    SceneObject& panel = world.CreateObject("lobby");
    panel.SetActive(false);
    auto& lobby = panel.AddComponent<SystemDefenseOnline>();
    lobby.gameVersion = TestGameVersion;
    lobby.roomParent = world.CreateObject("own room", &panel.GetTransform());
    lobby.container = world.CreateObject("rooms", &panel.GetTransform());
    panel.SetActive(true);
    const auto row = [&](int number) -> RoomItem* {
        const auto found = lobby.items.find(number);
        return found == lobby.items.end() ? nullptr : found->second.Get();
    };
    ASSERT_TRUE(PumpUntil({&peer, &alone}, [&] {
        harness.Step();
        return row(5) && row(7);
    }));
    EXPECT_EQ(lobby.items.size(), 2u);
    EXPECT_EQ(row(5)->State(), RoomItem::OpenRoom);
    EXPECT_TRUE(row(5)->boxCollider->Interactable());
    EXPECT_EQ(row(5)->txtPlayerName->text, "peer");
    EXPECT_EQ(row(5)->SlotLook(0), RoomItem::Slot::Occupied);
    EXPECT_EQ(row(5)->SlotLook(1), RoomItem::Slot::Empty);
    EXPECT_EQ(row(7)->State(), RoomItem::FullRoom);
    EXPECT_FALSE(row(7)->boxCollider->Interactable());

    // In a room of its own, the player's row shows its slot by its ready state.
    lobby.OnClickCreateRoom();
    ASSERT_TRUE(StepUntil([&] { return client.InRoom() && lobby.roomItem.Get(); }));
    EXPECT_EQ(client.Room()->name, SystemDefenseOnline::RoomName(8));
    RoomItem& own = *lobby.roomItem.Get();
    EXPECT_EQ(own.State(), RoomItem::OwnRoom);
    EXPECT_EQ(own.SlotLook(0), RoomItem::Slot::NotReady);
    lobby.OnClickCreateRoom();
    ASSERT_TRUE(StepUntil([&] { return own.SlotLook(0) == RoomItem::Slot::Ready; }));

    // A click on the open room's row leaves this room and, back in the lobby, joins that one; its row goes.
    ASSERT_TRUE(StepUntil([&] { return row(5) != nullptr; }));
    row(5)->OnClickJoin();
    ASSERT_TRUE(StepUntil([&] { return client.InRoom() && client.Room()->name == SystemDefenseOnline::RoomName(5); }));
    Settle();
    EXPECT_EQ(row(5), nullptr);
    EXPECT_FALSE(lobby.isJoinning);
    ASSERT_NE(lobby.roomItem.Get(), nullptr);
    EXPECT_EQ(lobby.roomItem->txtPlayerName->text, "peer");
    EXPECT_EQ(lobby.roomItem->SlotLook(1), RoomItem::Slot::NotReady) << "this player came second";
}

TEST_F(CoopLobbyTest, TheMastersLeaveCallBreaksTheRoomUpAndNoOtherPlayersDoes) {
    harness.Load("sandbox");
    PeerChecks::Reset();
    SystemDefenseOnline::host = "127.0.0.1";
    SystemDefenseOnline::port = server.Port();
    ASSERT_TRUE(peer.ConnectTo(server.Port()));
    ASSERT_TRUE(peer.Create(SystemDefenseOnline::RoomName(3), ListedRoom(3, "peer", 4)));
    SceneObject& panel = harness.GetWorld().CreateObject("lobby");
    panel.SetActive(false);
    panel.AddComponent<NetworkView>().SetViewID(SystemDefenseOnline::LobbyViewId);
    auto& lobby = panel.AddComponent<SystemDefenseOnline>();
    lobby.gameVersion = TestGameVersion;
    panel.SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return lobby.isLobbyJoined; }));
    lobby.JoinRoom(SystemDefenseOnline::RoomName(3));
    ASSERT_TRUE(StepUntil([&] { return client.InRoom(); }));
    RecordingPeer bad{"bad"};
    ASSERT_TRUE(bad.ConnectTo(server.Port()));
    ASSERT_TRUE(bad.Join(SystemDefenseOnline::RoomName(3)));
    ASSERT_TRUE(StepUntil([&] { return client.PlayerList().size() == 3; }));

    // A player who is not the master cannot send the room away.
    ASSERT_TRUE(bad.SendRpc(SystemDefenseOnline::LobbyViewId, "LeaveRoom", RpcTarget::All, 0, {}));
    for (int i = 0; i < 30; ++i) {
        harness.Step();
        PumpFor({&peer, &bad}, std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(client.InRoom());
    EXPECT_EQ(PeerChecks::LoggedRefusals(), 1);
    // The master's call does.
    ASSERT_TRUE(peer.SendRpc(SystemDefenseOnline::LobbyViewId, "LeaveRoom", RpcTarget::All, 0, {}));
    ASSERT_TRUE(StepUntil([&] { return !client.InRoom(); }));

    // Back in the lobby, in a room of its own with a guest: this client is the master, and leaving calls the guest
    // away too.
    ASSERT_TRUE(StepUntil([&] { return lobby.isLobbyJoined && client.State() == ClientState::JoinedLobby; }));
    lobby.OnClickCreateRoom();
    ASSERT_TRUE(StepUntil([&] { return client.InRoom(); }));
    const std::string room = client.Room()->name;
    RecordingPeer guest{"guest"};
    ASSERT_TRUE(guest.ConnectTo(server.Port()));
    ASSERT_TRUE(guest.Join(room));
    ASSERT_TRUE(StepUntil([&] { return client.PlayerList().size() == 2; }));
    lobby.LeftRoom();
    ASSERT_TRUE(PumpUntil({&guest}, [&] {
        harness.Step();
        return !client.InRoom() && std::any_of(guest.rpcs.begin(), guest.rpcs.end(),
                                               [](const auto& rpc) { return rpc.method == "LeaveRoom"; });
    }));
}

} // namespace
} // namespace bg::test
