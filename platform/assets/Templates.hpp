#pragma once

#include "assets/Registry.hpp"
#include "object/Math.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace bg {

class SceneObject;
class Transform;

/// Fills a fresh root object with its components and children. Registered by name; Instantiate runs it.
using TemplateBuilder = std::function<void(SceneObject& root)>;

/// A registered template, found once by name and kept: the reference a template field on an object holds.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit operator bool() const { return entry_ != nullptr; }
    const std::string& Name() const;
    bool operator==(const TemplateRef& other) const { return entry_ == other.entry_; }

    struct Entry;

private:
    friend class Templates;
    explicit TemplateRef(const Entry* entry) : entry_(entry) {}
    const Entry* entry_ = nullptr;
};

class Templates {
public:
    /// Registers (or replaces) the builder of a template. References found earlier see the new builder.
    static void Register(std::string name, TemplateBuilder builder);
    static bool Exists(std::string_view name);
    /// The template of this name; throws UnknownNameError for a name never registered.
    static TemplateRef Find(std::string_view name);
    /// Runs the template's builder on a fresh root object.
    static void Build(const TemplateRef& ref, SceneObject& root);
    /// Loads what the template's builder reads (its skeleton files) by building one copy that never wakes and is
    /// thrown away at once, so that the copies made in play cost only their making. Once per template and
    /// process (again after the template is registered anew); an empty reference throws.
    static void Preload(const TemplateRef& ref);
    static bool IsPreloaded(const TemplateRef& ref);
};

/// A fresh copy of the template in the current world at a world position and rotation, under `parent` when
/// given. Its components wake once the whole copy is built. An empty reference throws.
SceneObject& Instantiate(const TemplateRef& ref, Vector3 position, float rotation = 0, Transform* parent = nullptr);
/// The same, finding the template by name first: an unknown name throws UnknownNameError.
SceneObject& Instantiate(std::string_view name, Vector3 position, float rotation = 0, Transform* parent = nullptr);

} // namespace bg
