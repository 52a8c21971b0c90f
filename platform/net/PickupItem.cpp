/*
 * Sends one claim per item to the room service and takes the item out of play only when Claimed
 * brings the answer, since another player's claim may win.
 */
#include "net/PickupItem.hpp"

#include "net/NetworkView.hpp"
#include "net/RoomClient.hpp"
#include "object/SceneObject.hpp"

namespace bg {

bool PickupItem::Pickup(SceneObject& picker) {
    auto* view = GetComponent<NetworkView>();
    if (taken_ || claimed_ || !view || view->ViewID() == 0) return false;
    if (!RoomClient::Instance().SendPickup(view->ViewID())) return false;
    claimed_ = true;
    picker_ = picker;
    return true;
}

void PickupItem::Claimed(bool here) {
    if (taken_) return;
    taken_ = true;
    here_ = here && claimed_;
    // A claim that lost forgets its picker before the handlers run.
    if (!here_) picker_ = nullptr;
    GetObject().SetActive(false);
    onPickedUp.Raise(*this);
}

} // namespace bg
