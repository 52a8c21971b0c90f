#pragma once

#include "object/Component.hpp"
#include "object/Math.hpp"
#include "render/View.hpp"
#include "tween/Fadable.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace bg {

class Painter;
class RenderSystem;

/// A renderer drawn again where its object was a moment ago, by a ghost trail: moved by `offset` world units,
/// in one colour.
struct Ghost {
    Vector2 offset;
    Color color;
};

/// Something drawn in the world with the main camera: a colour (which fades) and a place in the drawing order,
/// by sorting layer, then order within the layer, then the order renderers were made in.
class Renderer : public Component, public Fadable {
public:
    Renderer();

    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }

    const std::string& SortingLayerName() const;
    /// A layer never named in SortingLayers::Set is reported and leaves the renderer on "Default".
    void SetSortingLayer(std::string_view name);
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order);

    /// Draws the shapes as they are, or as a ghost of them when one is given.
    virtual void Draw(Painter& painter, const View& view, const Ghost* ghost) const = 0;
    /// Whether a ghost trail on its object draws it again.
    virtual bool LeavesGhost() const { return true; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    void Resort();

    Color color_ = Color::White();
    int layer_;
    int order_ = 0;
    std::uint64_t sequence_;
    int slot_ = -1;
};

} // namespace bg
