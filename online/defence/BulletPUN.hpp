#pragma once

#include "level/TurretLink.hpp"
#include "platform/object/Component.hpp"

namespace bg {

class BulletDefense;
class NetworkView;
struct RpcInfo;

/// The network layer of a turret's bullet in the co-op match, beside the bullet itself. Every client holds a copy
/// of the shot under the view id the turret's call carried; the master client alone resolves its contacts and
/// names each hit enemy by its view id: NormalRpc (the plain bullet's one hit, after which it goes), BuffaloRpc (a
/// push bullet's hit and push; it flies on) and CannonRpc (the shell's burst, once, as in single-player).
class BulletPUN final : public Component, public BulletLink {
public:
    void Awake() override;
    void Start() override;

    bool Decides() const override;
    void SendHit(SceneObject* enemy) override;
    void NormalRpc(int viewID, const RpcInfo& info);
    void BuffaloRpc(int viewID, const RpcInfo& info);
    void CannonRpc(const RpcInfo& info);

private:
    void Strike(int viewID, const RpcInfo& info, const char* call);

    BulletDefense* bullet_ = nullptr;
    NetworkView* view_ = nullptr;
};

} // namespace bg
