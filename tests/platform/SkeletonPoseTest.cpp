/*
 * Checks where a posed skeleton puts its bones and pictures in the world, and what skins,
 * attachments, colours and a change of data do to it. Each test makes a figure through the
 * fixture, changes its transform, skeleton or animation state, and reads the result from
 * BoneWorldPosition or VisibleRegions. Placement is driven by a table. The keyframe test instead
 * rebuilds the bone chain by hand from angles and lengths, so its expected value does not come
 * from the code under test.
 */
#include "platform/object/World.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/tween/Tween.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace bg {
namespace {

using test::EngineTest;

// Set-up geometry of the test humanoid, from its file: the weapon hangs from the front forearm and points
// forward, so its tip sits 0.7 in front of the hip's line at the height of the weapon bone.
constexpr Vector2 WeaponTipAtSetup{0.7f, 0.84f};

// Compares axis by axis, so a failure names the coordinate that is off. The tolerance of 1e-4
// absorbs the rounding that sines and cosines bring in.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Walks `length` from a point in a direction counted counter-clockwise from the x axis: from (0,
// 0.92) at 90 degrees for 0.5 it reaches (0, 1.42).
Vector2 Along(Vector2 from, float degrees, float length) {
    const float radians = degrees * Mathf::Deg2Rad;
    return {from.x + std::cos(radians) * length, from.y + std::sin(radians) * length};
}

class SkeletonPoseTest : public EngineTest {
protected:
    SkeletonAnimation& Make(const std::string& file = "skeletons/humanoid.json") {
        return CreateObject("figure").AddComponent<SkeletonAnimation>(file);
    }
    // The result points into the given vector, so it holds only as long as that vector is neither
    // changed nor gone. A slot that shows nothing has no region and gives nullptr.
    static const SkeletonRegion* RegionOf(const std::vector<SkeletonRegion>& regions, const std::string& slot) {
        for (const SkeletonRegion& region : regions) {
            if (region.slot->name == slot) return &region;
        }
        return nullptr;
    }
};

struct PlacementCase {
    const char* name;
    Vector3 position;
    float rotation;
    float scale;
    bool flip;
    Vector3 expectedTip;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlacementCase. Without it a failing row would print as raw bytes.
void PrintTo(const PlacementCase& row, std::ostream* out) {
    *out << row.name;
}

class SkeletonPlacement : public SkeletonPoseTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SkeletonPlacement, BoneWorldPositionFollowsTheObjectAndTheFlip) {
    const PlacementCase& row = GetParam();
    SkeletonAnimation& figure = Make();
    figure.GetTransform().SetPosition(row.position);
    figure.GetTransform().SetRotation(row.rotation);
    figure.GetTransform().SetLocalScale({row.scale, row.scale, 1});
    // The flip belongs to the skeleton and acts before the object's rotation. In FlippedAndTurned
    // the tip (0.7, 0.84) first becomes (-0.7, 0.84), and a quarter turn then takes it to (-0.84,
    // -0.7).
    figure.GetSkeleton().SetFlipX(row.flip);
    ExpectNear(figure.BoneWorldPosition("weapon_tip"), row.expectedTip);
    // The root lies at the skeleton's own origin, so flip, scale and rotation must all leave it on
    // the object.
    ExpectNear(figure.BoneWorldPosition("root"), row.position);
}

// Expected tips are the position plus the scaled tip at set-up: Scaled gives 2 + 2 * 0.7 = 3.4 and
// 1 + 2 * 0.84 = 2.68, while Flipped gives 2 - 0.7 = 1.3. The z of the object passes through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, SkeletonPlacement,
    ::testing::Values(PlacementCase{"AtTheOrigin", {}, 0, 1, false, {WeaponTipAtSetup.x, WeaponTipAtSetup.y, 0}},
                      PlacementCase{"Moved", {2, 1, 5}, 0, 1, false, {2.7f, 1.84f, 5}},
                      PlacementCase{"Flipped", {2, 1, 5}, 0, 1, true, {1.3f, 1.84f, 5}},
                      PlacementCase{"Scaled", {2, 1, 0}, 0, 2, false, {3.4f, 2.68f, 0}},
                      PlacementCase{"Turned", {}, 90, 1, false, {-WeaponTipAtSetup.y, WeaponTipAtSetup.x, 0}},
                      PlacementCase{
                          "FlippedAndTurned", {}, 90, 1, true, {-WeaponTipAtSetup.y, -WeaponTipAtSetup.x, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SkeletonPoseTest, KeyframeSeesTheBonesPosedAtItsTime) {
    SkeletonAnimation& figure = Make();
    Vector3 tipAtSwing;
    // The handler reads the bone while the event is being raised. Were the bones posed only after
    // the events, or at the frame's end time instead of the key's, the tip would come out
    // elsewhere.
    figure.GetAnimationState().Keyframe.Add([&](TrackEntry, const KeyframeEvent& event) {
        if (event.name == "swing") tipAtSwing = figure.BoneWorldPosition("weapon_tip");
    });
    figure.GetAnimationState().SetAnimation(0, "attack", false);
    harness.Step(10);

    // At 0.1 s the attack turns the torso by 8 and the front arm by 170 degrees; the chain below follows.
    const float torso = 90 + 8;
    // At set-up the arm hangs opposite to the torso bone, hence the 180. The sum is 448 degrees,
    // the same direction as 88, so the arm points almost straight up.
    const float arm = torso + 180 + 170;
    const Vector2 shoulder = Along({0, 0.92f}, torso, 0.5f);
    const Vector2 wrist = Along(Along(shoulder, arm, 0.3f), arm, 0.28f);
    // The weapon stands at a right angle to the forearm. Without the two turns this chain gives a
    // shoulder at 1.42, a wrist at 0.84 and a tip at (0.7, 0.84), which is WeaponTipAtSetup; with
    // them the tip is near (-0.75, 2.02).
    const Vector2 tip = Along(wrist, arm + 90, 0.7f);
    ExpectNear(tipAtSwing, {tip.x, tip.y, 0});

    // The one-shot ends where it began and holds that pose.
    harness.Step(40);
    ExpectNear(figure.BoneWorldPosition("weapon_tip"), {WeaponTipAtSetup.x, WeaponTipAtSetup.y, 0});
}

TEST_F(SkeletonPoseTest, RegionsComeInDrawOrderWithWorldCornersAndTints) {
    SkeletonAnimation& figure = Make();
    figure.GetTransform().SetPosition({1, 0, 0});
    const auto& regions = figure.VisibleRegions();
    ASSERT_EQ(regions.size(), figure.GetSkeleton().Slots().size());
    EXPECT_EQ(regions.front().slot->name, "arm_back");
    EXPECT_EQ(regions.back().slot->name, "forearm_front");

    // The torso picture stands on the hip along the upright torso bone: 0.6 along it, 0.34 across.
    const SkeletonRegion& torso = *RegionOf(regions, "torso");
    Vector2 centre;
    // The mean of four corners is the centre of the rectangle whichever corner comes first.
    for (Vector2 corner : torso.corners)
        centre += corner * 0.25f;
    ExpectNear(centre, {1, 0.92f + 0.275f, 0});
    // Corners run round the picture: 0 to 1 is its length along the bone, 1 to 2 its width across.
    EXPECT_NEAR(Vector2::Distance(torso.corners[0], torso.corners[1]), 0.6f, 1e-4f);
    EXPECT_NEAR(Vector2::Distance(torso.corners[1], torso.corners[2]), 0.34f, 1e-4f);
    EXPECT_EQ(torso.color, Color::Hex(0x3a6ea5));

    // Back limbs are tinted by their slot as well as their picture.
    const SkeletonRegion& backArm = *RegionOf(regions, "arm_back");
    // Tints multiply channel by channel: 0xd8 of 0xff times 0xa5 of 0xff is about 0.55 for blue.
    EXPECT_NEAR(backArm.color.b, Color::Hex(0xd8d8d8).b * Color::Hex(0x3a6ea5).b, 1e-5f);
}

TEST_F(SkeletonPoseTest, SkinsDressSlotsAndFallBackToTheDefaultSkin) {
    ExpectErrors(1);
    SkeletonAnimation& figure = Make();
    Skeleton& skeleton = figure.GetSkeleton();
    EXPECT_EQ(skeleton.SkinName(), "default");

    EXPECT_TRUE(skeleton.SetSkin("red"));
    EXPECT_EQ(skeleton.FindSlot("torso")->Attachment()->color, Color::Hex(0xb83232));
    EXPECT_EQ(skeleton.FindSlot("head")->Attachment()->rotation, 5);
    EXPECT_EQ(skeleton.FindSlot("leg_front")->Attachment()->color, Color::Hex(0x2f3640));

    // An unknown skin is the one expected error, and it must leave the current skin in place.
    EXPECT_FALSE(skeleton.SetSkin("gold"));
    EXPECT_EQ(skeleton.SkinName(), "red");
    EXPECT_TRUE(skeleton.SetSkin(""));
    EXPECT_EQ(skeleton.FindSlot("torso")->Attachment()->color, Color::Hex(0x3a6ea5));
}

// The slime is dressed without any skin having been chosen, and switching skins replaces just the
// pictures the new skin has.
TEST_F(SkeletonPoseTest, SkinlessFileDressesFromItsFirstSkin) {
    SkeletonAnimation& slime = Make("skeletons/slime.json");
    Skeleton& skeleton = slime.GetSkeleton();
    EXPECT_EQ(skeleton.SkinName(), "");
    EXPECT_EQ(skeleton.FindSlot("body")->Attachment()->color, Color::Hex(0x4caf50));
    skeleton.SetSkin("blue");
    EXPECT_EQ(skeleton.FindSlot("body")->Attachment()->color, Color::Hex(0x2f6fdf));
    EXPECT_EQ(skeleton.FindSlot("eye")->Attachment()->name, "eye"); // blue has no eye: green's stays
}

TEST_F(SkeletonPoseTest, AttachmentsChangeWhatASlotShows) {
    // The two errors are the unknown attachment and the unknown slot further down.
    ExpectErrors(2);
    SkeletonAnimation& figure = Make();
    Skeleton& skeleton = figure.GetSkeleton();
    const std::size_t all = skeleton.Slots().size();

    EXPECT_TRUE(skeleton.SetAttachment("weapon", "axe"));
    const SkeletonRegion* weapon = RegionOf(figure.VisibleRegions(), "weapon");
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->attachment->image, "axe_head");
    EXPECT_NEAR(Vector2::Distance(weapon->corners[1], weapon->corners[2]), 0.2f, 1e-4f);

    // An emptied slot stays in the skeleton but yields no region, so the count falls by one.
    EXPECT_TRUE(skeleton.SetAttachment("weapon", ""));
    EXPECT_EQ(figure.VisibleRegions().size(), all - 1);
    EXPECT_EQ(RegionOf(figure.VisibleRegions(), "weapon"), nullptr);

    EXPECT_FALSE(skeleton.SetAttachment("weapon", "hammer"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "sword"));
    EXPECT_EQ(skeleton.FindSlot("weapon")->Attachment(), nullptr);
    EXPECT_EQ(skeleton.FindSlot("tail"), nullptr);
}

TEST_F(SkeletonPoseTest, SlotAndSkeletonColoursHideRegionsAndFadeTweensWork) {
    SkeletonAnimation& figure = Make();
    const std::size_t all = figure.VisibleRegions().size();
    // A region with no alpha is left out of the list altogether, not handed on to be drawn unseen.
    figure.GetSkeleton().FindSlot("head")->SetColor(Color::White().WithAlpha(0));
    EXPECT_EQ(figure.VisibleRegions().size(), all - 1);

    figure.SetColor(Color::White().WithAlpha(0.5f));
    EXPECT_FLOAT_EQ(RegionOf(figure.VisibleRegions(), "torso")->color.a, 0.5f);
    Tweens::Fade(figure, 0, 0.25f);
    harness.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(figure.GetColor().a, 0);
    EXPECT_TRUE(figure.VisibleRegions().empty());
}

TEST_F(SkeletonPoseTest, NewDataKeepsFlipAndColourAndResetsTheRest) {
    SkeletonAnimation& figure = Make();
    figure.GetSkeleton().SetFlipX(true);
    figure.SetColor(Color::Hex(0xff0000));
    figure.GetSkeleton().SetSkin("red");
    TrackEntry run = figure.GetAnimationState().SetAnimation(0, "run", true);
    figure.SetSkeletonData(SkeletonData::Load("skeletons/slime.json"));
    // The handle outlives the track it named and must report that it ended, not pick up whatever
    // plays on the new data.
    EXPECT_FALSE(run.IsActive());
    EXPECT_EQ(figure.GetAnimationState().CurrentAnimationName(0), "");
    EXPECT_TRUE(figure.GetSkeleton().FlipX());
    EXPECT_EQ(figure.GetColor(), Color::Hex(0xff0000));
    EXPECT_EQ(figure.VisibleRegions().size(), 2u);
    // No expectation follows; playing for 30 frames exercises the new skeleton's animation beyond
    // the state read above.
    figure.GetAnimationState().SetAnimation(0, "attack", false);
    harness.Step(30);
}

} // namespace
} // namespace bg
