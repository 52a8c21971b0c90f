#include "server/rooms/RoomServer.hpp"

#include "server/rooms/RoomService.hpp"

namespace bg::rooms {

namespace {
/// Peers one process serves at most (ENet keeps a slot for each).
constexpr std::size_t MostPeers = 4095;
/// The longest the loop sleeps with nothing arriving: timers (room lists, the directory) run about this often.
constexpr std::uint32_t IdleWaitMs = 50;
} // namespace

RoomServer::RoomServer(std::unique_ptr<RoomService> service) : service_(std::move(service)) {}

RoomServer::~RoomServer() = default;

std::unique_ptr<RoomServer> RoomServer::Start(const RoomServerOptions& options, std::string& error) {
    auto host = NetHost::Listen(options.host, options.port, MostPeers, error);
    if (!host) return nullptr;
    const std::string address = options.host + ":" + std::to_string(host->Port());
    auto directory = RoomDirectory::Open(options.directory, address, error);
    if (!directory) return nullptr;
    return std::unique_ptr<RoomServer>(
        new RoomServer(std::make_unique<RoomService>(options, std::move(host), std::move(directory))));
}

std::uint16_t RoomServer::Port() const {
    return service_->Port();
}

void RoomServer::Run(const std::atomic<bool>& stop) {
    while (!stop.load(std::memory_order_relaxed))
        service_->Serve(IdleWaitMs);
    service_->Close();
}

} // namespace bg::rooms
