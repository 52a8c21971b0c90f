/*
 * Draws one lobby row and turns a click on it into a join. The setters push text, colours and
 * clickability into the widgets and pass over one that is not set. Outside a room a click joins at
 * once; inside a room it leaves the target's name and number with the lobby object, which joins it
 * after the current room is left.
 */
#include "online/lobby/RoomItem.hpp"

#include "online/lobby/SystemDefenseOnline.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"

namespace bg {

namespace {

constexpr std::array<Color, 3> Backgrounds{Color::Hex(0x2e4053), Color::Hex(0x1e8449), Color::Hex(0x566573)};

Color LookOf(RoomItem::Slot look) {
    switch (look) {
    case RoomItem::Slot::Empty:
        return Color::Hex(0x17202a);
    case RoomItem::Slot::Waiting:
        return Color::Hex(0x808b96);
    case RoomItem::Slot::NotReady:
        return Color::Hex(0xd68910);
    case RoomItem::Slot::Ready:
        return Color::Hex(0x28b463);
    case RoomItem::Slot::Occupied:
        return Color::Hex(0x2e86c1);
    }
    return Color::White();
}

} // namespace

void RoomItem::SetClickable(bool isClickable) {
    if (Button* button = boxCollider.Get()) button->SetInteractable(isClickable);
}

void RoomItem::SetStateRoomUI(int status) {
    state_ = status;
    // The index follows the order of Backgrounds, and a status other than own or full falls to
    // entry 0.
    if (Image* background = sprBackground.Get())
        background->SetColor(Backgrounds[static_cast<std::size_t>(status == OwnRoom ? 1 : status == FullRoom ? 2 : 0)]);
}

void RoomItem::SetRoomName(std::string_view name) {
    if (UiText* text = txtRoomName.Get()) text->text.assign(name);
}

void RoomItem::SetPlayerName(std::string_view name) {
    if (UiText* text = txtPlayerName.Get()) text->text.assign(name);
}

void RoomItem::SetPlayerIcon(int slot, Slot look) {
    if (slot < 0 || slot >= Slots) return;
    // Stored before the icon is looked up, so SlotLook answers even for a slot without an image.
    looks_[static_cast<std::size_t>(slot)] = look;
    if (Image* icon = sprPlayerIcon[static_cast<std::size_t>(slot)].Get()) icon->SetColor(LookOf(look));
}

void RoomItem::SetPlayerIcon(const RoomPlayer& player) {
    const int* index = FindProperty<int>(player.customProperties, SystemDefenseOnline::IndexKey);
    // A player without an index gets no slot yet; a missing ready flag counts as not ready.
    if (!index) return;
    const bool* ready = FindProperty<bool>(player.customProperties, SystemDefenseOnline::ReadyKey);
    SetPlayerIcon(*index, ready && *ready ? Slot::Ready : Slot::NotReady);
}

void RoomItem::OnClickJoin() {
    SystemDefenseOnline* lobby = systemDO.Get();
    if (!lobby) return;
    if (!RoomClient::Instance().InRoom()) {
        // The join goes first, because roomInfo belongs to the row that RemoveRoomItem destroys.
        lobby->JoinRoom(roomInfo.name);
        RemoveRoomItem();
        return;
    }
    // From inside a room: leave it first; back in the lobby, the lobby joins this one.
    lobby->isJoinning = true;
    lobby->joinningRoomName = roomInfo.name;
    lobby->joinningRoomID = roomID;
    // Called last, so the target is already noted when the leaving starts.
    lobby->LeftRoom();
}

void RoomItem::RemoveRoomItem() {
    if (SystemDefenseOnline* lobby = systemDO.Get()) lobby->items.erase(roomID);
    GetWorld().Destroy(GetObject());
}

} // namespace bg
