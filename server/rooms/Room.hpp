#pragma once

#include "platform/net/NetHost.hpp"
#include "platform/net/RoomMessages.hpp"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bg::rooms {

/// A player of a room.
struct Member {
    PlayerInfo info;
    NetPeerId peer = -1;
};

/// A networked object spawned in the room: kept so that a player who joins later gets it too.
struct SpawnedObject {
    /// The actor whose block its ids are in; 0 for a room object, which the master client acts for.
    int owner = 0;
    int spawner = 0;
    std::vector<int> viewIds;
    /// The spawn message as its sender sent it, passed on again to each newcomer.
    std::vector<std::uint8_t> message;
};

/// One room's state on the server: what it must keep to relay and to check each message's sender.
struct Room {
    std::string name;
    int maxPlayers = 0;
    bool open = true;
    bool visible = true;
    /// Closed for good the moment the last place is taken.
    bool closeWhenFull = false;
    NetProperties properties;
    std::vector<std::string> listedKeys;
    std::vector<std::string> masterKeys;
    /// In the order they joined: the next player in order takes over as master.
    std::vector<Member> members;
    int master = 0;
    int nextActor = 1;
    /// By the first view id of each object.
    std::map<int, SpawnedObject> objects;
    /// Every view id of those objects, to its object's first one.
    std::map<int, int> rootOfView;
    /// Views whose pick-up has been claimed.
    std::set<int> pickedUp;

    Member* Find(int actor);
    const Member* Find(int actor) const;
    bool IsFull() const { return static_cast<int>(members.size()) >= maxPlayers; }
    /// The actor that may act for a view: its block's player, or the master client for the room's block.
    int OwnerOf(int viewId) const;
    bool IsMasterKey(std::string_view key) const;
    /// The object one of whose views is `viewId`.
    std::map<int, SpawnedObject>::iterator FindObject(int viewId);
    void AddObject(SpawnedObject object);
    void RemoveObject(std::map<int, SpawnedObject>::iterator object);
    /// The lobby's line for this room.
    RoomListing Listing() const;
};

} // namespace bg::rooms
