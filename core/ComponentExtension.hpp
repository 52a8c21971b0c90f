#pragma once

#include "platform/object/SceneObject.hpp"

namespace bg {

struct ComponentExtension {
    /// Whether the object has a component of type T; false for a missing object, which is not looked into.
    template <class T>
    static bool HasComponent(const SceneObject* flag) {
        return flag && flag->GetComponent<T>() != nullptr;
    }
};

} // namespace bg
