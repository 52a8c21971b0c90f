/*
 * Looks up the GhostTrail in Awake and hands it both fields; without one, nothing happens.
 */
#include "core/SetlayerTrail.hpp"

#include "core/SortingPlace.hpp"
#include "platform/render/GhostTrail.hpp"

namespace bg {

void SetlayerTrail::Awake() {
    PutOnSortingPlace<GhostTrail>(GetObject(), nameLayer, Orderlayer);
}

} // namespace bg
