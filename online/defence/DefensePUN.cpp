#include "online/defence/DefensePUN.hpp"

#include "core/GameCounts.hpp"
#include "core/GameManager.hpp"
#include "online/hero/PeerChecks.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Log.hpp"

#include <algorithm>

namespace bg {

void DefensePUN::Awake() {
    instance = this;
    GameManager::isDefenseMultiplayer = true;
    GameManager::isStop = false;
    view_ = GetComponent<NetworkView>();
    if (view_) view_->AddRpc("SetDiamondRpc", *this, &DefensePUN::SetDiamondRpc);
}

void DefensePUN::OnDestroy() {
    if (instance == this) instance = nullptr;
}

PlayerPUN* DefensePUN::SpawnPlayer(Vector3 at) {
    SceneObject* hero = RoomClient::Instance().Instantiate(CoopHeroTemplate, at, 0, 0, PlayerPUN::SpawnData());
    PlayerPUN* player = hero ? hero->GetComponent<PlayerPUN>() : nullptr;
    if (!player) return nullptr;
    player->SetLocal(true);
    localHero = *player;
    player->SetEquipment(GameManager::idSkin);
    player->SendIdentity();
    return player;
}

void DefensePUN::OnPlayerAttack() {
    if (PlayerPUN* hero = localHero.Get()) hero->OnclickAttack();
}
void DefensePUN::OnPlayerGun() {
    if (PlayerPUN* hero = localHero.Get()) hero->OnclickGun();
}
void DefensePUN::OnPlayerGun6() {
    if (PlayerPUN* hero = localHero.Get()) hero->Gun6();
}
void DefensePUN::OnPlayerJump() {
    if (PlayerPUN* hero = localHero.Get()) hero->OnclickJump();
}
void DefensePUN::OnPlayerSkill1() {
    if (PlayerPUN* hero = localHero.Get()) hero->OnclickSkill1();
}
void DefensePUN::OnPlayerSkill2() {
    if (PlayerPUN* hero = localHero.Get()) hero->OnclickSkill2();
}
void DefensePUN::OnPlayerSkill3() {
    if (PlayerPUN* hero = localHero.Get()) hero->OnclickSkill3();
}
void DefensePUN::OnPlayerJoyMove(Vector2 value) {
    if (PlayerPUN* hero = localHero.Get()) hero->OnMoveJoy(value);
}
void DefensePUN::OnPlayerStopMove() {
    if (PlayerPUN* hero = localHero.Get()) hero->OnStopPlayer();
}
void DefensePUN::OnPlayerSpecial() {
    if (PlayerPUN* hero = localHero.Get()) hero->OnclickSpecial();
}

void DefensePUN::SetDiamond(int total) {
    total = std::clamp(total, 0, MaxCount);
    if (!view_ || !RoomClient::Instance().InRoom()) {
        GameManager::totalDiamond = total;
        return;
    }
    if (RoomClient::Instance().IsMasterClient()) view_->RPC("SetDiamondRpc", RpcTarget::All, total);
}

void DefensePUN::SetDiamondRpc(int total, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "SetDiamondRpc")) return;
    if (!PeerChecks::InRange(total, 0, MaxCount + 1))
        return PeerChecks::Refuse(info.senderActor, "SetDiamondRpc", "a diamond count out of range");
    GameManager::totalDiamond = total;
}

void DefensePUN::Lose() {
    if (!isPlaying) return;
    isPlaying = false;
    GameManager::isStop = true;
    Log::Info("co-op: a hero has fallen: the defence is lost");
}

} // namespace bg
