#pragma once

#include "net/NetValue.hpp"

#include <string>

namespace bg {

struct RoomPlayer;

/// Why a connection to the room service ended.
enum class DisconnectCause {
    /// This client said goodbye.
    DisconnectByClient,
    /// The server closed (it is stopping or restarting).
    DisconnectByServer,
    /// The server stopped answering, or never answered.
    Timeout,
    /// The server would not have this client: another game version, a full server. The reason says which.
    Refused,
    /// The server ended the connection for messages it refused.
    Kicked,
    /// The server's address could not be resolved or no socket could be opened.
    CannotConnect,
};

/// What the room client tells the game. Every callback runs on the main thread, from the client's poll at the start
/// of a frame; each has an empty default, so a receiver overrides only those it handles.
class RoomCallbacks {
public:
    virtual ~RoomCallbacks() = default;

    virtual void OnConnectedToMaster() {}
    /// A connection that was being made, or was up, broke; OnDisconnected follows.
    virtual void OnConnectionFail(DisconnectCause /*cause*/) {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}

    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    /// The lobby's room list has changed: RoomClient::RoomList holds it.
    virtual void OnReceivedRoomListUpdate() {}

    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(const std::string& /*reason*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(const std::string& /*reason*/) {}
    virtual void OnRandomJoinFailed(const std::string& /*reason*/) {}
    virtual void OnLeftRoom() {}

    /// Another player has entered the room.
    virtual void OnPlayerConnected(const RoomPlayer& /*player*/) {}
    /// Another player has left the room; its networked objects go right after.
    virtual void OnPlayerDisconnected(const RoomPlayer& /*player*/) {}
    /// `changed` holds the changed keys; an empty value is a removed key.
    virtual void OnPlayerPropertiesChanged(const RoomPlayer& /*player*/, const NetProperties& /*changed*/) {}
    virtual void OnRoomPropertiesChanged(const NetProperties& /*changed*/) {}
    /// A conditional property change found the room changed first.
    virtual void OnSetPropertiesFailed(const std::string& /*reason*/) {}
    virtual void OnMasterClientSwitched(const RoomPlayer& /*newMaster*/) {}

    /// A custom event raised by `sender` (an actor number).
    virtual void OnEvent(int /*code*/, const NetValues& /*content*/, int /*sender*/) {}
};

} // namespace bg
