#include "online/arena/PlayerArena.hpp"

namespace bg {

// The arena hero's attacks travel to the other players; until the arena has them a press does nothing.
void PlayerArena::OnclickAttack() {}
void PlayerArena::OnclickGun() {}

} // namespace bg
