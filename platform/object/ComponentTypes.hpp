#pragma once

#include <cstdint>
#include <vector>

namespace bg {

class Component;

/// A dense number for every component class, given the first time the class is added or looked for, and what is
/// known of which class is a kind of which. Component look-ups compare these numbers instead of walking the class
/// tree with a cast each time: the language is asked once per pair of classes, and the answer is kept.
class ComponentTypes {
public:
    template <class T>
    static int IndexOf() {
        static const int index = Next();
        return index;
    }

    /// The language's answer for one component: whether it is a T.
    using KindTest = bool (*)(const Component&);
    template <class T>
    static bool Test(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    /// Whether `component` is of class number `wanted` or derived from it; `test` asks the language the first
    /// time this pair of classes meets.
    static bool Is(const Component& component, int wanted, KindTest test);

private:
    enum class Kinship : std::uint8_t { Unknown, Yes, No };
    static int Next();
    /// Row by the component's class, column by the wanted class.
    static std::vector<std::vector<Kinship>>& Table();
};

} // namespace bg
