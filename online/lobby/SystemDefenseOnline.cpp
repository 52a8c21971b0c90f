/*
 * Takes the player from connecting, through the room list, into a room and on to the start of a
 * co-op match. The room client's callbacks carry it along: reaching the master leads to joining
 * the lobby, a list update rebuilds the rows, and joining a room builds the player's own row. In a
 * room, changes of players or properties go through UpdateRoomUI, which redraws the slots and lets
 * the master start the match once all are ready. The static isFlagDisconnect, set before the match
 * scene loads, tells OnDisable to keep the connection.
 */
#include "online/lobby/SystemDefenseOnline.hpp"

#include "core/GameManager.hpp"
#include "online/defence/CoopMatch.hpp"
#include "online/defence/DefensePUN.hpp"
#include "online/hero/PeerChecks.hpp"
#include "online/lobby/RoomItem.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/UiText.hpp"

#include <algorithm>
#include <cstdio>

namespace bg {

namespace {

constexpr std::string_view MatchScene = "coop";
/// The rows' places, in pixels from the top of their parent: the first, then one step down each.
constexpr float RowX = 0;
// A row's offset is subtracted from this: row 0 lies at -10, row 1 at -10 - 62 = -72, row 2 at
// -134.
constexpr float FirstRowY = -10;
constexpr float RowStep = 62;

void Show(const Ref<UiText>& mesh, std::string_view text) {
    if (UiText* shown = mesh.Get()) shown->text.assign(text);
}

std::string_view ButtonLabel(SystemDefenseOnline::ButtonType type) {
    switch (type) {
    case SystemDefenseOnline::ButtonType::Create:
        return "Create";
    case SystemDefenseOnline::ButtonType::Ready:
        return "Ready";
    case SystemDefenseOnline::ButtonType::UnReady:
        return "Not ready";
    }
    return "";
}

} // namespace

void SystemDefenseOnline::Awake() {
    view_ = GetComponent<NetworkView>();
    if (view_) view_->AddRpc("LeaveRoom", *this, &SystemDefenseOnline::LeaveRoom);
}

void SystemDefenseOnline::OnEnable() {
    RoomBehaviour::OnEnable();
    // The state is reset before Connect, which may set isLobbyJoined and the status text itself;
    // resetting afterwards would undo that.
    isFlagDisconnect = false;
    isLobbyJoined = false;
    starting_ = false;
    SetButton(ButtonType::Create);
    Show(txtStatus, "");
    Connect();
}

void SystemDefenseOnline::OnDisable() {
    RoomBehaviour::OnDisable();
    // While the match is loading, the player properties and the connection must stay, because the
    // match goes on in the same room.
    if (isFlagDisconnect) return;
    ClearRows(roomParent.Get());
    ClearRows(container.Get());
    roomItem = nullptr;
    rooms.clear();
    items.clear();
    RoomClient& client = RoomClient::Instance();
    if (client.InRoom())
        client.SetLocalPlayerProperties(
            {{std::string(IndexKey), {}}, {std::string(ActiveKey), {}}, {std::string(ReadyKey), {}}});
    client.Disconnect();
}

void SystemDefenseOnline::Update() {
    // Until the lobby is joined, the status follows the client's state on each update. After that
    // other methods write the text, and this would overwrite it.
    if (isLobbyJoined) return;
    Show(txtStatus, RoomClient::Instance().StateName());
}

void SystemDefenseOnline::SetButton(ButtonType type) {
    btnType = type;
    Show(txtButton, ButtonLabel(type));
}

void SystemDefenseOnline::OnClickCreateRoom() {
    switch (btnType) {
    case ButtonType::Create:
        return CreateRoom();
    case ButtonType::Ready:
        return Ready();
    case ButtonType::UnReady:
        return UnReady();
    }
}

void SystemDefenseOnline::Connect() {
    RoomClient& client = RoomClient::Instance();
    // When the master is already reached, the callback is called directly instead of waited for.
    // Any other state but Disconnected returns, so no second attempt starts over a running one.
    if (client.State() == ClientState::ConnectedToMaster) return OnConnectedToMaster();
    if (client.State() != ClientState::Disconnected) return;
    client.SetNickName(GameManager::userName);
    const std::string version = gameVersion.empty() ? std::string(CoopGameVersion) : gameVersion;
    if (port == 0) {
        isLobbyJoined = true; // nothing to wait for: the status says why
        Show(txtStatus, "No room server: start the game with --server HOST:PORT");
        return;
    }
    if (!client.Connect(host, port, version)) Log::Warning("co-op lobby: the room server cannot be reached");
}

void SystemDefenseOnline::OnConnectedToMaster() {
    RoomClient::Instance().JoinLobby();
}

void SystemDefenseOnline::OnJoinedLobby() {
    isLobbyJoined = true;
    Show(txtStatus, "");
    ClearRows(roomParent.Get());
    roomItem = nullptr;
    if (isJoinning) {
        // The name is passed by reference, so it is cleared only after the call. The status was
        // emptied above, which leaves JoinRoom's message on show.
        JoinRoom(joinningRoomName);
        isJoinning = false;
        joinningRoomName.clear();
    }
}

void SystemDefenseOnline::ClearRows(SceneObject* parent) {
    if (!parent) return;
    for (Transform* child : parent->GetTransform().Children())
        GetWorld().Destroy(child->GetObject());
}

void SystemDefenseOnline::OnReceivedRoomListUpdate() {
    ClearRows(container.Get());
    rooms.clear();
    items.clear();
    // A room closed at its match's start, or without its number, is offered no more.
    for (const RoomListing& room : RoomClient::Instance().RoomList()) {
        const int* number = FindProperty<int>(room.properties, RoomNumberKey);
        if (room.open && number) rooms.emplace(*number, room);
    }
    UpdateRoomList();
}

void SystemDefenseOnline::UpdateRoomList() {
    int row = 0;
    for (const auto& [number, room] : rooms) {
        const std::string* owner = FindProperty<std::string>(room.properties, OwnerKey);
        RoomItem* item =
            CreateRoomUI(container.Get(), owner ? *owner : std::string(), RowStep * static_cast<float>(row++));
        // A null means the container, the template or its RoomItem is lacking, which would fail
        // for the next room as well, so the loop ends.
        if (!item) return;
        item->SetRoomID(number);
        item->SetRoomInfo(room);
        item->SetRoomName(room.name);
        // A maxPlayers of 0 never counts as full. With 4 places and 4 players the row turns full
        // and cannot be clicked; with 3 players, slots 0 to 2 show Occupied and slot 3 Empty.
        const bool full = room.maxPlayers > 0 && room.players >= room.maxPlayers;
        item->SetStateRoomUI(full ? RoomItem::FullRoom : RoomItem::OpenRoom);
        item->SetClickable(!full);
        for (int slot = 0; slot < RoomItem::Slots; ++slot)
            item->SetPlayerIcon(slot, slot < room.players ? RoomItem::Slot::Occupied : RoomItem::Slot::Empty);
        items[number] = *item;
    }
}

RoomItem* SystemDefenseOnline::CreateRoomUI(SceneObject* parent, const std::string& roomOwner, float yOffset) {
    if (!parent || !Templates::Exists(RoomItem::RowTemplate)) return nullptr;
    SceneObject& row = Instantiate(RoomItem::RowTemplate, {}, 0, &parent->GetTransform());
    row.GetTransform().SetLocalPosition({RowX, FirstRowY - yOffset, 0});
    auto* item = row.GetComponent<RoomItem>();
    if (!item) return nullptr;
    item->SetSystemDO(*this);
    if (!roomOwner.empty()) item->SetPlayerName(roomOwner);
    return item;
}

void SystemDefenseOnline::LeftRoom() {
    RoomClient& client = RoomClient::Instance();
    // The master takes everyone along: the call goes to all, itself included, and its own leaving
    // happens in LeaveRoom. Another player just leaves alone.
    if (view_ && client.InRoom() && client.IsMasterClient()) {
        view_->RPC("LeaveRoom", RpcTarget::All);
        return;
    }
    client.LeaveRoom();
}

void SystemDefenseOnline::LeaveRoom(const RpcInfo& info) {
    // Only the room's master breaks it up; anyone else's call would send every player away.
    if (!PeerChecks::FromMaster(info, "LeaveRoom")) return;
    RoomClient::Instance().LeaveRoom();
}

int SystemDefenseOnline::NextRoomNumber() const {
    // Rooms numbered 1, 2 and 5 give 6, and an empty list gives 1. The client's full list is read,
    // not the rows, so a closed room that is no longer offered still keeps its number.
    int highest = 0;
    for (const RoomListing& room : RoomClient::Instance().RoomList()) {
        if (const int* number = FindProperty<int>(room.properties, RoomNumberKey)) highest = std::max(highest, *number);
    }
    return highest + 1;
}

std::string SystemDefenseOnline::RoomName(int number) {
    char digits[16];
    // Pads to three digits and grows beyond them: 7 gives 007, 1234 gives 1234.
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string(RoomPrefix) + digits;
}

void SystemDefenseOnline::CreateRoom() {
    RoomClient& client = RoomClient::Instance();
    if (client.InRoom()) return;
    Show(txtStatus, "Creating a room...");
    const int number = NextRoomNumber();
    RoomOptions options;
    options.maxPlayers = RoomSize;
    options.customRoomProperties = {{std::string(RoomNumberKey), number}, {std::string(OwnerKey), client.NickName()}};
    // The lobby needs both properties: OnReceivedRoomListUpdate skips a room without its number,
    // and UpdateRoomList takes the owner's name from the other.
    options.customRoomPropertiesForLobby = {std::string(RoomNumberKey), std::string(OwnerKey)};
    client.CreateRoom(RoomName(number), options);
}

void SystemDefenseOnline::JoinRoom(const std::string& roomName) {
    Show(txtStatus, "Joining " + roomName + "...");
    RoomClient::Instance().JoinRoom(roomName);
}

void SystemDefenseOnline::OnJoinedRoom() {
    RoomClient& client = RoomClient::Instance();
    const int index = static_cast<int>(client.PlayerList().size()) - 1;
    client.SetLocalPlayerProperties({{std::string(IndexKey), index}, {std::string(ReadyKey), false}});
    // The button offers Ready because the ready property was just set to false; Ready and UnReady
    // change the two together.
    SetButton(ButtonType::Ready);
    Show(txtStatus, "");
    UpdateRoomUI();
    if (RoomItem* own = roomItem.Get()) {
        if (const std::string* owner = FindProperty<std::string>(client.Room()->customProperties, OwnerKey))
            own->SetPlayerName(*owner);
    }
    // The row clicked to come here is gone from the list.
    if (joinningRoomID != 0) {
        // The list may have been rebuilt since the click, so the row is looked up by number and
        // may be gone. A joinningRoomID of 0 means there is no such row to remove.
        if (auto found = items.find(joinningRoomID); found != items.end()) {
            if (RoomItem* row = found->second.Get()) GetWorld().Destroy(row->GetObject());
            items.erase(found);
        }
        joinningRoomID = 0;
    }
}

void SystemDefenseOnline::OnLeftRoom() {
    // Cleared so that the player's next room can start a match of its own.
    starting_ = false;
    SetButton(ButtonType::Create);
    ClearRows(roomParent.Get());
    roomItem = nullptr;
}

void SystemDefenseOnline::Ready() {
    RoomClient::Instance().SetLocalPlayerProperties({{std::string(ReadyKey), true}});
    SetButton(ButtonType::UnReady);
    UpdateRoomUI();
}

void SystemDefenseOnline::UnReady() {
    RoomClient::Instance().SetLocalPlayerProperties({{std::string(ReadyKey), false}});
    SetButton(ButtonType::Ready);
    UpdateRoomUI();
}

bool SystemDefenseOnline::HasAllPlayerReady() const {
    const RoomClient& client = RoomClient::Instance();
    if (!client.InRoom()) return false;
    const auto& players = client.PlayerList();
    const int count = static_cast<int>(players.size());
    const int ready = static_cast<int>(std::count_if(players.begin(), players.end(), [](const RoomPlayer& player) {
        // A player without the property counts as not ready, so a newcomer holds the start back.
        const bool* flag = FindProperty<bool>(player.customProperties, ReadyKey);
        return flag && *flag;
    }));
    // Three players with two flags set give false. MinPlayers keeps a smaller group from starting
    // even when all of it is ready.
    return count >= MinPlayers && ready == count;
}

void SystemDefenseOnline::UpdateRoomUI() {
    RoomClient& client = RoomClient::Instance();
    if (client.InRoom()) {
        // The own room's row: a slot a place of the room, each player's by its ready state.
        if (!roomItem.Get()) {
            if (RoomItem* own = CreateRoomUI(roomParent.Get(), "", 0)) {
                own->SetRoomName(client.Room()->name);
                own->SetClickable(false);
                own->SetStateRoomUI(RoomItem::OwnRoom);
                roomItem = *own;
            }
        }
        if (RoomItem* own = roomItem.Get()) {
            // The slots are emptied first, or a player who has left would keep an icon, since the
            // next loop draws only those still present.
            for (int slot = 0; slot < RoomItem::Slots; ++slot)
                own->SetPlayerIcon(slot, RoomItem::Slot::Empty);
            for (const RoomPlayer& player : client.PlayerList())
                own->SetPlayerIcon(player);
        }
    }
    // The match starts once, however many changes reach the master after the last player is ready.
    if (starting_ || !client.IsMasterClient() || !HasAllPlayerReady()) return;
    // Noted before the calls below. The room is closed and hidden before the start object is made,
    // so that nobody joins a match already starting.
    starting_ = true;
    client.SetRoomOpen(false);
    client.SetRoomVisible(false);
    if (client.InstantiateRoomObject(StartTemplate, {})) ++startsMade;
}

void SystemDefenseOnline::OnPlayerConnected(const RoomPlayer&) {
    UpdateRoomUI();
}

// A departure can start the match too: when the one player who was not ready leaves, the rest may
// all be ready.
void SystemDefenseOnline::OnPlayerDisconnected(const RoomPlayer&) {
    UpdateRoomUI();
}

void SystemDefenseOnline::OnPlayerPropertiesChanged(const RoomPlayer&, const NetProperties&) {
    UpdateRoomUI();
}

void LoadDefenseMultiplayer::Start() {
    // Both flags are set before LoadLevel, because leaving the lobby scene disables this lobby,
    // and OnDisable would otherwise disconnect.
    SystemDefenseOnline::isFlagDisconnect = true;
    DefensePUN::spawnOnStart = true;
    RoomClient::Instance().LoadLevel(std::string(MatchScene));
}

} // namespace bg
