#include "online/defence/CastlePUN.hpp"

#include "level/MyTowerController.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"

#include <cmath>

namespace bg {

void CastlePUN::Awake() {
    tower_ = GetComponent<MyTowerController>();
    view_ = GetComponent<NetworkView>();
    if (!tower_ || !view_) return;
    tower_->link = this;
    view_->AddRpc("HealthRpc", *this, &CastlePUN::HealthRpc);
}

void CastlePUN::OnDestroy() {
    if (tower_ && tower_->link == this) tower_->link = nullptr;
}

bool CastlePUN::Decides() const {
    const RoomClient& client = RoomClient::Instance();
    return !client.InRoom() || client.IsMasterClient();
}

void CastlePUN::SendHealth(float health) {
    if (RoomClient::Instance().InRoom()) view_->RPC("HealthRpc", RpcTarget::Others, health);
}

void CastlePUN::SendFall() {
    DefensePUN* director = DefensePUN::instance;
    if (!director) return;
    if (RoomClient::Instance().InRoom())
        director->CastleFell();
    else
        director->Lose();
}

void CastlePUN::HealthRpc(float health, const RpcInfo& info) {
    if (!tower_ || !PeerChecks::FromMaster(info, "HealthRpc")) return;
    if (!std::isfinite(health))
        return PeerChecks::Refuse(info.senderActor, "HealthRpc", "hit points that are no number");
    // Only the master's fall is the castle's fall: here the bar goes down, and the loss comes from the director.
    if (!tower_->isExplode) tower_->ShowHealth(health);
}

} // namespace bg
