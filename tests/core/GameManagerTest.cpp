/*
 * Covers the static game record and the list of live enemies kept beside it. The record tests
 * compare snapshots: one is taken while the program starts, and a reset must lead back to it. The
 * list tests walk AllEnemy while hits remove, destroy or add entries, which is what happens to it
 * during a fight. Destruction takes effect with a world step, so several tests step before they
 * look.
 */
#include "core/GameManager.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bg {
namespace {

using test::WorldTest;

// The record as the program starts, before any test changes it.
const std::vector<test::RecordValue> AtStart = test::RecordSnapshot();

using GameManagerTest = WorldTest;

TEST_F(GameManagerTest, ANewGameOwnsOnlyTheStartingWeaponAndGun) {
    EXPECT_EQ(GameManager::idWp, GameManager::idGun);
    // An item is owned when its level is above 0; this gathers the ids of the owned ones in rising
    // order.
    auto owned = [](const std::vector<int>& levels) {
        std::vector<int> ids;
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i] > 0) ids.push_back(static_cast<int>(i));
        return ids;
    };
    EXPECT_EQ(owned(GameManager::levelWeapon), std::vector<int>{GameManager::idWp});
    EXPECT_EQ(owned(GameManager::levelGun), std::vector<int>{GameManager::idGun});
    EXPECT_EQ(GameManager::levelWeapon[GameManager::idWp], GameManager::StartingWeaponLevel);
    for (const auto* levels :
         {&GameManager::levelSkin, &GameManager::levelPet, &GameManager::levelTalentWp, &GameManager::levelTalentGun,
          &GameManager::levelTalentDef, &GameManager::levelZodiac, &GameManager::bonusStage})
        EXPECT_TRUE(owned(*levels).empty());
    EXPECT_EQ(GameManager::isDefenseMultiplayer, GameManager::isDefense);
    // Claims and progress are read side by side, entry for entry, so a new game must give them
    // equal lengths.
    EXPECT_EQ(GameManager::receive.size(), GameManager::progressMission.size());
}

TEST_F(GameManagerTest, ResetPutsEveryFieldBackAsAtProcessStart) {
    test::FillRecord(4242);
    // The fields from here on are not part of the snapshot comparison, so they are set and checked
    // one by one.
    GameManager::countryCode = "VN";
    GameManager::totalDiamond = 9;
    GameManager::stage = 12;
    GameManager::isArena = GameManager::isStop = GameManager::isZodiac = GameManager::isMSGamePlay = true;
    GameManager::coinDrop = GameManager::numberDmgCombo = 3;
    GameManager::AllEnemy.Add(CreateObject("enemy"));
    GameManager::ResetToDefaults();
    EXPECT_EQ(test::RecordSnapshot(), AtStart);
    EXPECT_EQ(GameManager::countryCode, "");
    EXPECT_EQ(GameManager::totalDiamond + GameManager::stage + GameManager::coinDrop + GameManager::numberDmgCombo, 0);
    EXPECT_FALSE(GameManager::isArena || GameManager::isStop || GameManager::isZodiac || GameManager::isMSGamePlay);
    EXPECT_EQ(GameManager::AllEnemy.Count(), 0);
}

/// A test enemy whose hit may kill it, which takes it out of the list, or spawn a successor.
class Target final : public Component {
public:
    // Borrowed from the fixture, which must set it before the first hit; Hit uses it without a
    // check.
    std::vector<std::string>* hits = nullptr;
    bool diesWhenHit = false;
    bool spawnsWhenHit = false;
    void Hit() {
        hits->push_back(GetObject().Name());
        if (diesWhenHit) {
            // The entry leaves the list before its object is destroyed, and both happen while the
            // caller may still be walking the list.
            GameManager::AllEnemy.Remove(GetObject());
            GetWorld().Destroy(GetObject());
        }
        if (spawnsWhenHit) GameManager::AllEnemy.Add(GetWorld().CreateObject("successor"));
    }
};

class LiveListTest : public WorldTest {
protected:
    // Sets the target up fully before it joins the list, so a walk never meets one without its hit
    // record.
    Target& Spawn(const std::string& name) {
        SceneObject& object = CreateObject(name);
        Target& target = object.AddComponent<Target>();
        target.hits = &hits;
        GameManager::AllEnemy.Add(object);
        return target;
    }
    void HitAll() {
        for (SceneObject& enemy : GameManager::AllEnemy.Walk()) {
            // A spawned successor has no Target, so a walk that reaches it passes over it.
            if (auto* target = enemy.GetComponent<Target>()) target->Hit();
        }
    }
    std::vector<std::string> hits;
};

TEST_F(LiveListTest, ADestroyedEnemyReadsAsGone) {
    Target& a = Spawn("a");
    Spawn("b");
    World::Current().Destroy(a.GetObject());
    harness.Step();
    // Must be read before Count, which clears out the dead entries and would leave nothing to see
    // here.
    EXPECT_EQ(GameManager::AllEnemy.DestroyedCount(), 1);
    EXPECT_EQ(GameManager::AllEnemy.Count(), 1);
    EXPECT_EQ(GameManager::AllEnemy.DestroyedCount(), 0) << "counting drops the entries of the gone";
    HitAll();
    EXPECT_EQ(hits, std::vector<std::string>{"b"});
}

TEST_F(LiveListTest, AHitThatKillsOrSpawnsDuringTheWalkIsSafe) {
    Spawn("a").diesWhenHit = true;
    Spawn("b").spawnsWhenHit = true;
    Spawn("c").diesWhenHit = true;
    HitAll();
    EXPECT_EQ(hits, (std::vector<std::string>{"a", "b", "c"}));
    harness.Step();
    // Three enemies less the two that died, plus the successor, leave b and the successor.
    EXPECT_EQ(GameManager::AllEnemy.Count(), 2);
    EXPECT_TRUE(GameManager::AllEnemy.Contains(harness.Get("successor")));
}

TEST_F(LiveListTest, AnObjectFreedDuringTheWalkIsSkipped) {
    Target& first = Spawn("first");
    Target& second = Spawn("second");
    int visited = 0;
    for (SceneObject& enemy : GameManager::AllEnemy.Walk()) {
        ++visited;
        // Only the visit to the first enemy goes on to destroy the second, which is still ahead in
        // the walk.
        if (&enemy != &first.GetObject()) continue;
        World::Current().Destroy(second.GetObject());
        // Stepping inside the loop lets the destruction take effect while the walk is still open.
        harness.Step();
    }
    EXPECT_EQ(visited, 1);
}

TEST_F(LiveListTest, WalksNestAndRemoveTakesTheFirstEntryOnly) {
    Target& a = Spawn("a");
    Spawn("b");
    // The list is now a, b, a, so two nested walks give 3 times 3 pairs. The second pair joins the
    // first outer entry with the second inner one, hence "ab".
    GameManager::AllEnemy.Add(a.GetObject());
    std::vector<std::string> pairs;
    for (SceneObject& outer : GameManager::AllEnemy.Walk())
        for (SceneObject& inner : GameManager::AllEnemy.Walk())
            pairs.push_back(outer.Name() + inner.Name());
    EXPECT_EQ(pairs.size(), 9u);
    EXPECT_EQ(pairs[1], "ab");
    // Takes out one of the two entries of a, so b and a remain and a still counts as contained.
    GameManager::AllEnemy.Remove(a.GetObject());
    EXPECT_EQ(GameManager::AllEnemy.Count(), 2);
    EXPECT_TRUE(GameManager::AllEnemy.Contains(a.GetObject()));
}

} // namespace
} // namespace bg
