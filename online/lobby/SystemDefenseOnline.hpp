#pragma once

#include "platform/net/RoomBehaviour.hpp"
#include "platform/object/Tracked.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace bg {

class NetworkView;
struct RpcInfo;
class RoomItem;
class SceneObject;
class UiText;

/// The co-op lobby, the defence board's online panel: it connects with the player's name, enters the lobby, makes
/// a room or joins one, and in the room each player says they are ready. Once every player of the room is ready
/// (two at least), the master client makes the match's start object for the room, once, and closes the room: every
/// client then loads the match scene and stays in the room.
///
/// Player properties: "index" (the player's place in the room when it joined), "ready". Room properties, listed in
/// the lobby: "roomNumber" and "owner". Leaving the panel without a start removes the player's properties and
/// disconnects.
///
/// Rows (RoomItem): the lobby lists every open room in a row under `container`, a full one greyed and not
/// clickable; a click joins the row's room (from inside another room: leaves it, and joins once back in the lobby).
/// The room the player is in has its own row under `roomParent`, with one slot a player by its ready state.
class SystemDefenseOnline final : public RoomBehaviour {
public:
    enum class ButtonType { Create, Ready, UnReady };

    static constexpr std::string_view IndexKey = "index";
    static constexpr std::string_view ActiveKey = "active";
    static constexpr std::string_view ReadyKey = "ready";
    static constexpr std::string_view RoomNumberKey = "roomNumber";
    static constexpr std::string_view OwnerKey = "owner";
    static constexpr std::string_view RoomPrefix = "Room ";
    /// Players a room holds, and the fewest a match starts with.
    static constexpr int RoomSize = 4;
    static constexpr int MinPlayers = 2;
    /// The template every client gets when the match starts: it loads the match.
    static constexpr std::string_view StartTemplate = "coop/start";
    /// The scene view id of the lobby's own network view, which carries the master's call to break the room up.
    static constexpr int LobbyViewId = 1;

    /// A match is starting: the panel goes with the hub without leaving the room.
    static inline bool isFlagDisconnect = false;

    ButtonType btnType = ButtonType::Create;
    bool isLobbyJoined = false;
    /// The connection's state while it is made; hidden in the lobby.
    Ref<UiText> txtStatus;
    /// The lobby button's label, by its type.
    Ref<UiText> txtButton;
    /// The room server the lobby connects to (the game's --server), and the room version; no port, no server.
    static inline std::string host;
    static inline std::uint16_t port = 0;
    std::string gameVersion;
    /// Where the own room's row and the list's rows go.
    Ref<SceneObject> roomParent;
    Ref<SceneObject> container;
    /// The listed rooms and their rows, by room number.
    std::map<int, RoomListing> rooms;
    std::map<int, Ref<RoomItem>> items;
    /// A row clicked from inside a room: joined once the lobby is back.
    bool isJoinning = false;
    std::string joinningRoomName;
    int joinningRoomID = 0;
    /// The own room's row, while in a room.
    Ref<RoomItem> roomItem;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnClickCreateRoom();
    void SetButton(ButtonType type);
    void Connect();
    void CreateRoom();
    void JoinRoom(const std::string& roomName);
    /// Leaves the room the player is in. The master takes every player of the room with it: it tells them all to
    /// leave (LeaveRoom), itself too; any other player leaves alone.
    void LeftRoom();
    /// The master's call to leave the room, on every client; from any other player it is refused.
    void LeaveRoom(const RpcInfo& info);
    /// One row under `parent`, `yOffset` pixels down from the first place.
    RoomItem* CreateRoomUI(SceneObject* parent, const std::string& roomOwner, float yOffset);
    /// A row for every listed room.
    void UpdateRoomList();
    void Ready();
    void UnReady();
    /// Every player of the room is ready, and there are enough of them.
    bool HasAllPlayerReady() const;
    /// Refreshes what the room shows and, on the master, starts the match once the ready rule holds.
    void UpdateRoomUI();
    /// The number the next room takes: one past the highest listed, so no listed room has it.
    int NextRoomNumber() const;
    static std::string RoomName(int number);

    void OnConnectedToMaster() override;
    void OnJoinedLobby() override;
    void OnReceivedRoomListUpdate() override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnPlayerConnected(const RoomPlayer& player) override;
    void OnPlayerDisconnected(const RoomPlayer& player) override;
    void OnPlayerPropertiesChanged(const RoomPlayer& player, const NetProperties& changed) override;

    /// Start objects this client made (only ever one).
    int startsMade = 0;

private:
    void ClearRows(SceneObject* parent);
    NetworkView* view_ = nullptr;
    bool starting_ = false;
};

/// The match's start object: on every client it loads the match scene through the room client, in the room.
class LoadDefenseMultiplayer final : public Component {
public:
    void Start() override;
};

} // namespace bg
