#include "net/NetHost.hpp"

#include <enet/enet.h>

#include <arpa/inet.h>

#include <mutex>
#include <vector>

namespace bg {

namespace {

/// A peer that answers nothing for this long is gone. ENet's own default waits up to half a minute; a player whose
/// game has vanished should leave the room within seconds, and one lost packet in ten must not end a connection.
constexpr enet_uint32 TimeoutLimit = 32;
constexpr enet_uint32 TimeoutMinimumMs = 3000;
constexpr enet_uint32 TimeoutMaximumMs = 8000;
/// The largest packet ENet itself reassembles: the service's own caps are far below it.
constexpr std::size_t MaximumPacketBytes = 2 << 20;
/// A server's socket buffers: a thousand clients send some twenty thousand datagrams a second, and a server that
/// loses the processor for a few tens of milliseconds must find them waiting, not dropped (a dropped call comes
/// again only after a resend timer). The system caps them at its own maximum.
constexpr int ServerSocketBufferBytes = 4 << 20;

void InitializeOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        enet_initialize();
        std::atexit(enet_deinitialize);
    });
}

enet_uint32 PacketFlags(NetChannel channel) {
    return channel == NetChannel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
}

void SetTimeouts(ENetPeer* peer) {
    enet_peer_timeout(peer, TimeoutLimit, TimeoutMinimumMs, TimeoutMaximumMs);
}

/// Once connected (a throttle setting sent during the handshake breaks it).
void SetThrottle(ENetPeer* peer) {
    // Streams are small and only the latest counts: never thin them out when packets go missing.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

} // namespace

struct NetHost::Impl {
    ENetHost* host = nullptr;
    ENetPacket* received = nullptr;

    ~Impl() {
        if (received) enet_packet_destroy(received);
        if (host) enet_host_destroy(host);
    }
    ENetPeer* Peer(NetPeerId id) const {
        if (id < 0 || static_cast<std::size_t>(id) >= host->peerCount) return nullptr;
        ENetPeer* peer = &host->peers[id];
        return peer->state == ENET_PEER_STATE_DISCONNECTED ? nullptr : peer;
    }
    NetPeerId Id(const ENetPeer* peer) const { return static_cast<NetPeerId>(peer - host->peers); }
};

NetHost::NetHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

NetHost::~NetHost() = default;

std::unique_ptr<NetHost> NetHost::Listen(const std::string& address, std::uint16_t port, std::size_t peers,
                                         std::string& error) {
    InitializeOnce();
    ENetAddress bound{};
    bound.host = ENET_HOST_ANY;
    bound.port = port;
    if (!address.empty() && enet_address_set_host_ip(&bound, address.c_str()) != 0) {
        error = "'" + address + "' is not an IPv4 address";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->host = enet_host_create(&bound, peers, NetChannelCount, 0, 0);
    if (!impl->host) {
        error = "cannot listen on " + (address.empty() ? std::string("*") : address) + ":" + std::to_string(port);
        return nullptr;
    }
    impl->host->maximumPacketSize = MaximumPacketBytes;
    enet_socket_set_option(impl->host->socket, ENET_SOCKOPT_RCVBUF, ServerSocketBufferBytes);
    enet_socket_set_option(impl->host->socket, ENET_SOCKOPT_SNDBUF, ServerSocketBufferBytes);
    return std::unique_ptr<NetHost>(new NetHost(std::move(impl)));
}

std::unique_ptr<NetHost> NetHost::Client(std::string& error) {
    InitializeOnce();
    auto impl = std::make_unique<Impl>();
    // Two: a redirect to another server connects there while the goodbye to the first goes out.
    impl->host = enet_host_create(nullptr, 2, NetChannelCount, 0, 0);
    if (!impl->host) {
        error = "cannot open a UDP socket";
        return nullptr;
    }
    impl->host->maximumPacketSize = MaximumPacketBytes;
    return std::unique_ptr<NetHost>(new NetHost(std::move(impl)));
}

NetPeerId NetHost::Connect(const std::string& host, std::uint16_t port) {
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) return -1;
    address.port = port;
    ENetPeer* peer = enet_host_connect(impl_->host, &address, NetChannelCount, 0);
    if (!peer) return -1;
    SetTimeouts(peer);
    return impl_->Id(peer);
}

bool NetHost::Service(NetEvent& event, std::uint32_t timeoutMs) {
    if (impl_->received) {
        enet_packet_destroy(impl_->received);
        impl_->received = nullptr;
    }
    ENetEvent raw;
    if (enet_host_service(impl_->host, &raw, timeoutMs) <= 0) return false;
    event.peer = impl_->Id(raw.peer);
    event.data = {};
    switch (raw.type) {
    case ENET_EVENT_TYPE_CONNECT:
        SetTimeouts(raw.peer);
        SetThrottle(raw.peer);
        event.type = NetEvent::Type::Connected;
        return true;
    case ENET_EVENT_TYPE_DISCONNECT:
        event.type = NetEvent::Type::Disconnected;
        event.goodbye = static_cast<NetGoodbye>(raw.data);
        return true;
    case ENET_EVENT_TYPE_RECEIVE:
        impl_->received = raw.packet;
        event.type = NetEvent::Type::Received;
        event.channel = raw.channelID == 0 ? NetChannel::Reliable : NetChannel::Stream;
        event.data = {raw.packet->data, raw.packet->dataLength};
        return true;
    case ENET_EVENT_TYPE_NONE:
        break;
    }
    return false;
}

void NetHost::Send(NetPeerId peer, NetChannel channel, std::span<const std::uint8_t> bytes) {
    Send(std::span<const NetPeerId>(&peer, 1), channel, bytes);
}

void NetHost::Send(std::span<const NetPeerId> peers, NetChannel channel, std::span<const std::uint8_t> bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), PacketFlags(channel));
    if (!packet) return;
    for (NetPeerId id : peers) {
        if (ENetPeer* peer = impl_->Peer(id); peer && peer->state == ENET_PEER_STATE_CONNECTED)
            enet_peer_send(peer, static_cast<enet_uint8>(channel), packet);
    }
    // ENet frees a packet once the last peer holding it has sent it; one nobody took is ours to free.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void NetHost::Flush() {
    enet_host_flush(impl_->host);
}

void NetHost::Disconnect(NetPeerId id, NetGoodbye goodbye) {
    if (ENetPeer* peer = impl_->Peer(id)) enet_peer_disconnect_later(peer, static_cast<enet_uint32>(goodbye));
}

void NetHost::DisconnectNow(NetPeerId id, NetGoodbye goodbye) {
    if (ENetPeer* peer = impl_->Peer(id)) enet_peer_disconnect_now(peer, static_cast<enet_uint32>(goodbye));
}

void NetHost::Drop(NetPeerId id) {
    if (ENetPeer* peer = impl_->Peer(id)) enet_peer_reset(peer);
}

std::uint16_t NetHost::Port() const {
    return impl_->host->address.port;
}

std::string NetHost::Address(NetPeerId id) const {
    ENetPeer* peer = impl_->Peer(id);
    if (!peer) return "?";
    char text[INET_ADDRSTRLEN] = "?";
    enet_address_get_host_ip(&peer->address, text, sizeof text);
    return std::string(text) + ":" + std::to_string(peer->address.port);
}

std::uint32_t NetHost::RoundTripMs(NetPeerId id) const {
    ENetPeer* peer = impl_->Peer(id);
    return peer ? peer->roundTripTime : 0;
}

} // namespace bg
