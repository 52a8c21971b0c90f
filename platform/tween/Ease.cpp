/*
 * Turns linear progress into eased progress with one formula per ease; nothing is stored, so the
 * result depends on the arguments alone.
 */
#include "tween/Ease.hpp"

#include "object/Math.hpp"

#include <cmath>

namespace bg {

namespace {
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    // Each later arc is measured from its own low point: t 0.5 lands here, about 0.045 before 1.5
    // / d, and gives 0.0156 + 0.75, about 0.766.
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
} // namespace

float Evaluate(Ease ease, float t) {
    // Only the input is clamped; InBack at 0.5 still gives about -0.088.
    t = Mathf::Clamp01(t);
    constexpr float back = 1.70158f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Mathf::Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Mathf::Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Mathf::Pi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InBack:
        return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBack:
        return 1 + (back + 1) * std::pow(t - 1, 3.f) + back * std::pow(t - 1, 2.f);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::OutElastic:
        // At 1 the formula would give about 1.0005, so the ends are returned as they are.
        if (t == 0 || t == 1) return t;
        return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Mathf::Pi / 3)) + 1;
    }
    return t;
}

} // namespace bg
