/*
 * Turns network events into room changes and messages. Serve() drains the host and passes each
 * event to Handle(), which keeps one Peer slot per connection and sends incoming bytes through
 * Receive() to a method for each kind of request. These methods check the sender against its Peer
 * and Room, change the Room, then send through Send(), SendToRoom() or SendTo(). Changes that show
 * in a room listing go through Publish() or CloseRoom(), which mark the lobby lists for the next
 * timed send in Serve(). A Peer's room and actor and the Room's member list must change together,
 * which Enter() and RemoveMember() do. A handler that calls Refuse() has to stop there, as the
 * peer may have been removed.
 */
#include "server/rooms/RoomService.hpp"

#include "platform/object/Log.hpp"

#include <algorithm>
#include <cmath>

namespace bg::rooms {

namespace {

/// Players a room holds when its creator names no limit, and at most.
constexpr int DefaultMaxPlayers = 16;
// Limits and player counts travel as single bytes in a listing, so a cap above 255 would no longer
// fit.
constexpr int MostPlayers = 64;
/// Custom properties a room or a player may hold, and views one spawn may carry.
constexpr std::size_t MostProperties = 64;
constexpr std::size_t MostViewsPerSpawn = 16;
/// How often lobbies get the room list when it has changed, and how often the shared directory is read.
constexpr double RoomListSeconds = 0.25;
constexpr double RefreshSeconds = 1.0;
// The longest that Close() waits for peers to confirm their goodbye.
constexpr double CloseWaitSeconds = 0.5;

// A missing key equals an expected empty value, so a client can ask for a change that only goes
// through while nobody has set the key.
bool SameValue(const NetProperties& properties, const std::string& key, const NetValue& expected) {
    auto found = properties.find(key);
    if (found == properties.end()) return std::holds_alternative<std::monostate>(expected);
    return found->second == expected;
}

/// Applies changes: an empty value removes its key.
void Apply(NetProperties& properties, const NetProperties& changes) {
    for (const auto& [key, value] : changes) {
        if (std::holds_alternative<std::monostate>(value)) {
            properties.erase(key);
        } else {
            properties.insert_or_assign(key, value);
        }
    }
}

// Merges into a copy, because the request may still be refused. It counts the result rather than
// adding sizes: with 64 held, a change that removes one key and adds another still gives 64, and
// overwriting a key adds nothing.
std::size_t CountAfter(const NetProperties& properties, const NetProperties& changes) {
    NetProperties merged = properties;
    Apply(merged, changes);
    return merged.size();
}

} // namespace

RoomService::RoomService(const RoomServerOptions& options, std::unique_ptr<NetHost> host,
                         std::unique_ptr<RoomDirectory> directory)
    : options_(options), host_(std::move(host)), directory_(std::move(directory)),
      start_(std::chrono::steady_clock::now()) {}

// Seconds since this service was built, on a clock that never jumps back. The timers, the peer
// guards and the server time told to clients all share this scale.
double RoomService::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// Room events are logged only in verbose mode; the warnings in Refuse() do not pass through here.
void RoomService::Say(const std::string& line) const {
    if (options_.verbose) Log::Info(line);
}

// --- the loop ------------------------------------------------------------------------------------------------------

void RoomService::Serve(std::uint32_t timeoutMs) {
    // Only the first call to the host may wait, for up to timeoutMs. The later ones pass 0, so the
    // loop ends as soon as nothing is left to read.
    NetEvent event;
    // Everything that has arrived, then what it made go out, at once: a relay waits for no timer.
    for (bool any = host_->Service(event, timeoutMs); any; any = host_->Service(event, 0))
        Handle(event);
    const double now = Now();
    if (now >= nextRefresh_) {
        nextRefresh_ = now + RefreshSeconds;
        // The |= keeps a change already marked by a room here; a plain assignment would lose it
        // whenever the directory reports nothing new.
        roomListsDirty_ |= directory_->Refresh();
    }
    // Gathers bursts of changes into one list. If changes come at 10.00, 10.05 and 10.20, the
    // first may go out at once and the other two share the list sent from 10.25 on. The flag stays
    // set until then, so no change is forgotten.
    if (roomListsDirty_ && now >= nextRoomLists_) {
        nextRoomLists_ = now + RoomListSeconds;
        roomListsDirty_ = false;
        SendRoomLists();
    }
    host_->Flush();
}

// Gives up every claimed name before clearing rooms_, which is where the names come from. Members
// get no PlayerLeft or LeftRoom message; the goodbye on their connection tells them.
void RoomService::Close() {
    for (const auto& [name, room] : rooms_)
        directory_->Release(name);
    rooms_.clear();
    std::size_t open = 0;
    for (std::size_t id = 0; id < peers_.size(); ++id) {
        if (!peers_[id].connected) continue;
        host_->Disconnect(static_cast<NetPeerId>(id), NetGoodbye::ServerClosing);
        ++open;
    }
    // A moment for the goodbyes to be acknowledged, so clients hear of the close at once rather than time out.
    const double until = Now() + CloseWaitSeconds;
    NetEvent event;
    // Events are read only to count disconnects and do not reach Handle(), so a request that
    // arrives during closing changes nothing. With no peer connected the loop does not run at all.
    while (open > 0 && Now() < until) {
        if (host_->Service(event, 10) && event.type == NetEvent::Type::Disconnected) --open;
    }
}

void RoomService::Handle(const NetEvent& event) {
    const NetPeerId id = event.peer;
    if (id < 0) return;
    // Peer ids index peers_, so it grows to fit: id 5 with three slots makes six. Growing can move
    // the slots, so references to a Peer are taken only after this point.
    if (static_cast<std::size_t>(id) >= peers_.size()) peers_.resize(static_cast<std::size_t>(id) + 1);
    switch (event.type) {
    case NetEvent::Type::Connected:
        // The slot may still hold the state of an earlier connection that the server itself ended,
        // so name, room and guard all start afresh.
        peers_[static_cast<std::size_t>(id)] = Peer{};
        peers_[static_cast<std::size_t>(id)].connected = true;
        return;
    case NetEvent::Type::Disconnected:
        // Refuse() and Hello() clear connected when they end a connection and have done their
        // clean-up by then, so the event that follows has nothing left to do.
        if (!peers_[static_cast<std::size_t>(id)].connected) return;
        // Has to come before the slot is reset, because it reads the room, actor and nickname from
        // it.
        RemoveMember(id);
        if (event.goodbye == NetGoodbye::TimedOut) Say("peer " + std::to_string(id) + " timed out");
        peers_[static_cast<std::size_t>(id)] = Peer{};
        return;
    case NetEvent::Type::Received:
        // Messages still arriving from a peer the server has just cut off are dropped here.
        if (peers_[static_cast<std::size_t>(id)].connected) Receive(id, event.channel, event.data);
        return;
    }
}

void RoomService::Refuse(NetPeerId id, const std::string& why) {
    Peer& peer = peers_[static_cast<std::size_t>(id)];
    if (peer.guard.FirstRefusal()) {
        Log::Warning("refused from ", host_->Address(id), " (", peer.nickname.empty() ? "?" : peer.nickname, "): ", why,
                     "; this peer's further refusals are not logged");
    }
    // Every refusal counts as a strike, logged or not; the guard decides when there have been too
    // many.
    if (peer.guard.Strike(Now()) == PeerGuard::Verdict::Disconnect) {
        Log::Warning("disconnected ", host_->Address(id), " (", peer.nickname, "): too many refused messages");
        // The player leaves its room here because the later Disconnected event will find connected
        // false and return early.
        RemoveMember(id);
        host_->Disconnect(id, NetGoodbye::Abuse);
        peer.connected = false;
    }
}

void RoomService::Receive(NetPeerId id, NetChannel channel, std::span<const std::uint8_t> bytes) {
    Peer& peer = peers_[static_cast<std::size_t>(id)];
    // Runs before the bytes are parsed, so an oversized or too frequent message costs no
    // verification. If both caps are broken, the reason given is the size.
    if (!peer.guard.Admit(channel, bytes.size(), Now())) {
        return Refuse(id, bytes.size() > wire::Limits::ClientMessageBytes ? "a message over the size cap"
                                                                          : "messages faster than the rate cap");
    }
    // The message is read in place, inside bytes, and no field may be touched before the verifier
    // has passed it. The handlers therefore use it only during this call.
    const wire::ClientMessage* message = wire::VerifiedClientMessage(bytes);
    if (!message) return Refuse(id, "a message that fails the verifier");
    const wire::Request kind = message->body_type();
    if (!peer.greeted && kind != wire::Request::Hello) return Refuse(id, "a message before its hello");
    // The rule runs one way: streams that come in on another channel are accepted, and Streams()
    // still relays them on the stream channel.
    if (channel == NetChannel::Stream && kind != wire::Request::Streams)
        return Refuse(id, "a message other than streams on the stream channel");
    switch (kind) {
    case wire::Request::Hello:
        return Hello(id, *message->body_as_Hello());
    case wire::Request::JoinLobby:
        return JoinLobby(id);
    case wire::Request::LeaveLobby:
        // Leaving the lobby gets no reply; the peer is simply skipped by the next SendRoomLists().
        peer.inLobby = false;
        return;
    case wire::Request::CreateRoom:
        return CreateRoom(id, *message->body_as_CreateRoom());
    case wire::Request::JoinRoom:
        // The name is checked here because JoinRoom() takes a plain string and is also called by
        // CreateRoom(), which has checked its own.
        if (!wire::IsName(message->body_as_JoinRoom()->name())) return Refuse(id, "a join with no room name");
        return JoinRoom(id, message->body_as_JoinRoom()->name()->str());
    case wire::Request::JoinRandomRoom:
        return JoinRandomRoom(id);
    case wire::Request::LeaveRoom:
        return LeaveRoom(id, true);
    case wire::Request::SetProperties:
        return SetProperties(id, *message->body_as_SetProperties());
    case wire::Request::SetMaster:
        return SetMaster(id, message->body_as_SetMaster()->actor());
    case wire::Request::SetRoomState:
        return SetRoomState(id, message->body_as_SetRoomState()->open(), message->body_as_SetRoomState()->visible());
    case wire::Request::Instantiate:
        // Handlers that relay get the raw bytes beside the decoded request, so other clients
        // receive the message exactly as it was sent.
        return Instantiate(id, *message->body_as_Instantiate(), bytes);
    case wire::Request::Destroy:
        return Destroy(id, message->body_as_Destroy()->view_id(), bytes);
    case wire::Request::Rpc:
        return Rpc(id, *message->body_as_Rpc(), bytes);
    case wire::Request::Streams:
        return Streams(id, *message->body_as_Streams(), bytes);
    case wire::Request::RaiseEvent:
        return RaiseEvent(id, *message->body_as_RaiseEvent(), bytes);
    case wire::Request::Pickup:
        return Pickup(id, message->body_as_Pickup()->view_id(), bytes);
    case wire::Request::TimeRequest:
        // The client's own time goes back unchanged, so it can work out the round trip and set its
        // clock against the server's.
        return Send(id, writer_.TimeReply(message->body_as_TimeRequest()->client_time(), Now()));
    case wire::Request::NONE:
        // NONE, like any value outside the enum, leaves the switch and ends in the refusal below.
        break;
    }
    Refuse(id, "a message of no known kind");
}

// --- connection and lobby ------------------------------------------------------------------------------------------

void RoomService::Hello(NetPeerId id, const wire::Hello& hello) {
    Peer& peer = peers_[static_cast<std::size_t>(id)];
    // A repeated hello is a strike, while a mismatch below is answered with a reason and a
    // disconnect.
    if (peer.greeted) return Refuse(id, "a second hello");
    std::string reason;
    // The first check that fails supplies the reason, so a client with both a wrong protocol and a
    // wrong game version hears only of the protocol.
    if (hello.protocol() != RoomProtocolVersion) {
        reason = "this server speaks room protocol " + std::to_string(RoomProtocolVersion) + ", not " +
                 std::to_string(hello.protocol());
    } else if (wire::View(hello.game_version()) != options_.gameVersion) {
        // The client's version text is cut to the name limit, as it goes into both the log and the
        // reply.
        reason = "this server plays game version " + options_.gameVersion + ", not " +
                 std::string(wire::View(hello.game_version()).substr(0, wire::Limits::NameLength));
    } else if (hello.nickname() && hello.nickname()->size() > wire::Limits::NameLength) {
        reason = "a nickname is at most " + std::to_string(wire::Limits::NameLength) + " bytes";
    }
    if (!reason.empty()) {
        Say("refused " + host_->Address(id) + ": " + reason);
        // The reason is sent before the disconnect, since nothing can be sent to the peer
        // afterwards. No room needs tidying: a peer that has not been greeted cannot have joined
        // one.
        Send(id, writer_.Refused(reason));
        host_->Disconnect(id, NetGoodbye::Refused);
        peer.connected = false;
        return;
    }
    peer.greeted = true;
    peer.nickname = wire::View(hello.nickname());
    Send(id, writer_.Welcome(Now()));
}

// Sends the current list at once, so a newcomer need not wait for the next change. From then on
// inLobby brings it the timed lists, until it leaves the lobby or enters a room.
void RoomService::JoinLobby(NetPeerId id) {
    Peer& peer = peers_[static_cast<std::size_t>(id)];
    if (!peer.room.empty()) return Refuse(id, "a lobby join from inside a room");
    peer.inLobby = true;
    Send(id, writer_.LobbyJoined());
    std::vector<const RoomListing*> listed;
    for (const DirectoryEntry& entry : directory_->Entries()) {
        if (entry.visible) listed.push_back(&entry.listing);
    }
    Send(id, writer_.RoomList(listed));
}

void RoomService::SendRoomLists() {
    std::vector<const RoomListing*> listed;
    for (const DirectoryEntry& entry : directory_->Entries()) {
        if (entry.visible) listed.push_back(&entry.listing);
    }
    // recipients_ is scratch space shared with SendToRoom(), so each user clears it first and
    // sends before anyone else fills it. The list is then written once for all lobby peers, and
    // not at all when there are none.
    recipients_.clear();
    for (std::size_t id = 0; id < peers_.size(); ++id) {
        if (peers_[id].connected && peers_[id].inLobby) recipients_.push_back(static_cast<NetPeerId>(id));
    }
    if (!recipients_.empty()) host_->Send(recipients_, NetChannel::Reliable, writer_.RoomList(listed));
}

// --- rooms ---------------------------------------------------------------------------------------------------------

Room* RoomService::RoomOf(NetPeerId id) {
    const Peer& peer = peers_[static_cast<std::size_t>(id)];
    if (peer.room.empty()) return nullptr;
    auto found = rooms_.find(peer.room);
    return found == rooms_.end() ? nullptr : &found->second;
}

void RoomService::CreateRoom(NetPeerId id, const wire::CreateRoom& request) {
    if (RoomOf(id)) return Refuse(id, "a room creation from inside a room");
    if (!wire::IsName(request.name())) return Refuse(id, "a room with no name");
    // The room is built in a local first, so a refusal or failure below leaves nothing behind in
    // rooms_.
    Room room;
    room.name = request.name()->str();
    if (!wire::ReadProperties(request.properties(), room.properties) ||
        !wire::ReadStrings(request.listed_keys(), room.listedKeys) ||
        !wire::ReadStrings(request.master_keys(), room.masterKeys) || room.properties.size() > MostProperties)
        return Refuse(id, "a room with properties the server does not take");
    auto fail = [&](const std::string& reason) { Send(id, writer_.Failed(RoomOperation::CreateRoom, reason)); };
    if (rooms_.contains(room.name)) {
        if (request.join_existing()) return JoinRoom(id, room.name);
        return fail("a room named " + room.name + " exists");
    }
    // Tested before the claim, so a creation that fails for lack of space does not leave its name
    // taken in the directory.
    if (static_cast<int>(rooms_.size()) >= options_.maxRooms) return fail("this server holds no more rooms");
    std::string holder;
    // The claim settles races with other processes: the name may be free here yet held elsewhere.
    // JoinRoom() then finds no such room here and tries to redirect the peer to its host.
    if (!directory_->Claim(room.name, holder)) {
        if (request.join_existing()) return JoinRoom(id, room.name);
        return fail("a room named " + room.name + " exists");
    }
    // A request for 0 gives 16 places, one for 10 gives 10 and one for 200 gives 64.
    room.maxPlayers =
        request.max_players() == 0 ? DefaultMaxPlayers : std::min<int>(request.max_players(), MostPlayers);
    room.open = request.open();
    room.closeWhenFull = request.close_when_full();
    room.visible = request.visible();
    // The local room has been moved from, so only made is used from here on. A map leaves its
    // entries in place, so the reference stays good as other rooms come and go.
    Room& made = rooms_.emplace(room.name, std::move(room)).first->second;
    Say("room " + made.name + " created by " + peers_[static_cast<std::size_t>(id)].nickname);
    // The creator enters in the same call, so the room is not left empty; only the last member's
    // leaving closes it.
    Enter(id, made, true);
}

void RoomService::JoinRoom(NetPeerId id, const std::string& name) {
    if (RoomOf(id)) return Refuse(id, "a join from inside a room");
    auto found = rooms_.find(name);
    // A missing, closed or full room is an ordinary failure and no strike, since the room may have
    // changed after the client last saw it.
    if (found == rooms_.end()) {
        if (RedirectTo(id, name)) return;
        return Send(id, writer_.Failed(RoomOperation::JoinRoom, "no room is named " + name));
    }
    Room& room = found->second;
    // Closed is tested before full, so a room of 4 with closeWhenFull set tells the fifth player
    // that it is closed.
    if (!room.open) return Send(id, writer_.Failed(RoomOperation::JoinRoom, "room " + name + " is closed"));
    if (room.IsFull()) return Send(id, writer_.Failed(RoomOperation::JoinRoom, "room " + name + " is full"));
    Enter(id, room, false);
}

void RoomService::JoinRandomRoom(NetPeerId id) {
    if (RoomOf(id)) return Refuse(id, "a join from inside a room");
    // Takes the first room that fits in name order, as rooms_ is sorted by name. Rooms here come
    // before a redirect, which would cost the client a new connection.
    for (auto& [name, room] : rooms_) {
        if (room.open && room.visible && !room.IsFull()) return Enter(id, room, false);
    }
    // These entries can be out of date by the time between directory reads, so the process the
    // peer is sent to may still turn it down.
    for (const DirectoryEntry& entry : directory_->Entries()) {
        const RoomListing& listing = entry.listing;
        if (entry.visible && listing.open && listing.players < listing.maxPlayers && RedirectTo(id, listing.name))
            return;
    }
    Send(id, writer_.Failed(RoomOperation::JoinRandomRoom, "no open room has room for another player"));
}

bool RoomService::RedirectTo(NetPeerId id, const std::string& name) {
    auto address = directory_->Find(name);
    // An address equal to our own must not become a redirect, or the client would be sent back
    // here to ask for the same missing room again.
    const std::string own = options_.host + ":" + std::to_string(Port());
    if (!address || *address == own) return false;
    // Splits at the last colon, so a host that itself holds colons stays whole: "[::1]:7000" gives
    // "[::1]" and 7000.
    const auto colon = address->rfind(':');
    if (colon == std::string::npos) return false;
    // atoi gives 0 for text that is not a number, which the range check below rejects.
    const int port = std::atoi(address->c_str() + colon + 1);
    if (port <= 0 || port > 65535) return false;
    // The peer stays connected and in no room; making the move is left to the client.
    Send(id, writer_.Redirect(address->substr(0, colon), static_cast<std::uint16_t>(port)));
    return true;
}

void RoomService::Enter(NetPeerId id, Room& room, bool created) {
    Peer& peer = peers_[static_cast<std::size_t>(id)];
    // Numbers only count up, so a player who leaves and comes back gets a new one and is not taken
    // for its former self.
    const int actor = room.nextActor++;
    peer.room = room.name;
    peer.actor = actor;
    peer.inLobby = false;
    Member member{PlayerInfo{actor, peer.nickname, {}}, id};
    // Must come before RoomJoined is written, because that message lists the members and the
    // newcomer should find itself among them.
    room.members.push_back(member);
    // 0 means no master yet, so the first player to enter, the creator, becomes it.
    if (room.master == 0) room.master = actor;
    // The room does not open again when a player leaves; the master has to do that through
    // SetRoomState().
    if (room.closeWhenFull && room.IsFull()) room.open = false;
    // Goes out ahead of the stored spawns below, so the client knows its room and players before
    // objects arrive. Each message is sent before the next is written, as they share the writer's
    // buffer.
    Send(id, writer_.RoomJoined(room, actor, created));
    SendToRoom(room, writer_.PlayerJoined(member.info), actor);
    // The room's networked objects, as their spawners sent them.
    for (const auto& [root, object] : room.objects)
        Send(id, writer_.Relay(object.spawner, object.message));
    Say("room " + room.name + ": " + peer.nickname + " joined as player " + std::to_string(actor));
    Publish(room);
}

void RoomService::LeaveRoom(NetPeerId id, bool sayLeft) {
    if (!RoomOf(id)) return Refuse(id, "a leave from outside any room");
    RemoveMember(id);
    // RemoveMember() tells only those who remain, because it also serves peers that have vanished;
    // the leaver's answer is sent here.
    if (sayLeft) Send(id, writer_.LeftRoom());
}

void RoomService::RemoveMember(NetPeerId id) {
    Room* room = RoomOf(id);
    Peer& peer = peers_[static_cast<std::size_t>(id)];
    if (!room) return;
    // Kept in a local, because the peer's own copy is reset before the remaining steps need it.
    const int actor = peer.actor;
    peer.room.clear();
    peer.actor = 0;
    std::erase_if(room->members, [&](const Member& member) { return member.info.actor == actor; });
    Say("room " + room->name + ": player " + std::to_string(actor) + " (" + peer.nickname + ") left");
    // Erases the room, so the pointer must not be used after this.
    if (room->members.empty()) return CloseRoom(room->name);
    SendToRoom(*room, writer_.PlayerLeft(actor));
    // Members are kept in order of joining, so the longest-standing one takes over: when 1 leaves
    // 2, 5 and 7 behind, 2 becomes master.
    if (room->master == actor) ChangeMaster(*room, room->members.front().info.actor);
    // Its objects go with it; the room's own objects stay, under the new master.
    for (auto object = room->objects.begin(); object != room->objects.end();) {
        if (object->second.owner != actor) {
            ++object;
            continue;
        }
        // Sent under the leaver's number, as if it had destroyed the object itself.
        SendToRoom(*room, writer_.RelayDestroy(actor, object->first));
        // The iterator moves on first, since it could not be advanced once its entry is gone.
        auto gone = object++;
        room->RemoveObject(gone);
    }
    Publish(*room);
}

// Does not check the actor: callers make sure that it is a member and not already the master.
// Everyone is told, the new master included.
void RoomService::ChangeMaster(Room& room, int actor) {
    room.master = actor;
    SendToRoom(room, writer_.MasterChanged(actor));
    Say("room " + room.name + ": player " + std::to_string(actor) + " is the master client");
}

void RoomService::CloseRoom(const std::string& name) {
    Say("room " + name + " closed");
    directory_->Release(name);
    rooms_.erase(name);
    // A closed room is no longer published, so the lists have to be marked here.
    roomListsDirty_ = true;
}

// To be called after any change to the members, room properties, open or visible. Hidden rooms are
// published too, with their flag, and the lobby lists leave them out.
void RoomService::Publish(const Room& room) {
    directory_->Publish(room.Listing(), room.visible);
    roomListsDirty_ = true;
}

// --- properties and the master -------------------------------------------------------------------------------------

void RoomService::SetProperties(NetPeerId id, const wire::SetProperties& request) {
    Room* room = RoomOf(id);
    if (!room) return Refuse(id, "properties from outside any room");
    const int sender = peers_[static_cast<std::size_t>(id)].actor;
    // Actor 0 stands for the room itself, any other number for a player. Nothing is applied until
    // every check has passed, so a request takes effect whole or not at all.
    const int actor = request.actor();
    NetProperties changes;
    NetProperties expected;
    if (!wire::ReadProperties(request.properties(), changes) || !wire::ReadProperties(request.expected(), expected))
        return Refuse(id, "properties the server does not take");
    NetProperties* target = nullptr;
    if (actor == 0) {
        // Other players may change room properties too, but a single master-owned key among the
        // changes refuses the whole request.
        if (sender != room->master) {
            for (const auto& [key, value] : changes) {
                if (room->IsMasterKey(key)) return Refuse(id, "a master-owned room property from a non-master");
            }
        }
        target = &room->properties;
    } else {
        if (actor != sender) return Refuse(id, "another player's player properties");
        // Find() has a result here, because actor equals sender and a peer with a room is one of
        // its members.
        target = &room->Find(actor)->info.properties;
    }
    if (CountAfter(*target, changes) > MostProperties) return Refuse(id, "more properties than the server keeps");
    // Lets clients change a value only if it is still what they last saw. If two players both
    // expect round 3 and set 4, the first succeeds and the second finds 4 and gets Failed, without
    // a strike.
    for (const auto& [key, value] : expected) {
        if (!SameValue(*target, key, value))
            return Send(id, writer_.Failed(RoomOperation::SetProperties, "property " + key + " has changed"));
    }
    Apply(*target, changes);
    // The sender is included, which is how it learns that its change was accepted. Removed keys
    // travel as empty values.
    SendToRoom(*room, writer_.PropertiesChanged(actor, changes));
    // Player properties are not part of a listing, so they need no publishing.
    if (actor == 0) Publish(*room);
}

void RoomService::SetMaster(NetPeerId id, int actor) {
    Room* room = RoomOf(id);
    if (!room || peers_[static_cast<std::size_t>(id)].actor != room->master)
        return Refuse(id, "a master change from a non-master");
    // The chosen player may have just left, so this is ignored rather than counted as a strike.
    if (!room->Find(actor)) return;
    if (actor != room->master) ChangeMaster(*room, actor);
}

void RoomService::SetRoomState(NetPeerId id, bool open, bool visible) {
    Room* room = RoomOf(id);
    if (!room || peers_[static_cast<std::size_t>(id)].actor != room->master)
        return Refuse(id, "a room's open or visible state from a non-master");
    // Closing keeps new players out but removes nobody. Hiding affects lobby lists and random
    // joins; a join by name still works.
    room->open = open;
    room->visible = visible;
    Publish(*room);
}

// --- networked objects, calls, events, streams ---------------------------------------------------------------------

void RoomService::Instantiate(NetPeerId id, const wire::Instantiate& request, std::span<const std::uint8_t> bytes) {
    Room* room = RoomOf(id);
    if (!room) return Refuse(id, "a spawn from outside any room");
    const int sender = peers_[static_cast<std::size_t>(id)].actor;
    const auto* ids = request.view_ids();
    if (!wire::IsName(request.template_name()) || !ids || ids->size() == 0 || ids->size() > MostViewsPerSpawn)
        return Refuse(id, "a spawn without a template or views");
    const wire::Vec3* at = request.position();
    // A missing position is accepted, but NaN or infinity in a position or rotation is refused
    // before it can reach other clients.
    if (!wire::AreValues(request.data()) || !std::isfinite(request.rotation()) ||
        (at && !(std::isfinite(at->x()) && std::isfinite(at->y()) && std::isfinite(at->z()))))
        return Refuse(id, "a spawn with values the room does not carry");
    // One owner is stored for the whole object, so every view must fall in the same block as the
    // first. RemoveMember() uses that owner to decide which objects go with a player.
    const int owner = OwnerOfViewBlock(ids->Get(0));
    for (int viewId : *ids) {
        if (room->OwnerOf(viewId) != sender || OwnerOfViewBlock(viewId) != owner)
            return Refuse(id, "a spawn of a view id the sender does not own");
        if (room->FindObject(viewId) != room->objects.end()) return Refuse(id, "a spawn of a view id in use");
    }
    // Keeps its own copy of the whole message, which Enter() replays to players who join later.
    room->AddObject({owner, sender, std::vector<int>(ids->begin(), ids->end()), {bytes.begin(), bytes.end()}});
    SendToRoom(*room, writer_.Relay(sender, bytes), sender);
}

void RoomService::Destroy(NetPeerId id, int viewId, std::span<const std::uint8_t> bytes) {
    Room* room = RoomOf(id);
    if (!room) return Refuse(id, "a destroy from outside any room");
    const int sender = peers_[static_cast<std::size_t>(id)].actor;
    if (room->OwnerOf(viewId) != sender) return Refuse(id, "a destroy of a view the sender does not own");
    if (auto object = room->FindObject(viewId); object != room->objects.end()) room->RemoveObject(object);
    // Forgets the pick-up, so that a later object with the same view id can be claimed again.
    room->pickedUp.erase(viewId);
    SendToRoom(*room, writer_.Relay(sender, bytes), sender);
}

void RoomService::Rpc(NetPeerId id, const wire::Rpc& request, std::span<const std::uint8_t> bytes) {
    if (!wire::IsName(request.method())) return Refuse(id, "a call with no method");
    PassOn(id, "a call", request.target(), request.target_actor(), request.args(), bytes);
}

void RoomService::RaiseEvent(NetPeerId id, const wire::RaiseEvent& request, std::span<const std::uint8_t> bytes) {
    PassOn(id, "an event", request.target(), request.target_actor(), request.content(), bytes);
}

void RoomService::PassOn(NetPeerId id, std::string_view what, wire::Target target, int targetActor,
                         const wire::ValueList* values, std::span<const std::uint8_t> bytes) {
    Room* room = RoomOf(id);
    const std::string message(what);
    if (!room) return Refuse(id, message + " from outside any room");
    // Checked before the cast in the call below, which relies on both enums using the same
    // numbers.
    if (target > wire::Target::MAX) return Refuse(id, message + " with no target");
    if (!wire::AreValues(values)) return Refuse(id, message + " with values the room does not carry");
    SendTo(*room, static_cast<RpcTarget>(target), targetActor, peers_[static_cast<std::size_t>(id)].actor, bytes,
           NetChannel::Reliable);
}

void RoomService::Streams(NetPeerId id, const wire::Streams& request, std::span<const std::uint8_t> bytes) {
    Room* room = RoomOf(id);
    if (!room) return Refuse(id, "streams from outside any room");
    const int sender = peers_[static_cast<std::size_t>(id)].actor;
    if (!request.views()) return;
    if (!wire::AreStreams(request.views())) return Refuse(id, "a stream with values the room does not carry");
    for (const wire::ViewState* view : *request.views()) {
        // One view of someone else's drops the whole message, including the sender's own views in
        // it.
        if (room->OwnerOf(view->view_id()) != sender) return Refuse(id, "a stream of a view the sender does not own");
    }
    // Nothing is stored, so a player who joins later sees stream state only from the next message
    // on.
    SendToRoom(*room, writer_.Relay(sender, bytes), sender, NetChannel::Stream);
}

void RoomService::Pickup(NetPeerId id, int viewId, std::span<const std::uint8_t> bytes) {
    Room* room = RoomOf(id);
    if (!room) return Refuse(id, "a pick-up from outside any room");
    // The first claim wins; the others were simply too late.
    if (viewId <= 0 || !room->pickedUp.insert(viewId).second) return;
    // Goes to the claimant as well, so the winner and those who were too late learn the result
    // from the same message.
    SendToRoom(*room, writer_.Relay(peers_[static_cast<std::size_t>(id)].actor, bytes));
}

// --- sending -------------------------------------------------------------------------------------------------------

void RoomService::Send(NetPeerId id, std::span<const std::uint8_t> bytes, NetChannel channel) {
    host_->Send(id, channel, bytes);
}

// except is an actor number, not a peer id; its default of 0 leaves nobody out.
void RoomService::SendToRoom(const Room& room, std::span<const std::uint8_t> bytes, int except, NetChannel channel) {
    recipients_.clear();
    for (const Member& member : room.members) {
        if (member.info.actor != except) recipients_.push_back(member.peer);
    }
    if (!recipients_.empty()) host_->Send(recipients_, channel, bytes);
}

void RoomService::SendTo(const Room& room, RpcTarget target, int targetActor, int sender,
                         std::span<const std::uint8_t> bytes, NetChannel channel) {
    // The sender's number comes from the server's own record, so a client cannot speak for another
    // player.
    auto relayed = writer_.Relay(sender, bytes);
    switch (target) {
    case RpcTarget::All:
        return SendToRoom(room, relayed, 0, channel);
    case RpcTarget::Others:
        return SendToRoom(room, relayed, sender, channel);
    case RpcTarget::MasterClient:
        // Looked up at the moment of sending, so a call follows a change of master. A master that
        // targets the master gets its own message back.
        targetActor = room.master;
        break;
    case RpcTarget::Player:
        break;
    }
    // A player who has just left is no one to send to.
    if (const Member* member = room.Find(targetActor)) host_->Send(member->peer, channel, relayed);
}

} // namespace bg::rooms
