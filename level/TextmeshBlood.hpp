#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/tween/Tween.hpp"

#include <string_view>

namespace bg {

/// A floating number: damage dealt or taken, or the coins picked up. Its creator sets `blood` right after making
/// it; on its first frame it shows the number, pops, then rises and goes. A copy handed out again by a spawn pool
/// shows its new number the same way and goes back to its pool at the end.
class TextmeshBlood final : public Component {
public:
    /// Display variants, a template setting.
    static constexpr int DamageKind = 0;
    static constexpr int CoinKind = 1;
    /// Keeps the template's own text: the gem label.
    static constexpr int LabelKind = 2;
    /// Put before a critical hit's damage; normal damage and coin amounts show the bare number.
    static constexpr std::string_view CriticalPrefix = "!!";
    static constexpr Vector3 PopScale{1.4f, 1.4f, 1};
    static constexpr float PopSeconds = 0.12f;
    /// After the pop the number waits, then rises this far and is gone.
    static constexpr float RiseDelay = 0.15f;
    static constexpr float RiseHeight = 1.0f;
    static constexpr float RiseSeconds = 0.5f;

    int type = DamageKind;
    int blood = 0;
    /// The critical template's number.
    bool isCrit = false;
    Ref<TextMesh> textmeshblood;

    void Start() override;
    void OnSpawned() override;
    /// Taken back early, it stops where it is: the next hand-out starts afresh.
    void OnDespawned() override;

    void CompleteTween();
    void DestroyObject();

private:
    void Appear();

    bool appeared_ = false;
    Tween pop_;
    Tween rise_;
};

} // namespace bg
