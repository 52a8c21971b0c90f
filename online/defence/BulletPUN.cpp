/*
 * Carries a turret bullet's contacts over the room. Awake links this layer to the bullet and
 * registers the calls, and Start claims the view id that lets the copies hear them. A contact
 * enters at SendHit, goes out as a call, and comes back through a check that the master sent it
 * before the bullet strikes or bursts.
 */
#include "online/defence/BulletPUN.hpp"

#include "level/BulletDefense.hpp"
#include "level/BulletTuning.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"

namespace bg {

void BulletPUN::Awake() {
    bullet_ = GetComponent<BulletDefense>();
    view_ = GetComponent<NetworkView>();
    if (!bullet_ || !view_) return;
    bullet_->link = this;
    view_->AddRpc("NormalRpc", *this, &BulletPUN::NormalRpc);
    view_->AddRpc("BuffaloRpc", *this, &BulletPUN::BuffaloRpc);
    view_->AddRpc("CannonRpc", *this, &BulletPUN::CannonRpc);
}

void BulletPUN::Start() {
    if (!bullet_ || !view_) return;
    // The turret gave the copy the shot's id; a copy that cannot take it would hear nothing and goes at once.
    if (bullet_->viewId != 0 && !view_->SetViewID(bullet_->viewId)) {
        Log::Warning("co-op: a shot's view id ", bullet_->viewId, " is taken here: the shot is left out");
        GetWorld().Destroy(GetObject());
    }
}

// Outside a room there is no master to wait for, so the client decides for itself.
bool BulletPUN::Decides() const {
    const RoomClient& client = RoomClient::Instance();
    return !client.InRoom() || client.IsMasterClient();
}

// A null enemy stands for the shell's burst. Without a room or a view id no call could reach the
// copies, so the bullet acts here directly.
void BulletPUN::SendHit(SceneObject* enemy) {
    if (!RoomClient::Instance().InRoom() || view_->ViewID() == 0) {
        if (!enemy) return bullet_->ExplodeBoom();
        return bullet_->Strike(*enemy);
    }
    if (!enemy) {
        view_->RPC("CannonRpc", RpcTarget::All);
        return;
    }
    auto* named = enemy->GetComponent<NetworkView>();
    // The calls name an enemy by view id alone, so one without an id cannot be struck through
    // them.
    if (!named || named->ViewID() == 0) return;
    view_->RPC(bullet_->type == BulletTuning::TurretKind::Push ? "BuffaloRpc" : "NormalRpc", RpcTarget::All,
               named->ViewID());
}

void BulletPUN::Strike(int viewID, const RpcInfo& info, const char* call) {
    if (!PeerChecks::FromMaster(info, call)) return;
    // An enemy this client no longer holds takes nothing, and the copy flies on until its lifetime ends.
    if (NetworkView* enemy = RoomClient::Instance().FindView(viewID)) bullet_->Strike(enemy->GetObject());
}

void BulletPUN::NormalRpc(int viewID, const RpcInfo& info) {
    Strike(viewID, info, "NormalRpc");
}

void BulletPUN::BuffaloRpc(int viewID, const RpcInfo& info) {
    Strike(viewID, info, "BuffaloRpc");
}

void BulletPUN::CannonRpc(const RpcInfo& info) {
    if (PeerChecks::FromMaster(info, "CannonRpc")) bullet_->ExplodeBoom();
}

} // namespace bg
