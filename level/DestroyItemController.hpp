#pragma once

#include "hero/HeroTuning.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/schedule/Routine.hpp"

namespace bg {

/// A pickup that does not wait for ever: it blinks when its time runs short, then goes, and keeps inside the
/// level's horizontal bounds meanwhile. It colours the sprite on its object.
class DestroyItemController final : public Component {
public:
    static constexpr float Lifetime = 12;
    /// It starts blinking this long after it appears, once every BlinkPeriod, each blink BlinkSeconds long, as
    /// long as a blink ends before the pickup goes.
    static constexpr float BlinkFrom = 8;
    static constexpr float BlinkPeriod = 0.5f;
    static constexpr float BlinkSeconds = 0.15f;
    /// A blink fades the sprite to this alpha and back to its own colour.
    static constexpr float BlinkAlpha = 0.25f;
    static constexpr float LevelLeft = HeroTuning::levelMinX;
    static constexpr float LevelRight = HeroTuning::levelMaxX;

    void Start() override;
    void Update() override;
    void ItemSapMat();

private:
    Routine ItemNhapNhay();
    void Paint(Color color);

    Color normal_ = Color::White();
    /// When it goes.
    double end_ = 0;
};

} // namespace bg
