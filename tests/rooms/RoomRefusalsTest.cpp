// What bladeguard-rooms refuses from a scripted bad client, and that the room's other players see nothing of it.
#include "tests/rooms/RoomTestSupport.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace bg::test {
namespace {

struct BadMessage {
    const char* what;
    /// The server's log names the refusal so.
    const char* logged;
    std::function<void(RawPeer&)> send;
};

class RoomRefusalsTest : public ::testing::TestWithParam<BadMessage> {
protected:
    void SetUp() override {
        ASSERT_TRUE(ann.ConnectTo(server.Port()));
        ASSERT_TRUE(bob.ConnectTo(server.Port()));
        RoomOptions options;
        options.customRoomProperties = {{"start", 1.5}};
        options.masterOnlyProperties = {"start"};
        ASSERT_TRUE(ann.Create("hall", options));
        ASSERT_TRUE(bob.Join("hall"));
        ASSERT_TRUE(ann.SetLocalPlayerProperties({{"ready", true}}));
        ASSERT_TRUE(ann.SendInstantiate("hero", std::vector<int>{1001}, {}, 0, 0, {}));
        ASSERT_TRUE(PumpUntil({&ann, &bob},
                              [&] { return !bob.spawns.empty() && bob.Heard("OnPlayerPropertiesChanged 1 ready"); }));
        ASSERT_TRUE(bad.Connect(server.Port(), "mallory"));
        ASSERT_EQ(bad.Join("hall"), 3);
        ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return ann.Heard("OnPlayerConnected 3"); }));
        annHeard = ann.callbacks.size();
        bobHeard = bob.callbacks.size();
    }

    /// A call the bad client makes on its own view after its bad messages: once the others have it, the server has
    /// dealt with everything the bad client sent before it. Sent again now and then, since a flood's marker may
    /// find the rate cap still spent.
    bool MarkerArrived() {
        bad.Poll();
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextMarker_) {
            bad.Send(bad.Writer().Rpc(3001, "Marker", RpcTarget::All, 0, {}));
            nextMarker_ = now + std::chrono::milliseconds(100);
        }
        return !ann.rpcs.empty() && !bob.rpcs.empty();
    }

    /// Nothing reached Ann or Bob but the marker, and the room is as it was.
    void ExpectNoEffect() {
        EXPECT_EQ(ann.callbacks.size(), annHeard) << ann.callbacks.back();
        EXPECT_EQ(bob.callbacks.size(), bobHeard) << bob.callbacks.back();
        for (const auto& rpc : ann.rpcs)
            EXPECT_EQ(rpc.method, "Marker");
        for (const auto& rpc : bob.rpcs)
            EXPECT_EQ(rpc.method, "Marker");
        EXPECT_TRUE(ann.ticks.empty());
        EXPECT_TRUE(bob.ticks.empty());
        EXPECT_TRUE(bob.despawns.empty());
        EXPECT_EQ(bob.spawns.size(), 1u);
        EXPECT_EQ(bob.MasterClient()->actorNumber, 1);
        EXPECT_EQ(*FindProperty<double>(bob.Room()->customProperties, "start"), 1.5);
        EXPECT_EQ(*FindProperty<bool>(bob.FindPlayer(1)->customProperties, "ready"), true);
    }

    RoomServerProcess server;
    RecordingPeer ann{"ann"};
    RecordingPeer bob{"bob"};
    RawPeer bad;
    std::chrono::steady_clock::time_point nextMarker_;
    std::size_t annHeard = 0;
    std::size_t bobHeard = 0;
};

std::vector<std::uint8_t> Garbage(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

TEST_P(RoomRefusalsTest, IsDroppedLoggedOnceAndChangesNothingForTheOthers) {
    const BadMessage& bad_ = GetParam();
    // Twice: the second is dropped as the first, and not logged again.
    bad_.send(bad);
    bad_.send(bad);
    ASSERT_TRUE(server.Process().WaitForOutput(bad_.logged)) << server.Process().Output();
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] { return MarkerArrived(); }));
    EXPECT_EQ(server.CountLogLines("refused from"), 1) << server.Process().Output();
    EXPECT_FALSE(bad.Disconnected()) << "two refusals are not enough to end a connection";
    ExpectNoEffect();
}

/// A well-made message with its body left out: the kind of its body named, the body itself absent. The verifier
/// lets that through (an absent table is valid), so the reader has to ask.
std::vector<std::uint8_t> WithoutBody(std::span<const std::uint8_t> message) {
    std::vector<std::uint8_t> bytes(message.begin(), message.end());
    auto read32 = [&](std::size_t at) {
        std::int32_t value;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    };
    const std::size_t table = static_cast<std::size_t>(read32(0));
    const std::size_t vtable = table - static_cast<std::size_t>(read32(table));
    // The vtable's entries after its two sizes: the body's kind, then the body, whose offset 0 means absent.
    const std::uint16_t absent = 0;
    std::memcpy(bytes.data() + vtable + 6, &absent, sizeof absent);
    return bytes;
}

const BadMessage badMessages[] = {
    {"AStreamOfAnotherPlayersView", "a stream of a view the sender does not own",
     [](RawPeer& peer) {
         peer.Writer().BeginStreams();
         const StreamKind kinds[] = {StreamKind::Int};
         const std::uint32_t words[] = {666};
         peer.Writer().AddViewState(1001, kinds, words);
         peer.Send(peer.Writer().FinishStreams(), NetChannel::Stream);
     }},
    {"AStreamOfTheRoomsViewFromANonMaster", "a stream of a view the sender does not own",
     [](RawPeer& peer) {
         peer.Writer().BeginStreams();
         const StreamKind kinds[] = {StreamKind::Bool};
         const std::uint32_t words[] = {1};
         peer.Writer().AddViewState(7, kinds, words);
         peer.Send(peer.Writer().FinishStreams(), NetChannel::Stream);
     }},
    {"AStreamWhoseKindsAndValuesDisagree", "a stream with values the room does not carry",
     [](RawPeer& peer) {
         peer.Writer().BeginStreams();
         const StreamKind kinds[] = {StreamKind::Int, StreamKind::Float};
         const std::uint32_t words[] = {1};
         peer.Writer().AddViewState(3001, kinds, words);
         peer.Send(peer.Writer().FinishStreams(), NetChannel::Stream);
     }},
    {"ACallWithAFloatThatIsNotANumber", "a call with values the room does not carry",
     [](RawPeer& peer) { peer.Send(peer.Writer().Rpc(1001, "getHit_Enemy", RpcTarget::All, 0, {std::nanf("")})); }},
    {"ADestroyOfAnotherPlayersView", "a destroy of a view the sender does not own",
     [](RawPeer& peer) { peer.Send(peer.Writer().Destroy(1001)); }},
    {"ASpawnInAnotherPlayersBlock", "a spawn of a view id the sender does not own",
     [](RawPeer& peer) { peer.Send(peer.Writer().Instantiate("hero", std::vector<int>{2005}, {}, 0, 0, {})); }},
    {"SetMasterFromANonMaster", "a master change from a non-master",
     [](RawPeer& peer) { peer.Send(peer.Writer().SetMaster(3)); }},
    {"AMasterOwnedRoomPropertyFromANonMaster", "a master-owned room property from a non-master",
     [](RawPeer& peer) {
         peer.Send(peer.Writer().SetProperties(0, {{"start", 0.0}}));
     }},
    {"ClosingTheRoomFromANonMaster", "a room's open or visible state from a non-master",
     [](RawPeer& peer) { peer.Send(peer.Writer().SetRoomState(false, false)); }},
    {"AnotherPlayersPlayerProperties", "another player's player properties",
     [](RawPeer& peer) {
         peer.Send(peer.Writer().SetProperties(1, {{"ready", false}}));
     }},
    {"BytesThatFailTheVerifier", "a message that fails the verifier", [](RawPeer& peer) { peer.Send(Garbage(64)); }},
    {"AMessageWithoutItsBody", "a message that fails the verifier",
     [](RawPeer& peer) { peer.Send(WithoutBody(peer.Writer().Destroy(1001))); }},
    {"AStreamThatFailsTheVerifier", "a message that fails the verifier",
     [](RawPeer& peer) { peer.Send(Garbage(40), NetChannel::Stream); }},
    {"AMessageOverTheSizeCap", "a message over the size cap",
     [](RawPeer& peer) {
         NetValues huge(200, std::string(40, 'x'));
         peer.Send(peer.Writer().Rpc(1001, "getHit_Enemy", RpcTarget::All, 0, huge));
     }},
    {"MessagesFasterThanTheRateCap", "messages faster than the rate cap",
     [](RawPeer& peer) {
         // Sent twice: together a little past the burst, far short of what ends a connection.
         for (int i = 0; i < 430; ++i)
             peer.Send(peer.Writer().TimeRequest(i));
     }},
};

INSTANTIATE_TEST_SUITE_P(BadClient, RoomRefusalsTest, ::testing::ValuesIn(badMessages),
                         [](const ::testing::TestParamInfo<BadMessage>& param) { return param.param.what; });

TEST_F(RoomRefusalsTest, APeerThatKeepsAtItIsDisconnectedAndLoggedOnce) {
    for (int i = 0; i < 300 && !bad.Disconnected(); ++i) {
        bad.Send(bad.Writer().Destroy(1001));
        bad.Poll();
    }
    ASSERT_TRUE(PumpUntil({&ann, &bob}, [&] {
        bad.Poll();
        return bad.Disconnected() && ann.Heard("OnPlayerDisconnected 3");
    }));
    EXPECT_EQ(bad.Goodbye(), NetGoodbye::Abuse);
    EXPECT_EQ(server.CountLogLines("refused from"), 1);
    EXPECT_EQ(server.CountLogLines("too many refused messages"), 1);
    EXPECT_TRUE(bob.despawns.empty()) << "none of its destroys got through";
    EXPECT_EQ(bob.MasterClient()->actorNumber, 1);
}

} // namespace
} // namespace bg::test
