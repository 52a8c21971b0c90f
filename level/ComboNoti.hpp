#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

#include <array>
#include <string_view>

namespace bg {

class AudioController;

/// The arena's multi-kill notice: for a double, triple, ultra or penta kill it shows that streak's picture, plays
/// its sound and fades out. The notice is this component's object, hidden between notices.
class ComboNoti final : public Component {
public:
    struct Streak {
        int kills;
        std::string_view sprite;
        void (AudioController::*sound)();
    };
    static const std::array<Streak, 4> Streaks;
    static constexpr Color StartColor = Color::White();
    static constexpr Color EndColor = Color::White().WithAlpha(0);
    /// The picture holds this long, then fades over FadeSeconds.
    static constexpr float HoldSeconds = 0.8f;
    static constexpr float FadeSeconds = 0.5f;

    Ref<SpriteRenderer> _icon;

    void SetNewCombo(int comboTimes);
    void DisableNoti();

private:
    Tween fade_;
};

} // namespace bg
