/*
 * Exercises the spawn pool, template preloading and scene loading against a test world. Templates
 * and scenes are registered by name with a builder function, and the tests observe when that
 * builder runs and which objects exist afterwards. Pool tests follow one copy through repeated
 * hand-outs, preload tests count builds and read a journal of life-cycle calls, and scene tests
 * check what changes at the call and what waits for the end of the frame.
 */
#include "platform/assets/Scenes.hpp"
#include "platform/assets/SpawnPool.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "tests/platform/Recorder.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bg {
namespace {

using test::EngineTest;
using test::Recorder;

/// Counts the pool's calls on a copy.
class PoolCounter final : public Component {
public:
    // The counts add up over successive hand-outs, because a reused copy keeps its components.
    int spawned = 0;
    int despawned = 0;
    void OnSpawned() override { ++spawned; }
    void OnDespawned() override { ++despawned; }
};

class SpawnPoolTest : public EngineTest {
protected:
    void SetUp() override {
        // Registration has to come before Find, which looks the template up by this name.
        Templates::Register("test/pooled", [](SceneObject& root) { root.AddComponent<PoolCounter>(); });
        source = Templates::Find("test/pooled");
        pool = &CreateObject("pool").AddComponent<SpawnPool>();
    }
    SpawnPool* pool = nullptr;
    TemplateRef source;
};

TEST_F(SpawnPoolTest, DespawnedCopyIsReusedWithItsCallbacks) {
    SceneObject& first = pool->Spawn(source, {1, 2, 0});
    EXPECT_TRUE(pool->IsSpawned(first));
    pool->Despawn(first);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(pool->IdleCount(source), 1);

    SceneObject& again = pool->Spawn(source, {5, 0, 0});
    // The same address shows that the idle copy was reused rather than a new one built.
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.ActiveInHierarchy());
    EXPECT_EQ(again.GetTransform().Position(), (Vector3{5, 0, 0}));
    auto* counter = again.GetComponent<PoolCounter>();
    // Two hand-outs and one return so far: the callback also ran for the freshly built copy.
    EXPECT_EQ(counter->spawned, 2);
    EXPECT_EQ(counter->despawned, 1);

    pool->Despawn(again);
    // The second return must do nothing. A copy recorded as idle twice could be handed to two
    // users at once.
    pool->Despawn(again);
    EXPECT_EQ(counter->despawned, 2) << "a copy already back is left alone";
}

TEST_F(SpawnPoolTest, DelayedDespawnNeverTakesBackALaterHandOut) {
    SceneObject& copy = pool->Spawn(source, {});
    // Due after 0.5 seconds: the copy is still out at 0.3 and back by 0.6.
    pool->Despawn(copy, 0.5f);
    harness.StepSeconds(0.3f);
    EXPECT_TRUE(pool->IsSpawned(copy));
    harness.StepSeconds(0.3f);
    EXPECT_FALSE(pool->IsSpawned(copy));

    // The only idle copy is handed out again, so the reference from above still names it.
    pool->Spawn(source, {});
    pool->Despawn(copy, 0.2f);
    harness.Step();
    // The copy goes back early while the 0.2 second timer is still pending. The timer then runs
    // out during the next hand-out and must not end it.
    pool->Despawn(copy);
    SceneObject& handedOutAgain = pool->Spawn(source, {});
    // The last check has meaning only if the very same object came back.
    ASSERT_EQ(&handedOutAgain, &copy);
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(pool->IsSpawned(copy)) << "the earlier delayed despawn belonged to an earlier hand-out";
}

TEST_F(SpawnPoolTest, CopyDestroyedByItsOwnerIsNeverHandedOut) {
    SceneObject& copy = pool->Spawn(source, {});
    pool->Despawn(copy);
    Destroy(copy);
    harness.Step();
    // The pool has to notice that its idle copy is gone and build another. Comparing addresses
    // would prove nothing, since freed memory can be used again.
    SceneObject& fresh = pool->Spawn(source, {});
    EXPECT_TRUE(fresh.ActiveInHierarchy());
    EXPECT_EQ(pool->IdleCount(source), 0);
}

TEST_F(SpawnPoolTest, ObjectNotFromThePoolIsDestroyed) {
    // Held through a Ref, which reads as empty once the object is destroyed; a plain reference
    // could not be tested afterwards.
    Ref<SceneObject> stranger = CreateObject("stranger");
    pool->Despawn(*stranger);
    harness.Step();
    EXPECT_FALSE(stranger);
}

class PreloadTest : public EngineTest {
protected:
    void SetUp() override {
        Recorder::journal = &journal;
        // The builder counts its own runs and adds a recorder to both the root and a child, so the
        // journal shows whether either was woken.
        Templates::Register("test/preloaded", [this](SceneObject& root) {
            ++builds;
            root.AddComponent<Recorder>();
            CreateObject("part", &root.GetTransform()).AddComponent<Recorder>();
        });
        source = Templates::Find("test/preloaded");
    }
    void TearDown() override {
        // The base class tears down first, while the journal is still connected, so a recorder
        // called during that teardown has somewhere to write.
        EngineTest::TearDown();
        Recorder::journal = nullptr;
    }
    std::vector<std::string> journal;
    int builds = 0;
    TemplateRef source;
};

TEST_F(PreloadTest, APreloadBuildsOneCopyThatNeverWakesAndLeavesNothingBehind) {
    SceneObject& before = CreateObject("before");
    const std::size_t objects = World::Current().ObjectCount();
    Templates::Preload(source);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(Templates::IsPreloaded(source));
    // The copy built for preloading is gone again by the time Preload returns.
    EXPECT_EQ(World::Current().ObjectCount(), objects);
    EXPECT_EQ(World::Current().Objects().front().get(), &before) << "the scene's objects keep their places";
    Templates::Preload(source);
    EXPECT_EQ(builds, 1) << "once per template";

    Instantiate(source, {});
    EXPECT_EQ(builds, 2) << "a copy in play is built as before";
    // Only the instantiated copy appears here, root before child. Any wake-up of the preloaded
    // copy would add entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"test/preloaded.Awake", "test/preloaded.OnEnable", "part.Awake",
                                                 "part.OnEnable"}));
}

// Objects created during a scene build are woken with the scene, so a copy preloaded in the middle
// of one must be kept out of that.
TEST_F(PreloadTest, APreloadInsideASceneBuildIsNotWokenWithTheScene) {
    harness.Build([&](World& world) {
        world.CreateObject("scenery").AddComponent<Recorder>();
        Templates::Preload(source);
    });
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"scenery.Awake", "scenery.OnEnable"}));
    EXPECT_EQ(harness.Find("part"), nullptr);
}

TEST_F(PreloadTest, ATemplateRegisteredAnewIsPreloadedAgain) {
    Templates::Preload(source);
    // Registering the name again drops its preloaded state. The new builder also counts, so the
    // second preload brings the total to 2.
    Templates::Register("test/preloaded", [this](SceneObject&) { ++builds; });
    EXPECT_FALSE(Templates::IsPreloaded(source));
    Templates::Preload(source);
    EXPECT_EQ(builds, 2);
    EXPECT_THROW(Templates::Preload(TemplateRef{}), std::invalid_argument);
}

class SceneLoadTest : public EngineTest {
protected:
    void SetUp() override {
        Scenes::Register("test/first", [](World& world) { world.CreateObject("first-object"); });
        Scenes::Register("test/second", [](World& world) { world.CreateObject("second-object"); });
        harness.Load("test/first");
    }
};

TEST_F(SceneLoadTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    SceneObject& keeper = CreateObject("keeper");
    // Marks the object to survive the scene change, which removes first-object.
    World::Current().DontDestroyOnLoad(keeper);
    World::Current().LoadScene("test/second");
    EXPECT_NE(harness.Find("first-object"), nullptr) << "nothing changes before the frame ends";
    EXPECT_EQ(World::Current().SceneName(), "test/first");
    harness.Step();
    EXPECT_EQ(harness.Find("first-object"), nullptr);
    EXPECT_NE(harness.Find("second-object"), nullptr);
    EXPECT_NE(harness.Find("keeper"), nullptr);
    EXPECT_EQ(World::Current().SceneName(), "test/second");
}

// The error comes from the call itself, and no load stays pending: after a frame the first scene
// is still there.
TEST_F(SceneLoadTest, UnknownSceneIsAnErrorAtTheCall) {
    EXPECT_THROW(World::Current().LoadScene("test/nowhere"), UnknownNameError);
    harness.Step();
    EXPECT_NE(harness.Find("first-object"), nullptr);
}

} // namespace
} // namespace bg
