#include "hero/Vacham.hpp"

#include "core/SceneNames.hpp"
#include "hero/SkillHits.hpp"
#include "hero/SkillTuning.hpp"
#include "platform/physics/Collider2D.hpp"

namespace bg {

void Vacham::OnTriggerEnter2D(Collider2D& other) {
    SceneObject& touched = other.GetObject();
    if (!touched.CompareTag(Tags::Enemy) && !touched.CompareTag(Tags::Boss)) return;
    if (EnemyController* enemy = SkillHits::Strikable(touched))
        enemy->Hit_Player(damage, SkillTuning::ScytheWay, false, true);
}

} // namespace bg
