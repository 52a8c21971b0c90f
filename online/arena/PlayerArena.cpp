#include "online/arena/PlayerArena.hpp"

#include "core/GameManager.hpp"
#include "hero/HeroAnimations.hpp"
#include "hero/HeroRules.hpp"
#include "hero/HeroTuning.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/TextMesh.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

using namespace HeroTuning;

PlayerArena* PlayerArena::Find(int viewId) {
    for (PlayerArena* hero : every_) {
        if (hero->View() && hero->View()->ViewID() == viewId) return hero;
    }
    return nullptr;
}

Vector3 PlayerArena::SpawnPoint(int team) {
    const float x = SpawnX[team == ArenaWire::Blue ? 1 : 0];
    return {Random::Range(x - SpawnHalfWidth, x + SpawnHalfWidth), SpawnY, 0};
}

void PlayerArena::Awake() {
    // Rounds come only with a new gun or a new life; the tick redraws the icons.
    refillsAmmo_ = false;
    timeCdgun.assign(ArenaLoadout::GunTickSeconds.begin(), ArenaLoadout::GunTickSeconds.end());
    PlayerPUN::Awake();
    cdGun = ArenaLoadout::GunTick(idGun);
    builtWp_ = idWp;
    builtGun_ = idGun;
    if (NetworkView* view = View()) {
        view->AddRpc("getHit_Enemy", *this, &PlayerArena::getHit_Enemy);
        view->AddRpc("SetTeamCurrent", *this, &PlayerArena::SetTeamCurrent);
        view->AddRpc("SetArenaName", *this, &PlayerArena::SetArenaName);
        view->AddRpc("ShowNetEmo", *this, &PlayerArena::ShowNetEmo);
        view->AddRpc("RefreshData", *this, &PlayerArena::RefreshData);
        view->AddRpc("FixWeapon", *this, &PlayerArena::FixWeapon);
        view->AddRpc("OnclickSkill2Rpc", *this, &PlayerArena::OnclickSkill2Rpc);
        view->AddRpc("OnclickSkill3Rpc", *this, &PlayerArena::OnclickSkill3Rpc);
    }
    every_.push_back(this);
    if (listed_) all_.push_back(this);
    if (ArenaController* director = ArenaController::instance) director->HeroArrived(*this);
}

void PlayerArena::OnDestroy() {
    std::erase(all_, this);
    std::erase(every_, this);
    // The client's buff flags are the match's: none of them follows the player out of the arena.
    if (Local()) {
        GameManager::isZodiac = false;
        GameManager::isLion = false;
        GameManager::isCR = false;
        GameManager::isDmg = false;
        GameManager::isCrazy = false;
    }
    PlayerPUN::OnDestroy();
}

void PlayerArena::Update() {
    if (ArenaController* director = ArenaController::instance; director && director->Ended()) return;
    PlayerPUN::Update();
    if (shownEmote >= 0 && Time::time >= emoteUntil) shownEmote = -1;
    if (respawnAt_ >= 0 && Time::time >= respawnAt_ && OwnsHero()) Respawn();
    // The respawn's countdown, in whole seconds, over the fallen hero of this client.
    if (OwnsHero() && respawnAt_ >= 0) {
        timeHoiSinh = std::max(0.0f, respawnAt_ - static_cast<float>(Time::time));
        if (_timeHoiSinhTxt) _timeHoiSinhTxt->text = std::to_string(static_cast<int>(timeHoiSinh));
    } else if (timeHoiSinh > 0 || (_timeHoiSinhTxt && !_timeHoiSinhTxt->text.empty())) {
        timeHoiSinh = 0;
        if (_timeHoiSinhTxt) _timeHoiSinhTxt->text.clear();
    }
    // The owner keeps its hero on the ground of the arena; the copies follow its place.
    if (OwnsHero()) {
        Vector3 at = GetTransform().Position();
        const float x =
            std::clamp(at.x, RangeX[team == ArenaWire::Blue ? 1 : 0][0], RangeX[team == ArenaWire::Blue ? 1 : 0][1]);
        if (x != at.x) {
            at.x = x;
            GetTransform().SetPosition(at);
        }
    }
}

// --- hits ------------------------------------------------------------------------------------------------------------

bool PlayerArena::get_HitPlayerPVP(int damage, PlayerArena& victim) {
    if (!OwnsHero() || !View() || !victim.View() || victim.team == team || victim.isDeath || victim.isMotal)
        return false;
    const float roll = Random::Range(spreadMin, spreadMax);
    const int fall = Random::Range(0, rollTop);
    return victim.View()->RPC("getHit_Enemy", RpcTarget::All, std::min(damage, hitCap_), View()->ViewID(), roll, fall,
                              ++nextHit_);
}

void PlayerArena::getHit_Enemy(int damage, int attacker, float randomDamage, int randomNga, int hitNumber,
                               const RpcInfo& info) {
    PlayerArena* from = Find(attacker);
    if (!from || !from->View() || info.senderActor != from->View()->OwnerActorNr())
        return PeerChecks::Refuse(info.senderActor, "getHit_Enemy", "the sender does not own the attacker");
    if (from->team == team || from->team < 0)
        return PeerChecks::Refuse(info.senderActor, "getHit_Enemy", "the attacker is not of the other team");
    int& last = lastHitOf_[attacker];
    if (hitNumber <= last) return PeerChecks::Refuse(info.senderActor, "getHit_Enemy", "that hit has landed already");
    last = hitNumber;
    const float roll = std::isfinite(randomDamage) ? std::clamp(randomDamage, spreadMin, spreadMax) : 1.0f;
    TakeHit(std::clamp(damage, 0, from->HitCap()), roll, std::clamp(randomNga, 0, rollTop - 1), attacker);
}

void PlayerArena::TakeHit(int damage, float randomDamage, int randomNga, int attacker) {
    if (isMotal || isDeath) return;
    const int hit = HeroRules::TruncToInt(static_cast<double>(damage) * randomDamage);
    lastAttacker = attacker;
    if (isShield) {
        healthShield -= static_cast<float>(hit);
        if (healthShield <= shieldFloor) {
            healthShield = shieldFloor;
            CancelInvoke(&PlayerController::EndShield);
            EndShield();
        }
    } else {
        HealthMaxPlayer -= static_cast<float>(hit);
        if (ClippedSprite* bar = clipHealth.Get(); bar && currentHealth > 0)
            bar->SetClipRect(bar->ClipRect().x - static_cast<float>(hit) / currentHealth, barY, barExtent, barExtent);
        // The attacker's roll decides the fall, the same on every copy.
        if (!isNga && !isSkill1 && !isSkill2 && !isSkill3 && !isFocus1 && randomNga > knockChance) KnockDown();
    }
    if (HealthMaxPlayer <= healthFloor) Fall();
}

void PlayerArena::KnockDownFromHit() {
    // The attacker's roll falls on every copy alike (TakeHit); a hit of the offline kind rolls nothing here.
}

void PlayerArena::LoseLevel() {
    // An arena hero comes back; only the match's end ends it.
}

void PlayerArena::Fall() {
    isDeath = true;
    CheckEndDead();
    SetAnim(HeroAnimations::AnimDown, false);
    Run = 0;
    respawnAt_ = static_cast<float>(Time::time) + RespawnDelay;
    if (!OwnsHero() || lastAttacker == 0) return;
    RoomClient::Instance().RaiseEvent(ArenaWire::DeathEvent,
                                      {std::to_string(team), name_, std::to_string(lastAttacker)}, RpcTarget::Others);
}

void PlayerArena::Respawn() {
    GetTransform().SetPosition(SpawnPoint(team));
    // The owner's copy lives again at once, so that its next ticks carry the new life; the others follow the call.
    Revive();
    if (View()) View()->RPC("RefreshData", RpcTarget::All, team, currentHealth);
}

void PlayerArena::RefreshData(int _team, float health, const RpcInfo& info) {
    if (!PeerChecks::FromOwner(*View(), info, "RefreshData")) return;
    if (_team != team) return PeerChecks::Refuse(info.senderActor, "RefreshData", "not the hero's team");
    (void)health;
    if (!OwnsHero()) Revive();
}

void PlayerArena::Revive() {
    // Back with its full health, whatever the call says: the copy's own maximum stands.
    HealthMaxPlayer = currentHealth;
    if (ClippedSprite* bar = clipHealth.Get()) bar->SetClipRect(0, barY, barExtent, barExtent);
    isDeath = false;
    isNga = false;
    isAttack = false;
    isSkill1 = isSkill2 = isSkill3 = false;
    respawnAt_ = -1;
    lastAttacker = 0;
    ++life;
    // A new life starts with the arena's own loadout, on every copy alike.
    StartLoadout();
    HealthMaxPlayer = currentHealth;
    SetAnim(HeroAnimations::AnimIdle, true);
}

// --- team, name, emotes ----------------------------------------------------------------------------------------------

void PlayerArena::SetTeam(int teamNew) {
    if (!OwnsHero() || !View()) return;
    View()->RPC("SetTeamCurrent", RpcTarget::All, teamNew);
    View()->RPC("SetArenaName", RpcTarget::All, GameManager::userName, teamNew);
}

void PlayerArena::SetTeamCurrent(int teamnew, const RpcInfo& info) {
    if (!PeerChecks::FromOwner(*View(), info, "SetTeamCurrent")) return;
    // A team is the master client's to give: the owner only repeats it.
    ArenaController* director = ArenaController::instance;
    if (!director || director->TeamOfActor(info.senderActor) != teamnew)
        return PeerChecks::Refuse(info.senderActor, "SetTeamCurrent", "not the team the master client gave");
    team = teamnew;
}

void PlayerArena::SetArenaName(std::string _name, int _team, const RpcInfo& info) {
    if (!PeerChecks::FromOwner(*View(), info, "SetArenaName")) return;
    (void)_team;
    std::string shown;
    for (char c : _name) {
        if (shown.size() == NameLength) break;
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) shown.push_back(c);
    }
    name_ = shown;
    if (txtPlayerName) txtPlayerName->text = shown;
}

void PlayerArena::ShowEmo(int indexEmo) {
    if (OwnsHero() && View()) View()->RPC("ShowNetEmo", RpcTarget::All, indexEmo);
}

void PlayerArena::ShowNetEmo(int indexEmo, const RpcInfo& info) {
    if (!PeerChecks::FromOwner(*View(), info, "ShowNetEmo")) return;
    if (!PeerChecks::InRange(indexEmo, 0, ArenaWire::EmoteCount))
        return PeerChecks::Refuse(info.senderActor, "ShowNetEmo", "no such emote");
    // A new emote replaces the one shown, and its time starts again.
    shownEmote = indexEmo;
    emoteUntil = static_cast<float>(Time::time) + EmoteSeconds;
}

// --- the stream ------------------------------------------------------------------------------------------------------

void PlayerArena::StreamState(StateStream& stream) {
    // A tick of a former life, still on its way when the respawn came, leaves the health of the new one alone.
    int streamedLife = life;
    stream.Serialize(streamedLife);
    const bool dead = isDeath;
    if (stream.IsReading() && streamedLife != life) isDeath = true;
    PlayerPUN::StreamState(stream);
    isDeath = dead;
    // The team is the master client's and the shelter the zones': each copy keeps its own; the values travel so
    // that the list stays whole.
    int streamedTeam = team;
    bool sheltered = isMotal;
    bool first = isFirst;
    stream.Serialize(streamedTeam);
    stream.Serialize(sheltered);
    stream.Serialize(first);
    if (stream.IsReading()) isFirst = first;
    // The loadout, for a copy that missed the changes that made it.
    int weapon = idWp, gun = idGun, skin = skinIDLocal, changes = loadoutChanges;
    stream.Serialize(weapon);
    stream.Serialize(gun);
    stream.Serialize(skin);
    stream.Serialize(changes);
    if (stream.IsReading()) TakeLoadout(weapon, gun, skin, changes);
}

} // namespace bg
