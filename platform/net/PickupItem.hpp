#pragma once

#include "object/Component.hpp"
#include "object/Event.hpp"
#include "object/Tracked.hpp"

namespace bg {

class SceneObject;

/// A networked item that one player takes, on an object with a NetworkView. The client that owns the touching hero
/// starts the pick-up; the room service lets the first claim through and tells every client, each of which takes the
/// item out of play and raises onPickedUp. A taken item is not picked up again.
class PickupItem final : public Component {
public:
    /// Every client, once per item: PickedUpHere() tells the client that made the pick-up.
    Event<PickupItem&> onPickedUp;

    /// Claims the item for `picker` (this client's hero). False when it is taken or has no view id.
    bool Pickup(SceneObject& picker);
    bool IsTaken() const { return taken_; }
    bool PickedUpHere() const { return here_; }
    /// The object that made the pick-up, on the client that made it; null elsewhere.
    SceneObject* Picker() const { return picker_.Get(); }

private:
    friend class RoomClient;
    /// The service's word that the item is taken, by this client or another.
    void Claimed(bool here);

    Ref<SceneObject> picker_;
    bool claimed_ = false;
    bool taken_ = false;
    bool here_ = false;
};

} // namespace bg
