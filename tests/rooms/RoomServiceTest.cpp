// The room service end to end on loopback: bladeguard-rooms started by the test, bare connections as its clients.
#include "tests/rooms/RoomTestSupport.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace bg::test {
namespace {

// The tests below lean on these values: three places, so ann, bob and one more fill the room;
// "secret" kept off the lobby's list; and "start" reserved for the master although it has no value
// yet.
RoomOptions HallOptions() {
    RoomOptions options;
    options.maxPlayers = 3;
    options.customRoomProperties = {{"number", 3}, {"owner", std::string("ann")}, {"secret", 1}};
    options.customRoomPropertiesForLobby = {"number", "owner"};
    options.masterOnlyProperties = {"start"};
    return options;
}

/// Ann made the hall and is its master; Bob has joined it.
class RoomServiceTest : public ::testing::Test {
protected:
    // The order fixes the numbers used throughout: ann creates the room and is player 1, bob joins
    // and is player 2. The last wait makes sure ann knows of bob before a test body starts.
    void SetUp() override {
        ASSERT_TRUE(ann.ConnectTo(server.Port()));
        ASSERT_TRUE(bob.ConnectTo(server.Port()));
        ASSERT_TRUE(ann.Create("hall", HallOptions()));
        ASSERT_TRUE(bob.Join("hall"));
        ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return ann.Heard("OnPlayerConnected 2"); }));
    }

    // Declared before the peers, so it is destroyed after them and the server outlives its
    // clients' teardown.
    RoomServerProcess server;
    RecordingPeer ann{"ann"};
    RecordingPeer bob{"bob"};
};

TEST_F(RoomServiceTest, TheLobbyListsRoomsWithTheirListedPropertiesAndTheJoinerSeesTheRoom) {
    RecordingPeer cid("cid");
    ASSERT_TRUE(cid.ConnectTo(server.Port()));
    ASSERT_TRUE(cid.JoinLobby());
    // The listing arrives some time after the lobby is joined, and front() below needs a list that
    // is not empty.
    ASSERT_TRUE(PumpUntil({&ann, &bob, &cid}, [&] { return !cid.RoomList().empty(); }));
    const RoomListing& hall = cid.RoomList().front();
    EXPECT_EQ(hall.name, "hall");
    EXPECT_EQ(hall.players, 2);
    EXPECT_EQ(hall.maxPlayers, 3);
    // FindProperty gives null for a key that is not there, so this stops the test before the next
    // line would dereference it.
    ASSERT_NE(FindProperty<int>(hall.properties, "number"), nullptr);
    EXPECT_EQ(*FindProperty<int>(hall.properties, "number"), 3);
    EXPECT_EQ(*FindProperty<std::string>(hall.properties, "owner"), "ann");
    EXPECT_EQ(FindProperty<int>(hall.properties, "secret"), nullptr) << "only the listed keys reach the lobby";

    // Inside, the joiner has every property, the players in join order and the master.
    ASSERT_NE(bob.Room(), nullptr);
    // The same key that the lobby did not show is readable to a player inside the room.
    EXPECT_EQ(*FindProperty<int>(bob.Room()->customProperties, "secret"), 1);
    ASSERT_EQ(bob.PlayerList().size(), 2u);
    EXPECT_EQ(bob.PlayerList()[0].nickName, "ann");
    EXPECT_EQ(bob.MasterClient()->actorNumber, 1);
    EXPECT_FALSE(bob.IsMasterClient());
    EXPECT_TRUE(ann.Heard("OnCreatedRoom"));
    EXPECT_FALSE(bob.Heard("OnCreatedRoom"));

    // A third joins the full count; a fourth is turned away, and a closed room takes nobody.
    ASSERT_TRUE(cid.Join("hall"));
    RecordingPeer dan("dan");
    ASSERT_TRUE(dan.ConnectTo(server.Port()));
    // Ann, bob and cid hold all three places. The refusal leaves dan connected, so the same peer
    // can go on to try an unknown name and a taken one.
    EXPECT_FALSE(dan.Join("hall"));
    EXPECT_TRUE(dan.Heard("OnJoinRoomFailed room hall is full"));
    EXPECT_FALSE(dan.Join("nowhere"));
    EXPECT_TRUE(dan.Heard("OnJoinRoomFailed no room is named nowhere"));
    EXPECT_FALSE(dan.Create("hall"));
    EXPECT_TRUE(dan.Heard("OnCreateRoomFailed a room named hall exists"));
}

// Goes through player properties, master-only room properties, conditional writes and teams in
// turn, on the same two players.
TEST_F(RoomServiceTest, PropertiesReachEveryPlayerAndConditionalChangesFailWhenTheRoomChangedFirst) {
    ASSERT_TRUE(bob.SetLocalPlayerProperties({{"ready", true}}));
    // Nothing is pumped between the call and this check, so the value comes from bob's own copy
    // and not from an answer by the server.
    EXPECT_EQ(*FindProperty<bool>(bob.LocalPlayer()->customProperties, "ready"), true) << "at once, locally";
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return ann.Heard("OnPlayerPropertiesChanged 2 ready"); }));
    EXPECT_EQ(*FindProperty<bool>(ann.FindPlayer(2)->customProperties, "ready"), true);

    // Removing is writing nothing.
    ASSERT_TRUE(bob.SetLocalPlayerProperties({{"ready", std::monostate{}}}));
    // Checks that the key itself is gone from ann's copy, not that it is stored with an empty
    // value.
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return !ann.FindPlayer(2)->customProperties.contains("ready"); }));

    // Ann may write "start" because she is the master; the same key from bob is turned down below.
    ASSERT_TRUE(ann.SetRoomProperties({{"start", 12.5}}));
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return bob.Heard("OnRoomPropertiesChanged start"); }));
    EXPECT_EQ(*FindProperty<double>(bob.Room()->customProperties, "start"), 12.5);
    EXPECT_FALSE(bob.SetRoomProperties({{"start", 0.0}})) << "a master-only key from a non-master goes nowhere";

    // Two joiners adding their fee to one sum: the second, who read the sum before the first wrote, fails and reads
    // again, and no fee is lost.
    const NetProperties empty{{"money", std::monostate{}}};
    // The second argument holds the values the writer expects to find, and a monostate there means
    // the key must be absent. Both writers expect no "money": ann's 100 goes in first, so bob's
    // expectation no longer holds and his 50 is not written.
    ASSERT_TRUE(ann.SetRoomProperties({{"money", 100}}, &empty));
    ASSERT_TRUE(bob.SetRoomProperties({{"money", 50}}, &empty));
    // The call itself returned true, since the request did go out; the refusal comes back later as
    // a callback.
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return bob.Heard("OnSetPropertiesFailed property money has changed"); }));
    const NetProperties seen{{"money", 100}};
    // Bob's second try carries the sum he has now seen plus his own fee: 100 + 50 = 150, written
    // only if "money" is still 100.
    ASSERT_TRUE(bob.SetRoomProperties({{"money", 150}}, &seen));
    // Ann's copy holds 100 until bob's write arrives, so the wait is for the value and not just
    // for the key.
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] {
        const int* money = FindProperty<int>(ann.Room()->customProperties, "money");
        return money && *money == 150;
    }));
    EXPECT_FALSE(ann.Heard("OnSetPropertiesFailed property money has changed"));

    // Teams are a player property: each team's list.
    ASSERT_TRUE(ann.SetLocalTeam(0));
    ASSERT_TRUE(bob.SetLocalTeam(1));
    // Bob's team has to travel through the server before ann can list him.
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return ann.TeamPlayers(1).size() == 1; }));
    EXPECT_EQ(ann.TeamPlayers(1).front()->actorNumber, 2);
    EXPECT_EQ(ann.TeamPlayers(0).front()->actorNumber, 1);
}

// One object is followed through its life: spawned by ann, called by bob, streamed by ann, handed
// to a latecomer and destroyed. Later steps need the earlier ones, since the calls and the stream
// name view 1001 from the spawn.
TEST_F(RoomServiceTest, CallsEventsSpawnsAndStreamsGoToTheirTargetsStampedWithTheirSender) {
    // Ann's block of view ids starts at 1000, Bob's at 2000.
    ASSERT_TRUE(ann.SendInstantiate("hero", std::vector<int>{1001, 1002}, {1, 2, 0}, 0, 0, {std::string("ann")}));
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return !bob.spawns.empty(); }));
    EXPECT_EQ(bob.spawns[0].sender, 1);
    EXPECT_EQ(bob.spawns[0].templateName, "hero");
    EXPECT_EQ(bob.spawns[0].viewIds, (std::vector<int>{1001, 1002}));
    EXPECT_EQ(std::get<std::string>(bob.spawns[0].data.at(0)), "ann");
    EXPECT_TRUE(ann.spawns.empty()) << "the spawner made its copy itself";

    // The four calls differ only in whom they reach. All reaches both players; Player 1,
    // MasterClient and Others sent by bob each reach ann alone. That makes four calls for ann and
    // one for bob. The argument after the target is the player number, and is 0 where the target
    // needs none.
    ASSERT_TRUE(bob.SendRpc(1001, "getHit_Enemy", RpcTarget::All, 0, {25, 2001, 0.5f, 1}));
    ASSERT_TRUE(bob.SendRpc(1001, "RefreshData", RpcTarget::Player, 1, {std::string("only ann")}));
    ASSERT_TRUE(bob.SendRpc(1001, "OnlyMaster", RpcTarget::MasterClient, 0, {}));
    ASSERT_TRUE(bob.SendRpc(1001, "Others", RpcTarget::Others, 0, {Vector3(1, 2, 3)}));
    // Both counts are exact, so a call delivered to the wrong player before they are met makes the
    // wait fail.
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return ann.rpcs.size() == 4 && bob.rpcs.size() == 1; }));
    // The indexes rely on calls from one sender arriving in the order they were sent.
    EXPECT_EQ(ann.rpcs[0].method, "getHit_Enemy");
    EXPECT_EQ(ann.rpcs[0].sender, 2);
    EXPECT_EQ(ann.rpcs[0].args, (NetValues{25, 2001, 0.5f, 1}));
    EXPECT_EQ(ann.rpcs[1].method, "RefreshData");
    EXPECT_EQ(ann.rpcs[2].method, "OnlyMaster");
    EXPECT_EQ(ann.rpcs[3].args, (NetValues{Vector3(1, 2, 3)}));
    EXPECT_EQ(bob.rpcs[0].method, "getHit_Enemy") << "a call to all comes back to its sender too";

    // The first argument is the event's code and the list its values; they come out as the first
    // and second of the recorded pair.
    ASSERT_TRUE(bob.RaiseEvent(0, {std::string("1"), std::string("bob"), std::string("2001")}));
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return !ann.events.empty(); }));
    EXPECT_EQ(ann.events[0].first, 0);
    EXPECT_EQ(std::get<std::string>(ann.events[0].second.at(1)), "bob");
    EXPECT_TRUE(bob.events.empty()) << "events go to the others by default";

    SendIntStream(ann, 1001, {7, 8, 9});
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return !bob.ticks.empty(); }));
    EXPECT_EQ(bob.ticks[0].sender, 1);
    EXPECT_EQ(bob.ticks[0].viewId, 1001);
    EXPECT_EQ(bob.ticks[0].words, (std::vector<std::uint32_t>{7, 8, 9}));

    // A latecomer gets the objects already there, from their spawner.
    RecordingPeer cid("cid");
    ASSERT_TRUE(cid.ConnectTo(server.Port()));
    ASSERT_TRUE(cid.Join("hall"));
    ASSERT_TRUE(PumpUntil({&ann, &bob, &cid}, [&] { return !cid.spawns.empty(); }));
    EXPECT_EQ(cid.spawns[0].sender, 1);
    EXPECT_EQ(cid.spawns[0].viewIds.front(), 1001);

    // Its owner's destroy reaches the others, and a latecomer no longer gets the object.
    ASSERT_TRUE(ann.SendDestroy(1001));
    ASSERT_TRUE(PumpUntil({&ann, &bob, &cid}, [&] { return !bob.despawns.empty() && !cid.despawns.empty(); }));
    // Cid has to go first, and ann has to hear of it: with ann, bob and cid inside, the room is at
    // its three players and dan would be refused.
    ASSERT_TRUE(cid.LeaveRoom());
    ASSERT_TRUE(PumpUntil({&ann, &bob, &cid}, [&] { return ann.Heard("OnPlayerDisconnected 3"); }));
    RecordingPeer dan("dan");
    ASSERT_TRUE(dan.ConnectTo(server.Port()));
    ASSERT_TRUE(dan.Join("hall"));
    // There is nothing to wait for when no spawn is expected, so the peers run for a fixed time in
    // which a wrongly kept object would reach dan as it reached cid.
    PumpFor({&ann, &bob, &dan}, std::chrono::milliseconds(200));
    EXPECT_TRUE(dan.spawns.empty());
}

// Both players claim the same view, and both must be told of one winner, including the winner
// itself.
TEST_F(RoomServiceTest, ThePickUpGoesToTheFirstClaimOnly) {
    ASSERT_TRUE(ann.SendPickup(5));
    ASSERT_TRUE(bob.SendPickup(5));
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return ann.pickups.size() == 1 && bob.pickups.size() == 1; }));
    // Gives an answer to bob's claim time to arrive, were one sent, before ann's count is checked
    // again.
    PumpFor({&ann, &bob}, std::chrono::milliseconds(200));
    ASSERT_EQ(ann.pickups.size(), 1u);
    EXPECT_EQ(ann.pickups[0].sender, 1) << "ann claimed first";
    EXPECT_EQ(bob.pickups[0].sender, 1);
}

TEST_F(RoomServiceTest, TheMasterRoleMovesWhenHandedOnAndWhenTheMasterLeaves) {
    // With two players in the room, the one after ann is bob.
    ASSERT_TRUE(ann.SetMasterClient(*ann.NextPlayer(*ann.LocalPlayer())));
    // Both sides are waited for, so ann already knows she has lost the role when she tries to hand
    // it on below.
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return ann.Heard("OnMasterClientSwitched 2") && bob.IsMasterClient(); }));
    EXPECT_FALSE(ann.SetMasterClient(*ann.LocalPlayer())) << "only the master hands the role on";

    ASSERT_TRUE(bob.LeaveRoom());
    // Bob leaves as master, so the role has to fall back to ann, the only player left.
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return bob.Heard("OnLeftRoom") && ann.IsMasterClient(); }));
    EXPECT_TRUE(ann.Heard("OnPlayerDisconnected 2"));
    EXPECT_TRUE(ann.Heard("OnMasterClientSwitched 1"));
    // Leaving takes the player back to the server, where it can go to the lobby again.
    EXPECT_EQ(bob.callbacks.back(), "OnConnectedToMaster");
    EXPECT_TRUE(bob.JoinLobby());
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return bob.InLobby(); }));

    // The last one out closes the room.
    ASSERT_TRUE(ann.LeaveRoom());
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return ann.Heard("OnLeftRoom"); }));
    // Nobody is left inside to observe the closing, so the server's own output is the evidence.
    ASSERT_TRUE(server.Process().WaitForOutput("room hall closed"));
}

TEST_F(RoomServiceTest, TheRoomClockIsSharedAndJoinRandomFindsAnOpenRoom) {
    // Cid's own clock starts half a second after Ann's: the room clock is the same for both all the same.
    PumpFor({&ann, &bob}, std::chrono::milliseconds(500));
    RecordingPeer cid("cid");
    ASSERT_TRUE(cid.ConnectTo(server.Port()));
    PumpFor({&ann, &bob, &cid}, std::chrono::milliseconds(100));
    // The tolerance is well below the half second between the two starts, so clocks that each
    // counted from their own start would fail here.
    EXPECT_NEAR(ann.Time(), cid.Time(), 0.1);
    // The hall has two of its three places taken, so it is open to cid. Cid then fills it, which
    // is what leaves dan without a room below.
    ASSERT_TRUE(cid.JoinRandomRoom());
    ASSERT_TRUE(PumpUntil({&ann, &bob, &cid}, [&] { return cid.InRoom(); }));
    EXPECT_EQ(cid.Room()->name, "hall");

    RecordingPeer dan("dan");
    ASSERT_TRUE(dan.ConnectTo(server.Port()));
    // True only means that the request went out. That no room was found comes back as a callback,
    // with dan still connected and able to ask for something else.
    ASSERT_TRUE(dan.JoinRandomRoom());
    ASSERT_TRUE(PumpUntil({&dan}, [&] { return dan.State() == ClientState::ConnectedToMaster; }));
    EXPECT_TRUE(dan.Heard("OnRandomJoinFailed no open room has room for another player"));
    // No room is named annex, so this takes the create branch, and OnCreatedRoom tells it apart
    // from a join.
    ASSERT_TRUE(dan.JoinOrCreateRoom("annex"));
    ASSERT_TRUE(PumpUntil({&dan}, [&] { return dan.InRoom(); }));
    EXPECT_TRUE(dan.Heard("OnCreatedRoom"));
}

// Runs two separate processes against one server and judges them by their exit codes and what they
// print.
TEST(RoomServiceGameTest, TwoGameProcessesMeetInARoomAndExchangeCallsPropertiesAndStreams) {
    RoomServerProcess server;
    ChildProcess ann(BLADEGUARD_ROOM_PROBE,
                     {"--port", std::to_string(server.Port()), "--room", "duel", "--create", "--name", "ann"});
    // Bob's probe is told to join, not create, so the room must exist before it starts. This also
    // makes ann player 1 and bob player 2 in the greetings below.
    ASSERT_TRUE(ann.WaitForOutput("probe ann: in the room")) << ann.Output();
    ChildProcess bob(BLADEGUARD_ROOM_PROBE,
                     {"--port", std::to_string(server.Port()), "--room", "duel", "--join", "--name", "bob"});
    EXPECT_EQ(ann.Wait(), 0) << ann.Output();
    EXPECT_EQ(bob.Wait(), 0) << bob.Output();
    EXPECT_NE(ann.Output().find("probe ann: ok"), std::string::npos) << ann.Output();
    // Each side's output must name the other, so the greetings have crossed in both directions.
    EXPECT_NE(bob.Output().find("greeted by ann (player 1)"), std::string::npos) << bob.Output();
    EXPECT_NE(ann.Output().find("greeted by bob (player 2)"), std::string::npos) << ann.Output();
}

TEST(RoomServiceConnectTest, AServerHoldsNoMoreRoomsThanItsLimit) {
    RoomServerProcess server({"--max-rooms", "1"});
    RecordingPeer ann("ann");
    RecordingPeer bob("bob");
    ASSERT_TRUE(ann.ConnectTo(server.Port()));
    ASSERT_TRUE(bob.ConnectTo(server.Port()));
    ASSERT_TRUE(ann.Create("only"));
    // Ann's room uses up the limit of one. She stays in it, so it is still there for bob to join
    // afterwards.
    EXPECT_FALSE(bob.Create("another"));
    EXPECT_TRUE(bob.Heard("OnCreateRoomFailed this server holds no more rooms"));
    EXPECT_TRUE(bob.Join("only")) << "the room there is still open to join";
}

TEST(RoomServiceConnectTest, AnotherGameVersionIsRefusedWithAReasonTheClientShows) {
    RoomServerProcess server;
    RecordingPeer old("old");
    // The version is checked while connecting, so the call itself fails and the peer never gets as
    // far as a room.
    EXPECT_FALSE(old.ConnectTo(server.Port(), "test-0"));
    EXPECT_TRUE(old.Heard("OnConnectionFail"));
    EXPECT_EQ(old.lastCause, DisconnectCause::Refused);
    // The whole text is compared, so it must name both the server's version and the client's.
    // Starting from a std::string makes each + join text.
    EXPECT_EQ(old.DisconnectReason(),
              std::string("this server plays game version ") + TestGameVersion + ", not test-0");
    EXPECT_EQ(old.State(), ClientState::Disconnected);
}

} // namespace
} // namespace bg::test
