/*
 * Keeps one process's rooms in a vector searched by name; Publish updates only a name that Claim
 * has added and Release has not removed.
 */
#include "server/rooms/RoomDirectory.hpp"

#include <algorithm>

namespace bg::rooms {

bool MemoryDirectory::Claim(const std::string& name, std::string& holder) {
    if (Find(name)) {
        holder = address_;
        return false;
    }
    // Starts hidden and with zero counts, so the room holds its name at once but is not marked
    // visible until Publish brings its real listing.
    entries_.push_back({address_, RoomListing{name, 0, 0, true, {}}, false});
    return true;
}

void MemoryDirectory::Publish(const RoomListing& listing, bool visible) {
    for (DirectoryEntry& entry : entries_) {
        if (entry.listing.name != listing.name) continue;
        entry.listing = listing;
        entry.visible = visible;
    }
}

void MemoryDirectory::Release(const std::string& name) {
    std::erase_if(entries_, [&](const DirectoryEntry& entry) { return entry.listing.name == name; });
}

std::optional<std::string> MemoryDirectory::Find(const std::string& name) {
    for (const DirectoryEntry& entry : entries_) {
        if (entry.listing.name == name) return entry.address;
    }
    return std::nullopt;
}

} // namespace bg::rooms
