#pragma once

#include "object/SceneObject.hpp"
#include "ui/UiElement.hpp"

namespace bg {

/// A group of screen elements shown and hidden together: a dialog, a pause screen. While shown it stops
/// touches from reaching what lies under it, unless told not to.
class Panel final : public UiElement {
public:
    bool blocksTouches = true;

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    bool IsShown() const { return GetObject().ActiveInHierarchy(); }

    bool WantsPointer() const override { return blocksTouches; }
};

} // namespace bg
