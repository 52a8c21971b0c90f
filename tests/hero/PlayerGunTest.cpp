/*
 * Covers the hero's guns from the magazine to the shot: the refill tick and its gauge, the charge
 * bar, the hold and release of charge, beam and music guns, and the template, muzzle, push, damage
 * and cost of each shot. Armed() places the hero with a gun, and GunDrawn() brings it into the
 * hand where a test goes through the buttons. From there OnclickGun starts a shot or a hold, Gun6
 * is the release, and the shot itself comes at a keyframe of the animation, so those tests step
 * frames before they count. Other tests call the ShowBullet methods directly.
 */
#include "content/HeroContent.hpp"
#include "content/SoundPlayer.hpp"
#include "core/GameManager.hpp"
#include "hero/CompleteAnim.hpp"
#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"
#include "level/BulletController.hpp"
#include "level/BulletKinds.hpp"
#include "level/BulletTuning.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/ParticleEmitter.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace bg {
namespace {

using G = GameManager;
using namespace HeroTuning;
using namespace HeroItems;
namespace Res = BulletTuning::Resources;

class PlayerGunTest : public test::HeroTest {
protected:
    /// The hero with gun `gun`, bullets in hand and a sound player to ask.
    PlayerController& Armed(int gun) {
        // Set before the hero is placed, since the hero takes its gun from the global state at
        // set-up.
        G::idGun = gun;
        PlayerController& hero = PlaceHero();
        Instantiate(SoundPlayerTemplate, {});
        hero.countBullet = 5;
        return hero;
    }
    float HeroX() { return Hero().GetTransform().Position().x; }
    /// The hero holds its gun, drawn and at rest.
    void GunDrawn() {
        // The swap is made without the gun button, so no shot or hold begins. The function returns
        // void because ASSERT_TRUE can only be used in such a function.
        PlayerController& hero = Hero();
        hero.isGun = true;
        hero.ChangeSDA();
        ASSERT_TRUE(StepUntilAtRest(2));
    }
    /// Steps until `done`, for at most `seconds`.
    template <class Done>
    void StepUntil(Done done, float seconds) {
        // The condition is tested before each step, so nothing is stepped when it already holds.
        // Running out of time is not reported; callers check the result themselves.
        for (float t = 0; t < seconds && !done(); t += World::HeadlessFrameSeconds)
            harness.Step();
    }
};

// --- the magazine and the gauge ------------------------------------------------------------------------------------

TEST_F(PlayerGunTest, TheRefillTickAddsBelowTheMagazineOnlyAndAlwaysRedrawsAndGoesOn) {
    PlayerController& hero = Armed(pistolGunId);
    hero.maxBulletGun = 16;
    hero.countBullet = 16;
    // Long enough for a tick with the magazine full, which must add nothing and yet leave the next
    // tick scheduled.
    harness.StepSeconds(firstAmmoTickDelay + hero.cdGun);
    EXPECT_EQ(hero.countBullet, 16);
    EXPECT_TRUE(hero.IsInvoking(&PlayerController::TinhBullet));
    hero.countBullet = 0;
    StepUntil([&] { return hero.countBullet > 0; }, hero.cdGun + 0.1f);
    EXPECT_EQ(hero.countBullet, ammoRefillStep);
    EXPECT_FALSE(hero.bulletGunAll[0]->ActiveSelf()) << "one bullet in sixteen lights nothing";
    // Three more ticks take the count from one to four; a quarter full is enough for the first
    // segment.
    StepUntil([&] { return hero.countBullet >= 4; }, hero.cdGun * 3 + 0.1f);
    EXPECT_EQ(hero.countBullet, 4);
    EXPECT_TRUE(hero.bulletGunAll[0]->ActiveSelf());
}

// A bullet count out of a magazine of 16, and how many segments must light for it.
struct GaugeCase {
    const char* name;
    int count;
    int lit;
};

class GaugeTest : public PlayerGunTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeTest, TheFillRatioPicksTheBand) {
    const GaugeCase& c = GetParam();
    PlayerController& hero = Armed(pistolGunId);
    hero.maxBulletGun = 16;
    // A segment past the gauge's count is never touched.
    SceneObject& extra = harness.GetWorld().CreateObject("extra");
    // It starts active, so a gauge that ran over the whole vector instead of its own segment count
    // would switch it off.
    hero.bulletGunAll.emplace_back(extra);
    hero.countBullet = c.count;
    hero.Checkbangdan();
    int lit = 0;
    for (int i = 0; i < gaugeSegmentCount; ++i) {
        const bool on = hero.bulletGunAll[static_cast<std::size_t>(i)]->ActiveSelf();
        // Lit segments are the first ones without a gap, so the index alone tells the expected
        // state.
        EXPECT_EQ(on, i < c.lit) << i;
        lit += on ? 1 : 0;
    }
    EXPECT_EQ(lit, c.lit);
    EXPECT_TRUE(extra.ActiveSelf());
}

// A fill exactly on a threshold belongs to the band below it: 15 of 16 is 0.9375 and lights seven,
// 1 of 16 is 0.0625 and lights none. Sixteenths are exact in binary, so these cases really land on
// the thresholds. More bullets than the magazine holds count as full.
INSTANTIATE_TEST_SUITE_P(Bands, GaugeTest,
                         ::testing::Values(GaugeCase{"Full", 16, 8}, GaugeCase{"OverFull", 20, 8},
                                           GaugeCase{"OnTheSecondThresholdFallsBelow", 15, 7},
                                           GaugeCase{"OnTheFifthThreshold", 12, 6}, GaugeCase{"TwoSixteenths", 2, 1},
                                           GaugeCase{"OnTheLastThreshold", 1, 0}, GaugeCase{"Empty", 0, 0}),
                         test::CaseName{});

// --- the charge and the release ------------------------------------------------------------------------------------

TEST_F(PlayerGunTest, TheChargeFillsTheBarOnlyForTheChargeGunAndStopsFull) {
    PlayerController& hero = Armed(musicGunId);
    const Rect rest = hero.clipPowerGun6->ClipRect();
    hero.isFocus = true;
    harness.Step(3);
    // The time runs for any held gun here; only the bar is kept for the charge gun.
    EXPECT_GT(hero.crrTime, crrTimeStart);
    EXPECT_EQ(hero.clipPowerGun6->ClipRect().x, rest.x);

    // The hero's own idGun is changed, not the global one, which was read when the hero was
    // placed.
    hero.idGun = chargeGunId;
    hero.crrTime = chargeBarFullTime / 2;
    harness.Step();
    // The step has moved crrTime on from half, so the expected place is worked out from its
    // present value.
    EXPECT_NEAR(hero.clipPowerGun6->ClipRect().x, chargeBarOrigin + hero.crrTime / chargeBarScale, 1e-5f);
    hero.crrTime = chargeBarFullTime * 3;
    harness.Step();
    // Only the bar stops at full; the time behind it goes on growing.
    EXPECT_GT(hero.crrTime, chargeBarFullTime * 3);
    EXPECT_EQ(hero.clipPowerGun6->ClipRect().x, chargeBarFullRect[0]);
}

TEST_F(PlayerGunTest, AShortPressFiresNothingAndQuickReleasesPushTheResetBack) {
    PlayerController& hero = Armed(chargeGunId);
    // isGun is still false here, so the release must leave without scheduling the reset.
    hero.Gun6();
    EXPECT_FALSE(hero.IsInvoking(&PlayerController::EndTime)) << "a release in melee mode does nothing";
    hero.isGun = true;
    hero.isFocus = true;
    // Half the time a shot needs: the release ends the hold and schedules the reset, but plays no
    // firing animation.
    hero.crrTime = chargeReleaseTime / 2;
    hero.Gun6();
    EXPECT_FALSE(hero.isFocus);
    EXPECT_NE(Playing(), HeroAnimations::AnimAttackC);
    harness.StepSeconds(0.1f);
    hero.Gun6();
    // Counted from the first release this is 0.1 + delay - 0.05, which is 0.05 past the time its
    // reset was due. The charge is still there, so the second release replaced the first timer.
    // Another 0.1 then passes the new due time.
    harness.StepSeconds(chargeResetDelay - 0.05f);
    EXPECT_GT(hero.crrTime, crrTimeStart) << "the second release put the reset back";
    harness.StepSeconds(0.1f);
    EXPECT_EQ(hero.crrTime, crrTimeStart);
    EXPECT_EQ(hero.clipPowerGun6->ClipRect().x, chargeBarRestRect[0]);
    EXPECT_TRUE(Made(Res::ChargedShot1).empty());
}

TEST_F(PlayerGunTest, AFullChargeHeldAndReleasedFiresTheTopShotAtItsKeyframe) {
    PlayerController& hero = Armed(chargeGunId);
    // One more than the top shot costs, so exactly one bullet must be left.
    hero.countBullet = chargeTopCost + 1;
    // No refill in between.
    hero.CancelInvoke(&PlayerController::TinhBullet);
    GunDrawn();
    hero.OnclickGun();
    // Held beyond the full charge time, through the real button and real frames instead of a
    // written crrTime.
    harness.StepSeconds(chargeFullTime + 0.2f);
    ASSERT_TRUE(hero.isFocus);
    ASSERT_GE(hero.crrTime, chargeFullTime);
    hero.Gun6();
    ASSERT_TRUE(StepUntilPlaying(HeroAnimations::AnimAttackC, 0.1f));
    // The release only starts the animation; the shot is made at a keyframe within this half
    // second.
    harness.StepSeconds(0.5f);
    ASSERT_EQ(Made(Res::ChargedShot3).size(), 1u);
    EXPECT_EQ(hero.countBullet, 1);
    EXPECT_EQ(hero.crrTime, crrTimeStart);
    EXPECT_FALSE(hero.effRM) << "the charge effect goes with the shot";
    EXPECT_EQ(Made(Res::ChargedShot3)[0]->GetComponent<BulletController>()->damageBullet,
              chargeTopCost * hero.damagePlayerGun / chargedShotDivisor);
}

// The charge and magazine found at the keyframe, and the shot expected from them: its level, the
// factor its damage is worked out with, and the bullets left.
struct LadderCase {
    const char* name;
    float charge;
    int bullets;
    bool power;
    int level; // 0: nothing fired
    int hs;
    int left;
};

class ChargedReleaseTest : public PlayerGunTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(ChargedReleaseTest, TheChargeAndTheMagazineChooseTheShotAndWhatItCosts) {
    const LadderCase& c = GetParam();
    PlayerController& hero = Armed(chargeGunId);
    GunDrawn();
    hero.OnclickGun();
    harness.Step();
    // A refill tick during the wait would change the number of bullets left.
    hero.CancelInvoke(&PlayerController::TinhBullet);
    // Let go with charge enough for the release; the charge the keyframe finds is the case's.
    hero.crrTime = chargeReleaseTime;
    hero.Gun6();
    ASSERT_TRUE(StepUntilPlaying(HeroAnimations::AnimAttackC, 0.1f));
    // These are written after the release was accepted and before the keyframe reads them. That
    // way even cases with no charge or no bullets get as far as the shot.
    hero.countBullet = c.bullets;
    hero.crrTime = c.charge;
    hero.isPower = c.power;
    harness.StepSeconds(0.5f);
    const std::string_view shots[] = {Res::ChargedShot1, Res::ChargedShot2, Res::ChargedShot3};
    // All three templates are looked at, so a shot of the wrong level fails the case as well; with
    // level 0 each of them must be absent.
    for (int level = 1; level <= 3; ++level) {
        const std::vector<SceneObject*> made = Made(shots[level - 1]);
        ASSERT_EQ(made.size(), level == c.level ? 1u : 0u) << "level " << level;
        if (level == c.level) {
            EXPECT_EQ(made[0]->GetComponent<BulletController>()->damageBullet,
                      c.hs * hero.damagePlayerGun / chargedShotDivisor);
        }
    }
    EXPECT_EQ(hero.countBullet, c.left);
    EXPECT_EQ(hero.crrTime, crrTimeStart);
}

constexpr float Full = chargeFullTime;
/// Three bullets' worth of charge.
constexpr float ThreeBullets = 3 / chargeBulletRate;

// A partial charge is worth its time times chargeBulletRate in bullets, limited by the magazine.
// Three bullets' worth out of five spends three and leaves two; out of two it spends both. With a
// single bullet left the shot drops to the first level and uses chargeLastBulletHs. A full charge
// reaches the third level only if the magazine can pay chargeTopCost.
INSTANTIATE_TEST_SUITE_P(
    Ladder, ChargedReleaseTest,
    ::testing::Values(LadderCase{"FullWithTheTopCost", Full, chargeTopCost, false, 3, chargeTopCost, 0},
                      LadderCase{"FullWithLess", Full, 3, false, 2, 3, 0},
                      LadderCase{"FullWithTheLastBullet", Full, 1, false, 1, chargeLastBulletHs, 0},
                      LadderCase{"FullWithNone", Full, 0, false, 0, 0, 0},
                      LadderCase{"PartialWithEnough", ThreeBullets, 5, false, 2, 3, 2},
                      LadderCase{"PartialUnderPowerSpendsNothing", ThreeBullets, 5, true, 2, 3, 5},
                      LadderCase{"PartialWithTooFew", ThreeBullets, 2, false, 2, 2, 0},
                      LadderCase{"PartialWithTheLastBullet", ThreeBullets, 1, false, 1, chargeLastBulletHs, 0},
                      // An empty magazine, or a charge spent before the keyframe, fires nothing: no shot of 0.
                      LadderCase{"PartialWithNone", ThreeBullets, 0, false, 0, 0, 0},
                      LadderCase{"NoChargeLeft", crrTimeStart, 4, false, 0, 0, 4}),
    test::CaseName{});

TEST_F(PlayerGunTest, AHeldBeamIsMadeOncePerHoldScansEachKeyframeAndGoesAtTheRelease) {
    PlayerController& hero = Armed(electricGunId);
    hero.countBullet = 50;
    GunDrawn();
    hero.OnclickGun();
    harness.StepSeconds(1);
    // A second covers several keyframes, yet there is one beam: count goes to 1 with the first and
    // keeps later keyframes from making another.
    ASSERT_EQ(Made(BeamTemplate).size(), 1u);
    EXPECT_EQ(hero.count, 1);
    EXPECT_LT(hero.countBullet, 49) << "every keyframe of the hold spends a bullet";
    hero.Gun6();
    EXPECT_EQ(hero.count, 0);
    EXPECT_FALSE(hero.isFocus);
    // The beam outlives the release by its fade time, so it is looked for only after that.
    harness.StepSeconds(electricFadeTime + 0.05f);
    EXPECT_TRUE(Made(BeamTemplate).empty());
}

TEST_F(PlayerGunTest, TheMusicStreamsReleaseRetiresOnlyTheLastStreamHeadFirst) {
    PlayerController& hero = Armed(musicGunId);
    hero.isGun = true;
    hero.ShowBulletMusic2();
    // This reference turns false once its object is gone. It is taken before the next call, which
    // puts the second stream in hero.music.
    Ref<SceneObject> first = hero.music;
    hero.ShowBulletMusic2();
    SceneObject& second = *hero.music;
    // Both references are read only until the fade is over, while the stream object still exists.
    SceneObject& head = second.GetTransform().Children().front()->GetObject();
    auto& notes = *second.GetComponent<ParticleEmitter>();
    harness.StepSeconds(0.3f);
    EXPECT_GT(notes.ParticleCount(), 0) << "the held stream sprays notes";
    hero.Gun6();
    EXPECT_TRUE(head.IsDestroying());
    EXPECT_FALSE(notes.IsEmitting());
    // Taken right after the release. With emission stopped the count can only fall, but it must
    // not drop to nothing at once.
    const int out = notes.ParticleCount();
    harness.Step();
    EXPECT_GT(notes.ParticleCount(), 0) << "the notes out fade as the stream goes";
    EXPECT_LE(notes.ParticleCount(), out);
    harness.StepSeconds(musicFadeTime + 0.05f);
    EXPECT_TRUE(first) << "the first stream is no longer the hero's";
    EXPECT_FALSE(hero.music);
}

TEST_F(PlayerGunTest, PuttingTheGunAwayMidHoldEndsTheHoldSoTheNextHoldMakesItsOwnStream) {
    PlayerController& hero = Armed(musicGunId);
    GunDrawn();
    hero.OnclickGun();
    StepUntil([&] { return hero.music; }, 1);
    ASSERT_TRUE(hero.music);
    // Keeps hold of this stream, to tell its end apart from whatever hero.music refers to later.
    Ref<SceneObject> held = hero.music;
    hero.OnclickAttack(); // the attack button puts the gun away, the hold still down
    harness.StepSeconds(musicFadeTime + 0.05f);
    EXPECT_FALSE(held) << "the stream of the hold goes";
    // If count stayed at 1 the next hold would be taken for one that already has its stream, and
    // would make none.
    EXPECT_EQ(hero.count, 0);
    EXPECT_FALSE(hero.isFocus);
    EXPECT_EQ(hero.crrTime, crrTimeStart);

    // The attack button also starts a strike, which has to finish before the gun can be drawn
    // again.
    ASSERT_TRUE(StepUntilAtRest(3));
    hero.countBullet = 5;
    GunDrawn();
    hero.OnclickGun();
    StepUntil([&] { return hero.music; }, 1);
    ASSERT_TRUE(hero.music) << "the next hold makes a stream of its own";

    held = hero.music;
    // Ten times the full health, so the hero dies while the gun is still held; death must end the
    // hold as the swap did.
    hero.getHit_Enemy(static_cast<int>(hero.currentHealth) * 10, nullptr);
    ASSERT_TRUE(hero.isDeath);
    harness.StepSeconds(musicFadeTime + 0.05f);
    EXPECT_FALSE(held) << "a hero that falls mid-hold leaves no stream behind";
}

// --- each shot -------------------------------------------------------------------------------------------------------

struct ShotCase {
    const char* name;
    int gun;
    bool right;
    int bullets;
    bool power;
    // The call that makes the shot. Each gun has its own method and arguments, so a case brings
    // its own function.
    std::function<void(PlayerController&)> fire;
    std::string_view made;
    int copies;
    int left;      // bullets left after the shot
    float muzzleX; // for copies: the x of the first from the hero; the sign follows the facing
    float speedX;  // its x velocity after the push
};

class ShotTest : public PlayerGunTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotTest, TemplateMuzzlePushDamageAndAmmunition) {
    const ShotCase& c = GetParam();
    PlayerController& hero = Armed(c.gun);
    hero.isright = c.right;
    hero.countBullet = c.bullets;
    hero.isPower = c.power;
    // Muzzle positions are compared relative to the hero, wherever it came to stand.
    const float x = HeroX();
    c.fire(hero);
    EXPECT_EQ(hero.countBullet, c.left);
    const std::vector<SceneObject*> made = Made(c.made);
    ASSERT_EQ(made.size(), static_cast<std::size_t>(c.copies));
    // A refused shot makes an error sound instead of an object, and there is nothing further to
    // measure.
    if (c.copies == 0) {
        EXPECT_EQ(harness.Sound().PlayCount("GunError"), 1);
        return;
    }
    EXPECT_NEAR(made[0]->GetTransform().Position().x - x, c.muzzleX, 1e-4f);
    if (auto* bullet = made[0]->GetComponent<BulletController>()) {
        // Guns that share the HeroBullet template mark the bullet with their own id. The machine
        // gun is the exception, and other templates keep the type they come with.
        const bool ownKind = c.gun == machineGunId || c.made != Res::HeroBullet;
        if (!ownKind) {
            EXPECT_EQ(bullet->type, c.gun);
        }
        // Only these templates carry the full damage; the hammer takes it from the weapon, the
        // other two from the gun.
        const bool plainDamage = c.made == Res::HeroBullet || c.made == Res::HeroBullet2 || c.made == Res::Hammer;
        if (plainDamage) {
            EXPECT_EQ(bullet->damageBullet, c.made == Res::Hammer ? hero.damagePlayerWp : hero.damagePlayerGun);
        }
        // The push shows up in the velocity only once physics has stepped.
        harness.Step(2);
        EXPECT_NEAR(made[0]->GetComponent<RigidBody2D>()->Velocity().x, c.speedX, 0.5f);
    }
}

// The muzzle is always given as for a hero facing right; for one facing left, the shot itself has
// to mirror x, as the negative values in the cases show.
void Pistol(PlayerController& hero) {
    hero.ShowBulletPistol({0.9f, 1, 0}, false);
}

// Signs of muzzle and speed follow the facing. The shotgun makes seven pellets for one bullet, and
// power makes a shot free. The charged shots leave all five bullets, since their cost is taken at
// the release keyframe and not by ShowBulletRM. Its first argument picks the template: 0 and 1 the
// first two, any other value, such as 7, the third.
INSTANTIATE_TEST_SUITE_P(Shots, ShotTest,
                         ::testing::Values(ShotCase{"PistolRight", pistolGunId, true, 5, false, Pistol, Res::HeroBullet,
                                                    1, 4, 0.9f, 18},
                                           ShotCase{"PistolLeftMirrors", pistolGunId, false, 5, false, Pistol,
                                                    Res::HeroBullet, 1, 4, -0.9f, -18},
                                           ShotCase{"PistolEmptyRefuses", pistolGunId, true, 0, false, Pistol,
                                                    Res::HeroBullet, 0, 0, 0, 0},
                                           ShotCase{"PistolInPowerIsFree", pistolGunId, true, 5, true, Pistol,
                                                    Res::HeroBullet, 1, 5, 0.9f, 18},
                                           ShotCase{"MachineGunKeepsItsKindAndEjects", machineGunId, true, 5, false,
                                                    Pistol, Res::HeroBullet, 1, 4, 0.9f, 18},
                                           ShotCase{"SecondGunsBullet", secondBulletGunId, false, 5, false, Pistol,
                                                    Res::HeroBullet2, 1, 4, -0.9f, -18},
                                           ShotCase{"ShotgunVolleyCostsOne", shotgunGunId, true, 1, false,
                                                    [](PlayerController& hero) { hero.ShowBulletShotGun(); },
                                                    Res::HeroBullet, 7, 0, pelletOffsetRight.x,
                                                    pelletTable[0].force / 50},
                                           ShotCase{"ShotgunEmptyRefuses", shotgunGunId, true, 0, false,
                                                    [](PlayerController& hero) { hero.ShowBulletShotGun(); },
                                                    Res::HeroBullet, 0, 0, 0, 0},
                                           ShotCase{"LaserLeft", laserGunId, false, 2, false,
                                                    [](PlayerController& hero) {
                                                        hero.ShowbulletLaze({0.6f, 1, 0});
                                                    },
                                                    LaserTemplate, 1, 1, -0.6f, 0},
                                           ShotCase{"ChargedTopLevelFromAnyOtherType", chargeGunId, false, 5, false,
                                                    [](PlayerController& hero) { hero.ShowBulletRM(7, 3); },
                                                    Res::ChargedShot3, 1, 5, chargedShotOffsetLeft.x,
                                                    -chargedShotForce / 50},
                                           ShotCase{"ChargedSecondLevel", chargeGunId, true, 5, false,
                                                    [](PlayerController& hero) { hero.ShowBulletRM(1, 3); },
                                                    Res::ChargedShot2, 1, 5, chargedShotOffsetRight.x,
                                                    chargedShotForce / 50},
                                           ShotCase{"MusicNoteSpendsNothing", musicGunId, true, 5, false,
                                                    [](PlayerController& hero) { hero.ShowBulletMusic(); },
                                                    NoteTemplate, 1, 5, noteOffsetRight.x, 0},
                                           ShotCase{"Hammer", hammerWeaponId, false, 5, false,
                                                    [](PlayerController& hero) { hero.ShowBulletHammer(); },
                                                    Res::Hammer, 1, 5, hammerOffsetLeft.x, -hammerForce / 50}),
                         test::CaseName{});

TEST_F(PlayerGunTest, ShotsCarryTheirShareOfTheGunDamage) {
    PlayerController& hero = Armed(chargeGunId);
    hero.damagePlayerGun = 7;
    hero.ShowBulletRM(2, 3);
    hero.ShowBulletRM(0, 0);
    // Whole-number division after the product: 3 x 7 = 21, then divided.
    EXPECT_EQ(Made(Res::ChargedShot3)[0]->GetComponent<BulletController>()->damageBullet, 3 * 7 / chargedShotDivisor);
    EXPECT_EQ(Made(Res::ChargedShot1)[0]->GetComponent<BulletController>()->damageBullet, 0);

    hero.isright = false;
    // One less than the divisor, so the share is cut down to 0; the blast must still be made.
    hero.damagePlayerGun = laserDamageDivisor - 1;
    hero.ShowbulletLaze({0.6f, 1, 0});
    auto* blast = Made(LaserTemplate)[0]->GetComponent<CompleteAnim>();
    EXPECT_EQ(blast->damage, 0);
    EXPECT_FALSE(blast->isR);
    EXPECT_EQ(&blast->GetTransform().Parent()->GetObject(), &hero.GetObject()) << "the blast moves with the hero";

    hero.ShowBulletMusic();
    // The note's carrier comes from the same template as a pistol bullet and differs only in its
    // type. The charged shots and the blast above use other templates, so exactly one is found.
    const std::vector<SceneObject*> carriers = Made(Res::HeroBullet);
    ASSERT_EQ(carriers.size(), 1u);
    EXPECT_EQ(carriers[0]->GetComponent<BulletController>()->type, BulletKinds::MusicNote);
    EXPECT_EQ(Made("hero/cartouche").size(), 0u);
}

TEST_F(PlayerGunTest, APelletPointsAndFliesAlongItsDirection) {
    PlayerController& hero = Armed(shotgunGunId);
    // Straight up with a force of 500: the pellet turns by 90 degrees, and its speed becomes 500 /
    // 50 = 10, all of it along y.
    hero.LoadBullet({0, 1, 0}, {0, 1}, 500);
    SceneObject& pellet = *Made(Res::HeroBullet).at(0);
    EXPECT_NEAR(pellet.GetTransform().Rotation(), 90, 1e-3f);
    harness.Step(2);
    const Vector2 v = pellet.GetComponent<RigidBody2D>()->Velocity();
    EXPECT_NEAR(v.x, 0, 1e-3f);
    EXPECT_NEAR(v.y, 10, 0.5f);
}

TEST_F(PlayerGunTest, TheGunButtonFiresAtTheShotsKeyframeAndSpendsABullet) {
    PlayerController& hero = Armed(pistolGunId);
    GunDrawn();
    hero.OnclickGun();
    // Stops at the frame the bullet appears, so the counts below belong to a single press; ninety
    // frames is the limit for a shot that never comes.
    for (int i = 0; i < 90 && Made(Res::HeroBullet).empty(); ++i)
        harness.Step();
    EXPECT_EQ(Made(Res::HeroBullet).size(), 1u);
    // Armed() gave five bullets, and the shot takes one.
    EXPECT_EQ(hero.countBullet, 4);
    EXPECT_EQ(harness.Sound().PlayCount("Gun4"), 1);
}

} // namespace
} // namespace bg
