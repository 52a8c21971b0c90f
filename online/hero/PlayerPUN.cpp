/*
 * Keeps the copies of a co-op hero in step by splitting its actions into a press and a remote
 * call. A press on the owner's copy sends an RPC to all copies, and the handler checks that the
 * sender owns the hero before running the controller's action, so the owner acts through the same
 * handler as the others. Awake finds the network view first, then reads the spawn data, then
 * builds the body, because OwnsHero and ItemLevels depend on those steps. Between calls,
 * StreamState carries the owner's current values to the copies, which limit them before use.
 */
#include "online/hero/PlayerPUN.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "hero/EquipmentClothes.hpp"
#include "hero/HeroRules.hpp"
#include "level/LevelTuning.hpp"
#include "menus/FlagController.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/render/TextMesh.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

using namespace HeroTuning;
using HeroRules::LevelOf;

namespace {

/// A hero's skin as a loadout row: -1 when it is not owned.
int SkinRow(int skin) {
    // Levels count from 1 and rows from 0: level 3 gives row 2, level 0 gives -1. A negative skin
    // id skips the lookup and gives the same -1.
    return skin >= 0 ? LevelOf(GameManager::levelSkin, skin) - 1 : -1;
}

/// The skins from this id on carry no special bonus in the co-op match.
constexpr int coopSpecialSkinEnd = SkinCount - 1;

/// The most a streamed damage or health can be: far above what any loadout reaches, low enough that sums of them
/// stay in range.
constexpr int streamedStatCap = 10'000'000;

} // namespace

// The order is the format, which ReadSpawnData reads back by position: two ids, five loadout
// values, then a row for each skin but the last. Adding or moving a value means changing the
// reader too, and SpawnDataCount when the length changes.
NetValues PlayerPUN::SpawnData() {
    NetValues data;
    data.reserve(SpawnDataCount);
    data.emplace_back(GameManager::idWp);
    data.emplace_back(GameManager::idGun);
    data.emplace_back(GameManager::idSkin);
    // Weapon and gun rows are held at 0 or more, because the reader refuses a negative one: levels
    // 0 and 1 both send row 0, level 5 sends row 4. Skin rows keep their -1.
    data.emplace_back(std::max(1, LevelOf(GameManager::levelWeapon, GameManager::idWp)) - 1);
    data.emplace_back(std::max(1, LevelOf(GameManager::levelGun, GameManager::idGun)) - 1);
    data.emplace_back(SkinRow(GameManager::idSkin));
    data.emplace_back(LevelOf(GameManager::levelTalentDef, dodgeTalent));
    for (int skin = 0; skin < SkinCount - 1; ++skin)
        data.emplace_back(SkinRow(skin));
    return data;
}

void PlayerPUN::SetViewID(int viewId) {
    if (view_) view_->SetViewID(viewId);
}

void PlayerPUN::Awake() {
    view_ = GetComponent<NetworkView>();
    knockDownWhileAttacking_ = true;
    coopFinish_ = true;
    if (view_) {
        // Calls are matched to handlers by these strings, which Relay and the RPC calls below
        // repeat. A rename has to be made at both ends.
        view_->AddRpc("OnclickAttackRpc", *this, &PlayerPUN::OnclickAttackRpc);
        view_->AddRpc("OnclickGunRpc", *this, &PlayerPUN::OnclickGunRpc);
        view_->AddRpc("OnclickJumpRpc", *this, &PlayerPUN::OnclickJumpRpc);
        view_->AddRpc("OnclickSkill1Rpc", *this, &PlayerPUN::OnclickSkill1Rpc);
        view_->AddRpc("Gun6Rpc", *this, &PlayerPUN::Gun6Rpc);
        view_->AddRpc("NgaXuong", *this, &PlayerPUN::NgaXuong);
        view_->AddRpc("OnclickSpecialRpc", *this, &PlayerPUN::OnclickSpecialRpc);
        view_->AddRpc("SetEquipmentWpRpc", *this, &PlayerPUN::SetEquipmentWpRpc);
        view_->AddRpc("SetEquipmentGunRpc", *this, &PlayerPUN::SetEquipmentGunRpc);
        view_->AddRpc("SetName", *this, &PlayerPUN::SetName);
        view_->AddRpc("SetCountry", *this, &PlayerPUN::SetCountry);
    }
    // The player's own hero wears what this client has equipped; a copy wears what its player sent with it.
    idWp = 0;
    // These zeros are what remains when ReadSpawnData refuses the data, so StartBody still finds
    // two ids in range.
    idGun = 0;
    ReadSpawnData();
    if (!OwnsHero()) DropLocalDisplays();
    StartBody();
    if (OwnsHero()) StartOwner();
}

void PlayerPUN::ReadSpawnData() {
    const NetValues& data = view_ ? view_->InstantiationData() : NetValues{};
    // An owned hero without spawn data takes its ids from the saved game and needs no levels here,
    // since ItemLevels reads the save for an owner. An empty list for another player's hero goes
    // on and is refused for its length.
    if (data.empty() && OwnsHero()) {
        idWp = GameManager::idWp;
        idGun = GameManager::idGun;
        return;
    }
    std::array<int, SpawnDataCount> values{};
    // The length is settled before the loop indexes data, and the first value that is not an int
    // ends the loop. Nothing reaches the fields until the whole list has passed, so one bad value
    // leaves them all unchanged.
    bool whole = static_cast<int>(data.size()) == SpawnDataCount;
    for (std::size_t i = 0; whole && i < values.size(); ++i) {
        const int* value = std::get_if<int>(&data[i]);
        whole = value != nullptr;
        if (whole) values[i] = *value;
    }
    const auto row = [](int value, int end) { return PeerChecks::InRange(value, 0, end); };
    // The worn skin and the skin rows may be -1 for not owned. The talent travels as a level
    // rather than a row and may equal its maximum, hence the bound of one more.
    whole = whole && row(values[0], WeaponCount) && row(values[1], GunCount) &&
            PeerChecks::InRange(values[2], -1, SkinCount) && row(values[3], WeaponMaxLevel) &&
            row(values[4], GunMaxLevel) && PeerChecks::InRange(values[5], -1, SkinMaxLevel) &&
            PeerChecks::InRange(values[6], 0, TalentMaxLevel + 1);
    for (std::size_t i = 7; whole && i < values.size(); ++i)
        whole = PeerChecks::InRange(values[i], -1, SkinMaxLevel);
    if (!whole) {
        PeerChecks::Refuse(view_ ? view_->OwnerActorNr() : 0, "a hero's spawn data", "it does not hold the loadout");
        return;
    }
    idWp = values[0];
    idGun = values[1];
    idSkinFake = values[2];
    levelWeaponFake = values[3];
    levelGunFake = values[4];
    levelSkinFake = values[5];
    levelTalentDefFake9 = values[6];
    for (std::size_t i = 0; i < levelSkinFakeOf.size(); ++i)
        levelSkinFakeOf[i] = values[7 + i];
}

void PlayerPUN::DropLocalDisplays() {
    // Both objects are hidden while the references still exist; once these are cleared below, the
    // hero can no longer reach them.
    Show(lsword, false);
    Show(SoulLsword, false);
    lsword = nullptr;
    SoulLsword = nullptr;
    textMeshlevelPlayer = nullptr;
    textmeshHP = nullptr;
    combo = nullptr;
    allSkill = {};
    lightThumb = nullptr;
    lightleft = nullptr;
    lightright = nullptr;
    btnAtk = nullptr;
    btnGun = nullptr;
    _UIGamePlay = nullptr;
}

// The owner's levels come from this client's save, a copy's from the spawn data. Adding 1 turns a
// row back into a level: weapon row 4 becomes level 5, and an unowned skin's -1 becomes 0.
PlayerController::Loadout PlayerPUN::ItemLevels() const {
    Loadout items;
    if (OwnsHero()) {
        items = SavedLoadout();
    } else {
        items.skin = idSkinFake;
        items.skinLevel = levelSkinFake + 1;
        items.weaponLevel = levelWeaponFake + 1;
        items.gunLevel = levelGunFake + 1;
        items.dodgeTalentLevel = levelTalentDefFake9;
    }
    items.specialSkinEnd = coopSpecialSkinEnd;
    return items;
}

// A hero without a view counts as owned, so it uses the local loadout and setup, though Relay then
// has nothing to send through.
bool PlayerPUN::OwnsHero() const {
    return !view_ || view_->IsMine();
}

void PlayerPUN::Relay(const char* call) {
    if (view_) view_->RPC(call, RpcTarget::All);
}

// --- the presses ---------------------------------------------------------------------------------------------------

void PlayerPUN::OnclickAttack() {
    if (OwnsHero()) Relay("OnclickAttackRpc");
}

void PlayerPUN::OnclickGun() {
    if (OwnsHero()) Relay("OnclickGunRpc");
}

void PlayerPUN::OnclickJump() {
    // The player's copy decides; every copy then jumps, whatever its own flags say.
    if (!OwnsHero() || JumpRefused()) return;
    PlaySound(&AudioController::SoundJump);
    Relay("OnclickJumpRpc");
}

void PlayerPUN::OnclickSkill1() {
    if (!OwnsHero() || Skill1Refused()) return;
    PlaySound(&AudioController::SoundButtonAll);
    Relay("OnclickSkill1Rpc");
}

void PlayerPUN::Gun6() {
    if (OwnsHero()) Relay("Gun6Rpc");
}

void PlayerPUN::OnclickAttackRpc(const RpcInfo& info) {
    if (PeerChecks::FromOwner(*view_, info, "OnclickAttackRpc")) AttackAction();
}

void PlayerPUN::OnclickGunRpc(const RpcInfo& info) {
    if (PeerChecks::FromOwner(*view_, info, "OnclickGunRpc")) GunAction();
}

void PlayerPUN::OnclickJumpRpc(const RpcInfo& info) {
    if (PeerChecks::FromOwner(*view_, info, "OnclickJumpRpc")) JumpAction();
}

void PlayerPUN::OnclickSkill1Rpc(const RpcInfo& info) {
    if (PeerChecks::FromOwner(*view_, info, "OnclickSkill1Rpc")) Skill1Action();
}

void PlayerPUN::Gun6Rpc(const RpcInfo& info) {
    // The class name is needed: a plain Gun6 would pick this class's own method, which relays, and
    // on the owner's copy each call would send another.
    if (PeerChecks::FromOwner(*view_, info, "Gun6Rpc")) PlayerController::Gun6();
}

void PlayerPUN::OnclickSpecial() {
    if (!OwnsHero() || isDeath || GameManager::isZodiac || GameManager::ExpSpecial < LevelTuning::FullSpecialCharge)
        return;
    // The charge is spent on the press and not in the handler, because the handler also runs for
    // other players' heroes and would empty this client's gauge.
    GameManager::ExpSpecial = 0;
    // The sign travels with the call, since idZodiac on another client is that player's own
    // choice.
    if (view_) view_->RPC("OnclickSpecialRpc", RpcTarget::All, GameManager::idZodiac);
}

void PlayerPUN::OnclickSpecialRpc(int sign, const RpcInfo& info) {
    if (!PeerChecks::FromOwner(*view_, info, "OnclickSpecialRpc")) return;
    if (!PeerChecks::InRange(sign, 0, ZodiacCount))
        return PeerChecks::Refuse(info.senderActor, "OnclickSpecialRpc", "no such zodiac sign");
    // Death is tested again on arrival, as this copy may have died after the press was sent.
    if (!isDeath) SpecialAction(sign);
}

// --- knock-down and defeat -----------------------------------------------------------------------------------------

void PlayerPUN::KnockDownFromHit() {
    // The player's copy rolls the fall for every copy; the others lose the health and wait for its call.
    if (OwnsHero()) Relay("NgaXuong");
}

void PlayerPUN::NgaXuong(const RpcInfo& info) {
    // The copies lose health on their own, so one of them may already be dead when the owner's
    // call arrives.
    if (PeerChecks::FromOwner(*view_, info, "NgaXuong") && !isDeath) KnockDown();
}

void PlayerPUN::LoseLevel() {
    if (DefensePUN* director = DefensePUN::instance) {
        director->Lose();
        return;
    }
    PlayerController::LoseLevel();
}

// --- equipment and identity ----------------------------------------------------------------------------------------

void PlayerPUN::SetEquipment(int idSkin) {
    if (!OwnsHero() || !view_) return;
    // Child 0 is the weapon's skeleton and child 1 the gun's, each dressed by its own call. A
    // receiver that lacks the skeleton ignores the call in Dress.
    if (playerchild[0]) view_->RPC("SetEquipmentWpRpc", RpcTarget::All, idSkin);
    if (playerchild[1]) view_->RPC("SetEquipmentGunRpc", RpcTarget::All, idSkin);
}

void PlayerPUN::Dress(int child, int id, const RpcInfo& info, const char* call) {
    if (!PeerChecks::FromOwner(*view_, info, call)) return;
    if (!PeerChecks::InRange(id, 0, SkinCount)) return PeerChecks::Refuse(info.senderActor, call, "no such skin");
    if (const Ref<SceneObject>& skeleton = playerchild[static_cast<std::size_t>(child)]) {
        if (auto* clothes = skeleton->GetComponent<EquipmentClothes>()) clothes->EquipmentSet(id);
    }
}

void PlayerPUN::SetEquipmentWpRpc(int id, const RpcInfo& info) {
    Dress(0, id, info, "SetEquipmentWpRpc");
}

void PlayerPUN::SetEquipmentGunRpc(int id, const RpcInfo& info) {
    Dress(1, id, info, "SetEquipmentGunRpc");
}

void PlayerPUN::SendIdentity() {
    if (!OwnsHero() || !view_) return;
    if (!GameManager::countryCode.empty()) view_->RPC("SetCountry", RpcTarget::All, GameManager::countryCode);
    view_->RPC("SetName", RpcTarget::All, GameManager::userName);
}

void PlayerPUN::SetName(std::string _name, const RpcInfo& info) {
    if (!PeerChecks::FromOwner(*view_, info, "SetName")) return;
    // A label shows plain printable text of a bounded length, whatever a player's name holds.
    std::string shown;
    for (char c : _name) {
        if (shown.size() == NameLength) break;
        // Converted first because char may be signed: a byte of 0x80 or more would compare as
        // negative and be dropped with the control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) shown.push_back(c);
    }
    if (txtPlayerName) txtPlayerName->text = shown;
}

void PlayerPUN::SetCountry(std::string country, const RpcInfo& info) {
    if (!PeerChecks::FromOwner(*view_, info, "SetCountry")) return;
    // A country code is two letters; anything else shows the unknown country.
    const bool code = country.size() == 2 && std::all_of(country.begin(), country.end(), [](char c) {
                          return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                      });
    // Clearing instead of returning lets the label and flag below change too, so an earlier
    // country does not stay on show. "VNM" and "V1" end up empty, while "vn" and "VN" pass with
    // their case kept.
    if (!code) country.clear();
    // Only this client's own hero speaks for this client's country; a copy shows its player's.
    if (OwnsHero()) GameManager::countryCode = country;
    if (txtCountry) txtCountry->text = country;
    if (FlagController* flag = GetObject().GetComponentInChildren<FlagController>())
        flag->GetFlag(country, std::string(BadgeLayer), BadgeOrder, BadgeScale);
}

// --- the state stream ----------------------------------------------------------------------------------------------

void PlayerPUN::StreamState(StateStream& stream) {
    // The write order is the format: the read branch takes the same 35 values by position, and
    // moving one on a single side would shift those after it. The gun id comes first here, whereas
    // the spawn data starts with the weapon.
    if (stream.IsWriting()) {
        stream.Serialize(idGun);
        stream.Serialize(idWp);
        stream.Serialize(isAttack);
        stream.Serialize(Run);
        stream.Serialize(countSkill);
        stream.Serialize(countBullet);
        stream.Serialize(damagePlayer);
        stream.Serialize(damageSkin);
        stream.Serialize(damagePlayerGun);
        stream.Serialize(damagePlayerWp);
        stream.Serialize(percentDmg);
        stream.Serialize(maxEff);
        stream.Serialize(maxBulletGun);
        stream.Serialize(HealthMaxPlayer);
        stream.Serialize(healthSkin);
        stream.Serialize(currentHealth);
        stream.Serialize(percentHp);
        stream.Serialize(distance);
        // These 15 flags appear in the same order three times: here, in the local array and in the
        // targets. The three lists have to change together.
        for (bool* flag : {&isright, &isAttacking, &isSkill1, &isSkill2, &isSkill3, &isSkill33, &chuyen, &isJump,
                           &isJumping, &isGun, &isMachine, &isMove, &isSwap, &isFocus, &isJumpAtk})
            stream.Serialize(*flag);
        stream.Serialize(numberAttack);
        stream.Serialize(crrTime);
        return;
    }

    // Read into a copy first: the values are checked, then taken, so a bad tick cannot break the hero.
    int gun = idGun, weapon = idWp, run = Run, skillStep = countSkill, bullets = countBullet;
    bool attack = isAttack;
    std::array<int, 6> damages{damagePlayer, damageSkin, damagePlayerGun, damagePlayerWp, percentDmg, maxEff};
    std::array<float, 5> healths{maxBulletGun, HealthMaxPlayer, healthSkin, currentHealth, percentHp};
    float scanned = distance;
    std::array<bool, 15> flags{isright,   isAttacking, isSkill1,  isSkill2, isSkill3, isSkill33, chuyen,   isJump,
                               isJumping, isGun,       isMachine, isMove,   isSwap,   isFocus,   isJumpAtk};
    int step = numberAttack;
    float timer = crrTime;
    // A copy does not use the two ids, but they must still be read to reach the values behind
    // them.
    stream.Serialize(gun);
    stream.Serialize(weapon);
    stream.Serialize(attack);
    stream.Serialize(run);
    stream.Serialize(skillStep);
    stream.Serialize(bullets);
    for (int& value : damages)
        stream.Serialize(value);
    for (float& value : healths)
        stream.Serialize(value);
    stream.Serialize(scanned);
    for (bool& flag : flags)
        stream.Serialize(flag);
    stream.Serialize(step);
    stream.Serialize(timer);

    // The ids were set up from the spawn: a copy keeps the skeletons it was built with.
    (void)gun;
    (void)weapon;
    isAttack = attack;
    Run = std::clamp(run, runLeft, runRight);
    countSkill = std::max(0, skillStep);
    // A NaN or infinity falls back to the value the hero already has. This has to happen before
    // std::clamp, which lets NaN through, and before the cast to int below, which is undefined for
    // NaN.
    const auto finite = [](float value, float fallback) { return std::isfinite(value) ? value : fallback; };
    // Taken before the bullet count, which it limits: 12 bullets against a maximum of 8 become 8.
    // Its own floor of 0 keeps the bounds of that next clamp in order.
    maxBulletGun = std::clamp(finite(healths[0], maxBulletGun), 0.0f, static_cast<float>(streamedStatCap));
    countBullet = std::clamp(bullets, 0, static_cast<int>(maxBulletGun));
    // Whole numbers out of range are pulled in rather than refused: -5 becomes 0 and 20,000,000
    // becomes 10,000,000.
    damagePlayer = std::clamp(damages[0], 0, streamedStatCap);
    damageSkin = std::clamp(damages[1], 0, streamedStatCap);
    damagePlayerGun = std::clamp(damages[2], 0, streamedStatCap);
    // The frame step derives the melee damage from the set-up one: the owner's value stands for both.
    damagePlayerWp = std::clamp(damages[3], 0, streamedStatCap);
    curDamagePlayerWp = damagePlayerWp;
    percentDmg = std::clamp(damages[4], 0, streamedStatCap);
    maxEff = std::clamp(damages[5], 0, rollTop);
    // currentHealth serves as the ceiling for HealthMaxPlayer, so it is set first: a streamed 150
    // under a ceiling of 100 becomes 100. The floor of 1 keeps that ceiling above zero.
    currentHealth = std::clamp(finite(healths[3], currentHealth), 1.0f, static_cast<float>(streamedStatCap));
    // A copy that has died stays dead: its health no longer follows.
    if (!isDeath) HealthMaxPlayer = std::clamp(finite(healths[1], HealthMaxPlayer), 0.0f, currentHealth);
    healthSkin = std::clamp(finite(healths[2], healthSkin), 0.0f, static_cast<float>(streamedStatCap));
    percentHp = std::clamp(finite(healths[4], percentHp), 0.0f, static_cast<float>(streamedStatCap));
    distance = finite(scanned, distance);
    bool* const targets[] = {&isright,   &isAttacking, &isSkill1,  &isSkill2, &isSkill3, &isSkill33, &chuyen,   &isJump,
                             &isJumping, &isGun,       &isMachine, &isMove,   &isSwap,   &isFocus,   &isJumpAtk};
    // Saved before the loop overwrites isright, so the flip runs on a change of direction and not
    // on every tick.
    const bool facing = isright;
    for (std::size_t i = 0; i < flags.size(); ++i)
        *targets[i] = flags[i];
    if (isright != facing) FlipPlayer();
    numberAttack = std::max(0, step);
    crrTime = finite(timer, crrTime);
}

} // namespace bg
