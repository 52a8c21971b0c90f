#include "online/defence/CastlePUN.hpp"

#include "core/GameManager.hpp"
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
    view_->AddRpc("UpgradeCastleRequest", *this, &CastlePUN::UpgradeCastleRequest);
    view_->AddRpc("UpgradeCastleSuccessful", *this, &CastlePUN::UpgradeCastleSuccessful);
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

void CastlePUN::OnClickOpen() {
    const DefensePUN* director = DefensePUN::instance;
    if (tower_ && director && director->isPlaying) tower_->OnclickTower();
}

void CastlePUN::OnClickClose() {
    if (tower_) tower_->OnclickCloseUpgrade();
}

void CastlePUN::OnClickUpgradeCastle() {
    if (!tower_) return;
    if (!view_ || !RoomClient::Instance().InRoom()) {
        tower_->OnclickUpgradeTower();
        return;
    }
    // Not enough diamonds as this client counts them, or the castle has fallen: nothing happens, as offline.
    if (tower_->isExplode || GameManager::totalDiamond < tower_->level) return;
    view_->RPC("UpgradeCastleRequest", RpcTarget::MasterClient, tower_->level);
}

void CastlePUN::UpgradeCastleRequest(int shownLevel, const RpcInfo& info) {
    RoomClient& client = RoomClient::Instance();
    // A request that reaches a client no longer the master, or one for a level bought meanwhile (even one whose
    // call is still on its way back here), buys nothing.
    if (!tower_ || !client.IsMasterClient() || info.senderActor == 0) return;
    if (shownLevel != tower_->level || sold_ > tower_->level || tower_->isExplode) return;
    const int cost = tower_->level;
    if (GameManager::totalDiamond < cost) return;
    GameManager::totalDiamond -= cost;
    sold_ = tower_->level + 1;
    view_->RPC("UpgradeCastleSuccessful", RpcTarget::All, sold_);
    if (DefensePUN* director = DefensePUN::instance) director->SetDiamond(GameManager::totalDiamond);
}

void CastlePUN::UpgradeCastleSuccessful(int level, const RpcInfo& info) {
    if (!tower_ || !PeerChecks::FromMaster(info, "UpgradeCastleSuccessful")) return;
    if (level != tower_->level + 1)
        return PeerChecks::Refuse(info.senderActor, "UpgradeCastleSuccessful", "a level that is not the next one");
    tower_->level = level;
    tower_->CheckHpMax();
    tower_->checkLevelTower();
}

} // namespace bg
