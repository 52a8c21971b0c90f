/*
 * Maps template names to builders and makes objects from them. Each name owns one heap-allocated
 * Entry, and a TemplateRef is only a pointer to it, so equal references mean the same entry.
 * Instantiate and Preload both fill a root object through Templates::Build, but Preload does so
 * inside BuildAndDiscard and keeps nothing except the preloaded mark.
 */
#include "assets/Templates.hpp"

#include "assets/Registry.hpp"
#include "object/World.hpp"

#include <map>
#include <memory>

namespace bg {

struct TemplateRef::Entry {
    std::string name;
    TemplateBuilder builder;
    /// Bookkeeping of the registry, which references see through their const view of the entry.
    mutable bool preloaded = false;
};

namespace {
std::map<std::string, std::unique_ptr<TemplateRef::Entry>, std::less<>>& Registered() {
    static std::map<std::string, std::unique_ptr<TemplateRef::Entry>, std::less<>> templates;
    return templates;
}
} // namespace

const std::string& TemplateRef::Name() const {
    // A static string, because the function returns a reference and an empty reference has no
    // entry to take a name from.
    static const std::string none;
    return entry_ ? entry_->name : none;
}

void Templates::Register(std::string name, TemplateBuilder builder) {
    auto& slot = Registered()[name];
    // An existing Entry is overwritten in place, never replaced, since a new allocation would
    // leave the pointers in earlier references dangling.
    if (!slot) slot = std::make_unique<TemplateRef::Entry>();
    slot->name = std::move(name);
    slot->builder = std::move(builder);
    slot->preloaded = false;
}

bool Templates::Exists(std::string_view name) {
    return Registered().contains(name);
}

TemplateRef Templates::Find(std::string_view name) {
    auto found = Registered().find(name);
    if (found == Registered().end()) throw UnknownNameError("template", std::string(name));
    return TemplateRef(found->second.get());
}

void Templates::Build(const TemplateRef& ref, SceneObject& root) {
    if (!ref) throw std::invalid_argument("Instantiate of an empty template reference");
    // The name is set before the builder runs, so the builder can already rely on it. A null
    // builder is allowed and leaves a bare root.
    root.templateName_ = ref.entry_->name;
    if (ref.entry_->builder) ref.entry_->builder(root);
}

void Templates::Preload(const TemplateRef& ref) {
    if (!ref) throw std::invalid_argument("Preload of an empty template reference");
    if (ref.entry_->preloaded) return;
    World& world = World::Current();
    world.BuildAndDiscard([&] { Build(ref, world.CreateObject(ref.Name())); });
    // Marked only after the build has returned, so if an exception leaves it, the next call tries
    // again.
    ref.entry_->preloaded = true;
}

bool Templates::IsPreloaded(const TemplateRef& ref) {
    return ref && ref.entry_->preloaded;
}

SceneObject& Instantiate(const TemplateRef& ref, Vector3 position, float rotation, Transform* parent) {
    if (!ref) throw std::invalid_argument("Instantiate of an empty template reference");
    World& world = World::Current();
    SceneObject* made = nullptr;
    world.Build([&] {
        SceneObject& root = world.CreateObject(ref.Name(), parent);
        Templates::Build(ref, root);
        // Placed after the builder has run, so the caller's position and rotation win over
        // whatever the builder gave the root.
        root.GetTransform().SetPosition(position);
        root.GetTransform().SetRotation(rotation);
        made = &root;
    });
    return *made;
}

SceneObject& Instantiate(std::string_view name, Vector3 position, float rotation, Transform* parent) {
    return Instantiate(Templates::Find(name), position, rotation, parent);
}

} // namespace bg
