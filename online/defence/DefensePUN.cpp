#include "online/defence/DefensePUN.hpp"

namespace bg {

// The director spawns no networked hero yet, so a press has nobody to reach.
void DefensePUN::OnPlayerAttack() {}
void DefensePUN::OnPlayerGun() {}

} // namespace bg
