#pragma once

#include "platform/object/SceneObject.hpp"

#include <string_view>

namespace bg {

/// Puts the object's renderer of kind R on a sorting layer and at an order within it; an object without one is
/// left as it is.
template <class R>
void PutOnSortingPlace(SceneObject& object, std::string_view layer, int order) {
    R* renderer = object.GetComponent<R>();
    if (!renderer) return;
    renderer->SetSortingLayer(layer);
    renderer->SetSortingOrder(order);
}

} // namespace bg
