// The co-op defence match's calls from a scripted player, a bare connection in a real room with the game's client:
// what only the master decides is dropped from anyone else, the master's own calls are dropped when their values
// are out of range or name the wrong objects, and a death told twice kills once. The boosts are taken on the
// master's word on every client, the gate's shots go the way the master's gate sent them, and the last wave's
// clearing wins the match with the match's own kills.
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/BulletDefense.hpp"
#include "level/MyTowerController.hpp"
#include "menus/SystemWinController.hpp"
#include "online/defence/CoopTuning.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/defence/EnemyPUN.hpp"
#include "online/defence/PickupPUN.hpp"
#include "online/hero/PeerChecks.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "online/lobby/SystemDefenseOnline.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace bg::test {
namespace {

constexpr int DirectorViewId = 1;
constexpr int GateViewId = 2;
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
    Send(DirectorViewId, "WinRpc", {CoopTuning::WinWaves - 1});
    Send(GateViewId, "CreateBullet", {Vector3{1, 0, 0}, 0.0f, 2004});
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
    EXPECT_FALSE(director->checkWin);
    EXPECT_EQ(client.FindView(2004), nullptr) << "no gate shot from another player";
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

TEST_F(CoopDefencePeerTest, TheMasterDecidesWhoTakesABoostForEveryClient) {
    // This client is the master: its hero's touch on its copy takes the boost, for every client.
    PlayerPUN* hero = director->SpawnPlayer({-2, 1, 0});
    ASSERT_NE(hero, nullptr);
    const int heroId = hero->GetComponent<NetworkView>()->ViewID();
    director->DropDamage({3, 1, 0});
    auto* boost = harness.GetWorld().FindObjectOfType<PickupPUN>();
    ASSERT_NE(boost, nullptr);
    const int boostId = boost->GetComponent<NetworkView>()->ViewID();
    ASSERT_TRUE(StepUntil([&] {
        return std::ranges::any_of(peer.spawns, [&](const auto& spawn) { return spawn.viewIds.at(0) == boostId; });
    }));
    Send(boostId, "TakenRpc", {heroId});
    Settle();
    EXPECT_FALSE(boost->IsTaken()) << "another player's word takes nothing";
    EXPECT_FALSE(GameManager::isDmg);

    hero->OnTriggerEnter2D(*boost->GetComponent<Collider2D>());
    ASSERT_TRUE(StepUntil([&] { return client.FindView(boostId) == nullptr; }));
    EXPECT_TRUE(GameManager::isDmg);
    EXPECT_TRUE(hero->effAtk->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] {
        return std::ranges::any_of(peer.despawns, [&](const auto& gone) { return gone.viewId == boostId; });
    })) << "the room's object goes on every client";
    const auto told = std::ranges::count_if(peer.rpcs, [&](const auto& rpc) {
        return rpc.sender == client.LocalActor() && rpc.viewId == boostId && rpc.method == "TakenRpc" &&
               std::get<int>(rpc.args.at(0)) == heroId;
    });
    EXPECT_EQ(told, 1) << "the master tells it once";
}

TEST_F(CoopDefencePeerTest, TheMastersGateSendsEachShotWithItsWay) {
    // An enemy of the match on either side of the gate, in its reach: the master's gate charges at it, and every
    // client is sent the shot with the way it goes.
    director->ConfirmLoaded();
    ASSERT_TRUE(StepUntil([&] { return FirstEnemy() != nullptr; }));
    const auto holdAt = [](float side) {
        for (SceneObject& object : GameManager::AllEnemy.Walk())
            object.GetTransform().SetPosition({side, 0.5f, 0});
    };
    // Every enemy out is held on one side, then on the other: the gate's shots follow. (A fresh enemy may be taken
    // in the frame it comes in, before it is held, so one shot may still go its way.)
    for (const float side : {3.0f, -3.0f}) {
        const std::size_t before = peer.rpcs.size();
        const auto shotThatWay = [&] {
            for (std::size_t i = before; i < peer.rpcs.size(); ++i) {
                const auto& rpc = peer.rpcs[i];
                if (rpc.viewId == GateViewId && rpc.method == "CreateBullet" &&
                    (std::get<Vector3>(rpc.args.at(0)).x > 0) == (side > 0))
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(StepUntil([&] {
            holdAt(side);
            return shotThatWay();
        })) << side;
    }
}

TEST_F(CoopDefencePeerTest, OnAnotherClientTheBoostTheGateAndTheWinFollowTheMaster) {
    ASSERT_TRUE(client.SetMasterClient(*client.FindPlayer(2)));
    ASSERT_TRUE(StepUntil([&] { return !client.IsMasterClient(); }));
    PlayerPUN* hero = director->SpawnPlayer({-2, 1, 0});
    ASSERT_NE(hero, nullptr);
    const int heroId = hero->GetComponent<NetworkView>()->ViewID();
    // The scripted master's defence boost, an object of the room.
    const int ids[] = {60};
    ASSERT_TRUE(peer.SendInstantiate(CoopTuning::DefensePickupTemplate, ids, {3, 1, 0}, 0, 0, {}));
    ASSERT_TRUE(StepUntil([&] { return client.FindView(60) != nullptr; }));
    auto* boost = client.FindView(60)->GetComponent<PickupPUN>();
    ASSERT_NE(boost, nullptr);

    // This client's touch takes nothing here: the master has not said so.
    hero->OnTriggerEnter2D(*boost->GetComponent<Collider2D>());
    Send(60, "TakenRpc", {CastleViewId});
    Settle();
    EXPECT_FALSE(hero->isDef);
    ASSERT_NE(client.FindView(60), nullptr);
    Send(60, "TakenRpc", {heroId});
    ASSERT_TRUE(StepUntil([&] { return client.FindView(60) == nullptr; }));
    EXPECT_TRUE(hero->isDef);

    // The gate's shots go the way the master's gate sent them, whatever this copy's own target.
    struct Shot {
        Vector3 aim;
        int viewId;
        bool made;
        bool right;
    };
    const std::initializer_list<Shot> shots{
        {{-1, 0, 0}, 2101, true, false},
        {{1, 0, 0}, 2102, true, true},
        {{1, 0, 0}, 1101, false, false}, // an id of this client's block
        {{std::numeric_limits<float>::quiet_NaN(), 0, 0}, 2103, false, false},
    };
    for (const Shot& shot : shots)
        Send(GateViewId, "CreateBullet", {shot.aim, 0.0f, shot.viewId});
    Settle();
    for (const Shot& shot : shots) {
        NetworkView* made = client.FindView(shot.viewId);
        EXPECT_EQ(made != nullptr, shot.made) << shot.viewId;
        if (made && shot.made) {
            EXPECT_EQ(made->GetComponent<BulletDefense>()->isRight, shot.right) << shot.viewId;
        }
    }

    // The last wave's clearing wins the match on the master's word, and the dialog shows the match's kills.
    Send(DirectorViewId, "WinRpc", {CoopTuning::WinWaves - 2});
    Settle();
    EXPECT_FALSE(director->checkWin) << "a wave before the last wins nothing";
    director->kills = 7;
    Send(DirectorViewId, "WinRpc", {CoopTuning::WinWaves - 1});
    ASSERT_TRUE(StepUntil([&] { return director->checkWin; }));
    EXPECT_EQ(director->wonWave, CoopTuning::WinWaves - 1);
    auto* dialog = harness.GetWorld().FindObjectOfType<SystemWinController>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->countKillE, 7);
    Send(DirectorViewId, "LoseRpc", {CoopTuning::WinWaves - 1});
    Settle();
    EXPECT_FALSE(director->checkLose) << "a won match is not lost after";
}

TEST_F(CoopDefencePeerTest, TheMasterClearsTheLastWaveAndEveryClientIsToldOfTheWin) {
    // This client is the master, one wave before the last: its clearing wins the match for the room.
    director->countWave = CoopTuning::WinWaves - 2;
    director->ConfirmLoaded();
    ASSERT_TRUE(StepUntil([&] { return director->countWave == CoopTuning::WinWaves - 1 && FirstEnemy(); }));
    ASSERT_TRUE(StepUntil([&] {
        for (SceneObject& object : GameManager::AllEnemy.Walk()) {
            auto* enemy = object.GetComponent<EnemyController>();
            if (enemy && !enemy->isdeath) enemy->Hit_Player(1000000, 0, false, false);
        }
        return director->checkWin;
    }));
    EXPECT_EQ(director->wonWave, CoopTuning::WinWaves - 1);
    EXPECT_GT(director->kills, 0);
    EXPECT_EQ(harness.GetWorld().FindObjectOfType<SystemWinController>()->countKillE, director->kills);
    ASSERT_TRUE(StepUntil([&] {
        return std::ranges::any_of(peer.rpcs, [](const auto& rpc) {
            return rpc.viewId == DirectorViewId && rpc.method == "WinRpc" &&
                   std::get<int>(rpc.args.at(0)) == CoopTuning::WinWaves - 1;
        });
    }));
}

TEST_F(CoopDefencePeerTest, APlayerWhoComesInMidMatchIsToldTheWaveAndTheEnemiesOut) {
    director->ConfirmLoaded();
    ASSERT_TRUE(StepUntil([&] { return GameManager::AllEnemy.Count() >= 2; }));
    std::vector<int> out;
    for (SceneObject& object : GameManager::AllEnemy.Walk())
        out.push_back(object.GetComponent<NetworkView>()->ViewID());
    RecordingPeer late{"late"};
    ASSERT_TRUE(late.ConnectTo(server.Port()));
    ASSERT_TRUE(late.JoinRoom("def"));
    ASSERT_TRUE(PumpUntil({&peer, &late}, [&] {
        harness.Step();
        return late.InRoom();
    }));
    ASSERT_TRUE(late.SendRpc(DirectorViewId, "ConfirmLoadedPlayer", RpcTarget::All, 0, {}));
    const auto told = [&](std::string_view method, int value) {
        return std::ranges::any_of(late.rpcs, [&](const auto& rpc) {
            return rpc.sender == client.LocalActor() && rpc.method == method && std::get<int>(rpc.args.at(0)) == value;
        });
    };
    ASSERT_TRUE(PumpUntil({&peer, &late}, [&] {
        harness.Step();
        return told("SetWaveToText", director->countWave) &&
               std::ranges::all_of(out, [&](int id) { return told("SetEnemyProperties", id); });
    }));
    Settle();
    const auto waveCalls = std::ranges::count_if(
        peer.rpcs, [&](const auto& rpc) { return rpc.method == "SetWaveToText" && rpc.sender == client.LocalActor(); });
    EXPECT_EQ(waveCalls, director->countWave + 1) << "one a wave opened: only the newcomer is told again";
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
