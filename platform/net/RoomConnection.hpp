#pragma once

#include "net/NetHost.hpp"
#include "net/NetValue.hpp"
#include "net/RoomCallbacks.hpp"
#include "net/RoomMessages.hpp"

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// A player of the room this client is in.
struct RoomPlayer {
    int actorNumber = 0;
    std::string nickName;
    NetProperties customProperties;
    bool isLocal = false;
};

/// The room this client is in.
struct RoomState {
    std::string name;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    NetProperties customProperties;
    std::vector<std::string> masterOnlyProperties;
    /// In the order they joined.
    std::vector<RoomPlayer> players;
    int masterActor = 0;
};

/// Where a client stands with the room service.
enum class ClientState {
    Disconnected,
    Connecting,
    /// Connected, waiting for the server's welcome.
    Authenticating,
    ConnectedToMaster,
    JoiningLobby,
    JoinedLobby,
    Joining,
    Joined,
    Leaving,
    Disconnecting,
};
const char* ClientStateName(ClientState state);

/// One connection to the room service, without any scene: the state machine, the room as the server describes it,
/// and the messages. Polled by its owner on its thread; callbacks and the traffic hooks run inside Poll.
/// RoomClient builds the game's networked objects on it; benchmarks and tests drive it bare.
class RoomConnection {
public:
    RoomConnection();
    virtual ~RoomConnection();
    RoomConnection(const RoomConnection&) = delete;
    RoomConnection& operator=(const RoomConnection&) = delete;

    // --- connection ---
    /// Starts connecting to a server with this game version; OnConnectedToMaster follows, or OnConnectionFail and
    /// OnDisconnected. False (nothing started) while already connected or connecting.
    bool Connect(const std::string& host, std::uint16_t port, std::string gameVersion);
    void Disconnect();
    ClientState State() const { return state_; }
    const char* StateName() const { return ClientStateName(state_); }
    /// Welcomed by a server and not on the way out.
    bool IsConnectedAndReady() const;
    bool InLobby() const { return state_ == ClientState::JoinedLobby; }
    bool InRoom() const { return state_ == ClientState::Joined; }
    /// Why the last connection ended, in words: the server's reason for a refusal.
    const std::string& DisconnectReason() const { return disconnectReason_; }
    /// Sent at the next connect; changes nothing for a room already joined.
    void SetNickName(std::string nickName) { nickName_ = std::move(nickName); }
    const std::string& NickName() const { return nickName_; }

    // --- lobby and rooms ---
    bool JoinLobby();
    bool LeaveLobby();
    const std::vector<RoomListing>& RoomList() const { return roomList_; }
    bool CreateRoom(const std::string& name, const RoomOptions& options = {});
    bool JoinRoom(const std::string& name);
    bool JoinRandomRoom();
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options = {});
    bool LeaveRoom();
    /// The room joined, or null.
    const RoomState* Room() const { return InRoom() ? &room_ : nullptr; }

    // --- players ---
    const RoomPlayer* LocalPlayer() const;
    int LocalActor() const { return InRoom() ? localActor_ : 0; }
    /// Messages this connection has sent to the server and received from it, since it was made.
    std::uint64_t MessagesSent() const { return messagesSent_; }
    std::uint64_t MessagesReceived() const { return messagesReceived_; }
    const RoomPlayer* FindPlayer(int actorNumber) const;
    const std::vector<RoomPlayer>& PlayerList() const { return room_.players; }
    const RoomPlayer* MasterClient() const;
    bool IsMasterClient() const { return InRoom() && room_.masterActor == localActor_; }
    /// The player after `player` in join order, round to the first: who takes the master role when it is handed on.
    const RoomPlayer* NextPlayer(const RoomPlayer& player) const;
    /// Hands the master role to another player; only the master client may.
    bool SetMasterClient(const RoomPlayer& player);

    // --- properties ---
    /// Changes the local player's properties (an empty value removes a key); they change here at once, and every
    /// player of the room hears of it.
    bool SetLocalPlayerProperties(const NetProperties& changes);
    /// Changes the room's properties. With `expected`, only while those keys hold those values on the server
    /// (OnSetPropertiesFailed otherwise); without, they change here at once. A master-only key needs the master.
    bool SetRoomProperties(const NetProperties& changes, const NetProperties* expected = nullptr);
    /// Whether the room still takes players, and whether lobbies list it: the master client's call.
    bool SetRoomOpen(bool open);
    bool SetRoomVisible(bool visible);

    // --- teams: a player property, two or more teams by number ---
    static constexpr std::string_view TeamKey = "team";
    bool SetLocalTeam(int team) { return SetLocalPlayerProperties({{std::string(TeamKey), team}}); }
    static std::optional<int> TeamOf(const RoomPlayer& player);
    std::vector<const RoomPlayer*> TeamPlayers(int team) const;

    /// The room service's clock, in seconds: the same on every client of a server, to a few milliseconds.
    double Time() const;

    // --- traffic ---
    bool SendRpc(int viewId, std::string_view method, RpcTarget target, int targetActor, const NetValues& args);
    /// To the others of the room by default; `code` from 0 to 255.
    bool RaiseEvent(int code, const NetValues& content, RpcTarget target = RpcTarget::Others, int targetActor = 0);
    bool SendInstantiate(std::string_view templateName, std::span<const int> viewIds, Vector3 position, float rotation,
                         int group, const NetValues& data);
    bool SendDestroy(int viewId);
    bool SendPickup(int viewId);
    /// A stream tick: BeginStreams, one AddViewState per view, then SendStreams.
    void BeginStreams();
    void AddViewState(int viewId, std::span<const StreamKind> kinds, std::span<const std::uint32_t> words);
    void SendStreams();

    /// While false, what arrives is kept (the connection stays up) and handled once it is true again: for a scene
    /// load, so that nothing reaches a scene half made.
    void SetMessageQueueRunning(bool running) { messagesRunning_ = running; }
    bool IsMessageQueueRunning() const { return messagesRunning_; }

    /// Handles what has arrived and sends what is due. Call it often: every frame.
    void Poll();

    /// Callback receivers, told in the order they were added; a receiver removes itself before it goes.
    void AddCallbackTarget(RoomCallbacks& target);
    void RemoveCallbackTarget(RoomCallbacks& target);

protected:
    // Traffic the server passed on, for what builds objects on the connection.
    virtual void OnRpc(const ServerEvents::Rpc& /*rpc*/) {}
    virtual void OnStreams(const ServerEvents::Streams& /*streams*/) {}
    virtual void OnSpawn(const ServerEvents::Spawn& /*spawn*/) {}
    virtual void OnDespawn(const ServerEvents::Despawn& /*despawn*/) {}
    virtual void OnPickedUp(const ServerEvents::PickedUp& /*pickedUp*/) {}
    /// The room is left or lost: networked objects no longer have one.
    virtual void OnRoomGone() {}

    template <class Fn>
    void Tell(Fn&& call) {
        auto targets = targets_;
        for (RoomCallbacks* target : targets) {
            if (IsTarget(target)) call(*target);
        }
    }

private:
    bool IsTarget(const RoomCallbacks* target) const;
    bool Send(std::span<const std::uint8_t> bytes, NetChannel channel = NetChannel::Reliable);
    bool SendRoomRequest(std::span<const std::uint8_t> bytes);
    void HandleNetEvent(const NetEvent& event);
    void Handle(std::span<const std::uint8_t> bytes);
    void Apply(ServerEvent& event);
    void ApplyJoined(ServerEvents::RoomJoined& joined);
    void ApplyProperties(ServerEvents::PropertiesChanged& changed);
    void Lost(DisconnectCause cause, bool wasUp);
    void LeaveRoomState();
    void FollowRedirect(const ServerEvents::Redirect& redirect);
    RoomPlayer* FindPlayerMutable(int actorNumber);
    double LocalSeconds() const;

    std::unique_ptr<NetHost> host_;
    /// A host whose connection ended inside this poll: freed once the poll is done with it.
    std::unique_ptr<NetHost> retired_;
    NetPeerId peer_ = -1;
    ClientMessageWriter writer_;
    ClientState state_ = ClientState::Disconnected;
    std::string gameVersion_;
    std::string nickName_;
    std::string disconnectReason_;
    std::vector<RoomListing> roomList_;
    RoomState room_;
    int localActor_ = 0;
    std::uint64_t messagesSent_ = 0;
    std::uint64_t messagesReceived_ = 0;
    /// The room request sent last, sent again to the server a redirect names.
    std::vector<std::uint8_t> roomRequest_;
    bool redirecting_ = false;
    bool wasInLobby_ = false;
    std::vector<RoomCallbacks*> targets_;
    bool messagesRunning_ = true;
    std::deque<std::vector<std::uint8_t>> held_;
    std::chrono::steady_clock::time_point epoch_;
    double helloSent_ = 0;
    double clockOffset_ = 0;
    double bestRoundTrip_ = 1e9;
    double nextTimeRequest_ = 0;
};

} // namespace bg
