#pragma once

#include <string_view>

namespace bg {

class PlayerController;
class SceneObject;

/// The hero template's two halves, for the heroes built on the single-player one: its body (tag, layer, rigid
/// body, box, ghost trail), then, once the hero component is on, the hero's parts and templates.
void BuildHeroBody(SceneObject& root);
void DressHero(SceneObject& root, PlayerController& hero);

/// The hero and what it makes: its template, the skeleton templates of every weapon and gun (named by the
/// prefixes of hero/HeroTuning.hpp and the item id), its effects and the tutorial hand. Its floating texts are
/// the level's (content/LevelFeedback.hpp).
inline constexpr std::string_view HeroTemplate = "hero/player";
inline constexpr std::string_view ChargeEffectTemplate = "hero/chargeEffect";
inline constexpr std::string_view BloodSplashTemplate = "hero/bloodSplash";
inline constexpr std::string_view ShellTemplate = "hero/cartouche";
inline constexpr std::string_view LaserTemplate = "hero/laser";
inline constexpr std::string_view NoteTemplate = "hero/musicNote";
inline constexpr std::string_view StreamTemplate = "hero/musicStream";
inline constexpr std::string_view BeamTemplate = "hero/electricBeam";

inline constexpr std::string_view HeroSkeletonMeleeFile = "skeletons/hero_melee.json";
inline constexpr std::string_view HeroSkeletonGunFile = "skeletons/hero_gun.json";

/// Names of the hero template's parts, which scenes and tests look for.
namespace HeroParts {
inline constexpr std::string_view Shadow = "shadow";
inline constexpr std::string_view Ammunition = "ammunition";
inline constexpr std::string_view LevelText = "level";
inline constexpr std::string_view PotionText = "potions";
inline constexpr std::string_view AttackBoost = "attack boost";
inline constexpr std::string_view DefenceBoost = "defence boost";
inline constexpr std::string_view LongSword = "long sword";
inline constexpr std::string_view Soul = "long sword soul";
inline constexpr std::string_view HealthBar = "health bar";
inline constexpr std::string_view ZodiacAura = "zodiac aura";
} // namespace HeroParts

} // namespace bg
