#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"

namespace bg {

class NetworkView;
class PlayerPUN;
struct RpcInfo;

/// The online co-op match director, as far as the heroes and the shared diamonds need it: it spawns the local
/// player's networked hero, passes the co-op controls on to that hero, and holds the match's one diamond count,
/// which the master client decides and shares. Its object carries a network view with a scene id, so every client
/// has it under the same id.
class DefensePUN final : public Component {
public:
    /// The director of the loaded co-op scene, or null.
    static inline DefensePUN* instance = nullptr;

    /// The local player's hero, once spawned.
    Ref<PlayerPUN> localHero;
    /// The match is under way; Lose ends it on this client.
    bool isPlaying = true;

    void Awake() override;
    void OnDestroy() override;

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

    /// The master client's new diamond total, given to every client (this one through its own copy of the call).
    void SetDiamond(int total);
    void SetDiamondRpc(int total, const RpcInfo& info);

    /// A hero of this client has fallen: the match ends here.
    void Lose();

private:
    NetworkView* view_ = nullptr;
};

} // namespace bg
