/*
 * Steps the hero through whole frames in the yard and checks the rules that run there: when an
 * animation restarts, what the end of a fall or a landing clears, where movement stops, and how
 * combos and jump attacks follow the input. Some tests use keys, the stick or touches; others
 * write the hero's flags directly to reach a state at once, then let frames pass. Animation checks
 * compare track entries, because the same name may belong to a new playback.
 */
#include "content/LevelControls.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "tests/hero/HeroWorld.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bg {
namespace {

using G = GameManager;
using namespace HeroTuning;
using namespace HeroAnimations;

class PlayerFrameTest : public test::HeroTest {
protected:
    void SetUp() override { G::Tutorial = 1; }
    // Asked for anew at each call, since the melee weapon and the gun have skeletons of their own
    // and the hero changes between them.
    AnimationState& State() { return Hero().skeletonAnimationHead->GetAnimationState(); }
    float X() { return Hero().GetTransform().Position().x; }
};

TEST_F(PlayerFrameTest, SetAnimLeavesThePlayingAnimationAloneWhateverItsLoopFlag) {
    PlayerController& hero = LoadYard();
    const TrackEntry idle = State().GetCurrent(HeroTrack);
    ASSERT_EQ(idle.AnimationName(), AnimIdle);
    // The same name with another loop flag must change nothing: the entry is the same one and
    // still loops.
    hero.SetAnim(AnimIdle, false);
    EXPECT_EQ(State().GetCurrent(HeroTrack), idle);
    EXPECT_TRUE(idle.Loop());
    hero.SetAnim(AnimRun, true);
    EXPECT_EQ(State().CurrentAnimationName(HeroTrack), AnimRun);

    // A one-shot that has completed only holds its last pose: asked for again, it plays again.
    hero.isSwap = true; // keeps the rest and run rules off
    hero.SetAnim(AnimDrawWeapon, false);
    const TrackEntry draw = State().GetCurrent(HeroTrack);
    harness.Step(3);
    hero.SetAnim(AnimDrawWeapon, false);
    EXPECT_EQ(State().GetCurrent(HeroTrack), draw) << "still drawing";
    // Goes just past the end of the draw, after which the same request has to give a new entry.
    harness.StepSeconds(draw.Duration() + 0.1f);
    hero.SetAnim(AnimDrawWeapon, false);
    EXPECT_FALSE(State().GetCurrent(HeroTrack) == draw);
    EXPECT_EQ(State().CurrentAnimationName(HeroTrack), AnimDrawWeapon);
}

TEST_F(PlayerFrameTest, EachSkeletonJudgesItsOwnAnimationFinishedSoEverySwapToTheGunDraws) {
    PlayerController& hero = LoadYard();
    // Shocked, the hero cannot stand idle: the gun's draw ends and the gun skeleton keeps holding it.
    hero.Sock();
    harness.Press(std::string(ControlNames::Gun));
    ASSERT_TRUE(hero.isSwap);
    // Waits for the draw to end the swap, within sixty frames.
    for (int frame = 0; frame < 60 && hero.isSwap; ++frame)
        harness.Step();
    ASSERT_FALSE(hero.isSwap);
    ASSERT_EQ(Playing(), AnimDrawGun);
    // Back to the weapon, whose strike plays and ends once the shock is over.
    harness.Key("J");
    ASSERT_TRUE(StepUntilAtRest(shockSeconds + 2));
    ASSERT_FALSE(hero.isGun);

    // The gun skeleton's draw finished long ago; the melee skeleton's strike finishing since says nothing of it.
    harness.Press(std::string(ControlNames::Gun));
    // No step comes between the press and this check, so the draw has to start on the press
    // itself.
    EXPECT_EQ(Playing(), AnimDrawGun);
    EXPECT_EQ(State().GetCurrent(HeroTrack).Completions(), 0) << "drawn again";
    EXPECT_TRUE(StepUntilAtRest(2)) << "the draw ends the swap, with no press of attack";
}

TEST_F(PlayerFrameTest, TheEndOfTheFallEndsAKnockDownButNotDeath) {
    for (bool dead : {false, true}) {
        PlayerController& hero = LoadYard();
        hero.isNga = true;
        hero.isDeath = dead;
        hero.isFocus1 = true;
        hero.crrTime = 2;
        // Due only after five seconds while the test runs one, so whatever is cleared was cleared
        // by the end of the fall. For the living hero that end also has to cancel this call; for
        // the dead one it stays pending.
        hero.Invoke(&PlayerController::EndNga, 5);
        hero.SetAnim(AnimDown, false);
        harness.StepSeconds(1);
        EXPECT_EQ(hero.isNga, dead);
        EXPECT_EQ(hero.isFocus1, dead);
        EXPECT_FLOAT_EQ(hero.crrTime, dead ? 2 : crrTimeStart);
        EXPECT_EQ(hero.IsInvoking(&PlayerController::EndNga), dead);
        if (!dead) {
            EXPECT_TRUE(StepUntilAtRest(1));
        }
    }
}

TEST_F(PlayerFrameTest, AKnockDownInAJumpEndsWithTheLaterOfTheFallAndTheLanding) {
    struct Case {
        const char* name;
        /// Lifted this high as it falls, the hero is still in the air when the fall ends.
        float lift;
    };
    for (const Case c : {Case{"landing during the fall", 0}, Case{"fall ending in the air", 8}}) {
        PlayerController& hero = LoadYard();
        harness.Key("Space");
        harness.Step(3);
        ASSERT_EQ(Playing(), AnimJump) << c.name;
        // The jump alone lands before the fall animation ends. Put at height 8, the hero is still
        // in the air at that point, which gives the other order.
        if (c.lift > 0) hero.GetTransform().SetPosition({X(), c.lift, 0});
        // Blows, as an enemy's, until one knocks the hero down.
        for (int blow = 0; blow < 200 && !hero.isNga; ++blow)
            hero.getHit_Enemy(1, nullptr);
        ASSERT_TRUE(hero.isNga) << c.name;
        ASSERT_TRUE(StepUntilPlaying(AnimDown, 0.1f)) << c.name;
        for (int frame = 0; frame < 120 && hero.isNga; ++frame)
            harness.Step();
        ASSERT_FALSE(hero.isNga) << c.name;
        if (c.lift > 0) {
            EXPECT_TRUE(hero.isJump) << "the landing is still to come";
            // The knock-down is over but the landing is not, so a press here must not start
            // another jump.
            harness.Key("Space");
            EXPECT_NE(Playing(), AnimJump) << "no second jump from the air";
        }
        EXPECT_TRUE(StepUntilAtRest(3)) << c.name << ": playing " << Playing() << ", jump " << hero.isJump;
        harness.Key("Space");
        EXPECT_EQ(Playing(), AnimJump) << c.name << ": it jumps again";
    }
}

TEST_F(PlayerFrameTest, ADeadHeroLiesStill) {
    PlayerController& hero = LoadYard();
    hero.isDeath = true;
    hero.SetAnim(AnimDown, false);
    const float x = X();
    // Both a run and a jump are asked for, and a dead hero has to ignore the two of them.
    hero.Run = runRight;
    harness.Key("Space");
    harness.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_FALSE(hero.isJump);
    EXPECT_EQ(Playing(), AnimDown);
}

TEST_F(PlayerFrameTest, ALandingWhileKnockedDownRestoresGravityButKeepsTheActionFlags) {
    PlayerController& hero = LoadYard();
    hero.isNga = true;
    hero.isAttack = true;
    hero.isJump = true;
    hero.isAttackinging = true;
    // The flags and the low gravity are set as if a strike from the air had been cut off by the
    // knock-down. Dropping from 1.5 then brings a real landing, which resets gravity and
    // isAttackinging but leaves isAttack and isJump as they were.
    hero.rigi->SetGravityScale(hoverGravityScale);
    hero.GetTransform().SetPosition({X(), 1.5f, 0});
    harness.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(hero.rigi->GravityScale(), normalGravityScale);
    EXPECT_TRUE(hero.isAttack);
    EXPECT_TRUE(hero.isJump);
    EXPECT_FALSE(hero.isAttackinging);
}

TEST_F(PlayerFrameTest, TheShieldBlockHoldsTheHeroNearItButNeverPastTheLevelEdge) {
    PlayerController& hero = LoadYard();
    struct Case {
        float block;
        float low;
        float high;
    };
    // The hero may go blockHalfWidth to either side of the block, cut off at the level's edges. A
    // block half a unit inside the left edge therefore gives levelMinX on the left but the full
    // half width on the right; the last case mirrors it.
    for (const Case c : {Case{levelMinX + 0.5f, levelMinX, levelMinX + 0.5f + blockHalfWidth},
                         Case{0, -blockHalfWidth, blockHalfWidth},
                         Case{levelMaxX - 0.5f, levelMaxX - 0.5f - blockHalfWidth, levelMaxX}}) {
        G::isBlock = true;
        hero.posShield = {c.block, 0, 0};
        hero.GetTransform().SetPosition({c.block, 0.05f, 0});
        harness.Joystick({-1, 0});
        harness.StepSeconds(1.5f);
        EXPECT_FLOAT_EQ(X(), c.low) << "block at " << c.block;
        harness.Joystick({1, 0});
        // Longer than the run to the left, because the hero now crosses the whole span.
        harness.StepSeconds(2);
        EXPECT_FLOAT_EQ(X(), c.high) << "block at " << c.block;
        harness.Release();
    }
    // The last case left the hero at the right edge, so this shows that without a block the edge
    // still holds against the stick.
    G::isBlock = false;
    harness.Joystick({1, 0});
    harness.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(X(), levelMaxX);
}

TEST_F(PlayerFrameTest, TheAmmunitionTextShowsTheCountAndTheWholeMagazineSize) {
    PlayerController& hero = LoadYard();
    hero.countBullet = 3;
    hero.maxBulletGun = 12;
    // The fields were written directly; the text follows them at the next frame.
    harness.Step();
    EXPECT_EQ(hero.textMeshBullet->text, "3/12");
}

TEST_F(PlayerFrameTest, HoldingAttackRunsTheWholeComboAndTheFinisherTakesNoMorePresses) {
    G::idWp = HeroItems::spinWeaponId;
    G::levelWeapon[HeroItems::spinWeaponId] = 1;
    PlayerController& hero = LoadYard();
    const int finger = harness.Input().TouchObject(harness.Get(std::string(ControlNames::Attack)));
    std::vector<std::string> played;
    for (int frame = 0; frame < 240; ++frame) {
        harness.Step();
        // Only changes are recorded, so an animation that lasts many frames counts once.
        if (played.empty() || played.back() != Playing()) played.emplace_back(Playing());
        if (Playing() == AnimAttackE) {
            EXPECT_TRUE(hero.isAtk4);
        }
    }
    harness.Input().LiftFinger(finger);
    const std::vector<std::string> combo{std::string(AnimAttackA), std::string(AnimAttackB), std::string(AnimAttackC),
                                         std::string(AnimAttackD), std::string(AnimAttackE)};
    // Guards the begin() + 5 below. Only the first five are compared, since the finger stays down
    // and more may follow the finisher.
    ASSERT_GE(played.size(), combo.size());
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 5), combo);
    EXPECT_TRUE(StepUntilAtRest(2));
}

TEST_F(PlayerFrameTest, AnAttackInTheJumpsWindowStrikesFromTheAirAndTheHeroLandsAtRest) {
    PlayerController& hero = LoadYard();
    harness.Key("Space");
    harness.Step();
    EXPECT_EQ(Playing(), AnimJump);
    EXPECT_FALSE(hero.isComplete);
    // Goes just past the delay that opens the attack window; isJumping tells that it is open.
    harness.StepSeconds(jumpAttackDelay + 0.05f);
    EXPECT_EQ(Playing(), AnimJump) << "the window opens, but strikes only on a press";
    ASSERT_TRUE(hero.isJumping);
    harness.Key("J");
    EXPECT_EQ(Playing(), AnimAttackF);
    EXPECT_TRUE(hero.isJumpAtk);
    EXPECT_FLOAT_EQ(hero.rigi->GravityScale(), hoverGravityScale);
    EXPECT_TRUE(StepUntilAtRest(4));
    // Further time for the landing, which has to bring back normal gravity after the hover of the
    // strike.
    harness.StepSeconds(2);
    EXPECT_FLOAT_EQ(hero.rigi->GravityScale(), normalGravityScale) << "landed";
    EXPECT_TRUE(AtRest());
}

} // namespace
} // namespace bg
