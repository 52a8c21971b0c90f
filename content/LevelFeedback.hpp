#pragma once

#include <string_view>

namespace bg {

class SceneObject;

// The templates of the level's feedback: floating numbers, the combo counter, the arena's kill-streak notice and
// the three skill buttons. Level scenes place the displays under their camera; attackers make the numbers.
namespace FeedbackTemplates {
/// Damage numbers, normal and critical.
inline constexpr std::string_view Blood = "level/blood";
inline constexpr std::string_view BloodCrit = "level/bloodCrit";
/// The coins picked up, and the gem label.
inline constexpr std::string_view CoinText = "level/coinText";
inline constexpr std::string_view GemText = "level/gemText";
inline constexpr std::string_view Combo = "level/combo";
inline constexpr std::string_view ArenaCombo = "level/arenaCombo";
/// The skill buttons of slots 0, 1 and 2.
inline constexpr std::string_view SkillButtons[] = {"level/skill1", "level/skill2", "level/skill3"};
} // namespace FeedbackTemplates

/// The text the gem label shows.
inline constexpr std::string_view GemLabel = "+gem";

} // namespace bg
