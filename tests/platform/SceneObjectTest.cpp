/*
 * Checks how an object finds its components by class, including a base class or an interface that
 * is no component itself, and that answers it remembers never go stale. The small classes below
 * form the family tree the lookups run through. The tests add components in a known order, since
 * the first match in that order is the right answer.
 */
#include "platform/object/World.hpp"
#include "platform/tween/Fadable.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace bg {
namespace {

using test::EngineTest;

class Fighter : public Component {};
class Archer final : public Fighter {};
class Knight final : public Fighter {};
// Fadable is not derived from Component, so finding a Banner through it needs a lookup by the
// object's real type, not by its place among component classes.
class Banner final : public Component, public Fadable {
public:
    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }

private:
    Color color_;
};

/// Sixteen classes of their own, more than an object keeps answers for.
template <int N>
class Badge final : public Component {};

template <int... N>
void AddBadges(SceneObject& object, std::integer_sequence<int, N...>) {
    (object.AddComponent<Badge<N>>(), ...);
}
template <int... N>
bool AllBadgesFound(const SceneObject& object, std::integer_sequence<int, N...>) {
    // Compares each answer with the component at the same index, so it holds only if the badges
    // were added first and in order.
    return ((object.GetComponent<Badge<N>>() == object.Components()[static_cast<std::size_t>(N)].get()) && ...);
}
using Badges = std::make_integer_sequence<int, 16>;

using SceneObjectTest = EngineTest;

TEST_F(SceneObjectTest, GetComponentFindsTheFirstOfTheClassOrDerivedFromIt) {
    SceneObject& object = CreateObject("squad");
    Archer& archer = object.AddComponent<Archer>();
    Knight& knight = object.AddComponent<Knight>();
    Banner& banner = object.AddComponent<Banner>();

    EXPECT_EQ(object.GetComponent<Fighter>(), &archer);
    EXPECT_EQ(object.GetComponent<Knight>(), &knight);
    EXPECT_EQ(object.GetComponent<Fadable>(), &banner);
    // Every component matches its base class, so the first one added wins.
    EXPECT_EQ(object.GetComponent<Component>(), &archer);
    EXPECT_EQ(object.GetComponents<Fighter>(), (std::vector<Fighter*>{&archer, &knight}));
    EXPECT_EQ(CreateObject("empty").GetComponent<Fighter>(), nullptr);
    // From a component, as game code asks it.
    EXPECT_EQ(banner.GetComponent<Archer>(), &archer);
}

TEST_F(SceneObjectTest, AnAnswerGivenBeforeAComponentWasAddedIsAskedAgain) {
    SceneObject& object = CreateObject("recruit");
    // Both misses are asked before anything is added; if the object kept them as answers, adding
    // the Knight must throw them away.
    EXPECT_EQ(object.GetComponent<Fighter>(), nullptr);
    EXPECT_EQ(object.GetComponent<Knight>(), nullptr);

    Knight& knight = object.AddComponent<Knight>();
    EXPECT_EQ(object.GetComponent<Fighter>(), &knight);
    EXPECT_EQ(object.GetComponent<Knight>(), &knight);
    // A later one of the same kind does not take the first one's place.
    object.AddComponent<Archer>();
    EXPECT_EQ(object.GetComponent<Fighter>(), &knight);
}

TEST_F(SceneObjectTest, MoreClassesAskedOfOneObjectThanItRemembersAreAllFoundEachRound) {
    SceneObject& object = CreateObject("decorated");
    AddBadges(object, Badges{});
    // Repeated rounds matter: from the second on, answers from earlier rounds may have been pushed
    // out by later classes, and a mix-up between them would return the wrong badge.
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(AllBadgesFound(object, Badges{})) << "round " << round;
}

} // namespace
} // namespace bg
