/*
 * Checks the physics queries (rays, box casts and overlaps) and the layer masks that filter them,
 * against a fixed row of targets whose edges give the expected distances. Most tests query
 * straight after SetUp without stepping the world, so the targets are still exactly where they
 * were placed. The last test does step, to see that layers set to ignore each other also produce
 * no contacts.
 */
#include "tests/platform/PhysicsTestWorld.hpp"

#include <gtest/gtest.h>

namespace bg {
namespace {

using test::PhysicsTest;

constexpr int HeroLayer = 8;
constexpr int EnemyLayer = 9;

/// A row of targets along x: a wall at 5 on the default layer, an enemy at 8 and a trigger enemy at 12.
class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        Physics2D::SetLayerName(HeroLayer, "Hero");
        Physics2D::SetLayerName(EnemyLayer, "Enemy");
        // Edges the tests count on: the wall covers x 4.5 to 5.5 and y -2 to 2, the enemy x 7.5 to
        // 8.5 and y -1 to 1, the ghost x 11.5 to 12.5.
        Box(Object("wall", {5, 0}), {1, 4});
        SceneObject& enemy = Body("enemy", {8, 0}, BodyType2D::Dynamic).GetObject();
        enemy.SetLayer(EnemyLayer);
        Box(enemy, {1, 2});
        SceneObject& ghost = Object("ghost", {12, 0});
        ghost.SetLayer(EnemyLayer);
        Circle(ghost, 0.5f, true);
    }
    static std::string NameOf(const RaycastHit2D& hit) { return hit ? hit.GetObject().Name() : "nothing"; }
};

TEST_F(QueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(Physics2D::NameToLayer("Enemy"), EnemyLayer);
    EXPECT_EQ(Physics2D::LayerToName(0), "Default");
    EXPECT_EQ(Physics2D::NameToLayer("Nobody"), -1);
    // An unknown name gives an empty mask, so a query with a misspelt layer finds nothing instead
    // of everything.
    EXPECT_EQ(Physics2D::MaskOf("Nobody"), 0u);
    EXPECT_EQ(Physics2D::MaskOf("Hero"), 1u << HeroLayer);
    // Layer 40 lies beyond the 32 bits of a mask. The test as a whole, failed lookups included, is
    // to raise one error.
    EXPECT_EQ(Physics2D::LayerToName(40), "");
    Physics2D::SetLayerName(40, "Far");
    ExpectErrors(1);
}

struct RayCase {
    const char* name;
    Vector2 origin;
    // Need not have length 1. TriggersCount uses {2, 0} from x = 10 and still expects 1.5 to the
    // ghost's edge at 11.5, so distances are in world units, not in multiples of the direction.
    Vector2 direction;
    float distance;
    const char* mask; // a layer name, or null for all layers
    const char* hit;
    // Read only when something is hit; the misses just carry 0.
    float hitDistance;
};

class RaycastTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, FindsTheNearestColliderOnTheMask) {
    const RayCase& c = GetParam();
    const std::uint32_t mask = c.mask ? Physics2D::MaskOf(c.mask) : Physics2D::AllLayers;
    const RaycastHit2D hit = Physics().Raycast(c.origin, c.direction, c.distance, mask);
    EXPECT_EQ(NameOf(hit), c.hit);
    if (hit) {
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
    }
}

// TooShort stops at 4, before the wall's face at 4.5. StartsInside expects distance 0 for a ray
// that begins within a collider, and NoDirection expects a zero vector to hit nothing.
INSTANTIATE_TEST_SUITE_P(Rays, RaycastTest,
                         ::testing::Values(RayCase{"NearestFirst", {0, 0}, {1, 0}, 100, nullptr, "wall", 4.5f},
                                           RayCase{"MaskSkipsTheWall", {0, 0}, {1, 0}, 100, "Enemy", "enemy", 7.5f},
                                           RayCase{"TriggersCount", {10, 0}, {2, 0}, 100, nullptr, "ghost", 1.5f},
                                           RayCase{"TooShort", {0, 0}, {1, 0}, 4, nullptr, "nothing", 0},
                                           RayCase{"StartsInside", {8, 0.5f}, {-1, 0}, 10, nullptr, "enemy", 0},
                                           RayCase{"Away", {0, 0}, {-1, 0}, 100, nullptr, "nothing", 0},
                                           RayCase{"NoDirection", {0, 0}, {0, 0}, 100, nullptr, "nothing", 0},
                                           RayCase{"UnknownLayer", {0, 0}, {1, 0}, 100, "Nobody", "nothing", 0}),
                         test::CaseName{});

TEST_F(QueryTest, AllHitsComeNearestFirst) {
    std::vector<RaycastHit2D> hits;
    EXPECT_EQ(Physics().RaycastAll({5, 0}, {1, 0}, hits, 100), 3);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(NameOf(hits[0]), "wall"); // started inside
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(NameOf(hits[1]), "enemy");
    EXPECT_EQ(NameOf(hits[2]), "ghost");
    EXPECT_NEAR(hits[2].point.x, 11.5f, 1e-3f);
    EXPECT_NEAR(hits[2].normal.x, -1, 1e-3f);

    // At height 3 the box's lower edge is at 2.5, above both targets on the layer. At 0.5 it spans
    // 0 to 1 and meets the enemy and the ghost.
    EXPECT_EQ(Physics().BoxCastAll({0, 3}, {1, 1}, 0, {1, 0}, hits, 20, Physics2D::MaskOf("Enemy")), 0);
    EXPECT_EQ(Physics().BoxCastAll({0, 0.5f}, {1, 1}, 0, {1, 0}, hits, 20, Physics2D::MaskOf("Enemy")), 2);
    // The same vector served the earlier calls; its first entry was the wall, so old results must
    // not linger.
    EXPECT_EQ(NameOf(hits[0]), "enemy");
}

TEST_F(QueryTest, BoxCastMeetsWhatTheRayPassesOver) {
    // The ray passes over the enemy (top at y = 1); a box reaching down 0.5 meets it.
    EXPECT_EQ(NameOf(Physics().Raycast({6.2f, 1.25f}, {1, 0}, 10)), "nothing");
    const RaycastHit2D hit = Physics().BoxCast({6.2f, 1.25f}, {1, 1}, 0, {1, 0}, 10);
    EXPECT_EQ(NameOf(hit), "enemy");
    // The box's leading edge starts at 6.2 + 0.5 = 6.7, and the enemy's face is at 7.5.
    EXPECT_NEAR(hit.distance, 0.8f, 0.02f);
    EXPECT_NEAR(hit.point.x, 7.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    // Turned by 45 degrees the box reaches about 0.71 to each side. From 6.2 it would start inside
    // the wall, which ends at 5.5; from 6.5 its left corner is at about 5.79.
    EXPECT_EQ(NameOf(Physics().BoxCast({6.5f, 1.25f}, {1, 1}, 45, {1, 0}, 10)), "enemy");
    EXPECT_EQ(NameOf(Physics().BoxCast({8, 0}, {0.2f, 0.2f}, 0, {0, 1}, 1)), "enemy"); // starts inside
    EXPECT_EQ(NameOf(Physics().BoxCast({6, 3}, {1, 1}, 0, {1, 0}, 10)), "nothing");
}

TEST_F(QueryTest, ABoxCastMeetsAnUnturnedBoxAsItMeetsTheSameBoxTurnedAQuarter) {
    // The quarter-turned twin, 2 by 1 turned to stand 1 by 2 as the enemy does, at the enemy's place on a layer of
    // its own: Box2D works its hits out in general, the unturned box's are worked out along the axes.
    constexpr int TwinLayer = 20;
    Physics2D::SetLayerName(TwinLayer, "Twin");
    // Twin and enemy overlap fully, but no frame is stepped here, so they can't push each other
    // apart before the casts.
    SceneObject& twin = Body("twin", {8, 0}, BodyType2D::Dynamic).GetObject();
    twin.SetLayer(TwinLayer);
    twin.GetTransform().SetRotation(90);
    Box(twin, {2, 1});
    struct Cast {
        Vector2 origin;
        Vector2 size;
        Vector2 direction;
        float distance;
    };
    // Two of these miss: from {6, 1.6} the lower edge is at 1.1, above the top at 1, and the last
    // has a gap of 0.8 but travels only 0.2. The one before it has a gap of 0.1 and hits.
    for (const Cast& cast : {Cast{{6.2f, 1.25f}, {1, 1}, {1, 0}, 10}, Cast{{10, 0.3f}, {0.4f, 0.6f}, {-1, 0}, 10},
                             Cast{{8.3f, 4}, {0.5f, 0.5f}, {0, -1}, 5}, Cast{{5, -2.5f}, {0.5f, 0.5f}, {1, 1}, 8},
                             Cast{{8, 0.2f}, {0.2f, 0.2f}, {0, 1}, 1}, Cast{{6, 1.6f}, {1, 1}, {1, 0}, 10},
                             Cast{{6.9f, 0}, {1, 1}, {1, 0}, 0.2f}, Cast{{6.2f, 0}, {1, 1}, {1, 0}, 0.2f}}) {
        const RaycastHit2D turned =
            Physics().BoxCast(cast.origin, cast.size, 0, cast.direction, cast.distance, Physics2D::MaskOf("Twin"));
        const RaycastHit2D unturned =
            Physics().BoxCast(cast.origin, cast.size, 0, cast.direction, cast.distance, Physics2D::MaskOf("Enemy"));
        ASSERT_EQ(static_cast<bool>(turned), static_cast<bool>(unturned)) << cast.origin.x << ", " << cast.origin.y;
        if (!turned) continue;
        EXPECT_NEAR(unturned.distance, turned.distance, 5e-3f) << cast.origin.x << ", " << cast.origin.y;
        EXPECT_NEAR(unturned.fraction, turned.fraction, 1e-3f);
        EXPECT_NEAR(unturned.normal.x, turned.normal.x, 1e-3f);
        EXPECT_NEAR(unturned.normal.y, turned.normal.y, 1e-3f);
        // A cast that starts inside has distance 0 and meets no face, so its point is not
        // compared.
        if (turned.distance > 0) {
            // Along the face met the point is anywhere the two touch; across it, on the face.
            const bool acrossX = std::fabs(turned.normal.x) > 0.5f;
            EXPECT_NEAR(acrossX ? unturned.point.x : unturned.point.y, acrossX ? turned.point.x : turned.point.y,
                        5e-3f);
        }
    }
}

TEST_F(QueryTest, OverlapsFilterByMask) {
    EXPECT_EQ(&Physics().OverlapPoint({8, 0.9f})->GetObject(), harness.Find("enemy"));
    EXPECT_EQ(Physics().OverlapPoint({8, 0.9f}, Physics2D::MaskOf("Hero")), nullptr);
    EXPECT_EQ(Physics().OverlapPoint({6.5f, 0}), nullptr);
    // The circle reaches 7.6, past the enemy's face at 7.5; with 0.9 it stops at 7.4. The mask
    // matters, as the wall's edge at 5.5 is within 1.1 too.
    EXPECT_EQ(&Physics().OverlapCircle({6.5f, 0}, 1.1f, Physics2D::MaskOf("Enemy"))->GetObject(),
              harness.Find("enemy"));
    EXPECT_EQ(Physics().OverlapCircle({6.5f, 0}, 0.9f, Physics2D::MaskOf("Enemy")), nullptr);
    // A collider made this frame is found at once.
    Circle(Object("fresh", {30, 0}), 1);
    EXPECT_NE(Physics().OverlapCircle({30, 0.5f}, 0.1f), nullptr);
}

TEST_F(QueryTest, IgnoredLayersPassThroughEachOther) {
    Physics2D& physics = Physics();
    physics.IgnoreLayerCollision(HeroLayer, EnemyLayer);
    // Asked in the reverse order: the ignore holds for the pair, whichever layer is named first.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(EnemyLayer, HeroLayer));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(HeroLayer, 0));
    for (float x : {0.f, 8.f}) {
        RigidBody2D& hero = Body(x == 0 ? "heroOnWall" : "heroOnEnemy", {x, 3}, BodyType2D::Dynamic, 1);
        hero.GetObject().SetLayer(HeroLayer);
        Box(hero.GetObject(), {0.5f, 0.5f});
    }
    // Puts the wall under the first hero, with its top at 2. The hero's lower edge is at 2.75, and
    // its layer still collides with the default one.
    harness.Find("wall")->GetTransform().SetPosition({0, 0});
    harness.StepSeconds(1);
    EXPECT_EQ(Count("heroOnWall hits wall"), 1);
    EXPECT_EQ(Count("heroOnEnemy hits enemy"), 0);
    EXPECT_LT(harness.Get("heroOnEnemy").GetTransform().Position().y, -1);

    physics.IgnoreLayerCollision(HeroLayer, EnemyLayer, false);
    // The lower edge is now at 0.95, just inside the enemy's top at 1, so the pair touches as soon
    // as the world steps.
    harness.Get("heroOnEnemy").GetTransform().SetPosition({8, 1.2f});
    harness.Step(3);
    EXPECT_EQ(Count("heroOnEnemy hits enemy"), 1);
}

} // namespace
} // namespace bg
