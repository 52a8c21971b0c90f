#pragma once

#include "platform/net/RoomMessages.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bg::rooms {

struct Room;

/// Writes the server's messages. Each call's bytes stay valid until the next call.
class ServerMessageWriter {
public:
    ServerMessageWriter();
    ~ServerMessageWriter();
    ServerMessageWriter(const ServerMessageWriter&) = delete;
    ServerMessageWriter& operator=(const ServerMessageWriter&) = delete;

    using Bytes = std::span<const std::uint8_t>;
    Bytes Welcome(double serverTime);
    Bytes Refused(std::string_view reason);
    Bytes LobbyJoined();
    Bytes RoomList(std::span<const RoomListing* const> rooms);
    Bytes Failed(RoomOperation operation, std::string_view reason);
    Bytes Redirect(std::string_view host, std::uint16_t port);
    Bytes RoomJoined(const Room& room, int actor, bool created);
    Bytes LeftRoom();
    Bytes PlayerJoined(const PlayerInfo& player);
    Bytes PlayerLeft(int actor);
    Bytes MasterChanged(int actor);
    Bytes PropertiesChanged(int actor, const NetProperties& changes);
    /// A client's verified message, passed on in its sender's name.
    Bytes Relay(int sender, std::span<const std::uint8_t> message);
    /// The destroy of a view, in its owner's name: the objects of a player who has left.
    Bytes RelayDestroy(int owner, int viewId);
    Bytes TimeReply(double clientTime, double serverTime);

    /// One listing as the shared directory stores it, and back; nothing from bytes that fail the verifier.
    static std::vector<std::uint8_t> ListingBytes(const RoomListing& listing);
    static std::optional<RoomListing> ListingFromBytes(std::span<const std::uint8_t> bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace bg::rooms
