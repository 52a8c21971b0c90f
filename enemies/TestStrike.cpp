/*
 * Turns two key presses into blows on the enemies near the hero. Start resolves the key names,
 * Update polls them, and both keys go through Strike, so they share one place in the cycle of
 * blows.
 */
#include "enemies/TestStrike.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/PlayerController.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/InputSystem.hpp"
#include "platform/ui/UiText.hpp"

#include <iterator>

namespace bg {

namespace {
/// The blows a strike cycles through; every other code is a tick, not a blow.
constexpr int Blows[] = {HitWay::Plain, HitWay::Heavy, HitWay::Launch, HitWay::KnockDown, HitWay::KnockBack};
} // namespace

void TestStrike::Start() {
    strikeKey_ = KeyFromName(StrikeKey);
    burnKey_ = KeyFromName(BurnKey);
    if (UiText* text = label.Get()) text->text = Help();
}

void TestStrike::Update() {
    const InputSystem& input = GetWorld().GetSystem<InputSystem>();
    if (input.GetKeyDown(strikeKey_)) Strike(false);
    // Both keys pressed in one frame make two strikes, with consecutive blows.
    if (input.GetKeyDown(burnKey_)) Strike(true);
}

bool TestStrike::Strike(bool burn) {
    PlayerController* striker = hero.Get();
    // Returns before way_ moves on, so a strike without a living hero uses up no blow.
    if (!striker || striker->isDeath) return false;
    const int damage = striker->damagePlayerWp > 0 ? striker->damagePlayerWp : FallbackDamage;
    const int blow = Blows[way_];
    // Advances even if nothing is hit; from the last index, (4 + 1) % 5 wraps to 0.
    way_ = (way_ + 1) % static_cast<int>(std::size(Blows));
    const float x = striker->GetTransform().Position().x;
    const float ahead = striker->isright ? 1.f : -1.f;
    bool hit = false;
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        auto* enemy = object.GetComponent<EnemyController>();
        // Signed distance along the hero's facing: hero at 2 facing left, enemy at 0 gives 2, in
        // reach; enemy at 2.5 gives -0.5, too far behind.
        const float along = (object.GetTransform().Position().x - x) * ahead;
        if (!enemy || along < -BehindReach || along > Reach) continue;
        enemy->Hit_Player(damage, blow, false, false);
        if (burn) enemy->Fire(damage);
        hit = true;
    }
    return hit;
}

std::string TestStrike::Help() const {
    return std::string(StrikeKey) + " strikes   \u00b7   " + std::string(BurnKey) + " strikes with fire";
}

} // namespace bg
