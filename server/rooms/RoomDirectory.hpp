#pragma once

#include "platform/net/RoomMessages.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bg::rooms {

/// A room of the directory, with the address ("host:port") of the process that hosts it.
struct DirectoryEntry {
    std::string address;
    RoomListing listing;
    /// Listed in lobbies; a hidden room is still found by its name.
    bool visible = true;
};

/// Where rooms are found: which process hosts each room name, and what the lobby lists. One process alone keeps it
/// in memory; several processes share one in Redis.
class RoomDirectory {
public:
    virtual ~RoomDirectory() = default;
    /// Takes `name` for this process. False, with the holder's address, when a live process holds it.
    virtual bool Claim(const std::string& name, std::string& holder) = 0;
    /// This process's room has changed (players, open, listed properties).
    virtual void Publish(const RoomListing& listing, bool visible) = 0;
    /// This process's room has closed.
    virtual void Release(const std::string& name) = 0;
    /// The address of the live process that hosts `name`.
    virtual std::optional<std::string> Find(const std::string& name) = 0;
    /// Every live room of every process, as of the last refresh.
    virtual const std::vector<DirectoryEntry>& Entries() const = 0;
    /// Called about once a second: says this process lives and reads the others' rooms. True when the entries
    /// changed.
    virtual bool Refresh() = 0;

    /// The in-memory directory of one process, or a shared one at `url` ("redis://host:port"); null with the
    /// reason in `error` when the URL is not one or Redis cannot be reached.
    static std::unique_ptr<RoomDirectory> Open(const std::string& url, const std::string& address, std::string& error);
};

/// The rooms of this process only.
class MemoryDirectory final : public RoomDirectory {
public:
    explicit MemoryDirectory(std::string address) : address_(std::move(address)) {}
    bool Claim(const std::string& name, std::string& holder) override;
    void Publish(const RoomListing& listing, bool visible) override;
    void Release(const std::string& name) override;
    std::optional<std::string> Find(const std::string& name) override;
    const std::vector<DirectoryEntry>& Entries() const override { return entries_; }
    bool Refresh() override { return false; }

private:
    std::string address_;
    std::vector<DirectoryEntry> entries_;
};

} // namespace bg::rooms
