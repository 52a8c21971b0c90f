#pragma once

#include "online/arena/ArenaLoadout.hpp"
#include "online/hero/PlayerPUN.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace bg {

class ArenaController;

/// The hero of the online team arena: the co-op hero, whose relays, stream and position it keeps, with a team, a
/// name, emotes, player-against-player hits, a death that is told to the killer's client, and a respawn.
///
/// A hit is found on the attacker's owner's client (a melee strike of that hero against a hero of the other team)
/// and sent to every copy of the victim with the attacker's view id, the damage roll and a number of its own. Each
/// copy takes it only from the attacker's owner, once per number, with the damage clamped to what the attacker's
/// loadout deals. The offline hero's calls (a shield's end, a pet's) reach this hero through PlayerController,
/// the interface both heroes share.
class PlayerArena : public PlayerPUN {
public:
    /// Every arena hero of this client, copies included: the heroes the flag, the zones, the boxes and every strike
    /// know. A twin (PlayerPUN2) is not among them.
    static const std::vector<PlayerArena*>& All() { return all_; }
    /// The hero or twin of view `viewId`.
    static PlayerArena* Find(int viewId);
    /// One of All(), not a twin.
    bool Listed() const { return listed_; }

    /// 0 red, 1 blue; NoTeam until the master client has said.
    int team = -1;
    /// A team zone's shelter: hits do nothing.
    bool isMotal = false;
    /// Still on the loadout it spawned with.
    bool isFirst = true;
    /// The emote shown over the hero, -1 for none, and until when.
    int shownEmote = -1;
    float emoteUntil = 0;
    /// Lives started, counted on every copy: 0 is the first.
    int life = 0;
    /// The attacker whose hit was taken last in this life (a view id, 0 for none).
    int lastAttacker = 0;

    /// The skin worn (the weapon and gun are idWp and idGun).
    int skinIDLocal = ArenaLoadout::StartSkin;
    /// Loadout changes applied in this life and the ones before: a copy that missed some (it joined later) takes
    /// the owner's loadout from the stream.
    int loadoutChanges = 0;
    /// Seconds from death to the respawn, the first part lying down.
    static constexpr float RespawnDelay = 3.0f;
    static constexpr float EmoteSeconds = 2.0f;
    /// The spawn area of each team: its centre on x, and the half width.
    static constexpr float SpawnX[2] = {-6.0f, 6.0f};
    static constexpr float SpawnY = 1.0f;
    static constexpr float SpawnHalfWidth = 1.0f;
    /// Where each team's heroes may stand along x: each reaches a little further behind its own side.
    static constexpr float RangeX[2][2] = {{-10.5f, 10.0f}, {-10.0f, 10.5f}};

    /// Seconds left to the respawn, on the fallen hero's own client, and its countdown label.
    float timeHoiSinh = 0;
    Ref<TextMesh> _timeHoiSinhTxt;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void StreamState(StateStream& stream) override;

    const std::string& DisplayName() const { return name_; }
    /// The most one hit of this hero can take.
    int HitCap() const { return hitCap_; }
    static Vector3 SpawnPoint(int team);

    /// On the attacker's owner's client: sends a hit of this hero on `victim` to every copy of the victim.
    bool get_HitPlayerPVP(int damage, PlayerArena& victim);
    /// The owner sets its team (the one the master client gave) and name on every copy.
    void SetTeam(int teamNew);
    void ShowEmo(int indexEmo);
    /// The owner's change of one item (ArenaLoadout's codes), on every copy.
    void ChangeWeapon(int type, int index);
    /// A team zone's shelter, switched by the zones on every client.
    void ChangeMortal(bool _isMotal);
    /// The stick: a fallen hero, or one whose match has ended, does not move.
    void OnMoveJoy(Vector2 _vec);
    /// The owner's presses of the second and third skill, relayed to every copy.
    void OnclickSkill2();
    void OnclickSkill3();

    /// The player's own buttons show this hero's loadout: its weapon's skills, the gun button dimmed while it holds
    /// the start loadout.
    void RefreshControls();

    // --- the kill combo, counted on the killer's own client ---------------------------------------------------------
    /// Kills in the current run, each within ComboSeconds of the one before.
    static constexpr int ComboStart = 0;
    static constexpr int ComboStep = 1;
    static constexpr float ComboSeconds = 8.0f;
    int comboTimes = ComboStart;
    /// One more kill: the run goes on, its window opens afresh.
    void CountCombo();
    /// The window ran out: the next kill starts a new run.
    void EndCombo();

    // --- the arena's own forms of the offline hero's refills ---------------------------------------------------------
    /// The health button: the button's sound only; no potion is spent and nobody is healed.
    void OnclickBuffHealth();
    /// A level-up here sets the same health for everyone: the arena's base and the skin's share.
    void LevelUp();
    /// The burn's ticks name this attacker, which no hero's view can have: a burn credits nobody.
    static constexpr int BurnAttacker = 0;

    // --- what the arena's numbers are made of --------------------------------------------------------------------
    /// The whole of them, from the arena tables at their fixed column: full health.
    void SetDataPlayer() override;
    /// A new weapon or gun: the damages, the magazine; the health stays.
    void SetDataWeapon();
    /// A new skin: its health and bonus, at full health; the damages wait for the next weapon or gun.
    void SetDataSkin();
    /// Builds the weapon and gun skeletons again for the loadout, and dresses them in the skin.
    void SetskeletonDataArena();

    // --- strikes of this hero's shots, pieces and blasts ----------------------------------------------------------
    SceneObject* StrikesFor() override;
    bool StrikeHero(SceneObject& touched, int damage) override;
    void StrikeHeroesNear(float x, float reach, int side, int damage) override;

    // --- remote calls ------------------------------------------------------------------------------------------------
    void getHit_Enemy(int damage, int attacker, float randomDamage, int randomNga, int hitNumber, const RpcInfo& info);
    void SetTeamCurrent(int teamnew, const RpcInfo& info);
    void SetArenaName(std::string _name, int _team, const RpcInfo& info);
    void ShowNetEmo(int indexEmo, const RpcInfo& info);
    void RefreshData(int _team, float health, const RpcInfo& info);
    void FixWeapon(int type, int index, const RpcInfo& info);
    void OnclickSkill2Rpc(bool _isGun, const RpcInfo& info);
    void OnclickSkill3Rpc(bool _isGun, const RpcInfo& info);

protected:
    /// False for a twin.
    bool listed_ = true;

    void HitEnemyBefore(float distanceCanAttack, int way, int damage, bool isSkill) override;
    void HitEnemyAfter(float distanceCanAttack, int way, int damage, bool isSkill) override;
    void HitEnemyGun(float distanceCanAttack, int damage) override;
    Loadout ItemLevels() const override;
    /// The arena's strikes are the same for every player: no talent strengthens them.
    int StrikeTalentLevel() const override { return 0; }
    /// Every arena hero starts with the arena's own loadout, whatever its spawn says.
    void ReadSpawnData() override;
    void LoseLevel() override;
    void KnockDownFromHit() override;
    void BurnTick(float divisor, int resistTalent) override;

private:
    void TakeHit(int damage, float randomDamage, int randomNga, int attacker);
    /// A strike on the heroes of the other team within `reach` of `x` on `side` (1 right, -1 left, 0 both).
    void StrikeAlong(float x, float reach, int side, int damage);
    /// Applies one change on this copy; false for an item the arena does not know.
    bool ApplyChange(int type, int index);
    /// The loadout the owner streams, on a copy that missed changes.
    void TakeLoadout(int weapon, int gun, int skin, int changes);
    /// The owner's skill buttons for weapon `weapon`.
    void ShowSkillsOf(int weapon);
    /// Back to the starting loadout, at a respawn.
    void StartLoadout();
    void TakeStats(const ArenaLoadout::Stats& stats, bool health);
    void Fall();
    void Respawn();
    /// Back to life with full health, in the next life.
    void Revive();

    static inline std::vector<PlayerArena*> all_;
    static inline std::vector<PlayerArena*> every_;
    std::string name_;
    int hitCap_ = 1;
    /// The weapon and gun the skeletons were built for.
    int builtWp_ = -1;
    int builtGun_ = -1;
    int nextHit_ = 0;
    /// The last hit number taken from each attacker.
    std::unordered_map<int, int> lastHitOf_;
    float respawnAt_ = -1;
};

} // namespace bg
