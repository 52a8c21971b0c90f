#pragma once

#include "render/SpriteRenderer.hpp"
#include "tween/Fadable.hpp"
#include "ui/UiElement.hpp"

#include <string>

namespace bg {

/// How much of an image shows: all of it, or the part its fill amount gives, growing from the left, from the
/// bottom, or clockwise from the top (gauges and cooldowns).
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A coloured shape filling its UiRect: backgrounds, buttons, gauges, cooldown masks.
class Image final : public UiElement, public Fadable {
public:
    Shape shape = Shape::Rect;
    FillMethod fillMethod = FillMethod::None;
    /// The name of the picture the game asked for; the placeholder drawing shows the shape in its colour.
    std::string sprite;

    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    /// From 0 (nothing shows) to 1 (all of it); values outside are clamped, and a value that is not a number
    /// reads as 0.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    /// Multiplies the colour while drawing: how a button looks pressed or disabled.
    void SetTint(Color tint) { tint_ = tint; }

    void Draw(Painter& painter, const Rect& screen) const override;

private:
    void DrawRadial(Painter& painter, const Rect& screen, Color color) const;

    Color color_ = Color::White();
    Color tint_ = Color::White();
    float fillAmount_ = 1;
};

} // namespace bg
