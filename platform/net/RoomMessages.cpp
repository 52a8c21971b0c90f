/*
 * Turns bytes from the room server into ServerEvent values and client requests into FlatBuffers
 * bytes to send. Reading starts at DecodeServerMessage, which verifies the bytes and then picks a
 * reader by body type; a message passed on from another client goes through ReadRelay. One refused
 * value drops the whole message, so a caller gets a complete event or nothing. Names and texts are
 * copied into the event, but a Streams event points into the received bytes, which must outlive
 * it. Writing shares one builder, cleared when a new message begins, so a result must be sent or
 * copied before the writer is used again.
 */
#include "net/RoomMessages.hpp"

#include "net/WireValues.hpp"

namespace bg {

// The code below converts between these engine and wire enums with plain casts, so their numbers
// must agree. A mismatch in a pinned value stops the build instead of turning, say, a float into
// an int on the other side. SetProperties is the last RoomOperation, so adding an operation before
// it on one side only is caught here; swapping two earlier ones is not.
static_assert(static_cast<int>(StreamKind::Int) == static_cast<int>(wire::ValueKind::Int));
static_assert(static_cast<int>(StreamKind::Float) == static_cast<int>(wire::ValueKind::Float));
static_assert(static_cast<int>(StreamKind::Bool) == static_cast<int>(wire::ValueKind::Bool));
static_assert(static_cast<int>(RpcTarget::Player) == static_cast<int>(wire::Target::Player));
static_assert(static_cast<int>(RoomOperation::SetProperties) == static_cast<int>(wire::Operation::SetProperties));

namespace {

using wire::ViewStates;

// A missing nickname reads as an empty one, but a missing player, a nickname over the cap or
// refused properties give nothing, and the callers then drop the message the player came in.
std::optional<PlayerInfo> ReadPlayer(const wire::PlayerInfo* player) {
    if (!player) return std::nullopt;
    PlayerInfo info;
    info.actor = player->actor();
    info.nickname = player->nickname() ? player->nickname()->str() : std::string();
    if (info.nickname.size() > wire::Limits::NameLength) return std::nullopt;
    if (!wire::ReadProperties(player->properties(), info.properties)) return std::nullopt;
    return info;
}

/// A client message the server passed on.
std::optional<ServerEvent> ReadRelay(const wire::Relay& relay) {
    // The generated accessor of the nested message reads through an absent one.
    if (!relay.message()) return std::nullopt;
    // The nested root is a complete client message in its own right, with the same body types that
    // ClientMessageWriter produces.
    const wire::ClientMessage* message = relay.message_nested_root();
    if (!message->body()) return std::nullopt;
    // The sender is taken from the server's wrapper, not from the nested message, which is what
    // the sending client wrote.
    const int sender = relay.sender();
    switch (message->body_type()) {
    case wire::Request::Rpc: {
        const auto* rpc = message->body_as_Rpc();
        ServerEvents::Rpc event{sender, rpc->view_id(), {}, {}};
        // The name check has to come before the copy below, which reads through the method pointer
        // without testing it.
        if (!wire::IsName(rpc->method()) || !wire::ReadValues(rpc->args(), event.args)) return std::nullopt;
        event.method = rpc->method()->str();
        return event;
    }
    case wire::Request::Streams:
        // An absent list is refused here because Streams::Count and its companions read through
        // the stored pointer without a null check.
        if (!message->body_as_Streams()->views() || !wire::AreStreams(message->body_as_Streams()->views()))
            return std::nullopt;
        // Nothing is copied: the event keeps a pointer to the list inside the received buffer, so
        // a stream tick costs no allocation for its values. The pointer is stored untyped and cast
        // back to ViewStates by the accessors, so it must be exactly that type.
        return ServerEvents::Streams(sender, message->body_as_Streams()->views());
    case wire::Request::Instantiate: {
        const auto* spawn = message->body_as_Instantiate();
        // A spawn needs a template name and at least one view id, since the ids are how later
        // messages refer to the object.
        if (!wire::IsName(spawn->template_name()) || !spawn->view_ids() || spawn->view_ids()->size() == 0)
            return std::nullopt;
        ServerEvents::Spawn event;
        event.sender = sender;
        event.templateName = spawn->template_name()->str();
        event.viewIds.assign(spawn->view_ids()->begin(), spawn->view_ids()->end());
        // Position is an optional struct in the table; when it is absent the event keeps Vector3's
        // default.
        if (const wire::Vec3* at = spawn->position()) event.position = {at->x(), at->y(), at->z()};
        // NaN or infinity in the position or rotation drops the spawn before it can reach scene
        // code, where it would spread through further arithmetic.
        if (!std::isfinite(event.position.x) || !std::isfinite(event.position.y) || !std::isfinite(event.position.z) ||
            !std::isfinite(spawn->rotation()))
            return std::nullopt;
        event.rotation = spawn->rotation();
        event.group = spawn->group();
        if (!wire::ReadValues(spawn->data(), event.data)) return std::nullopt;
        return event;
    }
    case wire::Request::Destroy:
        return ServerEvents::Despawn{sender, message->body_as_Destroy()->view_id()};
    case wire::Request::RaiseEvent: {
        const auto* raised = message->body_as_RaiseEvent();
        ServerEvents::CustomEvent event{sender, raised->code(), {}};
        if (!wire::ReadValues(raised->content(), event.content)) return std::nullopt;
        return event;
    }
    case wire::Request::Pickup:
        return ServerEvents::PickedUp{sender, message->body_as_Pickup()->view_id()};
    // Requests with no case above, such as JoinRoom or SetProperties, have no meaning as a relayed
    // message and read as nothing.
    default:
        return std::nullopt;
    }
}

// Builds the full picture of a room on entry. The players keep the order of the message, and one
// unreadable player refuses the whole join rather than leaving a gap in the list. An absent player
// list reads as an empty one.
std::optional<ServerEvent> ReadRoomJoined(const wire::RoomJoined& joined) {
    ServerEvents::RoomJoined event;
    if (!wire::IsName(joined.name())) return std::nullopt;
    event.name = joined.name()->str();
    event.actor = joined.actor();
    event.master = joined.master();
    event.created = joined.created();
    event.maxPlayers = joined.max_players();
    event.open = joined.open();
    event.visible = joined.visible();
    if (joined.players()) {
        for (const wire::PlayerInfo* player : *joined.players()) {
            auto info = ReadPlayer(player);
            if (!info) return std::nullopt;
            event.players.push_back(std::move(*info));
        }
    }
    if (!wire::ReadProperties(joined.properties(), event.properties) ||
        !wire::ReadStrings(joined.master_keys(), event.masterKeys))
        return std::nullopt;
    return event;
}

std::optional<ServerEvent> ReadRoomList(const wire::RoomList& list) {
    ServerEvents::RoomList event;
    // No list means no rooms, which is a valid event that empties the lobby's view; nullopt is
    // kept for a message that cannot be read.
    if (!list.rooms()) return event;
    for (const wire::RoomListing* room : *list.rooms()) {
        if (!wire::IsName(room->name())) return std::nullopt;
        RoomListing listing{room->name()->str(), room->players(), room->max_players(), room->open(), {}};
        if (!wire::ReadProperties(room->properties(), listing.properties)) return std::nullopt;
        event.rooms.push_back(std::move(listing));
    }
    return event;
}

// Reasons are for display, so one past the cap is cut to TextLength bytes instead of refusing the
// message, unlike names, where a cut would yield a different name. An absent text reads as empty.
std::string Text(const flatbuffers::String* text) {
    if (!text) return {};
    return text->str().substr(0, wire::Limits::TextLength);
}

} // namespace

// The three accessors need an event made by the decoder, as a default-made Streams has no list
// behind it, and they work only while the received buffer is alive.
std::size_t ServerEvents::Streams::Count() const {
    return static_cast<const ViewStates*>(views_)->size();
}

// The index must be below Count(); it is not checked here.
int ServerEvents::Streams::ViewId(std::size_t i) const {
    return static_cast<const ViewStates*>(views_)->Get(static_cast<flatbuffers::uoffset_t>(i))->view_id();
}

StreamValues ServerEvents::Streams::Values(std::size_t i) const {
    const wire::ViewState* view = static_cast<const ViewStates*>(views_)->Get(static_cast<flatbuffers::uoffset_t>(i));
    if (!view->kinds() || !view->words()) return {}; // an empty tick may leave either list out
    // The count comes from the kinds alone, so the words list must be at least as long. Words are
    // handed over as bytes because StreamValues::Word copies each one out with memcpy: word 2 is
    // bytes 8 to 11.
    return {view->kinds()->data(), reinterpret_cast<const std::uint8_t*>(view->words()->data()), view->kinds()->size()};
}

// Verification comes first because the accessors used afterwards follow offsets stored in the
// bytes themselves.
std::optional<ServerEvent> DecodeServerMessage(std::span<const std::uint8_t> bytes) {
    const wire::ServerMessage* message = wire::VerifiedServerMessage(bytes);
    if (!message) return std::nullopt;
    switch (message->body_type()) {
    case wire::Event::Welcome:
        // The protocol number is passed on without being compared; judging it is left to the
        // caller.
        return ServerEvents::Welcome{message->body_as_Welcome()->protocol(), message->body_as_Welcome()->server_time()};
    case wire::Event::Refused:
        return ServerEvents::Refused{Text(message->body_as_Refused()->reason())};
    case wire::Event::LobbyJoined:
        return ServerEvents::LobbyJoined{};
    case wire::Event::RoomList:
        return ReadRoomList(*message->body_as_RoomList());
    case wire::Event::Failed:
        // The operation is a raw number on the wire, so it is range-checked before the cast;
        // otherwise a RoomOperation could hold a value with no enumerator.
        if (message->body_as_Failed()->operation() > wire::Operation::MAX) return std::nullopt;
        return ServerEvents::Failed{static_cast<RoomOperation>(message->body_as_Failed()->operation()),
                                    Text(message->body_as_Failed()->reason())};
    case wire::Event::Redirect:
        if (!wire::IsName(message->body_as_Redirect()->host())) return std::nullopt;
        return ServerEvents::Redirect{message->body_as_Redirect()->host()->str(), message->body_as_Redirect()->port()};
    case wire::Event::RoomJoined:
        return ReadRoomJoined(*message->body_as_RoomJoined());
    case wire::Event::LeftRoom:
        return ServerEvents::LeftRoom{};
    case wire::Event::PlayerJoined: {
        auto player = ReadPlayer(message->body_as_PlayerJoined()->player());
        if (!player) return std::nullopt;
        return ServerEvents::PlayerJoined{std::move(*player)};
    }
    case wire::Event::PlayerLeft:
        return ServerEvents::PlayerLeft{message->body_as_PlayerLeft()->actor()};
    case wire::Event::MasterChanged:
        return ServerEvents::MasterChanged{message->body_as_MasterChanged()->actor()};
    case wire::Event::PropertiesChanged: {
        ServerEvents::PropertiesChanged event{message->body_as_PropertiesChanged()->actor(), {}};
        if (!wire::ReadProperties(message->body_as_PropertiesChanged()->properties(), event.properties))
            return std::nullopt;
        return event;
    }
    case wire::Event::Relay:
        return ReadRelay(*message->body_as_Relay());
    case wire::Event::TimeReply:
        return ServerEvents::TimeReply{message->body_as_TimeReply()->client_time(),
                                       message->body_as_TimeReply()->server_time()};
    // With NONE listed and no default, compilers that warn on unhandled enumerators will point
    // here when the schema gains an event. A body type this build does not know also falls through
    // to nullopt.
    case wire::Event::NONE:
        break;
    }
    return std::nullopt;
}

// --- writing ------------------------------------------------------------------------------------------------------

struct ClientMessageWriter::Impl {
    // Starts at 512 bytes and grows when a message needs more. Clear keeps the memory, so later
    // messages of a similar size reuse it.
    wire::Builder builder{512};
    std::vector<flatbuffers::Offset<wire::ViewState>> views;

    // Wraps a finished body table in the ClientMessage envelope. The union tag is derived from the
    // body's type, so tag and body cannot disagree. The returned span points into the builder,
    // which is why the writers clear at their start and not after finishing.
    template <class Body>
    Bytes Finish(flatbuffers::Offset<Body> body) {
        builder.Finish(wire::CreateClientMessage(builder, wire::RequestTraits<Body>::enum_value, body.Union()));
        return {builder.GetBufferPointer(), builder.GetSize()};
    }
    flatbuffers::Offset<flatbuffers::String> String(std::string_view text) {
        return builder.CreateString(text.data(), text.size());
    }
};

ClientMessageWriter::ClientMessageWriter() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
ClientMessageWriter::~ClientMessageWriter() = default;

ClientMessageWriter::Bytes ClientMessageWriter::Hello(std::string_view gameVersion, std::string_view nickname,
                                                      std::uint16_t protocol) {
    impl_->builder.Clear();
    // FlatBuffers cannot build a string or vector while a table is open, so each writer creates
    // those first and passes their offsets to the table.
    auto version = impl_->String(gameVersion);
    auto nick = impl_->String(nickname);
    return impl_->Finish(wire::CreateHello(impl_->builder, protocol, version, nick));
}

ClientMessageWriter::Bytes ClientMessageWriter::JoinLobby() {
    impl_->builder.Clear();
    return impl_->Finish(wire::CreateJoinLobby(impl_->builder));
}

ClientMessageWriter::Bytes ClientMessageWriter::LeaveLobby() {
    impl_->builder.Clear();
    return impl_->Finish(wire::CreateLeaveLobby(impl_->builder));
}

ClientMessageWriter::Bytes ClientMessageWriter::CreateRoom(std::string_view name, const RoomOptions& options,
                                                           bool joinExisting) {
    auto& b = impl_->builder;
    b.Clear();
    auto roomName = impl_->String(name);
    auto properties = wire::WriteProperties(b, options.customRoomProperties);
    auto listed = wire::WriteStrings(b, options.customRoomPropertiesForLobby);
    auto master = wire::WriteStrings(b, options.masterOnlyProperties);
    // The player limit travels as one byte, so it must lie in 0 to 255. joinExisting lets this one
    // request serve both plain creation and join-or-create.
    return impl_->Finish(wire::CreateCreateRoom(b, roomName, static_cast<std::uint8_t>(options.maxPlayers),
                                                options.isOpen, options.isVisible, properties, listed, master,
                                                joinExisting, options.closeWhenFull));
}

ClientMessageWriter::Bytes ClientMessageWriter::JoinRoom(std::string_view name) {
    impl_->builder.Clear();
    auto roomName = impl_->String(name);
    return impl_->Finish(wire::CreateJoinRoom(impl_->builder, roomName));
}

ClientMessageWriter::Bytes ClientMessageWriter::JoinRandomRoom() {
    impl_->builder.Clear();
    return impl_->Finish(wire::CreateJoinRandomRoom(impl_->builder));
}

ClientMessageWriter::Bytes ClientMessageWriter::LeaveRoom() {
    impl_->builder.Clear();
    return impl_->Finish(wire::CreateLeaveRoom(impl_->builder));
}

ClientMessageWriter::Bytes ClientMessageWriter::SetProperties(int actor, const NetProperties& changes,
                                                              const NetProperties* expected) {
    auto& b = impl_->builder;
    b.Clear();
    auto written = wire::WriteProperties(b, changes);
    // A default offset is zero, which FlatBuffers leaves out of the table, so an unconditional
    // change carries no expected field at all.
    flatbuffers::Offset<wire::PropertyList> expectedValues;
    if (expected) expectedValues = wire::WriteProperties(b, *expected);
    return impl_->Finish(wire::CreateSetProperties(b, actor, written, expectedValues));
}

ClientMessageWriter::Bytes ClientMessageWriter::SetMaster(int actor) {
    impl_->builder.Clear();
    return impl_->Finish(wire::CreateSetMaster(impl_->builder, actor));
}

ClientMessageWriter::Bytes ClientMessageWriter::SetRoomState(bool open, bool visible) {
    impl_->builder.Clear();
    return impl_->Finish(wire::CreateSetRoomState(impl_->builder, open, visible));
}

ClientMessageWriter::Bytes ClientMessageWriter::Instantiate(std::string_view templateName, std::span<const int> viewIds,
                                                            Vector3 position, float rotation, int group,
                                                            const NetValues& data) {
    auto& b = impl_->builder;
    b.Clear();
    auto name = impl_->String(templateName);
    auto ids = b.CreateVector(viewIds.data(), viewIds.size());
    auto values = wire::WriteValues(b, data);
    // Vec3 is a fixed-size struct stored inside the table, so it is passed by address and needs no
    // offset of its own.
    wire::Vec3 at(position.x, position.y, position.z);
    // ReadRelay on the receiving clients drops a spawn with no view ids or a non-finite position
    // or rotation, so callers must supply valid ones. The group is sent as one byte.
    return impl_->Finish(
        wire::CreateInstantiate(b, name, ids, &at, rotation, static_cast<std::uint8_t>(group), values));
}

ClientMessageWriter::Bytes ClientMessageWriter::Destroy(int viewId) {
    impl_->builder.Clear();
    return impl_->Finish(wire::CreateDestroy(impl_->builder, viewId));
}

ClientMessageWriter::Bytes ClientMessageWriter::Rpc(int viewId, std::string_view method, RpcTarget target,
                                                    int targetActor, const NetValues& args) {
    auto& b = impl_->builder;
    b.Clear();
    auto name = impl_->String(method);
    auto values = wire::WriteValues(b, args);
    return impl_->Finish(wire::CreateRpc(b, viewId, name, static_cast<wire::Target>(target), targetActor, values));
}

ClientMessageWriter::Bytes ClientMessageWriter::RaiseEvent(int code, RpcTarget target, int targetActor,
                                                           const NetValues& content) {
    auto& b = impl_->builder;
    b.Clear();
    auto values = wire::WriteValues(b, content);
    // The code must be 0 to 255, since only its low byte is sent: 300 would go out as 44.
    return impl_->Finish(wire::CreateRaiseEvent(b, static_cast<std::uint8_t>(code), static_cast<wire::Target>(target),
                                                targetActor, values));
}

ClientMessageWriter::Bytes ClientMessageWriter::Pickup(int viewId) {
    impl_->builder.Clear();
    return impl_->Finish(wire::CreatePickup(impl_->builder, viewId));
}

ClientMessageWriter::Bytes ClientMessageWriter::TimeRequest(double clientTime) {
    impl_->builder.Clear();
    return impl_->Finish(wire::CreateTimeRequest(impl_->builder, clientTime));
}

// Opens a tick that stays open until FinishStreams. No other message may be written in between: it
// would clear the shared builder while the collected view offsets still referred to the old
// contents.
void ClientMessageWriter::BeginStreams() {
    impl_->builder.Clear();
    impl_->views.clear();
}

// Takes one word per kind, in the same order: an int, a bool and a float make 3 kind bytes and 12
// bytes of words. The reader takes its count from the kinds, so the two spans must have equal
// length. Only the view's offset is collected; its data is already in the builder.
void ClientMessageWriter::AddViewState(int viewId, std::span<const StreamKind> kinds,
                                       std::span<const std::uint32_t> words) {
    auto& b = impl_->builder;
    auto kindBytes = b.CreateVector(reinterpret_cast<const std::uint8_t*>(kinds.data()), kinds.size());
    auto wordValues = b.CreateVector(words.data(), words.size());
    impl_->views.push_back(wire::CreateViewState(b, viewId, kindBytes, wordValues));
}

// Writes the list even when no view was added, as an absent list is refused by ReadRelay. Start
// the next tick with BeginStreams, or the collected offsets would carry over.
ClientMessageWriter::Bytes ClientMessageWriter::FinishStreams() {
    auto views = impl_->builder.CreateVector(impl_->views);
    return impl_->Finish(wire::CreateStreams(impl_->builder, views));
}

} // namespace bg
