/*
 * Runs the physics contacts through random churn: objects whose own contact handlers destroy,
 * deactivate, reparent, move or retype one side of the pair. Each Churner books an enter as +1 and
 * an exit as -1 in the fixture's open_ map, then calls back into Act, which rolls what happens.
 * Between steps the test drops dead references, brings strays back and refills the population. At
 * the end no pair may have more exits than enters, and once the objects are destroyed no contact
 * may remain.
 */
#include "tests/platform/PhysicsTestWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

namespace bg {
namespace {

using test::PhysicsTest;

constexpr int Frames = 600;
constexpr int Population = 24;

/// Counts enters and exits per (listener, other) and does something random in every handler.
class Churner final : public Component {
public:
    std::map<std::string, int>* open = nullptr; // enters minus exits, never below 0
    std::function<void(SceneObject& self, SceneObject& other)> act;

    void OnTriggerEnter2D(Collider2D& other) override { Heard(other.GetObject(), +1); }
    void OnTriggerStay2D(Collider2D& other) override { act(GetObject(), other.GetObject()); }
    void OnTriggerExit2D(Collider2D& other) override { Heard(other.GetObject(), -1); }
    void OnCollisionEnter2D(Collision2D& collision) override { Heard(collision.GetObject(), +1); }
    void OnCollisionExit2D(Collision2D& collision) override { Heard(collision.GetObject(), -1); }

private:
    // The count is booked before act runs, so it stands whatever the action does to either side.
    // Each side keeps its own tally: b3 hearing of b7 writes "b3|b7", b7 hearing of b3 writes
    // "b7|b3".
    void Heard(SceneObject& other, int change) {
        (*open)[GetObject().Name() + "|" + other.Name()] += change;
        act(GetObject(), other);
    }
};

class PhysicsChurnTest : public PhysicsTest, public ::testing::WithParamInterface<int> {
protected:
    // About half the objects get no body; a collider is a trigger one time in four, when two coins
    // both land on 1. No made_ number is used twice, so a newcomer never inherits a dead object's
    // tally.
    SceneObject& Spawn() {
        std::uniform_int_distribution<int> coin(0, 1);
        std::uniform_real_distribution<float> spot(-4, 4);
        SceneObject& object = CreateObject("b" + std::to_string(made_++));
        object.GetTransform().SetPosition({spot(random_), 2 + spot(random_) / 2});
        auto& churner = object.AddComponent<Churner>();
        churner.open = &open_;
        churner.act = [this](SceneObject& self, SceneObject& other) { Act(self, other); };
        if (coin(random_)) {
            auto& body = object.AddComponent<RigidBody2D>();
            body.SetBodyType(coin(random_) ? BodyType2D::Dynamic : BodyType2D::Kinematic);
            body.SetVelocity({spot(random_), spot(random_)});
        }
        if (coin(random_)) {
            Box(object, {0.6f, 0.6f}, coin(random_) && coin(random_));
        } else {
            Circle(object, 0.3f, coin(random_) && coin(random_));
        }
        live_.emplace_back(object);
        return object;
    }

    // The first roll of 0 to 19 picks self or other evenly; the second acts on 0 to 8, nine times
    // in twenty.
    void Act(SceneObject& self, SceneObject& other) {
        std::uniform_int_distribution<int> roll(0, 19);
        SceneObject& target = roll(random_) < 10 ? self : other;
        if (!target.GetComponent<Churner>()) return; // the ground stays
        switch (roll(random_)) {
        case 0:
            Destroy(target);
            break;
        case 1:
            target.SetActive(false);
            break;
        case 2:
            if (!target.GetTransform().IsChildOf(self.GetTransform()) && &target != &self)
                target.GetTransform().SetParent(&self.GetTransform());
            break;
        case 3:
            target.GetTransform().SetParent(nullptr);
            break;
        case 4:
            if (auto* collider = target.GetComponent<Collider2D>()) collider->SetTrigger(!collider->IsTrigger());
            break;
        case 5:
            if (auto* body = target.GetComponent<RigidBody2D>())
                body->SetBodyType(body->BodyType() == BodyType2D::Dynamic ? BodyType2D::Kinematic
                                                                          : BodyType2D::Dynamic);
            break;
        case 6:
            if (auto* collider = target.GetComponent<Collider2D>()) collider->SetEnabled(!collider->Enabled());
            break;
        case 7:
            target.GetTransform().Translate({0.3f, 0, 0});
            break;
        case 8:
            Physics().Raycast({0, 0}, {1, 0}, 10);
            break;
        default:
            break; // most contacts change nothing
        }
    }

    // One seeded stream feeds Spawn, Act and the test body, so one draw more or less anywhere
    // shifts all that follow.
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    std::map<std::string, int> open_;
    std::vector<Ref<SceneObject>> live_;
    int made_ = 0;
};

TEST_P(PhysicsChurnTest, HandlersThatDestroyDeactivateAndRearrangeLeaveNothingDangling) {
    Ground();
    for (int i = 0; i < Population; ++i)
        Spawn();
    std::uniform_int_distribution<int> roll(0, 9);
    for (int frame = 0; frame < Frames; ++frame) {
        harness.Step();
        // Objects destroyed during the step leave empty references, which must go before the loop
        // below uses each one unchecked.
        std::erase_if(live_, [](const Ref<SceneObject>& object) { return !object; });
        std::uniform_real_distribution<float> spot(-4, 4);
        for (auto& object : live_) {
            if (!object->ActiveSelf() && roll(random_) == 0) object->SetActive(true);
            const Vector3 at = object->GetTransform().Position();
            if (std::fabs(at.x) > 6 || at.y < -1 || at.y > 8) object->GetTransform().SetPosition({spot(random_), 3});
            if (auto* collider = object->GetComponent<Collider2D>(); collider && !collider->Enabled())
                collider->SetEnabled(true);
        }
        while (static_cast<int>(live_.size()) < Population)
            Spawn();
    }
    // A count may end above 0, since an object that is gone or switched off hears no more exits;
    // only a negative one is wrong.
    for (const auto& [pair, count] : open_)
        EXPECT_GE(count, 0) << pair << ": an exit without its enter";
    EXPECT_GT(open_.size(), static_cast<std::size_t>(Population)); // the churn met plenty of pairs
    // Only roots are destroyed here; the zero count below relies on children going with them.
    for (auto& object : live_) {
        if (object && !object->GetTransform().Parent()) Destroy(*object);
    }
    harness.Step();
    EXPECT_EQ(Physics().ContactCount(), 0u);
}

// Seed 22 once found an exit told to a body's object that had never heard the enter.
INSTANTIATE_TEST_SUITE_P(Seeds, PhysicsChurnTest, ::testing::Values(1, 2, 3, 4, 22));

} // namespace
} // namespace bg
