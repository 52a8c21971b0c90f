#include "online/defence/TurretPUN.hpp"

#include "core/GameManager.hpp"
#include "level/BuffaloDoor.hpp"
#include "level/CannonGun.hpp"
#include "level/DefenceTurret.hpp"
#include "level/IceGun.hpp"
#include "level/LazeGun.hpp"
#include "level/LightingGun.hpp"
#include "level/NormalGun.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"

#include <cmath>

namespace bg {

void TurretPUN::Awake() {
    turret_ = GetComponent<DefenceTurret>();
    view_ = GetComponent<NetworkView>();
    if (!view_ || !turret_) return;
    turret_->link = this;
    // Each kind's calls by the names its shots have.
    if (GetComponent<IceGun>()) hitCall_ = "SlowEnemy";
    if (GetComponent<LazeGun>()) hitCall_ = "Attack";
    if (GetComponent<LightingGun>() || GetComponent<NormalGun>()) hitCall_ = shotCall_ = "CreateBullet";
    if (GetComponent<CannonGun>()) shotCall_ = "SetWayBullet";
    if (GetComponent<LightingGun>()) shotCall_.clear();
    // The gate's push shot carries its way, the same on every client.
    if (GetComponent<BuffaloDoor>()) shotCall_ = "CreateBullet";
    if (GetComponent<NormalGun>()) hitCall_.clear();
    view_->AddRpc("UpgradeRequest", *this, &TurretPUN::UpgradeRequest);
    view_->AddRpc("UpgradeSuccessful", *this, &TurretPUN::UpgradeSuccessful);
    if (!hitCall_.empty()) view_->AddRpc(hitCall_, *this, &TurretPUN::HitRpc);
    if (!shotCall_.empty()) view_->AddRpc(shotCall_, *this, &TurretPUN::ShotRpc);
}

void TurretPUN::OnDestroy() {
    if (turret_ && turret_->link == this) turret_->link = nullptr;
}

// --- shots ---------------------------------------------------------------------------------------------------------

bool TurretPUN::Decides() const {
    const RoomClient& client = RoomClient::Instance();
    return !client.InRoom() || client.IsMasterClient();
}

void TurretPUN::SendHit(SceneObject& enemy) {
    if (!RoomClient::Instance().InRoom()) return turret_->LinkedHit(enemy);
    // An enemy without a network view cannot be named to the others: it takes nothing.
    if (auto* named = enemy.GetComponent<NetworkView>(); named && named->ViewID() != 0)
        view_->RPC(hitCall_, RpcTarget::All, named->ViewID());
}

void TurretPUN::SendShot(Vector3 aim, float angle) {
    RoomClient& client = RoomClient::Instance();
    if (!client.InRoom()) return turret_->LinkedShot(aim, angle, 0);
    if (const int shot = client.AllocateViewId(); shot != 0) view_->RPC(shotCall_, RpcTarget::All, aim, angle, shot);
}

void TurretPUN::HitRpc(int viewId, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, hitCall_)) return;
    // An enemy this client does not hold (or no longer) takes nothing here.
    if (NetworkView* enemy = RoomClient::Instance().FindView(viewId)) turret_->LinkedHit(enemy->GetObject());
}

void TurretPUN::ShotRpc(Vector3 aim, float angle, int viewId, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, shotCall_)) return;
    const bool finite = std::isfinite(aim.x) && std::isfinite(aim.y) && std::isfinite(aim.z) && std::isfinite(angle);
    if (!finite) return PeerChecks::Refuse(info.senderActor, shotCall_, "a shot that is no number");
    // A shot's id is a fresh one of its sender's block: it may take no object's id.
    if (OwnerOfViewBlock(viewId) != info.senderActor || RoomClient::Instance().FindView(viewId))
        return PeerChecks::Refuse(info.senderActor, shotCall_, "a shot's view id that is not a fresh one of its own");
    turret_->LinkedShot(aim, angle, viewId);
}

// --- levels --------------------------------------------------------------------------------------------------------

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
    // A request that reaches a client no longer the master, or one for a level bought meanwhile (even one whose
    // call is still on its way back here), buys nothing.
    if (!turret_ || !client.IsMasterClient() || info.senderActor == 0) return;
    if (shownLevel != turret_->level || sold_ > turret_->level) return;
    const int cost = turret_->UpgradeCost();
    if (GameManager::totalDiamond < cost) return;
    GameManager::totalDiamond -= cost;
    sold_ = turret_->level + 1;
    view_->RPC("UpgradeSuccessful", RpcTarget::All, sold_);
    if (DefensePUN* director = DefensePUN::instance) director->SetDiamond(GameManager::totalDiamond);
}

void TurretPUN::UpgradeSuccessful(int level, const RpcInfo& info) {
    if (!turret_ || !PeerChecks::FromMaster(info, "UpgradeSuccessful")) return;
    if (level != turret_->level + 1)
        return PeerChecks::Refuse(info.senderActor, "UpgradeSuccessful", "a level that is not the next one");
    turret_->SetLevel(level);
}

} // namespace bg
