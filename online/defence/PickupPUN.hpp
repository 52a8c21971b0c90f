#pragma once

#include "platform/object/Component.hpp"

namespace bg {

class CoinDrop;
class NetworkView;
class SceneObject;
struct RpcInfo;

/// The network layer of the co-op match's damage and defence boosts, objects of the room beside the single-player
/// pickup whose rules they keep. The master client alone decides who takes a boost: at its copy's first touch by a
/// hero it names that hero to every client (TakenRpc), and each client, the master too, gives that hero's copy
/// the boost and takes its own copy of the pickup away. Another client's touch takes nothing.
class PickupPUN final : public Component {
public:
    void Awake() override;

    void TakenRpc(int heroViewId, const RpcInfo& info);
    bool IsTaken() const { return taken_; }

private:
    /// The touch of `hero` on this client: true when it takes the boost here at once (outside a room).
    bool Touched(SceneObject& hero);

    CoinDrop* drop_ = nullptr;
    NetworkView* view_ = nullptr;
    bool told_ = false;
    bool taken_ = false;
};

} // namespace bg
