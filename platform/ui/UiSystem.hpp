#pragma once

#include "object/World.hpp"
#include "render/RenderSystem.hpp"

#include <vector>

namespace bg {

class UiElement;

/// The world's screen elements in drawing order: drawn over the world after it, and hit-tested front to back.
class UiSystem final : public WorldSystem, public Overlay {
public:
    explicit UiSystem(World& world);

    void Add(UiElement& element);
    void Remove(UiElement& element);
    /// The hierarchy or an order changed: sort again before the next use.
    void MarkUnsorted() { unsorted_ = true; }

    /// The frontmost enabled element that takes touches at this screen position, or null.
    UiElement* HitTest(Vector2 screen);
    void DrawOverlay(Painter& painter) override;

private:
    void SortIfNeeded();
    void RankSubtree(const Transform& transform, int& next);

    std::vector<UiElement*> elements_;
    bool unsorted_ = false;
};

} // namespace bg
