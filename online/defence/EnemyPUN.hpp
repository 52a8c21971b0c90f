#pragma once

#include "enemies/EnemyLink.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Event.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"

namespace bg {

class EnemyController;
class NetworkView;
struct RpcInfo;

/// The network layer of an enemy of the co-op match, beside the offline enemy, whose arithmetic it keeps: every
/// client plays its own copy of the enemy (its moves, attacks, damage taken and statuses), and only three things
/// travel. The master client's match director gives every copy the wave's stats (DefensePUN::SetEnemyProperties);
/// the master client chooses whom the enemy fights, the nearer of a hero and the castle, and tells the others when
/// the choice changes (ChangeTargetRpc); and the client whose copy takes the last of its hit points tells every
/// client, itself included, that the enemy has died (DeathRpc). Each copy dies once, whoever else saw the hit, and
/// the death raises EnemyKilled with where it fell, which the director's drop roll hears.
class EnemyPUN final : public Component, public EnemyLink {
public:
    Event<EnemyPUN&, Vector3> EnemyKilled;

    void Awake() override;
    void OnDestroy() override;

    EnemyController* Enemy() const { return enemy_; }
    NetworkView* View() const { return view_; }
    /// The match has given this copy its wave's stats (once).
    bool registered = false;

    void TargetStep() override;
    void SendDeath() override;
    /// The master takes the dead enemy out of the room, so that its view id is free again for the room.
    bool TakeAway() override;

    void ChangeTargetRpc(int viewId, const RpcInfo& info);
    void DeathRpc(const RpcInfo& info);

private:
    /// Dies here, once, and tells the director.
    void Die();

    EnemyController* enemy_ = nullptr;
    NetworkView* view_ = nullptr;
    /// The target this client last announced as the master; a new master starts with none, so it announces each
    /// enemy's target once in its first frame.
    Ref<SceneObject> targetTemp_;
    bool dead_ = false;
};

} // namespace bg
