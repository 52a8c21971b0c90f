#pragma once

#include "object/Math.hpp"

#include <string>
#include <vector>

namespace bg {

class SceneObject;
class Transform;

/// Told when a transform's world placement changes by any route (its own setters or a parent's).
class TransformWatcher {
public:
    virtual void OnTransformMoved(Transform& moved) = 0;

protected:
    virtual ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr; // the transform's watchers form a list through their own links
};

/// Position, rotation (degrees about the view axis) and scale of a scene object, relative to its parent.
/// The world values compose the parent chain: position = parent position + parent rotation and scale applied to
/// the local position; depth (z) adds without rotation or scale, as 2D layers do.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetObject() const { return owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales down the parent chain.
    Vector3 LossyScale() const;

    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const { return parent_; }
    /// Re-parents this transform; with keepWorld the world position, rotation and scale stay as they were. An
    /// object being destroyed keeps its parent; one put under a parent being destroyed goes with it.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* Child(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    /// The first child, at any depth, with this name.
    Transform* Find(const std::string& name) const;
    bool IsChildOf(const Transform& ancestor) const;

    /// Watchers of this transform: the 2D body and colliders of its object. A watcher is added once at most and
    /// must be removed before it dies.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class World;
    void NotifyMoved();

    SceneObject& owner_;
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    TransformWatcher* watchers_ = nullptr;
};

} // namespace bg
