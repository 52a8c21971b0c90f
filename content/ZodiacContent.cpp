// What the zodiac specials show: the flash each sign's special starts with, and the shield.
#include "content/Registration.hpp"
#include "content/UiParts.hpp"

#include "core/GameCounts.hpp"
#include "hero/RewardTuning.hpp"
#include "hero/ShieldController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/render/SkeletonRenderer.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <array>
#include <string>

namespace bg {

namespace {

constexpr const char* EffectsLayer = "Effects";
constexpr Vector2 FlashSize{2.2f, 2.2f};
/// Each sign's colour, by sign id: the power's red, the shield's blue, the lion's gold, the assassin's violet.
constexpr std::array<Color, ZodiacCount> SignColors{
    {{0.95f, 0.3f, 0.25f, 0.55f}, {0.3f, 0.6f, 1.0f, 0.55f}, {1.0f, 0.8f, 0.25f, 0.55f}, {0.7f, 0.4f, 0.95f, 0.55f}}};

constexpr const char* ShieldSkeletonFile = "skeletons/shield.json";

void BuildShield(SceneObject& root) {
    auto& skeleton = root.AddComponent<SkeletonAnimation>(std::string(ShieldSkeletonFile));
    root.AddComponent<SkeletonRenderer>().SetSortingLayer(EffectsLayer);
    root.AddComponent<ShieldController>().skeShield = skeleton;
}

} // namespace

void RegisterSpecials() {
    Templates::Register(std::string(RewardTuning::shieldTemplate), BuildShield);
    for (int sign = 0; sign < ZodiacCount; ++sign) {
        const Color color = SignColors[static_cast<std::size_t>(sign)];
        Templates::Register(
            std::string(RewardTuning::zodiacEffectPrefix) + std::to_string(sign), [color](SceneObject& root) {
                MakeSprite(root.GetWorld(), "flash", &root.GetTransform(), {}, Shape::Circle, FlashSize, color)
                    .SetSortingLayer(EffectsLayer);
            });
    }
}

} // namespace bg
