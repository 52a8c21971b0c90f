// The arena hero's loadout: its numbers from the arena tables, the changes a weapon box or the change button
// makes on every copy, the skeletons that follow, and the strikes of its shots, skill pieces and blasts on the
// heroes of the other team.
#include "online/arena/PlayerArena.hpp"

#include "hero/EquipmentClothes.hpp"
#include "hero/HeroItems.hpp"
#include "level/IconSkillController.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <cmath>

namespace bg {

using namespace HeroTuning;
namespace Loadouts = ArenaLoadout;

namespace {

/// The gun button's tints: in use, and dimmed while the starting loadout holds.
constexpr Color GunButtonOn{1, 1, 1, 1};
constexpr Color GunButtonDimmed{0.45f, 0.45f, 0.45f, 1};

} // namespace

// Only the skin id comes from this hero; the three item levels are the fixed table column plus
// one, the same for each arena hero.
PlayerController::Loadout PlayerArena::ItemLevels() const {
    Loadout items;
    items.skin = skinIDLocal;
    items.skinLevel = Loadouts::Column + 1;
    items.weaponLevel = Loadouts::Column + 1;
    items.gunLevel = Loadouts::Column + 1;
    items.specialSkinEnd = Loadouts::SkinEnd;
    return items;
}

void PlayerArena::ReadSpawnData() {
    idWp = Loadouts::StartWeapon;
    idGun = Loadouts::StartGun;
    skinIDLocal = Loadouts::StartSkin;
    idSkinFake = skinIDLocal;
}

// With health false, the skin's health, the maximum and the current health stay as they are, so a
// weapon taken in mid-fight does not heal; with it true the hero is filled to its maximum.
void PlayerArena::TakeStats(const ArenaLoadout::Stats& stats, bool health) {
    damageSkin = stats.damageSkin;
    percentDmg = stats.bonuses.percentDmg;
    percentHp = stats.bonuses.percentHp;
    percentatkSpeed = stats.bonuses.percentatkSpeed;
    damagePlayer = stats.damagePlayer;
    damagePlayerGun = stats.damagePlayerGun;
    damagePlayerWp = stats.damagePlayerWp;
    curDamagePlayerWp = damagePlayerWp;
    maxBulletGun = stats.maxBulletGun;
    maxEff = stats.maxEff;
    dodge = 0;
    currentSpeed = speed;
    if (health) {
        healthSkin = stats.healthSkin;
        HealthMaxPlayer = stats.maxHealth;
        currentHealth = HealthMaxPlayer;
    }
    // What one hit of this hero may take follows the loadout every copy applies, never the stream's numbers.
    hitCap_ = Loadouts::HitCap(stats);
}

void PlayerArena::SetDataPlayer() {
    // Every copy computes the same numbers, the same for every player; the owner's stream then keeps them so.
    TakeStats(Loadouts::Of(idWp, idGun, skinIDLocal, {percentDmg, percentHp, percentatkSpeed}), true);
}

void PlayerArena::SetDataWeapon() {
    Loadouts::Stats stats;
    stats.bonuses = {percentDmg, percentHp, percentatkSpeed};
    Loadouts::ApplySkin(skinIDLocal, stats);
    Loadouts::ApplyWeapons(idWp, idGun, stats);
    TakeStats(stats, false);
}

// Unlike a weapon or gun change, a new skin refills the hero: the maximum is worked out again from
// the skin's health and the health bonus, and the current health and the bar follow it.
void PlayerArena::SetDataSkin() {
    Loadouts::Stats stats;
    stats.bonuses = {percentDmg, percentHp, percentatkSpeed};
    Loadouts::ApplySkin(skinIDLocal, stats);
    percentDmg = stats.bonuses.percentDmg;
    percentHp = stats.bonuses.percentHp;
    percentatkSpeed = stats.bonuses.percentatkSpeed;
    damageSkin = stats.damageSkin;
    healthSkin = stats.healthSkin;
    HealthMaxPlayer = Loadouts::MaxHealth(healthSkin, percentHp);
    currentHealth = HealthMaxPlayer;
    if (ClippedSprite* bar = clipHealth.Get()) bar->SetClipRect(0, barY, barExtent, barExtent);
}

// Rebuilds the two skeleton children only when the weapon or gun differs from the pair last built,
// or a child is missing; a new skin alone dresses the children that exist. Child 0 shows while
// isGun is false, child 1 while it is true.
void PlayerArena::SetskeletonDataArena() {
    if (idWp != builtWp_ || idGun != builtGun_ || !playerchild[0] || !playerchild[1]) {
        DisPlayer();
        skeletonAnimationHead = nullptr;
        for (Ref<SceneObject>& child : playerchild) {
            if (child) Destroy(*child);
            child = nullptr;
        }
        SetskeletonData();
        builtWp_ = idWp;
        builtGun_ = idGun;
    } else {
        DisPlayer();
    }
    // Both children are used without a check from here on, so SetskeletonData must have filled
    // both slots.
    playerchild[0]->SetActive(!isGun);
    playerchild[1]->SetActive(isGun);
    for (const Ref<SceneObject>& child : playerchild) {
        if (auto* clothes = child->GetComponent<EquipmentClothes>()) clothes->EquipmentSet(skinIDLocal);
    }
    OnPlayer();
    FlipPlayer();
}

// Checks the pair before it touches a field, so a refused change leaves the hero as it was and
// returns false. An accepted one sets the id first, then the numbers worked out from it, then the
// skeletons.
bool PlayerArena::ApplyChange(int type, int index) {
    if (!Loadouts::Valid(type, index)) return false;
    if (type == Loadouts::WeaponCode) {
        idWp = index;
        ShowSkillsOf(index);
        SetDataWeapon();
    } else if (type == Loadouts::GunCode) {
        idGun = index;
        isFirst = false;
        cdGun = Loadouts::GunTick(index);
        SetDataWeapon();
    } else {
        skinIDLocal = index;
        SetDataSkin();
    }
    // TakeLoadout compares against this count, so a loadout no newer than the changes applied here
    // cannot undo them.
    ++loadoutChanges;
    SetskeletonDataArena();
    if (type == Loadouts::GunCode) {
        if (btnGun) {
            if (auto* sprite = btnGun->GetComponent<SpriteRenderer>()) sprite->SetColor(GunButtonOn);
            if (auto* collider = btnGun->GetComponent<Collider2D>()) collider->SetEnabled(true);
        }
        // Has to follow SetDataWeapon, which puts the new gun's magazine size in maxBulletGun; any
        // earlier and the old gun's size would be loaded.
        countBullet = static_cast<int>(maxBulletGun);
    }
    CheckFinish();
    return true;
}

void PlayerArena::ShowSkillsOf(int weapon) {
    // The player's own buttons show the weapon's skills, their cooldowns afresh; a weapon of two skills hides the
    // last button, as at the start of a level.
    if (!OwnsHero()) return;
    for (const Ref<IconSkillController>& button : allSkill)
        if (button) button->ChangeButtonSkill(weapon);
    if (const Ref<IconSkillController>& hidden = allSkill[weaponZeroHiddenSlot])
        hidden->GetObject().SetActive(!HeroItems::WeaponOf(weapon).twoSkills);
}

void PlayerArena::RefreshControls() {
    ShowSkillsOf(idWp);
    if (!btnGun) return;
    if (auto* sprite = btnGun->GetComponent<SpriteRenderer>())
        sprite->SetColor(isFirst ? GunButtonDimmed : GunButtonOn);
    if (auto* collider = btnGun->GetComponent<Collider2D>()) collider->SetEnabled(!isFirst);
}

// Changes nothing itself: the call goes to all copies, the owner's included, and each applies it
// in FixWeapon.
void PlayerArena::ChangeWeapon(int type, int index) {
    if (OwnsHero() && View()) View()->RPC("FixWeapon", RpcTarget::All, type, index);
}

void PlayerArena::FixWeapon(int type, int index, const RpcInfo& info) {
    if (!PeerChecks::FromOwner(*View(), info, "FixWeapon")) return;
    if (!ApplyChange(type, index)) PeerChecks::Refuse(info.senderActor, "FixWeapon", "no such item of the arena");
}

// Brings a remote copy level with its owner after missed changes. A copy at 3 changes ignores a
// loadout marked 3 or less but takes one marked 4 or 7 in a single step, since the whole loadout
// comes along. One invalid id drops all of it before any field is written.
void PlayerArena::TakeLoadout(int weapon, int gun, int skin, int changes) {
    if (OwnsHero() || changes <= loadoutChanges) return;
    if (!Loadouts::Valid(Loadouts::WeaponCode, weapon) || !Loadouts::Valid(Loadouts::GunCode, gun) ||
        !Loadouts::Valid(Loadouts::SkinCode, skin))
        return;
    idWp = weapon;
    idGun = gun;
    skinIDLocal = skin;
    loadoutChanges = changes;
    cdGun = Loadouts::GunTick(gun);
    // The health is the stream's, read with it.
    const float live = HealthMaxPlayer;
    const float most = currentHealth;
    // SetDataPlayer refills the hero, so the maximum, held in live, and the current health, held
    // in most, are put back after it; otherwise catching up on a loadout would show a wounded hero
    // at full health.
    SetDataPlayer();
    HealthMaxPlayer = live;
    currentHealth = most;
    SetskeletonDataArena();
}

// Returns the hero to its starting items with full health and a full magazine. The ids come before
// SetDataPlayer, which reads them, and the magazine after it, as its size is one of the numbers
// worked out there.
void PlayerArena::StartLoadout() {
    idWp = Loadouts::StartWeapon;
    idGun = Loadouts::StartGun;
    skinIDLocal = Loadouts::StartSkin;
    isFirst = true;
    isGun = false;
    cdGun = Loadouts::GunTick(idGun);
    ShowSkillsOf(idWp);
    // Going back to the start counts as a change too, or TakeLoadout on a copy that missed it
    // would take the loadout for one already known.
    ++loadoutChanges;
    SetDataPlayer();
    SetskeletonDataArena();
    countBullet = static_cast<int>(maxBulletGun);
    if (btnGun) {
        if (auto* sprite = btnGun->GetComponent<SpriteRenderer>()) sprite->SetColor(GunButtonDimmed);
        if (auto* collider = btnGun->GetComponent<Collider2D>()) collider->SetEnabled(false);
    }
}

void PlayerArena::ChangeMortal(bool _isMotal) {
    isMotal = _isMotal;
}

void PlayerArena::OnMoveJoy(Vector2 _vec) {
    if (ArenaController* director = ArenaController::instance; director && director->Ended()) return;
    if (isDeath) return;
    PlayerController::OnMoveJoy(_vec);
}

// --- skills ----------------------------------------------------------------------------------------------------------

void PlayerArena::OnclickSkill2() {
    // The click only sends the call; the skill runs on each copy as the call arrives, and the
    // isGun sent along is not read there.
    if (OwnsHero() && View()) View()->RPC("OnclickSkill2Rpc", RpcTarget::All, isGun);
}

void PlayerArena::OnclickSkill3() {
    if (OwnsHero() && View()) View()->RPC("OnclickSkill3Rpc", RpcTarget::All, isGun);
}

void PlayerArena::OnclickSkill2Rpc(bool /*_isGun*/, const RpcInfo& info) {
    // A dead hero casts nothing, as it attacks and fires nothing.
    if (PeerChecks::FromOwner(*View(), info, "OnclickSkill2Rpc") && !isDeath) PlayerController::OnclickSkill2();
}

void PlayerArena::OnclickSkill3Rpc(bool /*_isGun*/, const RpcInfo& info) {
    if (PeerChecks::FromOwner(*View(), info, "OnclickSkill3Rpc") && !isDeath) PlayerController::OnclickSkill3();
}

// --- strikes ---------------------------------------------------------------------------------------------------------

SceneObject* PlayerArena::StrikesFor() {
    return OwnsHero() ? &GetObject() : nullptr;
}

// Returns true only if the touched object was a hero struck here. The owner's copy alone strikes,
// and it passes over unlisted heroes such as the twin, itself, its own team and heroes with a team
// below zero.
bool PlayerArena::StrikeHero(SceneObject& touched, int damage) {
    if (!OwnsHero()) return false;
    auto* victim = touched.GetComponent<PlayerArena>();
    if (!victim || !victim->Listed() || victim == this || victim->team == team || victim->team < 0) return false;
    get_HitPlayerPVP(damage, *victim);
    return true;
}

void PlayerArena::StrikeHeroesNear(float x, float reach, int side, int damage) {
    StrikeAlong(x, reach, side, damage);
}

// Distance is measured along x only, so height plays no part. A side above zero looks right, below
// zero left, and zero both ways. With x 5, reach 2 and side 1, a hero at 6.5 is struck, one at 7
// is not, as the distance must be under 2, and one at 4 is on the wrong side.
void PlayerArena::StrikeAlong(float x, float reach, int side, int damage) {
    // Every copy runs the keyframes and blasts; the owner's alone finds the heroes they strike, each once.
    if (!OwnsHero()) return;
    for (PlayerArena* other : All()) {
        if (other == this || other->team == team || other->team < 0 || other->isDeath) continue;
        const float dx = other->GetTransform().Position().x - x;
        const bool onSide = side > 0 ? dx >= 0 : side < 0 ? dx <= 0 : true;
        if (onSide && std::fabs(dx) < reach) get_HitPlayerPVP(damage, *other);
    }
}

// Strikes ahead of the hero: the facing picks the side, and the way argument is ignored.
void PlayerArena::HitEnemyBefore(float distanceCanAttack, int /*way*/, int damage, bool /*isSkill*/) {
    if (isDeath) return;
    StrikeAlong(GetTransform().Position().x, distanceCanAttack, isright ? 1 : -1, damage);
}

// The mirror of HitEnemyBefore: the side is turned round, so the blow lands behind the hero's
// back.
void PlayerArena::HitEnemyAfter(float distanceCanAttack, int /*way*/, int damage, bool /*isSkill*/) {
    if (isDeath) return;
    StrikeAlong(GetTransform().Position().x, distanceCanAttack, isright ? -1 : 1, damage);
}

void PlayerArena::HitEnemyGun(float distanceCanAttack, int damage) {
    if (isDeath) return;
    StrikeAlong(GetTransform().Position().x, distanceCanAttack, isright ? 1 : -1, damage);
}

} // namespace bg
