#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Tracked.hpp"

#include <string_view>

namespace bg {

class TextMesh;

/// A floating number: damage taken or dealt, or the coins of a pickup. Its creator sets blood right after making
/// it; on its first frame it shows the number, rises and goes.
class TextmeshBlood final : public Component {
public:
    /// Kinds: a damage number, a coin amount, and a label that keeps the text of its template (the gem's).
    static constexpr int DamageKind = 0;
    static constexpr int CoinKind = 1;
    static constexpr int LabelKind = 2;
    /// Marks a critical hit.
    static constexpr std::string_view CriticalPrefix = "!!";
    static constexpr float RiseHeight = 0.8f;
    static constexpr float RiseSeconds = 0.6f;

    int type = DamageKind;
    int blood = 0;
    bool isCrit = false;
    Ref<TextMesh> textmeshblood;

    void Start() override;
};

} // namespace bg
