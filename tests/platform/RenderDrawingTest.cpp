/*
 * Builds a small world for each test, runs it frame by frame and compares single pixels, shape
 * counts or positions with numbers worked out beforehand. Build hands out pointers to objects the
 * world owns, so a test can change them between frames; Draw then steps one frame and captures it,
 * so taking a picture also moves the game on. Pixels count from the bottom left of a 1280 by 720
 * screen: under the default camera, world (x, y) lands at (640 + 72x, 360 + 72y).
 */
#include "platform/render/Camera.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/GhostTrail.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SkeletonRenderer.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "platform/ui/Image.hpp"
#include "tests/platform/TinyScene.hpp"
#include "tests/support/EngineHarness.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace bg::test {
namespace {

constexpr Color Red = Color::Hex(0xff0000);
constexpr Color Blue = Color::Hex(0x0000ff);
// Black, so a faded colour drawn over it comes out as its own channels times its alpha.
constexpr Color Sky = Color::Hex(0x000000);

bool SameColor(Color a, Color b) {
    // Three steps of an 8-bit channel, about 0.012, leave room for rounding in blending and
    // reading back. Alpha is not compared.
    constexpr float Tolerance = 3 / 255.f;
    return std::fabs(a.r - b.r) <= Tolerance && std::fabs(a.g - b.g) <= Tolerance && std::fabs(a.b - b.b) <= Tolerance;
}

/// Draws the world headless, in software, and reads pixels back.
class DrawingTest : public EngineTest {
protected:
    // Steps a whole frame first, so what the test has just changed is taken up, and timed effects
    // such as ghosts age by that frame too. The throw fails the test at once when there are no
    // pixels to compare.
    Picture Draw() {
        harness.Step();
        auto picture = harness.GetWorld().GetSystem<RenderSystem>().Capture();
        if (!picture) throw std::runtime_error("no picture");
        return *picture;
    }
    /// A camera of half-height 5 at the origin: 72 pixels a unit, the origin at the middle of the screen.
    Camera& MakeCamera(World& world) {
        auto& camera = world.CreateObject("camera").AddComponent<Camera>();
        camera.backgroundColor = Sky;
        return camera;
    }
};

TEST_F(DrawingTest, FillAmountsShowTheirShareOfTheImage) {
    // The image covers 100 to 300 across and 100 to 300 up; its middle is (200, 200).
    struct Case {
        FillMethod method;
        float amount;
        std::vector<Vector2> filled;
        std::vector<Vector2> empty;
    };
    // Horizontal fills from the left: 0.25 of 200 pixels ends at 150, so 140 is red and 160 is
    // not. Vertical fills from the bottom: 0.5 ends at 200. Radial runs clockwise from the top:
    // 0.25 is the upper right quarter, 0.75 leaves only the upper left one empty. None ignores the
    // amount. The last three amounts are out of range: 1.5 acts as 1, while -1 and NaN show
    // nothing.
    const std::vector<Case> cases{
        {FillMethod::None, 0.1f, {{110, 110}, {290, 290}}, {}},
        {FillMethod::Horizontal, 0.25f, {{140, 290}}, {{160, 110}}},
        {FillMethod::Vertical, 0.5f, {{290, 190}}, {{110, 210}}},
        {FillMethod::Radial, 0.25f, {{250, 250}, {210, 290}, {290, 210}}, {{250, 150}, {150, 150}, {150, 250}}},
        {FillMethod::Radial, 0.75f, {{250, 150}, {150, 150}}, {{150, 250}, {190, 290}}},
        {FillMethod::Horizontal, 1.5f, {{295, 200}}, {}},
        {FillMethod::Vertical, -1, {}, {{200, 105}}},
        {FillMethod::Radial, std::numeric_limits<float>::quiet_NaN(), {}, {{250, 250}}},
    };
    Image* image = nullptr;
    harness.Build([&](World& world) {
        image = &ScreenImage(world, "gauge", {Anchor::BottomLeft, {100, 100}, {200, 200}}, Red);
    });
    // One image goes through all the cases, so each also shows that nothing of the fill before it
    // lingers.
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->SetFillAmount(c.amount);
        // These two checks also catch a stored NaN, since any comparison with NaN is false.
        EXPECT_GE(image->FillAmount(), 0);
        EXPECT_LE(image->FillAmount(), 1);
        const Picture picture = Draw();
        for (Vector2 p : c.filled) {
            EXPECT_TRUE(SameColor(picture.At(int(p.x), int(p.y)), Red))
                << "method " << int(c.method) << " at " << c.amount << ": (" << p.x << ", " << p.y << ") filled";
        }
        for (Vector2 p : c.empty) {
            EXPECT_FALSE(SameColor(picture.At(int(p.x), int(p.y)), Red))
                << "method " << int(c.method) << " at " << c.amount << ": (" << p.x << ", " << p.y << ") empty";
        }
    }
}

TEST_F(DrawingTest, TheCameraMapsTheWorldAndSortingLayersDrawBackToFront) {
    // The layer list is static, not part of the world, so the test puts it back to empty at its
    // end. Later names draw over earlier ones.
    SortingLayers::Set({"Back", "Default", "Front"});
    harness.Build([&](World& world) {
        MakeCamera(world);
        // Two squares over the same spot: the one on the front layer wins whatever its order.
        auto& front = RectSprite(world, "front", {2, 1, 0}, {1, 1}, Blue);
        front.SetSortingLayer("Front");
        // The orders pull against the layers on purpose: with -10 against 10, sorting by order
        // alone would put red on top.
        front.SetSortingOrder(-10);
        RectSprite(world, "back", {2, 1, 0}, {2, 2}, Red).SetSortingOrder(10);
    });
    const Picture picture = Draw();
    EXPECT_TRUE(SameColor(picture.At(640 + 144, 360 + 72), Blue)) << "world (2, 1) is 72 pixels a unit from the middle";
    // The front square reaches 36 pixels from its middle and the back one 72, so 50 pixels out
    // only red is left and 80 pixels out only the sky.
    EXPECT_TRUE(SameColor(picture.At(640 + 144 + 50, 360 + 72), Red)) << "the back square shows around the front one";
    EXPECT_TRUE(SameColor(picture.At(640 + 144 + 80, 360 + 72), Sky));
    SortingLayers::Set({});
}

TEST_F(DrawingTest, AClippedSpriteShowsOnlyItsClipRectangle) {
    ClippedSprite* bar = nullptr;
    harness.Build([&](World& world) {
        MakeCamera(world);
        bar = &world.CreateObject("bar").AddComponent<ClippedSprite>();
        bar->size = {4, 1}; // 288 by 72 pixels around the middle of the screen: 496 to 784 across
        bar->SetColor(Red);
    });
    struct Case {
        Rect clip;
        std::vector<int> shownX;
        std::vector<int> hiddenX;
    };
    // The clip rectangle is in shares of the sprite. At x -0.5 it spans -0.5 to 0.5 and keeps the
    // left half, 496 to 640. At x 0.75 it keeps what lies right of 496 + 0.75 * 288 = 712. With no
    // height it keeps nothing, even at full width.
    const std::vector<Case> cases{
        {{0, 0, 1, 1}, {500, 780}, {}},
        {{-0.5f, 0, 1, 1}, {500, 630}, {650, 780}}, // a bar half emptied from its right end
        {{0.75f, 0, 1, 1}, {780}, {700, 500}},      // a bar emptied from its left end
        {{0, 0, 1, 0}, {}, {500, 640}},
    };
    for (const Case& c : cases) {
        bar->SetClipRect(c.clip);
        const Picture picture = Draw();
        for (int x : c.shownX)
            EXPECT_TRUE(SameColor(picture.At(x, 360), Red)) << "clip x " << c.clip.x << ": " << x << " shown";
        for (int x : c.hiddenX)
            EXPECT_FALSE(SameColor(picture.At(x, 360), Red)) << "clip x " << c.clip.x << ": " << x << " hidden";
    }
}

TEST_F(DrawingTest, ASkeletonShowsItsSlotRegionsInTheirSkinsColours) {
    SkeletonAnimation* slime = nullptr;
    harness.Build([&](World& world) {
        // Half-height 0.5 makes the view one unit high, which blows the small slime up to 432 by
        // 360 pixels and leaves clear room between the sampled points.
        MakeCamera(world).orthographicSize = 0.5f; // 720 pixels a unit
        SceneObject& object = world.CreateObject("slime");
        object.AddComponent<SkeletonRenderer>();
        slime = &object.AddComponent<SkeletonAnimation>("skeletons/slime.json");
        slime->GetSkeleton().SetSkin("green");
    });
    // The blob is 0.6 by 0.5 around its bone at (0, 0.25); the eye is a small dark square on it at (0.12, 0.35).
    const Vector2 blob{640 - 150, 360 + 180};
    // The eye's place times 720: 0.12 gives 86 and 0.35 gives 252. The blob's point is taken on
    // the other side of the middle, clear of the eye.
    const Vector2 eye{640 + 86, 360 + 252};
    Picture picture = Draw();
    EXPECT_TRUE(SameColor(picture.At(int(blob.x), int(blob.y)), Color::Hex(0x4caf50)));
    // The green body has a green channel of about 0.69 here, so a value under 0.25 can only come
    // from the eye on top of it.
    EXPECT_LT(picture.At(int(eye.x), int(eye.y)).g, 0.25f) << "the eye is drawn over the body";
    // The blob ends 216 pixels from the middle, so 250 is past its edge.
    EXPECT_TRUE(SameColor(picture.At(640 + 250, 360 + 180), Sky)) << "nothing outside the blob";

    slime->GetSkeleton().SetSkin("blue");
    slime->GetObject().GetComponent<SkeletonRenderer>()->SetColor(Color::White().WithAlpha(0.5f));
    picture = Draw();
    // Each channel is halved by the alpha of 0.5: 0x2f / 255 * 0.5 is 0x2f / 510.
    EXPECT_TRUE(SameColor(picture.At(int(blob.x), int(blob.y)), Color{0x2f / 510.f, 0x6f / 510.f, 0xdf / 510.f, 1}))
        << "the other skin's colour, half faded over the black sky";
}

TEST_F(DrawingTest, ASkeletonIsDrawnOnlyWhenItCanReachIntoTheView) {
    SceneObject* slime = nullptr;
    GhostTrail* trail = nullptr;
    harness.Build([&](World& world) {
        MakeCamera(world); // 72 pixels a unit: 17.8 by 10 units around the origin
        slime = &world.CreateObject("slime");
        slime->AddComponent<SkeletonRenderer>();
        slime->AddComponent<SkeletonAnimation>("skeletons/slime.json").GetSkeleton().SetSkin("green");
        trail = &slime->AddComponent<GhostTrail>();
    });
    // A painter of the test's own, because these checks need the number of shapes drawn as well as
    // the pixels. A skeleton that is skipped adds no shapes, which a picture alone could not tell
    // from one drawn off screen.
    auto painter = Painter::Offscreen();
    ASSERT_NE(painter, nullptr);
    auto draw = [&] {
        harness.Step();
        harness.GetWorld().GetSystem<RenderSystem>().Draw(*painter);
        return painter->ShapesThisFrame();
    };
    const int regions = draw(); // the blob and its eye, at the origin
    // Stops the test here if the count is wrong, as each case below measures against it.
    ASSERT_EQ(regions, 2);

    // The blob is 0.6 by 0.5 units, standing on the skeleton's origin.
    struct Case {
        const char* where;
        Vector3 position;
        float scale;
        std::optional<Vector2> green; // a pixel the blob covers, when some of it shows
    };
    // The view ends 8.89 units right of the middle and 5 below it. At x 9.1 the blob's left side
    // is at 8.8, just inside; at y -5.2 its top is at -4.7. At x 9.8 the left side would be at
    // 9.5, out of view, but scale 4 brings it to 8.6.
    const std::vector<Case> cases{
        {"far to the right", {30, 0, 0}, 1, std::nullopt},
        {"far below", {0, -30, 0}, 1, std::nullopt},
        {"its origin past the right edge, its left side in view", {9.1f, 0, 0}, 1, Vector2{1278, 378}},
        {"its origin below the view, its top in view", {0, -5.2f, 0}, 1, Vector2{630, 10}},
        {"brought into view by its scale alone", {9.8f, 0, 0}, 4, Vector2{1275, 432}},
    };
    for (const Case& c : cases) {
        slime->GetTransform().SetPosition(c.position);
        slime->GetTransform().SetLocalScale({c.scale, c.scale, 1});
        const int shapes = draw();
        // It is all or nothing for a skeleton: at x 9.1 the eye's middle, at 9.22, is already past
        // the edge, yet both regions are counted.
        EXPECT_EQ(shapes, c.green ? regions : 0) << c.where;
        if (!c.green) continue;
        const auto picture = painter->ReadPixels();
        ASSERT_TRUE(picture);
        EXPECT_TRUE(SameColor(picture->At(int(c.green->x), int(c.green->y)), Color::Hex(0x4caf50))) << c.where;
    }

    // A ghost is judged where it is drawn, not where its skeleton is.
    slime->GetTransform().SetPosition({0, 0, 0});
    slime->GetTransform().SetLocalScale({1, 1, 1});
    // The one frame drawn while the trail is on leaves a single ghost at the origin. Turning the
    // trail off stops new ghosts but keeps that one, so after the move its two regions are the
    // only shapes.
    trail->SetOn(true);
    draw();
    trail->SetOn(false);
    slime->GetTransform().SetPosition({30, 0, 0});
    EXPECT_EQ(draw(), regions) << "the ghost left at the origin, and not the skeleton itself";
}

TEST_F(DrawingTest, TheCameraFollowsItsTargetInsideItsBounds) {
    Camera* camera = nullptr;
    SceneObject* hero = nullptr;
    harness.Build([&](World& world) {
        camera = &MakeCamera(world);
        hero = &world.CreateObject("hero");
        camera->Follow(hero, {0, 1});
        camera->SetBounds({-20, -5, 40, 10}); // the view is 17.8 by 10 units
    });
    struct Case {
        float heroX;
        float cameraX;
    };
    // The view is as wide as the screen's shape makes it: 5 * 1280 / 720 = 8.89. The camera's
    // middle must stay that far inside the bounds, so a hero at 100 holds it at 20 - 8.89 = 11.11.
    const float halfWidth = 5.f * 1280 / 720;
    for (const Case& c : std::vector<Case>{{3, 3}, {100, 20 - halfWidth}, {-100, -20 + halfWidth}}) {
        hero->GetTransform().SetPosition({c.heroX, -3, 0});
        harness.Step();
        EXPECT_NEAR(camera->GetTransform().Position().x, c.cameraX, 1e-4f) << "hero at " << c.heroX;
        // The target height is -3 + 1 = -2, but a view as tall as its bounds has just one place to
        // stand, 0.
        EXPECT_NEAR(camera->GetTransform().Position().y, 0, 1e-4f) << "the bounds are exactly the view's height";
    }
    // The last case left the camera at -11.11, so its stay near there is easy to tell from a move
    // towards the hero at 5.
    const Vector3 before = camera->GetTransform().Position();
    camera->Shake(0.2f, 0.5f);
    hero->GetTransform().SetPosition({5, -3, 0});
    harness.Step(2);
    EXPECT_NEAR(camera->GetTransform().Position().x, before.x, 0.5f) << "following waits while the camera shakes";
    // With the two frames before, this makes about 0.33 seconds, past the shake's 0.2. The hero's
    // 5 lies within the 11.11 limit, so the camera can reach it exactly.
    harness.StepSeconds(0.3f);
    EXPECT_NEAR(camera->GetTransform().Position().x, 5, 1e-4f) << "and takes up again after it, from " << before.x;
}

TEST_F(DrawingTest, AGhostTrailLeavesFadingCopiesWhileItIsOn) {
    GhostTrail* trail = nullptr;
    SceneObject* hero = nullptr;
    harness.Build([&](World& world) {
        MakeCamera(world);
        hero = &world.CreateObject("hero");
        hero->AddComponent<SpriteRenderer>().SetColor(Red);
        trail = &hero->AddComponent<GhostTrail>();
        // The trail has a colour of its own. With a red hero and a black sky, blue in a pixel can
        // only come from a ghost.
        trail->SetColor(Blue);
    });
    trail->SetOn(true);
    for (int frame = 0; frame < 30; ++frame) {
        hero->GetTransform().Translate({0.1f, 0, 0}); // 3 units in half a second: 216 pixels
        harness.Step();
    }
    EXPECT_GT(trail->GhostCount(), 2);
    EXPECT_LE(trail->GhostCount(), GhostTrail::MaxGhosts);
    const Picture picture = Draw();
    const Vector2 behind{640 + 216 - 72 - 40, 360}; // left of the hero's square, where it was a moment ago
    const Color ghost = picture.At(int(behind.x), int(behind.y));
    EXPECT_GT(ghost.b, 0.1f) << "a blue ghost where the hero was";
    // The upper bound rules out a copy drawn at full strength.
    EXPECT_LT(ghost.b, 0.9f) << "and it is faded";
    trail->SetOn(false);
    // The newest ghost can be no older than the moment the trail went off, so one lifetime later
    // all of them must be gone.
    harness.StepSeconds(trail->lifetime);
    EXPECT_EQ(trail->GhostCount(), 0);
}

TEST_F(DrawingTest, ALineDrawsABandOfItsWidthBetweenItsEndsWhereverItsObjectIs) {
    LineRenderer* line = nullptr;
    harness.Build([&](World& world) {
        MakeCamera(world);
        SceneObject& beam = world.CreateObject("beam");
        beam.GetTransform().SetPosition({5, 3, 0});
        line = &beam.AddComponent<LineRenderer>();
        line->SetColor(Red);
        line->width = 0.5f;
    });
    // From 2 units left of the middle to 2 right, a quarter unit (18 pixels) either side of it.
    line->SetPosition(0, {-2, 0, 0});
    line->SetPosition(1, {2, 0, 0});
    // A line has two ends, 0 and 1. Index 2 must neither change an end nor add a third point.
    line->SetPosition(2, {9, 9, 0});
    struct Spot {
        int x, y;
        bool red;
    };
    // The band covers 144 pixels to each side and 18 up and down. The red spots at 130 and 12 lie
    // inside it, the others at 30 and 180 outside.
    for (const Spot spot : {Spot{640, 360, true}, Spot{640 - 130, 360 + 12, true}, Spot{640 + 130, 360 - 12, true},
                            Spot{640, 360 + 30, false}, Spot{640, 360 - 30, false}, Spot{640 + 180, 360, false}}) {
        EXPECT_EQ(SameColor(Draw().At(spot.x, spot.y), Red), spot.red) << spot.x << ", " << spot.y;
    }
    EXPECT_FLOAT_EQ(line->GetPosition(1).x, 2) << "an index past the ends changes nothing";
    // Both ends are now at (-2, 0, 0), pixel 496. A line without length has no direction to lay
    // its width across.
    line->SetPosition(1, {-2, 0, 0});
    EXPECT_FALSE(SameColor(Draw().At(640 - 144, 360), Red)) << "ends in one place draw nothing";
}

} // namespace
} // namespace bg::test
