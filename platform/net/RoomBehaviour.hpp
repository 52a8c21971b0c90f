#pragma once

#include "net/RoomCallbacks.hpp"
#include "net/RoomClient.hpp"
#include "object/Component.hpp"

namespace bg {

/// A scene component that hears the room client's callbacks while it is enabled. A class that overrides OnEnable
/// or OnDisable calls these too.
class RoomBehaviour : public Component, public RoomCallbacks {
public:
    void OnEnable() override { RoomClient::Instance().AddCallbackTarget(*this); }
    void OnDisable() override { RoomClient::Instance().RemoveCallbackTarget(*this); }
};

} // namespace bg
