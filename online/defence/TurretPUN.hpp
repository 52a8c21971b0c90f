#pragma once

#include "platform/object/Component.hpp"

namespace bg {

class DefenceTurret;
class NetworkView;
struct RpcInfo;

/// The network layer of a turret or the gate in the co-op match, beside the turret itself, whose level rules it
/// uses. Any player may buy a turret's next level, but the master client alone decides a purchase: it holds the
/// match's diamond count, pays from it, and gives every client the new level and the new count. Two players who
/// buy the same level at once pay for it once, and an upgrade never meets a diamond pickup halfway.
class TurretPUN final : public Component {
public:
    void Awake() override;

    /// The upgrade button, on the clicking client: asks the master client for the level after the one shown.
    void OnclickUpgrade();
    /// The master client's decision on a purchase of the level after `shownLevel`.
    void UpgradeRequest(int shownLevel, const RpcInfo& info);
    /// Every client takes the bought level.
    void UpgradeSuccessful(int level, const RpcInfo& info);

private:
    DefenceTurret* turret_ = nullptr;
    NetworkView* view_ = nullptr;
};

} // namespace bg
