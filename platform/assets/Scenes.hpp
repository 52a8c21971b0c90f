#pragma once

#include "assets/Registry.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

class World;

/// Builds a scene's objects into the world. Registered by name; World::LoadScene runs it.
using SceneBuilder = std::function<void(World&)>;

class Scenes {
public:
    /// Registers (or replaces) the builder of a scene.
    static void Register(std::string name, SceneBuilder builder);
    static bool Exists(std::string_view name);
    /// The builder of a scene; throws UnknownNameError for a name never registered.
    static const SceneBuilder& Find(std::string_view name);
    static std::vector<std::string> Names();
};

} // namespace bg
