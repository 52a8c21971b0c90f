/*
 * Runs a co-op defence match on every client, with the room's master deciding and the others
 * following. The first loaded confirmation starts the match; on the master it also starts two
 * chains of delayed calls, one a side, that send enemies until the wave's quota is used. The right
 * side's chain also opens the next wave or declares the win once no enemy is left. Waves, enemy
 * stats, medal and diamond drops, totals and the end travel as RPCs, whose handlers take them from
 * the master alone and change the state on each client, the master's own included. checkWin and
 * checkLose close a client's match: its spawners stop and its controls are hidden.
 */
#include "online/defence/DefensePUN.hpp"

#include "core/GameCounts.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/EnemyTuning.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroTuning.hpp"
#include "level/CoinDrop.hpp"
#include "level/ComBoController.hpp"
#include "level/DefenceTuning.hpp"
#include "level/IconSkillController.hpp"
#include "level/LevelTuning.hpp"
#include "menus/SystemLoseGameDefense.hpp"
#include "menus/SystemWinController.hpp"
#include "online/defence/CoopTuning.hpp"
#include "online/defence/EnemyPUN.hpp"
#include "online/hero/PeerChecks.hpp"
#include "online/hero/PlayerPUN.hpp"
#include "online/lobby/SystemDefenseOnline.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/RigidBody2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/TextMesh.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

using namespace CoopTuning;

namespace {

// The edges themselves count as inside. The z has no bounds of its own, so the finite test is what
// turns away an infinite one.
bool InArena(Vector3 at) {
    return std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z) && std::fabs(at.x) <= ArenaHalfWidth &&
           at.y >= ArenaLow && at.y <= ArenaHigh;
}

Vector3 SpawnAt(const LevelTuning::SpawnPoint& point) {
    return {static_cast<float>(Random::Range(point.xLow, point.xHigh)), point.y, point.z};
}

/// The offline defence's side for a kind: the two far-shooting kinds keep their own places.
const LevelTuning::SpawnPoint& SpawnPointOf(int kind, bool right) {
    // These two kinds ignore `right`: they come from their own place whichever side's chain sends
    // them.
    if (kind == DefenceTuning::SpecialKind) return DefenceTuning::SpecialSpawn;
    if (kind == DefenceTuning::SecondSpecialKind) return DefenceTuning::SecondSpecialSpawn;
    return right ? DefenceTuning::RightSpawn : DefenceTuning::LeftSpawn;
}

} // namespace

void DefensePUN::Awake() {
    instance = this;
    GameManager::isDefenseMultiplayer = true;
    GameManager::isStop = false;
    GameManager::AllEnemy.Clear();
    countEnemyOfTurn = StartEnemyOfTurn;
    countWave = StartWave;
    Time::timeScale = 1;
    view_ = GetComponent<NetworkView>();
    if (!view_) return;
    // The names are plain strings that the RPC calls below repeat, so a handler renamed in one
    // place alone still compiles but is no longer reached. Without a view this point is not
    // reached, and ConfirmLoaded then sends nothing.
    view_->AddRpc("SetDiamondRpc", *this, &DefensePUN::SetDiamondRpc);
    view_->AddRpc("ConfirmLoadedPlayer", *this, &DefensePUN::ConfirmLoadedPlayer);
    view_->AddRpc("SetEnemyProperties", *this, &DefensePUN::SetEnemyProperties);
    view_->AddRpc("SetWaveToText", *this, &DefensePUN::SetWaveToText);
    view_->AddRpc("DropMedal", *this, &DefensePUN::DropMedal);
    view_->AddRpc("DropDiamond", *this, &DefensePUN::DropDiamond);
    view_->AddRpc("LoseRpc", *this, &DefensePUN::LoseRpc);
    view_->AddRpc("WinRpc", *this, &DefensePUN::WinRpc);
}

void DefensePUN::Start() {
    if (TextMesh* text = txtStage.Get()) text->text = std::string(StageCaption);
    // No hero yet: nothing for the controls to steer.
    ShowControls(localHero.Get() != nullptr);
    ShowWave();
    ShowDiamonds();
    InstanceBackground();
    // Opened from the lobby, inside the room: this client has the match loaded.
    if (RoomClient::Instance().InRoom()) ConfirmLoaded();
    // The flag is cleared so that the hero is asked for once. SpawnOwnHero looks again when the
    // delay is over, since by then a hero may already be there or the room may have been left.
    if (spawnOnStart) {
        spawnOnStart = false;
        Invoke(&DefensePUN::SpawnOwnHero, HeroDelaySeconds);
    }
}

void DefensePUN::SpawnOwnHero() {
    if (!localHero.Get() && RoomClient::Instance().InRoom()) SpawnPlayer(HeroStart);
}

void DefensePUN::OnDestroy() {
    // Cleared only while it still points here, so that a director which has since taken the place
    // in its own Awake keeps it.
    if (instance == this) instance = nullptr;
    GameManager::isDefenseMultiplayer = false;
    // The match scene closes: this player's lobby marks go, a master hands the room on, and every client leaves
    // the room, so that the lobby finds it outside any room.
    RoomClient& client = RoomClient::Instance();
    if (!client.InRoom()) return;
    client.SetLocalPlayerProperties({{std::string(SystemDefenseOnline::IndexKey), {}},
                                     {std::string(SystemDefenseOnline::ActiveKey), {}},
                                     {std::string(SystemDefenseOnline::ReadyKey), {}}});
    // The handover needs this client still in the room as its master, so it comes before
    // LeaveRoom. A player alone in the room has nobody to hand it to.
    if (client.IsMasterClient() && client.PlayerList().size() > 1) {
        if (const RoomPlayer* next = client.NextPlayer(*client.LocalPlayer())) client.SetMasterClient(*next);
    }
    client.LeaveRoom();
}

bool DefensePUN::Master() const {
    const RoomClient& client = RoomClient::Instance();
    return client.InRoom() && client.IsMasterClient();
}

// --- the start and the master's change ------------------------------------------------------------------------------

void DefensePUN::ConfirmLoaded() {
    if (view_ && RoomClient::Instance().InRoom()) view_->RPC("ConfirmLoadedPlayer", RpcTarget::All);
}

void DefensePUN::ConfirmLoadedPlayer(const RpcInfo& info) {
    // Each client starts with the first confirmation it hears, its own included; later ones only count, and bring
    // a player who came later up to date.
    if (loadedPlayers++ > 0) return CatchUp(info.senderActor);
    // isPlaying also tells OnMasterClientSwitched whether the match has begun. A client made
    // master before the first confirmation starts nothing there; its spawners start here instead
    // when the confirmation arrives.
    isPlaying = true;
    if (Master()) StartSpawners();
}

// Runs the spawners on the client that has just become master. It knows the room's wave from
// SetWaveToText, but countEnemyOfTurn and maxWave are not sent between clients, so it goes on from
// its own values of those two.
void DefensePUN::OnMasterClientSwitched(const RoomPlayer& newMaster) {
    if (!newMaster.isLocal || !isPlaying || checkLose || checkWin) return;
    Log::Info("co-op: this client is the master now: its spawners go on from wave ", countWave + 1);
    StartSpawners();
}

// Tells one late player the current wave and the living enemies. Every client gets the
// confirmation, but only the master answers, and not to itself. Before the first wave countWave is
// -1, which SetWaveToText would refuse, and there is nothing to tell yet.
void DefensePUN::CatchUp(int actor) {
    // The wave and the enemies' stats are told as they come: without this a player who came later would end at
    // another wave than the room's.
    RoomClient& client = RoomClient::Instance();
    const RoomPlayer* player = client.FindPlayer(actor);
    if (!view_ || !player || player->isLocal || !Master() || checkLose || checkWin || countWave < 0) return;
    // The wave goes first because SetEnemyProperties works out an enemy's stats from the
    // receiver's own countWave. One wave number serves all the enemies below, as a new wave opens
    // only when AllEnemy is empty.
    view_->RPC("SetWaveToText", *player, countWave);
    for (SceneObject& object : GameManager::AllEnemy.Walk()) {
        auto* enemy = object.GetComponent<EnemyPUN>();
        if (!enemy || !enemy->registered || !enemy->Enemy() || enemy->Enemy()->isdeath) continue;
        if (const NetworkView* named = enemy->View(); named && named->ViewID() != 0)
            view_->RPC("SetEnemyProperties", *player, named->ViewID());
    }
}

void DefensePUN::StartSpawners() {
    // One chain a side, whatever was pending.
    CancelInvoke(&DefensePUN::SpawnEnemiesFromLeft);
    CancelInvoke(&DefensePUN::SpawnEnemiesFromRight);
    CancelInvoke(&DefensePUN::EndCheckWave);
    // Despite its name, isWaveEnded is true while the sides may send enemies and false during a
    // rest. It has to be set before the two calls below, which would otherwise give up at once.
    isWaveEnded = true;
    SpawnEnemiesFromLeft();
    SpawnEnemiesFromRight();
}

// --- the waves -------------------------------------------------------------------------------------------------------

void DefensePUN::SpawnEnemiesFromLeft() {
    // The rest holds the side; a match that has ended, or a client that is no longer the master, sends nobody.
    if (!isWaveEnded || checkLose || checkWin || !Master()) {
        CancelInvoke(&DefensePUN::SpawnEnemiesFromLeft);
        return;
    }
    // This side only helps to fill the quota; opening a wave is left to the right side, so that it
    // happens once. With the quota full the chain still calls itself again, and so picks up the
    // next wave without being restarted.
    if (countEnemyOfTurn < maxWave) SpawnWaveDefense(false);
    Invoke(&DefensePUN::SpawnEnemiesFromLeft,
           Random::Range(DefenceTuning::LeftSpawnDelay.low, DefenceTuning::LeftSpawnDelay.high));
}

// Sends an enemy while the quota lasts, then waits by calling itself again until the field is
// empty, and then opens the next wave. Two paths leave without another call: the win, and the
// start of a rest, after which EndCheckWave starts both sides afresh.
void DefensePUN::SpawnEnemiesFromRight() {
    if (!isWaveEnded || checkLose || checkWin || !Master()) {
        CancelInvoke(&DefensePUN::SpawnEnemiesFromRight);
        return;
    }
    if (countEnemyOfTurn < maxWave) {
        SpawnWaveDefense(true);
    } else if (countEnemyOfTurn > 0 && GameManager::AllEnemy.Count() == 0) {
        // The last wave cleared: the match is won for everyone, at this wave.
        if (countWave + 1 >= WinWaves) {
            // countWave counts from 0, so the 25th wave is 24 here, and 24 + 1 meets WinWaves.
            // WinRpc accepts just that number.
            view_->RPC("WinRpc", RpcTarget::All, countWave);
            return;
        }
        // The order matters: MaxWaveCalculate and SetWave both read countWave, so it is raised
        // before they run. The count goes back to 0 so that both sides find room in the new quota.
        countEnemyOfTurn = 0;
        ++countWave;
        MaxWaveCalculate();
        SetWave();
        // Wave 0 is left out by name because 0 divides evenly by any PauseEvery, and the match
        // would otherwise open with a rest.
        if (countWave != 0 && countWave % DefenceTuning::PauseEvery == 0) {
            isWaveEnded = false;
            // The left side's next run is pending: cancelled, so the rest's end starts one chain a side.
            CancelInvoke(&DefensePUN::SpawnEnemiesFromLeft);
            Invoke(&DefensePUN::EndCheckWave, DefenceTuning::PauseSeconds);
        }
        // Sent before the return below, so that the new number is shown during the rest too, and
        // before any enemy of this wave is made, since its stats depend on it.
        view_->RPC("SetWaveToText", RpcTarget::All, countWave);
        if (!isWaveEnded) return;
    }
    Invoke(&DefensePUN::SpawnEnemiesFromRight,
           Random::Range(DefenceTuning::RightSpawnDelay.low, DefenceTuning::RightSpawnDelay.high));
}

// The room may have changed masters during the rest; the new one has then started its own
// spawners, and this client must not add a second pair.
void DefensePUN::EndCheckWave() {
    if (!Master() || checkLose || checkWin) return;
    StartSpawners();
}

// The quota grows by WaveSizeStep a wave from WaveSizeBase at countWave 0, with the fraction cut
// off. WaveSizeLimit is the size above which the cap applies and WaveSizeCap the size then used;
// they are two separate constants.
void DefensePUN::MaxWaveCalculate() {
    maxWave =
        static_cast<int>(DefenceTuning::WaveSizeBase + DefenceTuning::WaveSizeStep * static_cast<float>(countWave));
    if (maxWave > DefenceTuning::WaveSizeLimit) maxWave = DefenceTuning::WaveSizeCap;
}

void DefensePUN::SetWave() {
    int milestone = 0;
    // The last rung reached wins, so the ladder has to be listed by rising wave. The max below
    // keeps a better record from an earlier match.
    for (const DefenceTuning::Milestone& rung : DefenceTuning::MilestoneLadder) {
        if (countWave >= rung.wave) milestone = rung.value;
    }
    GameManager::key_waveDefense = std::max(GameManager::key_waveDefense, milestone);
}

void DefensePUN::SpawnWaveDefense(bool right) {
    if (!Master()) return;
    int kind = Random::Range(0, KindCount);
    if (kind == DefenceTuning::ReplacedKind) kind = DefenceTuning::ReplacementKind;
    // Made as an object of the room rather than of this player, because SetEnemyProperties refuses
    // a view that is not a room view.
    SceneObject* made =
        RoomClient::Instance().InstantiateRoomObject(EnemyTemplate(kind), SpawnAt(SpawnPointOf(kind, right)));
    NetworkView* view = made ? made->GetComponent<NetworkView>() : nullptr;
    // Counted even when the template is missing: the wave cannot wait for an enemy that never comes.
    ++countEnemyOfTurn;
    // The master sets up its own copy through the same message. Until it is handled, the enemy has
    // no wave stats, no kill handler and no place in AllEnemy.
    if (view) view_->RPC("SetEnemyProperties", RpcTarget::All, view->ViewID());
}

void DefensePUN::SetEnemyProperties(int viewId, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "SetEnemyProperties")) return;
    NetworkView* view = RoomClient::Instance().FindView(viewId);
    auto* enemy = view ? view->GetComponent<EnemyPUN>() : nullptr;
    // Only an enemy the room made, once: a hero, the castle or a bullet is no enemy of the wave.
    if (!enemy || !enemy->Enemy() || !view->IsRoomView())
        return PeerChecks::Refuse(info.senderActor, "SetEnemyProperties", "a view that is no enemy of the room");
    // The same enemy can be named twice to a late player, once to everyone and once by CatchUp. A
    // second pass would add OnDeath again and count one kill as two.
    if (enemy->registered || enemy->Enemy()->isdeath) return;
    enemy->registered = true;
    // The stats come from this client's countWave, not from the message. With countWave 4 the wave
    // is 5, so the damage factor is 0.04 * 5 = 0.2 and the health factor is five times
    // HealthFactor.
    const int wave = countWave + 1;
    const float factor = static_cast<float>(wave);
    enemy->Enemy()->SetDataDefense(HealthFactor * factor, DamageFactor * factor, wave);
    enemy->EnemyKilled.Add(*this, &DefensePUN::OnDeath);
    // AllEnemy is what the right side checks to see that a wave is cleared, and what CatchUp and
    // the co-op bot walk through.
    GameManager::AllEnemy.Add(view->GetObject());
}

void DefensePUN::SetWaveToText(int wave, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "SetWaveToText")) return;
    if (!PeerChecks::InRange(wave, 0, MaxCount))
        return PeerChecks::Refuse(info.senderActor, "SetWaveToText", "a wave out of range");
    countWave = wave;
    ShowWave();
}

// The label counts from 1: countWave 4 shows as 5, and both -1 and 0 show as 1.
void DefensePUN::ShowWave() {
    // Before the first wave opens there is no wave to show yet.
    if (TextMesh* text = txtWave.Get()) text->text = GameTexts::Filled(WavePrefix, std::max(countWave + 1, 1));
}

void DefensePUN::ShowDiamonds() {
    if (TextMesh* text = txtDiamond.Get()) text->text = std::to_string(GameManager::totalDiamond);
}

void DefensePUN::InstanceBackground() {
    // Each client draws its own of the backgrounds defence and the arena share.
    const std::string name = std::string(LevelTuning::ArenaBackgroundPrefix) +
                             std::to_string(Random::Range(0, LevelTuning::ArenaBackgroundCount));
    if (!Templates::Exists(name)) return;
    SceneObject* parent = pointInstanceBG.Get();
    SceneObject& made = Instantiate(name, BackgroundAt, 0, parent ? &parent->GetTransform() : nullptr);
    // Set again as a local position, so that BackgroundAt is measured from the parent.
    if (parent) made.GetTransform().SetLocalPosition(BackgroundAt);
}

// --- kills and drops -------------------------------------------------------------------------------------------------

void DefensePUN::OnDeath(EnemyPUN&, Vector3 at) {
    // Counted ahead of the master test, since each client shows its own count in the win dialog.
    // The drop below is the master's decision alone.
    ++kills;
    if (!Master() || checkLose || checkWin) return;
    // Of the rolls 0 to 99, 0-54 drop nothing, 55-74 a medal, 75-89 a diamond, 90-94 a damage
    // pickup and 95-99 a defence pickup: 55, 20, 15, 5 and 5 in a hundred.
    const int roll = Random::Range(0, RollRange);
    if (roll < NothingBelow) return;
    RoomClient& client = RoomClient::Instance();
    if (roll < MedalBelow) {
        // A medal or a diamond is not a networked object: each client makes its own copy on this
        // message. The id is not given to the copy; the handlers only check that it lies in the
        // sender's block. An id of 0 means none could be had, and the drop is skipped.
        if (const int id = client.AllocateViewId(); id != 0) view_->RPC("DropMedal", RpcTarget::All, at, id);
    } else if (roll < DiamondBelow) {
        if (const int id = client.AllocateViewId(); id != 0) view_->RPC("DropDiamond", RpcTarget::All, at, id);
    } else if (roll < DamageBelow) {
        DropDamage(at);
    } else {
        DropDefense(at);
    }
}

void DefensePUN::DropMedal(Vector3 at, int viewId, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "DropMedal")) return;
    if (!InArena(at)) return PeerChecks::Refuse(info.senderActor, "DropMedal", "a drop outside the arena");
    if (OwnerOfViewBlock(viewId) != info.senderActor)
        return PeerChecks::Refuse(info.senderActor, "DropMedal", "a view id not of the master's block");
    // Counted before the template is looked up, so the number tells the drops announced, even
    // where no medal can be made.
    ++medalsDropped;
    const TemplateRef medal = Templates::Find(EnemyTuning::MedalDropTemplate);
    if (!medal) return;
    SceneObject& made = Instantiate(medal, at);
    if (auto* body = made.GetComponent<RigidBody2D>()) {
        const EnemyTuning::DropThrow& throwing = EnemyTuning::PickupThrow;
        // Each client rolls its own throw, so the copies of one medal may land in different
        // places.
        const Vector2 push{Random::Range(throwing.x.low, throwing.x.high),
                           Random::Range(throwing.y.low, throwing.y.high)};
        body->AddForce(push * throwing.factor, ForceMode2D::Impulse);
    }
}

void DefensePUN::DropDiamond(Vector3 at, int viewId, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "DropDiamond")) return;
    if (!InArena(at)) return PeerChecks::Refuse(info.senderActor, "DropDiamond", "a drop outside the arena");
    if (OwnerOfViewBlock(viewId) != info.senderActor)
        return PeerChecks::Refuse(info.senderActor, "DropDiamond", "a view id not of the master's block");
    ++diamondsDropped;
    const TemplateRef diamond = Templates::Find(EnemyTuning::DiamondDropTemplate);
    if (!diamond) return;
    SceneObject& made = Instantiate(diamond, at);
    if (auto* drop = made.GetComponent<CoinDrop>()) {
        drop->countWave = countWave;
        // Every client's copy flies to the counter; the master's alone pays, and shares the new total.
        drop->pay = [](int diamonds) {
            // The director is looked up when the diamond pays, not when it drops, because the
            // match scene may have closed in between. On a client that is not the master the copy
            // pays nothing, and its total changes when SetDiamondRpc arrives.
            DefensePUN* director = DefensePUN::instance;
            if (!director || !director->Master()) return;
            director->SetDiamond(std::min(GameManager::totalDiamond + diamonds, MaxCount));
        };
    }
}

void DefensePUN::DropDamage(Vector3 at) {
    DropPickup(DamagePickupTemplate, at);
}

void DefensePUN::DropDefense(Vector3 at) {
    DropPickup(DefensePickupTemplate, at);
}

// Unlike medals and diamonds, a pickup is one networked object that the master makes for the whole
// room, so no drop message is sent for it. pickupsDropped therefore rises on the master alone.
void DefensePUN::DropPickup(std::string_view pickup, Vector3 at) {
    if (!Master() || !InArena(at)) return;
    SceneObject* made = RoomClient::Instance().InstantiateRoomObject(pickup, at);
    if (!made) return;
    ++pickupsDropped;
    // Only the master's copy is thrown: the others' stand where the enemy fell.
    if (auto* body = made->GetComponent<RigidBody2D>()) {
        const EnemyTuning::DropThrow& throwing = EnemyTuning::PickupThrow;
        const Vector2 push{Random::Range(throwing.x.low, throwing.x.high),
                           Random::Range(throwing.y.low, throwing.y.high)};
        body->AddForce(push * throwing.factor, ForceMode2D::Impulse);
    }
}

// --- the end ---------------------------------------------------------------------------------------------------------

void DefensePUN::CastleFell() {
    // Other clients do nothing here and learn of the fall from LoseRpc.
    if (!Master()) return;
    view_->RPC("LoseRpc", RpcTarget::All, countWave);
}

void DefensePUN::LoseRpc(int wave, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "LoseRpc")) return;
    if (!PeerChecks::InRange(wave, 0, MaxCount))
        return PeerChecks::Refuse(info.senderActor, "LoseRpc", "a wave out of range");
    // lostWave tells a fallen castle from a fallen hero. A client whose hero fell earlier has
    // checkLose set but lostWave still negative, so it passes this test and records the wave; Lose
    // then returns at once, and no second dialog opens. RunCoopMatch reads the same field to print
    // "lose" rather than "fallen".
    if (lostWave >= 0 || checkWin) return;
    // Set before Lose runs, because Lose hands the master's role on while lostWave is negative.
    // After the castle's fall the match is over for everyone, and no new master is needed.
    lostWave = wave;
    countWave = wave;
    ShowWave();
    Lose();
}

void DefensePUN::WinRpc(int wave, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "WinRpc")) return;
    // Only the last wave's clearing wins the match.
    if (wave + 1 != WinWaves) return PeerChecks::Refuse(info.senderActor, "WinRpc", "a wave that is not the last");
    // A client that has already lost keeps its loss, even when the others go on to win.
    if (wonWave >= 0 || checkLose) return;
    wonWave = wave;
    countWave = wave;
    ShowWave();
    Win();
}

void DefensePUN::StopSpawners() {
    CancelInvoke(&DefensePUN::SpawnEnemiesFromLeft);
    CancelInvoke(&DefensePUN::SpawnEnemiesFromRight);
    CancelInvoke(&DefensePUN::EndCheckWave);
}

void DefensePUN::Win() {
    if (checkWin || checkLose) return;
    // Set first, so that a second call returns at the top and opens no second dialog. The spawners
    // test the same flag.
    checkWin = true;
    GameManager::isStop = true;
    StopSpawners();
    ShowControls(false);
    Log::Info("co-op: the defence is won at wave ", countWave + 1, " with ", kills, " kills");
    if (!Templates::Exists(LevelTuning::WinDialogTemplate)) return;
    // The kills are the match's own: every client has counted each enemy's death once.
    if (auto* result = Instantiate(LevelTuning::WinDialogTemplate, {}).GetComponent<SystemWinController>())
        result->countKillE = kills;
}

// Returns null when the room makes no hero or the template has no PlayerPUN. localHero is then
// left as it was and the controls are not bound, so the caller may simply try again, as
// RunCoopMatch does on each frame.
PlayerPUN* DefensePUN::SpawnPlayer(Vector3 at) {
    SceneObject* hero = RoomClient::Instance().Instantiate(CoopHeroTemplate, at, 0, 0, PlayerPUN::SpawnData());
    PlayerPUN* player = hero ? hero->GetComponent<PlayerPUN>() : nullptr;
    if (!player) return nullptr;
    player->SetLocal(true);
    localHero = *player;
    BindControls(*player);
    player->SetEquipment(GameManager::idSkin);
    player->SendIdentity();
    return player;
}

// This and the handlers below pass the scene's controls, and the co-op bot's orders, to the local
// hero. A press with no hero present is dropped.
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

// Called with false at the end of the match and while there is no hero, and with true from
// BindControls. A control the scene lacks is skipped.
void DefensePUN::ShowControls(bool shown) {
    for (Ref<SceneObject>* control : {&goJoystickUI, &btnGunUI, &btnAttackUI, &btnJumpUI, &btnSkillUI, &btnHpUI}) {
        if (SceneObject* object = control->Get()) object->SetActive(shown);
    }
}

void DefensePUN::BindControls(PlayerPUN& hero) {
    // The local hero lights and counts down the scene's own buttons, as the single-player hero does.
    for (std::size_t slot = 0; slot < skillPlayer.size(); ++slot) {
        // The hero's allSkill is filled by the same slot numbers as skillPlayer, so the two must
        // match in size and order. A missing button leaves a null entry.
        SceneObject* button = skillPlayer[slot].Get();
        hero.allSkill[slot] = button ? button->GetComponent<IconSkillController>() : nullptr;
    }
    if (HeroItems::WeaponOf(hero.idWp).twoSkills) {
        if (SceneObject* hidden = skillPlayer[static_cast<std::size_t>(HeroTuning::weaponZeroHiddenSlot)].Get())
            hidden->SetActive(false);
    }
    hero.lightThumb = lightThumb;
    hero.combo = comboController;
    hero.btnAtk = btnAttackUI;
    hero.btnGun = btnGunUI;
    // A hero can still come in after the match has ended here; the controls then stay hidden.
    if (!checkLose && !checkWin) ShowControls(true);
}

void DefensePUN::OnClickHealth() {
    PlayerPUN* hero = localHero.Get();
    if (!canBuffHealth || !hero || !hero->View() || !hero->View()->IsMine()) return;
    hero->OnclickBuffHealth();
    // The clip is filled before the tween is made, because the tween takes its starting value from
    // HealthClip(). canBuffHealth stays false until CompleteHealthBuff, so presses during the
    // countdown do nothing.
    SetHealthClip(LevelTuning::HealCooldownSeconds);
    if (TextMesh* text = txtTimeClipHealth.Get()) text->GetObject().SetActive(true);
    canBuffHealth = false;
    // The first heal counts down over FirstHealSeconds and the later ones over HealSeconds. The
    // number shown starts at HealCooldownSeconds both times, so it need not fall by one each
    // second.
    const float seconds = healTweened_ ? LevelTuning::HealSeconds : LevelTuning::FirstHealSeconds;
    healTweened_ = true;
    healthTween = Tweens::Value(GetObject(), static_cast<float>(HealthClip()), 0, seconds, [this](float left) {
                      SetHealthClip(static_cast<int>(std::lround(left)));
                  }).OnComplete([this] { CompleteHealthBuff(); });
}

void DefensePUN::SetHealthClip(int seconds) {
    timeCoutHealth = seconds;
    if (TextMesh* text = txtTimeClipHealth.Get()) text->text = std::to_string(seconds);
    // The overlay shrinks with the time left: halfway through the count the share is half of
    // HealOverlayFactor. Casting to float keeps the fraction, and the clamp below holds a factor
    // above 1 to a full overlay.
    const float share =
        seconds < 0 ? 0
                    : LevelTuning::HealOverlayFactor * static_cast<float>(seconds) / LevelTuning::HealCooldownSeconds;
    if (ClippedSprite* overlay = _healthClip.Get()) overlay->SetClipRect(0, 0, 1, std::clamp(share, 0.0f, 1.0f));
}

void DefensePUN::CompleteHealthBuff() {
    canBuffHealth = true;
    if (TextMesh* text = txtTimeClipHealth.Get()) text->GetObject().SetActive(false);
}

// Outside a room the total changes at once. Inside one, only the master's call has an effect, and
// even its own total changes when SetDiamondRpc is handled; a call on another client does nothing.
void DefensePUN::SetDiamond(int total) {
    total = std::clamp(total, 0, MaxCount);
    if (!view_ || !RoomClient::Instance().InRoom()) {
        GameManager::totalDiamond = total;
        ShowDiamonds();
        return;
    }
    if (RoomClient::Instance().IsMasterClient()) view_->RPC("SetDiamondRpc", RpcTarget::All, total);
}

void DefensePUN::SetDiamondRpc(int total, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "SetDiamondRpc")) return;
    if (!PeerChecks::InRange(total, 0, MaxCount + 1))
        return PeerChecks::Refuse(info.senderActor, "SetDiamondRpc", "a diamond count out of range");
    GameManager::totalDiamond = total;
    ShowDiamonds();
}

// Ends the match on this client, either through LoseRpc when the castle falls or with lostWave
// still negative when it is this client's own loss. In the second case the others play on.
void DefensePUN::Lose() {
    if (checkLose || checkWin) return;
    checkLose = true;
    GameManager::isStop = true;
    StopSpawners();
    ShowControls(false);
    Log::Info("co-op: the defence is lost at wave ", countWave + 1);
    // A master whose own match has ended decides no more for the others: the next player takes the waves on.
    RoomClient& client = RoomClient::Instance();
    if (lostWave < 0 && client.IsMasterClient() && client.PlayerList().size() > 1) {
        if (const RoomPlayer* next = client.NextPlayer(*client.LocalPlayer())) client.SetMasterClient(*next);
    }
    // Without the dialog's template the match still ends, just with nothing shown. The dialog is
    // given countWave as it is, counted from 0, while the log line above adds one.
    if (SceneObject* dialog = Templates::Exists(DefenceTuning::LoseDialogTemplate)
                                  ? &Instantiate(DefenceTuning::LoseDialogTemplate, {})
                                  : nullptr) {
        if (auto* result = dialog->GetComponent<SystemLoseGameDefense>()) result->Wave = countWave;
    }
}

} // namespace bg
