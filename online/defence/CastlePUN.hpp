#pragma once

#include "level/TowerLink.hpp"
#include "platform/object/Component.hpp"

namespace bg {

class MyTowerController;
class NetworkView;
struct RpcInfo;

/// The network layer of the co-op match's castle, beside the defence tower whose rules it keeps. The master
/// client's copies of the enemies alone strike it: the master counts each blow, shares the castle's hit points
/// (HealthRpc), and at its fall has the match director tell every client the wave it fell in, so every client
/// shows the same loss.
///
/// Levels: the castle's upgrade panel opens while the match is played. Any player may buy the castle's next
/// level, but the master client alone decides a purchase, as for the turrets: it pays from the match's diamonds
/// and gives every client the new level, which heals the castle to its new maximum and opens its turret slots.
class CastlePUN final : public Component, public TowerLink {
public:
    void Awake() override;
    void OnDestroy() override;

    bool Decides() const override;
    void SendHealth(float health) override;
    void SendFall() override;
    void HealthRpc(float health, const RpcInfo& info);

    /// The castle's button and the panel's close button.
    void OnClickOpen();
    void OnClickClose();
    /// The panel's castle button, on the clicking client: asks the master client for the level after the one shown.
    void OnClickUpgradeCastle();
    /// The master client's decision on a purchase of the level after `shownLevel`.
    void UpgradeCastleRequest(int shownLevel, const RpcInfo& info);
    /// Every client takes the bought level.
    void UpgradeCastleSuccessful(int level, const RpcInfo& info);

    MyTowerController* Tower() const { return tower_; }

private:
    MyTowerController* tower_ = nullptr;
    NetworkView* view_ = nullptr;
    /// The last level this client sold as the master.
    int sold_ = 0;
};

} // namespace bg
