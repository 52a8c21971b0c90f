/*
 * Runs the client's side of a room server connection as a state machine held in state_. Requests
 * check the current state, write a message and send it; Poll services the host, and each incoming
 * message goes through HandleNetEvent, Handle and Apply, which update the state and the copy of
 * the room in room_ before callback targets are told. Answers arrive only while Poll keeps being
 * called, so a request that returns true has been handed over, not granted. Room traffic such as
 * remote calls, streams and spawns is passed on to virtual handlers. Lost ends a connection, and
 * leaves the object ready for another Connect.
 */
#include "net/RoomConnection.hpp"

#include "object/Log.hpp"

#include <algorithm>

namespace bg {

namespace {
/// How often the client asks the server's clock; the answer with the shortest round trip sets the room clock.
constexpr double TimeRequestSeconds = 2.0;
/// A clock answer counts when its round trip is about as short as the best yet: a long one says little.
constexpr double RoundTripSlackSeconds = 0.002;
/// Event codes and spawn groups travel as one byte.
constexpr int MaxByte = 255;
} // namespace

// The switch has no default, so a compiler can warn when a new state is given no name; the
// question mark is left for a value outside the enumeration.
const char* ClientStateName(ClientState state) {
    switch (state) {
    case ClientState::Disconnected:
        return "Disconnected";
    case ClientState::Connecting:
        return "Connecting";
    case ClientState::Authenticating:
        return "Authenticating";
    case ClientState::ConnectedToMaster:
        return "ConnectedToMaster";
    case ClientState::JoiningLobby:
        return "JoiningLobby";
    case ClientState::JoinedLobby:
        return "JoinedLobby";
    case ClientState::Joining:
        return "Joining";
    case ClientState::Joined:
        return "Joined";
    case ClientState::Leaving:
        return "Leaving";
    case ClientState::Disconnecting:
        return "Disconnecting";
    }
    return "?";
}

RoomConnection::RoomConnection() : epoch_(std::chrono::steady_clock::now()) {}

// Uses DisconnectNow because no Poll follows that could wait for the goodbye to be answered.
RoomConnection::~RoomConnection() {
    // A connection that goes with its owner still says goodbye, so that the server need not wait for its silence.
    if (host_ && peer_ >= 0 && state_ != ClientState::Connecting) host_->DisconnectNow(peer_, NetGoodbye::Left);
}

// Counts from construction on a steady clock, so a change of the system's time cannot disturb
// round trips or the time request schedule.
double RoomConnection::LocalSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

// The server's clock as estimated here. clockOffset_ is replaced at each accepted answer, so two
// readings around one can differ by more or less than the time that passed, and the later can even
// be slightly smaller.
double RoomConnection::Time() const {
    return LocalSeconds() + clockOffset_;
}

// --- connection ----------------------------------------------------------------------------------------------------

bool RoomConnection::Connect(const std::string& host, std::uint16_t port, std::string gameVersion) {
    // A second call is refused until Lost has brought the state back to Disconnected. True means
    // only that the attempt began: success is told later through OnConnectedToMaster.
    if (state_ != ClientState::Disconnected) return false;
    gameVersion_ = std::move(gameVersion);
    disconnectReason_.clear();
    std::string error;
    host_ = NetHost::Client(error);
    if (host_) peer_ = host_->Connect(host, port);
    if (!host_ || peer_ < 0) {
        disconnectReason_ = host_ ? "cannot resolve " + host : error;
        Log::Warning("room client: ", disconnectReason_);
        // The host goes before the callbacks run, and state_ is still Disconnected, so a target
        // may try again from inside them. Both callbacks run before this call returns.
        host_.reset();
        Tell([](RoomCallbacks& target) { target.OnConnectionFail(DisconnectCause::CannotConnect); });
        Tell([](RoomCallbacks& target) { target.OnDisconnected(DisconnectCause::CannotConnect); });
        return false;
    }
    state_ = ClientState::Connecting;
    return true;
}

// Past the Connecting state this only starts the goodbye. The host stays until Poll receives the
// disconnect event, and OnDisconnected is told then; while still connecting, Lost runs at once and
// tells it before this returns.
void RoomConnection::Disconnect() {
    if (!host_ || state_ == ClientState::Disconnecting) return;
    if (state_ == ClientState::Connecting) {
        // Nothing to say goodbye to yet.
        host_->Drop(peer_);
        Lost(DisconnectCause::DisconnectByClient, false);
        return;
    }
    host_->Disconnect(peer_, NetGoodbye::Left);
    state_ = ClientState::Disconnecting;
}

// Joining and Leaving count as ready because the connection is up while a room request is under
// way; Connecting, Authenticating and Disconnecting do not.
bool RoomConnection::IsConnectedAndReady() const {
    switch (state_) {
    case ClientState::ConnectedToMaster:
    case ClientState::JoiningLobby:
    case ClientState::JoinedLobby:
    case ClientState::Joining:
    case ClientState::Joined:
    case ClientState::Leaving:
        return true;
    default:
        return false;
    }
}

void RoomConnection::Lost(DisconnectCause cause, bool wasUp) {
    // Has to be read before state_ is overwritten below. A client in Leaving still holds its room,
    // as LeaveRoomState runs only when the server's answer arrives.
    const bool inRoom = InRoom() || state_ == ClientState::Leaving;
    // The host is parked rather than freed because this can run from an event that Poll is still
    // handling for it. Poll frees it at its end.
    retired_ = std::move(host_);
    peer_ = -1;
    state_ = ClientState::Disconnected;
    redirecting_ = false;
    roomList_.clear();
    held_.clear();
    // Messages stopped for the old connection must not leave the next one holding everything it
    // receives, its welcome included.
    messagesRunning_ = true;
    if (inRoom) LeaveRoomState();
    // A disconnect the client asked for gives OnDisconnected alone; any other cause gives
    // OnConnectionFail first, then OnDisconnected.
    if (cause != DisconnectCause::DisconnectByClient) {
        Log::Warning("room client: connection ", wasUp ? "lost" : "failed",
                     disconnectReason_.empty() ? "" : ": " + disconnectReason_);
        Tell([cause](RoomCallbacks& target) { target.OnConnectionFail(cause); });
    }
    Tell([cause](RoomCallbacks& target) { target.OnDisconnected(cause); });
}

void RoomConnection::LeaveRoomState() {
    // Called before the reset, so that an override can still look at the room and the local actor
    // number while it cleans up.
    OnRoomGone();
    room_ = RoomState{};
    localActor_ = 0;
}

// --- lobby and rooms -----------------------------------------------------------------------------------------------

bool RoomConnection::JoinLobby() {
    if (state_ != ClientState::ConnectedToMaster) return false;
    state_ = ClientState::JoiningLobby;
    return Send(writer_.JoinLobby());
}

// Unlike joining, this takes effect without waiting for an answer: the state, the room list and
// the callback are all done when it returns.
bool RoomConnection::LeaveLobby() {
    if (state_ != ClientState::JoinedLobby) return false;
    state_ = ClientState::ConnectedToMaster;
    roomList_.clear();
    Send(writer_.LeaveLobby());
    Tell([](RoomCallbacks& target) { target.OnLeftLobby(); });
    return true;
}

bool RoomConnection::SendRoomRequest(std::span<const std::uint8_t> bytes) {
    if (state_ != ClientState::ConnectedToMaster && state_ != ClientState::JoinedLobby) return false;
    // Remembered before state_ changes, so that a failed request puts the client back where it
    // was, in the lobby or outside it.
    wasInLobby_ = state_ == ClientState::JoinedLobby;
    // Kept as a copy because a redirect needs the same request sent again, once the other server
    // has welcomed this client.
    roomRequest_.assign(bytes.begin(), bytes.end());
    state_ = ClientState::Joining;
    return Send(bytes);
}

bool RoomConnection::CreateRoom(const std::string& name, const RoomOptions& options) {
    return SendRoomRequest(writer_.CreateRoom(name, options, false));
}

bool RoomConnection::JoinRoom(const std::string& name) {
    return SendRoomRequest(writer_.JoinRoom(name));
}

bool RoomConnection::JoinRandomRoom() {
    return SendRoomRequest(writer_.JoinRandomRoom());
}

bool RoomConnection::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    // The same message as CreateRoom sends, with the last flag set to accept a room that already
    // exists.
    return SendRoomRequest(writer_.CreateRoom(name, options, true));
}

// room_ stays filled until the server's LeftRoom arrives or the connection is lost. Being in
// Leaving also makes a second call return false.
bool RoomConnection::LeaveRoom() {
    if (!InRoom()) return false;
    state_ = ClientState::Leaving;
    return Send(writer_.LeaveRoom());
}

// --- players and properties ----------------------------------------------------------------------------------------

const RoomPlayer* RoomConnection::FindPlayer(int actorNumber) const {
    for (const RoomPlayer& player : room_.players) {
        if (player.actorNumber == actorNumber) return &player;
    }
    return nullptr;
}

RoomPlayer* RoomConnection::FindPlayerMutable(int actorNumber) {
    return const_cast<RoomPlayer*>(FindPlayer(actorNumber));
}

const RoomPlayer* RoomConnection::LocalPlayer() const {
    return InRoom() ? FindPlayer(localActor_) : nullptr;
}

const RoomPlayer* RoomConnection::MasterClient() const {
    return InRoom() ? FindPlayer(room_.masterActor) : nullptr;
}

// Goes round in the order of the list. With actors 3, 5 and 8, the one after 5 is 8 and the one
// after 8 is 3, as (2 + 1) % 3 is 0. A lone player is followed by itself, and one no longer in the
// room gives null.
const RoomPlayer* RoomConnection::NextPlayer(const RoomPlayer& player) const {
    const auto& players = room_.players;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].actorNumber == player.actorNumber) return &players[(i + 1) % players.size()];
    }
    return nullptr;
}

// Only asks: masterActor changes when MasterChanged arrives, so the caller is still master client
// when this returns.
bool RoomConnection::SetMasterClient(const RoomPlayer& player) {
    if (!IsMasterClient() || !FindPlayer(player.actorNumber)) return false;
    return Send(writer_.SetMaster(player.actorNumber));
}

// Changes the local copy at once, without waiting for the server. An empty value (monostate)
// removes its key, here and in ApplyProperties, so it is never stored as a value.
bool RoomConnection::SetLocalPlayerProperties(const NetProperties& changes) {
    RoomPlayer* local = InRoom() ? FindPlayerMutable(localActor_) : nullptr;
    if (!local) return false;
    for (const auto& [key, value] : changes) {
        if (std::holds_alternative<std::monostate>(value)) {
            local->customProperties.erase(key);
        } else {
            local->customProperties.insert_or_assign(key, value);
        }
    }
    return Send(writer_.SetProperties(localActor_, changes));
}

bool RoomConnection::SetRoomProperties(const NetProperties& changes, const NetProperties* expected) {
    if (!InRoom()) return false;
    if (!IsMasterClient()) {
        // One key reserved for the master client refuses the whole set, before anything is changed
        // or sent, so no part of it is applied.
        for (const auto& [key, value] : changes) {
            const auto& masterKeys = room_.masterOnlyProperties;
            if (std::find(masterKeys.begin(), masterKeys.end(), key) != masterKeys.end()) {
                Log::Warning("room client: only the master client writes room property ", key);
                return false;
            }
        }
    }
    // With expected values the outcome is the server's to decide, so the local copy waits for
    // PropertiesChanged. Without them the change shows here at once, and a later
    // OnSetPropertiesFailed does not undo it.
    if (!expected) {
        for (const auto& [key, value] : changes) {
            if (std::holds_alternative<std::monostate>(value)) {
                room_.customProperties.erase(key);
            } else {
                room_.customProperties.insert_or_assign(key, value);
            }
        }
    }
    // Actor 0 stands for the room itself, as it does in ApplyProperties.
    return Send(writer_.SetProperties(0, changes, expected));
}

bool RoomConnection::SetRoomOpen(bool open) {
    if (!IsMasterClient()) return false;
    room_.isOpen = open;
    // The message carries both flags, so the one not being changed is sent again with its current
    // value.
    return Send(writer_.SetRoomState(room_.isOpen, room_.isVisible));
}

bool RoomConnection::SetRoomVisible(bool visible) {
    if (!IsMasterClient()) return false;
    room_.isVisible = visible;
    return Send(writer_.SetRoomState(room_.isOpen, room_.isVisible));
}

std::optional<int> RoomConnection::TeamOf(const RoomPlayer& player) {
    if (const int* team = FindProperty<int>(player.customProperties, TeamKey)) return *team;
    return std::nullopt;
}

std::vector<const RoomPlayer*> RoomConnection::TeamPlayers(int team) const {
    std::vector<const RoomPlayer*> players;
    for (const RoomPlayer& player : room_.players) {
        // A player without a team gives an empty optional, which equals no number, so such a
        // player is not taken for a member of team 0.
        if (TeamOf(player) == team) players.push_back(&player);
    }
    return players;
}

// --- traffic -------------------------------------------------------------------------------------------------------

bool RoomConnection::Send(std::span<const std::uint8_t> bytes, NetChannel channel) {
    if (!host_ || peer_ < 0) return false;
    host_->Send(peer_, channel, bytes);
    ++messagesSent_;
    return true;
}

bool RoomConnection::SendRpc(int viewId, std::string_view method, RpcTarget target, int targetActor,
                             const NetValues& args) {
    return InRoom() && Send(writer_.Rpc(viewId, method, target, targetActor, args));
}

bool RoomConnection::RaiseEvent(int code, const NetValues& content, RpcTarget target, int targetActor) {
    // Code 255 still fits in the byte, while 256 and -1 are refused rather than cut down to
    // another code.
    if (code < 0 || code > MaxByte) return false;
    return InRoom() && Send(writer_.RaiseEvent(code, target, targetActor, content));
}

bool RoomConnection::SendInstantiate(std::string_view templateName, std::span<const int> viewIds, Vector3 position,
                                     float rotation, int group, const NetValues& data) {
    if (group < 0 || group > MaxByte) return false;
    return InRoom() && Send(writer_.Instantiate(templateName, viewIds, position, rotation, group, data));
}

bool RoomConnection::SendDestroy(int viewId) {
    return InRoom() && Send(writer_.Destroy(viewId));
}

bool RoomConnection::SendPickup(int viewId) {
    return InRoom() && Send(writer_.Pickup(viewId));
}

// One batch is BeginStreams, then AddViewState for each view, then SendStreams. The batch builds
// up in writer_, which the other messages use too.
void RoomConnection::BeginStreams() {
    writer_.BeginStreams();
}

void RoomConnection::AddViewState(int viewId, std::span<const StreamKind> kinds, std::span<const std::uint32_t> words) {
    writer_.AddViewState(viewId, kinds, words);
}

void RoomConnection::SendStreams() {
    // The batch is finished even outside a room; it is then simply not sent.
    auto bytes = writer_.FinishStreams();
    if (InRoom()) Send(bytes, NetChannel::Stream);
}

// --- callbacks -----------------------------------------------------------------------------------------------------

void RoomConnection::AddCallbackTarget(RoomCallbacks& target) {
    // A target is listed once however often it is added, so one removal is enough.
    if (!IsTarget(&target)) targets_.push_back(&target);
}

void RoomConnection::RemoveCallbackTarget(RoomCallbacks& target) {
    std::erase(targets_, &target);
}

bool RoomConnection::IsTarget(const RoomCallbacks* target) const {
    return std::find(targets_.begin(), targets_.end(), target) != targets_.end();
}

// --- receiving -----------------------------------------------------------------------------------------------------

void RoomConnection::Poll() {
    // Held messages are handled before new ones are read, which keeps their order. The flag is
    // tested each time round because a handler may stop the messages again; the rest then wait.
    // Each message leaves the queue before it is handled, so a handler is free to change the
    // queue.
    while (messagesRunning_ && !held_.empty()) {
        auto bytes = std::move(held_.front());
        held_.pop_front();
        Handle(bytes);
    }
    NetEvent event;
    // Handling an event can end the connection, and a callback can even open another. Comparing
    // with host_ stops the loop then, so the old host is not serviced again and a new one waits
    // for the next Poll.
    for (NetHost* host = host_.get(); host && host == host_.get() && host->Service(event, 0);)
        HandleNetEvent(event);
    // The time of the next request is set before sending, so requests are at least
    // TimeRequestSeconds apart however often Poll runs.
    if (host_ && IsConnectedAndReady() && LocalSeconds() >= nextTimeRequest_) {
        nextTimeRequest_ = LocalSeconds() + TimeRequestSeconds;
        Send(writer_.TimeRequest(LocalSeconds()));
    }
    // Sends what was queued during this poll, including replies made by callbacks, without waiting
    // for the next one.
    if (host_) host_->Flush();
    retired_.reset();
}

void RoomConnection::HandleNetEvent(const NetEvent& event) {
    if (event.peer != peer_) return; // the server a redirect left behind
    switch (event.type) {
    case NetEvent::Type::Connected:
        // During a redirect the state stays Joining, so that to the game it is still the same room
        // request in progress.
        if (!redirecting_) state_ = ClientState::Authenticating;
        helloSent_ = LocalSeconds();
        Send(writer_.Hello(gameVersion_, nickName_));
        return;
    case NetEvent::Type::Disconnected: {
        // Tells a connection that failed before the server's welcome from one that was lost after
        // it.
        const bool wasUp = state_ != ClientState::Connecting && state_ != ClientState::Authenticating;
        // Timeout is what remains when the client did not ask for the disconnect and the goodbye
        // gives none of the reasons tested below.
        DisconnectCause cause = DisconnectCause::Timeout;
        if (state_ == ClientState::Disconnecting) {
            cause = DisconnectCause::DisconnectByClient;
        } else if (event.goodbye == NetGoodbye::ServerClosing) {
            cause = DisconnectCause::DisconnectByServer;
        } else if (event.goodbye == NetGoodbye::Refused) {
            cause = DisconnectCause::Refused;
        } else if (event.goodbye == NetGoodbye::Abuse) {
            cause = DisconnectCause::Kicked;
        }
        // A reason already given, for instance by a Refused message, is kept.
        if (cause == DisconnectCause::Timeout && disconnectReason_.empty())
            disconnectReason_ = "the room server stopped answering";
        return Lost(cause, wasUp);
    }
    case NetEvent::Type::Received:
        ++messagesReceived_;
        if (!messagesRunning_) {
            // Copied, because the event is reused for the next one. Only messages are held: a
            // disconnect still acts at once, and Lost then discards what was held.
            held_.emplace_back(event.data.begin(), event.data.end());
            return;
        }
        return Handle(event.data);
    }
}

// A message that cannot be decoded is skipped with a warning, and the connection goes on.
void RoomConnection::Handle(std::span<const std::uint8_t> bytes) {
    auto event = DecodeServerMessage(bytes);
    if (!event) {
        Log::Warning("room client: dropped a message from the server that does not read");
        return;
    }
    Apply(*event);
}

// Takes the event as mutable so that lists and strings can be moved out of it. Answers to a
// request count only in the state that request set, so a late one is ignored.
void RoomConnection::Apply(ServerEvent& event) {
    namespace E = ServerEvents;
    if (auto* welcome = std::get_if<E::Welcome>(&event)) {
        const double roundTrip = LocalSeconds() - helloSent_;
        // Assumes the answer took half the round trip. With the hello sent at 10.00, the welcome
        // read at 10.08 and a server time of 500.00, the offset is 500.00 + 0.04 - 10.08 = 489.96,
        // and Time() gives 500.04.
        clockOffset_ = welcome->serverTime + roundTrip / 2 - LocalSeconds();
        bestRoundTrip_ = roundTrip;
        if (redirecting_) {
            redirecting_ = false;
            // The new server knows nothing of the request yet, so the stored copy is sent. state_
            // is still Joining, and OnConnectedToMaster is not told a second time.
            Send(roomRequest_);
            return;
        }
        state_ = ClientState::ConnectedToMaster;
        return Tell([](RoomCallbacks& target) { target.OnConnectedToMaster(); });
    }
    if (auto* refused = std::get_if<E::Refused>(&event)) {
        disconnectReason_ = refused->reason; // the disconnect follows
        return;
    }
    if (std::holds_alternative<E::LobbyJoined>(event)) {
        if (state_ != ClientState::JoiningLobby) return;
        state_ = ClientState::JoinedLobby;
        return Tell([](RoomCallbacks& target) { target.OnJoinedLobby(); });
    }
    if (auto* list = std::get_if<E::RoomList>(&event)) {
        if (!InLobby()) return;
        roomList_ = std::move(list->rooms);
        return Tell([](RoomCallbacks& target) { target.OnReceivedRoomListUpdate(); });
    }
    if (auto* redirect = std::get_if<E::Redirect>(&event)) return FollowRedirect(*redirect);
    if (auto* joined = std::get_if<E::RoomJoined>(&event)) return ApplyJoined(*joined);
    if (auto* failed = std::get_if<E::Failed>(&event)) {
        const std::string reason = failed->reason;
        // Comes before the state test because a property change is refused while in a room, and
        // the refusal must not move the client out of it.
        if (failed->operation == RoomOperation::SetProperties)
            return Tell([&](RoomCallbacks& target) { target.OnSetPropertiesFailed(reason); });
        if (state_ != ClientState::Joining) return;
        state_ = wasInLobby_ ? ClientState::JoinedLobby : ClientState::ConnectedToMaster;
        switch (failed->operation) {
        case RoomOperation::CreateRoom:
            return Tell([&](RoomCallbacks& target) { target.OnCreateRoomFailed(reason); });
        case RoomOperation::JoinRoom:
            return Tell([&](RoomCallbacks& target) { target.OnJoinRoomFailed(reason); });
        default:
            return Tell([&](RoomCallbacks& target) { target.OnRandomJoinFailed(reason); });
        }
    }
    if (std::holds_alternative<E::LeftRoom>(event)) {
        if (state_ != ClientState::Leaving) return;
        // Runs while state_ is still Leaving, so by the time the callbacks are told the old room
        // is gone and a new room request is accepted. The client comes back outside the lobby,
        // even if it joined from there.
        LeaveRoomState();
        state_ = ClientState::ConnectedToMaster;
        Tell([](RoomCallbacks& target) { target.OnLeftRoom(); });
        return Tell([](RoomCallbacks& target) { target.OnConnectedToMaster(); });
    }
    if (auto* reply = std::get_if<E::TimeReply>(&event)) {
        const double roundTrip = LocalSeconds() - reply->clientTime;
        // With a best of 0.040 s, a round trip of 0.0415 s still sets the clock and one of 0.050 s
        // does not. The best only falls until the next welcome sets it anew, so the slack cannot
        // add up over several answers.
        if (roundTrip >= 0 && roundTrip <= bestRoundTrip_ + RoundTripSlackSeconds) {
            bestRoundTrip_ = std::min(bestRoundTrip_, roundTrip);
            clockOffset_ = reply->serverTime + roundTrip / 2 - LocalSeconds();
        }
        return;
    }
    // The rest belongs to a room.
    if (!InRoom()) return;
    if (auto* entered = std::get_if<E::PlayerJoined>(&event)) {
        // A player already listed is not added or announced twice.
        if (FindPlayer(entered->player.actor)) return;
        room_.players.push_back({entered->player.actor, entered->player.nickname, entered->player.properties, false});
        const RoomPlayer player = room_.players.back();
        return Tell([&](RoomCallbacks& target) { target.OnPlayerConnected(player); });
    }
    if (auto* left = std::get_if<E::PlayerLeft>(&event)) {
        const RoomPlayer* player = FindPlayer(left->actor);
        // The local player stays listed until LeftRoom or a lost connection clears the whole room.
        if (!player || left->actor == localActor_) return;
        // Copied because the entry is erased before the callbacks run: they see a list without the
        // player, yet can still read who left.
        const RoomPlayer gone = *player;
        std::erase_if(room_.players, [&](const RoomPlayer& p) { return p.actorNumber == gone.actorNumber; });
        return Tell([&](RoomCallbacks& target) { target.OnPlayerDisconnected(gone); });
    }
    if (auto* master = std::get_if<E::MasterChanged>(&event)) {
        const RoomPlayer* player = FindPlayer(master->actor);
        if (!player) return;
        room_.masterActor = master->actor;
        const RoomPlayer newMaster = *player;
        return Tell([&](RoomCallbacks& target) { target.OnMasterClientSwitched(newMaster); });
    }
    if (auto* changed = std::get_if<E::PropertiesChanged>(&event)) return ApplyProperties(*changed);
    if (auto* rpc = std::get_if<E::Rpc>(&event)) return OnRpc(*rpc);
    if (auto* streams = std::get_if<E::Streams>(&event)) return OnStreams(*streams);
    if (auto* spawn = std::get_if<E::Spawn>(&event)) return OnSpawn(*spawn);
    if (auto* despawn = std::get_if<E::Despawn>(&event)) return OnDespawn(*despawn);
    if (auto* picked = std::get_if<E::PickedUp>(&event)) return OnPickedUp(*picked);
    if (auto* custom = std::get_if<E::CustomEvent>(&event)) {
        return Tell([&](RoomCallbacks& target) { target.OnEvent(custom->code, custom->content, custom->sender); });
    }
}

void RoomConnection::ApplyJoined(ServerEvents::RoomJoined& joined) {
    // A join that is no longer awaited must not replace the room state.
    if (state_ != ClientState::Joining) return;
    room_ = RoomState{};
    room_.name = std::move(joined.name);
    room_.maxPlayers = joined.maxPlayers;
    room_.isOpen = joined.open;
    room_.isVisible = joined.visible;
    room_.customProperties = std::move(joined.properties);
    room_.masterOnlyProperties = std::move(joined.masterKeys);
    room_.masterActor = joined.master;
    localActor_ = joined.actor;
    for (PlayerInfo& player : joined.players) {
        room_.players.push_back(
            {player.actor, std::move(player.nickname), std::move(player.properties), player.actor == localActor_});
    }
    roomList_.clear();
    // Set before the callbacks, once room_ is complete, so that targets can already send to the
    // room. The creator is told OnCreatedRoom and then OnJoinedRoom; others get only the second.
    state_ = ClientState::Joined;
    if (joined.created) Tell([](RoomCallbacks& target) { target.OnCreatedRoom(); });
    Tell([](RoomCallbacks& target) { target.OnJoinedRoom(); });
}

void RoomConnection::ApplyProperties(ServerEvents::PropertiesChanged& changed) {
    NetProperties* properties = &room_.customProperties;
    if (changed.actor != 0) {
        RoomPlayer* player = FindPlayerMutable(changed.actor);
        // Changes for a player who is not listed are dropped without a callback.
        if (!player) return;
        properties = &player->customProperties;
    }
    for (const auto& [key, value] : changed.properties) {
        if (std::holds_alternative<std::monostate>(value)) {
            properties->erase(key);
        } else {
            properties->insert_or_assign(key, value);
        }
    }
    if (changed.actor == 0) {
        // The callback gets just the changes, in which a removed key appears with an empty value.
        return Tell([&](RoomCallbacks& target) { target.OnRoomPropertiesChanged(changed.properties); });
    }
    // The lookup cannot fail here, as the same actor was found above and the list has not changed
    // since.
    const RoomPlayer player = *FindPlayer(changed.actor);
    Tell([&](RoomCallbacks& target) { target.OnPlayerPropertiesChanged(player, changed.properties); });
}

void RoomConnection::FollowRedirect(const ServerEvents::Redirect& redirect) {
    if (state_ != ClientState::Joining || !host_) return;
    // The goodbye goes to the old peer while peer_ still names it. Once peer_ is replaced, the old
    // server's remaining events are ignored in HandleNetEvent, so its disconnect does not end the
    // join.
    host_->Disconnect(peer_, NetGoodbye::Left);
    const NetPeerId next = host_->Connect(redirect.host, redirect.port);
    if (next < 0) {
        // peer_ still names the old server here, so its disconnect event is accepted and leads to
        // Lost, which brings the client to Disconnected.
        state_ = ClientState::Disconnecting;
        disconnectReason_ = "cannot resolve " + redirect.host;
        return;
    }
    peer_ = next;
    redirecting_ = true;
}

} // namespace bg
