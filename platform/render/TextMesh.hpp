#pragma once

#include "render/Painter.hpp"
#include "render/Renderer.hpp"

#include <string>

namespace bg {

/// Text in the world, drawn with the DejaVu font: the game's level labels, counters and floating numbers.
class TextMesh final : public Renderer {
public:
    std::string text;
    /// The font size in world units.
    float characterSize = 0.5f;
    /// Where the text sits against its object's position.
    TextAnchor anchor = TextAnchor::MiddleCenter;

    void Draw(Painter& painter, const View& view, const Ghost* ghost) const override;
    bool LeavesGhost() const override { return false; }
};

} // namespace bg
