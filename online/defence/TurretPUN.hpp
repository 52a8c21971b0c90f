#pragma once

#include "level/TurretLink.hpp"
#include "platform/object/Component.hpp"

#include <string>

namespace bg {

class DefenceTurret;
class NetworkView;
struct RpcInfo;

/// The network layer of a turret or the gate in the co-op match, beside the turret itself, whose rules it uses.
///
/// Shots: the master client alone decides what a turret shoots and when, and sends it; every client, the master
/// too, then makes it on its own copies: the frost (SlowEnemy), the beam (Attack) and the lightning (CreateBullet
/// with an enemy's view id) name the enemy by its view id; the basic turret's bullet (CreateBullet) and the
/// cannon's shell (SetWayBullet) carry a fresh view id that every copy of the shot takes.
///
/// Levels: any player may buy a turret's next level, but the master client alone decides a purchase: it holds the
/// match's diamond count, pays from it, and gives every client the new level and the new count. Two players who
/// buy the same level at once pay for it once, and an upgrade never meets a diamond pickup halfway.
class TurretPUN final : public Component, public TurretLink {
public:
    void Awake() override;
    void OnDestroy() override;

    /// The upgrade button, on the clicking client: asks the master client for the level after the one shown.
    void OnclickUpgrade();
    /// The master client's decision on a purchase of the level after `shownLevel`.
    void UpgradeRequest(int shownLevel, const RpcInfo& info);
    /// Every client takes the bought level.
    void UpgradeSuccessful(int level, const RpcInfo& info);

    bool Decides() const override;
    void SendHit(SceneObject& enemy) override;
    void SendShot(Vector3 aim, float angle) override;
    /// The master's effect on the enemy of view `viewId`, and its shot with the shot's view id.
    void HitRpc(int viewId, const RpcInfo& info);
    void ShotRpc(Vector3 aim, float angle, int viewId, const RpcInfo& info);

private:
    DefenceTurret* turret_ = nullptr;
    NetworkView* view_ = nullptr;
    /// The names of the turret kind's two calls.
    std::string hitCall_;
    std::string shotCall_;
    /// The last level this client sold as the master.
    int sold_ = 0;
};

} // namespace bg
