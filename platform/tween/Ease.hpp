#pragma once

namespace bg {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// The eased progress for a linear progress t in [0, 1]; 0 maps to 0 and 1 to 1 for every ease.
float Evaluate(Ease ease, float t);

} // namespace bg
