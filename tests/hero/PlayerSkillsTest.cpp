// What the hero's skills make at their keyframes: which row makes which object, the rows of pieces the routines
// lay out, the whip fan and its return, the whip swords, the long sword and its soul, the scythe, the spin and the
// skill-3 effect; and, in the yard, every skill of every weapon leaving nothing behind.
#include "content/HeroStrikes.hpp"
#include "content/SoundPlayer.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/CompleteAnim.hpp"
#include "hero/HeroAnimations.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "hero/Skill2Scythe.hpp"
#include "hero/Skill3WhipSword.hpp"
#include "hero/Skill3Xoay.hpp"
#include "hero/SkillLongSword.hpp"
#include "hero/SkillTuning.hpp"
#include "hero/Vacham.hpp"
#include "level/BulletController.hpp"
#include "level/BulletTuning.hpp"
#include "level/ComBoController.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace bg {
namespace {

using G = GameManager;
using namespace SkillTuning;
using namespace HeroItems;
using namespace HeroAnimations;
namespace Res = BulletTuning::Resources;
using O = SkillObject;
using HeroRules::ScaledDamage;

// Every hero armed through the fixture strikes with this, so the expected damages follow from the
// skill's factor and divisor alone, not from the balance tables.
constexpr int Damage = 7;
// The enemies' health. It is far more than a test takes away, yet small enough for a float to show
// a single hit: 100000 - 7 is exactly 99993.
constexpr float Plenty = 100000;

// --- which keyframes make which objects -------------------------------------------------------------------------

struct ObjectCase {
    const char* name;
    std::string_view event;
    int weapon;
    std::string_view animation;
    SkillObject object;
    // Says whether the object is made before the strike. It tells something only in rows that have
    // both an object and a strike.
    bool objectFirst;
    bool strikes;
};

// Needs no world: choosing a row is a plain lookup from the event, the weapon and the animation.
class SkillObjectRowTest : public ::testing::TestWithParam<ObjectCase> {};

TEST_P(SkillObjectRowTest, TheRowOfTheKeyframeMakesItsObjectBeforeOrAfterItsStrike) {
    const ObjectCase& c = GetParam();
    StrikeEvent event{};
    // The event's name is turned into its enum value first. Both this step and the null check on
    // the row are assertions that end the test, because what follows would otherwise use an unset
    // event or dereference a null row.
    ASSERT_TRUE(StrikeEventOf(c.event, event));
    const StrikeChoice choice = ChooseStrike(event, false, c.weapon, c.animation);
    ASSERT_NE(choice.row, nullptr);
    EXPECT_EQ(choice.row->object, c.object);
    EXPECT_EQ(choice.row->objectFirst, c.objectFirst);
    EXPECT_EQ(choice.row->front.on, c.strikes);
}

// The keyframe is part of the key, not only the weapon and the animation: the cloud weapon's third
// skill makes its effect at "hit" and its row of clouds at "release". The double row is the one
// case here whose object comes before the strike.
INSTANTIATE_TEST_SUITE_P(
    Rows, SkillObjectRowTest,
    ::testing::Values(ObjectCase{"CloudsEffect", "hit", cloudWeaponId, AnimSkill3, O::Effect, false, false},
                      ObjectCase{"Scythe", "hit", scytheWeaponId, AnimSkill2, O::Scythe, false, false},
                      ObjectCase{"Soul", "hit", longSwordWeaponId, AnimSkill2, O::SoulSword, false, false},
                      ObjectCase{"LongSword", "hit", longSwordWeaponId, AnimSkill3, O::LongSword, false, false},
                      ObjectCase{"WhipFan", "hit", whipWeaponId, AnimSkill2, O::WhipFan, false, false},
                      ObjectCase{"WhipSwordsAfterTheLash", "hit", whipWeaponId, AnimSkill3, O::WhipSwords, false, true},
                      ObjectCase{"SwordAndShieldAfterTheStrike", "release", specialWeaponIdA, AnimSkill1,
                                 O::SwordAndShieldRow, false, true},
                      ObjectCase{"DoubleBeforeTheStrike", "release", specialWeaponIdB, AnimSkill2, O::DoubleRow, true,
                                 true},
                      ObjectCase{"Clouds", "release", cloudWeaponId, AnimSkill3, O::CloudRow, false, false},
                      ObjectCase{"SpinThrow", "release", spinWeaponId, AnimSkill3, O::Spin, false, false},
                      ObjectCase{"HammerThrow", "release", hammerWeaponId, AnimSkill3, O::Hammer, false, false},
                      ObjectCase{"AStrikeAlone", "hit", swordWeaponId, AnimSkill1, O::None, false, true}),
    test::CaseName{});

// --- the world ------------------------------------------------------------------------------------------------------

/// One object as it was when it first showed.
struct Seen {
    // Reads false once the object is destroyed, which is how tests see that a piece has gone. The
    // other fields are copies taken on first sight, so they stay valid after the object has moved
    // or ended.
    Ref<SceneObject> object;
    Vector3 position;
    Vector3 scale;
    // Stays -1 when the object has neither a CompleteAnim nor a BulletController; such objects
    // keep their damage elsewhere and the tests read it there.
    int damage;
    // Counted from 0 at the start of one Watch call, so frames are comparable within one returned
    // list but not between two.
    int frame;
};

class PlayerSkillsTest : public test::HeroTest {
protected:
    // The weapon is chosen before the hero is placed, as the set-up reads it then. Weapon levels
    // that a test needs must be written before this call too.
    PlayerController& Armed(int weapon) {
        G::idWp = weapon;
        PlayerController& hero = PlaceHero();
        // The frame's melee damage is the set-up's, each frame.
        hero.damagePlayerWp = hero.curDamagePlayerWp = Damage;
        return hero;
    }
    /// Steps `seconds`, noting each new object of the template as it first shows.
    std::vector<Seen> Watch(std::string_view name, float seconds) {
        // Objects that already exist are remembered and left out, so a second Watch reports only
        // what came after it began. A caller that wants a skill's first piece must start watching
        // before that piece appears.
        const std::vector<SceneObject*> there = Made(name);
        std::vector<Seen> seen;
        // Rounds up, so a span that ends within a frame still gets that whole frame.
        const int frames = static_cast<int>(std::ceil(seconds / World::HeadlessFrameSeconds));
        for (int frame = 0; frame < frames; ++frame) {
            harness.Step();
            for (SceneObject* object : Made(name)) {
                // An object is new if it was neither there at the start nor noted in an earlier
                // frame; without the second test a piece that lives for thirty frames would be
                // listed thirty times.
                const bool known =
                    std::find(there.begin(), there.end(), object) != there.end() ||
                    std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.object.Get() == object; });
                if (known) continue;
                int damage = -1;
                if (auto* blast = object->GetComponent<CompleteAnim>()) damage = blast->damage;
                if (auto* bullet = object->GetComponent<BulletController>()) damage = bullet->damageBullet;
                seen.push_back(
                    {*object, object->GetTransform().Position(), object->GetTransform().LocalScale(), damage, frame});
            }
        }
        return seen;
    }
    /// An enemy at world x that takes hits without end and never strikes back.
    EnemyController& Enemy(float x) {
        // PlaceEnemy takes a distance from the hero, so the world position is converted: with the
        // hero at x 2, asking for 20 passes 18. A hero must therefore exist already, which is why
        // tests call Armed first, even those that never use the hero otherwise.
        EnemyController& enemy = PlaceEnemy(x - Hero().GetTransform().Position().x);
        enemy.HealthMaxEnemy = enemy.currentHealthMax = Plenty;
        Put(enemy, x);
        return enemy;
    }
    // Moves the enemy along x alone; its height and depth stay as they were placed.
    static void Put(EnemyController& enemy, float x) {
        const Vector3 at = enemy.GetTransform().Position();
        enemy.GetTransform().SetPosition({x, at.y, at.z});
    }
    // Any loss of health counts, so this holds only for enemies whose health was set to Plenty and
    // not topped up since.
    static bool Struck(const EnemyController& enemy) { return enemy.HealthMaxEnemy < Plenty; }
    // Recognises a stun by the name of the effect the enemy carries; the null check comes first
    // because an enemy may carry none.
    static bool Stunned(const EnemyController& enemy) {
        return enemy.eff && enemy.eff->Name() == EnemyTuning::ShockEffectTemplate;
    }
};

// --- rows of pieces ---------------------------------------------------------------------------------------------

struct RowCase {
    const char* name;
    // A member function that builds the row's routine without starting it, so that one test body
    // can drive all three skills.
    Routine (PlayerController::*make)();
    std::string_view piece;
    SkillRow row;
};

class SkillRowTest : public PlayerSkillsTest, public ::testing::WithParamInterface<RowCase> {};

// Each facing runs the whole row: build the routine, show that building it does nothing, start it,
// then compare every piece with the values in the row table.
TEST_P(SkillRowTest, ARowLaysItsPiecesAStepApartOnTheSideFacedEachWithItsShareOfTheDamage) {
    const RowCase& c = GetParam();
    PlayerController& hero = Armed(swordWeaponId);
    // Placed before the rows start, because the test counts one sound for each piece laid.
    Instantiate(SoundPlayerTemplate, {});
    const float heroX = hero.GetTransform().Position().x;
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        hero.isright = right;
        Routine routine = (hero.*c.make)();
        EXPECT_TRUE(Watch(c.piece, c.row.delay * 2).empty()) << "a routine made but not started shows nothing";
        const int soundsBefore = harness.Sound().PlayCount("CloudSkill3");
        hero.StartRoutine(std::move(routine));
        // A piece comes after its wait, not before it, so the last of n pieces shows n delays
        // after the start; the extra 0.05 s absorbs frame rounding.
        const std::vector<Seen> pieces = Watch(c.piece, c.row.delay * static_cast<float>(c.row.count) + 0.05f);
        ASSERT_EQ(static_cast<int>(pieces.size()), c.row.count);
        EXPECT_EQ(harness.Sound().PlayCount("CloudSkill3") - soundsBefore, c.row.count) << "a sound a piece";
        const float way = right ? 1.f : -1.f;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Vector3 start = right ? c.row.startRight : c.row.startLeft;
            // Each side has a start offset of its own, and the step is then added away from the
            // hero. The third piece (i = 2) thus stands two steps beyond the start, to the right
            // or to the left.
            EXPECT_NEAR(pieces[i].position.x, heroX + start.x + way * c.row.step * static_cast<float>(i), 1e-3f);
            EXPECT_NEAR(pieces[i].position.y - hero.GetTransform().Position().y, start.y, 0.05f);
            EXPECT_EQ(pieces[i].damage, ScaledDamage(Damage, c.row.factor, c.row.divisor));
            // Pieces are turned over only when the row asks for mirroring and the hero faces left;
            // otherwise they keep scale 1.
            EXPECT_EQ(pieces[i].scale.x, c.row.mirrors && !right ? rowMirror.x : 1.f);
            if (i > 0) {
                // One frame of slack for rounding: a delay of 0.1 s is 6 frames, so 5 are enough.
                // The first piece has no predecessor to compare with.
                EXPECT_GE(pieces[i].frame - pieces[i - 1].frame, static_cast<int>(c.row.delay * 60) - 1);
            }
        }
        harness.StepSeconds(3); // the pieces go by themselves
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SkillRowTest,
    ::testing::Values(RowCase{"SwordAndShield", &PlayerController::ShowSkill1SwordAndShield, Res::SkillWave,
                              swordAndShieldRow},
                      RowCase{"Double", &PlayerController::ShowSkill2Double, Res::StrikeWave, doubleRow},
                      RowCase{"Clouds", &PlayerController::ShowSkill3Cloud, Resources::Cloud, cloudRow}),
    test::CaseName{});

TEST_F(PlayerSkillsTest, AHeroThatTurnsMidRowLaysTheRestOnItsNewSideAndTwoRowsInterleave) {
    PlayerController& hero = Armed(swordWeaponId);
    const float heroX = hero.GetTransform().Position().x;
    hero.StartRoutine(hero.ShowSkill2Double());
    // The window holds one delay and a little more, which shows exactly one piece. The hero then
    // turns, and two more delays bring the remaining two, so the facing must be read for each
    // piece and not once for the row.
    std::vector<Seen> pieces = Watch(Res::StrikeWave, doubleRow.delay + 0.02f);
    ASSERT_EQ(pieces.size(), 1u);
    hero.isright = false;
    const std::vector<Seen> rest = Watch(Res::StrikeWave, doubleRow.delay * 2 + 0.02f);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_GT(pieces[0].position.x, heroX);
    for (const Seen& piece : rest) {
        EXPECT_LT(piece.position.x, heroX);
        EXPECT_EQ(piece.scale.x, rowMirror.x);
    }

    harness.StepSeconds(2);
    hero.StartRoutine(hero.ShowSkill3Cloud());
    harness.Step();
    // The second row starts one frame after the first, while the first is still waiting. Both must
    // finish in full: a row that stopped or replaced the other would leave fewer than twice the
    // count.
    hero.StartRoutine(hero.ShowSkill3Cloud());
    EXPECT_EQ(Watch(Resources::Cloud, cloudRow.delay * static_cast<float>(cloudRow.count) + 0.05f).size(),
              2u * cloudRow.count);
}

// --- the whip -------------------------------------------------------------------------------------------------------

TEST_F(PlayerSkillsTest, TheWhipFanFliesOutSpreadByFacingAndComesBackWholeToEnd) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        PlayerController& hero = Armed(whipWeaponId);
        hero.isright = right;
        hero.FlipPlayer();
        hero.OnclickSkill2();
        // The pieces fill the array in order, so the last slot being set means that the fan is
        // complete. The cap of 60 frames turns a skill that never throws into a failed count
        // below, not an endless loop.
        for (int i = 0; i < 60 && !hero.sk2Whip.back(); ++i)
            harness.Step();
        ASSERT_EQ(Made(Res::WhipSkill).size(), std::size_t{whipFanSize});
        harness.Step(2); // the push takes at the next physics step
        // Starts beyond any real direction on the side that makes the first comparison pass; from
        // then on each piece must point further towards the side faced than the one before.
        float lastX = right ? -1e9f : 1e9f;
        for (int i = 0; i < whipFanSize; ++i) {
            SceneObject& piece = *hero.sk2Whip[static_cast<std::size_t>(i)];
            // The directions share one y while x moves by a fixed step, upwards when facing right
            // and downwards when facing left. The piece's rotation and its flight are both the
            // angle of that same vector, so it points where it flies.
            const float x = right ? whipDirStartRight + static_cast<float>(i) * whipDirStep
                                  : whipDirStartLeft - static_cast<float>(i) * whipDirStep;
            EXPECT_NEAR(piece.GetTransform().Rotation(), std::atan2(whipDirY, x) * Mathf::Rad2Deg, 1e-3f);
            const Vector2 v = piece.GetComponent<RigidBody2D>()->Velocity();
            EXPECT_NEAR(std::atan2(v.y, v.x), std::atan2(whipDirY, x), 1e-3f) << "flies along its direction";
            EXPECT_EQ(piece.GetComponent<BulletController>()->damageBullet,
                      ScaledDamage(Damage, whipDamageFactor, whipDamageDivisor));
            EXPECT_TRUE(right ? x > lastX : x < lastX);
            lastX = x;
        }
        // The fan goes all at once, when the nearest piece arrives where the hero stood.
        const PlayerController::WhipFan fan = hero.sk2Whip;
        // Counts the frames until the first piece is gone. No frame passes between that and the
        // check of the others, so all must have ended in the same step. If the piece outlived 120
        // frames, the check would fail.
        int frames = 0;
        while (fan[0] && frames++ < 120)
            harness.Step();
        for (const Ref<SceneObject>& piece : fan)
            EXPECT_FALSE(piece);
        // The fan must not end early: it waits out the return delay and then still needs the time
        // of the nearest piece's flight back.
        EXPECT_GT(frames * World::HeadlessFrameSeconds, whipReturnDelay + whipLastSeconds);
    }
}

TEST_F(PlayerSkillsTest, EachFansReturnEndsItsOwnPiecesOnlyAndOneWhoseNearestIsGoneStillEnds) {
    PlayerController& hero = Armed(whipWeaponId);
    const Vector3 back = hero.GetTransform().Position() + whipReturnOffset;
    // Builds a fan by hand, without the throw. Its pieces lie 2, 3, 4 and so on to the right of
    // the return point, so index 0 is the nearest. The fan goes into sk2Whip before the routine
    // starts, because the routine is given just the point and has to take the pieces from the
    // hero.
    const auto fanOut = [&] {
        PlayerController::WhipFan fan;
        for (std::size_t i = 0; i < fan.size(); ++i)
            fan[i] = Instantiate(Res::WhipSkill, back + Vector3{2 + static_cast<float>(i), 0, 0});
        hero.sk2Whip = fan;
        hero.StartRoutine(hero.Skill2WhipReturn(back));
        return fan;
    };
    const PlayerController::WhipFan first = fanOut();
    // Half the delay lets the second fan replace sk2Whip while the first is still waiting. The
    // first return must by then hold its own pieces, or it would bring back and end the second
    // fan's.
    harness.StepSeconds(whipReturnDelay / 2);
    const PlayerController::WhipFan second = fanOut(); // before the first comes back
    while (first[0])
        harness.Step();
    for (const Ref<SceneObject>& piece : second)
        EXPECT_TRUE(piece) << "the first fan's return leaves the second fan's pieces alone";
    harness.StepSeconds(1);
    for (const Ref<SceneObject>& piece : second)
        EXPECT_FALSE(piece);

    const PlayerController::WhipFan third = fanOut();
    // With the nearest piece destroyed before the return begins, nothing at index 0 can signal the
    // end. The wait covers the delay, the staggered starts of all pieces and one flight.
    harness.GetWorld().Destroy(*third[0]);
    harness.StepSeconds(whipReturnDelay + whipPieceDelay * whipFanSize + whipPieceSeconds + 0.1f);
    for (const Ref<SceneObject>& piece : third)
        EXPECT_FALSE(piece) << "its last live piece's arrival ends the fan";
}

TEST_F(PlayerSkillsTest, OnlyTheFirstWhipSwordFacesTheHerosWay) {
    PlayerController& hero = Armed(whipWeaponId);
    hero.OnclickSkill3();
    const std::vector<Seen> swords = Watch(Resources::WhipSword, 1);
    ASSERT_EQ(swords.size(), std::size_t{whipSwordCount});
    EXPECT_TRUE(swords[0].object->GetComponent<Skill3WhipSword>()->isRight);
    EXPECT_FALSE(swords[1].object->GetComponent<Skill3WhipSword>()->isRight) << "the template's";
    // Read from the sword's own component, because Watch takes damage from blasts and bullets
    // only.
    EXPECT_EQ(swords[0].object->GetComponent<Skill3WhipSword>()->dmg, Damage * whipSwordDamageFactor);
    // Half a second for each loop, and a little over.
    harness.StepSeconds(0.5f * WhipSwordLoops + 0.2f);
    EXPECT_FALSE(swords[0].object) << "gone after its loops";
}

struct LashCase {
    const char* name;
    bool right;
    // The enemy's distance from the whip sword along x; negative is to its left.
    float dx;
    bool struck;
};

class WhipLashTest : public PlayerSkillsTest, public ::testing::WithParamInterface<LashCase> {};

TEST_P(WhipLashTest, AWhipSwordLashesOnItsSideWithinItsReach) {
    const LashCase& c = GetParam();
    Armed(swordWeaponId);
    EnemyController& enemy = Enemy(0);
    SceneObject& made = Instantiate(Resources::WhipSword, {4, 0, 0});
    auto& whip = *made.GetComponent<Skill3WhipSword>();
    whip.isRight = c.right;
    whip.dmg = Damage;
    Put(enemy, 4 + c.dx);
    // Called directly, with no frame stepped since the enemy was moved, so the result depends on
    // side and distance and not on the animation or on movement.
    whip.HitEnemy(LashOnly);
    EXPECT_EQ(Struck(enemy), c.struck);
}

// An enemy exactly at the sword's x belongs to the right-hand side alone, so a pair of swords
// facing both ways at one spot would not both hit it. The reach itself is excluded: at a distance
// of WhipRightRadius the lash misses.
INSTANTIATE_TEST_SUITE_P(Sides, WhipLashTest,
                         ::testing::Values(LashCase{"RightAtItsX", true, 0, true},
                                           LashCase{"LeftAtItsX", false, 0, false},
                                           LashCase{"LeftJustLeft", false, -0.01f, true},
                                           LashCase{"RightBehind", true, -0.01f, false},
                                           LashCase{"RightAtItsReach", true, WhipRightRadius, false},
                                           LashCase{"LeftInReach", false, -WhipLeftRadius + 0.1f, true}),
                         test::CaseName{});

TEST_F(PlayerSkillsTest, OnlyTheFirstLashOfAWhipSwordStuns) {
    Armed(swordWeaponId);
    EnemyController& first = Enemy(20);
    // Waits far away at 20 during the first lash, so that whatever it carries afterwards can come
    // only from the second.
    EnemyController& later = Enemy(20);
    Put(first, 4.5f);
    SceneObject& made = Instantiate(Resources::WhipSword, {4, 0, 0});
    auto& whip = *made.GetComponent<Skill3WhipSword>();
    whip.isRight = true;
    whip.dmg = Damage;
    // count rises with each lash. Stepping until it leaves 0, and later until it leaves 1, stops
    // right after the first and the second lash, whatever the animation's timing.
    while (whip.count == 0)
        harness.Step();
    EXPECT_TRUE(Stunned(first));
    Put(later, 4.5f);
    while (whip.count == 1)
        harness.Step();
    EXPECT_TRUE(Struck(later));
    EXPECT_FALSE(Stunned(later)) << "a later lash only hurts";
}

// --- the long sword and its soul -----------------------------------------------------------------------------------

TEST_F(PlayerSkillsTest, TheLongSwordFiresItsBladesOnceEachAndARestartBeginsOneChainAgain) {
    PlayerController& hero = Armed(longSwordWeaponId);
    hero.lsword->SetActive(true);
    auto& sword = *hero.lsword->GetComponent<SkillLongSword>();
    const auto& skeleton = *hero.lsword->GetComponent<SkeletonAnimation>();
    // Blades are slots of the sword's skeleton. One that has been fired is hidden through its
    // slot's alpha, so the alpha tells which blades are left.
    const auto bladeAlpha = [&](int i) {
        return skeleton.GetSkeleton().FindSlot(sword.slot[static_cast<std::size_t>(i)])->GetColor().a;
    };
    sword.ChayStart(10);
    // The extra second after the last blade is there to catch any shot too many, as the count must
    // match exactly.
    std::vector<Seen> blades = Watch(Res::SwordShot, FirstBladeDelay + BladeInterval * BladeCount + 1);
    ASSERT_EQ(blades.size(), std::size_t{BladeCount});
    EXPECT_EQ(blades[0].damage, 10 * BladeDamageFactor);
    EXPECT_TRUE(blades[0].object->GetComponent<BulletController>()->isSkill);
    for (int i = 0; i < BladeCount; ++i)
        EXPECT_EQ(bladeAlpha(i), BladeHidden);
    EXPECT_TRUE(Watch(Res::SwordShot, 1).empty()) << "nothing more until the next start";

    // Started again while two blades have gone: every blade is back, and one chain fires them, an interval apart.
    sword.ChayStart(10);
    Watch(Res::SwordShot, FirstBladeDelay + BladeInterval + 0.05f);
    sword.ChayStart(12);
    // Checked before any frame is stepped: the restart itself brings the blades back, not the
    // first shot after it.
    for (int i = 0; i < BladeCount; ++i)
        EXPECT_EQ(bladeAlpha(i), BladeVisible);
    // Had the old chain gone on beside the new one, its remaining blades would add to the count as
    // well as halve the gaps.
    blades = Watch(Res::SwordShot, FirstBladeDelay + BladeInterval * BladeCount + 1);
    ASSERT_EQ(blades.size(), std::size_t{BladeCount});
    for (std::size_t i = 1; i < blades.size(); ++i)
        EXPECT_GE(blades[i].frame - blades[i - 1].frame, static_cast<int>(BladeInterval * 60) - 1)
            << "a second chain would fire blades in pairs";
    // The blades carry the damage of the latest start, 12, and not the 10 given to the start that
    // was cut short.
    EXPECT_EQ(blades[0].damage, 12);
}

TEST_F(PlayerSkillsTest, TheLongSwordStrikesAroundItselfAtItsHitEventsAndGoesBackAfterAWhile) {
    PlayerController& hero = Armed(longSwordWeaponId);
    EnemyController& near = Enemy(30);
    EnemyController& far = Enemy(30);
    hero.OnclickSkill3();
    for (int i = 0; i < 120 && !hero.lsword->ActiveSelf(); ++i)
        harness.Step();
    ASSERT_TRUE(hero.lsword->ActiveSelf());
    // Both enemies are put back relative to the sword before every frame, so neither their own
    // movement nor the sword's can change who is in reach: the near one is 0.2 inside the radius,
    // the far one 0.2 outside.
    for (int i = 0; i < 60; ++i) {
        const float x = hero.lsword->GetTransform().Position().x;
        // The far one stands behind the sword, out of its blades' way.
        Put(near, x + SwordHitRadius - 0.2f);
        Put(far, x - SwordHitRadius - 0.2f);
        harness.Step();
    }
    EXPECT_TRUE(Struck(near));
    EXPECT_FALSE(Struck(far));
    harness.StepSeconds(longSwordSeconds);
    EXPECT_FALSE(hero.lsword->ActiveSelf());
}

TEST_F(PlayerSkillsTest, TheSoulSlidesToTheHeroAndGoesAfterAWhile) {
    PlayerController& hero = Armed(longSwordWeaponId);
    hero.OnclickSkill2();
    for (int i = 0; i < 120 && !hero.SoulLsword->ActiveSelf(); ++i)
        harness.Step();
    ASSERT_TRUE(hero.SoulLsword->ActiveSelf());
    // The target is noted in the frame in which the soul appears. The slide ends at that spot,
    // even if the hero has moved in the meantime.
    const float raisedAt = hero.GetTransform().Position().x;
    harness.StepSeconds(soulSwordMoveTime + 0.05f);
    EXPECT_NEAR(hero.SoulLsword->GetTransform().Position().x, raisedAt, 0.05f) << "where the hero stood then";
    harness.StepSeconds(soulSwordSeconds);
    EXPECT_FALSE(hero.SoulLsword->ActiveSelf());
}

TEST_F(PlayerSkillsTest, TierIndicesPastTheTablesShowTheLastTier) {
    // Far past the last tier, and written before the hero is armed so that the set-up and the
    // skill objects read it.
    G::levelWeapon[longSwordWeaponId] = 1000;
    G::levelWeapon[spinWeaponId] = 1000;
    PlayerController& hero = Armed(longSwordWeaponId);
    hero.lsword->SetActive(true);
    EXPECT_EQ(hero.lsword->GetComponent<SkillLongSword>()->id, SwordTiers - 1);
    EXPECT_EQ(hero.lsword->GetComponent<SkeletonAnimation>()->GetSkeleton().SkinName(), "tier6");
    hero.SoulLsword->SetActive(true);
    harness.Step();
    EXPECT_EQ(hero.SoulLsword->GetComponent<SpriteRenderer>()->sprite, "soulSword6");

    hero.idWp = spinWeaponId;
    hero.ShowSkill3Xoay();
    harness.Step();
    const auto spins = Made(Resources::Spin);
    ASSERT_EQ(spins.size(), 1u);
    auto& spin = *spins[0]->GetComponent<Skill3Xoay>();
    // The spin keeps its index unclamped, unlike the long sword's id, which is held to the last
    // tier. The limit is applied when the sprites are picked, so code that uses indexXoay for a
    // table must clamp it itself.
    EXPECT_EQ(spin.indexXoay, 1000 / xoayLevelDivisor);
    EXPECT_EQ(spin.Up1->GetComponent<SpriteRenderer>()->sprite, "spinBlade5");
    EXPECT_EQ(spin.Under->GetComponent<SpriteRenderer>()->sprite, "spinBase5");
}

// --- the scythe, the spin and the skill-3 effect -----------------------------------------------------------------

TEST_F(PlayerSkillsTest, TheScytheRidesWithTheHeroAndItsBladesStrikeAtEveryTouch) {
    PlayerController& hero = Armed(scytheWeaponId);
    hero.OnclickSkill2();
    const std::vector<Seen> made = Watch(Resources::Scythe, 1);
    ASSERT_EQ(made.size(), 1u);
    SceneObject& scythe = *made[0].object;
    EXPECT_EQ(scythe.GetTransform().Parent(), &hero.GetTransform());
    auto& parts = *scythe.GetComponent<Skill2Scythe>();
    // A whole-number division, so each blade's share is cut down; both blades carry the same.
    EXPECT_EQ(parts.vacham1->damage, Damage / scytheDamageDivisor);
    EXPECT_EQ(parts.vacham2->damage, Damage / scytheDamageDivisor);
    // No memory of whom it touched: in, out and in again is two hits.
    EnemyController& enemy = Enemy(20);
    std::vector<float> health;
    // The enemy is moved onto the blade, away to x 20 and back, three frames each time, with its
    // health noted after each stay. Equal health after the middle stay shows that the loss comes
    // from touching and does not go on after it.
    for (bool in : {true, false, true}) {
        Put(enemy, in ? parts.vacham1->GetTransform().Position().x : 20.f);
        harness.Step(3);
        health.push_back(enemy.HealthMaxEnemy);
    }
    EXPECT_LT(health[0], Plenty);
    EXPECT_EQ(health[1], health[0]);
    EXPECT_LT(health[2], health[1]);
    // The lifetime runs from the scythe's creation, of which more than a second has already
    // passed, so waiting the full span is ample.
    harness.StepSeconds(scytheLifetime);
    EXPECT_FALSE(made[0].object);
}

TEST_F(PlayerSkillsTest, TheSpinIsThrownTheWayTheHeroFacesInTheLookOfItsLevel) {
    // The index is the level divided in whole numbers: with a divisor of 10, level 9 would give 0
    // and level 20 would give 2. The first case is the last level before the look changes.
    for (auto [level, index, right] : {std::tuple{xoayLevelDivisor - 1, 0, true}, {xoayLevelDivisor * 2, 2, false}}) {
        G::levelWeapon[spinWeaponId] = level;
        PlayerController& hero = Armed(spinWeaponId);
        hero.isright = right;
        hero.ShowSkill3Xoay();
        // The throw is a push, which shows in the velocity only after a physics step.
        harness.Step(2);
        const auto spins = Made(Resources::Spin);
        ASSERT_EQ(spins.size(), 1u);
        EXPECT_EQ(spins[0]->GetComponent<Skill3Xoay>()->indexXoay, index);
        EXPECT_EQ(spins[0]->GetComponent<BulletController>()->damageBullet, Damage * xoayDamageFactor);
        EXPECT_EQ(spins[0]->GetComponent<RigidBody2D>()->Velocity().x > 0, right);
        // Removed, with a frame for that to take effect, so the next pass finds exactly one spin
        // again.
        harness.GetWorld().Destroy(*spins[0]);
        harness.Step();
    }
}

TEST_F(PlayerSkillsTest, TheSkillEffectStandsInFrontTurnedOverFacingLeftAndGoesByItself) {
    PlayerController& hero = Armed(cloudWeaponId);
    hero.isright = false;
    hero.FlipPlayer();
    hero.OnclickSkill3();
    const std::vector<Seen> made = Watch(Resources::SkillEffect, 1);
    ASSERT_EQ(made.size(), 1u);
    // In front means to the left here, since the hero was turned before the skill began.
    EXPECT_LT(made[0].position.x, hero.GetTransform().Position().x);
    EXPECT_EQ(made[0].scale, skillEffectScale);
    harness.StepSeconds(1);
    EXPECT_FALSE(made[0].object);
}

// --- every skill in the yard ----------------------------------------------------------------------------------------

class SkillYardTest : public PlayerSkillsTest, public ::testing::WithParamInterface<int> {
protected:
    /// The objects of the scene that show: pooled objects put away are not counted, as the pools only grow.
    int Showing() {
        int showing = 0;
        for (const auto& object : harness.GetWorld().Objects())
            showing += object->ActiveInHierarchy() ? 1 : 0;
        return showing;
    }
};

using SkillButton = void (PlayerController::*)();
// Listed in the order of the skill buttons, so a weapon with two skills uses the first two
// entries.
constexpr std::array<SkillButton, 3> Skills{&PlayerController::OnclickSkill1, &PlayerController::OnclickSkill2,
                                            &PlayerController::OnclickSkill3};

// Plays all the weapon's skills twice and compares how many objects show after each round. An
// object that a skill forgets to end or put away would be added once more in the second round and
// raise the count.
TEST_P(SkillYardTest, EverySkillOfTheWeaponAmongEnemiesLeavesNothingBehind) {
    const int weapon = GetParam();
    G::idWp = weapon;
    // Set before the yard loads. Top-level effects, where the weapon has them, are then showing in
    // both counts and cancel out.
    G::levelWeapon[weapon] = WeaponMaxLevel;
    PlayerController& hero = LoadYard();
    // The yard's drops go, so a lunge that picks one up changes nothing counted.
    for (std::string_view tag : {Tags::Coin, Tags::Gem, Tags::Medal, Tags::ItemAttack, Tags::ItemDefense})
        for (SceneObject* drop : harness.FindTag(std::string(tag)))
            harness.GetWorld().Destroy(*drop);
    std::vector<EnemyController*> crowd;
    for (float dx : {1.5f, 3.f, -2.f, 5.f})
        crowd.push_back(&PlaceEnemy(dx));
    const auto round = [&] {
        const std::size_t count = HeroItems::WeaponOf(weapon).twoSkills ? 2 : Skills.size();
        for (std::size_t s = 0; s < count; ++s) {
            (hero.*Skills[s])();
            // Long enough for the skill to end and the next to be taken; the crowd stays, whole and near.
            for (int frame = 0; frame < 100; ++frame) {
                for (std::size_t i = 0; i < crowd.size(); ++i) {
                    // Full health before every frame keeps the enemies alive, so no death or drop
                    // can change what is counted.
                    crowd[i]->HealthMaxEnemy = crowd[i]->currentHealthMax = Plenty;
                    // The division is in whole numbers, so the four stand at +1.5, -1.5, +3 and -3
                    // from the hero, on both sides and at two distances. They follow the hero when
                    // a skill moves it.
                    Put(*crowd[i], hero.GetTransform().Position().x + (i % 2 == 0 ? 1.5f : -1.5f) * (1 + i / 2));
                }
                // Gives back what the crowd's strikes took, so that the hero lasts through both
                // rounds.
                hero.HealthMaxPlayer = hero.currentHealth;
                harness.Step();
            }
        }
        // What the skills made goes, and the combo display that their last hits lit.
        harness.StepSeconds(longSwordSeconds + ComBoController::ComboTimeOut);
    };
    round(); // the first round fills the feedback pools
    const int before = Showing();
    round();
    EXPECT_EQ(Showing(), before);
}

// The range leaves out its end, so it runs once for each weapon id from 0 to WeaponCount - 1.
INSTANTIATE_TEST_SUITE_P(Weapons, SkillYardTest, ::testing::Range(0, WeaponCount));

} // namespace
} // namespace bg
