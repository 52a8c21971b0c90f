/*
 * Drives the hero through simulated keys, touches and stick moves, then reads the hero's flags,
 * lamps, skeletons and sounds to learn whether each press was taken. Weapon, gun, tutorial and
 * game mode are globals, so a test sets the ones the hero starts with before it loads the yard
 * scene. Presses go through the harness, and a test steps the world wherever a result needs frames
 * to appear. Where a second press must not be refused by an unfinished action, the test first
 * waits for the hero to come to rest.
 */
#include "content/LevelControls.hpp"
#include "content/UiParts.hpp"
#include "core/GameManager.hpp"
#include "hero/BtnAttackController.hpp"
#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"
#include "level/IconSkillController.hpp"
#include "level/UIGamePlayController.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/defence/DefensePUN.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Window.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/ui/Button.hpp"
#include "tests/hero/HeroWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace bg {
namespace {

using G = GameManager;
using namespace HeroTuning;

/// A returning player (no tutorial) holding weapon 4, which has all three skills, and the pistol.
class PlayerInputTest : public test::HeroTest {
protected:
    // These globals are set before a scene is loaded, and a test that needs another weapon or the
    // tutorial overwrites them before its own load. With this weapon a skill starts its cooldown
    // on the first press, which the blocking table relies on.
    void SetUp() override {
        G::Tutorial = 1;
        G::idWp = HeroItems::spinWeaponId;
        G::levelWeapon[HeroItems::spinWeaponId] = 1;
    }
    // The slot counts from 0, so skill 1 is slot 0. The hero is looked up on each call, so the
    // result belongs to the present hero even after a scene reload.
    IconSkillController& Skill(int slot) { return *Hero().allSkill[static_cast<std::size_t>(slot)]; }
};

// The order is that of the columns in BlockingRow::refused, and the three skills must stay last
// and consecutive because the test computes key and slot by subtracting Skill1Action.
enum Action { MoveAction, AttackAction, GunAction, JumpAction, Skill1Action, Skill2Action, Skill3Action, ActionCount };

struct BlockingRow {
    const char* flag;
    // Names the one flag the row raises; null in the first row, which shows what an unhindered
    // hero accepts.
    bool PlayerController::*field;
    /// Refused per action: move, attack, gun, jump, skill 1, skill 2, skill 3.
    std::array<bool, ActionCount> refused;
};

// Runs 14 rows against 7 actions, and reloads the scene for each of the 98 pairs so that no flag,
// cooldown or running action carries over. Each action has its own sign of having been taken, and
// the table holds the opposite, a refusal.
TEST_F(PlayerInputTest, EachFlagRefusesThePressesOfItsRowAndNoOthers) {
    constexpr bool X = true;
    constexpr bool _ = false;
    // Read a row across: isSkill3 refuses everything but moving and skill 3 itself, while
    // isSkill33 refuses only moving.
    const BlockingRow rows[] = {
        {"nothing", nullptr, {_, _, _, _, _, _, _}},
        {"isAttack", &PlayerController::isAttack, {_, _, _, X, X, X, X}},
        {"isSkill1", &PlayerController::isSkill1, {X, X, X, X, X, X, X}},
        {"isSkill2", &PlayerController::isSkill2, {X, X, X, X, X, _, X}},
        {"isSkill3", &PlayerController::isSkill3, {_, X, X, X, X, X, _}},
        {"isSkill33", &PlayerController::isSkill33, {X, _, _, _, _, _, _}},
        {"isJump", &PlayerController::isJump, {_, _, _, X, X, X, X}},
        {"isNga", &PlayerController::isNga, {X, X, X, X, X, X, X}},
        {"isSock", &PlayerController::isSock, {X, _, _, X, X, X, _}},
        // A dead hero takes no press at all.
        {"isDeath", &PlayerController::isDeath, {X, X, X, X, X, X, X}},
        {"isJumpAtk", &PlayerController::isJumpAtk, {_, X, _, _, _, _, _}},
        {"isAtk4", &PlayerController::isAtk4, {_, X, _, _, _, _, _}},
        {"isMachine", &PlayerController::isMachine, {_, _, _, X, _, _, _}},
        {"isFocus1", &PlayerController::isFocus1, {X, _, _, _, _, _, _}},
    };
    for (const BlockingRow& row : rows) {
        for (int action = 0; action < ActionCount; ++action) {
            harness.GetWorld().LoadSceneNow("yard");
            harness.Step(20);
            PlayerController& hero = Hero();
            if (row.field) hero.*row.field = true;
            // The attack button clears isMachine whenever it takes a press: it tells whether it did.
            hero.isMachine = true;
            // The jump is judged by its sound, as a rise over the count taken just before the
            // press, so plays from earlier pairs do not matter.
            const int jumps = harness.Sound().PlayCount("Jump");
            bool taken = false;
            switch (action) {
            case MoveAction:
                harness.Key("Left");
                // Both the run state and the facing must change; a press that did only one of the
                // two counts as refused.
                taken = hero.Run == runLeft && !hero.isright;
                EXPECT_TRUE(hero.lightleft->ActiveSelf()) << row.flag << ": the lamp follows the stick";
                break;
            case AttackAction:
                harness.Key("J");
                taken = !hero.isMachine;
                break;
            case GunAction:
                harness.Press(std::string(ControlNames::Gun));
                taken = hero.isGun;
                break;
            case JumpAction:
                // A raised isMachine refuses the jump by itself, so the marker set above is taken
                // down here, except in the row that tests that very flag.
                if (row.field != &PlayerController::isMachine) hero.isMachine = false;
                harness.Key("Space");
                taken = harness.Sound().PlayCount("Jump") > jumps;
                break;
            default:
                // Action 5 gives index 1, hence the key "I" and slot 1. The cooldown sign isRotate
                // then tells whether the skill was used.
                harness.Key(std::string(1, "UIO"[action - Skill1Action]));
                taken = Skill(action - Skill1Action).isRotate;
                break;
            }
            EXPECT_EQ(!taken, row.refused[static_cast<std::size_t>(action)])
                << row.flag << " with action " << action << (taken ? " took" : " refused") << " the press";
        }
    }
}

// The first position lies just short of the right threshold with a large upward part, so only the
// sideways part can be what decides. The thumb lamp lights even there, since it shows that the
// stick is held, not that the hero runs.
TEST_F(PlayerInputTest, TheStickTurnsTheHeroOnlyOutsideItsDeadZoneAndLightsNoArrowLamp) {
    PlayerController& hero = LoadYard();
    harness.Joystick({joyRightFrom - 0.01f, 0.9f});
    EXPECT_EQ(hero.Run, runStop);
    EXPECT_TRUE(hero.lightThumb->ActiveSelf());
    harness.Joystick({-0.7f, 0.7f});
    EXPECT_EQ(hero.Run, runLeft);
    EXPECT_FALSE(hero.isright);
    EXPECT_TRUE(hero.skeletonAnimationHead->GetSkeleton().FlipX());
    EXPECT_FALSE(hero.lightleft->ActiveSelf());
    EXPECT_FALSE(hero.lightright->ActiveSelf());
    harness.Step(30);
    EXPECT_LT(hero.GetTransform().Position().x, -4.5f) << "it ran left";
    EXPECT_EQ(Playing(), HeroAnimations::AnimRun);
    harness.Release();
    EXPECT_EQ(hero.Run, runStop);
    EXPECT_FALSE(hero.lightThumb->ActiveSelf());
    // The run state has already stopped on release, but the animation is read only after another
    // step.
    harness.Step();
    EXPECT_EQ(Playing(), HeroAnimations::AnimIdle);
}

// Holds each arrow in turn, right then left, so the second pass also proves that the first left
// neither its lamp nor its direction behind.
TEST_F(PlayerInputTest, TheArrowButtonsRunWhileHeldAndLightTheirLamp) {
    PlayerController& hero = LoadYard();
    for (bool right : {true, false}) {
        // The finger number returned here is kept because the same finger must be lifted to end
        // the run.
        const int finger = harness.Input().TouchObject(
            harness.Get(std::string(right ? ControlNames::RightArrow : ControlNames::LeftArrow)));
        harness.Step();
        EXPECT_EQ(hero.Run, right ? runRight : runLeft);
        EXPECT_EQ(hero.isright, right);
        EXPECT_EQ(hero.lightright->ActiveSelf(), right);
        EXPECT_EQ(hero.lightleft->ActiveSelf(), !right);
        harness.Input().LiftFinger(finger);
        harness.Step();
        EXPECT_EQ(hero.Run, runStop);
        EXPECT_FALSE(hero.lightright->ActiveSelf() || hero.lightleft->ActiveSelf());
    }
    EXPECT_TRUE(harness.Logged("MoveLeft"));
}

// The first skill of this weapon may be used skill1MaxUses times before it cools down. The
// cooldown starts either on the last use or when the window opened by an earlier use runs out, and
// both ways must set the use count back to 0.
TEST_F(PlayerInputTest, TheLongSwordTakesSeveralFirstSkillsInItsWindowThenCoolsDown) {
    G::idWp = HeroItems::longSwordWeaponId;
    G::levelWeapon[HeroItems::longSwordWeaponId] = 1;
    PlayerController& hero = LoadYard();
    // Every use but the last ends before the next, and the window stays open for them.
    for (int use = 1; use <= skill1MaxUses; ++use) {
        harness.Key("U");
        EXPECT_TRUE(hero.isSkill1);
        // The last use resets the count at once, so it reads 1, 2 and so on, then 0. The pending
        // countdown must be gone by then too, or it would fire after the cooldown had already
        // begun.
        EXPECT_EQ(hero.countSkillSword1, use == skill1MaxUses ? 0 : use);
        EXPECT_EQ(Skill(0).isRotate, use == skill1MaxUses) << "use " << use;
        EXPECT_EQ(hero.IsInvoking(&PlayerController::CountDownSkill1Sword), use < skill1MaxUses);
        ASSERT_TRUE(StepUntilAtRest(2)) << "use " << use << " ends";
    }

    // One use, and the window runs out: the cooldown starts then.
    harness.GetWorld().LoadSceneNow("yard");
    harness.Step(20);
    // The reload replaced the hero, so the earlier reference must not be used from here on.
    PlayerController& again = Hero();
    harness.Key("U");
    ASSERT_TRUE(StepUntilAtRest(2));
    EXPECT_FALSE(Skill(0).isRotate);
    // The time spent coming to rest is added to this wait, so the whole window has surely passed
    // since the press.
    harness.StepSeconds(skill1WindowSeconds);
    EXPECT_TRUE(Skill(0).isRotate);
    EXPECT_EQ(again.countSkillSword1, 0);
}

// Melee and gun mode each have their own skeleton, and skeletonAnimationHead points at the shown
// one. The test swaps by gun button, attack button and skill, then checks that only the shown
// skeleton still reports to the hero.
TEST_F(PlayerInputTest, TheThreeSwapFormsShowTheSkeletonOfTheModeAndKeepOneSetOfCallbacks) {
    PlayerController& hero = LoadYard();
    // Turning left first gives the facing check something to find: a gun skeleton that kept an
    // unflipped pose would fail it.
    harness.Key("Left");
    harness.Step();
    // Reads the reference anew on each call, because a swap makes it point at the other skeleton.
    auto shown = [&] { return hero.skeletonAnimationHead.Get(); };
    auto melee = hero.playerchild[0]->GetComponent<SkeletonAnimation>();
    auto gun = hero.playerchild[1]->GetComponent<SkeletonAnimation>();
    auto callbacksOn = [](SkeletonAnimation* skeleton) {
        AnimationState& state = skeleton->GetAnimationState();
        return std::pair{state.Complete.Count(), state.Keyframe.Count()};
    };

    // The gun button: to the gun, asking for the swap; the gun's draw holds the hero.
    harness.Press(std::string(ControlNames::Gun));
    EXPECT_TRUE(hero.isGun);
    EXPECT_TRUE(hero.isChangeSDA);
    EXPECT_TRUE(hero.isSwap);
    EXPECT_EQ(shown(), gun);
    EXPECT_TRUE(hero.systemBullet->ActiveSelf());
    EXPECT_TRUE(gun->GetSkeleton().FlipX()) << "the skeleton now shown faces the way the hero does";
    ASSERT_TRUE(StepUntilAtRest(2));

    // The attack button: back to the weapon, asking for the swap, and the strike follows at once.
    harness.Key("J");
    EXPECT_FALSE(hero.isGun);
    EXPECT_TRUE(hero.isChangeSDA);
    EXPECT_EQ(shown(), melee);
    EXPECT_FALSE(hero.systemBullet->ActiveSelf());
    EXPECT_EQ(Playing(), HeroAnimations::AnimAttackA);
    ASSERT_TRUE(StepUntilAtRest(2));

    // A skill from gun mode swaps to the weapon without asking for the swap.
    harness.Press(std::string(ControlNames::Gun));
    ASSERT_TRUE(StepUntilAtRest(2));
    harness.Key("I");
    EXPECT_FALSE(hero.isGun);
    // This is what sets the skill's swap apart from the two button swaps above, which both leave
    // isChangeSDA raised.
    EXPECT_FALSE(hero.isChangeSDA);
    EXPECT_TRUE(hero.isSkill2);
    EXPECT_EQ(shown(), melee);

    // However often it swaps, hides and shows again, the shown skeleton alone calls the hero, once.
    hero.GetObject().SetActive(false);
    hero.GetObject().SetActive(true);
    EXPECT_EQ(callbacksOn(melee), std::pair(1, 1));
    EXPECT_EQ(callbacksOn(gun), std::pair(0, 0));
    ASSERT_TRUE(StepUntilAtRest(3));
    harness.Key("J");
    int furthest = 0;
    // The highest value is kept over the whole strike, because a reading at the end would miss a
    // number that had already fallen back. The 120 frames only bound the loop.
    for (int frame = 0; frame < 120 && !AtRest(); ++frame) {
        harness.Step();
        furthest = std::max(furthest, hero.numberAttack);
    }
    EXPECT_EQ(furthest, 1) << "one combo keyframe, one step";
}

// The hand is followed by its parent object: beside the gun button after the attack, under the
// first skill after the gun. The joystick object serves as witness for the end of the tutorial,
// which switches it on.
TEST_F(PlayerInputTest, TheTutorialHandMovesFromAttackToGunToSkillAndEndsOnceOnTheFirstSkill) {
    G::Tutorial = 0;
    PlayerController& hero = LoadYard();
    auto& director = harness.GetWorld().CreateObject("director").AddComponent<UIGamePlayController>();
    SceneObject& stick = harness.Get(std::string(ControlNames::Joystick));
    director.systemJoytick = stick;
    hero._UIGamePlay = director;
    ASSERT_TRUE(hero.tu);

    harness.Key("J");
    EXPECT_EQ(hero.tu->GetTransform().Parent(), hero.btnGun->GetTransform().Parent());
    EXPECT_EQ(hero.tu->GetTransform().LocalPosition(), handAtGunOffset);
    harness.Press(std::string(ControlNames::Gun));
    EXPECT_EQ(hero.tu->GetTransform().Parent(), hero.btnGun->GetTransform().Parent()) << "not yet the gun step";
    // Until the step in TutorialNoSave reaches this value a gun press leaves the hand where it is,
    // as the press before has shown.
    G::TutorialNoSave = tutorialGunStep;
    ASSERT_TRUE(StepUntilAtRest(2));
    harness.Press(std::string(ControlNames::Gun));
    EXPECT_EQ(hero.tu->GetTransform().Parent(), &hero.allSkill[0]->GetTransform());

    // The hand's own tap raises the saved step; then the first skill ends the tutorial.
    G::Tutorial = 1;
    // Switched off by hand, so that finding it on later can only come from the tutorial's end.
    stick.SetActive(false);
    ASSERT_TRUE(StepUntilAtRest(2));
    harness.Key("U");
    harness.Step();
    EXPECT_FALSE(hero.tu);
    EXPECT_TRUE(stick.ActiveSelf()) << "the stage starts";
    stick.SetActive(false);
    // The wait outlasts the first skill's cooldown. Without it the second press could be refused,
    // and the stick staying off would prove nothing.
    harness.StepSeconds(hero.allSkill[0]->timeCD + 0.5f);
    ASSERT_TRUE(AtRest());
    harness.Key("U");
    EXPECT_TRUE(hero.isSkill1);
    EXPECT_FALSE(stick.ActiveSelf()) << "and only once";
}

TEST_F(PlayerInputTest, WithTheChargeGunATouchOnSomethingOverTheGunButtonLetsTheChargeGo) {
    G::idGun = HeroItems::chargeGunId;
    G::levelGun[HeroItems::chargeGunId] = 1;
    PlayerController& hero = LoadYard();
    const int hold = harness.Input().TouchObject(harness.Get(std::string(ControlNames::Gun)));
    harness.Step(30);
    ASSERT_TRUE(hero.isFocus) << "charging";
    // A screen button over the gun button takes the touch; the gun button still hears of it, through the
    // world under the pointer, and lets the charge go.
    const Vector2 over = Camera::Main()->WorldToScreen(hero.btnGun->GetTransform().Position());
    // The rectangle is centred on the gun button: for a point at (300, 200) it spans (280, 180) to
    // (320, 220).
    MakeButton(harness.GetWorld(), "overlay", nullptr, {Anchor::BottomLeft, over - Vector2{20, 20}, {40, 40}},
               Color::White(), "");
    harness.Input().QueuePointer(0, PointerPhase::Down, over);
    harness.Step(2);
    EXPECT_FALSE(hero.isFocus);
    // The queued pointer and the finger that held the gun button are ended separately, so neither
    // stays down.
    harness.Input().QueuePointer(0, PointerPhase::Up, over);
    harness.Input().LiftFinger(hold);
    harness.Step();
}

// Both modes are tried first with no receiver on the buttons, where a press must simply do
// nothing, then with receivers in place.
TEST_F(PlayerInputTest, InTheArenaAndInCoopTheButtonsSkipTheSinglePlayerHeroAndMissingReceivers) {
    PlayerController& hero = LoadYard();
    auto* attack = harness.Get(std::string(ControlNames::Attack)).GetComponent<BtnAttackController>();
    auto* gun = harness.Get(std::string(ControlNames::Gun)).GetComponent<BtnAttackController>();
    // Serves as a marker: an attack press that reached this hero would clear it.
    hero.isMachine = true;
    for (bool arena : {true, false}) {
        G::isArena = arena;
        G::isDefenseMultiplayer = !arena;
        harness.Key("J");
        harness.Press(std::string(ControlNames::Gun));
        EXPECT_TRUE(hero.isMachine) << "the hero took no attack";
        EXPECT_FALSE(hero.isGun) << "nor a shot";
    }
    // With their receivers set, the presses go there and still not to the hero.
    attack->playerArena = gun->playerArena = harness.GetWorld().CreateObject("arena hero").AddComponent<PlayerArena>();
    attack->defensePUN = gun->defensePUN = harness.GetWorld().CreateObject("co-op").AddComponent<DefensePUN>();
    harness.Key("J");
    harness.Press(std::string(ControlNames::Gun));
    EXPECT_TRUE(hero.isMachine);
    EXPECT_FALSE(hero.isGun);
}

} // namespace
} // namespace bg
