// The arena's rules against a scripted bad player in a real room on a loopback room server: this test's client is
// the master with its hero, the scripted player has a hero of the other team, and every call it makes beyond what
// its own hero may do is refused.
#include "content/ArenaContent.hpp"
#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroTuning.hpp"
#include "level/CameraFollow.hpp"
#include "level/LevelTuning.hpp"
#include "menus/FlagController.hpp"
#include "menus/SelectMapController.hpp"
#include "menus/SystemLoseController.hpp"
#include "online/arena/ArenaBoxes.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaHud.hpp"
#include "online/arena/ArenaLoadout.hpp"
#include "online/arena/ArenaProtect.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/BoxWeapon.hpp"
#include "online/arena/CountryLookup.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/arena/PlayerPUN2.hpp"
#include "online/arena/TargetController.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Application.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Joystick.hpp"
#include "platform/ui/UiText.hpp"
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace bg::test {
namespace {

using namespace ArenaWire;

constexpr int PeerHeroId = 2001;

class ArenaPeersTest : public WorldTest {
protected:
    void SetUp() override {
        PeerChecks::Reset();
        // Nothing here asks the world's services: the country and the flags are on closed ports of loopback.
        CountryLookup::serviceUrl = "http://127.0.0.1:1/json";
        FlagController::FlagUrlPrefix = "http://127.0.0.1:1/flags/";
        harness.Load(std::string(ArenaScene));
        director = ArenaController::instance;
        ASSERT_NE(director, nullptr);
        ArenaController::modePlay = CoinMode;
        GameManager::userName = "ana";
        client.SetNickName("game");
        ASSERT_TRUE(director->Enter("127.0.0.1", server.Port(), TestGameVersion)) << client.StateName();
        ASSERT_TRUE(
            StepUntil([&] { return client.InRoom() && director->LocalHero() && director->LocalHero()->team >= 0; }));
        hero = director->LocalHero();
        ASSERT_TRUE(peer.ConnectTo(server.Port()));
        ASSERT_TRUE(peer.JoinRoom(ArenaController::MatchRoomName(CoinMode, 1)));
        ASSERT_TRUE(StepUntil([&] { return peer.InRoom() && director->TeamOfActor(2) != NoTeam; }));
        const int ids[] = {PeerHeroId, PeerHeroId + 1};
        ASSERT_TRUE(peer.SendInstantiate(ArenaHeroTemplate, ids, {3, 1, 0}, 0, 0, PlayerPUN::SpawnData()));
        ASSERT_TRUE(StepUntil([&] { return PlayerArena::Find(PeerHeroId) != nullptr; }));
        other = PlayerArena::Find(PeerHeroId);
        // The scripted player pays its fee as every player does.
        ASSERT_TRUE(peer.SendRpc(DirectorViewId, "PayEntryFee", RpcTarget::MasterClient, 0, {CoinMode}));
        ASSERT_TRUE(StepUntil([&] { return director->moneyTeamA + director->moneyTeamB == 2 * CoinFee; }));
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
    bool Send(int viewId, const std::string& method, const NetValues& args, RpcTarget target = RpcTarget::All) {
        return peer.SendRpc(viewId, method, target, 0, args);
    }

    RoomServerProcess server;
    RoomClient& client = RoomClient::Instance();
    RecordingPeer peer{"peer"};
    ArenaController* director = nullptr;
    PlayerArena* hero = nullptr;
    PlayerArena* other = nullptr;
};

TEST_F(ArenaPeersTest, TheMasterGivesTheTeamsAndTakesEachFeeOnce) {
    EXPECT_NE(hero->team, other->team) << "a newcomer joins the smaller team";
    EXPECT_EQ(other->team, director->TeamOfActor(2));
    const int myTeam = hero->team;
    const int peerTeam = other->team;

    // Another fee, a team of its own choosing, the pot and the end written by a player who is not the master.
    ASSERT_TRUE(Send(DirectorViewId, "PayEntryFee", {CoinMode}, RpcTarget::MasterClient));
    ASSERT_TRUE(Send(DirectorViewId, "AssignTeam", {2, myTeam}));
    ASSERT_TRUE(Send(PeerHeroId, "SetTeamCurrent", {myTeam}));
    ASSERT_TRUE(Send(FlagViewId, "CheckEndGame", {other->team}));
    // The pot's keys are the master's: a client will not write them (and the server refuses them, as its tests show).
    EXPECT_FALSE(peer.SetRoomProperties({{std::string(MoneyAKey), 9999}, {std::string(MoneyBKey), 9999}}));
    Settle();
    EXPECT_EQ(director->moneyTeamA + director->moneyTeamB, 2 * CoinFee) << "each fee once, and the pot the master's";
    EXPECT_EQ(director->TeamOfActor(2), peerTeam) << "a team is the master's to give";
    EXPECT_EQ(other->team, peerTeam);
    EXPECT_FALSE(director->Ended()) << "the end is the master's to send";
    EXPECT_GE(PeerChecks::LoggedRefusals(), 1);
}

TEST_F(ArenaPeersTest, AHitIsTakenFromItsAttackersOwnerOnceAndClampedToItsLoadout) {
    const float full = hero->HealthMaxPlayer;
    ASSERT_GT(full, 0);
    const int cap = other->HitCap();
    ASSERT_GT(cap, 0);
    struct Case {
        const char* why;
        int attacker;
        int hitNumber;
    };
    // Each a hit this client must not take: for a hero the sender does not own, for no hero, from its own side.
    for (const Case& c :
         {Case{"as this client's own hero", hero->View()->ViewID(), 1}, Case{"as no hero", PeerHeroId + 500, 1}}) {
        ASSERT_TRUE(Send(hero->View()->ViewID(), "getHit_Enemy", {1'000'000, c.attacker, 1.0f, 0, c.hitNumber}));
        Settle();
        EXPECT_EQ(hero->HealthMaxPlayer, full) << c.why;
    }

    // Its own hero's hit lands once, however often it comes, and no harder than that hero can strike.
    ASSERT_TRUE(Send(hero->View()->ViewID(), "getHit_Enemy", {1'000'000, PeerHeroId, 50.0f, 0, 7}));
    ASSERT_TRUE(StepUntil([&] { return hero->HealthMaxPlayer < full; }));
    const float once = hero->HealthMaxPlayer;
    EXPECT_GE(once, full - static_cast<float>(cap) * HeroTuning::spreadMax - 1) << "clamped to the loadout";
    for (int number : {7, 3}) {
        ASSERT_TRUE(Send(hero->View()->ViewID(), "getHit_Enemy", {1'000'000, PeerHeroId, 1.0f, 0, number}));
    }
    Settle();
    EXPECT_EQ(hero->HealthMaxPlayer, once) << "a hit's number lands once";
    EXPECT_FALSE(hero->isNga) << "a fall roll at the bottom does not knock down";
}

TEST_F(ArenaPeersTest, AKillIsCreditedOnceAndOnlyForAHeroThisClientsHeroFelled) {
    const auto death = [&](int attacker) {
        return NetValues{std::to_string(other->team), std::string("peer"), std::to_string(attacker)};
    };
    // A death nobody of this client caused, and rows of a kill the sender's team did not make.
    ASSERT_TRUE(peer.RaiseEvent(DeathEvent, death(hero->View()->ViewID())));
    ASSERT_TRUE(
        Send(DirectorViewId, "SetKillerWorld", {std::string("ana"), hero->team, std::string("x"), other->team}));
    ASSERT_TRUE(peer.RaiseEvent(DeathEvent, {std::string("junk")}));
    Settle();
    EXPECT_EQ(director->countKillArena, 0);
    EXPECT_TRUE(director->feed.empty());

    // This client's hero strikes the other hero down: one kill, one row, however often the death is told.
    while (!other->isDeath) {
        ASSERT_TRUE(hero->get_HitPlayerPVP(hero->HitCap(), *other));
        const float before = other->HealthMaxPlayer;
        ASSERT_TRUE(StepUntil([&] { return other->HealthMaxPlayer < before || other->isDeath; }));
    }
    EXPECT_EQ(other->lastAttacker, hero->View()->ViewID());
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(peer.RaiseEvent(DeathEvent, death(hero->View()->ViewID())));
    ASSERT_TRUE(StepUntil([&] { return !director->feed.empty(); }));
    Settle();
    EXPECT_EQ(director->countKillArena, 1);
    ASSERT_EQ(director->feed.size(), 1u);
    EXPECT_EQ(director->feed[0].killer, "ana");
    EXPECT_EQ(director->feed[0].killerTeam, hero->team);
    EXPECT_EQ(director->feed[0].victimTeam, other->team);
    // The row on screen: the names, each in its team's colour.
    ASSERT_EQ(director->contentListKiller->GetTransform().ChildCount(), 1);
    const LayerKill* row = director->contentListKiller->GetTransform().Child(0)->GetObject().GetComponent<LayerKill>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtKiller->text, "ana");
    EXPECT_EQ(row->txtKiller->GetColor(), LayerKill::TeamColor(hero->team));
    EXPECT_EQ(row->txtVictim->text, other->DisplayName());
    EXPECT_EQ(row->txtVictim->GetColor(), LayerKill::TeamColor(other->team));

    // A dead hero takes no more hits.
    const float dead = other->HealthMaxPlayer;
    EXPECT_FALSE(hero->get_HitPlayerPVP(hero->HitCap(), *other));
    EXPECT_EQ(other->HealthMaxPlayer, dead);
}

// The kill combo: counted on the killer's client for each death its hero caused, a run of kills within the window
// counting up and showing its notice, a kill after the window starting again; a death the peer may not tell, none.
TEST_F(ArenaPeersTest, AKillComboCountsARunOfKillsWithinItsWindow) {
    const auto death = [&] {
        return NetValues{std::to_string(other->team), std::string("peer"), std::to_string(hero->View()->ViewID())};
    };
    const auto kill = [&] {
        while (!other->isDeath) {
            ASSERT_TRUE(hero->get_HitPlayerPVP(hero->HitCap(), *other));
            const float before = other->HealthMaxPlayer;
            ASSERT_TRUE(StepUntil([&] { return other->HealthMaxPlayer < before || other->isDeath; }));
        }
        const int kills = director->countKillArena;
        ASSERT_TRUE(peer.RaiseEvent(DeathEvent, death()));
        ASSERT_TRUE(StepUntil([&] { return director->countKillArena > kills; }));
        // The peer's hero comes back, as its owner says.
        const int life = other->life;
        ASSERT_TRUE(Send(PeerHeroId, "RefreshData", {other->team, 1.0f}));
        ASSERT_TRUE(StepUntil([&] { return other->life > life; }));
    };
    SceneObject& notice = director->_arenaCombo->GetObject();
    // Told of a death its hero did not cause: no kill, no combo.
    ASSERT_TRUE(peer.RaiseEvent(DeathEvent, death()));
    Settle();
    EXPECT_EQ(hero->comboTimes, PlayerArena::ComboStart);
    EXPECT_GT(PeerChecks::LoggedRefusals(), 0);

    ASSERT_NO_FATAL_FAILURE(kill());
    EXPECT_EQ(hero->comboTimes, 1);
    EXPECT_FALSE(notice.ActiveSelf()) << "one kill is no streak";
    ASSERT_NO_FATAL_FAILURE(kill());
    EXPECT_EQ(hero->comboTimes, 2);
    EXPECT_TRUE(notice.ActiveSelf()) << "the double kill's notice";
    EXPECT_EQ(other->comboTimes, PlayerArena::ComboStart) << "the victim counts nothing";
    // The window runs out: the next kill is the first of a new run.
    for (int i = 0; i < 40 && hero->comboTimes != PlayerArena::ComboStart; ++i)
        harness.StepSeconds(PlayerArena::ComboSeconds / 20);
    EXPECT_EQ(hero->comboTimes, PlayerArena::ComboStart);
    ASSERT_NO_FATAL_FAILURE(kill());
    EXPECT_EQ(hero->comboTimes, 1);
    EXPECT_EQ(director->countKillArena, 3);
}

// The hero's own buttons in the arena scene: bound to the local hero, the gun button dimmed until a gun is taken, the
// skills relayed to the other client, the shot striking the other client's hero.
TEST_F(ArenaPeersTest, TheGunAndSkillButtonsActOnTheLocalHeroAndReachTheOtherClient) {
    using namespace ArenaLoadout;
    ASSERT_EQ(hero->btnGun.Get(), director->btnGun.Get());
    for (std::size_t slot = 0; slot < hero->allSkill.size(); ++slot)
        EXPECT_EQ(hero->allSkill[slot].Get(), director->allSkill[slot].Get());
    EXPECT_EQ(hero->combo.Get(), director->combo.Get());
    EXPECT_EQ(other->btnGun.Get(), nullptr) << "the peer's hero has none of this client's buttons";
    const auto gunLive = [&] { return director->btnGun->GetComponent<Collider2D>()->Enabled(); };
    EXPECT_FALSE(gunLive()) << "the start loadout has no gun to fire";
    const auto change = [&](int type, int id) {
        const int changes = hero->loadoutChanges;
        hero->ChangeWeapon(type, id);
        return StepUntil([&] { return hero->loadoutChanges > changes; });
    };
    ASSERT_TRUE(change(WeaponCode, 3));
    ASSERT_TRUE(change(GunCode, 2));
    EXPECT_TRUE(gunLive());

    // Each skill button: the local hero takes the skill; the second and third reach the other client.
    struct SkillCase {
        const char* button;
        bool PlayerController::*flag;
        const char* relayed;
    };
    const SkillCase skills[] = {
        {"arena skill 1", &PlayerController::isSkill1, nullptr},
        {"arena skill 2", &PlayerController::isSkill2, "OnclickSkill2Rpc"},
        {"arena skill 3", &PlayerController::isSkill3, "OnclickSkill3Rpc"},
    };
    for (const SkillCase& skill : skills) {
        SCOPED_TRACE(skill.button);
        hero->CheckFinish();
        harness.Press(skill.button);
        EXPECT_TRUE(StepUntil([&] { return hero->*skill.flag; }));
        if (skill.relayed) {
            EXPECT_TRUE(PumpUntil({&peer}, [&] {
                return std::ranges::any_of(peer.rpcs, [&](const auto& rpc) {
                    return rpc.method == skill.relayed && rpc.viewId == hero->View()->ViewID();
                });
            }));
        }
        for (int i = 0; i < 120 && (hero->isSkill1 || hero->isSkill2 || hero->isSkill3); ++i)
            harness.Step();
    }

    // The gun, beside the peer's hero and facing it: a round is spent, the peer's hero is struck on its own client.
    hero->CheckFinish();
    Vector3 place = other->GetTransform().Position();
    place.x -= 0.6f;
    hero->GetTransform().SetPosition(place);
    hero->isright = true;
    hero->FlipPlayer();
    const int rounds = hero->countBullet;
    const auto struck = [&] {
        return std::ranges::any_of(
            peer.rpcs, [](const auto& rpc) { return rpc.method == "getHit_Enemy" && rpc.viewId == PeerHeroId; });
    };
    for (int i = 0; i < 20 && !struck(); ++i) {
        harness.Press("arena gun");
        StepUntil([&] { return struck(); });
    }
    EXPECT_LT(hero->countBullet, rounds);
    EXPECT_TRUE(struck());
}

// A lost match: the lose dialog with the kills, nothing paid, the hero's controls gone; its way home leaves the room.
TEST_F(ArenaPeersTest, ALostMatchOpensTheLoseDialogAndItsWayHomeLeavesTheRoom) {
    director->countKillArena = 2;
    const int coins = GameManager::totalCoin;
    director->EndMatch(other->team);
    ASSERT_TRUE(StepUntil([&] { return harness.GetWorld().FindObjectOfType<SystemLoseController>() != nullptr; }));
    Settle();
    SystemLoseController& dialog = *harness.GetWorld().FindObjectOfType<SystemLoseController>();
    EXPECT_EQ(director->result, -1);
    EXPECT_EQ(dialog.countKillE, 2);
    EXPECT_EQ(GameManager::totalCoin, coins);
    EXPECT_FALSE(director->heroControls->ActiveSelf());
    EXPECT_FALSE(director->_resultPanel->ActiveSelf()) << "the dialog, not the plain panel";
    dialog.OnclickHome();
    EXPECT_TRUE(
        StepUntil([&] { return ArenaController::instance == nullptr && client.State() == ClientState::Disconnected; }));
}

TEST_F(ArenaPeersTest, TheLocalHerosStrikeHitsAHeroOfTheOtherTeamInFrontOfIt) {
    const float full = other->HealthMaxPlayer;
    Vector3 at = hero->GetTransform().Position();
    other->GetTransform().SetPosition({at.x + (hero->isright ? 0.5f : -0.5f), at.y, at.z});
    ASSERT_TRUE(StepUntil([&] {
        if (!hero->isAttack) hero->OnclickAttack();
        return other->HealthMaxPlayer < full;
    }));
    EXPECT_EQ(other->lastAttacker, hero->View()->ViewID());
    EXPECT_GE(other->HealthMaxPlayer, full - static_cast<float>(hero->HitCap()) * HeroTuning::spreadMax - 1);
}

TEST_F(ArenaPeersTest, APausedMasterHandsItsRoleToTheNextPlayer) {
    ASSERT_TRUE(client.IsMasterClient());
    // As the window raises it when it is minimised or sent to the background.
    Application::onPause.Raise();
    ASSERT_TRUE(StepUntil([&] { return !client.IsMasterClient() && peer.IsMasterClient(); }));
}

TEST_F(ArenaPeersTest, TheMasterKeepsTheTaggedPlayerTheSameEverywhere) {
    // Alone at first, this client tagged itself; the newcomer was told so.
    EXPECT_EQ(ArenaController::playerWhoIsIt, 1);
    ASSERT_TRUE(PumpUntil({&peer}, [&] {
        for (const auto& rpc : peer.rpcs)
            if (rpc.method == "TaggedPlayer" && rpc.args == NetValues{1}) return true;
        return false;
    }));
    // Only the master tags.
    ASSERT_TRUE(Send(DirectorViewId, "TaggedPlayer", {2}));
    Settle();
    EXPECT_EQ(ArenaController::playerWhoIsIt, 1);
    director->TagPlayer(2);
    ASSERT_TRUE(StepUntil([] { return ArenaController::playerWhoIsIt == 2; }));
    // The tagged player leaves: the master tags itself.
    ASSERT_TRUE(peer.LeaveRoom());
    ASSERT_TRUE(StepUntil([] { return ArenaController::playerWhoIsIt == 1; }));
}

TEST_F(ArenaPeersTest, TheOwnersCopyAsksTheCountryAndEveryCopyShowsItsPlayersFlag) {
    // The answers the country service may give.
    struct Answer {
        const char* reply;
        std::optional<std::string> country;
    };
    for (const Answer& a : {Answer{R"({"countryCode":"FR"})", "FR"}, Answer{R"({"countryCode":"FRA"})", {}},
                            Answer{R"({"country":"FR"})", {}}, Answer{"<html>no</html>", {}}, Answer{R"(["FR"])", {}}})
        EXPECT_EQ(CountryLookup::CountryOf(a.reply), a.country) << a.reply;

    httplib::Server service;
    service.Get("/json", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"countryCode":"FR","city":"Lyon"})", "application/json");
    });
    service.set_keep_alive_max_count(1);
    const int port = service.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { service.listen_after_bind(); });
    CountryLookup::serviceUrl = "http://127.0.0.1:" + std::to_string(port) + "/json";
    // A lookup of its own, as the hero's template gives every hero: this client's hero asks and tells everyone.
    hero->GetObject().AddComponent<CountryLookup>().hero = hero;
    const bool told = PumpUntil({&peer}, [&] {
        harness.Step();
        for (const auto& rpc : peer.rpcs)
            if (rpc.method == "SetCountry" && rpc.args == NetValues{std::string("FR")}) return true;
        return false;
    });
    service.stop();
    serving.join();
    ASSERT_TRUE(told);
    ASSERT_TRUE(StepUntil([] { return GameManager::countryCode == "FR"; }));
    EXPECT_EQ(hero->GetObject().GetComponent<FlagController>()->nameFlag, *FlagController::PictureOf("FR"));
    // The other player's country shows on its hero, and is not taken for this client's.
    ASSERT_TRUE(Send(PeerHeroId, "SetCountry", {std::string("DE")}));
    ASSERT_TRUE(StepUntil([&] {
        return other->GetObject().GetComponent<FlagController>()->nameFlag == *FlagController::PictureOf("DE");
    }));
    EXPECT_EQ(GameManager::countryCode, "FR");
}

TEST_F(ArenaPeersTest, ALostConnectionLeavesTheArenaForTheHub) {
    // The hub asks a closed port on loopback for the arena's configuration, as in the hub's tests.
    SelectMapController::arenaConfigAddressOverride = "http://127.0.0.1:1/arena.txt";
    server.Process().Kill();
    const bool left = StepUntil([&] { return ArenaController::instance == nullptr; });
    const std::string scene = harness.GetWorld().SceneName();
    SelectMapController::arenaConfigAddressOverride.clear();
    ASSERT_TRUE(left);
    EXPECT_EQ(scene, LevelTuning::MenuScene);
}

TEST_F(ArenaPeersTest, EmotesAndRespawnsComeFromTheHerosOwnerOnly) {
    ASSERT_TRUE(Send(hero->View()->ViewID(), "ShowNetEmo", {3}));
    ASSERT_TRUE(Send(PeerHeroId, "ShowNetEmo", {EmoteCount}));
    ASSERT_TRUE(Send(hero->View()->ViewID(), "RefreshData", {hero->team, 1.0f}));
    Settle();
    EXPECT_EQ(hero->shownEmote, -1);
    EXPECT_EQ(other->shownEmote, -1) << "no such emote";
    EXPECT_EQ(hero->life, 0);
    ASSERT_TRUE(Send(PeerHeroId, "ShowNetEmo", {4}));
    ASSERT_TRUE(StepUntil([&] { return other->shownEmote == 4; }));
    director->MakeEmo(2);
    ASSERT_TRUE(StepUntil([&] { return hero->shownEmote == 2; }));

    // The panel: open, then an emote's button shows its face over the hero on every copy and closes the panel.
    director->ShowEmotion();
    ASSERT_TRUE(director->isShowEmo);
    EmotionControl& button = *director->_listIcon.at(5).Get();
    for (int i = 0; i < 30; ++i)
        harness.Step();
    const auto at = [&](Vector3 where) {
        const Vector3 now = button.GetTransform().LocalPosition();
        return std::abs(now.x - where.x) < 0.01f && std::abs(now.y - where.y) < 0.01f;
    };
    EXPECT_TRUE(at(EmotionControl::Slot(5)));
    button.MakeEmo();
    EXPECT_FALSE(director->isShowEmo);
    ASSERT_TRUE(StepUntil([&] { return hero->shownEmote == 5; }));
    harness.Step();
    const TextMesh* face = hero->GetObject().GetComponentInChildren<EmoteBubble>()->face.Get();
    EXPECT_EQ(face->text, ArenaHudTuning::Faces[5]);
    // Toggled twice at once: the way out is cut short and the buttons go back to rest.
    director->ShowEmotion();
    director->ShowEmotion();
    EXPECT_TRUE(at(EmotionControl::Slot(5)));
    for (int i = 0; i < 30; ++i)
        harness.Step();
    EXPECT_TRUE(at(ArenaHudTuning::Rest));
}

TEST_F(ArenaPeersTest, TheControlsActOnTheLocalHeroAndTheStickWaitsForFullTeams) {
    harness.Press("arena attack");
    ASSERT_TRUE(StepUntil([&] { return hero->isAttack; })) << "the attack button strikes";
    const float x = hero->GetTransform().Position().x;
    harness.Find("arena joystick")->GetComponent<Joystick>()->Hold({1, 0});
    Settle();
    EXPECT_FLOAT_EQ(hero->GetTransform().Position().x, x) << "one player a team: the match has not started";
}

TEST_F(ArenaPeersTest, TheDisplayShowsTheTeamsTheClocksAndTheWait) {
    // One player in each team: one slot of each row taken, and the match waits for both teams to fill.
    harness.Step();
    const auto taken = [](const auto& row, Color colour) {
        int count = 0;
        for (const auto& slot : row)
            count += slot->GetColor() == colour;
        return count;
    };
    EXPECT_EQ(taken(director->team1Players, ArenaHudTuning::RedSlot), 1);
    EXPECT_EQ(taken(director->team2Players, ArenaHudTuning::BlueSlot), 1);
    EXPECT_TRUE(director->_waitTxt->ActiveSelf());
    // Each hero's name in its team's colour.
    EXPECT_EQ(hero->txtPlayerName->GetColor(), LayerKill::TeamColor(hero->team));
    EXPECT_EQ(other->txtPlayerName->GetColor(), LayerKill::TeamColor(other->team));
    // The camera follows this client's hero.
    ASSERT_EQ(director->cameraFL.size(), 1u);
    EXPECT_EQ(director->cameraFL[0]->Player.Get(), &hero->GetObject());
    // The whole match on the clock until it starts; seconds with no leading zero.
    EXPECT_EQ(director->timeArenaTxt->text, "3:0");
    EXPECT_EQ(ArenaController::ClockText(1, 5), "1:5");
    // Only the holder's clock shows.
    struct Case {
        int holder;
        bool red;
        bool blue;
    };
    for (const Case& c :
         {Case{FlagCodeOf(Blue), false, true}, Case{FlagCodeOf(Red), true, false}, Case{0, false, false}}) {
        director->SetTimeTeam(65.5f, c.holder);
        harness.Step();
        EXPECT_EQ(director->_timeTeamRed->GetObject().ActiveSelf(), c.red) << c.holder;
        EXPECT_EQ(director->_timeTeamBlue->GetObject().ActiveSelf(), c.blue) << c.holder;
        if (c.holder != 0) {
            EXPECT_EQ((c.red ? director->_timeTeamRed : director->_timeTeamBlue)->text, "1:5");
        }
    }
}

// What the arena hero does otherwise than the offline hero, each rule on this client's own hero in the room.
TEST_F(ArenaPeersTest, TheArenaHerosRulesThatDifferFromTheOfflineHero) {
    using namespace ArenaLoadout;
    const auto change = [&](int type, int id) {
        const int changes = hero->loadoutChanges;
        hero->ChangeWeapon(type, id);
        return StepUntil([&] { return hero->loadoutChanges > changes; });
    };
    struct Rule {
        const char* rule;
        std::function<void()> check;
    };
    const Rule rules[] = {
        {"its numbers come from the arena tables at one column, whatever the saved levels, with no level term",
         [&] {
             GameManager::levelPlayer = 90;
             std::fill(GameManager::levelWeapon.begin(), GameManager::levelWeapon.end(), 20);
             hero->SetDataPlayer();
             // Base 20 + skin 0's 10 + weapon 0's 40; gun 0's 25; health 1000 + skin 0's 60.
             EXPECT_EQ(hero->damagePlayerWp, 70);
             EXPECT_EQ(hero->damagePlayerGun, 55);
             EXPECT_EQ(hero->HealthMaxPlayer, 1060.0f);
             EXPECT_EQ(hero->currentHealth, 1060.0f);
             EXPECT_EQ(hero->dodge, 0);
         }},
        {"the ammunition tick adds no round",
         [&] {
             hero->countBullet = 0;
             hero->TinhBullet();
             EXPECT_EQ(hero->countBullet, 0);
         }},
        {"a gun change comes with a full magazine, its own tick, and ends the starting loadout",
         [&] {
             hero->countBullet = 0;
             ASSERT_TRUE(change(GunCode, 2));
             EXPECT_EQ(hero->idGun, 2);
             EXPECT_EQ(hero->countBullet, static_cast<int>(hero->maxBulletGun));
             EXPECT_EQ(hero->cdGun, GunTick(2));
             EXPECT_FALSE(hero->isFirst);
             // Gun 2 doubles: (30 + 33) x 2.
             EXPECT_EQ(hero->damagePlayerGun, 126);
         }},
        {"a skin change heals to the new skin's full health and leaves the damages until the next weapon",
         [&] {
             hero->HealthMaxPlayer -= 100;
             const int melee = hero->damagePlayerWp;
             ASSERT_TRUE(change(SkinCode, 3));
             EXPECT_EQ(hero->damagePlayerWp, melee);
             EXPECT_EQ(hero->HealthMaxPlayer, hero->currentHealth);
             EXPECT_EQ(hero->currentHealth, MaxHealth(Data::hpSkinArena.At(3, Column), hero->percentHp));
             EXPECT_GT(hero->percentHp, 0.0f) << "skin 3's special is health";
         }},
        {"a skin without a special bonus keeps the bonus of the one before",
         [&] {
             const float bonus = hero->percentHp;
             ASSERT_TRUE(change(SkinCode, 1));
             EXPECT_EQ(hero->percentHp, bonus);
         }},
        {"a change names an item of the arena or changes nothing",
         [&] {
             const int gun = hero->idGun;
             const int changes = hero->loadoutChanges;
             hero->ChangeWeapon(GunCode, GunEnd);
             hero->ChangeWeapon(7, 0);
             Settle();
             EXPECT_EQ(hero->idGun, gun);
             EXPECT_EQ(hero->loadoutChanges, changes);
         }},
        {"a fallen hero does not move for the stick",
         [&] {
             hero->isDeath = true;
             const int run = hero->Run;
             hero->OnMoveJoy({1, 0});
             hero->OnMoveJoy({-1, 0});
             EXPECT_EQ(hero->Run, run);
             hero->isDeath = false;
         }},
        {"a new life starts with the arena's starting loadout, not the one it fell with",
         [&] {
             ASSERT_TRUE(change(GunCode, 4));
             const int life = hero->life;
             for (int number = 100; !hero->isDeath && number < 200; ++number) {
                 ASSERT_TRUE(Send(hero->View()->ViewID(), "getHit_Enemy", {1'000'000, PeerHeroId, 1.0f, 0, number}));
                 const float before = hero->HealthMaxPlayer;
                 ASSERT_TRUE(StepUntil([&] { return hero->HealthMaxPlayer < before || hero->isDeath; }));
             }
             ASSERT_TRUE(StepUntil([&] { return hero->life > life; }));
             EXPECT_EQ(hero->idGun, StartGun);
             EXPECT_EQ(hero->skinIDLocal, StartSkin);
             EXPECT_TRUE(hero->isFirst);
             EXPECT_EQ(hero->HealthMaxPlayer, hero->currentHealth);
         }},
        {"its own team's zone shelters it nearer than the radius, not at it; the other team's zone never",
         [&] {
             const float zone = client.FindView(ZoneViewId[hero->team])->GetTransform().Position().x;
             const float away = client.FindView(ZoneViewId[1 - hero->team])->GetTransform().Position().x;
             const auto standAt = [&](float x) {
                 Vector3 at = hero->GetTransform().Position();
                 at.x = x;
                 hero->GetTransform().SetPosition(at);
                 Settle();
                 return hero->isMotal;
             };
             // Towards the middle of the arena: behind the zone the hero's ground ends.
             const float inwards = zone < 0 ? 1.0f : -1.0f;
             EXPECT_TRUE(standAt(zone + inwards * ArenaProtect::Radius * 0.9f));
             EXPECT_FALSE(standAt(zone + inwards * ArenaProtect::Radius));
             EXPECT_FALSE(standAt(away));
         }},
        {"the health button spends no potion and heals nobody",
         [&] {
             GameManager::totalHP = 3;
             hero->HealthMaxPlayer = hero->currentHealth - 100;
             const float hurt = hero->HealthMaxPlayer;
             harness.Press("arena heal");
             EXPECT_EQ(GameManager::totalHP, 3);
             EXPECT_EQ(hero->HealthMaxPlayer, hurt);
             hero->HealthMaxPlayer = hero->currentHealth;
         }},
        {"a level-up gives the arena's base health and the skin's, whatever the player's level",
         [&] {
             GameManager::levelPlayer = 90;
             const int points = GameManager::totalPoint;
             hero->HealthMaxPlayer = 1;
             hero->LevelUp();
             EXPECT_EQ(hero->currentHealth, BaseHealth + hero->healthSkin);
             EXPECT_EQ(hero->HealthMaxPlayer, hero->currentHealth);
             EXPECT_EQ(GameManager::totalPoint, points);
         }},
        {"a burn strikes a share of the full health, with no talent cut, and credits nobody",
         [&] {
             std::fill(GameManager::levelTalentDef.begin(), GameManager::levelTalentDef.end(), 20);
             hero->lastAttacker = PeerHeroId;
             const float before = hero->HealthMaxPlayer;
             hero->Fire();
             const float lost = before - hero->HealthMaxPlayer;
             const float share = std::trunc(hero->currentHealth / HeroTuning::burnDivisor);
             EXPECT_GE(lost, std::trunc(share * HeroTuning::spreadMin));
             EXPECT_LE(lost, share * HeroTuning::spreadMax);
             EXPECT_EQ(hero->lastAttacker, PlayerArena::BurnAttacker);
             hero->End();
             hero->CancelInvoke(&PlayerController::Firerun);
             hero->HealthMaxPlayer = hero->currentHealth;
         }},
        {"only the local hero has a camera to shake",
         [&] {
             EXPECT_EQ(hero->CMR.Get(), director->cameraFL.front().Get());
             EXPECT_EQ(other->CMR.Get(), nullptr);
         }},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.rule);
        rule.check();
    }
}

// The boxes and the loadout against the scripted player: a box is the master's to fill, a hero's loadout its
// owner's to change, and only with items the arena has.
TEST_F(ArenaPeersTest, BoxesAndLoadoutsChangeOnlyAsTheirOwnersSay) {
    using namespace ArenaLoadout;
    BoxWeapon* box = ArenaBoxes::instance->SpawnBox(GunCode, 1, {20, 0, 0});
    ASSERT_NE(box, nullptr);
    const int boxView = box->GetComponent<NetworkView>()->ViewID();
    ASSERT_TRUE(StepUntil([&] { return box->type == GunCode && box->indexWeapon == 1; }));

    // A box filled by a player who is not the master; a box filled by the master with what the arena has not.
    ASSERT_TRUE(Send(boxView, "ChangeTypeBox", {SkinCode, 3}));
    // A loadout change for a hero the sender does not own, and for its own hero with no such item.
    ASSERT_TRUE(Send(hero->View()->ViewID(), "FixWeapon", {WeaponCode, 5}));
    for (const auto& [type, id] : {std::pair{GunCode, GunEnd}, {WeaponCode, -1}, {SkinCode, 99}, {7, 0}})
        ASSERT_TRUE(Send(PeerHeroId, "FixWeapon", {type, id}));
    // A skill cast for this client's hero.
    ASSERT_TRUE(Send(hero->View()->ViewID(), "OnclickSkill2Rpc", {false}));
    // The zones' team, streamed by a player who does not own them.
    SendIntStream(peer, ZoneViewId[0], {1});
    Settle();
    EXPECT_EQ(box->type, GunCode);
    EXPECT_EQ(box->indexWeapon, 1);
    EXPECT_EQ(hero->idWp, StartWeapon);
    EXPECT_EQ(other->idGun, StartGun);
    EXPECT_EQ(other->idWp, StartWeapon);
    EXPECT_EQ(other->skinIDLocal, StartSkin);
    EXPECT_FALSE(hero->isSkill2);
    EXPECT_EQ(client.FindView(ZoneViewId[0])->GetComponent<ArenaProtect>()->_type, Red);

    // Its own hero, with a gun the arena has: every copy takes it.
    ASSERT_TRUE(Send(PeerHeroId, "FixWeapon", {GunCode, 3}));
    ASSERT_TRUE(StepUntil([&] { return other->idGun == 3; }));
    EXPECT_FALSE(other->isFirst);

    // The scripted player takes the box: this client's hero gets nothing, and the master takes the box away.
    const int gun = hero->idGun;
    ASSERT_TRUE(peer.SendPickup(boxView));
    ASSERT_TRUE(StepUntil([&] { return client.FindView(boxView) == nullptr; }));
    Settle();
    EXPECT_EQ(hero->idGun, gun);
}

// The twin hero: its strikes reach the arena's heroes of the other team, and nothing of the arena finds it.
TEST_F(ArenaPeersTest, TheTwinStrikesTheArenasHeroesAndNothingFindsIt) {
    Templates::Register("test/arena-twin", BuildArenaTwin);
    SceneObject* made = client.Instantiate("test/arena-twin", hero->GetTransform().Position());
    ASSERT_NE(made, nullptr);
    auto* twin = made->GetComponent<PlayerPUN2>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->btnGun.Get(), nullptr) << "a twin takes none of the player's buttons";
    EXPECT_EQ(hero->btnGun.Get(), director->btnGun.Get());
    twin->SetTeam(hero->team);
    const int ids[] = {PeerHeroId + 10, PeerHeroId + 11};
    ASSERT_TRUE(peer.SendInstantiate("test/arena-twin", ids, {3, 1, 0}, 0, 0, PlayerPUN::SpawnData()));
    ASSERT_TRUE(StepUntil([&] { return PlayerArena::Find(PeerHeroId + 10) != nullptr && twin->team == hero->team; }));
    PlayerArena& peerTwin = *PlayerArena::Find(PeerHeroId + 10);
    EXPECT_EQ(peerTwin.team, other->team);
    for (const PlayerArena* listed : PlayerArena::All())
        EXPECT_TRUE(listed != twin && listed != &peerTwin) << "the twins are not among the arena's heroes";
    EXPECT_EQ(director->LocalHero(), hero);

    // This client's twin strikes the scripted player's hero, and the hit lands as any hero's.
    const float full = other->HealthMaxPlayer;
    ASSERT_TRUE(twin->get_HitPlayerPVP(twin->HitCap(), *other));
    ASSERT_TRUE(StepUntil([&] { return other->HealthMaxPlayer < full; }));

    // A blast of this client's hero around the scripted player's hero and its twin finds the hero alone.
    const Vector3 at{1, 1, 0};
    other->GetTransform().SetPosition(at);
    peerTwin.GetTransform().SetPosition(at);
    const float before = other->HealthMaxPlayer;
    const float twinHealth = peerTwin.HealthMaxPlayer;
    hero->StrikeHeroesNear(at.x, 2, 0, 100);
    ASSERT_TRUE(StepUntil([&] { return other->HealthMaxPlayer < before || other->isDeath; }));
    Settle();
    EXPECT_EQ(peerTwin.HealthMaxPlayer, twinHealth);

    // Its own team's zone leaves it as it is.
    const float zone = client.FindView(ZoneViewId[twin->team])->GetTransform().Position().x;
    twin->GetTransform().SetPosition({zone, 1, 0});
    Settle();
    EXPECT_FALSE(twin->isMotal);
}

} // namespace
} // namespace bg::test
