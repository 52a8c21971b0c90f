#pragma once

#include "object/Math.hpp"
#include "object/World.hpp"
#include "physics/RaycastHit2D.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

class Collider2D;
class ContactTracker;
class RigidBody2D;
class Transform;

/// The world's 2D physics: one Box2D world in metres, stepped at the fixed rate after the FixedUpdate calls.
/// After each step dynamic bodies move their objects, then the step's contacts reach the components of both
/// objects (and of the body's object, for a collider on a child). Layer names are the game's, set once; which
/// layers meet is kept per world. Queries see triggers too. Box2D itself stays behind the engine's own files.
class Physics2D final : public WorldSystem {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t AllLayers = 0xffffffffu;
    /// Longest ray or cast: further than any level reaches.
    static constexpr float MaxQueryDistance = 10000;
    static constexpr Vector2 DefaultGravity{0, -9.81f};

    explicit Physics2D(World& world);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // --- layers: an object's layer (SceneObject::Layer) is one of 32 ---
    /// Names a layer for the whole game; layer 0 is "Default".
    static void SetLayerName(int layer, std::string name);
    /// The layer of this name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty for an unnamed one or a number out of range.
    static const std::string& LayerToName(int layer);
    /// The one-bit mask of the named layer; 0 (nothing) for an unknown name.
    static std::uint32_t MaskOf(std::string_view layerName);
    /// Whether colliders on the two layers meet. Everything meets at first; contacts of a pair that stops
    /// meeting end in the next step.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    /// Whether bodies at rest may fall asleep at all (they may at first); with it off every body is stepped in
    /// every frame, as the benchmarks want.
    void SetSleepingAllowed(bool allowed);
    bool SleepingAllowed() const;

    // --- queries ---
    /// The nearest collider along the ray. A ray that starts inside a collider hits it at distance 0.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = MaxQueryDistance,
                         std::uint32_t layerMask = AllLayers);
    /// Every collider along the ray into `hits` (cleared first), nearest first; returns how many.
    int RaycastAll(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& hits,
                   float distance = MaxQueryDistance, std::uint32_t layerMask = AllLayers);
    /// Sweeps a box of `size` metres turned by `angle` degrees along `direction`: the nearest collider met. A box
    /// that starts overlapping a collider hits it at distance 0.
    RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                         float distance = MaxQueryDistance, std::uint32_t layerMask = AllLayers);
    int BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, std::vector<RaycastHit2D>& hits,
                   float distance = MaxQueryDistance, std::uint32_t layerMask = AllLayers);
    /// A collider overlapping the circle or containing the point, or null.
    Collider2D* OverlapCircle(Vector2 point, float radius, std::uint32_t layerMask = AllLayers);
    Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = AllLayers);

    // --- the frame ---
    void BeginFrame() override;
    void FixedStep(float dt) override;
    void EndFrame() override;
    void BeforeSceneUnload() override;

    /// Records of touching pairs now held: for tests and the benchmark.
    std::size_t ContactCount() const;

private:
    friend class Collider2D;
    friend class RigidBody2D;

    /// The Box2D world, its contact records and its contact filter: in physics/Box2DWorld.hpp, for the engine's
    /// own files.
    struct Box2DWorld;

    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    // For the components.
    Box2DWorld& Box2D() { return *box2d_; }
    ContactTracker& Contacts();
    std::uint32_t NextAttachId() { return ++lastAttachId_; }
    void QueueAttach(Collider2D& collider);
    void CancelAttach(Collider2D& collider);
    void AddMover(RigidBody2D& body);
    void RemoveMover(RigidBody2D& body);
    /// The transform being written from its body right now: its watchers ignore the move.
    const Transform* Syncing() const { return syncing_; }

    void AttachPending();
    void MoveObjectsToBodies();
    void FindKinematicTriggers();
    void TouchIfKinematicTrigger(Collider2D& mine, Collider2D& other);
    bool Meet(const Collider2D& a, const Collider2D& b) const;
    /// Layers known to be in range.
    bool MeetLayers(int a, int b) const { return (meets_[static_cast<std::size_t>(a)] & (1u << b)) != 0; }
    void RefilterLayers(std::uint32_t layers);

    std::unique_ptr<Box2DWorld> box2d_;
    std::array<std::uint32_t, LayerCount> meets_;
    std::vector<Collider2D*> pending_;
    std::vector<RigidBody2D*> movers_; // dynamic and kinematic bodies in the world
    const Transform* syncing_ = nullptr;
    std::uint32_t lastAttachId_ = 0;
};

/// The layer a collider is on: its object's, with out-of-range numbers read as 0.
int LayerOf(const Collider2D& collider);

} // namespace bg
