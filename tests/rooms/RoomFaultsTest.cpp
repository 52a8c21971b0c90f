// The faults the room service survives, on loopback: a client that vanishes, a lossy and reordering link, a
// server that goes down.
#include "tests/rooms/RoomTestSupport.hpp"

#include <gtest/gtest.h>

#include <signal.h>

namespace bg::test {
namespace {

// Covers a client that dies without leaving. Bob, the second player, must see the departure, the
// change of master and the removal of the avatar, with no message from the ghost itself.
TEST(RoomFaultsTest, AClientThatVanishesLeavesItsRoomHandsOnTheMasterRoleAndTakesItsObjects) {
    RoomServerProcess server;
    // The probe, a headless game client, makes the room (so it is the master) and spawns its avatar, then stays.
    ChildProcess probe(BLADEGUARD_ROOM_PROBE, {"--port", std::to_string(server.Port()), "--room", "keep", "--create",
                                               "--name", "ghost", "--stay"});
    // Bob may only join after this line: the room has to exist, and the ghost has to be player 1
    // for the numbers checked below.
    ASSERT_TRUE(probe.WaitForOutput("probe ghost: in the room")) << probe.Output();
    RecordingPeer bob("bob");
    ASSERT_TRUE(bob.ConnectTo(server.Port()));
    ASSERT_TRUE(bob.Join("keep"));
    ASSERT_TRUE(PumpUntil({&bob}, [&] { return !bob.spawns.empty(); }));
    // Noted while the avatar is still alive, so that the despawn can be matched to this very
    // object.
    const int avatar = bob.spawns.front().viewIds.front();
    EXPECT_EQ(bob.MasterClient()->nickName, "ghost");

    probe.Kill(); // no goodbye: the server has to notice the silence
    // Waits for the role and the despawn together, so the checks below do not depend on which one
    // reaches bob first.
    ASSERT_TRUE(PumpUntil({&bob}, [&] { return bob.IsMasterClient() && !bob.despawns.empty(); }));
    EXPECT_TRUE(bob.Heard("OnPlayerDisconnected 1"));
    EXPECT_TRUE(bob.Heard("OnMasterClientSwitched 2"));
    EXPECT_EQ(bob.despawns.front().viewId, avatar);
    EXPECT_EQ(bob.despawns.front().sender, 1) << "destroyed in its owner's name";
    EXPECT_EQ(bob.PlayerList().size(), 1u);
}

TEST(RoomFaultsTest, OverALossyReorderingLinkCallsArriveOnceInOrderAndStreamsKeepTheLatest) {
    RoomServerProcess server;
    // Each peer connects to its own relay instead of the server, so a call from ann to bob crosses
    // both links.
    LossyRelay annLink(server.Port(), 0.10, 0.10, 1);
    LossyRelay bobLink(server.Port(), 0.10, 0.10, 2);
    RecordingPeer ann("ann");
    RecordingPeer bob("bob");
    ASSERT_TRUE(ann.ConnectTo(annLink.Port()));
    ASSERT_TRUE(bob.ConnectTo(bobLink.Port()));
    ASSERT_TRUE(ann.Create("stormy"));
    ASSERT_TRUE(bob.Join("stormy"));

    // Three seconds of play: a call every 20 ms and a stream tick every 50 ms, numbered.
    constexpr int Calls = 150;
    int sent = 0;
    int tick = 0;
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // Sends every call that is due, so a late pump catches up: at 100 ms with sent at 3, calls
        // 3, 4 and 5 go out at once. The last, number 149, is due at 2980 ms.
        while (sent < Calls && elapsed >= sent * std::chrono::milliseconds(20))
            ann.SendRpc(1001, "Numbered", RpcTarget::All, 0, {sent++});
        // Ticks have no upper count. They go on until the wait ends, so a lost tick is followed by
        // a newer one and the stream can still catch up.
        while (elapsed >= tick * std::chrono::milliseconds(50))
            SendIntStream(ann, 1001, {tick++});
        // The counter already stands one past the last tick sent: with tick at 61, bob must hold
        // 60. The call counts are compared for equality, so a duplicate that arrived early would
        // keep the wait from succeeding.
        return sent == Calls && bob.rpcs.size() == Calls && ann.rpcs.size() == Calls && !bob.ticks.empty() &&
               bob.ticks.back().words.front() + 1 == static_cast<std::uint32_t>(tick);
    }));
    for (int i = 0; i < Calls; ++i) {
        EXPECT_EQ(std::get<int>(bob.rpcs[i].args.at(0)), i);
        EXPECT_EQ(std::get<int>(ann.rpcs[i].args.at(0)), i) << "the sender's own copy comes back in order too";
    }
    // Leaves time for a late duplicate to show up before the count is checked again.
    PumpFor({&ann, &bob}, std::chrono::milliseconds(200));
    EXPECT_EQ(bob.rpcs.size(), static_cast<std::size_t>(Calls)) << "none twice";
    // Gaps are allowed but steps back are not: 3, 5, 6 passes, while 3, 5, 4 or a repeated 5
    // fails.
    for (std::size_t i = 1; i < bob.ticks.size(); ++i)
        ASSERT_GT(bob.ticks[i].words.front(), bob.ticks[i - 1].words.front()) << "a late tick never replaces a newer";
    EXPECT_LT(bob.ticks.size(), static_cast<std::size_t>(tick)) << "some ticks were lost on the way";
    // Shows that the links really did drop and reorder something; without that the checks above
    // would prove little.
    EXPECT_GT(annLink.Dropped() + bobLink.Dropped(), 0u);
    EXPECT_GT(annLink.Reordered() + bobLink.Reordered(), 0u);
}

// The same two peers go through both rounds and the final reconnect, so state left over from a
// lost connection would show up here.
TEST(RoomFaultsTest, WhenTheServerGoesDownClientsHearOfItAndReconnectToANewRoom) {
    RecordingPeer ann("ann");
    RecordingPeer bob("bob");
    for (int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal == SIGTERM ? "stopped" : "killed");
        RoomServerProcess server;
        // Without this, the OnDisconnected recorded in the first round would satisfy the second
        // round's wait at once.
        ann.callbacks.clear();
        bob.callbacks.clear();
        ASSERT_TRUE(ann.ConnectTo(server.Port()));
        ASSERT_TRUE(bob.ConnectTo(server.Port()));
        const std::string room = signal == SIGTERM ? "first" : "second";
        ASSERT_TRUE(ann.Create(room));
        ASSERT_TRUE(bob.Join(room));

        // A process can handle SIGTERM and still tell its clients, which then report
        // DisconnectByServer. SIGKILL cannot be caught, so the clients only learn of it from
        // silence and report Timeout.
        server.Process().Signal(signal);
        ASSERT_TRUE(
            PumpUntil({&ann, &bob}, [&] { return ann.Heard("OnDisconnected") && bob.Heard("OnDisconnected"); }));
        EXPECT_TRUE(ann.Heard("OnConnectionFail"));
        const DisconnectCause expected =
            signal == SIGTERM ? DisconnectCause::DisconnectByServer : DisconnectCause::Timeout;
        EXPECT_EQ(ann.lastCause, expected);
        EXPECT_EQ(bob.lastCause, expected);
        EXPECT_EQ(ann.Room(), nullptr);
        EXPECT_EQ(ann.State(), ClientState::Disconnected);
    }
    RoomServerProcess restarted;
    ASSERT_TRUE(ann.ConnectTo(restarted.Port()));
    ASSERT_TRUE(bob.ConnectTo(restarted.Port()));
    ASSERT_TRUE(ann.Create("again"));
    ASSERT_TRUE(bob.Join("again"));
    EXPECT_EQ(bob.PlayerList().size(), 2u);
}

} // namespace
} // namespace bg::test
