#include "online/defence/TurretPUN.hpp"

#include "core/GameManager.hpp"
#include "level/DefenceTurret.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"

namespace bg {

void TurretPUN::Awake() {
    turret_ = GetComponent<DefenceTurret>();
    view_ = GetComponent<NetworkView>();
    if (!view_) return;
    view_->AddRpc("UpgradeRequest", *this, &TurretPUN::UpgradeRequest);
    view_->AddRpc("UpgradeSuccessful", *this, &TurretPUN::UpgradeSuccessful);
}

void TurretPUN::OnclickUpgrade() {
    if (!turret_) return;
    if (!view_ || !RoomClient::Instance().InRoom()) {
        turret_->OnclickUpgrade();
        return;
    }
    // Not enough diamonds as this client counts them: nothing happens, as offline.
    if (GameManager::totalDiamond < turret_->UpgradeCost()) return;
    view_->RPC("UpgradeRequest", RpcTarget::MasterClient, turret_->level);
}

void TurretPUN::UpgradeRequest(int shownLevel, const RpcInfo& info) {
    RoomClient& client = RoomClient::Instance();
    // A request that reaches a client no longer the master, or one for a level bought meanwhile, buys nothing.
    if (!turret_ || !client.IsMasterClient() || shownLevel != turret_->level || info.senderActor == 0) return;
    const int cost = turret_->UpgradeCost();
    if (GameManager::totalDiamond < cost) return;
    GameManager::totalDiamond -= cost;
    view_->RPC("UpgradeSuccessful", RpcTarget::All, turret_->level + 1);
    if (DefensePUN* director = DefensePUN::instance) director->SetDiamond(GameManager::totalDiamond);
}

void TurretPUN::UpgradeSuccessful(int level, const RpcInfo& info) {
    if (!turret_ || !PeerChecks::FromMaster(info, "UpgradeSuccessful")) return;
    if (level != turret_->level + 1)
        return PeerChecks::Refuse(info.senderActor, "UpgradeSuccessful", "a level that is not the next one");
    turret_->SetLevel(level);
}

} // namespace bg
