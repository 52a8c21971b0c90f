// A crowd of every kind against a hero stand-in that moves about, strikes whoever is near and puts status effects
// on them, for a minute of play: every enemy keeps acting, and none is ever stuck in an attack or a hurt.
#include "tests/enemies/EnemyScene.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "platform/object/Random.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bg::test {
namespace {

constexpr int PerKind = 2;
constexpr int Frames = 60 * 60;
/// Each frame an enemy within reach is struck with a chance of one in this: blows land at any moment of an action,
/// on the very frame an earlier hurt ends too.
constexpr int StrikeChance = 12;
constexpr float StrikeReach = 2.5f;
constexpr int EffectEvery = 90;
constexpr int MoveEvery = 240;
/// Longer than any attack, hurt, shock or freeze lasts.
constexpr int LongestBusyFrames = 60 * 4;

struct Watched {
    Ref<SceneObject> object;
    EnemyController* enemy;
    int kind;
    int busyFrames = 0;
    int longestBusy = 0;
    int attacksAtHalfTime = 0;
};

class EnemySoakTest : public EnemyWorldTest {};

TEST_F(EnemySoakTest, ACrowdKeepsActingForAMinuteOfPlay) {
    GameManager::stage = 40; // sturdy enough to take the stand-in's blows all minute
    SceneObject& hero = PlaceHero(0);
    std::vector<Watched> crowd;
    for (int kind = 0; kind < EnemyKinds::Count; ++kind) {
        for (int copy = 0; copy < PerKind; ++copy) {
            const float x = -11 + 22 * static_cast<float>(crowd.size()) / (EnemyKinds::Count * PerKind);
            EnemyController& enemy = Spawn(kind, x);
            crowd.push_back({enemy.GetObject(), &enemy, kind});
        }
    }

    for (int frame = 0; frame < Frames; ++frame) {
        harness.Step();
        const float heroX = X(hero);
        for (Watched& watched : crowd) {
            if (!watched.object) continue;
            EnemyController& enemy = *watched.enemy;
            ASSERT_FALSE(enemy.isdeath) << "kind " << enemy.typeOfEnemy;
            watched.busyFrames = enemy.isAttacking || enemy.ishurt ? watched.busyFrames + 1 : 0;
            watched.longestBusy = std::max(watched.longestBusy, watched.busyFrames);
            if (frame == Frames / 2) watched.attacksAtHalfTime = enemy.countAtk;
            if (std::fabs(X(enemy) - heroX) < StrikeReach && Random::Range(0, StrikeChance) == 0)
                enemy.Hit_Player(1, Random::Range(0, HitWay::Tick + 1), Random::Range(0, 2) == 0, false);
        }
        if (frame % EffectEvery == 0) {
            Watched& struck = crowd[static_cast<std::size_t>(Random::Range(0, static_cast<int>(crowd.size())))];
            if (struck.object) {
                switch (Random::Range(0, 4)) {
                case 0:
                    struck.enemy->Sock();
                    break;
                case 1:
                    struck.enemy->Ice();
                    break;
                case 2:
                    struck.enemy->Slow();
                    break;
                default:
                    struck.enemy->Fire(4);
                    break;
                }
            }
        }
        if (frame % MoveEvery == 0) hero.GetTransform().SetPosition({Random::Range(-9.f, 9.f), FloorTop, 0});
    }

    int standing = 0;
    for (const Watched& watched : crowd) {
        if (!watched.object) {
            // Only the self-destroying kind leaves on its own.
            EXPECT_TRUE(EnemyKindRules::Of(watched.kind).selfDestroys) << "kind " << watched.kind;
            continue;
        }
        ++standing;
        const EnemyController& enemy = *watched.enemy;
        SCOPED_TRACE("kind " + std::to_string(enemy.typeOfEnemy));
        EXPECT_LT(watched.longestBusy, LongestBusyFrames);
        EXPECT_GT(enemy.countAtk, watched.attacksAtHalfTime) << "no attack in the last half minute";
    }
    int selfDestroying = 0;
    for (int kind = 0; kind < EnemyKinds::Count; ++kind)
        selfDestroying += EnemyKindRules::Of(kind).selfDestroys ? 1 : 0;
    EXPECT_GE(standing, static_cast<int>(crowd.size()) - PerKind * selfDestroying);
}

} // namespace
} // namespace bg::test
