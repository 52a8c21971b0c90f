/*
 * Keeps a turret's level, damage, price and labels in step: a purchase spends the shared diamond
 * count, raises the level and calls the virtual ApplyLevel, which recomputes the rest.
 */
#include "level/DefenceTurret.hpp"

#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "level/TurretLink.hpp"
#include "platform/render/TextMesh.hpp"

#include <cmath>
#include <string>

namespace bg {

using namespace DefenceTuning;

void DefenceTurret::OnclickUpgrade() {
    const int cost = PriceOf(level);
    if (GameManager::totalDiamond < cost) return;
    GameManager::totalDiamond -= cost;
    ++level;
    ApplyLevel();
}

bool DefenceTurret::Follows() const {
    // Without a link the turret decides for itself, so this is false.
    return link && !link->Decides();
}

void DefenceTurret::SetDamageLevel() {
    // Whole-number division makes the second term climb in steps: with the gate's 6, 6 and 3,
    // level 2 gives 12 + 6 = 18 and level 3 gives 18 + 12 = 30.
    damage = pricing_.damageA * level + pricing_.damageB * (1 + level / pricing_.levelStep);
    price = PriceOf(level);
    ShowLabels();
}

int DefenceTurret::PriceOf(int atLevel) const {
    // A unit price of 2.5 at level 3 is 7.5, so 7.
    return static_cast<int>(std::floor(pricing_.unitPrice * static_cast<float>(atLevel)));
}

void DefenceTurret::ShowLabels() {
    if (TextMesh* text = textMeshLevel.Get()) text->text = GameTexts::Filled(TurretLevelPrefix, level);
    if (TextMesh* text = textMeshprice.Get()) text->text = std::to_string(price);
}

void DefenceTurret::Play(const Ref<SkeletonAnimation>& skeleton, std::string_view animation, bool loop) {
    SkeletonAnimation* animated = skeleton.Get();
    if (!animated) return;
    AnimationState& state = animated->GetAnimationState();
    if (state.CurrentAnimationName(0) != animation) state.SetAnimation(0, animation, loop);
}

} // namespace bg
