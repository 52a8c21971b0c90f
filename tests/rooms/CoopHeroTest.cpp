// The co-op hero in a real room: the game's client spawns its player's hero in the co-op scene, and a scripted
// player, a bare connection, plays the other client: it watches what the hero sends, spawns a hero of its own, and
// sends the calls and streams a client sends, good and bad.
#include "core/Data.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/HeroTuning.hpp"
#include "level/DefenceTuning.hpp"
#include "level/DefenceTurret.hpp"
#include "level/MyTowerController.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/defence/TurretPUN.hpp"
#include "online/hero/PeerChecks.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/TextMesh.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace bg::test {
namespace {

/// The kinds of the hero's stream, in its order: the ids, a flag, 9 ints, 6 floats, 15 flags, an int and a float.
std::vector<StreamKind> HeroStreamKinds() {
    std::vector<StreamKind> kinds{StreamKind::Int, StreamKind::Int, StreamKind::Bool};
    kinds.insert(kinds.end(), 9, StreamKind::Int);
    kinds.insert(kinds.end(), 6, StreamKind::Float);
    kinds.insert(kinds.end(), 15, StreamKind::Bool);
    kinds.push_back(StreamKind::Int);
    kinds.push_back(StreamKind::Float);
    return kinds;
}

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}
std::uint32_t Word(int value) {
    return std::bit_cast<std::uint32_t>(value);
}

/// The scripted player's hero: the first id of player 2's block.
constexpr int PeerHeroId = 2001;

/// The game's client made room "coop" in the co-op scene and is its master; the scripted player, player 2, has
/// joined it.
class CoopHeroTest : public WorldTest {
protected:
    void SetUp() override {
        PeerChecks::Reset();
        harness.Load("coop");
        director = DefensePUN::instance;
        ASSERT_NE(director, nullptr);
        GameManager::userName = "ana";
        client.SetNickName("game");
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), TestGameVersion));
        ASSERT_TRUE(StepUntil([&] { return client.State() == ClientState::ConnectedToMaster; }));
        ASSERT_TRUE(client.CreateRoom("coop"));
        ASSERT_TRUE(StepUntil([&] { return client.InRoom(); }));
        ASSERT_TRUE(peer.ConnectTo(server.Port()));
        ASSERT_TRUE(peer.JoinRoom("coop"));
        ASSERT_TRUE(StepUntil([&] { return peer.InRoom() && client.PlayerList().size() == 2; }));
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
    /// Lets what is on its way arrive, for what must not happen.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            harness.Step();
            PumpFor({&peer}, std::chrono::milliseconds(2));
        }
    }
    int RpcsNamed(const std::string& method) const {
        int count = 0;
        for (const auto& rpc : peer.rpcs)
            count += rpc.method == method ? 1 : 0;
        return count;
    }
    PlayerPUN* HeroOf(int viewId) const {
        NetworkView* view = client.FindView(viewId);
        return view ? view->GetComponent<PlayerPUN>() : nullptr;
    }
    /// The scripted player's hero, spawned with `data`, as this client holds it.
    PlayerPUN* SpawnPeerHero(const NetValues& data) {
        // The hero's view, and its position's.
        const int ids[] = {PeerHeroId, PeerHeroId + 1};
        if (!peer.SendInstantiate(CoopHeroTemplate, ids, {3, 1, 0}, 0, 0, data)) return nullptr;
        if (!StepUntil([&] { return HeroOf(PeerHeroId) != nullptr; })) return nullptr;
        return HeroOf(PeerHeroId);
    }
    /// A loadout as another client sends it: weapon 2, gun 3, no skin, low levels.
    static NetValues PeerLoadout() {
        NetValues data{2, 3, -1, 4, 2, -1, 1};
        for (int skin = 0; skin < SkinCount - 1; ++skin)
            data.emplace_back(-1);
        return data;
    }

    RoomServerProcess server;
    RoomClient& client = RoomClient::Instance();
    RecordingPeer peer{"peer"};
    DefensePUN* director = nullptr;
};

TEST_F(CoopHeroTest, TheLocalHeroSpawnsEverywhereAndItsPressesComeBackThroughTheRoom) {
    GameManager::idWp = 1;
    GameManager::idGun = 4;
    PlayerPUN* hero = director->SpawnPlayer({0, 1, 0});
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->View()->IsMine());
    EXPECT_TRUE(hero->Local());
    EXPECT_EQ(hero->idWp, 1);
    EXPECT_EQ(hero->idGun, 4);
    ASSERT_TRUE(StepUntil([&] { return !peer.spawns.empty() && RpcsNamed("SetName") == 1; }));
    EXPECT_EQ(peer.spawns[0].templateName, CoopHeroTemplate);
    EXPECT_EQ(peer.spawns[0].data, PlayerPUN::SpawnData()) << "the other clients build the owner's items";
    EXPECT_EQ(RpcsNamed("SetEquipmentWpRpc"), 1);
    EXPECT_EQ(RpcsNamed("SetEquipmentGunRpc"), 1);
    EXPECT_EQ(hero->txtPlayerName->text, "ana") << "the owner's own copy of the call names it too";

    // A press only relays; the action starts when the call comes back, on this copy as on every other.
    director->OnPlayerAttack();
    EXPECT_FALSE(hero->isAttack);
    ASSERT_TRUE(StepUntil([&] { return hero->isAttack && RpcsNamed("OnclickAttackRpc") == 1; }));

    // A jump refused by the owner's own flags sends nothing.
    director->OnPlayerJump();
    Settle();
    EXPECT_EQ(RpcsNamed("OnclickJumpRpc"), 0);
}

TEST_F(CoopHeroTest, TheStreamCarriesItsThirtyFiveValuesInOrderAndBackIntoAnotherCopy) {
    PlayerPUN* hero = director->SpawnPlayer({0, 1, 0});
    ASSERT_NE(hero, nullptr);
    // Held still, so that its frames change none of the values: its view streams it all the same.
    hero->SetEnabled(false);
    // Values the stream must not mix up: each field a different one.
    hero->Run = HeroTuning::runRight;
    hero->countSkill = 3;
    hero->damagePlayer = 11;
    hero->damageSkin = 12;
    hero->damagePlayerGun = 13;
    hero->damagePlayerWp = 14;
    hero->percentDmg = 15;
    hero->maxEff = 16;
    hero->maxBulletGun = 9;
    hero->countBullet = 7;
    hero->currentHealth = 500;
    hero->HealthMaxPlayer = 321.5f;
    hero->healthSkin = 40.25f;
    hero->percentHp = 6.5f;
    hero->distance = 2.75f;
    hero->isSkill2 = true;
    hero->isGun = true;
    hero->isJumpAtk = true;
    hero->numberAttack = 2;
    hero->crrTime = 0.625f;
    const int heroId = hero->View()->ViewID();
    auto lastTick = [&]() -> const RecordingPeer::Tick* {
        for (auto tick = peer.ticks.rbegin(); tick != peer.ticks.rend(); ++tick)
            if (tick->viewId == heroId) return &*tick;
        return nullptr;
    };
    ASSERT_TRUE(StepUntil([&] {
        const RecordingPeer::Tick* tick = lastTick();
        return tick && tick->words.size() > 5 && tick->words[4] == 3;
    }));
    const std::vector<std::uint32_t> words = lastTick()->words;
    ASSERT_EQ(words.size(), static_cast<std::size_t>(PlayerPUN::StreamValueCount));
    const std::vector<std::uint32_t> expected{Word(hero->idGun),
                                              Word(hero->idWp),
                                              hero->isAttack,
                                              Word(1),
                                              Word(3),
                                              Word(7),
                                              Word(11),
                                              Word(12),
                                              Word(13),
                                              Word(14),
                                              Word(15),
                                              Word(16),
                                              Bits(9),
                                              Bits(321.5f),
                                              Bits(40.25f),
                                              Bits(500),
                                              Bits(6.5f),
                                              Bits(2.75f),
                                              hero->isright,
                                              hero->isAttacking,
                                              hero->isSkill1,
                                              1,
                                              hero->isSkill3,
                                              hero->isSkill33,
                                              hero->chuyen,
                                              hero->isJump,
                                              hero->isJumping,
                                              1,
                                              hero->isMachine,
                                              hero->isMove,
                                              hero->isSwap,
                                              hero->isFocus,
                                              1,
                                              Word(2),
                                              Bits(0.625f)};
    EXPECT_EQ(words, expected);

    // The same values as another player's stream land in the same fields of its hero here.
    PlayerPUN* copy = SpawnPeerHero(PeerLoadout());
    ASSERT_NE(copy, nullptr);
    peer.BeginStreams();
    peer.AddViewState(PeerHeroId, HeroStreamKinds(), words);
    peer.SendStreams();
    ASSERT_TRUE(StepUntil([&] { return copy->countSkill == 3; }));
    EXPECT_EQ(copy->Run, HeroTuning::runRight);
    EXPECT_EQ(copy->countBullet, 7);
    EXPECT_EQ(copy->damagePlayerWp, 14);
    EXPECT_EQ(copy->maxEff, 16);
    EXPECT_FLOAT_EQ(copy->currentHealth, 500);
    EXPECT_FLOAT_EQ(copy->healthSkin, 40.25f);
    EXPECT_TRUE(copy->isSkill2);
    EXPECT_TRUE(copy->isJumpAtk);
    EXPECT_EQ(copy->numberAttack, 2);
}

TEST_F(CoopHeroTest, AnotherPlayersHeroIsBuiltFromItsSpawnAndFollowsItsCalls) {
    PlayerPUN* copy = SpawnPeerHero(PeerLoadout());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->View()->IsMine());
    EXPECT_EQ(copy->idWp, 2) << "the owner's weapon, not this client's";
    EXPECT_EQ(copy->idGun, 3);
    EXPECT_EQ(copy->levelWeaponFake, 4);
    EXPECT_EQ(copy->lsword.Get(), nullptr) << "the local displays stay with the local hero";
    EXPECT_EQ(copy->textmeshHP.Get(), nullptr);

    ASSERT_TRUE(peer.SendRpc(PeerHeroId, "OnclickJumpRpc", RpcTarget::All, 0, {}));
    ASSERT_TRUE(StepUntil([&] { return copy->isJump; }));
    ASSERT_TRUE(
        peer.SendRpc(PeerHeroId, "SetName", RpcTarget::All, 0, {std::string("bo\x01<b>b") + std::string(40, 'o')}));
    ASSERT_TRUE(StepUntil([&] { return !copy->txtPlayerName->text.empty(); }));
    EXPECT_EQ(copy->txtPlayerName->text.size(), PlayerPUN::NameLength);
    EXPECT_EQ(copy->txtPlayerName->text.substr(0, 5), "bo<b>") << "control characters are left out";
    EXPECT_EQ(PeerChecks::LoggedRefusals(), 0);
}

TEST_F(CoopHeroTest, AnotherPlayersHeroIsDrawnToWhereItsOwnerSaysItStands) {
    PlayerPUN* hero = director->SpawnPlayer({0, 1, 0});
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !peer.spawns.empty(); }));
    EXPECT_EQ(peer.spawns[0].viewIds.size(), 2u) << "the hero's view and its position's";

    PlayerPUN* copy = SpawnPeerHero(PeerLoadout());
    ASSERT_NE(copy, nullptr);
    harness.Step(20);
    auto place = [&](float x, float y) {
        peer.BeginStreams();
        peer.AddViewState(PeerHeroId + 1, std::vector<StreamKind>{StreamKind::Float, StreamKind::Float},
                          std::vector<std::uint32_t>{Bits(x), Bits(y)});
        peer.SendStreams();
    };
    // Far off: set in place at once.
    place(9, copy->GetTransform().Position().y);
    ASSERT_TRUE(StepUntil([&] { return std::fabs(copy->GetTransform().Position().x - 9) < 0.3f; }));
    // Near: eased there over a few frames, not in one.
    place(10, copy->GetTransform().Position().y);
    ASSERT_TRUE(StepUntil([&] { return copy->GetTransform().Position().x > 9.1f; }));
    EXPECT_LT(copy->GetTransform().Position().x, 9.9f);
    ASSERT_TRUE(StepUntil([&] { return std::fabs(copy->GetTransform().Position().x - 10) < 0.1f; }));
}

TEST_F(CoopHeroTest, ABadPlayersCallsAndValuesChangeNothingAndAreLoggedOnce) {
    PlayerPUN* hero = director->SpawnPlayer({0, 1, 0});
    ASSERT_NE(hero, nullptr);
    PlayerPUN* copy = SpawnPeerHero(PeerLoadout());
    ASSERT_NE(copy, nullptr);
    harness.Step(5);
    const int LocalHeroId = hero->View()->ViewID();
    const float health = hero->HealthMaxPlayer;
    const int diamonds = GameManager::totalDiamond;

    struct BadCall {
        int viewId;
        const char* method;
        NetValues args;
        const char* why;
    };
    const BadCall calls[] = {
        {LocalHeroId, "OnclickAttackRpc", {}, "drives a hero it does not own"},
        {LocalHeroId, "OnclickJumpRpc", {}, "drives a hero it does not own"},
        {LocalHeroId, "OnclickSkill1Rpc", {}, "drives a hero it does not own"},
        {LocalHeroId, "OnclickGunRpc", {}, "drives a hero it does not own"},
        {LocalHeroId, "Gun6Rpc", {}, "drives a hero it does not own"},
        {LocalHeroId, "NgaXuong", {}, "knocks down a hero it does not own"},
        {LocalHeroId, "OnclickSpecialRpc", {0}, "starts another's special"},
        {LocalHeroId, "SetName", {std::string("mallory")}, "renames another's hero"},
        {LocalHeroId, "SetEquipmentWpRpc", {1}, "dresses another's hero"},
        {PeerHeroId, "SetEquipmentWpRpc", {99}, "a skin id out of range"},
        {PeerHeroId, "OnclickSpecialRpc", {7}, "a zodiac sign out of range"},
        {CoopDirectorViewId, "SetDiamondRpc", {500}, "a master-only call from a non-master"},
        {4242, "NgaXuong", {}, "a view id that names nothing"},
    };
    for (const BadCall& call : calls)
        ASSERT_TRUE(peer.SendRpc(call.viewId, call.method, RpcTarget::All, 0, call.args)) << call.why;
    // A stream for the local hero from another player, and one of its own hero with values out of every range.
    std::vector<std::uint32_t> wild(PlayerPUN::StreamValueCount, Word(-5));
    for (std::size_t i = 18; i < 33; ++i)
        wild[i] = 1;
    wild[2] = 1;
    for (std::size_t i : {12, 14, 16, 17, 34})
        wild[i] = Bits(-7.0f);
    wild[13] = Bits(3e38f);
    wild[15] = Bits(-1e30f);
    SendIntStream(peer, LocalHeroId, {1, 2, 3});
    peer.BeginStreams();
    peer.AddViewState(PeerHeroId, HeroStreamKinds(), wild);
    peer.SendStreams();
    Settle();

    EXPECT_FALSE(hero->isAttack);
    EXPECT_FALSE(hero->isJump);
    EXPECT_FALSE(hero->isSkill1);
    EXPECT_FALSE(hero->isNga);
    EXPECT_FALSE(GameManager::isZodiac);
    EXPECT_EQ(hero->txtPlayerName->text, "ana");
    EXPECT_FLOAT_EQ(hero->HealthMaxPlayer, health);
    EXPECT_EQ(GameManager::totalDiamond, diamonds);
    EXPECT_EQ(copy->Run, HeroTuning::runLeft) << "clamped into the movement states";
    EXPECT_EQ(copy->damagePlayerWp, 0) << "a damage never goes below 0";
    EXPECT_EQ(copy->countBullet, 0);
    EXPECT_TRUE(std::isfinite(copy->HealthMaxPlayer));
    EXPECT_GE(copy->currentHealth, 1.0f);
    EXPECT_EQ(PeerChecks::LoggedRefusals(), 1) << "one line for the bad player, however many calls";
    EXPECT_TRUE(harness.Logged("dropped OnclickAttackRpc from player 2", LogLevel::Warning));
}

TEST_F(CoopHeroTest, ABlockRaisedRoundOneHeroTrapsThatHeroAlone) {
    PlayerPUN* hero = director->SpawnPlayer({0, 1, 0});
    PlayerPUN* copy = SpawnPeerHero(PeerLoadout());
    ASSERT_TRUE(hero && copy);
    harness.Step(10);
    // An enemy's block lands on the other player's hero, on this client as on every other.
    copy->InstanceShieldBlockPlayer();
    ASSERT_TRUE(GameManager::isBlock);
    const float blockX = copy->GetTransform().Position().x;
    const float away = blockX + HeroTuning::blockHalfWidth + 3;
    hero->GetTransform().SetPosition({away + 3, 1, 0});
    copy->GetTransform().SetPosition({away, 1, 0});
    harness.Step();
    EXPECT_GT(hero->GetTransform().Position().x, away + 2) << "the local hero was never blocked";
    EXPECT_LE(copy->GetTransform().Position().x, blockX + HeroTuning::blockHalfWidth) << "the blocked one is held";
}

TEST_F(CoopHeroTest, TheEndOfAnActionResetsAStandingHeroAndOnlyTheJumpAndAttacksOfAFallenOne) {
    PlayerPUN* hero = director->SpawnPlayer({0, 1, 0});
    ASSERT_NE(hero, nullptr);
    hero->SetEnabled(false);
    struct Case {
        const char* name;
        bool down;
        bool dead;
        bool jumpCleared;
        bool skill3Cleared;
    };
    for (const Case c : {Case{"standing", false, false, true, true}, Case{"knocked down", true, false, true, false},
                         Case{"dead", false, true, false, false}}) {
        hero->isNga = c.down;
        hero->isDeath = c.dead;
        hero->isAttack = hero->isJump = hero->isSkill1 = hero->isSkill3 = true;
        hero->CheckFinish();
        EXPECT_FALSE(hero->isAttack) << c.name;
        EXPECT_EQ(!hero->isJump, c.jumpCleared) << c.name;
        EXPECT_EQ(!hero->isSkill1, c.jumpCleared) << c.name;
        EXPECT_EQ(!hero->isSkill3, c.skill3Cleared) << c.name;
        EXPECT_EQ(hero->isNga, c.down) << c.name << " stays down until the fall ends";
    }
}

TEST_F(CoopHeroTest, AMedalCountsForThePlayerWhoseHeroTookIt) {
    PlayerPUN* hero = director->SpawnPlayer({-3, 1, 0});
    PlayerPUN* copy = SpawnPeerHero(PeerLoadout());
    ASSERT_TRUE(hero && copy);
    harness.Step(30);
    const int medals = GameManager::totalMedal;
    auto medalAt = [&](const PlayerPUN& taker) {
        SceneObject& medal = harness.GetWorld().CreateObject("medal");
        medal.SetTag(std::string(Tags::Medal));
        medal.GetTransform().SetPosition(taker.GetTransform().Position() + Vector3{0, 0.5f, 0});
        auto& box = medal.AddComponent<BoxCollider2D>();
        box.SetSize({1, 1});
        box.SetTrigger(true);
    };
    medalAt(*copy);
    harness.Step(5);
    EXPECT_EQ(harness.Find("medal"), nullptr) << "taken by the other player's hero";
    EXPECT_EQ(GameManager::totalMedal, medals) << "which counts on that player's own client, not here";
    medalAt(*hero);
    harness.Step(5);
    EXPECT_EQ(harness.Find("medal"), nullptr);
    EXPECT_EQ(GameManager::totalMedal, medals + HeroTuning::medalAmount);
}

TEST_F(CoopHeroTest, TheCoopHeroesStatsAreTheSinglePlayerHerosButForTheLastSkinsBonus) {
    // The player wears skin 13 at level 3: offline its health bonus counts, in the co-op match it does not.
    GameManager::idSkin = SkinCount - 1;
    GameManager::levelSkin[static_cast<std::size_t>(SkinCount - 1)] = 3;
    PlayerPUN* hero = director->SpawnPlayer({0, 1, 0});
    ASSERT_NE(hero, nullptr);
    PlayerController& offline = *Instantiate("hero/player", {-4, 1, 0}).GetComponent<PlayerController>();
    EXPECT_GT(offline.percentHp, 0);
    EXPECT_EQ(hero->percentHp, 0);
    EXPECT_EQ(hero->damagePlayerWp, offline.damagePlayerWp) << "the rest is the same arithmetic";
    EXPECT_EQ(hero->damageSkin, offline.damageSkin);

    // Another player's skin 12 at row 2, from its spawn: the same bonus the table gives any hero.
    NetValues data = PeerLoadout();
    data[2] = SkinCount - 2;
    data[5] = 2;
    PlayerPUN* copy = SpawnPeerHero(data);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->percentHp, static_cast<float>(Data::specialSkin.At(SkinCount - 2, 2)));
}

TEST_F(CoopHeroTest, ASpawnWhoseLoadoutIsOutOfRangeGivesTheTemplatesLoadout) {
    NetValues data = PeerLoadout();
    data[0] = 99;
    PlayerPUN* copy = SpawnPeerHero(data);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->idWp, 0);
    EXPECT_EQ(copy->levelWeaponFake, 0);
    EXPECT_TRUE(harness.Logged("dropped a hero's spawn data from player 2", LogLevel::Warning));
}

/// The turrets' scene views: the director's is 1, the gate's 2.
constexpr int NormalGunViewId = 3;
constexpr int LazeGunViewId = 4;
constexpr int IceGunViewId = 5;
constexpr int LightingGunViewId = 6;
constexpr int CannonGunViewId = 7;
constexpr int CastleViewId = 8;
constexpr float Sturdy = 1e6f;

/// The co-op match's turrets and bullets against a networked enemy the master client placed.
class CoopTurretTest : public CoopHeroTest {
protected:
    void SetUp() override {
        Templates::Register("test/coopEnemy", [](SceneObject& root) {
            root.AddComponent<NetworkView>();
            Templates::Build(Templates::Find(EnemyKinds::TemplateName(EnemyKinds::FootSoldier)), root);
        });
        CoopHeroTest::SetUp();
        // Every turret's slot open: the castle at its top tier.
        auto& castle = *client.FindView(CastleViewId)->GetComponent<MyTowerController>();
        castle.level = DefenceTuning::TierStep * DefenceTuning::MaxTier;
        castle.checkLevelTower();
    }
    /// A listed enemy at `x` that neither moves nor strikes, with more health than any test takes.
    EnemyController& Enemy(float x) {
        SceneObject* object = client.InstantiateRoomObject("test/coopEnemy", {x, 0.05f, 0});
        EXPECT_NE(object, nullptr);
        GameManager::AllEnemy.Add(*object);
        auto& enemy = *object->GetComponent<EnemyController>();
        harness.Step();
        Hold(enemy);
        harness.StepSeconds(EnemyTuning::SpawnShieldTime + 0.1f);
        Hold(enemy);
        return enemy;
    }
    static void Hold(EnemyController& enemy) {
        enemy.speed = enemy.crrSpeed = 0;
        enemy.HealthMaxEnemy = enemy.currentHealthMax = Sturdy;
    }
    /// The calls of a view, as the scripted player heard them.
    std::vector<ServerEvents::Rpc> CallsOf(int viewId, const std::string& method) const {
        std::vector<ServerEvents::Rpc> calls;
        for (const auto& rpc : peer.rpcs)
            if (rpc.viewId == viewId && rpc.method == method) calls.push_back(rpc);
        return calls;
    }
    void PumpSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            harness.Step();
            PumpFor({&peer}, std::chrono::milliseconds(1));
        }
    }
};

TEST_F(CoopTurretTest, TheMastersTurretsDecideEveryShotAndEveryClientMakesIt) {
    EnemyController& enemy = Enemy(4.5f);
    const int enemyId = enemy.GetComponent<NetworkView>()->ViewID();
    PumpSeconds(4);
    EXPECT_LT(enemy.HealthMaxEnemy, Sturdy);

    // The frost, the beam and the lightning name the enemy.
    for (int turret : {IceGunViewId, LazeGunViewId, LightingGunViewId}) {
        const char* call = turret == IceGunViewId ? "SlowEnemy" : turret == LazeGunViewId ? "Attack" : "CreateBullet";
        const auto calls = CallsOf(turret, call);
        ASSERT_FALSE(calls.empty()) << call;
        EXPECT_EQ(calls.front().args, (NetValues{enemyId})) << call;
        EXPECT_EQ(calls.front().sender, 1);
    }
    // The bullets carry a fresh id each, and the master resolves their hits by the enemy's id.
    const auto shots = CallsOf(NormalGunViewId, "CreateBullet");
    ASSERT_FALSE(shots.empty());
    ASSERT_EQ(shots.front().args.size(), 3u);
    const int bulletId = std::get<int>(shots.front().args[2]);
    EXPECT_EQ(OwnerOfViewBlock(bulletId), 1) << "an id of the master's block";
    const auto hits = CallsOf(bulletId, "NormalRpc");
    ASSERT_EQ(hits.size(), 1u) << "a plain bullet hits once";
    EXPECT_EQ(hits.front().args, (NetValues{enemyId}));
    EXPECT_EQ(client.FindView(bulletId), nullptr) << "the bullet that hit went, and its id with it";

    // A shell bursts once, on what it meets first, as in single-player.
    const auto shells = CallsOf(CannonGunViewId, "SetWayBullet");
    ASSERT_FALSE(shells.empty());
    const int shellId = std::get<int>(shells.front().args[2]);
    EXPECT_EQ(CallsOf(shellId, "CannonRpc").size(), 1u);
    EXPECT_EQ(PeerChecks::LoggedRefusals(), 0);
}

TEST_F(CoopTurretTest, AnotherPlayersTurretCallsChangeNothingUntilItIsTheMaster) {
    // Out of every turret's reach: only the calls can touch it. The other is in reach, for the end.
    EnemyController& enemy = Enemy(30);
    EnemyController& near = Enemy(4.5f);
    const int enemyId = enemy.GetComponent<NetworkView>()->ViewID();
    for (int turret : {IceGunViewId, LazeGunViewId, LightingGunViewId})
        ASSERT_TRUE(peer.SendRpc(turret,
                                 turret == IceGunViewId    ? "SlowEnemy"
                                 : turret == LazeGunViewId ? "Attack"
                                                           : "CreateBullet",
                                 RpcTarget::All, 0, {enemyId}));
    ASSERT_TRUE(
        peer.SendRpc(NormalGunViewId, "CreateBullet", RpcTarget::All, 0, {Vector3{1, 0, 0}, 0.0f, PeerHeroId + 5}));
    Settle();
    EXPECT_EQ(enemy.HealthMaxEnemy, Sturdy);
    EXPECT_FALSE(enemy.isFire) << "not slowed";
    EXPECT_EQ(client.FindView(PeerHeroId + 5), nullptr) << "no bullet made";
    EXPECT_EQ(PeerChecks::LoggedRefusals(), 1);

    // Now the master: its shots are made here, but not one under an id it does not own, or one taken.
    ASSERT_TRUE(client.SetMasterClient(*client.FindPlayer(2)));
    ASSERT_TRUE(StepUntil([&] { return !client.IsMasterClient(); }));
    Settle();
    PeerChecks::Reset();
    peer.rpcs.clear();
    for (int id : {1500, enemyId, PeerHeroId + 7})
        ASSERT_TRUE(peer.SendRpc(NormalGunViewId, "CreateBullet", RpcTarget::All, 0, {Vector3{1, 0, 0}, 0.0f, id}));
    ASSERT_TRUE(StepUntil([&] { return client.FindView(PeerHeroId + 7) != nullptr; }));
    EXPECT_EQ(client.FindView(1500), nullptr);
    EXPECT_EQ(PeerChecks::LoggedRefusals(), 1);
    ASSERT_TRUE(peer.SendRpc(LightingGunViewId, "CreateBullet", RpcTarget::All, 0, {enemyId}));
    ASSERT_TRUE(StepUntil([&] { return enemy.HealthMaxEnemy < Sturdy; }));

    // And this client, no longer the master, decides no shot of its own at an enemy in reach.
    const float health = near.HealthMaxEnemy;
    PumpSeconds(3);
    EXPECT_EQ(near.HealthMaxEnemy, health);
    for (const auto& rpc : peer.rpcs)
        EXPECT_NE(rpc.sender, 1) << rpc.method << " from a client that is not the master";
}

TEST_F(CoopHeroTest, AnUpgradeIsDecidedAndPaidOnceByTheMasterWhoeverAsksForIt) {
    DefenceTurret& turret = *client.FindView(NormalGunViewId)->GetComponent<DefenceTurret>();
    const int start = turret.level;
    const int cost = turret.UpgradeCost();
    // Enough for two sales of this level, so that only the rule stops a second.
    GameManager::totalDiamond = cost * 3;
    // Two players buy the level they both see at once: the master sells it once.
    ASSERT_TRUE(peer.SendRpc(NormalGunViewId, "UpgradeRequest", RpcTarget::MasterClient, 0, {start}));
    // A double click here: both requests are on their way before the first sale comes back.
    client.FindView(NormalGunViewId)->GetComponent<TurretPUN>()->OnclickUpgrade();
    client.FindView(NormalGunViewId)->GetComponent<TurretPUN>()->OnclickUpgrade();
    ASSERT_TRUE(peer.SendRpc(NormalGunViewId, "UpgradeRequest", RpcTarget::MasterClient, 0, {start}));
    ASSERT_TRUE(StepUntil([&] { return turret.level == start + 1 && RpcsNamed("SetDiamondRpc") == 1; }));
    Settle();
    EXPECT_EQ(turret.level, start + 1);
    EXPECT_EQ(GameManager::totalDiamond, cost * 2);
    EXPECT_EQ(RpcsNamed("UpgradeSuccessful"), 1);
    EXPECT_EQ(RpcsNamed("SetDiamondRpc"), 1);
    EXPECT_EQ(peer.rpcs.back().args, (NetValues{cost * 2})) << "every client is told the master's count";

    // What the master cannot pay for is not bought.
    GameManager::totalDiamond = 0;
    ASSERT_TRUE(peer.SendRpc(NormalGunViewId, "UpgradeRequest", RpcTarget::MasterClient, 0, {start + 1}));
    Settle();
    EXPECT_EQ(turret.level, start + 1);
    EXPECT_EQ(PeerChecks::LoggedRefusals(), 0) << "asking is no offence";
}

TEST_F(CoopHeroTest, OnlyTheCurrentMasterSetsALevelAndOnlyOneStepAtATime) {
    DefenceTurret& turret = *client.FindView(NormalGunViewId)->GetComponent<DefenceTurret>();
    const int start = turret.level;
    // Not yet the master: the scripted player's level and diamonds change nothing.
    ASSERT_TRUE(peer.SendRpc(NormalGunViewId, "UpgradeSuccessful", RpcTarget::All, 0, {start + 1}));
    ASSERT_TRUE(peer.SendRpc(CoopDirectorViewId, "SetDiamondRpc", RpcTarget::All, 0, {77}));
    Settle();
    EXPECT_EQ(turret.level, start);
    EXPECT_NE(GameManager::totalDiamond, 77);

    // The master role passes to it: now a next level counts, a jump of levels, a lower one or a wild count do not.
    ASSERT_TRUE(client.SetMasterClient(*client.FindPlayer(2)));
    ASSERT_TRUE(StepUntil([&] { return !client.IsMasterClient(); }));
    PeerChecks::Reset();
    for (int level : {start + 5, start - 1, start + 1, start + 1})
        ASSERT_TRUE(peer.SendRpc(NormalGunViewId, "UpgradeSuccessful", RpcTarget::All, 0, {level}));
    ASSERT_TRUE(peer.SendRpc(CoopDirectorViewId, "SetDiamondRpc", RpcTarget::All, 0, {-3}));
    ASSERT_TRUE(peer.SendRpc(CoopDirectorViewId, "SetDiamondRpc", RpcTarget::All, 0, {77}));
    ASSERT_TRUE(StepUntil([&] { return GameManager::totalDiamond == 77; }));
    EXPECT_EQ(turret.level, start + 1) << "one step, once";
    EXPECT_EQ(PeerChecks::LoggedRefusals(), 1);
}

} // namespace
} // namespace bg::test
