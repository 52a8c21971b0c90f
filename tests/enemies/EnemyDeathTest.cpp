// How enemies die and leave: the death forms, the successors that take a dead enemy's place, the drop roll, the
// blows that move an enemy, and the self-destroying run, which ends without a kill.
#include "tests/enemies/EnemyScene.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyEquipmentClothes.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "enemies/EnemyTuning.hpp"
#include "enemies/ExplosionRagdoll2D.hpp"
#include "level/CoinDrop.hpp"
#include "platform/physics/Collider2D.hpp"

#include <map>

namespace bg::test {
namespace {

using K = EnemyKinds;
namespace Anim = EnemyAnimations;
namespace T = EnemyTuning;

// Deaths are counted through the EnemyKilled event, so a test can tell an enemy that was killed
// from one that merely left the level. The count runs over all enemies a test makes with Ready; a
// test that loops over cases either expects the sum or sets it back to zero.
class EnemyDeathTest : public EnemyWorldTest {
protected:
    EnemyController& Ready(int kind, float x) {
        EnemyController& enemy = SpawnSettled(kind, x);
        enemy.EnemyKilled.Add([this](EnemyController&, const EnemyKilledArgs&) { ++killed; });
        return enemy;
    }
    // The blow goes through Hit_Player like any other, so shields and immunity still stop it. The
    // self-destroyer's test relies on that.
    static void Kill(EnemyController& enemy, bool skill = false) {
        enemy.Hit_Player(100000000, HitWay::Plain, false, skill);
    }
    int killed = 0;
};

TEST_F(EnemyDeathTest, EachKindDiesInItsFormAndLeavesTheLevel) {
    PlaceHero(-6);
    struct Case {
        int kind;
        bool skill;
        bool ragdoll;
        float timeScale;
    };
    // The archer stands here twice because its form depends on the blow: a plain one leaves no
    // ragdoll, a skill's does.
    const Case cases[] = {
        {K::FootSoldier, false, false, T::NormalTimeScale}, {K::Spearman, false, true, T::NormalTimeScale},
        {K::Bomber, false, true, T::NormalTimeScale},       {K::Archer, false, false, T::NormalTimeScale},
        {K::Archer, true, true, T::NormalTimeScale},        {K::OgreBoss, false, false, T::BossDeathTimeScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.skill ? " by a skill" : ""));
        EnemyController& enemy = Ready(c.kind, 0);
        // The reference turns false once the object is destroyed, which the plain reference to the
        // controller cannot show.
        Ref<SceneObject> object = enemy.GetObject();
        Kill(enemy, c.skill);
        // No frame has run since the blow: collider, body type and ragdoll must all be settled
        // within the hit itself, so that a corpse stops blocking at once.
        EXPECT_FALSE(enemy.GetComponent<Collider2D>()->Enabled());
        EXPECT_EQ(enemy.rigi->BodyType(), BodyType2D::Kinematic);
        auto* ragdoll = enemy.GetComponent<ExplosionRagdoll2D>();
        EXPECT_EQ(ragdoll != nullptr, c.ragdoll);
        Ref<SceneObject> figure;
        if (ragdoll) {
            ASSERT_NE(ragdoll->RootBody(), nullptr);
            // The ragdoll's figure is no longer a child of the enemy, so it would not go with the
            // enemy by itself. It gets its own reference to prove that it is removed as well.
            figure = ragdoll->RootBody()->GetObject();
            EXPECT_NE(enemy.skeletonAnimationHead->GetTransform().Parent(), &enemy.GetTransform())
                << "the figure left the body";
        }
        EXPECT_FLOAT_EQ(Skeleton(enemy).GetAnimationState().TimeScale(), c.timeScale);
        // The delay is divided by the boss's time scale so that one wait also covers a fade that
        // runs at that scale; the rest is margin.
        harness.StepSeconds(T::DeathFadeDelay / T::BossDeathTimeScale + 1.5f);
        EXPECT_FALSE(object) << "faded out and gone";
        EXPECT_FALSE(figure) << "its figure went with it";
        EXPECT_EQ(GameManager::AllEnemy.Count(), 0);
    }
    // Six cases, six events: the count was never reset, so a death reported twice or not at all
    // would show here.
    EXPECT_EQ(killed, static_cast<int>(std::size(cases)));
}

TEST_F(EnemyDeathTest, SuccessorsTakeTheDeadEnemysPlaceOnce) {
    PlaceHero(6);
    struct Case {
        int kind;
        std::vector<int> successors;
    };
    const Case cases[] = {
        {K::ShieldBearer, {K::FootSoldier}},
        {K::Giant, {K::FootSoldier, K::Spearman, K::Archer}},
        {K::Brute, {K::Slime, K::Slime}},
        {K::Knight, {K::FootSoldier, K::FootSoldier}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The list is shared by the whole game, and the counts below need it to hold nothing but
        // this case's enemies.
        GameManager::AllEnemy.Clear();
        EnemyController& enemy = Ready(c.kind, 0);
        // Marked values, so that the successors can be seen to take them over.
        enemy.idWear = 3;
        enemy.idColor = 2;
        Ref<SceneObject> object = enemy.GetObject();
        Kill(enemy);
        harness.Step();
        // The entry is copied, so the same report can be handed in a second time whatever the
        // first one does to the track. The step before it puts the death animation on the track.
        const TrackEntry death = Skeleton(enemy).GetAnimationState().GetCurrent(0);
        ASSERT_EQ(death.AnimationName(), Anim::Death);
        // The end of the death reported twice brings the successors once.
        enemy.AnimationComplete(death);
        enemy.AnimationComplete(death);
        // The dead enemy leaves the list as its successors enter it, so the walk below meets only
        // successors.
        EXPECT_FALSE(GameManager::AllEnemy.Contains(*object));
        std::vector<int> kinds;
        for (SceneObject& heir : GameManager::AllEnemy.Walk()) {
            const auto& successor = *heir.GetComponent<EnemyController>();
            kinds.push_back(successor.typeOfEnemy);
            EXPECT_EQ(successor.idWear, 3);
            EXPECT_EQ(successor.idColor, 2);
            EXPECT_EQ(successor.isInstance, c.kind == K::ShieldBearer) << "only the shield bearer's rises";
            // The hero stands at 6 and the successors come up around 0, so facing the hero means
            // facing right.
            EXPECT_EQ(successor.isRight, true) << "it faces the hero";
        }
        // Order and repeats count: a brute must give exactly two slimes, a giant its three kinds
        // in the order listed.
        EXPECT_EQ(kinds, c.successors);
        harness.Step();
        EXPECT_FALSE(object);
        EXPECT_EQ(GameManager::AllEnemy.Count(), static_cast<int>(c.successors.size()));
        EXPECT_EQ(killed, 1) << "a successor is nobody's kill until it dies";
        // Successors are removed through the world, not killed, so they raise no event and leave
        // no further successors behind.
        for (SceneObject& heir : GameManager::AllEnemy.Walk())
            harness.GetWorld().Destroy(heir);
        harness.Step();
        killed = 0;
    }
}

/// Whether the skeleton's dressed slots show the pictures of clothing set `set`.
bool Wears(EnemyController& enemy, int set) {
    const EnemyEquipmentClothes* clothes = enemy.clothes.Get();
    // An enemy without the clothing component wears no set at all.
    if (!clothes) return false;
    const bg::Skeleton& body = enemy.skeletonAnimationHead->GetSkeleton();
    for (std::size_t column = 0; column < clothes->attachments.size(); ++column) {
        const std::string_view region = EnemyEquipmentClothes::namesprite[static_cast<std::size_t>(set)][column];
        const Slot* slot = body.FindSlot(clothes->attachments[column].slot1);
        // A missing slot and a slot without a picture both read as the empty entry, so a set that
        // leaves a slot bare matches a bare slot.
        const std::string_view shown =
            slot && slot->Attachment() ? slot->Attachment()->name : EnemyEquipmentClothes::EmptySlot;
        if (shown != region) return false;
    }
    return true;
}

TEST_F(EnemyDeathTest, SuccessorsWearTheOutfitOfTheEnemyTheyReplace) {
    PlaceHero(6);
    // The first map draws its outfits from the first sets: a set of a later map is the parent's.
    constexpr int ParentSet = 5;
    struct Case {
        int kind;
        bool inherits;
    };
    // The giant wears no outfit of its own: its successors are dressed as any enemy of the map.
    for (const Case c : {Case{K::ShieldBearer, true}, Case{K::Knight, true}, Case{K::Giant, false}}) {
        SCOPED_TRACE(c.kind);
        GameManager::AllEnemy.Clear();
        EnemyController& enemy = Ready(c.kind, 0);
        enemy.idWear = ParentSet;
        // Changing idWear alone does not change the pictures, so the parent is dressed by hand.
        // The giant has no clothing component, hence the check.
        if (enemy.clothes) enemy.clothes->Equipment(ParentSet);
        Kill(enemy);
        harness.Step();
        enemy.AnimationComplete(Skeleton(enemy).GetAnimationState().GetCurrent(0));
        harness.Step(); // the successors' first frame
        // With no successors the loop below would pass without checking anything.
        ASSERT_GT(GameManager::AllEnemy.Count(), 0);
        for (SceneObject& heir : GameManager::AllEnemy.Walk()) {
            auto& successor = *heir.GetComponent<EnemyController>();
            EXPECT_EQ(successor.idWear == ParentSet, c.inherits);
            EXPECT_EQ(Wears(successor, ParentSet), c.inherits);
            // Inherited or not, the number and the pictures must agree.
            EXPECT_TRUE(Wears(successor, successor.idWear));
            harness.GetWorld().Destroy(heir);
        }
        harness.Step();
    }
}

// Stats pass from the giant to its successors only in the endless and defence modes. In the story
// they start from their own base health and the stage's factor.
TEST_F(EnemyDeathTest, SuccessorsFightOnWithTheirModesStats) {
    struct Case {
        const char* mode;
        int stage;
        bool defense;
        bool inherits;
    };
    for (const Case c : {Case{"story", 12, false, false}, Case{"endless", T::FirstEndlessStage, false, true},
                         Case{"defence", 0, true, true}}) {
        SCOPED_TRACE(c.mode);
        GameManager::AllEnemy.Clear();
        GameManager::stage = c.stage;
        GameManager::isDefense = c.defense;
        EnemyController& giant = Ready(K::Giant, 0);
        // The first value is the one looked for in crrhpB below, the third is the wave, which a
        // successor must carry on as cWave.
        if (c.defense) giant.SetDataDefense(2.5f, 1.5f, 7);
        if (c.stage == T::FirstEndlessStage) giant.SetDataEndless(2.5f, 1.5f, 9);
        Kill(giant);
        // Called directly rather than through the end of the death animation, so the successors
        // are there at once and can be read before their first frame.
        giant.AfterGiantDie();
        for (SceneObject& heir : GameManager::AllEnemy.Walk()) {
            auto& successor = *heir.GetComponent<EnemyController>();
            EXPECT_EQ(successor.crrhpB == 2.5f, c.inherits);
            if (c.defense) {
                EXPECT_EQ(successor.cWave, 7);
            }
        }
        harness.Step(); // their own set-up runs
        for (SceneObject& heir : GameManager::AllEnemy.Walk()) {
            auto& successor = *heir.GetComponent<EnemyController>();
            const float own = EnemyController::healthAllEnemy[static_cast<std::size_t>(successor.typeOfEnemy)];
            if (!c.inherits) {
                // For stage 12 this is the base health of the successor's own kind times
                // hesoH[12]; nothing of the giant's enters it.
                EXPECT_FLOAT_EQ(successor.currentHealthMax,
                                own * EnemyController::hesoH[static_cast<std::size_t>(c.stage)]);
            }
            harness.GetWorld().Destroy(heir);
        }
        harness.Step();
    }
}

TEST_F(EnemyDeathTest, TheDropRollPaysAtMostOneDropOfEveryKindOverManyDeaths) {
    EnemyController& enemy = Ready(K::Knight, 0);
    enemy.coinDrop = 10;
    // Counts the drops lying in the world by tag, with untagged ones filed under Diamond. Objects
    // already marked for destruction are left out, since they stay in the list until the next
    // step.
    auto drops = [&] {
        std::map<std::string, int> seen;
        for (const auto& object : harness.GetWorld().Objects()) {
            if (object->GetComponent<CoinDrop>() && !object->IsDestroying())
                ++seen[object->Tag().empty() ? "Diamond" : object->Tag()];
        }
        return seen;
    };
    int nothing = 0;
    constexpr int Rolls = 300;
    for (int i = 0; i < Rolls; ++i) {
        const auto before = drops();
        enemy.checkDropItem();
        const auto after = drops();
        int made = 0;
        // The drops made by one roll are the difference between two counts. No frame runs in
        // between, so nothing can be picked up or vanish and spoil it.
        for (const auto& [tag, count] : after)
            made += count - (before.count(tag) ? before.at(tag) : 0);
        ASSERT_TRUE(made == 0 || made == 1 || made == T::CoinPieces) << made;
        nothing += made == 0;
        // Clears the floor after rolls 49, 99 and so on up to 299, which keeps the pile small and
        // leaves none for the second part.
        if (i % 50 == 49) {
            for (const auto& object : harness.GetWorld().Objects())
                if (object->GetComponent<CoinDrop>()) harness.GetWorld().Destroy(*object);
            harness.Step();
        }
    }
    harness.Step();
    // Of 300 rolls between 75 and 225 must come up empty, a range wide enough for chance.
    EXPECT_GT(nothing, Rolls / 4);
    EXPECT_LT(nothing, Rolls * 3 / 4);

    // Over many rolls every story drop turns up, and a coin piece is worth its share of the enemy's coins.
    std::map<std::string, int> kinds;
    for (int i = 0; i < 400; ++i) {
        enemy.checkDropItem();
        // Drops are cleared after every roll, so each entry holds the most pieces of that tag a
        // single roll gave, and zero means it never turned up.
        for (const auto& [tag, count] : drops())
            kinds[tag] = std::max(kinds[tag], count);
        for (const auto& object : harness.GetWorld().Objects()) {
            if (auto* coin = object->GetComponent<CoinDrop>(); coin && object->CompareTag(Tags::Coin)) {
                EXPECT_EQ(coin->numberCoin, 10 / T::CoinPieces);
            }
            if (object->GetComponent<CoinDrop>()) harness.GetWorld().Destroy(*object);
        }
        harness.Step();
    }
    for (std::string_view tag : {Tags::Coin, Tags::Gem, Tags::Medal, Tags::ItemAttack, Tags::ItemDefense})
        EXPECT_GT(kinds[std::string(tag)], 0) << tag;
    EXPECT_EQ(kinds["Diamond"], 0) << "diamonds are defence's";

    GameManager::isDefense = true;
    // A diamond has to remember the wave of the enemy that dropped it; 4 is set so that it can be
    // recognised.
    enemy.cWave = 4;
    bool diamond = false;
    for (int i = 0; i < 100 && !diamond; ++i) {
        enemy.checkDropItem();
        for (const auto& object : harness.GetWorld().Objects()) {
            auto* drop = object->GetComponent<CoinDrop>();
            if (drop && drop->type == CoinDrop::DiamondKind) {
                diamond = true;
                EXPECT_EQ(drop->countWave, 4);
            }
        }
    }
    EXPECT_TRUE(diamond);
}

TEST_F(EnemyDeathTest, BlowsMoveTheEnemyAwayFromItsTargetAndALaunchInTheAirDoesNothing) {
    PlaceHero(-4);
    EnemyController& enemy = Ready(K::FootSoldier, 0);
    // The hero is at -4 and the enemy at 0, so away from the target is a positive speed.
    enemy.ForceEnemy(4, 1, 1, 1);
    EXPECT_GT(enemy.rigi->Velocity().x, 0);
    enemy.Fly(2, 2);
    EXPECT_TRUE(enemy.isFly && enemy.ishurt);
    harness.Step();
    EXPECT_EQ(Playing(enemy), Anim::Airborne);
    // Both flags are turned against what a launch sets. If the second Fly did any work, at least
    // one of them would change back.
    enemy.isComplete = true;
    enemy.ishurt = false;
    enemy.Fly(2, 2);
    EXPECT_TRUE(enemy.isComplete) << "already in the air: nothing";
    EXPECT_FALSE(enemy.ishurt);
}

TEST_F(EnemyDeathTest, TheShieldBlockShowsOnTheHerosSide) {
    for (float heroX : {-3.f, 3.f}) {
        SceneObject& hero = PlaceHero(heroX);
        EnemyController& enemy = Ready(K::ShieldBearer, 0);
        enemy.InstanceShield(T::ShieldEffectOffset);
        SceneObject* effect = harness.Find(T::ShieldEffectTemplate);
        ASSERT_NE(effect, nullptr);
        // The bearer stands at 0, so the sign of the effect's position is its side.
        EXPECT_EQ(effect->GetTransform().Position().x < 0, heroX < 0);
        // The effect is found by name, so one left over from the first round could be taken for
        // the second round's.
        harness.GetWorld().Destroy(*effect);
        harness.GetWorld().Destroy(hero);
        harness.GetWorld().Destroy(enemy.GetObject());
        harness.Step();
    }
}

TEST_F(EnemyDeathTest, AnEnemyWithNoSubscriberDiesQuietlyAndRemovingAStrangerChangesNothing) {
    // Spawned without Ready, whose own subscriber would make the count below two.
    EnemyController& enemy = SpawnSettled(K::FootSoldier, 0);
    int heard = 0;
    const auto token = enemy.EnemyKilled.Add([&](EnemyController&, const EnemyKilledArgs&) { ++heard; });
    enemy.EnemyKilled.Remove(token + 1000);
    EXPECT_EQ(enemy.EnemyKilled.Count(), 1);
    enemy.EnemyKilled.Remove(token);
    Kill(enemy);
    EXPECT_TRUE(enemy.isdeath);
    EXPECT_EQ(heard, 0);
}

TEST_F(EnemyDeathTest, TheSelfDestroyerIsImmuneOnItsRunAndBlowsUpWithoutAKill) {
    PlaceHero(0);
    EnemyController& bomber = Ready(K::Bomber, -6);
    Ref<SceneObject> object = bomber.GetObject();
    // The run starts at a random moment, so frames are stepped until it does. At 60 frames a
    // second the limit is the longest delay plus one second.
    for (int frame = 0; !bomber.isKillyourself; ++frame) {
        ASSERT_LT(frame, 60 * (T::SelfDestructDelay.high + 1));
        harness.Step();
    }
    const float health = bomber.HealthMaxEnemy;
    // This would kill any enemy open to damage. During the run it must change nothing, or the
    // bomber would die as a kill.
    Kill(bomber);
    EXPECT_FLOAT_EQ(bomber.HealthMaxEnemy, health);
    EXPECT_FALSE(bomber.IsInvoking(&EnemyController::Killyourself));

    // The reference is tested before each use of the bomber, because the controller goes away with
    // its object. Five seconds are allowed for the run and the blast.
    for (int frame = 0; object; ++frame) {
        ASSERT_LT(frame, 60 * 5);
        if (Playing(bomber) == Anim::Attack2) {
            EXPECT_TRUE(bomber.isShield);
        }
        harness.Step();
    }
    // It leaves the list of enemies like a dead one, but without raising the event.
    EXPECT_EQ(GameManager::AllEnemy.Count(), 0);
    EXPECT_EQ(killed, 0);
}

TEST_F(EnemyDeathTest, ADeadSelfDestroyerNeverBlowsUp) {
    EnemyController& bomber = Ready(K::Bomber, 0);
    Kill(bomber);
    // Death has to cancel the pending self-destruction; otherwise the corpse would start its run
    // when the timer fell due.
    EXPECT_FALSE(bomber.IsInvoking(&EnemyController::Killyourself));
    // Stands for an end of the run that arrives after death: it must neither raise the shield nor
    // start the blast.
    bomber.EndRun();
    harness.Step();
    EXPECT_FALSE(bomber.isShield);
    EXPECT_NE(Playing(bomber), Anim::Attack2);
}

} // namespace
} // namespace bg::test
