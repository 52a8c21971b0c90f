/*
 * Splits the alignment's number into column and row to find the anchor point; row 0 lies at the
 * top, as y grows upwards.
 */
#include "ui/UiText.hpp"

namespace bg {

void UiText::Draw(Painter& painter, const Rect& screen) const {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const Vector2 at{screen.x + screen.width * static_cast<float>(column) / 2,
                     screen.y + screen.height * static_cast<float>(2 - row) / 2};
    painter.DrawText(text, fontSize, at, alignment, color_);
}

} // namespace bg
