#pragma once

#include "render/Painter.hpp"
#include "tween/Fadable.hpp"
#include "ui/UiElement.hpp"

#include <string>

namespace bg {

/// Text on the screen, placed in its UiRect by its alignment.
class UiText final : public UiElement, public Fadable {
public:
    std::string text;
    /// The font size in pixels.
    float fontSize = 24;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }

    void Draw(Painter& painter, const Rect& screen) const override;

private:
    Color color_ = Color::White();
};

} // namespace bg
