#pragma once

#include "online/arena/PlayerArena.hpp"

namespace bg {

/// The arena hero's twin: the same hero, fields, calls and stream, on a template of its own. It is not among the
/// arena's heroes (PlayerArena::All()), so the flag never counts it, no zone shelters it, no box gives to it and no
/// strike finds it; its own strikes, shots and blasts find the arena's heroes of the other team as any hero's do.
/// No template of the game carries it, so no player can bring one into a match.
class PlayerPUN2 final : public PlayerArena {
public:
    PlayerPUN2() { listed_ = false; }
};

} // namespace bg
