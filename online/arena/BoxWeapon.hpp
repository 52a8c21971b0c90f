#pragma once

#include "platform/net/StateStream.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Tracked.hpp"

namespace bg {

class NetworkView;
class PickupItem;
class SpriteRenderer;
struct RpcInfo;

/// A weapon box: a room object the master client spawns, holding one melee weapon, gun or skin (ArenaLoadout's
/// codes), whose icon it shows. The client whose hero touches it first takes it (the room service lets one claim
/// through); that hero gets the item on every copy, and the master client takes the box away.
class BoxWeapon final : public Component, public StreamObserver {
public:
    int type = 0;
    int indexWeapon = 0;
    Ref<SpriteRenderer> iconWeapon;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void StreamState(StateStream& stream) override;

    /// The master's: fills the box on every client.
    void ChangeTypeBox(int _type, int _indexWeapon, const RpcInfo& info);
    /// Every client, once the box is taken.
    void OnPickedUp(PickupItem& item);

private:
    /// Takes (`_type`, `_indexWeapon`) when the arena knows the item; false otherwise.
    bool Fill(int _type, int _indexWeapon);

    NetworkView* view_ = nullptr;
};

} // namespace bg
