/*
 * Pins down the order in which components wake, start, update, disable and die, and what happens
 * when a handler throws or a template fails to build. Recorder components append lines such as
 * a.Awake to the journal that the fixture lends them through a static pointer, and Take hands that
 * journal over and empties it between phases. Effects that come at once are checked before
 * harness.Step, those that wait for a frame after it.
 */
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "tests/platform/Recorder.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace bg {
namespace {

using Journal = std::vector<std::string>;
using test::EngineTest;
using test::Recorder;

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override { Recorder::journal = &journal; }
    void TearDown() override {
        // The base teardown goes first so that a Recorder still reporting during it finds a
        // journal. The pointer is then cleared because the journal dies with the fixture.
        EngineTest::TearDown();
        Recorder::journal = nullptr;
    }
    template <class T = Recorder>
    T& Record(SceneObject& object) {
        return object.template AddComponent<T>();
    }
    SceneObject& Recorded(const std::string& name, Transform* parent = nullptr) {
        SceneObject& object = CreateObject(name, parent);
        Record(object);
        return object;
    }
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    Recorded("a");
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
    harness.Step();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
    harness.Step();
    EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationCascadesToChildrenAndReactivationSkipsAwakeAndStart) {
    SceneObject& parent = Recorded("parent");
    Recorded("child", &parent.GetTransform());
    harness.Step();
    Take();

    // The child's own active flag is left alone, so switching the parent back on is enough to
    // revive both.
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Journal{"parent.OnDisable", "child.OnDisable"}));
    harness.Step();
    EXPECT_TRUE(Take().empty());

    parent.SetActive(true);
    harness.Step();
    EXPECT_EQ(Take(), (Journal{"parent.OnEnable", "child.OnEnable", "parent.Update", "child.Update",
                               "parent.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    SceneObject& parent = CreateObject("parent");
    parent.SetActive(false);
    // Added under an inactive parent, the component gets no Awake yet; activating the parent below
    // delivers it inside SetActive, without a frame.
    SceneObject& child = Recorded("child", &parent.GetTransform());
    harness.Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentWaitsForStartUntilEnabled) {
    SceneObject& object = CreateObject("a");
    Recorder& recorder = Record(object);
    // Disabled after Awake but before its first frame, so Start is still owed. It comes after the
    // second OnEnable, just before the first Update.
    recorder.SetEnabled(false);
    harness.Step(2);
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));

    recorder.SetEnabled(true);
    harness.Step();
    EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

/// Destroys its target from inside its own Update.
class Destroyer : public Recorder {
public:
    Ref<SceneObject> target;
    // Records itself first, then asks for the destruction. Once the target is gone the Ref tests
    // false, so later updates leave it alone.
    void Update() override {
        Recorder::Update();
        if (target) Destroy(*target);
    }
};

TEST_F(LifecycleTest, DestroyInUpdateTakesEffectAtTheEndOfTheFrame) {
    Destroyer& destroyer = Record<Destroyer>(CreateObject("a"));
    SceneObject& b = Recorded("b");
    Recorded("c", &b.GetTransform());
    harness.Step();
    Take();

    Ref<SceneObject> gone = b;
    destroyer.target = b;
    harness.Step();
    // b and its child c still get Update and LateUpdate in the frame that destroys them. Both are
    // then disabled before either is destroyed, parent first.
    EXPECT_EQ(Take(), (Journal{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
                               "b.OnDisable", "c.OnDisable", "b.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(gone);
    harness.Step();
    EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTwiceOrWithDelayIsHarmless) {
    SceneObject& a = Recorded("a");
    Ref<SceneObject> handle = a;
    World& world = World::Current();
    world.Destroy(a, 0.5f);
    world.Destroy(a, 0.5f);
    // 0.4 of the 0.5 seconds pass, so both delayed requests are still pending when the immediate
    // ones come. The last StepSeconds runs past their deadline, and they must not destroy a second
    // time.
    harness.StepSeconds(0.4f);
    EXPECT_TRUE(handle);
    world.Destroy(a);
    world.Destroy(a);
    harness.Step();
    EXPECT_FALSE(handle);
    harness.StepSeconds(0.5f);
    Journal destroyed = Take();
    EXPECT_EQ(std::count(destroyed.begin(), destroyed.end(), "a.OnDestroy"), 1);
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    CreateObject("faulty").AddComponent<Thrower>();
    // Created after the faulty object, so its Update comes later in the same frame and shows that
    // the loop went on.
    Recorded("after");
    harness.Step();
    ExpectErrors(1);
    EXPECT_TRUE(harness.Logged("Update on faulty: boom", LogLevel::Error));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "after.Update"), journal.end());
}

TEST_F(LifecycleTest, TemplateCopyWakesOnceFullyBuilt) {
    Templates::Register("test/pair", [](SceneObject& root) {
        root.AddComponent<Recorder>();
        SceneObject& child = CreateObject("part", &root.GetTransform());
        child.GetTransform().SetLocalPosition({1, 0, 0});
        child.AddComponent<Recorder>();
    });
    SceneObject& copy = Instantiate("test/pair", {5, 2, 0});
    EXPECT_EQ(Take(), (Journal{"test/pair.Awake", "test/pair.OnEnable", "part.Awake", "part.OnEnable"}));
    EXPECT_EQ(copy.TemplateName(), "test/pair");
    // The root stands at (5, 2, 0) and the part sits 1 along x from it, which makes (6, 2, 0).
    EXPECT_EQ(copy.GetTransform().Child(0)->Position(), (Vector3{6, 2, 0}));
}

TEST_F(LifecycleTest, UnknownOrFailingTemplateIsAnErrorAtTheCall) {
    try {
        Instantiate("test/never-registered", {});
        FAIL() << "no error";
    } catch (const UnknownNameError& e) {
        EXPECT_EQ(e.Name(), "test/never-registered");
        EXPECT_NE(std::string(e.what()).find("test/never-registered"), std::string::npos);
    }

    Templates::Register("test/half", [](SceneObject& root) {
        CreateObject("half-made", &root.GetTransform());
        // The inner failure passes out through the outer build, which by then has a root and a
        // child; the object count shows that both are removed.
        Instantiate("test/never-registered", {});
    });
    const std::size_t before = World::Current().ObjectCount();
    EXPECT_THROW(Instantiate("test/half", {}), UnknownNameError);
    EXPECT_EQ(World::Current().ObjectCount(), before) << "a failed build leaves nothing behind";
}

/// Holds a handle to a component that is destroyed after it, as an event list holds its handlers.
class HandleHolder final : public Component {
public:
    Ref<Component> held;
};

TEST_F(LifecycleTest, HandleToALaterComponentOfTheSameObjectIsReleasedSafely) {
    SceneObject& object = CreateObject("holder");
    auto& holder = object.AddComponent<HandleHolder>();
    // The recorder joins the object after the holder, and the handle is still set when the two are
    // destroyed together.
    holder.held = Record(object);
    World::Current().Destroy(object);
    harness.Step(); // the sanitizers fail this test if the handle's release outlives its record
    EXPECT_EQ(harness.Find("holder"), nullptr);
}

} // namespace
} // namespace bg
