/*
 * Holds one list of layer names for the whole program; a layer's index in it is its depth, 0 being
 * furthest back, and renderers store that index.
 */
#include "render/SortingLayers.hpp"

#include <algorithm>

namespace bg {

namespace {
// Built on first use, so a static object elsewhere may ask for a layer before main runs.
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{std::string(SortingLayers::Default)};
    return layers;
}
} // namespace

void SortingLayers::Set(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), Default) == backToFront.end())
        backToFront.insert(backToFront.begin(), std::string(Default));
    Layers() = std::move(backToFront);
}

std::optional<int> SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) return std::nullopt;
    return static_cast<int>(found - layers.begin());
}

const std::string& SortingLayers::NameOf(int index) {
    const auto& layers = Layers();
    // An index kept from an earlier, longer list gives Default instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(layers.size())) return layers[static_cast<std::size_t>(DefaultIndex())];
    return layers[static_cast<std::size_t>(index)];
}

int SortingLayers::DefaultIndex() {
    // Never empty: the list starts with Default, and Set puts it back when missing.
    return *IndexOf(Default);
}

} // namespace bg
