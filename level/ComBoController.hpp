#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/render/TextMesh.hpp"

#include <array>
#include <string_view>

namespace bg {

/// The single-player hero's hit counter. Every landed hit adds one; past the first threshold the combo grants a
/// damage bonus in four tiers, published in GameManager::numberDmgCombo for the enemies' damage intake. A quiet
/// time without hits ends the combo and hides the display until the next hit shows it again.
class ComBoController final : public Component {
public:
    struct BonusTier {
        /// The tier holds once the combo is above this many hits.
        int above;
        std::string_view label;
        /// Percent added to every hit.
        int bonus;
    };
    /// From the lowest up; the first tier's bound is the threshold below which there is no bonus and no label.
    static constexpr std::array<BonusTier, 4> BonusTiers{{
        {10, "+5%", 5},
        {25, "+10%", 10},
        {50, "+15%", 15},
        {100, "+20%", 20},
    }};
    /// Seconds without a hit that end the combo.
    static constexpr float ComboTimeOut = 3;
    /// The counter's pop: out to this scale and back.
    static constexpr Vector3 PopScale{1.35f, 1.35f, 1};
    static constexpr float PopSeconds = 0.1f;

    Ref<TextMesh> textMeshNumberCombo;
    /// Shows the current tier's label; its object is hidden below the first threshold.
    Ref<TextMesh> textMeshIncreaseDmg;
    int numberCombo = 0;
    /// The pop of the counter is running.
    bool isRun = false;

    void ComBoIncrease();
    void SettextIncrease();
    void EndRun();
    void End();

private:
    /// Ends the combo once its time is up, or looks again when it is due.
    void CheckTimeOut();
    static constexpr float RecheckMargin = 0.001f;
    double endsAt_ = 0;
};

} // namespace bg
