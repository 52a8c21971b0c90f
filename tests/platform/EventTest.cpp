/*
 * Checks an event list that calls its handlers in the order they were added and finds them again
 * by object and method. Listener components and a lambda write into one shared vector, so a single
 * comparison proves both which handlers ran and in what order. Make must give a listener its
 * pointers before the event is raised, since the handlers write through them.
 */
#include "platform/object/Event.hpp"
#include "platform/object/World.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bg {
namespace {

using test::EngineTest;

class Listener final : public Component {
public:
    std::vector<int>* calls = nullptr;
    Event<int>* event = nullptr;
    int id = 0;
    // Packs listener and value into one number: id 2 raised with 5 records 205.
    void OnValue(int v) { calls->push_back(id * 100 + v); }
    void RemoveSelf(int) {
        calls->push_back(id * 100);
        event->Remove(*this, &Listener::RemoveSelf);
    }
};

class EventTest : public EngineTest {
protected:
    Listener& Make(int id) {
        auto& listener = CreateObject("listener").AddComponent<Listener>();
        listener.calls = &calls;
        listener.event = &event;
        listener.id = id;
        return listener;
    }
    std::vector<int> calls;
    Event<int> event;
};

TEST_F(EventTest, RaisesInOrderAndRemovesByObjectAndMethod) {
    Listener& a = Make(1);
    Listener& b = Make(2);
    event.Add(a, &Listener::OnValue);
    event.Add(b, &Listener::OnValue);
    EXPECT_TRUE(event.Contains(a, &Listener::OnValue));
    event.Raise(5);
    event.Remove(a, &Listener::OnValue);
    EXPECT_FALSE(event.Contains(a, &Listener::OnValue));
    event.Raise(6);
    EXPECT_EQ(calls, (std::vector<int>{105, 205, 206}));
}

TEST_F(EventTest, DestroyedTargetIsSkippedAndDropped) {
    Listener& a = Make(1);
    Listener& b = Make(2);
    event.Add(a, &Listener::OnValue);
    event.Add(b, &Listener::OnValue);
    World::Current().Destroy(a.GetObject());
    // Destroy is carried out at the end of a frame, so without this step a would still be a live
    // target.
    harness.Step();
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{201}));
    EXPECT_EQ(event.Count(), 1);
}

TEST_F(EventTest, HandlerMayRemoveItselfOrAddOthersWhileRaised) {
    Listener& a = Make(1);
    Listener& b = Make(2);
    event.Add(a, &Listener::RemoveSelf);
    // The first raise adds b but does not call it, giving 100 and 7. The second adds b again, yet
    // just the entry from the first raise runs, giving 8 and 208.
    event.Add([&](int v) { event.Add(b, &Listener::OnValue), calls.push_back(v); });
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<int>{100, 7}));
    calls.clear();
    event.Raise(8);
    EXPECT_EQ(calls, (std::vector<int>{8, 208}));
}

} // namespace
} // namespace bg
