/*
 * Spawns enemies beside the hero on request, in whichever kind is currently selected. Start
 * resolves the key names, drops the starting kinds and fills the label; from then on Update turns
 * key presses into NextKind and Drop. Both work on the shared `kind`, and Help derives the label's
 * text from it.
 */
#include "enemies/EnemyPlacer.hpp"

#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "enemies/EnemyTargets.hpp"
#include "enemies/EnemyTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/InputSystem.hpp"
#include "platform/ui/UiText.hpp"

#include <algorithm>

namespace bg {

void EnemyPlacer::Start() {
    dropKey_ = KeyFromName(DropKey);
    nextKindKey_ = KeyFromName(NextKindKey);
    for (int starting : startingKinds) {
        kind = starting;
        Drop();
    }
    // The loop borrowed `kind` for its drops, so the selection goes back to 0 before the label is
    // written.
    kind = 0;
    if (UiText* text = label.Get()) text->text = Help();
}

void EnemyPlacer::Update() {
    const InputSystem& input = GetWorld().GetSystem<InputSystem>();
    // Picking comes before dropping, so both keys in one frame drop the newly picked kind.
    if (input.GetKeyDown(nextKindKey_)) NextKind();
    if (input.GetKeyDown(dropKey_)) Drop();
}

EnemyController* EnemyPlacer::Drop() {
    if (!EnemyKinds::IsKnown(kind)) return nullptr;
    SceneObject* hero = GetWorld().GetSystem<EnemyTargets>().Hero();
    if (!hero) {
        Log::Warning("no hero to drop a ", EnemyKindRules::Of(kind).name, " near");
        return nullptr;
    }
    const Vector3 at = hero->GetTransform().Position();
    const float x = std::clamp(at.x + (nextOnRight_ ? DropDistance : -DropDistance), EnemyTuning::PlayAreaLeft,
                               EnemyTuning::PlayAreaRight);
    // Flipped only once a hero is found, so a failed drop keeps its side.
    nextOnRight_ = !nextOnRight_;
    SceneObject& enemy = Instantiate(EnemyKinds::TemplateName(kind), {x, at.y, 0});
    GameManager::AllEnemy.Add(enemy);
    return enemy.GetComponent<EnemyController>();
}

void EnemyPlacer::NextKind() {
    kind = (kind + 1) % EnemyKinds::Count;
    if (UiText* text = label.Get()) text->text = Help();
}

std::string EnemyPlacer::Help() const {
    return std::string(DropKey) + " drops a " + std::string(EnemyKindRules::Of(kind).name) + "   \u00b7   " +
           std::string(NextKindKey) + " picks the next kind";
}

} // namespace bg
