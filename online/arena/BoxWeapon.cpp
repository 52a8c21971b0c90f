#include "online/arena/BoxWeapon.hpp"

#include "online/arena/ArenaLoadout.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/PickupItem.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace bg {

void BoxWeapon::Awake() {
    view_ = GetComponent<NetworkView>();
    if (view_) view_->AddRpc("ChangeTypeBox", *this, &BoxWeapon::ChangeTypeBox);
    if (auto* item = GetComponent<PickupItem>()) item->onPickedUp.Add(*this, &BoxWeapon::OnPickedUp);
    Fill(type, indexWeapon);
}

bool BoxWeapon::Fill(int _type, int _indexWeapon) {
    if (!ArenaLoadout::Valid(_type, _indexWeapon)) return false;
    type = _type;
    indexWeapon = _indexWeapon;
    if (SpriteRenderer* icon = iconWeapon.Get()) icon->sprite.assign(ArenaLoadout::BoxSprite(type, indexWeapon));
    return true;
}

void BoxWeapon::ChangeTypeBox(int _type, int _indexWeapon, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "ChangeTypeBox")) return;
    if (!Fill(_type, _indexWeapon)) PeerChecks::Refuse(info.senderActor, "ChangeTypeBox", "no such item of the arena");
}

void BoxWeapon::OnTriggerEnter2D(Collider2D& other) {
    // Only the client that steers the touching hero claims the box for it.
    auto* hero = other.GetObject().GetComponent<PlayerArena>();
    if (!hero || !hero->Listed() || hero->isDeath || !hero->View() || !hero->View()->IsMine()) return;
    if (auto* item = GetComponent<PickupItem>()) item->Pickup(hero->GetObject());
}

void BoxWeapon::OnPickedUp(PickupItem& item) {
    SceneObject* picker = item.PickedUpHere() ? item.Picker() : nullptr;
    auto* hero = picker ? picker->GetComponent<PlayerArena>() : nullptr;
    // The empty box (the first weapon's code with id 0) gives nothing.
    const bool empty = type == ArenaLoadout::WeaponCode && indexWeapon == 0;
    if (hero && !empty) hero->ChangeWeapon(type, indexWeapon);
    // Whoever took it, the box's owner (the master client) takes it away on every client.
    if (view_ && view_->IsMine()) RoomClient::Instance().Destroy(GetObject());
}

void BoxWeapon::StreamState(StateStream& stream) {
    // For a client that joined after the box was filled: the item, and its icon with it.
    int kind = type;
    int index = indexWeapon;
    stream.Serialize(kind);
    stream.Serialize(index);
    if (stream.IsReading() && (kind != type || index != indexWeapon)) Fill(kind, index);
}

} // namespace bg
