#include "hero/Skill2Scythe.hpp"

#include "hero/Vacham.hpp"

namespace bg {

void Skill2Scythe::Start() {
    if (vacham1) vacham1->damage = damage;
    if (vacham2) vacham2->damage = damage;
}

} // namespace bg
