#pragma once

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
class PlayerArena final : public PlayerPUN {
public:
    /// Every arena hero of this client, copies included.
    static const std::vector<PlayerArena*>& All() { return all_; }
    static PlayerArena* Find(int viewId);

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

    /// A hit takes at most this many times the attacker's best base damage: the skills' multiples and a critical
    /// blow stay below it.
    static constexpr int HitCapFactor = 3;
    /// Seconds from death to the respawn, the first part lying down.
    static constexpr float RespawnDelay = 3.0f;
    static constexpr float EmoteSeconds = 2.0f;
    /// The spawn area of each team: its centre on x, and the half width.
    static constexpr float SpawnX[2] = {-6.0f, 6.0f};
    static constexpr float SpawnY = 1.0f;
    static constexpr float SpawnHalfWidth = 1.0f;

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

    // --- remote calls ------------------------------------------------------------------------------------------------
    void getHit_Enemy(int damage, int attacker, float randomDamage, int randomNga, int hitNumber, const RpcInfo& info);
    void SetTeamCurrent(int teamnew, const RpcInfo& info);
    void SetArenaName(std::string _name, int _team, const RpcInfo& info);
    void ShowNetEmo(int indexEmo, const RpcInfo& info);
    void RefreshData(int _team, float health, const RpcInfo& info);

protected:
    void HitEnemyBefore(float distanceCanAttack, int way, int damage, bool isSkill) override;
    void LoseLevel() override;
    void KnockDownFromHit() override;

private:
    void TakeHit(int damage, float randomDamage, int randomNga, int attacker);
    void Fall();
    void Respawn();
    /// Back to life with full health, in the next life.
    void Revive();

    static inline std::vector<PlayerArena*> all_;
    std::string name_;
    int hitCap_ = 0;
    int nextHit_ = 0;
    /// The last hit number taken from each attacker.
    std::unordered_map<int, int> lastHitOf_;
    float respawnAt_ = -1;
};

} // namespace bg
