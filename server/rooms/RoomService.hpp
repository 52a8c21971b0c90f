#pragma once

#include "platform/net/NetHost.hpp"
#include "platform/net/WireValues.hpp"
#include "server/rooms/PeerGuard.hpp"
#include "server/rooms/Room.hpp"
#include "server/rooms/RoomDirectory.hpp"
#include "server/rooms/RoomServer.hpp"
#include "server/rooms/ServerMessageWriter.hpp"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bg::rooms {

/// The room server's state and rules: every room's players, master client, properties and the owner of every
/// view id, against which each message's sender is checked before it is relayed.
class RoomService {
public:
    RoomService(const RoomServerOptions& options, std::unique_ptr<NetHost> host,
                std::unique_ptr<RoomDirectory> directory);

    std::uint16_t Port() const { return host_->Port(); }
    void Serve(std::uint32_t timeoutMs);
    void Close();

private:
    struct Peer {
        bool connected = false;
        bool greeted = false;
        bool inLobby = false;
        std::string nickname;
        std::string room; // empty: in no room
        int actor = 0;
        PeerGuard guard;
    };

    double Now() const;
    void Handle(const NetEvent& event);
    void Receive(NetPeerId id, NetChannel channel, std::span<const std::uint8_t> bytes);
    /// Drops a message the server will not act on: a strike, logged for the peer's first one only.
    void Refuse(NetPeerId id, const std::string& why);

    // --- what each message asks ---
    void Hello(NetPeerId id, const wire::Hello& hello);
    void JoinLobby(NetPeerId id);
    void CreateRoom(NetPeerId id, const wire::CreateRoom& request);
    void JoinRoom(NetPeerId id, const std::string& name);
    void JoinRandomRoom(NetPeerId id);
    void LeaveRoom(NetPeerId id, bool sayLeft);
    void SetProperties(NetPeerId id, const wire::SetProperties& request);
    void SetMaster(NetPeerId id, int actor);
    void SetRoomState(NetPeerId id, bool open, bool visible);
    void Instantiate(NetPeerId id, const wire::Instantiate& request, std::span<const std::uint8_t> bytes);
    void Destroy(NetPeerId id, int viewId, std::span<const std::uint8_t> bytes);
    void Rpc(NetPeerId id, const wire::Rpc& request, std::span<const std::uint8_t> bytes);
    void Streams(NetPeerId id, const wire::Streams& request, std::span<const std::uint8_t> bytes);
    void RaiseEvent(NetPeerId id, const wire::RaiseEvent& request, std::span<const std::uint8_t> bytes);
    void Pickup(NetPeerId id, int viewId, std::span<const std::uint8_t> bytes);
    /// A call or an event: checked, then passed on to its target group.
    void PassOn(NetPeerId id, std::string_view what, wire::Target target, int targetActor,
                const wire::ValueList* values, std::span<const std::uint8_t> bytes);

    // --- rooms ---
    Room* RoomOf(NetPeerId id);
    void Enter(NetPeerId id, Room& room, bool created);
    /// Takes the peer's player out of its room, as leaving or vanishing does.
    void RemoveMember(NetPeerId id);
    void ChangeMaster(Room& room, int actor);
    /// Where another process hosts `name`: tells the peer to go there. False when no process does.
    bool RedirectTo(NetPeerId id, const std::string& name);
    void Publish(const Room& room);
    void CloseRoom(const std::string& name);
    void SendRoomLists();

    // --- sending ---
    void Send(NetPeerId id, std::span<const std::uint8_t> bytes, NetChannel channel = NetChannel::Reliable);
    /// To the room's members, but `except`'s peer.
    void SendToRoom(const Room& room, std::span<const std::uint8_t> bytes, int except = 0,
                    NetChannel channel = NetChannel::Reliable);
    void SendTo(const Room& room, RpcTarget target, int targetActor, int sender, std::span<const std::uint8_t> bytes,
                NetChannel channel);
    void Say(const std::string& line) const;

    RoomServerOptions options_;
    std::unique_ptr<NetHost> host_;
    std::unique_ptr<RoomDirectory> directory_;
    ServerMessageWriter writer_;
    std::vector<Peer> peers_;
    std::map<std::string, Room, std::less<>> rooms_;
    std::vector<NetPeerId> recipients_;
    std::chrono::steady_clock::time_point start_;
    double nextRoomLists_ = 0;
    double nextRefresh_ = 0;
    bool roomListsDirty_ = false;
};

} // namespace bg::rooms
