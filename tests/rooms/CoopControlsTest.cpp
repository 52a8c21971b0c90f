// The co-op scene's own controls and castle panel, pressed as a player does, in a real room: the game's client
// made the room and is its master; a scripted player, a bare connection, is the second client and hears what the
// game's client sends.
#include "content/LevelControls.hpp"
#include "core/GameManager.hpp"
#include "level/DefenceTurret.hpp"
#include "level/IconSkillController.hpp"
#include "level/MyTowerController.hpp"
#include "online/defence/CastlePUN.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/hero/PeerChecks.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bg::test {
namespace {

/// The castle's scene view id: after the director's, the gate's and the five turrets'.
constexpr int CastleViewId = 8;

// Gives each test a room with two players in it: the game's client, driven through the loaded
// scene, and the peer, which records the calls it hears. The game moves on only when a test steps
// it, so every wait has to step the world and pump the peer together.
class CoopControlsTest : public WorldTest {
protected:
    // The order matters: the director comes from the loaded scene, and the client makes the room
    // before the peer joins, which makes the client master and the peer player 2.
    void SetUp() override {
        PeerChecks::Reset();
        harness.Load("coop");
        director = DefensePUN::instance;
        ASSERT_NE(director, nullptr);
        client.SetNickName("game");
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), TestGameVersion));
        ASSERT_TRUE(StepUntil([&] { return client.State() == ClientState::ConnectedToMaster; }));
        ASSERT_TRUE(client.CreateRoom("coop"));
        ASSERT_TRUE(StepUntil([&] { return client.InRoom(); }));
        ASSERT_TRUE(peer.ConnectTo(server.Port()));
        ASSERT_TRUE(peer.JoinRoom("coop"));
        // Both sides are awaited, the peer's own entry and the client's list of two, so no test
        // sends a call before each knows of the other.
        ASSERT_TRUE(StepUntil([&] { return peer.InRoom() && client.PlayerList().size() == 2; }));
    }
    // The client is one instance for the whole process, so it has to be disconnected before the
    // next test connects. The wait still steps the world and therefore comes before the base
    // class's teardown.
    void TearDown() override {
        client.Disconnect();
        StepUntil([&] { return client.State() == ClientState::Disconnected; });
        WorldTest::TearDown();
    }
    // Steps one frame before each check, so even a condition that already holds costs a frame.
    bool StepUntil(const std::function<bool()>& done) {
        return PumpUntil({&peer}, [&] {
            harness.Step();
            return done();
        });
    }
    // Runs a fixed number of frames for checks that something does not happen, where there is no
    // condition to wait for. The default 30 frames give the peer about 60 ms to hear a stray call.
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            PumpFor({&peer}, std::chrono::milliseconds(2));
        }
    }
    // Counts over everything the peer has recorded since it joined, whatever the view or sender,
    // so expected counts are totals for the test and not since the last press.
    int RpcsNamed(const std::string& method) const {
        int count = 0;
        for (const auto& rpc : peer.rpcs)
            count += rpc.method == method ? 1 : 0;
        return count;
    }
    // A name the scene does not have counts as not shown, and so does an object whose parent is
    // inactive.
    bool Shown(std::string_view name) const {
        SceneObject* object = harness.Find(std::string(name));
        return object && object->ActiveInHierarchy();
    }

    // Declared before the peer and so destroyed after it: the server outlives the peer's
    // connection.
    RoomServerProcess server;
    RoomClient& client = RoomClient::Instance();
    RecordingPeer peer{"peer"};
    DefensePUN* director = nullptr;
};

TEST_F(CoopControlsTest, TheScenesControlsSteerTheLocalHeroAndItsPressesReachTheOtherClient) {
    const std::string_view controls[] = {ControlNames::Joystick, ControlNames::Attack, ControlNames::Gun,
                                         ControlNames::Jump,     ControlNames::Skill1, ControlNames::Heal};
    for (std::string_view name : controls)
        EXPECT_FALSE(Shown(name)) << name << " shows before there is a hero to steer";

    PlayerPUN* hero = director->SpawnPlayer({0, 1, 0});
    ASSERT_NE(hero, nullptr);
    Settle(60);
    for (std::string_view name : controls)
        EXPECT_TRUE(Shown(name)) << name << " shows with the hero";
    EXPECT_EQ(hero->allSkill[0].Get(),
              harness.Get(std::string(ControlNames::Skill1)).GetComponent<IconSkillController>())
        << "the hero counts its skills down on the scene's buttons";
    EXPECT_NE(hero->combo.Get(), nullptr) << "and its hits on the scene's counter";

    // The stick walks the hero; letting it go stops it.
    const float startX = hero->GetTransform().Position().x;
    harness.Joystick({1, 0});
    harness.Step(30);
    EXPECT_GT(hero->GetTransform().Position().x, startX + 0.3f);
    EXPECT_TRUE(hero->isright);
    harness.Release();
    // Five frames let the hero come to rest before the position is taken, then twenty more may
    // move it by no more than 0.05.
    harness.Step(5);
    const float stoppedX = hero->GetTransform().Position().x;
    harness.Step(20);
    EXPECT_NEAR(hero->GetTransform().Position().x, stoppedX, 0.05f);

    // Jump, attack and skill 1 go out through the room and start on the hero when the call comes back.
    harness.Press(std::string(ControlNames::Jump));
    ASSERT_TRUE(StepUntil([&] { return RpcsNamed("OnclickJumpRpc") == 1; }));
    ASSERT_TRUE(StepUntil([&] { return hero->isJump; }));
    // The hero must have landed before the attack is tapped, so the jump cannot get in the way of
    // the next press.
    ASSERT_TRUE(StepUntil([&] { return !hero->isJump && !hero->isJumping; }));
    harness.Tap(harness.Get(std::string(ControlNames::Attack)));
    // Both must hold in the same frame: the peer has heard the call while the hero's attack is
    // still running.
    ASSERT_TRUE(StepUntil([&] { return hero->isAttack && RpcsNamed("OnclickAttackRpc") >= 1; }));
    ASSERT_TRUE(StepUntil([&] { return !hero->isAttack; }));
    harness.Press(std::string(ControlNames::Skill1));
    ASSERT_TRUE(StepUntil([&] { return hero->isSkill1 && RpcsNamed("OnclickSkill1Rpc") == 1; }));
}

TEST_F(CoopControlsTest, TheHealthButtonHealsTheLocalHeroOnceUntilItsCooldownEnds) {
    GameManager::totalHP = 3;
    // Called directly, since the heal button is not shown until there is a hero.
    director->OnClickHealth();
    EXPECT_EQ(GameManager::totalHP, 3) << "no hero: no potion spent";
    EXPECT_TRUE(director->canBuffHealth);
    PlayerPUN* hero = director->SpawnPlayer({0, 1, 0});
    ASSERT_NE(hero, nullptr);
    Settle();
    // HealthMaxPlayer is the health left and currentHealth the full amount, despite their names.
    // Setting 1 leaves the heal something to restore.
    hero->HealthMaxPlayer = 1;
    harness.Press(std::string(ControlNames::Heal));
    harness.Step();
    EXPECT_EQ(hero->HealthMaxPlayer, hero->currentHealth) << "healed whole";
    EXPECT_EQ(GameManager::totalHP, 2);
    EXPECT_FALSE(director->canBuffHealth);
    EXPECT_TRUE(Shown("heal/seconds"));
    // Wounded again, so a second heal would show in the health as well as in the potion count.
    hero->HealthMaxPlayer = 1;
    harness.Press(std::string(ControlNames::Heal));
    harness.Step();
    EXPECT_EQ(GameManager::totalHP, 2) << "the cooldown holds the button";
    EXPECT_EQ(hero->HealthMaxPlayer, 1);
}

TEST_F(CoopControlsTest, TheCastlePanelOpensInPlayAndSellsEachLevelOnceThroughTheMaster) {
    MyTowerController& tower = *client.FindView(CastleViewId)->GetComponent<MyTowerController>();
    SceneObject& castleTap = harness.Get("tower");
    harness.Tap(castleTap);
    EXPECT_FALSE(Shown("upgrades")) << "the panel waits for the match";
    director->ConfirmLoaded();
    ASSERT_TRUE(StepUntil([&] { return director->isPlaying; }));
    harness.Tap(castleTap);
    EXPECT_TRUE(Shown("upgrades"));
    EXPECT_TRUE(Shown("upgrade slot 1")) << "the first tier's slot is open at level " << tower.level;
    EXPECT_FALSE(Shown("upgrade slot 2")) << "the next tier's slot is shut at level " << tower.level;

    const int start = tower.level;
    // A level costs as many diamonds as the level it starts from, so a start of 1 gives 3 diamonds
    // and one sale leaves 2. The surplus makes a second charge visible.
    GameManager::totalDiamond = start * 3;
    // A double click here and the other player's request for the same level: the master sells it once.
    harness.Press("upgrade tower");
    // No frame runs between the two presses, so the second is made before any sale can have come
    // back.
    harness.Press("upgrade tower");
    ASSERT_TRUE(peer.SendRpc(CastleViewId, "UpgradeCastleRequest", RpcTarget::MasterClient, 0, {start}));
    ASSERT_TRUE(StepUntil([&] { return tower.level == start + 1 && RpcsNamed("SetDiamondRpc") == 1; }));
    // Leaves time for a second sale to arrive before the totals are checked.
    Settle();
    EXPECT_EQ(tower.level, start + 1);
    EXPECT_EQ(GameManager::totalDiamond, start * 2);
    EXPECT_EQ(RpcsNamed("UpgradeCastleSuccessful"), 1);
    EXPECT_EQ(tower.curHpMax, tower.HpMax) << "the new level heals the castle whole";
    EXPECT_EQ(tower.textMeshPrice->text, std::to_string(start + 1));

    // The gate's button buys the gate's level through its own line.
    DefenceTurret& gate = *client.FindView(CoopDirectorViewId + 1)->GetComponent<DefenceTurret>();
    const int gateStart = gate.level;
    // Exactly one level's price, read before the sale because the level it is asked for changes,
    // so the purse must end at 0.
    GameManager::totalDiamond = gate.UpgradeCost();
    harness.Press("upgrade gate");
    ASSERT_TRUE(StepUntil([&] { return gate.level == gateStart + 1; }));
    EXPECT_EQ(GameManager::totalDiamond, 0);

    harness.Press("close upgrades");
    harness.Step();
    EXPECT_FALSE(Shown("upgrades"));
}

TEST_F(CoopControlsTest, AnotherPlayersCastleLevelCountsOnlyFromTheMasterAndOneStepAtATime) {
    MyTowerController& tower = *client.FindView(CastleViewId)->GetComponent<MyTowerController>();
    const int start = tower.level;
    ASSERT_TRUE(peer.SendRpc(CastleViewId, "UpgradeCastleSuccessful", RpcTarget::All, 0, {start + 1}));
    Settle();
    EXPECT_EQ(tower.level, start) << "not the master";
    ASSERT_TRUE(client.SetMasterClient(*client.FindPlayer(2)));
    ASSERT_TRUE(StepUntil([&] { return !client.IsMasterClient(); }));
    // Clears the refusal the call above may have caused, so the count below covers only the new
    // master's calls.
    PeerChecks::Reset();
    // With a start of 1 the levels sent are 5, 1 and 2: a jump ahead, a repeat and the one valid
    // step. The valid one goes last, so once it has been taken the other two have already been
    // handled.
    for (int level : {start + 4, start, start + 1})
        ASSERT_TRUE(peer.SendRpc(CastleViewId, "UpgradeCastleSuccessful", RpcTarget::All, 0, {level}));
    ASSERT_TRUE(StepUntil([&] { return tower.level == start + 1; }));
    EXPECT_EQ(PeerChecks::LoggedRefusals(), 1) << "the refusals are logged once";
}

} // namespace
} // namespace bg::test
