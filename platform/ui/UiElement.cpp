/*
 * Links an element to its UiRect and lists it with the UiSystem while enabled; the creation number
 * taken in the constructor settles drawing order between equals.
 */
#include "ui/UiElement.hpp"

#include "object/Log.hpp"
#include "object/SceneObject.hpp"
#include "object/World.hpp"
#include "ui/UiRect.hpp"
#include "ui/UiSystem.hpp"

namespace bg {

namespace {
std::uint64_t nextSequence = 0;
}

UiElement::UiElement() : sequence_(nextSequence++) {}

Rect UiElement::ScreenRect() const {
    return rect_ ? rect_->ScreenRect() : Rect{};
}

void UiElement::OnEnable() {
    if (!rect_) rect_ = GetComponent<UiRect>();
    if (rect_) {
        GetWorld().GetSystem<UiSystem>().Add(*this);
    } else if (!WorksInWorld()) {
        Log::Warning(GetObject().Name(), ": a screen element needs a UiRect on its object; it is not shown");
    }
}

// The system may be absent, and Remove ignores an element that was not listed.
void UiElement::OnDisable() {
    if (auto* system = GetWorld().FindSystem<UiSystem>()) system->Remove(*this);
}

} // namespace bg
