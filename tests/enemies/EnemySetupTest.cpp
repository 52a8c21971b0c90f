// The enemy's set-up: the stats of story, endless and defence play, the coins, the hero's crit chances on it, and
// the checks of its kind and stage against the tables.
#include "tests/enemies/EnemyScene.hpp"

#include "core/Data.hpp"
#include "enemies/EnemyEquipmentClothes.hpp"
#include "enemies/EnemyTuning.hpp"

namespace bg::test {
namespace {

using K = EnemyKinds;

// Checks what an enemy's set-up leaves in its fields, by writing the GameManager globals first,
// spawning, and then stepping once. The order matters: story stats are worked out in that step
// from the globals, while endless and defence enemies get theirs from a SetData call made between
// spawn and step. Table-driven tests run many rows in one world, so they destroy each enemy before
// the next row. The remaining tests cover crit chances, out-of-range input, clothing and tint.
class EnemySetupTest : public EnemyWorldTest {};

// Not a game type: the tests turn it into two globals. Defense sets isDefense, Endless leaves it
// false with stage at EndlessStage, and Story uses the row's own stage.
enum class Mode { Story, Endless, Defense };

struct StatCase {
    const char* name;
    Mode mode;
    int kind;
    int stage; // story only: endless plays the endless stage, defence its own column
    // Multipliers on health and damage, given to the spawner's SetData calls; story rows hold 1
    // and pass them to nothing.
    float hpB;
    float dmgB;
    float health;
    int damage; // truncated toward zero
};

// Base stats: foot soldier 36 / 4, witch 33 / 2, stick boss 610 / 7, spearman 42 / 4, slime 24 / 2, assassin 35 / 3.
// Stage factors: health 1 + 0.15 s, damage 1 + 0.17 s, at the stage the column plays as.
const StatCase StatCases[] = {
    {"first stage", Mode::Story, K::FootSoldier, 0, 1, 1, 36, 4},
    {"damage 8.76 truncated", Mode::Story, K::FootSoldier, 7, 1, 1, 73.8f, 8},
    {"damage 13.22 truncated", Mode::Story, K::Witch, 33, 1, 1, 196.35f, 13},
    {"boss stage plays as stage 39", Mode::Story, K::StickBoss, FirstBossStage + 2, 1, 1, 4178.5f, 53},
    {"endless x2 health x2.5 damage", Mode::Endless, K::Spearman, 0, 2, 2.5f, 588, 78},
    {"endless damage 19.5 truncated", Mode::Endless, K::Slime, 0, 1.5f, 1.25f, 252, 19},
    {"defence damage 21.05 truncated", Mode::Defense, K::Assassin, 0, 1.2f, 1.15f, 231, 21},
};

// The assassin row works out as 35 x 1.2 x 5.5 = 231 health and 3 x 1.15 x 6.1 = 21.045 damage,
// cut to 21, so defence plays as stage 30. The spearman row, 42 x 2 x 7 = 588, puts endless at
// stage 40.
TEST_F(EnemySetupTest, StatsOfEachModeComeFromTheKindAndStageTablesTimesTheSpawnersMultipliers) {
    for (const StatCase& c : StatCases) {
        SCOPED_TRACE(c.name);
        GameManager::isDefense = c.mode == Mode::Defense;
        GameManager::stage = c.mode == Mode::Story ? c.stage : EndlessStage;
        EnemyController& enemy = Spawn(c.kind, 0);
        // Both readings are taken before any set-up runs, so the later differences show only what
        // set-up added to the template's ranges.
        const float reachGap = enemy.distanceAttackNone - enemy.distanceAttack;
        const float templateReach = enemy.distanceAttack;
        enemy.HP = 77; // what the spawner's set-ups must leave alone
        if (c.mode == Mode::Endless) enemy.SetDataEndless(c.hpB, c.dmgB, 10);
        if (c.mode == Mode::Defense) enemy.SetDataDefense(c.hpB, c.dmgB, 4);
        harness.Step(); // the first-frame set-up: story stats only on story stages outside defence

        EXPECT_FLOAT_EQ(enemy.HealthMaxEnemy, c.health);
        EXPECT_FLOAT_EQ(enemy.currentHealthMax, c.health);
        EXPECT_EQ(enemy.damageEnemy, c.damage);
        // Story set-up replaces the 77 with a share of maximum health, cut to a whole number.
        EXPECT_EQ(enemy.HP, c.mode == Mode::Story ? static_cast<int>(c.health / EnemyTuning::HealDivisor) : 77);
        EXPECT_FLOAT_EQ(enemy.speed, enemy.crrSpeed);
        // One draw spreads both ranges alike.
        EXPECT_NEAR(enemy.distanceAttackNone - enemy.distanceAttack, reachGap, 1e-5f);
        const EnemyTuning::FloatRange spread =
            c.mode == Mode::Story ? EnemyTuning::StoryRangeSpread : EnemyTuning::SpawnerRangeSpread;
        // The small slack absorbs float rounding from adding the draw to the range and subtracting
        // it again.
        EXPECT_GE(enemy.distanceAttack - templateReach, spread.low - 1e-5f);
        EXPECT_LE(enemy.distanceAttack - templateReach, spread.high + 1e-5f);
        if (c.mode == Mode::Defense) {
            EXPECT_EQ(enemy.cWave, 4);
        }
        if (c.mode != Mode::Story) {
            EXPECT_FLOAT_EQ(enemy.crrhpB, c.hpB);
            EXPECT_FLOAT_EQ(enemy.crrdmgB, c.dmgB);
        }
        // The extra step lets the removal finish before the next row changes the globals.
        Destroy(enemy.GetObject());
        harness.Step();
    }
}

struct CoinCase {
    const char* name;
    Mode mode;
    int stage;
    int pet;
    int coinTalentLevel;
    int coins;
};

// Story: 3 + stage / 10. Endless: the spawner's 50. The coin pet adds a third; the coin talent (slot 7: 6% at level 2)
// adds its percentage of that, truncated, to endless enemies only.
const CoinCase CoinCases[] = {
    {"story stage 0", Mode::Story, 0, GameManager::NoPet, 0, 3},
    {"story stage 47", Mode::Story, 47, GameManager::NoPet, 0, 7},
    {"story stage 47, coin pet", Mode::Story, 47, EnemyTuning::CoinPetId, 0, 9},
    {"story ignores the talent", Mode::Story, 47, GameManager::NoPet, 2, 7},
    {"endless", Mode::Endless, 0, GameManager::NoPet, 0, 50},
    {"endless, coin pet", Mode::Endless, 0, EnemyTuning::CoinPetId, 0, 66},
    {"endless, coin pet and talent", Mode::Endless, 0, EnemyTuning::CoinPetId, 2, 69},
    {"endless, talent", Mode::Endless, 0, GameManager::NoPet, 2, 53},
    {"defence keeps what it had", Mode::Defense, 0, EnemyTuning::CoinPetId, 2, 0},
};

// At stage 47 the pet makes 7 + 7 / 3 into 9. In endless it makes 50 into 66, and 6% of 66 is
// 3.96, cut to 3, hence 69: the talent is taken after the pet's share.
TEST_F(EnemySetupTest, CoinsComeFromTheStageOrTheSpawnerWithThePetAndAnUnlearntTalentAddingNothing) {
    for (const CoinCase& c : CoinCases) {
        SCOPED_TRACE(c.name);
        GameManager::isDefense = c.mode == Mode::Defense;
        GameManager::stage = c.mode == Mode::Story ? c.stage : EndlessStage;
        // Pet and talent level are globals that outlast a row, so each row writes them even when
        // it wants neither.
        GameManager::idPet = c.pet;
        GameManager::levelTalentDef[EnemyTuning::CoinTalentSlot] = c.coinTalentLevel;
        EnemyController& enemy = Spawn(K::FootSoldier, 0);
        if (c.mode == Mode::Endless) enemy.SetDataEndless(1, 1, 50);
        // The 2 is a wave number, not coins, so coinDrop has to stay 0 despite the pet and talent.
        if (c.mode == Mode::Defense) enemy.SetDataDefense(1, 1, 2);
        harness.Step();
        EXPECT_EQ(enemy.coinDrop, c.coins);
        Destroy(enemy.GetObject());
        harness.Step();
    }
}

// Equipment levels start at 1 and table columns at 0: gun level 4 reads column 3, skin level 2
// reads column 1, and weapon level 0 is held at column 0. A talent's level is its column, so level
// 3 reads column 3.
TEST_F(EnemySetupTest, CritChancesReadLevelZeroAsTheFirstColumnAndAnUnlearntTalentAsNothing) {
    GameManager::idWp = 3;
    GameManager::levelWeapon[3] = 0; // a broken save: the weapon equipped but at level 0
    GameManager::idGun = 2;
    GameManager::levelGun[2] = 4;
    GameManager::levelTalentWp[EnemyTuning::CritTalentSlot] = 0;
    GameManager::levelTalentGun[EnemyTuning::CritTalentSlot] = 3;
    GameManager::idSkin = EnemyTuning::SecondCritSkin;
    GameManager::levelSkin[EnemyTuning::SecondCritSkin] = 2;
    GameManager::idPet = EnemyTuning::CritPetId;
    EnemyController& enemy = Spawn(K::FootSoldier, 0);
    harness.Step();

    // Skin and pet count towards both weapon and gun, so this sum is the base of all three checks.
    const float skinAndPet =
        static_cast<float>(Data::specialSkin.At(EnemyTuning::SecondCritSkin, 1)) + EnemyTuning::CritPetBonus;
    EXPECT_FLOAT_EQ(enemy.percentCrit, skinAndPet);
    EXPECT_FLOAT_EQ(enemy.critWp, skinAndPet + static_cast<float>(Data::critchanceWp.At(3, 0)));
    // Gives the check above its meaning: with a zero here, reading the first column would look the
    // same as adding nothing.
    EXPECT_GT(Data::critchanceWp.At(3, 0), 0);
    EXPECT_FLOAT_EQ(enemy.critGun, skinAndPet + static_cast<float>(Data::critchanceGun.At(2, 3)) +
                                       Data::TalentGun.At(EnemyTuning::CritTalentSlot, 3));
}

TEST_F(EnemySetupTest, AKindOrStageOutsideTheTablesIsReportedAndPlaysAsTheFirst) {
    GameManager::stage = 500; // from a damaged save
    SceneObject* made = nullptr;
    // Spawn is not used because the kind has to change inside the build, before the enemy wakes.
    harness.Build([&](World&) {
        made = &Instantiate(K::TemplateName(K::Spearman), {0, 0, 0});
        made->GetComponent<EnemyController>()->typeOfEnemy = 99; // set before it wakes, as a bad template would
    });
    EnemyController& enemy = *made->GetComponent<EnemyController>();
    harness.Step();
    EXPECT_EQ(enemy.typeOfEnemy, K::FootSoldier);
    EXPECT_EQ(enemy.crrStage, 0);
    EXPECT_FLOAT_EQ(enemy.HealthMaxEnemy, EnemyController::healthAllEnemy[0] * EnemyController::hesoH[0]);
    EXPECT_TRUE(harness.Logged("kind 99 is not in the stat tables", LogLevel::Warning));
    EXPECT_TRUE(harness.Logged("stage 500 is not in the stage tables", LogLevel::Warning));
}

TEST_F(EnemySetupTest, MapClothingIsDrawnFromTheMapsSetsAndOtherKindsMayBeTinted) {
    GameManager::stage = 35; // map 3
    // The range is half open: low can be drawn, high cannot.
    const EnemyTuning::IntRange sets = EnemyTuning::ClothingByMap[3];
    int tinted = 0;
    for (int i = 0; i < 40; ++i) {
        EnemyController& soldier = Spawn(K::FootSoldier, 0);
        EnemyController& slime = Spawn(K::Slime, 0);
        harness.Step();
        EXPECT_GE(soldier.idWear, sets.low);
        EXPECT_LT(soldier.idWear, sets.high);
        const std::string helmet = "w" + std::to_string(soldier.idWear) + "_helmet";
        const Slot* worn = Skeleton(soldier).GetSkeleton().FindSlot("helmet");
        // A set whose first sprite name is "none" must leave the helmet slot empty; any other set,
        // say 5, must show w5_helmet.
        if (EnemyEquipmentClothes::namesprite[static_cast<std::size_t>(soldier.idWear)][0] == "none") {
            EXPECT_EQ(worn->Attachment(), nullptr);
        } else {
            ASSERT_NE(worn->Attachment(), nullptr);
            EXPECT_EQ(worn->Attachment()->name, helmet);
        }
        const Color body = Skeleton(slime).GetSkeleton().FindSlot("torso")->GetColor();
        // White means untinted; any other colour must be the palette entry that idColor names.
        if (body != Color::White()) {
            ++tinted;
            EXPECT_EQ(body, EnemyController::colorE[static_cast<std::size_t>(slime.idColor)]);
        }
        Destroy(soldier.GetObject());
        Destroy(slime.GetObject());
    }
    // Tinting is drawn per enemy, so 40 slimes must include both tinted and plain ones.
    EXPECT_GT(tinted, 0);
    EXPECT_LT(tinted, 40);
}

} // namespace
} // namespace bg::test
