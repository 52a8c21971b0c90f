// The engine's room client in a world: network views, their calls and streams, spawns and destroys, pick-ups and
// a scene load, against bladeguard-rooms and a bare connection as the other player.
#include "platform/net/RoomClient.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/PickupItem.hpp"
#include "platform/object/SceneObject.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>

namespace bg::test {
namespace {

/// A networked object's state and calls as a game class would have them.
class TestAvatar final : public Component, public StreamObserver {
public:
    // Streamed in this order as Int, Float, Bool. The tests give a a new value for each tick they
    // wait for, so it also tells which tick has arrived.
    int a = 0;
    float b = 0;
    bool c = false;
    // One entry for each accepted call, such as "3 hi from 2": the two arguments, then the
    // sender's actor number.
    std::vector<std::string> pokes;

    // Looks the view up on its own object without a null check, so a template or scene must add
    // the NetworkView before this component.
    void Awake() override { GetComponent<NetworkView>()->AddRpc("Poke", *this, &TestAvatar::Poke); }
    // Serves both directions: on the owner the fields go out, on another client's copy the same
    // calls fill them in. The order here is the wire order, so AvatarKinds has to change with it.
    void StreamState(StateStream& stream) override {
        stream.Serialize(a);
        stream.Serialize(b);
        stream.Serialize(c);
    }
    // The sender passes just the number and the word; info is supplied on the receiving side. A
    // call whose arguments don't match these two types never gets here.
    void Poke(int times, std::string word, const RpcInfo& info) {
        pokes.push_back(std::to_string(times) + " " + word + " from " + std::to_string(info.senderActor));
    }
};

// The float's raw 32 bits, the form in which a stream word carries it, so expected and received
// words compare exactly.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Sends one tick holding a single view's state. kinds and words run in parallel, one word to a
// kind, and nothing here compares them with what the avatar streams, which lets a test send a tick
// of the wrong shape.
void SendAvatarStream(RoomConnection& connection, int viewId, std::vector<StreamKind> kinds,
                      std::vector<std::uint32_t> words) {
    connection.BeginStreams();
    connection.AddViewState(viewId, kinds, words);
    connection.SendStreams();
}

const std::vector<StreamKind> AvatarKinds{StreamKind::Int, StreamKind::Float, StreamKind::Bool};

/// The game's client made room "lab" and is its master; the peer, player 2, has joined it.
class RoomClientTest : public EngineTest {
protected:
    // The order fixes the numbers the tests rely on: the client enters first and becomes player 1
    // and master, the peer second as player 2. Each request waits for the state it needs before
    // the next is made.
    void SetUp() override {
        Templates::Register("test/net-avatar", [](SceneObject& root) {
            root.AddComponent<NetworkView>();
            root.AddComponent<TestAvatar>();
        });
        Templates::Register("test/net-item", [](SceneObject& root) {
            root.AddComponent<NetworkView>();
            root.AddComponent<PickupItem>();
        });
        harness.Build([](World&) {});
        client.SetNickName("game");
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), TestGameVersion));
        ASSERT_TRUE(StepUntil([&] { return client.State() == ClientState::ConnectedToMaster; }));
        ASSERT_TRUE(client.CreateRoom("lab"));
        ASSERT_TRUE(StepUntil([&] { return client.InRoom(); }));
        ASSERT_TRUE(peer.ConnectTo(server.Port()));
        ASSERT_TRUE(peer.JoinRoom("lab"));
        // Both ends have to know of the join: the peer can send to the room as soon as it is in,
        // but the client must list player 2 before a test looks it up.
        ASSERT_TRUE(StepUntil([&] { return peer.InRoom() && client.PlayerList().size() == 2; }));
    }
    // The client is a single instance shared by all tests, so it has to be back in Disconnected
    // before the next SetUp connects it. Waiting for that steps the world, hence it comes before
    // the harness is torn down.
    void TearDown() override {
        client.Disconnect();
        StepUntil([&] { return client.State() == ClientState::Disconnected; });
        EngineTest::TearDown();
    }

    /// Steps the world (which polls the client) and polls the peer until `done`.
    bool StepUntil(const std::function<bool()>& done) {
        return PumpUntil({&peer}, [&] {
            harness.Step();
            return done();
        });
    }
    // Null while the view is unknown, so a test can wait for a spawn or a loaded scene with it.
    TestAvatar* AvatarOf(int viewId) {
        NetworkView* view = client.FindView(viewId);
        return view ? view->GetComponent<TestAvatar>() : nullptr;
    }

    // Declared ahead of the peer and so destroyed after it: the server outlives the peer's
    // connection.
    RoomServerProcess server;
    RoomClient& client = RoomClient::Instance();
    RecordingPeer peer{"peer"};
};

TEST_F(RoomClientTest, ASpawnedObjectHasItsIdsDataCallsAndStreamOnEveryClient) {
    SceneObject* mine = client.Instantiate("test/net-avatar", {1, 2, 0}, 0, 0, {std::string("hero"), 7});
    ASSERT_NE(mine, nullptr);
    auto* view = mine->GetComponent<NetworkView>();
    EXPECT_EQ(view->ViewID(), 1001) << "the first id of player 1's block";
    EXPECT_TRUE(view->IsMine());
    EXPECT_EQ(view->InstantiationData(), (NetValues{std::string("hero"), 7}));
    ASSERT_TRUE(StepUntil([&] { return !peer.spawns.empty(); }));
    EXPECT_EQ(peer.spawns[0].templateName, "test/net-avatar");
    EXPECT_EQ(peer.spawns[0].viewIds, std::vector<int>{1001});
    EXPECT_EQ(peer.spawns[0].position, Vector3(1, 2, 0));

    // A call by name reaches the component with its sender; one whose arguments do not fit is dropped.
    auto* avatar = mine->GetComponent<TestAvatar>();
    ASSERT_TRUE(peer.SendRpc(1001, "Poke", RpcTarget::All, 0, {3, std::string("hi")}));
    ASSERT_TRUE(peer.SendRpc(1001, "Poke", RpcTarget::All, 0, {std::string("hi"), 3}));
    ASSERT_TRUE(peer.SendRpc(1001, "Nothing", RpcTarget::All, 0, {}));
    // The peer is a target of its own calls, so all three come back to it, the two unfit ones
    // included. The server relays them; it is the receiving client that drops them.
    ASSERT_TRUE(StepUntil([&] { return peer.rpcs.size() == 3; }));
    harness.Step(3);
    EXPECT_EQ(avatar->pokes, std::vector<std::string>{"3 hi from 2"});
    EXPECT_TRUE(harness.Logged("called Poke on test/net-avatar with arguments it does not take", LogLevel::Warning));
    EXPECT_TRUE(harness.Logged("called Nothing, which test/net-avatar does not take", LogLevel::Warning));

    // The owner's stream, in the order StreamState names the fields.
    avatar->a = 3;
    avatar->b = 1.5f;
    avatar->c = true;
    // Earlier ticks may still hold the zeros the avatar began with, so the wait is for the word of
    // a. The three fields were set between two steps and therefore go out together.
    ASSERT_TRUE(StepUntil([&] { return !peer.ticks.empty() && peer.ticks.back().words.front() == 3; }));
    EXPECT_EQ(peer.ticks.back().viewId, 1001);
    EXPECT_EQ(peer.ticks.back().words, (std::vector<std::uint32_t>{3, Bits(1.5f), 1}));
    // A float that is no number would have the server refuse the whole tick: it goes as 0.
    avatar->a = 4;
    avatar->b = std::nanf("");
    ASSERT_TRUE(StepUntil([&] { return peer.ticks.back().words.front() == 4; }));
    EXPECT_EQ(peer.ticks.back().words, (std::vector<std::uint32_t>{4, Bits(0.0f), 1}));

    // Only its owner destroys it, and then it is gone everywhere.
    ASSERT_TRUE(client.Destroy(*mine));
    ASSERT_TRUE(StepUntil([&] { return !peer.despawns.empty(); }));
    EXPECT_EQ(peer.despawns[0].viewId, 1001);
    EXPECT_EQ(client.FindView(1001), nullptr);
}

TEST_F(RoomClientTest, AnotherPlayersObjectFollowsItsStreamAndGoesWithItsOwner) {
    ASSERT_TRUE(peer.SendInstantiate("test/net-avatar", std::vector<int>{2001}, {}, 0, 0, {std::string("peer")}));
    // This second object is left alone until its own tick marks the end of the ill-fitting ones
    // sent to 2001, and it is still there when its owner leaves.
    ASSERT_TRUE(peer.SendInstantiate("test/net-avatar", std::vector<int>{2002}, {}, 0, 0, {}));
    ASSERT_TRUE(StepUntil([&] { return AvatarOf(2001) && AvatarOf(2002); }));
    NetworkView* copy = client.FindView(2001);
    EXPECT_FALSE(copy->IsMine());
    EXPECT_EQ(copy->OwnerActorNr(), 2);
    EXPECT_EQ(copy->Owner()->nickName, "peer");
    EXPECT_EQ(copy->InstantiationData(), (NetValues{std::string("peer")}));
    EXPECT_FALSE(client.Destroy(copy->GetObject())) << "not this client's";

    SendAvatarStream(peer, 2001, AvatarKinds, {9, Bits(2.5f), 1});
    ASSERT_TRUE(StepUntil([&] { return AvatarOf(2001)->a == 9; }));
    EXPECT_EQ(AvatarOf(2001)->b, 2.5f);
    EXPECT_TRUE(AvatarOf(2001)->c);

    // A tick that does not fit the list changes nothing, not even its first fields.
    SendAvatarStream(peer, 2001, {StreamKind::Int, StreamKind::Float}, {10, Bits(0.5f)});
    SendAvatarStream(peer, 2001, {StreamKind::Int, StreamKind::Int, StreamKind::Bool}, {11, 1, 0});
    SendAvatarStream(peer, 2001, {StreamKind::Int, StreamKind::Float, StreamKind::Bool, StreamKind::Int},
                     {12, Bits(0.5f), 0, 4});
    // Sent last on the same connection, so once 2002 shows 1 the three ticks before it have been
    // handled and the checks on 2001 mean something.
    SendAvatarStream(peer, 2002, AvatarKinds, {1, Bits(1), 1});
    ASSERT_TRUE(StepUntil([&] { return AvatarOf(2002)->a == 1; }));
    EXPECT_EQ(AvatarOf(2001)->a, 9);
    EXPECT_EQ(AvatarOf(2001)->b, 2.5f);
    EXPECT_TRUE(harness.Logged("a stream tick for test/net-avatar holds", LogLevel::Warning));

    ASSERT_TRUE(peer.SendDestroy(2001));
    ASSERT_TRUE(StepUntil([&] { return !client.FindView(2001); }));
    ASSERT_TRUE(peer.LeaveRoom());
    ASSERT_TRUE(StepUntil([&] { return !client.FindView(2002); })) << "a leaving player's objects go with it";
}

TEST_F(RoomClientTest, ARoomObjectStaysWithTheRoomAndPassesToTheNewMaster) {
    SceneObject* object = client.InstantiateRoomObject("test/net-avatar", {});
    ASSERT_NE(object, nullptr);
    auto* view = object->GetComponent<NetworkView>();
    EXPECT_TRUE(view->IsRoomView());
    // Room objects are numbered from 1, outside the players' blocks, which start at 1001 and 2001.
    EXPECT_EQ(view->ViewID(), 1);
    ASSERT_TRUE(StepUntil([&] { return !peer.spawns.empty(); }));

    ASSERT_TRUE(client.SetMasterClient(*client.FindPlayer(2)));
    // The tick below counts only when it comes from the view's owner, so the handover must have
    // reached both ends first.
    ASSERT_TRUE(StepUntil([&] { return !view->IsMine() && peer.IsMasterClient(); }));
    SendAvatarStream(peer, 1, AvatarKinds, {5, Bits(0), 0});
    ASSERT_TRUE(StepUntil([&] { return object->GetComponent<TestAvatar>()->a == 5; })) << "the new master writes it";
    EXPECT_EQ(client.InstantiateRoomObject("test/net-avatar", {}), nullptr) << "only the master spawns room objects";
    EXPECT_TRUE(harness.Logged("only the master client spawns room objects", LogLevel::Warning));
}

TEST_F(RoomClientTest, WhatArrivesDuringASceneLoadWaitsForTheNewScene) {
    Scenes::Register("test/net-next", [](World& world) {
        SceneObject& director = world.CreateObject("director");
        director.AddComponent<NetworkView>().SetViewID(5);
        director.AddComponent<TestAvatar>();
    });
    client.LoadLevel("test/net-next");
    ASSERT_TRUE(peer.SendRpc(5, "Poke", RpcTarget::All, 0, {1, std::string("early")}));
    // Once the peer has its own copy back, the server has sent the client's too.
    ASSERT_TRUE(PumpUntil({&peer}, [&] { return !peer.rpcs.empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    harness.Step();
    ASSERT_TRUE(StepUntil([&] { return AvatarOf(5) && !AvatarOf(5)->pokes.empty(); }));
    EXPECT_EQ(AvatarOf(5)->pokes, std::vector<std::string>{"1 early from 2"});
    EXPECT_TRUE(client.IsMessageQueueRunning());
}

TEST_F(RoomClientTest, AnItemIsPickedUpOnceByTheFirstClaim) {
    SceneObject* box = client.InstantiateRoomObject("test/net-item", {});
    ASSERT_NE(box, nullptr);
    auto* item = box->GetComponent<PickupItem>();
    int raised = 0;
    item->onPickedUp.Add([&](PickupItem& picked) {
        ++raised;
        EXPECT_FALSE(picked.PickedUpHere());
        EXPECT_EQ(picked.Picker(), nullptr);
    });
    const int viewId = box->GetComponent<NetworkView>()->ViewID();
    // The peer's claim has to reach the server first. Its answer is awaited without stepping the
    // world, so the client still believes the item is free when it makes its own claim below.
    ASSERT_TRUE(peer.SendPickup(viewId));
    ASSERT_TRUE(PumpUntil({&peer}, [&] { return !peer.pickups.empty(); }));
    SceneObject& hero = harness.GetWorld().CreateObject("hero");
    // True means that the claim was made, not that it was won; the server's answer decides. Once
    // the item is taken the same call returns false.
    EXPECT_TRUE(item->Pickup(hero)) << "this client has not heard of the other claim yet";
    ASSERT_TRUE(StepUntil([&] { return item->IsTaken(); }));
    // Further steps leave room for a second answer to arrive, which would raise the event again
    // and show in the counts below.
    harness.Step(5);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(box->ActiveSelf()) << "out of play on every client";
    EXPECT_FALSE(item->Pickup(hero));
    EXPECT_EQ(peer.pickups.size(), 1u) << "the later claim gave nothing";
}

} // namespace
} // namespace bg::test
