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
class CastlePUN final : public Component, public TowerLink {
public:
    void Awake() override;
    void OnDestroy() override;

    bool Decides() const override;
    void SendHealth(float health) override;
    void SendFall() override;
    void HealthRpc(float health, const RpcInfo& info);

    MyTowerController* Tower() const { return tower_; }

private:
    MyTowerController* tower_ = nullptr;
    NetworkView* view_ = nullptr;
};

} // namespace bg
