#include "hero/SoulLongSword.hpp"

#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroRules.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

namespace bg {

using namespace SkillTuning;

namespace {
constexpr std::array<std::string_view, SwordTiers> Pictures{"soulSword0", "soulSword1", "soulSword2", "soulSword3",
                                                            "soulSword4", "soulSword5", "soulSword6"};
} // namespace

SoulLongSword::SoulLongSword() : nameSword(Pictures) {}

void SoulLongSword::Start() {
    const int level = HeroRules::LevelOf(GameManager::levelWeapon, HeroItems::longSwordWeaponId);
    const auto tier = static_cast<std::size_t>(HeroRules::TierOf(level, LevelsPerTier, SwordTiers));
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->sprite.assign(nameSword[tier]);
    // It floats up and down, leaving x to the hero's slide.
    Transform& self = GetTransform();
    Tweens::MoveY(self, self.Position().y + SoulBob, SoulBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopMode::Yoyo);
}

} // namespace bg
