#pragma once

#include "platform/net/RoomBehaviour.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"
#include "platform/tween/Tween.hpp"

#include <array>

namespace bg {

class ClippedSprite;
class ComBoController;
class EnemyPUN;
class TextMesh;
class NetworkView;
class PlayerPUN;
class SceneObject;
struct RpcInfo;

/// The online co-op match director: it spawns the local player's networked hero, passes the co-op controls on to
/// that hero, and holds the match's one diamond count, which the master client decides and shares. Its object
/// carries a network view with a scene id, so every client has it under the same id.
///
/// Waves: the master client alone runs the two spawners, as the offline defence's sides do: enemies come from the
/// left and the right from one quota a wave, the right side opens the next wave once every enemy is dead, and every
/// few waves both sides rest. It makes each enemy an object of the room and gives every client its wave's stats
/// (SetEnemyProperties) and the wave number (SetWaveToText). When the master leaves, the new master's spawners go
/// on from its own copies of the wave: the wave's enemies already out stay out, none is sent twice, and the next
/// wave opens when they are dead.
///
/// Kills: every client counts each enemy's death once; the master alone rolls its drop, and a medal or a diamond is
/// made on every client under the view id the master gives it.
class DefensePUN final : public RoomBehaviour {
public:
    /// The director of the loaded co-op scene, or null.
    static inline DefensePUN* instance = nullptr;
    /// Set by the lobby's match start: the next match scene spawns this player's hero a moment after it opens (the
    /// command line and the tests spawn it themselves).
    static inline bool spawnOnStart = false;

    /// The local player's hero, once spawned.
    Ref<PlayerPUN> localHero;
    /// The match is under way: the first confirmation of a loaded player has arrived.
    bool isPlaying = false;
    /// The match has been lost here: by this client's hero, or by the castle for everyone.
    bool checkLose = false;
    /// The match has been won: the master has seen the last wave cleared and told every client.
    bool checkWin = false;
    /// The wave's enemies sent so far (both sides), the wave (shown as countWave + 1) and its quota; the spawners
    /// run while isWaveEnded is set.
    int countEnemyOfTurn = 0;
    int countWave = 0;
    int maxWave = 0;
    bool isWaveEnded = true;
    /// Confirmations of loaded players heard.
    int loadedPlayers = 0;
    /// The match's kills, counted on every client.
    int kills = 0;
    /// The wave the castle fell in, as the master told it; -1 while it stands.
    int lostWave = -1;
    /// The last wave, cleared, as the master told it; -1 until then.
    int wonWave = -1;
    /// Medals and diamonds made here on the master's word.
    int medalsDropped = 0;
    int diamondsDropped = 0;
    /// Damage and defence pickups this client made as the master.
    int pickupsDropped = 0;
    /// The captions, when the scene has them: the match's, the wave's and the diamonds'.
    Ref<TextMesh> txtStage;
    Ref<TextMesh> txtWave;
    Ref<TextMesh> txtDiamond;
    /// Where the background is made, when the scene has the place.
    Ref<SceneObject> pointInstanceBG;
    /// The co-op controls, when the scene has them: hidden until the local hero is in, then bound to it.
    Ref<SceneObject> goJoystickUI;
    Ref<SceneObject> btnGunUI;
    Ref<SceneObject> btnAttackUI;
    Ref<SceneObject> btnJumpUI;
    Ref<SceneObject> btnSkillUI;
    Ref<SceneObject> btnHpUI;
    /// The three skill buttons, and the stick's light, which the local hero drives.
    std::array<Ref<SceneObject>, 3> skillPlayer;
    Ref<SceneObject> lightThumb;
    /// The hit counter the local hero shows its combos on.
    Ref<ComBoController> comboController;
    /// The health button: its cooldown, its seconds and its overlay.
    Tween healthTween;
    int timeCoutHealth = 0;
    bool canBuffHealth = true;
    Ref<TextMesh> txtTimeClipHealth;
    Ref<ClippedSprite> _healthClip;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Tells every client this one has the match loaded: the first confirmation starts the match on each, and the
    /// master's spawners. Done at the start when the scene opens inside a room, otherwise by whoever joins later.
    void ConfirmLoaded();
    /// Counts a loaded player. On the master, a player whose confirmation comes after the match has begun is told
    /// the wave and given every enemy already out, which it would otherwise neither show, fight nor count.
    void ConfirmLoadedPlayer(const RpcInfo& info);
    void OnMasterClientSwitched(const RoomPlayer& newMaster) override;

    // The wave engine, on the master client.
    void SpawnEnemiesFromLeft();
    void SpawnEnemiesFromRight();
    void SpawnWaveDefense(bool right);
    void EndCheckWave();
    void MaxWaveCalculate();
    void SetWave();
    /// Every client: the enemy of view `viewId` is in the match with the stats of this client's wave.
    void SetEnemyProperties(int viewId, const RpcInfo& info);
    void SetWaveToText(int wave, const RpcInfo& info);
    /// An enemy's death, on every client: counted here; on the master, its drop.
    void OnDeath(EnemyPUN& enemy, Vector3 at);
    void DropMedal(Vector3 at, int viewId, const RpcInfo& info);
    void DropDiamond(Vector3 at, int viewId, const RpcInfo& info);
    /// The master's damage or defence pickup, an object of the room.
    void DropDamage(Vector3 at);
    void DropDefense(Vector3 at);

    /// The last wave has been cleared: the master tells every client, and each shows the match's win.
    void WinRpc(int wave, const RpcInfo& info);
    /// The match is won here: the victory dialog with the match's kills.
    void Win();

    /// The castle has fallen: the master tells every client the wave it fell in.
    void CastleFell();
    void LoseRpc(int wave, const RpcInfo& info);

    /// Spawns the local player's hero on every client at `at`.
    PlayerPUN* SpawnPlayer(Vector3 at);

    // The co-op controls: each reaches the local hero, if there is one.
    void OnPlayerAttack();
    void OnPlayerGun();
    void OnPlayerGun6();
    void OnPlayerJump();
    void OnPlayerSkill1();
    void OnPlayerSkill2();
    void OnPlayerSkill3();
    void OnPlayerJoyMove(Vector2 value);
    void OnPlayerStopMove();
    void OnPlayerSpecial();
    /// The health button: a potion for the local hero, then the cooldown; nothing while it runs or with no hero.
    void OnClickHealth();
    int HealthClip() const { return timeCoutHealth; }
    void SetHealthClip(int seconds);
    void CompleteHealthBuff();

    /// The master client's new diamond total, given to every client (this one through its own copy of the call).
    void SetDiamond(int total);
    void SetDiamondRpc(int total, const RpcInfo& info);

    /// A hero of this client has fallen: the match ends here.
    void Lose();

private:
    void StartSpawners();
    void CatchUp(int actor);
    void SpawnOwnHero();
    void DropPickup(std::string_view pickup, Vector3 at);
    void ShowWave();
    void ShowDiamonds();
    void InstanceBackground();
    void StopSpawners();
    bool Master() const;
    void ShowControls(bool shown);
    void BindControls(PlayerPUN& hero);

    NetworkView* view_ = nullptr;
    /// The first heal of the match comes back sooner.
    bool healTweened_ = false;
};

} // namespace bg
