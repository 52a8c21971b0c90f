/*
 * Builds the server's FlatBuffers messages, mostly in one buffer that is used again for each. A
 * method clears the builder, writes strings, vectors and inner tables first, then the body, and
 * Finish() wraps that in a ServerMessage. The bytes returned are a view into the builder, so they
 * must be sent or copied before the same writer makes its next message. The listing pair at the
 * end stands apart: it turns one room listing into bytes the caller owns, and back.
 */
#include "server/rooms/ServerMessageWriter.hpp"

#include "platform/net/WireValues.hpp"
#include "server/rooms/Room.hpp"

namespace bg::rooms {

// Holds the builder and the helpers that write the parts several messages share.
struct ServerMessageWriter::Impl {
    // 1024 is only the starting size; the builder grows when a message needs more.
    wire::Builder builder{1024};

    template <class Body>
    Bytes Finish(flatbuffers::Offset<Body> body) {
        // The union tag is taken from the type of the body, so tag and content cannot disagree.
        builder.Finish(wire::CreateServerMessage(builder, wire::EventTraits<Body>::enum_value, body.Union()));
        return {builder.GetBufferPointer(), builder.GetSize()};
    }
    flatbuffers::Offset<flatbuffers::String> String(std::string_view text) {
        return builder.CreateString(text.data(), text.size());
    }
    // Strings and properties come before the table, because FlatBuffers does not allow one object
    // to be started inside another. The same order holds throughout this file.
    flatbuffers::Offset<wire::PlayerInfo> Player(const PlayerInfo& player) {
        auto nickname = builder.CreateString(player.nickname);
        auto properties = wire::WriteProperties(builder, player.properties);
        return wire::CreatePlayerInfo(builder, player.actor, nickname, properties);
    }
    flatbuffers::Offset<wire::RoomListing> Listing(const RoomListing& listing) {
        auto name = builder.CreateString(listing.name);
        auto properties = wire::WriteProperties(builder, listing.properties);
        // Counts are narrowed to one byte, so they must stay within 255.
        return wire::CreateRoomListing(builder, name, static_cast<std::uint8_t>(listing.players),
                                       static_cast<std::uint8_t>(listing.maxPlayers), listing.open, properties);
    }
    // Clearing keeps the memory already allocated, but ends the life of the bytes returned before.
    void Start() { builder.Clear(); }
};

ServerMessageWriter::ServerMessageWriter() : impl_(std::make_unique<Impl>()) {}
ServerMessageWriter::~ServerMessageWriter() = default;

ServerMessageWriter::Bytes ServerMessageWriter::Welcome(double serverTime) {
    impl_->Start();
    return impl_->Finish(wire::CreateWelcome(impl_->builder, RoomProtocolVersion, serverTime));
}

ServerMessageWriter::Bytes ServerMessageWriter::Refused(std::string_view reason) {
    impl_->Start();
    auto text = impl_->String(reason);
    return impl_->Finish(wire::CreateRefused(impl_->builder, text));
}

ServerMessageWriter::Bytes ServerMessageWriter::LobbyJoined() {
    impl_->Start();
    return impl_->Finish(wire::CreateLobbyJoined(impl_->builder));
}

// The pointers must not be null, as each is read straight away. An empty span gives a valid
// message with an empty list.
ServerMessageWriter::Bytes ServerMessageWriter::RoomList(std::span<const RoomListing* const> rooms) {
    impl_->Start();
    std::vector<flatbuffers::Offset<wire::RoomListing>> listings;
    listings.reserve(rooms.size());
    for (const RoomListing* room : rooms)
        listings.push_back(impl_->Listing(*room));
    auto list = impl_->builder.CreateVector(listings);
    return impl_->Finish(wire::CreateRoomList(impl_->builder, list));
}

ServerMessageWriter::Bytes ServerMessageWriter::Failed(RoomOperation operation, std::string_view reason) {
    impl_->Start();
    auto text = impl_->String(reason);
    // The cast relies on RoomOperation and the wire enum having the same numbers.
    return impl_->Finish(wire::CreateFailed(impl_->builder, static_cast<wire::Operation>(operation), text));
}

ServerMessageWriter::Bytes ServerMessageWriter::Redirect(std::string_view host, std::uint16_t port) {
    impl_->Start();
    auto text = impl_->String(host);
    return impl_->Finish(wire::CreateRedirect(impl_->builder, text, port));
}

// The actor should already be among room.members, as the player list is written from them alone.
// Networked objects are not included; the server relays those separately.
ServerMessageWriter::Bytes ServerMessageWriter::RoomJoined(const Room& room, int actor, bool created) {
    impl_->Start();
    auto& b = impl_->builder;
    auto name = b.CreateString(room.name);
    std::vector<flatbuffers::Offset<wire::PlayerInfo>> players;
    players.reserve(room.members.size());
    for (const Member& member : room.members)
        players.push_back(impl_->Player(member.info));
    auto playerList = b.CreateVector(players);
    auto properties = wire::WriteProperties(b, room.properties);
    auto masterKeys = wire::WriteStrings(b, room.masterKeys);
    return impl_->Finish(wire::CreateRoomJoined(b, name, actor, room.master, created,
                                                static_cast<std::uint8_t>(room.maxPlayers), room.open, room.visible,
                                                playerList, properties, masterKeys));
}

ServerMessageWriter::Bytes ServerMessageWriter::LeftRoom() {
    impl_->Start();
    return impl_->Finish(wire::CreateLeftRoom(impl_->builder));
}

ServerMessageWriter::Bytes ServerMessageWriter::PlayerJoined(const PlayerInfo& player) {
    impl_->Start();
    auto info = impl_->Player(player);
    return impl_->Finish(wire::CreatePlayerJoined(impl_->builder, info));
}

ServerMessageWriter::Bytes ServerMessageWriter::PlayerLeft(int actor) {
    impl_->Start();
    return impl_->Finish(wire::CreatePlayerLeft(impl_->builder, actor));
}

ServerMessageWriter::Bytes ServerMessageWriter::MasterChanged(int actor) {
    impl_->Start();
    return impl_->Finish(wire::CreateMasterChanged(impl_->builder, actor));
}

// Carries only what changed, not the full set.
ServerMessageWriter::Bytes ServerMessageWriter::PropertiesChanged(int actor, const NetProperties& changes) {
    impl_->Start();
    auto properties = wire::WriteProperties(impl_->builder, changes);
    return impl_->Finish(wire::CreatePropertiesChanged(impl_->builder, actor, properties));
}

// Wraps a client's message unread, adding who sent it. The message must not lie in this writer's
// own buffer, which is cleared first.
ServerMessageWriter::Bytes ServerMessageWriter::Relay(int sender, std::span<const std::uint8_t> message) {
    impl_->Start();
    // The nested buffer keeps its own alignment inside the outer one.
    impl_->builder.ForceVectorAlignment(message.size(), sizeof(std::uint8_t), flatbuffers::largest_scalar_t(8));
    auto bytes = impl_->builder.CreateVector(message.data(), message.size());
    return impl_->Finish(wire::CreateRelay(impl_->builder, sender, bytes));
}

ServerMessageWriter::Bytes ServerMessageWriter::RelayDestroy(int owner, int viewId) {
    // Needs a builder of its own, because Relay() clears the shared one before copying these bytes
    // in.
    wire::Builder inner(64);
    inner.Finish(wire::CreateClientMessage(inner, wire::Request::Destroy, wire::CreateDestroy(inner, viewId).Union()));
    // Has the same form as a destroy sent by a client, so receivers need no second way to handle
    // it.
    return Relay(owner, {inner.GetBufferPointer(), inner.GetSize()});
}

ServerMessageWriter::Bytes ServerMessageWriter::TimeReply(double clientTime, double serverTime) {
    impl_->Start();
    return impl_->Finish(wire::CreateTimeReply(impl_->builder, clientTime, serverTime));
}

std::vector<std::uint8_t> ServerMessageWriter::ListingBytes(const RoomListing& listing) {
    // A local writer leaves any message in a shared buffer untouched. As it ends with this call,
    // the result is copied out.
    Impl writer;
    auto one = writer.Listing(listing);
    // Wrapped as a room list of one, so ListingFromBytes() can use the ordinary message decoder.
    auto list = writer.builder.CreateVector(&one, 1);
    writer.Finish(wire::CreateRoomList(writer.builder, list));
    return {writer.builder.GetBufferPointer(), writer.builder.GetBufferPointer() + writer.builder.GetSize()};
}

std::optional<RoomListing> ServerMessageWriter::ListingFromBytes(std::span<const std::uint8_t> bytes) {
    auto event = DecodeServerMessage(bytes);
    // Bytes that do not decode, another kind of message and a list without exactly one room all
    // give no result.
    auto* list = event ? std::get_if<ServerEvents::RoomList>(&*event) : nullptr;
    if (!list || list->rooms.size() != 1) return std::nullopt;
    // list points into the local event, so the listing is moved out before that is destroyed.
    return std::move(list->rooms.front());
}

} // namespace bg::rooms
