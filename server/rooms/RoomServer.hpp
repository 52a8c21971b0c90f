#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace bg::rooms {

struct RoomServerOptions {
    /// The address clients reach this process at: it listens there and the shared directory sends joins there.
    std::string host = "127.0.0.1";
    /// 0: a free port, which Port() then tells.
    std::uint16_t port = 0;
    int maxRooms = 1000;
    /// The game version this server serves; a client of another version is refused at connect.
    std::string gameVersion = "1.0";
    /// Empty: a directory of this process's own rooms, in memory. "redis://host:port": one shared with other
    /// processes.
    std::string directory;
    /// One log line per room event.
    bool verbose = false;
};

class RoomService;

/// bladeguard-rooms: many rooms over one ENet host, on one thread. It keeps each room's players, master client,
/// properties and the owner of every view id, checks every message's sender against them, and relays calls,
/// events, spawns and streams to the room.
class RoomServer {
public:
    /// Null, with the reason in `error`, when the port or the directory cannot be had.
    static std::unique_ptr<RoomServer> Start(const RoomServerOptions& options, std::string& error);
    ~RoomServer();

    std::uint16_t Port() const;
    /// Serves until `stop` is set, then says goodbye to every peer.
    void Run(const std::atomic<bool>& stop);

private:
    explicit RoomServer(std::unique_ptr<RoomService> service);
    std::unique_ptr<RoomService> service_;
};

} // namespace bg::rooms
