/*
 * In a room, a touch never gives the boost directly: it only makes the master send TakenRpc, and
 * the boost is given where that call arrives, the master's own copy included. Outside a room the
 * take callback returns true at once and no call is sent.
 */
#include "online/defence/PickupPUN.hpp"

#include "core/SceneNames.hpp"
#include "hero/PlayerController.hpp"
#include "level/CoinDrop.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"

namespace bg {

void PickupPUN::Awake() {
    drop_ = GetComponent<CoinDrop>();
    view_ = GetComponent<NetworkView>();
    if (!drop_ || !view_) return;
    drop_->take = [this](SceneObject& hero) { return Touched(hero); };
    view_->AddRpc("TakenRpc", *this, &PickupPUN::TakenRpc);
}

bool PickupPUN::Touched(SceneObject& hero) {
    RoomClient& client = RoomClient::Instance();
    if (!client.InRoom() || view_->ViewID() == 0) return true;
    // told_ is set before the call goes out, so a second touch cannot name another hero while
    // taken_ is still false.
    if (taken_ || told_ || !client.IsMasterClient()) return false;
    const auto* named = hero.GetComponent<NetworkView>();
    if (!named || named->ViewID() == 0) return false;
    told_ = true;
    view_->RPC("TakenRpc", RpcTarget::All, named->ViewID());
    return false;
}

void PickupPUN::TakenRpc(int heroViewId, const RpcInfo& info) {
    if (!drop_ || !PeerChecks::FromMaster(info, "TakenRpc")) return;
    if (taken_) return;
    NetworkView* named = RoomClient::Instance().FindView(heroViewId);
    auto* hero = named ? named->GetComponent<PlayerController>() : nullptr;
    if (!hero) return PeerChecks::Refuse(info.senderActor, "TakenRpc", "a view that is no hero");
    taken_ = true;
    hero->TakeBoost(GetObject().CompareTag(Tags::ItemAttack));
    // The master takes the room's object away for everyone; the others take theirs at once, whatever the way.
    RoomClient& client = RoomClient::Instance();
    // Only the owner of the view asks the room; when that returns false, the copy is still
    // destroyed locally below.
    if (view_->IsMine() && client.Destroy(GetObject())) return;
    GetWorld().Destroy(GetObject());
}

} // namespace bg
