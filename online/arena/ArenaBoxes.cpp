/*
 * Drops item boxes during a match, on the master client alone. Update turns the match clock into
 * periods of BoxSeconds and asks SpawnRandomBox for a box in each while the room's count lasts.
 * SpawnBox creates the object and then tells the clients what it holds.
 */
#include "online/arena/ArenaBoxes.hpp"

#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaLoadout.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/BoxWeapon.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/SceneObject.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

void ArenaBoxes::Awake() {
    instance = this;
}

void ArenaBoxes::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int ArenaBoxes::BoxesLeft() const {
    const RoomClient& client = RoomClient::Instance();
    // Outside a room there is no count to read, so the full number stands.
    if (!client.InRoom() || !client.Room()) return BoxesPerMatch;
    const NetProperties& properties = client.Room()->customProperties;
    const auto found = properties.find(std::string(ArenaWire::BoxesLeftKey));
    if (found == properties.end()) return BoxesPerMatch;
    const int* left = std::get_if<int>(&found->second);
    // A property of the wrong type reads as 0, which stops the schedule; a number outside the
    // range is clamped.
    return left ? std::clamp(*left, 0, BoxesPerMatch) : 0;
}

void ArenaBoxes::Update() {
    ArenaController* director = ArenaController::instance;
    RoomClient& client = RoomClient::Instance();
    if (!director || director->Ended() || !director->hasStartTime || !client.IsMasterClient()) return;
    const float elapsed = ArenaController::MatchSeconds - director->Remaining();
    // With 20-second periods, a check at 47 seconds passes and sets the next time to (2 + 1) * 20
    // = 60.
    if (elapsed < nextAt_) return;
    // One box a period; a master that took over late starts from the next period, not with a burst.
    nextAt_ = (std::floor(elapsed / BoxSeconds) + 1) * BoxSeconds;
    const int left = BoxesLeft();
    if (left <= 0) return;
    // The count goes down only when a box was made, so a failed spawn uses none up. Direct calls
    // to SpawnRandomBox leave it alone.
    if (SpawnRandomBox()) client.SetRoomProperties({{std::string(ArenaWire::BoxesLeftKey), left - 1}});
}

BoxWeapon* ArenaBoxes::SpawnRandomBox() {
    const int type = Random::Range(0, 3);
    int id = 0;
    // The upper bound of Range is left out, and weapon ids start at 1 where the other kinds start
    // at 0.
    if (type == ArenaLoadout::WeaponCode) id = Random::Range(1, ArenaLoadout::WeaponEnd);
    if (type == ArenaLoadout::GunCode) id = Random::Range(0, static_cast<int>(ArenaLoadout::GunSprites.size()));
    if (type == ArenaLoadout::SkinCode) id = Random::Range(0, ArenaLoadout::SkinEnd);
    return SpawnBox(type, id, {SpotX[Random::Range(0, 2)], SpotY, 0});
}

BoxWeapon* ArenaBoxes::SpawnBox(int type, int id, Vector3 at) {
    RoomClient& client = RoomClient::Instance();
    if (!client.IsMasterClient()) return nullptr;
    SceneObject* made = client.InstantiateRoomObject(ArenaWire::BoxTemplate, at);
    auto* box = made ? made->GetComponent<BoxWeapon>() : nullptr;
    auto* view = made ? made->GetComponent<NetworkView>() : nullptr;
    if (!box || !view) return nullptr;
    // The box needs its NetworkView to learn its content, so an object without one was turned down
    // above.
    view->RPC("ChangeTypeBox", RpcTarget::All, type, id);
    return box;
}

} // namespace bg
