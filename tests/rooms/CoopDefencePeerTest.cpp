// The co-op defence match's calls from a scripted player, a bare connection in a real room with the game's client:
// what only the master decides is dropped from anyone else, the master's own calls are dropped when their values
// are out of range or name the wrong objects, and a death told twice kills once.
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/MyTowerController.hpp"
#include "online/defence/CoopTuning.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/defence/EnemyPUN.hpp"
#include "online/hero/PeerChecks.hpp"
#include "online/lobby/SystemDefenseOnline.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bg::test {
namespace {

constexpr int DirectorViewId = 1;
constexpr int CastleViewId = 8;
/// The scripted player's own enemy: the first id of player 2's block.
constexpr int PeerEnemyId = 2001;

class CoopDefencePeerTest : public WorldTest {
protected:
    void SetUp() override {
        PeerChecks::Reset();
        harness.Load("coop");
        director = DefensePUN::instance;
        ASSERT_NE(director, nullptr);
        client.SetNickName("game");
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), TestGameVersion));
        ASSERT_TRUE(StepUntil([&] { return client.State() == ClientState::ConnectedToMaster; }));
        ASSERT_TRUE(client.CreateRoom("def"));
        ASSERT_TRUE(StepUntil([&] { return client.InRoom(); }));
        ASSERT_TRUE(peer.ConnectTo(server.Port()));
        ASSERT_TRUE(peer.JoinRoom("def"));
        ASSERT_TRUE(StepUntil([&] { return peer.InRoom() && client.PlayerList().size() == 2; }));
        castle = client.FindView(CastleViewId)->GetComponent<MyTowerController>();
        ASSERT_NE(castle, nullptr);
    }
    void TearDown() override {
        client.Disconnect();
        StepUntil([&] { return client.State() == ClientState::Disconnected; });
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
    void Send(int viewId, std::string_view method, const NetValues& args) {
        ASSERT_TRUE(peer.SendRpc(viewId, method, RpcTarget::All, 0, args));
    }
    /// The first enemy the match has given this client.
    EnemyPUN* FirstEnemy() {
        for (SceneObject& object : GameManager::AllEnemy.Walk()) {
            if (auto* enemy = object.GetComponent<EnemyPUN>()) return enemy;
        }
        return nullptr;
    }

    RoomServerProcess server;
    RoomClient& client = RoomClient::Instance();
    RecordingPeer peer{"peer"};
    DefensePUN* director = nullptr;
    MyTowerController* castle = nullptr;
};

TEST_F(CoopDefencePeerTest, WhatOnlyTheMasterDecidesIsDroppedFromAnotherPlayer) {
    director->ConfirmLoaded();
    ASSERT_TRUE(StepUntil([&] { return FirstEnemy() != nullptr; }));
    EnemyPUN& enemy = *FirstEnemy();
    const int wave = director->countWave;
    const float castleHealth = castle->curHpMax;
    // The scripted player's own enemy, made under its own ids: no enemy of the room.
    const int ids[] = {PeerEnemyId};
    ASSERT_TRUE(peer.SendInstantiate(CoopTuning::EnemyTemplate(0), ids, {5, 1, 0}, 0, 0, {}));
    ASSERT_TRUE(StepUntil([&] { return client.FindView(PeerEnemyId) != nullptr; }));

    Send(DirectorViewId, "SetEnemyProperties", {PeerEnemyId});
    Send(DirectorViewId, "SetEnemyProperties", {CastleViewId});
    Send(DirectorViewId, "SetWaveToText", {wave + 5});
    Send(DirectorViewId, "DropDiamond", {Vector3{1, 1, 0}, 2002});
    Send(DirectorViewId, "DropMedal", {Vector3{1, 1, 0}, 2003});
    Send(DirectorViewId, "LoseRpc", {wave});
    Send(DirectorViewId, "SetDiamondRpc", {500});
    Send(CastleViewId, "HealthRpc", {0.0f});
    Send(enemy.View()->ViewID(), "ChangeTargetRpc", {PeerEnemyId});
    // Any player may tell a death, but only of an enemy the match has given out.
    Send(PeerEnemyId, "DeathRpc", {});
    Settle();
    EXPECT_FALSE(client.FindView(PeerEnemyId)->GetComponent<EnemyPUN>()->registered);
    EXPECT_FALSE(client.FindView(PeerEnemyId)->GetComponent<EnemyController>()->isdeath);
    EXPECT_EQ(director->countWave, wave);
    EXPECT_EQ(director->medalsDropped + director->diamondsDropped, 0);
    EXPECT_FALSE(director->checkLose);
    EXPECT_EQ(castle->curHpMax, castleHealth);
    EXPECT_NE(enemy.Enemy()->_target.Get(), &client.FindView(PeerEnemyId)->GetObject());
    EXPECT_GE(PeerChecks::LoggedRefusals(), 1);

    // A death told twice, by the other player and by this client's own copy, kills once.
    const int kills = director->kills;
    Send(enemy.View()->ViewID(), "DeathRpc", {});
    Send(enemy.View()->ViewID(), "DeathRpc", {});
    enemy.Enemy()->Hit_Player(1000000, 0, false, false);
    ASSERT_TRUE(StepUntil([&] { return enemy.Enemy()->isdeath; }));
    Settle();
    EXPECT_EQ(director->kills, kills + 1);

    // This client's hero falls: its match is over, and the other player decides the waves from now on.
    director->Lose();
    ASSERT_TRUE(StepUntil([&] { return !client.IsMasterClient(); }));
    EXPECT_EQ(client.Room()->masterActor, 2);
    EXPECT_TRUE(director->checkLose);
}

TEST_F(CoopDefencePeerTest, TheMastersCallsOutOfRangeOrAtTheWrongObjectsAreDropped) {
    ASSERT_TRUE(client.SetMasterClient(*client.FindPlayer(2)));
    ASSERT_TRUE(StepUntil([&] { return !client.IsMasterClient(); }));
    // The scripted master's enemy, an object of the room: given out with a good call.
    const int ids[] = {50};
    ASSERT_TRUE(peer.SendInstantiate(CoopTuning::EnemyTemplate(0), ids, {5, 1, 0}, 0, 0, {}));
    ASSERT_TRUE(StepUntil([&] { return client.FindView(50) != nullptr; }));
    Send(DirectorViewId, "SetEnemyProperties", {50});
    ASSERT_TRUE(StepUntil([&] { return client.FindView(50)->GetComponent<EnemyPUN>()->registered; }));
    EnemyController& enemy = *client.FindView(50)->GetComponent<EnemyController>();
    const float castleHealth = castle->curHpMax;

    const float nan = std::numeric_limits<float>::quiet_NaN();
    Send(DirectorViewId, "SetWaveToText", {-5});
    Send(DirectorViewId, "SetEnemyProperties", {CastleViewId});
    Send(DirectorViewId, "DropDiamond", {Vector3{1000, 1, 0}, 2002});
    Send(DirectorViewId, "DropMedal", {Vector3{nan, 1, 0}, 2003});
    Send(DirectorViewId, "DropMedal", {Vector3{1, 1, 0}, 1003}); // an id of this client's block
    Send(DirectorViewId, "LoseRpc", {-1});
    Send(CastleViewId, "HealthRpc", {nan});
    Send(50, "ChangeTargetRpc", {DirectorViewId}); // neither hero nor castle
    Send(50, "ChangeTargetRpc", {4321});           // no such view
    Settle();
    EXPECT_EQ(director->countWave, CoopTuning::StartWave);
    EXPECT_EQ(director->medalsDropped + director->diamondsDropped, 0);
    EXPECT_FALSE(director->checkLose);
    EXPECT_EQ(castle->curHpMax, castleHealth);
    EXPECT_EQ(enemy._target.Get(), nullptr) << "it waits for a target it may fight";
    EXPECT_EQ(GameManager::AllEnemy.Count(), 1);

    // The same calls in range are taken.
    Send(50, "ChangeTargetRpc", {CastleViewId});
    Send(CastleViewId, "HealthRpc", {castleHealth / 2});
    Send(DirectorViewId, "DropMedal", {Vector3{1, 1, 0}, 2003});
    Send(DirectorViewId, "LoseRpc", {2});
    ASSERT_TRUE(StepUntil([&] { return director->checkLose; }));
    EXPECT_EQ(enemy._target.Get(), &castle->GetObject());
    EXPECT_EQ(castle->curHpMax, castleHealth / 2);
    EXPECT_EQ(director->medalsDropped, 1);
    EXPECT_EQ(director->lostWave, 2);
}

TEST_F(CoopDefencePeerTest, TheMatchClosingLeavesTheRoomToTheOthers) {
    ASSERT_TRUE(client.SetLocalPlayerProperties({{std::string(SystemDefenseOnline::ReadyKey), true}}));
    Settle();
    harness.Load("sandbox");
    ASSERT_TRUE(StepUntil([&] { return !client.InRoom(); }));
    ASSERT_TRUE(
        StepUntil([&] { return peer.Room() && peer.Room()->masterActor == 2 && peer.PlayerList().size() == 1; }));
}

} // namespace
} // namespace bg::test
