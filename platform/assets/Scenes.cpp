/*
 * Keeps one process-wide map from scene name to builder function, which Register fills and Find
 * reads.
 */
#include "assets/Scenes.hpp"

#include "assets/Registry.hpp"

#include <map>

namespace bg {

namespace {
// The map is created on the first call, so a registration made during static initialisation finds
// it ready; std::less<> lets a string_view be looked up without making a string.
std::map<std::string, SceneBuilder, std::less<>>& Registered() {
    static std::map<std::string, SceneBuilder, std::less<>> scenes;
    return scenes;
}
} // namespace

void Scenes::Register(std::string name, SceneBuilder builder) {
    Registered()[std::move(name)] = std::move(builder);
}

bool Scenes::Exists(std::string_view name) {
    return Registered().contains(name);
}

const SceneBuilder& Scenes::Find(std::string_view name) {
    auto found = Registered().find(name);
    if (found == Registered().end()) throw UnknownNameError("scene", std::string(name));
    return found->second;
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (auto& [name, builder] : Registered())
        names.push_back(name);
    return names;
}

} // namespace bg
