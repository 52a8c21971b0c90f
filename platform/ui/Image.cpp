#include "ui/Image.hpp"

#include "render/Painter.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace bg {

namespace {

/// The corners of the pie being drawn; the game draws on one thread, so one buffer serves every image.
std::vector<Vector2> fan;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// Where a ray from the middle of the rectangle, `angle` radians clockwise from straight up, leaves it.
Vector2 EdgePoint(const Rect& rect, float angle) {
    const Vector2 direction{std::sin(angle), std::cos(angle)};
    const Vector2 half = rect.Size() / 2;
    float reach = std::numeric_limits<float>::max();
    if (std::fabs(direction.x) > 1e-6f) reach = std::min(reach, half.x / std::fabs(direction.x));
    if (std::fabs(direction.y) > 1e-6f) reach = std::min(reach, half.y / std::fabs(direction.y));
    return rect.Center() + direction * reach;
}

/// Corners of the ellipse that fills the rectangle, with every corner beyond `limit` pulled back onto it along
/// the fill's axis: the part of the ellipse on the near side of the limit.
void FillEllipseUpTo(Painter& painter, const Rect& rect, FillMethod method, float limit, Color color) {
    std::array<Vector2, Painter::CircleSides> corners;
    const Vector2 half = rect.Size() / 2;
    for (int i = 0; i < Painter::CircleSides; ++i) {
        const float angle = 2 * Mathf::Pi * static_cast<float>(i) / Painter::CircleSides;
        Vector2 p = rect.Center() + Vector2{std::cos(angle) * half.x, std::sin(angle) * half.y};
        if (method == FillMethod::Horizontal) p.x = std::min(p.x, limit);
        if (method == FillMethod::Vertical) p.y = std::min(p.y, limit);
        corners[static_cast<std::size_t>(i)] = p;
    }
    painter.FillPolygon(corners, color);
}

} // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.f : Mathf::Clamp01(amount);
}

void Image::Draw(Painter& painter, const Rect& screen) const {
    const Color color = Multiply(color_, tint_);
    const float fill = fillMethod == FillMethod::None ? 1.f : fillAmount_;
    if (fill <= 0) return;
    if (fillMethod == FillMethod::Radial && fill < 1) {
        DrawRadial(painter, screen, color);
        return;
    }
    Rect shown = screen;
    if (fillMethod == FillMethod::Horizontal) shown.width *= fill;
    if (fillMethod == FillMethod::Vertical) shown.height *= fill;
    if (shape == Shape::Rect) {
        painter.FillRect(shown, color);
    } else {
        const float limit = fillMethod == FillMethod::Vertical ? shown.y + shown.height : shown.x + shown.width;
        FillEllipseUpTo(painter, screen, fillMethod, limit, color);
    }
}

void Image::DrawRadial(Painter& painter, const Rect& screen, Color color) const {
    // A fan from the middle: the top edge's midpoint, every corner (or circle step) the sweep passes, and the
    // point where the sweep ends.
    fan.clear();
    const float end = 2 * Mathf::Pi * fillAmount_;
    const Vector2 center = screen.Center();
    fan.push_back(center);
    if (shape == Shape::Rect) {
        const float corner = std::atan2(screen.width, screen.height);
        const std::array<float, 4> corners{corner, Mathf::Pi - corner, Mathf::Pi + corner, 2 * Mathf::Pi - corner};
        fan.push_back(EdgePoint(screen, 0));
        for (float angle : corners) {
            if (angle < end) fan.push_back(EdgePoint(screen, angle));
        }
        fan.push_back(EdgePoint(screen, end));
    } else {
        const Vector2 half = screen.Size() / 2;
        auto onEllipse = [&](float angle) {
            return center + Vector2{std::sin(angle) * half.x, std::cos(angle) * half.y};
        };
        const float step = 2 * Mathf::Pi / Painter::CircleSides;
        for (float angle = 0; angle < end; angle += step)
            fan.push_back(onEllipse(angle));
        fan.push_back(onEllipse(end));
    }
    painter.FillPolygon(fan, color);
}

} // namespace bg
