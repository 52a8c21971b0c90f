// The pets that walk with the hero and the zodiac assassin: whom they take as their target, whom they strike, how
// hard, and how long they stay.
#include "core/Data.hpp"
#include "hero/HeroItems.hpp"
#include "level/LevelTuning.hpp"
#include "level/PetAttackController.hpp"
#include "level/PetBuffController.hpp"
#include "level/PetTuning.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/tween/Tween.hpp"
#include "tests/level/BulletWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bg {
namespace {

using G = GameManager;
using namespace PetTuning;

// Everything stands on one ground line at height 0.05, so the tests can reason in horizontal
// distance alone.
class PetsTest : public test::BulletWorldTest {
protected:
    // One frame runs before the pet is handed back, so a test may read what the pet works out as
    // it starts, such as its damage. That frame can also move it, so a test that needs an exact
    // place sets the position again.
    PetAttackController& Fighter(std::string_view resource, float x) {
        SceneObject& made = Instantiate(resource, {x, 0.05f, 0});
        harness.Step();
        return *made.GetComponent<PetAttackController>();
    }
    PetAttackController& AttackPet(float x) { return Fighter(std::string(LevelTuning::PetPrefix) + "2", x); }
    /// Enemies at these x, placed together, then held where they were asked to stand.
    std::vector<EnemyController*> Enemies(std::initializer_list<float> xs) {
        // Spawning and placing are two passes: whatever moves an early enemy while the later ones
        // are made is undone at the end. The result keeps the order of xs, so enemies[i] belongs
        // to the i-th x.
        std::vector<EnemyController*> made;
        for (float x : xs)
            made.push_back(&Enemy(x));
        auto x = xs.begin();
        for (EnemyController* enemy : made)
            enemy->GetTransform().SetPosition({*x++, 0.05f, 0});
        return made;
    }
};

// No frame runs between the FindTarget calls once the enemies stand, so the distances stay as set
// and each answer comes from the call just made.
TEST_F(PetsTest, ThePetTakesTheLastLivingEnemyInRangeAndKeepsItsTargetWhenNoneIs) {
    PetAttackController& pet = AttackPet(0);
    pet.FindTarget();
    EXPECT_FALSE(pet._target) << "nobody in the level";
    // One unit inside the range; the third enemy below stands one unit outside it.
    const float near = AttackPetRule.searchRange - 1;
    const std::vector<EnemyController*> enemies = Enemies({-near, near, AttackPetRule.searchRange + 1});
    pet.FindTarget();
    EXPECT_EQ(pet._target.Get(), &enemies[1]->GetObject()) << "the later of the two in range";
    // Setting the flag alone leaves the enemy in AllEnemy, so FindTarget has to look at isdeath
    // and cannot rely on the list.
    enemies[1]->isdeath = true;
    pet.FindTarget();
    EXPECT_EQ(pet._target.Get(), &enemies[0]->GetObject()) << "a dead enemy still listed is never taken";
    enemies[0]->GetTransform().SetPosition({AttackPetRule.searchRange + 3, 0.05f, 0});
    pet.FindTarget();
    EXPECT_EQ(pet._target.Get(), &enemies[0]->GetObject()) << "with none in range the target stays";
}

TEST_F(PetsTest, TheAssassinStrikesTheEnemiesInReachOnTheSideItFaces) {
    // The cases stand 0.1 to either side of this edge.
    const float reach = AssassinRule.strikeRange;
    struct Case {
        float dx;
        bool right; // struck facing right
        bool left;  // struck facing left
    };
    // An enemy at the very same x counts as being on the right: it is struck facing right and
    // spared facing left.
    const Case cases[] = {{0, true, false},
                          {reach - 0.1f, true, false},
                          {-(reach - 0.1f), false, true},
                          {reach + 0.1f, false, false},
                          {-(reach + 0.1f), false, false}};
    for (const bool facingRight : {true, false}) {
        SCOPED_TRACE(facingRight ? "facing right" : "facing left");
        // The list starts empty for each facing, so the enemies of the pass before cannot be
        // struck or counted again.
        G::AllEnemy.Clear();
        PetAttackController& assassin = Fighter(AssassinTemplate, 2);
        assassin.damage = 10;
        std::vector<EnemyController*> enemies;
        for (const Case& c : cases)
            enemies.push_back(&Enemy(2 + c.dx));
        for (std::size_t i = 0; i < enemies.size(); ++i)
            enemies[i]->GetTransform().SetPosition({2 + cases[i].dx, 0.05f, 0});
        // The assassin is put back as well, since frames run while it and the enemies are made.
        // From here to HitEnemy no frame passes, so its own behaviour cannot turn or move it.
        assassin.GetTransform().SetPosition({2, 0.05f, 0});
        assassin.isRight = facingRight;
        assassin.HitEnemy();
        for (std::size_t i = 0; i < enemies.size(); ++i)
            EXPECT_EQ(Hurt(*enemies[i]), facingRight ? cases[i].right : cases[i].left) << "dx " << cases[i].dx;
        for (EnemyController* enemy : enemies)
            Destroy(enemy->GetObject());
        Destroy(assassin.GetObject());
        harness.Step();
    }
}

TEST_F(PetsTest, TheAttackPetsDamageComesFromTheLevelTheSkinAndTheGun) {
    struct Case {
        const char* name;
        int skin;
        int skinLevel;
        int percent; // the damage skins' special, in percent
    };
    // Skin 2 is a damage skin; skin 3 adds health; skin 4 is not owned.
    for (const Case& c : {Case{"a damage skin", 2, 4, Data::specialSkin.At(2, 3)}, Case{"a health skin", 3, 2, 0},
                          Case{"no skin owned", 4, 0, 0}}) {
        SCOPED_TRACE(c.name);
        G::idSkin = c.skin;
        // The level is set before the pet is made, as the pet takes its damage from these fields
        // when it starts.
        G::levelSkin[static_cast<std::size_t>(c.skin)] = c.skinLevel;
        G::levelPlayer = 7;
        G::idGun = 3;
        G::levelGun[3] = 5;
        PetAttackController& pet = AttackPet(0);
        // Levels count from 1 and table columns from 0, so level 4 reads column 3. The test on the
        // level keeps a skin that is not owned from asking for column -1. A health skin still adds
        // its flat damage here and lacks just the percentage.
        const int skin = c.skinLevel > 0 ? Data::damageSkin.At(c.skin, c.skinLevel - 1) : 0;
        const int beforePercent = DamagePerLevel * 8 + skin + Data::damageGun.At(3, 4);
        EXPECT_EQ(pet.damagePlayerGun, beforePercent);
        // The product is divided last, in whole numbers: 110 damage with 15 percent gains 1650 /
        // 100 = 16, not 16.5.
        EXPECT_EQ(pet.damage, beforePercent + beforePercent * c.percent / 100);
        Destroy(pet.GetObject());
        harness.Step();
    }
}

TEST_F(PetsTest, TheAttackPetRunsToItsTargetAndLasersItThenPatrolsOnceItIsDead) {
    EnemyController& enemy = *Enemies({6})[0];
    G::isStop = false;
    enemy.currentTime = -1e6f; // it waits rather than strikes
    PetAttackController& pet = AttackPet(-2);
    bool beam = false;
    // Six seconds of frames at most, ending at the first hit, so the position checked below is the
    // one the pet struck from.
    for (int frame = 0; frame < 60 * 6 && !Hurt(enemy); ++frame) {
        harness.Step();
        // The enemy is put back after each frame, so the distance is measured to a fixed x of 6.
        enemy.GetTransform().SetPosition({6, 0.05f, 0});
        // A beam is gone again after BeamSeconds, so it is looked for in each frame and remembered
        // once seen.
        for (const auto& object : harness.GetWorld().Objects())
            beam = beam || (object->TemplateName() == PetBeamTemplate && !object->IsDestroying());
    }
    EXPECT_TRUE(Hurt(enemy));
    EXPECT_TRUE(beam);
    EXPECT_LE(std::fabs(pet.GetTransform().Position().x - 6), AttackPetRule.attackRange) << "it came within range";
    EXPECT_TRUE(pet.isRight);
    enemy.isdeath = true;
    harness.StepSeconds(1);
    EXPECT_FALSE(pet.isHave);
    EXPECT_TRUE(pet.isRun) << "with nobody left it patrols";
    // Whatever beam was fired before the enemy died is older than BeamSeconds after this wait.
    harness.StepSeconds(BeamSeconds);
    EXPECT_EQ(Count(PetBeamTemplate), 0) << "each beam goes after its time";
}

TEST_F(PetsTest, TheAssassinLeavesAfterItsTimeEvenMidAttackAndTheSpecialEndsWithIt) {
    G::idZodiac = HeroItems::assassinSign;
    G::levelZodiac[HeroItems::assassinSign] = 3;
    // The special needs a full charge before OnclickSpecial can call the assassin.
    G::ExpSpecial = LevelTuning::FullSpecialCharge;
    EnemyController& enemy = *Enemies({2})[0];
    G::isStop = false;
    enemy.currentTime = -1e6f;
    hero->OnclickSpecial();
    harness.Step();
    auto* assassin = harness.GetWorld().FindObjectOfType<PetAttackController>();
    ASSERT_NE(assassin, nullptr);
    EXPECT_EQ(assassin->damage,
              static_cast<int>(Data::Constellation2.At(HeroItems::assassinSign, 3) * hero->damagePlayerWp / 100));
    // The sign's tables are read at the level itself, without the minus one of the gun and skin
    // tables: column 0 is level 0.
    const float seconds = Data::Constellation.At(HeroItems::assassinSign, 3);
    EXPECT_FLOAT_EQ(assassin->timeDestroy, seconds);
    // The Ref turns false once the object is destroyed, while the plain assassin pointer would
    // dangle. That is why the Ref is asserted before the pointer is used again below.
    const Ref<SceneObject> object = assassin->GetObject();
    harness.StepSeconds(seconds - 0.2f);
    ASSERT_TRUE(object);
    EXPECT_TRUE(G::isZodiac);
    EXPECT_TRUE(Hurt(enemy));
    // Marked as attacking 0.2 seconds before its time is up; the 0.3 seconds that follow pass the
    // end by about 0.1, and the attack must not hold it back.
    assassin->isAttacking = true;
    harness.StepSeconds(0.3f);
    EXPECT_FALSE(object);
    EXPECT_FALSE(G::isZodiac);
    EXPECT_FALSE(hero->zodiaceff->ActiveSelf());
}

TEST_F(PetsTest, AFloatingPetFollowsTheHeroWithOneGlideAtATime) {
    G::isStop = false;
    SceneObject& pet = Instantiate(std::string(LevelTuning::PetPrefix) + "0", {0, 0.05f, 0});
    auto& floating = *pet.GetComponent<PetBuffController>();
    harness.StepSeconds(1);
    EXPECT_TRUE(floating.isMove);
    // The hero runs off and back again and again: each time the glide breaks and starts anew.
    for (const float x : {8.0f, -8.0f, 8.0f, 0.0f}) {
        hero->GetTransform().SetPosition({x, 0.05f, 0});
        harness.StepSeconds(3);
        EXPECT_LE(std::fabs(pet.GetTransform().Position().x - x), LeashDistance) << "it caught up with " << x;
    }
    // The count covers the whole world. A glide left running by one of the four jumps would raise
    // it above 2.
    EXPECT_EQ(Tweens::ActiveCount(), 2) << "one glide and one bob";
    // The bob is measured from the hero's height, with 0.01 of slack at both ends.
    const float y = pet.GetTransform().Position().y - hero->GetTransform().Position().y;
    EXPECT_GE(y, BobHeights[0] - 0.01f);
    EXPECT_LE(y, BobHeights[1] + 0.01f);
}

} // namespace
} // namespace bg
