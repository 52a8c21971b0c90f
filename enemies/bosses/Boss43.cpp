// The egg boss: a blow with a push, a blow, and eggs that fight on their own until it falls.
#include "enemies/bosses/LaterBosses.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/bosses/BossProps.hpp"
#include "enemies/bosses/BossTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"

#include <algorithm>

namespace bg {

using namespace BossTuning;
namespace Anim = EnemyAnimations;

// Rolls one of three attacks, one of which lays eggs that act by themselves. eggs_ holds
// references to the eggs laid, so the boss can limit how many stand and take them along when it
// goes. BreakEggs runs from Update once the boss is dead and from OnDestroy for a boss removed in
// another way; it empties the list, so repeated calls do nothing more.
void Boss43::Update() {
    if (isdeath) {
        // The eggs go with their boss.
        BreakEggs();
        return;
    }
    if (!BossFrameStep()) return;
    AnimBoss();
}

void Boss43::OnDestroy() {
    BreakEggs();
}

void Boss43::AnimBoss() {
    if (BossFreeToAttack(false) && BossClockReady(EggFrame)) {
        // The roll alone decides, whatever the distance: 0 to 2 gives attack1, 3 to 6 attack2, and
        // 7 or more attack3.
        BossStartAttack(randomAtk < EggChoiceLow    ? Anim::Attack1
                        : randomAtk < EggChoiceHigh ? Anim::Attack2
                                                    : Anim::Attack3,
                        false);
        return;
    }
    BossChase(true);
}

void Boss43::AnimationComplete(TrackEntry entry) {
    const std::string& name = entry.AnimationName();
    if (BossAppeared(name)) return;
    const bool attack = name == Anim::Attack1 || name == Anim::Attack2 || name == Anim::Attack3;
    if (BossAnimationEnded(entry, EggFrame, attack)) BossStop();
}

void Boss43::ActiveSkill(TrackEntry entry, const KeyframeEvent& e) {
    if (isdeath) return;
    const std::string& animation = entry.AnimationName();
    if (e.name == EnemyEvents::Attack) {
        if (animation == Anim::Attack2) {
            InstanceEgg();
        } else if (animation == Anim::Attack3) {
            AtkPlayer(EggStrikeReach);
        }
    } else if (e.name == Anim::Attack1) {
        // The blow's result is not read, so the push is called for even when the blow missed.
        AtkPlayer(EggStrikeReach);
        DayPlayer(EggPush);
    }
}

void Boss43::InstanceEgg() {
    if (!Egg) return;
    // References to eggs already gone are dropped before the count, or they would use up the cap:
    // six laid and two gone leaves four, and another may be laid.
    std::erase_if(eggs_, [](const Ref<SceneObject>& egg) { return !egg; });
    if (static_cast<int>(eggs_.size()) >= EggCap) return;
    SceneObject& laid = Instantiate(Egg, GetTransform().Position());
    // The egg keeps whole damage, so a fraction is lost: a blow of 10 gives 3.
    if (auto* egg = laid.GetComponent<EggController>()) egg->damage = damageEnemy / EggDamageDivisor;
    eggs_.emplace_back(laid);
}

void Boss43::BreakEggs() {
    for (const Ref<SceneObject>& egg : eggs_)
        if (SceneObject* standing = egg.Get()) GetWorld().Destroy(*standing);
    eggs_.clear();
}

// Counts live references without removing the dead ones, which can stay in the list until the next
// laying.
int Boss43::EggsStanding() const {
    return static_cast<int>(
        std::count_if(eggs_.begin(), eggs_.end(), [](const Ref<SceneObject>& egg) { return bool(egg); }));
}

} // namespace bg
