/*
 * Checks two building blocks of the account code: models that notify registered observers, and
 * singleton components that live in a world. The listeners write what they hear to one shared log,
 * so a test compares order, repeats and omissions in a single list. The singleton tests count Init
 * and Cleanup calls to follow an instance through scene loads, a duplicate and its own end.
 */
#include "platform/store/SettingsStore.hpp"
#include "shell/account/GameModel.hpp"
#include "shell/account/Singleton.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bg {
namespace {

using test::WorldTest;

/// A model of its own for each test, so observers of one test never meet another's.
class TestModel : public BaseModel<TestModel> {};

// Shared by the listeners of a test and cleared in SetUp, since it outlives the fixture.
std::vector<std::string> heard;

class Listener final : public Component, public BaseModelEvent {
public:
    std::string name;
    bool fails = false;
    BaseModelEvent* unregisterOnCall = nullptr;
    // Logs before it unregisters or throws, so a failing listener still leaves its entry. Code 1
    // heard by "b" is logged as "b1", and the overload with values adds the first one, as in
    // "b7:v".
    void UpdateData(int code) override {
        heard.push_back(name + std::to_string(code));
        if (unregisterOnCall) TestModel::Instance().UnRegisterDataUpdate(unregisterOnCall);
        if (fails) throw std::runtime_error("listener broke");
    }
    void UpdateData(int code, const std::vector<std::string>& value) override {
        heard.push_back(name + std::to_string(code) + ":" + value.at(0));
    }
};

class ModelTest : public WorldTest {
protected:
    void SetUp() override { heard.clear(); }
    // The model outlives the test, so the listeners are taken off it while their world still
    // exists.
    void TearDown() override {
        for (Listener* listener : made)
            TestModel::Instance().UnRegisterDataUpdate(listener);
        WorldTest::TearDown();
    }
    Listener& Make(const std::string& name) {
        auto& listener = CreateObject(name).AddComponent<Listener>();
        listener.name = name;
        made.push_back(&listener);
        return listener;
    }
    std::vector<Listener*> made;
};

// The second registration of b neither repeats it nor moves it behind a, and the null is ignored.
// After b is unregistered, code 0 reaches a alone.
TEST_F(ModelTest, ObserversHearInTheOrderTheyRegisteredOnceEach) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    TestModel& model = TestModel::Instance();
    model.RegisterDataUpdate(&b);
    model.RegisterDataUpdate(&a);
    model.RegisterDataUpdate(&b);
    model.RegisterDataUpdate(nullptr);
    model.DataUpdate(GameModelEventType::LogSuccess);
    model.DataUpdate(7, {"v"});
    model.UnRegisterDataUpdate(&b);
    model.DataUpdate(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"b1", "a1", "b7:v", "a7:v", "a0"}));
}

TEST_F(ModelTest, AGoneObserverIsDroppedAndAFailingOneDoesNotStopTheOthers) {
    Listener& gone = Make("gone");
    Listener& failing = Make("failing");
    Listener& last = Make("last");
    failing.fails = true;
    TestModel& model = TestModel::Instance();
    for (Listener* listener : {&gone, &failing, &last})
        model.RegisterDataUpdate(listener);
    // The object goes without its listener being unregistered, so the model has to notice by
    // itself. The step lets the destruction take effect.
    World::Current().Destroy(gone.GetObject());
    harness.Step();
    // TearDown walks this list, and the first entry now points to a destroyed component.
    made.erase(made.begin());
    // The exception is caught and logged as an error, which has to be announced as expected
    // beforehand.
    ExpectErrors(1);
    model.DataUpdate(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"failing3", "last3"}));
    EXPECT_TRUE(harness.Logged("listener broke", LogLevel::Error));
}

// The first listener removes the second while the model is still notifying. A model that walked a
// plain copy of its list would add "second1" to the log.
TEST_F(ModelTest, AnObserverUnregisteredDuringANotificationIsNotToldAfterIt) {
    Listener& first = Make("first");
    Listener& second = Make("second");
    first.unregisterOnCall = &second;
    TestModel::Instance().RegisterDataUpdate(&first);
    TestModel::Instance().RegisterDataUpdate(&second);
    TestModel::Instance().DataUpdate(1);
    EXPECT_EQ(heard, std::vector<std::string>{"first1"});
}

TEST_F(ModelTest, TheRateUsFlagIsKeptInTheSettingsStore) {
    EXPECT_FALSE(GameModel::Instance().IsRateUs());
    GameModel::Instance().SetIsRateUs(true);
    EXPECT_TRUE(GameModel::Instance().IsRateUs());
    EXPECT_EQ(SettingsStore::Current().GetInt(GameModel::RateUsKey), 1);
}

class Manager final : public Singleton<Manager> {
public:
    static inline int inits = 0;
    static inline int cleanups = 0;

protected:
    void Init() override { ++inits; }
    void Cleanup() override { ++cleanups; }
};

class SingletonTest : public WorldTest {
protected:
    // The counters are static and would otherwise carry over from the test before.
    void SetUp() override {
        Manager::inits = 0;
        Manager::cleanups = 0;
        Scenes::Register("singleton/empty", [](World&) {});
    }
};

TEST_F(SingletonTest, TheInstanceIsMadeOnFirstUseAndOutlivesSceneLoads) {
    Manager* made = Manager::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetObject().Name(), "Manager");
    EXPECT_EQ(Manager::Instance(), made);
    harness.Load("singleton/empty");
    EXPECT_EQ(Manager::Instance(), made);
    EXPECT_EQ(Manager::inits, 1);
}

TEST_F(SingletonTest, ASecondCopyDestroysItsOwnObject) {
    Manager* first = Manager::Instance();
    SceneObject& copy = CreateObject("copy");
    copy.AddComponent<Manager>();
    harness.Step();
    EXPECT_EQ(harness.Find("copy"), nullptr);
    EXPECT_EQ(Manager::Instance(), first);
    // The copy is destroyed without its Init having run; a count of 2 would mean it had set itself
    // up first.
    EXPECT_EQ(Manager::inits, 1);
}

// Once the instance has ended, asking for it gives null instead of making a new one, so late calls
// during shutdown cannot revive it. The block belongs to the world: after another World is
// constructed, an instance can be made again.
TEST_F(SingletonTest, AnEndedInstanceIsNotBroughtBackInTheSameWorld) {
    World::Current().Destroy(Manager::Instance()->GetObject());
    harness.Step();
    EXPECT_EQ(Manager::cleanups, 1);
    EXPECT_TRUE(Manager::IsApplicationQuitting());
    EXPECT_EQ(Manager::Instance(), nullptr);
    World next;
    EXPECT_NE(Manager::Instance(), nullptr);
}

} // namespace
} // namespace bg
