#pragma once

#include "net/NetValue.hpp"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bg {

/// The room service's protocol number: a client and a server of different numbers do not talk.
inline constexpr std::uint16_t RoomProtocolVersion = 1;

/// View ids come in blocks, one per player of a room, so an id tells its owner: player n owns n * ViewsPerActor
/// to (n + 1) * ViewsPerActor - 1. Block 0 belongs to the room (the scene's own views and room objects), and the
/// room's master client acts for it.
inline constexpr int ViewsPerActor = 1000;
constexpr int OwnerOfViewBlock(int viewId) {
    return viewId / ViewsPerActor;
}

/// One player of a room as the service knows it.
struct PlayerInfo {
    int actor = 0;
    std::string nickname;
    NetProperties properties;
};

/// One room of the lobby's list.
struct RoomListing {
    std::string name;
    int players = 0;
    int maxPlayers = 0;
    bool open = true;
    /// The properties the room lists in the lobby.
    NetProperties properties;
};

/// How a room is made.
struct RoomOptions {
    /// 0: as many as the server allows.
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    NetProperties customRoomProperties;
    /// The keys of customRoomProperties the lobby's list shows.
    std::vector<std::string> customRoomPropertiesForLobby;
    /// Room property keys that only the master client may write.
    std::vector<std::string> masterOnlyProperties;
    /// The server closes the room the moment it fills: a match of a fixed size takes nobody in later, even into
    /// a place a leaver freed.
    bool closeWhenFull = false;
};

/// A room operation the server can refuse.
enum class RoomOperation : std::uint8_t { CreateRoom, JoinRoom, JoinRandomRoom, SetProperties };

/// One view's values in a received stream tick. Reads the received bytes in place.
class StreamValues {
public:
    StreamValues() = default;
    StreamValues(const std::uint8_t* kinds, const std::uint8_t* words, std::size_t count)
        : kinds_(kinds), words_(words), count_(count) {}
    std::size_t Count() const { return count_; }
    StreamKind Kind(std::size_t i) const { return static_cast<StreamKind>(kinds_[i]); }
    std::uint32_t Word(std::size_t i) const {
        std::uint32_t word;
        std::memcpy(&word, words_ + i * sizeof word, sizeof word);
        return word;
    }

private:
    const std::uint8_t* kinds_ = nullptr;
    const std::uint8_t* words_ = nullptr;
    std::size_t count_ = 0;
};

/// What a server message says, read whole; a message that fails the verifier or carries a value the engine
/// refuses reads as nothing.
namespace ServerEvents {
struct Welcome {
    std::uint16_t protocol = 0;
    double serverTime = 0;
};
struct Refused {
    std::string reason;
};
struct LobbyJoined {};
struct RoomList {
    std::vector<RoomListing> rooms;
};
struct Failed {
    RoomOperation operation = RoomOperation::CreateRoom;
    std::string reason;
};
struct Redirect {
    std::string host;
    std::uint16_t port = 0;
};
struct RoomJoined {
    std::string name;
    int actor = 0;
    int master = 0;
    bool created = false;
    int maxPlayers = 0;
    bool open = true;
    bool visible = true;
    std::vector<PlayerInfo> players;
    NetProperties properties;
    std::vector<std::string> masterKeys;
};
struct LeftRoom {};
struct PlayerJoined {
    PlayerInfo player;
};
struct PlayerLeft {
    int actor = 0;
};
struct MasterChanged {
    int actor = 0;
};
/// An empty value is a removed key.
struct PropertiesChanged {
    int actor = 0;
    NetProperties properties;
};
struct TimeReply {
    double clientTime = 0;
    double serverTime = 0;
};
// Passed on from another client (or, for the objects of a player who left, from the server in its name).
struct Rpc {
    int sender = 0;
    int viewId = 0;
    std::string method;
    NetValues args;
};
struct Spawn {
    int sender = 0;
    std::string templateName;
    std::vector<int> viewIds;
    Vector3 position;
    float rotation = 0;
    int group = 0;
    NetValues data;
};
struct Despawn {
    int sender = 0;
    int viewId = 0;
};
struct CustomEvent {
    int sender = 0;
    int code = 0;
    NetValues content;
};
struct PickedUp {
    int sender = 0;
    int viewId = 0;
};
/// One sender's stream tick, read in place from the received bytes.
class Streams {
public:
    Streams() = default;
    /// `views`: the verified message's list of view states (the decoder's business).
    Streams(int sender_, const void* views) : sender(sender_), views_(views) {}
    int sender = 0;
    std::size_t Count() const;
    int ViewId(std::size_t i) const;
    StreamValues Values(std::size_t i) const;

private:
    const void* views_ = nullptr;
};
} // namespace ServerEvents

using ServerEvent =
    std::variant<ServerEvents::Welcome, ServerEvents::Refused, ServerEvents::LobbyJoined, ServerEvents::RoomList,
                 ServerEvents::Failed, ServerEvents::Redirect, ServerEvents::RoomJoined, ServerEvents::LeftRoom,
                 ServerEvents::PlayerJoined, ServerEvents::PlayerLeft, ServerEvents::MasterChanged,
                 ServerEvents::PropertiesChanged, ServerEvents::TimeReply, ServerEvents::Rpc, ServerEvents::Spawn,
                 ServerEvents::Despawn, ServerEvents::CustomEvent, ServerEvents::PickedUp, ServerEvents::Streams>;

/// Reads one server message. Nothing when any byte of it fails the verifier or a value in it is refused (a text
/// past its cap, a float that is not finite). A Streams event points into `bytes`.
std::optional<ServerEvent> DecodeServerMessage(std::span<const std::uint8_t> bytes);

/// Writes client messages. Each call's bytes stay valid until the next call.
class ClientMessageWriter {
public:
    ClientMessageWriter();
    ~ClientMessageWriter();
    ClientMessageWriter(const ClientMessageWriter&) = delete;
    ClientMessageWriter& operator=(const ClientMessageWriter&) = delete;

    using Bytes = std::span<const std::uint8_t>;
    Bytes Hello(std::string_view gameVersion, std::string_view nickname, std::uint16_t protocol = RoomProtocolVersion);
    Bytes JoinLobby();
    Bytes LeaveLobby();
    Bytes CreateRoom(std::string_view name, const RoomOptions& options, bool joinExisting);
    Bytes JoinRoom(std::string_view name);
    Bytes JoinRandomRoom();
    Bytes LeaveRoom();
    /// Actor 0 is the room. With `expected`, the server makes the change only while those keys hold those values.
    Bytes SetProperties(int actor, const NetProperties& changes, const NetProperties* expected = nullptr);
    Bytes SetMaster(int actor);
    Bytes SetRoomState(bool open, bool visible);
    Bytes Instantiate(std::string_view templateName, std::span<const int> viewIds, Vector3 position, float rotation,
                      int group, const NetValues& data);
    Bytes Destroy(int viewId);
    Bytes Rpc(int viewId, std::string_view method, RpcTarget target, int targetActor, const NetValues& args);
    Bytes RaiseEvent(int code, RpcTarget target, int targetActor, const NetValues& content);
    Bytes Pickup(int viewId);
    Bytes TimeRequest(double clientTime);

    /// A stream tick: BeginStreams, one AddViewState per view, FinishStreams. Allocates nothing once warm.
    void BeginStreams();
    void AddViewState(int viewId, std::span<const StreamKind> kinds, std::span<const std::uint32_t> words);
    Bytes FinishStreams();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace bg
