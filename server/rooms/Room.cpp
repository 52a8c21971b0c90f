/*
 * Looks up a room's members and objects, and keeps objects, rootOfView and pickedUp in step as
 * objects come and go.
 */
#include "server/rooms/Room.hpp"

#include <algorithm>

namespace bg::rooms {

Member* Room::Find(int actor) {
    for (Member& member : members) {
        if (member.info.actor == actor) return &member;
    }
    return nullptr;
}

const Member* Room::Find(int actor) const {
    return const_cast<Room*>(this)->Find(actor);
}

int Room::OwnerOf(int viewId) const {
    // No view has such an id, and -1 is returned for it.
    if (viewId <= 0) return -1;
    const int block = OwnerOfViewBlock(viewId);
    // Block 0 follows the current master, so a change of master needs no update to the objects.
    return block == 0 ? master : block;
}

bool Room::IsMasterKey(std::string_view key) const {
    return std::find(masterKeys.begin(), masterKeys.end(), key) != masterKeys.end();
}

std::map<int, SpawnedObject>::iterator Room::FindObject(int viewId) {
    auto root = rootOfView.find(viewId);
    return root == rootOfView.end() ? objects.end() : objects.find(root->second);
}

void Room::AddObject(SpawnedObject object) {
    // Needs at least one view id. Ids 5, 6 and 7 all map to 5, the object's key.
    const int root = object.viewIds.front();
    for (int viewId : object.viewIds)
        rootOfView[viewId] = root;
    objects[root] = std::move(object);
}

void Room::RemoveObject(std::map<int, SpawnedObject>::iterator object) {
    for (int viewId : object->second.viewIds) {
        rootOfView.erase(viewId);
        // Forgets the claim too, so a later object reusing the id can be picked up.
        pickedUp.erase(viewId);
    }
    // Comes last, since the loop reads the object's ids; the iterator must not be end().
    objects.erase(object);
}

RoomListing Room::Listing() const {
    RoomListing listing{name, static_cast<int>(members.size()), maxPlayers, open, {}};
    for (const std::string& key : listedKeys) {
        // A listed key with no property set is left out.
        if (auto value = properties.find(key); value != properties.end()) listing.properties.insert(*value);
    }
    return listing;
}

} // namespace bg::rooms
