/*
 * Switches the shelter of one team's heroes by their distance along x, and streams which team that
 * is.
 */
#include "online/arena/ArenaProtect.hpp"

#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/object/SceneObject.hpp"

#include <cmath>

namespace bg {

void ArenaProtect::Update() {
    const float x = GetTransform().Position().x;
    for (PlayerArena* hero : PlayerArena::All()) {
        if (hero->team != _type) continue;
        const bool inside = std::fabs(hero->GetTransform().Position().x - x) < Radius;
        if (inside != hero->isMotal) hero->ChangeMortal(inside);
    }
}

void ArenaProtect::StreamState(StateStream& stream) {
    int team = _type;
    stream.Serialize(team);
    // The number is read off the stream either way; one that names no team leaves _type as it was.
    if (stream.IsReading() && PeerChecks::InRange(team, 0, ArenaWire::TeamCount)) _type = team;
}

} // namespace bg
