#pragma once

#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/EngineHarness.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bg::test {

/// Writes every contact its object hears of as a line ("ball enters zone", "box hits ground"), and runs a
/// test's action inside the enter handlers.
class ContactLog final : public Component {
public:
    std::vector<std::string>* lines = nullptr;
    std::function<void(SceneObject& self, SceneObject& other)> onEnter;
    std::optional<Collision2D> lastHit;
    int stays = 0;

    void OnTriggerEnter2D(Collider2D& other) override { Entered("enters", other.GetObject()); }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D& other) override { Note("leaves", other.GetObject()); }
    void OnCollisionEnter2D(Collision2D& collision) override {
        lastHit = collision;
        Entered("hits", collision.GetObject());
    }
    void OnCollisionExit2D(Collision2D& collision) override { Note("parts", collision.GetObject()); }

private:
    void Note(const char* what, const SceneObject& other) {
        lines->push_back(GetObject().Name() + " " + what + " " + other.Name());
    }
    void Entered(const char* what, SceneObject& other) {
        Note(what, other);
        if (onEnter) onEnter(GetObject(), other);
    }
};

/// A world with helpers to make bodies and colliders in a line each, and a log of every contact.
class PhysicsTest : public EngineTest {
protected:
    Physics2D& Physics() { return harness.GetWorld().GetSystem<Physics2D>(); }

    /// An object at `at` with a contact log.
    SceneObject& Object(const std::string& name, Vector2 at) {
        SceneObject& object = CreateObject(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<ContactLog>().lines = &lines;
        return object;
    }
    /// An object with a body of the type, no gravity unless asked.
    RigidBody2D& Body(const std::string& name, Vector2 at, BodyType2D type, float gravityScale = 0) {
        auto& body = Object(name, at).AddComponent<RigidBody2D>();
        body.SetBodyType(type);
        body.SetGravityScale(gravityScale);
        return body;
    }
    static BoxCollider2D& Box(SceneObject& object, Vector2 size, bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    static CircleCollider2D& Circle(SceneObject& object, float radius, bool trigger = false) {
        auto& circle = object.AddComponent<CircleCollider2D>();
        circle.SetRadius(radius);
        circle.SetTrigger(trigger);
        return circle;
    }
    /// Wide static ground whose top is at y = 0.
    SceneObject& Ground(bool trigger = false) {
        SceneObject& ground = Object("ground", {0, -0.5f});
        Box(ground, {40, 1}, trigger);
        return ground;
    }
    static ContactLog& LogOf(SceneObject& object) { return *object.GetComponent<ContactLog>(); }

    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    /// Steps frames until `done` holds; returns the frames taken, or -1 after `limit` frames.
    template <class Fn>
    int StepUntil(Fn done, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            harness.Step();
            if (done()) return frame;
        }
        return -1;
    }

    std::vector<std::string> lines;
};

} // namespace bg::test
