/*
 * Keeps an object's effective active state and its component list in step. SetActive and
 * OnParentChanged both end in RefreshActive, which pushes a change to the components through the
 * world and then down the child transforms. Attach adds components and clears the lookup table
 * that FindComponent fills. Component refreshes wait until constructed_ is set and stop once
 * destroying_ is.
 */
#include "object/SceneObject.hpp"

#include "object/World.hpp"

namespace bg {

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    for (auto& component : components_)
        component->OnLayerChanged();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::OnParentChanged() {
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const Transform* parent = transform_.Parent();
    const bool now = activeSelf_ && (!parent || parent->GetObject().activeInHierarchy_);
    // An unchanged result ends the walk here, since the children depend on this flag and not on
    // activeSelf_ directly.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (constructed_ && !destroying_) {
        // By index: a handler may add components to this object.
        for (std::size_t i = 0; i < components_.size(); ++i)
            world_.RefreshComponent(*components_[i]);
    }
    // By index, and idempotent per child: a handler may re-parent children.
    for (std::size_t i = 0; i < transform_.Children().size(); ++i)
        transform_.Children()[i]->GetObject().RefreshActive();
}

Component* SceneObject::FindComponent(int type, ComponentTypes::KindTest test) const {
    // Class numbers 3 and 11 share place 3, so the stored type must match before the answer
    // counts; a null answer is remembered too.
    Lookup& remembered = lookups_[static_cast<std::size_t>(type) % LookupPlaces];
    if (remembered.type == type) return remembered.found;
    Component* found = nullptr;
    for (const auto& component : components_) {
        if (ComponentTypes::Is(*component, type, test)) {
            found = component.get();
            break;
        }
    }
    remembered = {type, found};
    return found;
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t callbacks, int type) {
    Component& added = *component;
    added.object_ = this;
    added.callbacks_ = callbacks;
    added.typeIndex_ = type;
    // A remembered null could now be wrong, so the answers are forgotten before RefreshComponent
    // can run code that looks components up.
    lookups_.fill({});
    components_.push_back(std::move(component));
    if (constructed_ && !destroying_) world_.RefreshComponent(added);
}

} // namespace bg
