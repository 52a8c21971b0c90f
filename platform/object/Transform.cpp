/*
 * Derives world placement from local values by walking the parent chain on demand; no world value
 * is cached. World setters convert their input into the parent's space and store it as local
 * values. A change then goes through NotifyMoved to this transform's watchers and those of its
 * whole subtree. SetParent relinks the tree and also brings the owner's active state and
 * destruction in line with the new parent.
 */
#include "object/Transform.hpp"

#include "object/Log.hpp"
#include "object/SceneObject.hpp"
#include "object/World.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

namespace {
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// Zero scale has no inverse; returning 0 collapses that axis instead of spreading infinities.
float SafeInverse(float v) {
    return v == 0 ? 0 : 1 / v;
}
} // namespace

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    NotifyMoved();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    NotifyMoved();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    NotifyMoved();
}

// The order is scale, rotate, offset, then the same in the parent. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z};
    Vector3 inParent = Rotate(scaled, localRotation_) + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, outermost parent first: (5, 2) in that example goes back
// through (0, 2) and (2, 0) to (1, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = Rotate(inParent - localPosition_, -localRotation_);
    return {unrotated.x * SafeInverse(localScale_.x), unrotated.y * SafeInverse(localScale_.y), unrotated.z};
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    NotifyMoved();
}

// Angles add up without wrapping: 270 under a parent at 180 reads 450.
float Transform::Rotation() const {
    return parent_ ? parent_->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
    localRotation_ = parent_ ? degrees - parent_->Rotation() : degrees;
    NotifyMoved();
}

Vector3 Transform::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return; // a cycle would loop every walk
    if (owner_.IsDestroying()) {
        // Taken out of its dying subtree it would stay marked for destruction yet never be destroyed.
        Log::Warning("SetParent refused: ", owner_.Name(), " is being destroyed");
        return;
    }
    // World values are measured under the old parent, before the links change; afterwards they
    // could no longer be derived.
    Vector3 position = Position();
    float rotation = Rotation();
    Vector3 scale = LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3{1, 1, 1};
        localScale_ = {scale.x * SafeInverse(parentScale.x), scale.y * SafeInverse(parentScale.y),
                       scale.z * SafeInverse(parentScale.z)};
        localRotation_ = parent_ ? rotation - parent_->Rotation() : rotation;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    }
    owner_.OnParentChanged();
    NotifyMoved();
    if (parent_ && parent_->owner_.IsDestroying()) owner_.GetWorld().Destroy(owner_); // it goes with its parent
}

Transform* Transform::Find(const std::string& name) const {
    // Direct children are compared first, so a match among them wins over a deeper one; after that
    // each child's subtree is searched in turn.
    for (Transform* child : children_) {
        if (child->owner_.Name() == name) return child;
    }
    for (Transform* child : children_) {
        if (Transform* found = child->Find(name)) return found;
    }
    return nullptr;
}

// Strict: a transform is not its own child, which is why SetParent tests parent == this
// separately.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // The watcher has a single link, so it can sit in just one list, once; adding the head again
    // would make it point to itself.
    watcher.nextWatcher_ = watchers_;
    watchers_ = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Walking the address of each link lets the head and later entries be unlinked alike; a
    // watcher not in the list changes nothing.
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
        if (*link == &watcher) {
            *link = watcher.nextWatcher_;
            watcher.nextWatcher_ = nullptr;
            return;
        }
    }
}

void Transform::NotifyMoved() {
    // The next link is read first: a watcher may remove itself when told.
    for (TransformWatcher* watcher = watchers_; watcher;) {
        TransformWatcher* next = watcher->nextWatcher_;
        watcher->OnTransformMoved(*this);
        watcher = next;
    }
    for (Transform* child : children_)
        child->NotifyMoved();
}

} // namespace bg
