#pragma once

#include <string_view>

namespace bg {

class SceneObject;

// The templates of the level's feedback: floating numbers, the combo counter and the arena's kill-streak notice.
// Level scenes place the displays under their camera; attackers and the hero's pickups make the numbers.
namespace FeedbackTemplates {
/// Damage numbers, normal and critical.
inline constexpr std::string_view Blood = "level/blood";
inline constexpr std::string_view BloodCrit = "level/bloodCrit";
/// The coins picked up, and the gem label.
inline constexpr std::string_view CoinText = "level/coinText";
inline constexpr std::string_view GemText = "level/gemText";
inline constexpr std::string_view Combo = "level/combo";
inline constexpr std::string_view ArenaCombo = "level/arenaCombo";
} // namespace FeedbackTemplates

/// The gem label: it shows what one gem pickup gives.
inline constexpr std::string_view GemLabel = "+1 \u25c6";

/// Makes `root` the skill button of a slot (0, 1 or 2): a round icon on the touch layer that taps (through its
/// collider) and the slot's keys press, with the cooldown's mask and seconds over it.
void BuildSkillButton(SceneObject& root, int slot);

} // namespace bg
