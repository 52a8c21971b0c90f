/*
 * Watches the game from inside the world's frame loop and logs an error when a rule breaks.
 * BeginFrame counts listed objects that were already being destroyed, and EndFrame uses that count
 * to judge the level lists before it looks at enemies and the hero. Each Rule remembers whether
 * its breach was reported, which keeps a lasting breach to one line. Hero flags are timed on the
 * game clock from the later of two moments: when the flag was set and when the latest animation
 * started.
 */
#include "tests/support/StateChecks.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/HeroAnimations.hpp"
#include "hero/PlayerController.hpp"
#include "level/UIGamePlayController.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Time.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <algorithm>

namespace bg::test {

namespace {

/// An action flag of the hero and the value it holds at rest.
struct ActionFlag {
    std::string_view name;
    // A pointer to member, so one loop can read each flag from whichever hero is current.
    bool PlayerController::*flag;
    bool rest;
};

/// Every flag the end of an action puts back (CheckFinish), and the knock-down and the shock, which end on their
/// own. The held-gun request isFocus is left out: it lasts as long as the player holds the button.
constexpr std::array<ActionFlag, 17> ActionFlags{{
    {"isComplete", &PlayerController::isComplete, true},
    {"isAttack", &PlayerController::isAttack, false},
    {"isAttackinging", &PlayerController::isAttackinging, false},
    {"isJump", &PlayerController::isJump, false},
    {"isJumping", &PlayerController::isJumping, false},
    {"isJumpAtk", &PlayerController::isJumpAtk, false},
    {"isAtk4", &PlayerController::isAtk4, false},
    {"isSkill1", &PlayerController::isSkill1, false},
    {"isSkill2", &PlayerController::isSkill2, false},
    {"isSkill3", &PlayerController::isSkill3, false},
    {"isSkill33", &PlayerController::isSkill33, false},
    {"isSwap", &PlayerController::isSwap, false},
    {"isMove", &PlayerController::isMove, false},
    {"isChangeSDA", &PlayerController::isChangeSDA, false},
    {"isFocus1", &PlayerController::isFocus1, false},
    {"isNga", &PlayerController::isNga, false},
    {"isSock", &PlayerController::isSock, false},
}};

// Stands for "not set" in flagSetAt_. Zero would not do, as it can be a real clock reading.
constexpr double Clear = -1;

} // namespace

template <class... Args>
void StateChecks::Rule::Check(bool holds, const Args&... what) {
    if (holds) {
        reported = false;
        return;
    }
    if (reported) return;
    reported = true;
    Log::Error("state check: ", what...);
}

// The initialisers follow the field order of ListRule, so a field added or moved there must be
// matched here.
StateChecks::StateChecks(World& world)
    : world_(world), lists_{{{&GameManager::AllEnemy, "enemy", 0, 0, false, {}},
                             {&GameManager::AllColumn, "column", 0, 0, false, {}}}} {
    static_assert(ActionFlags.size() == ActionFlagCount);
    flagSetAt_.fill(Clear);
}

void StateChecks::BeginFrame() {
    for (ListRule& list : lists_) {
        // Objects already being destroyed before the frame runs were not destroyed by it, so
        // CheckLists must not blame the frame for them.
        list.destroyedByTest = 0;
        for (const SceneObject& object : list.list->Walk())
            list.destroyedByTest += object.IsDestroying() ? 1 : 0;
    }
}

void StateChecks::EndFrame() {
    CheckLists();
    CheckEnemies();
    CheckHero();
}

void StateChecks::BeforeSceneUnload() {
    for (ListRule& list : lists_)
        list.unloaded = true;
}

void StateChecks::CheckLists() {
    for (ListRule& list : lists_) {
        const int destroyed = list.list->DestroyedCount();
        // With 2 entries known, 1 destroyed by the test and a count of 4 now, 4 - 2 - 1 leaves 1
        // unexplained and the rule breaks. A count that has fallen gives a negative number, which
        // passes. After an unload the result is 0, and known still catches up below.
        const int unexplained = list.unloaded ? 0 : destroyed - list.known - list.destroyedByTest;
        list.rule.Check(unexplained <= 0, "the live ", list.name, " list holds ", unexplained,
                        " object(s) destroyed in this frame without being taken off it");
        list.known = destroyed;
        list.unloaded = false;
    }
}

// One rule covers all enemies, so the search stops at the first one above its maximum. Listed
// objects without an EnemyController are skipped.
void StateChecks::CheckEnemies() {
    const EnemyController* over = nullptr;
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        const auto* enemy = object.GetComponent<EnemyController>();
        if (enemy && enemy->HealthMaxEnemy > enemy->currentHealthMax) {
            over = enemy;
            break;
        }
    }
    if (!over) {
        // Reporting that the rule holds rearms it, so a later breach is logged again.
        enemyHealth_.Check(true);
        return;
    }
    enemyHealth_.Check(false, "enemy '", over->GetObject().Name(), "' of kind ", over->typeOfEnemy, " has ",
                       over->HealthMaxEnemy, " health, above its maximum ", over->currentHealthMax);
}

void StateChecks::CheckHero() {
    PlayerController* hero = FindHero();
    if (!hero || !hero->GetObject().ActiveInHierarchy()) return;
    heroAmmunition_.Check(hero->countBullet >= 0, "the hero's ammunition is ", hero->countBullet);
    // Must precede the loop, which measures against the animation start noted here.
    NoteAction(*hero);
    for (std::size_t i = 0; i < ActionFlags.size(); ++i) {
        const ActionFlag& action = ActionFlags[i];
        // The dead lie as they fell: nothing they were doing will end.
        const bool set = hero->*action.flag != action.rest && !hero->isDeath;
        double& since = flagSetAt_[i];
        if (!set) {
            since = Clear;
        } else if (since == Clear) {
            // Recorded on the change alone; writing it each frame would keep the held time at
            // zero.
            since = Time::time;
        }
        // A flag set at 10 s with an animation started at 14 s has been held for 1 s at 15 s, so
        // every new animation restarts the wait.
        const double held = set ? Time::time - std::max(since, actionStartedAt_) : 0;
        flagRules_[i].Check(held <= ActionFlagSeconds, "the hero's ", action.name, " has stayed ",
                            action.rest ? "clear" : "set", " for ", held, " s with no new animation");
    }
}

// Without a skeleton the start moves to the present each frame, which keeps every held time at
// zero.
void StateChecks::NoteAction(const PlayerController& hero) {
    SkeletonAnimation* skeleton = hero.skeletonAnimationHead.Get();
    const TrackEntry entry = skeleton ? skeleton->GetAnimationState().GetCurrent(HeroTrack) : TrackEntry{};
    // An entry is compared only with one of the same living skeleton.
    if (skeleton && skeleton == actionSkeleton_.Get() && entry == actionEntry_) return;
    actionSkeleton_ = skeleton;
    actionEntry_ = entry;
    actionStartedAt_ = Time::time;
}

PlayerController* StateChecks::FindHero() {
    // The found hero is reused until its Ref reads null; the lookup below runs only then.
    if (PlayerController* known = hero_.Get()) return known;
    PlayerController* found = nullptr;
    if (const UIGamePlayController* director = UIGamePlayController::Current()) {
        if (SceneObject* player = director->Player.Get()) found = player->GetComponent<PlayerController>();
    } else if (world_.ObjectCount() != objectsAtLastSearch_) {
        objectsAtLastSearch_ = world_.ObjectCount();
        found = world_.FindObjectOfType<PlayerController>();
    }
    if (found) {
        hero_ = found;
        // Times noted for the previous hero must not count against a new one.
        flagSetAt_.fill(Clear);
    }
    return found;
}

} // namespace bg::test
