#pragma once

#include "object/Math.hpp"

namespace bg {

/// Something drawn with a colour whose alpha a fade tween may move: sprites, text, skeletons.
class Fadable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~Fadable() = default;
};

} // namespace bg
