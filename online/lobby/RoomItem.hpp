#pragma once

#include "platform/net/RoomConnection.hpp"
#include "platform/net/RoomMessages.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Tracked.hpp"

#include <array>
#include <string>
#include <string_view>

namespace bg {

class Button;
class Image;
class SystemDefenseOnline;
class UiText;
struct RoomPlayer;

/// One row of the co-op lobby: a room of the list, which a click joins, or the room the player is in. It shows the
/// room's name, its owner and one slot a player, each slot by the look of the player in it.
class RoomItem final : public Component {
public:
    /// The rows' template and their looks: a room of the list, the player's own room, a full room of the list.
    static constexpr std::string_view RowTemplate = "coop/roomRow";
    static constexpr int OpenRoom = 0;
    static constexpr int OwnRoom = 1;
    static constexpr int FullRoom = 2;
    static constexpr int Slots = 4;
    /// How a slot looks.
    enum class Slot { Empty, Waiting, NotReady, Ready, Occupied };

    Ref<UiText> txtRoomName;
    Ref<UiText> txtPlayerName;
    std::array<Ref<Image>, Slots> sprPlayerIcon;
    Ref<Image> sprBackground;
    /// The row's click area.
    Ref<Button> boxCollider;
    Ref<SystemDefenseOnline> systemDO;
    RoomListing roomInfo;
    int roomID = 0;

    void SetSystemDO(SystemDefenseOnline& lobby) { systemDO = lobby; }
    void SetRoomInfo(const RoomListing& room) { roomInfo = room; }
    void SetRoomID(int number) { roomID = number; }
    void SetClickable(bool isClickable);
    void SetStateRoomUI(int status);
    void SetRoomName(std::string_view name);
    void SetPlayerName(std::string_view name);
    /// One slot's look; a slot out of range is left alone.
    void SetPlayerIcon(int slot, Slot look);
    /// The slot of `player` (by its index property) by its ready property.
    void SetPlayerIcon(const RoomPlayer& player);
    Slot SlotLook(int slot) const {
        return slot >= 0 && slot < Slots ? looks_[static_cast<std::size_t>(slot)] : Slot::Empty;
    }
    int State() const { return state_; }

    /// The click of a row of the list.
    void OnClickJoin();
    /// Takes the row out of the lobby's list and away.
    void RemoveRoomItem();

private:
    std::array<Slot, Slots> looks_{};
    int state_ = OpenRoom;
};

} // namespace bg
