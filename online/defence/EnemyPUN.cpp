#include "online/defence/EnemyPUN.hpp"

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/MyTowerController.hpp"
#include "online/hero/PeerChecks.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"

#include <cmath>

namespace bg {

namespace {

float XOf(const SceneObject& object) {
    return object.GetTransform().Position().x;
}

bool MayBeFought(const SceneObject& object) {
    return object.GetComponent<PlayerPUN>() || object.GetComponent<MyTowerController>();
}

} // namespace

void EnemyPUN::Awake() {
    enemy_ = GetComponent<EnemyController>();
    view_ = GetComponent<NetworkView>();
    if (!enemy_ || !view_) return;
    enemy_->link = this;
    view_->AddRpc("ChangeTargetRpc", *this, &EnemyPUN::ChangeTargetRpc);
    view_->AddRpc("DeathRpc", *this, &EnemyPUN::DeathRpc);
}

void EnemyPUN::OnDestroy() {
    if (enemy_ && enemy_->link == this) enemy_->link = nullptr;
    // The master's copy may leave first and take the others with it, each still fading in the match's list.
    GameManager::AllEnemy.Remove(GetObject());
}

void EnemyPUN::TargetStep() {
    EnemyController& enemy = *enemy_;
    // Every copy finds the hero and the castle it measures its reach and height against.
    const auto [hero, castle] = enemy.FindSights();
    const RoomClient& client = RoomClient::Instance();
    const bool decides = !client.InRoom() || client.IsMasterClient();
    if (!decides) return;
    const float x = GetTransform().Position().x;
    SceneObject* chosen = enemy._target.Get();
    if (hero && castle)
        chosen = std::fabs(x - XOf(*hero)) < std::fabs(x - XOf(*castle)) ? hero : castle;
    else if (castle)
        chosen = castle;
    else if (hero)
        chosen = hero;
    if (chosen != enemy._target.Get()) enemy._target = chosen;
    if (!chosen || chosen == targetTemp_.Get()) return;
    targetTemp_ = chosen;
    if (!client.InRoom()) return;
    if (auto* named = chosen->GetComponent<NetworkView>(); named && named->ViewID() != 0)
        view_->RPC("ChangeTargetRpc", RpcTarget::Others, named->ViewID());
}

void EnemyPUN::ChangeTargetRpc(int viewId, const RpcInfo& info) {
    if (!enemy_ || !PeerChecks::FromMaster(info, "ChangeTargetRpc")) return;
    NetworkView* named = RoomClient::Instance().FindView(viewId);
    // A target this client no longer holds leaves the enemy's as it was; only a hero or the castle is fought.
    if (!named) return;
    if (!MayBeFought(named->GetObject()))
        return PeerChecks::Refuse(info.senderActor, "ChangeTargetRpc", "a target that is neither hero nor castle");
    enemy_->_target = named->GetObject();
}

void EnemyPUN::SendDeath() {
    if (dead_) return;
    if (!view_ || !RoomClient::Instance().InRoom()) return Die();
    view_->RPC("DeathRpc", RpcTarget::All);
}

bool EnemyPUN::TakeAway() {
    RoomClient& client = RoomClient::Instance();
    if (!client.InRoom() || !client.IsMasterClient()) return false;
    return client.Destroy(GetObject());
}

void EnemyPUN::DeathRpc(const RpcInfo& info) {
    // Any player whose copy saw the last hit may tell it (the sender's number is the room server's, and a player
    // who has just left may still have told it on the way out).
    // The enemy's stats are its wave's only once the master has given them: an enemy not yet in the match
    // cannot have been killed in it.
    if (!registered) return PeerChecks::Refuse(info.senderActor, "DeathRpc", "an enemy not yet in the match");
    Die();
}

void EnemyPUN::Die() {
    if (dead_ || !enemy_) return;
    dead_ = true;
    enemy_->DieOnline();
    if (EnemyKilled.Count() > 0) EnemyKilled.Raise(*this, GetTransform().Position());
}

} // namespace bg
