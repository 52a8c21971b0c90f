#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// The named layers that world drawing is sorted by, back to front; within a layer, renderers sort by their
/// order. The game names its layers once at start-up; "Default" is always one of them.
class SortingLayers {
public:
    static constexpr std::string_view Default = "Default";

    /// Replaces the layers, listed back to front. "Default" goes first when the list leaves it out.
    /// Set them before any renderer picks a layer: a renderer keeps the place its layer had.
    static void Set(std::vector<std::string> backToFront);
    static std::optional<int> IndexOf(std::string_view name);
    static const std::string& NameOf(int index);
    static int DefaultIndex();
};

} // namespace bg
