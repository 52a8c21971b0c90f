#pragma once

#include "object/Component.hpp"
#include "object/Transform.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

class World;

/// One object of the scene: a name, a tag, a layer, an active flag, a transform and its components.
/// Objects are made by the world (CreateObject, Instantiate, scene builders) and destroyed by World::Destroy.
class SceneObject final : public Tracked {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return world_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    /// Tells the object's components (its colliders re-filter their contacts).
    void SetLayer(int layer);
    /// The template this object was made from; empty for objects built by hand.
    const std::string& TemplateName() const { return templateName_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and under active parents: only such objects update, collide and draw.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Destroy has been asked for; the object goes at the end of the frame (or when its delay ends).
    bool IsDestroying() const { return destroying_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::CallbacksOf<T>(), ComponentTypes::IndexOf<T>());
        return added;
    }
    /// The first component that is a T. An object remembers the answer for the classes asked of it lately, so a
    /// class asked for again and again (the controller of every enemy, each frame) costs a table look-up.
    template <class T>
    T* GetComponent() const {
        return As<T>(FindComponent(ComponentTypes::IndexOf<T>(), &ComponentTypes::Test<T>));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (Is<T>(*c)) found.push_back(As<T>(c.get()));
        }
        return found;
    }
    /// Depth first through this object and its children; inactive children only when asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && constructed_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (Transform* child : transform_.Children()) {
            if (T* found = child->GetObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent()) {
            if (T* found = t->GetObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Called by the transform when the parent changes: the hierarchy's active state may change with it.
    void OnParentChanged();

private:
    friend class World;
    friend class Templates;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && constructed_) return;
        for (auto& c : components_) {
            if (Is<T>(*c)) found.push_back(As<T>(c.get()));
        }
        for (Transform* child : transform_.Children())
            child->GetObject().CollectInChildren(found, includeInactive);
    }
    /// A component known to be a T, or null, as a T: an interface beside Component (Fadable) is reached by a cast
    /// across.
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    template <class T>
    static bool Is(const Component& component) {
        return ComponentTypes::Is(component, ComponentTypes::IndexOf<T>(), &ComponentTypes::Test<T>);
    }
    /// The first component of class number `type` or derived from it, from the remembered answers when there is
    /// one.
    Component* FindComponent(int type, ComponentTypes::KindTest test) const;
    void Attach(std::unique_ptr<Component> component, std::uint8_t callbacks, int type);
    /// Re-reads the hierarchy's active state and runs the enable or disable steps of this subtree.
    void RefreshActive();

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string templateName_;
    int layer_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    /// Answers of FindComponent, one place per class number modulo their count; forgotten when a component is
    /// added. A class that shares its place with another one asked of the same object is found again by the walk.
    struct Lookup {
        int type = -1;
        Component* found = nullptr;
    };
    static constexpr std::size_t LookupPlaces = 8;
    mutable std::array<Lookup, LookupPlaces> lookups_{};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool constructed_ = false; // built: the lifecycle runs from here on
    bool destroying_ = false;
    bool persistent_ = false; // kept across scene loads
    int worldSlot_ = -1;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

} // namespace bg
