#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace bg {

/// The two channels of the room service. Calls, properties and spawns go reliable and in order; state streams go
/// unreliable and sequenced: a late packet is dropped rather than delivered after a newer one.
enum class NetChannel : std::uint8_t { Reliable = 0, Stream = 1 };
inline constexpr std::uint8_t NetChannelCount = 2;

/// Why a connection ended, as the side that ended it says. A peer that stops answering times out with no word.
enum class NetGoodbye : std::uint32_t { TimedOut = 0, Left = 1, ServerClosing = 2, Refused = 3, Abuse = 4 };

/// One peer of a host, by its slot: valid from its Connected event to its Disconnected event.
using NetPeerId = int;

struct NetEvent {
    enum class Type { Connected, Disconnected, Received };
    Type type = Type::Received;
    NetPeerId peer = -1;
    NetChannel channel = NetChannel::Reliable;
    /// What was received: valid until the host's next Service.
    std::span<const std::uint8_t> data;
    NetGoodbye goodbye = NetGoodbye::TimedOut;
};

/// A UDP host over ENet: a server's listening host or a client's single connection. Everything happens on the
/// caller's thread, in Service.
class NetHost {
public:
    /// A host bound to `address` (empty: every address) and `port` (0: a free one), for up to `peers`
    /// connections. Null, with the reason in `error`, when the port cannot be had.
    static std::unique_ptr<NetHost> Listen(const std::string& address, std::uint16_t port, std::size_t peers,
                                           std::string& error);
    /// A host for outgoing connections: one at a time, and the one it is leaving.
    static std::unique_ptr<NetHost> Client(std::string& error);
    ~NetHost();
    NetHost(const NetHost&) = delete;
    NetHost& operator=(const NetHost&) = delete;

    /// Starts a connection; its Connected or Disconnected event follows. -1 when the host name does not resolve.
    NetPeerId Connect(const std::string& host, std::uint16_t port);
    /// The next event, waiting up to `timeoutMs` for one; false when none came.
    bool Service(NetEvent& event, std::uint32_t timeoutMs = 0);
    void Send(NetPeerId peer, NetChannel channel, std::span<const std::uint8_t> bytes);
    /// The same bytes to every one of `peers`, in one shared packet.
    void Send(std::span<const NetPeerId> peers, NetChannel channel, std::span<const std::uint8_t> bytes);
    /// Puts what is queued on the wire now rather than at the next Service.
    void Flush();
    /// Says goodbye once what is queued has gone; the Disconnected event follows.
    void Disconnect(NetPeerId peer, NetGoodbye goodbye);
    /// Says goodbye and forgets the peer at once, waiting for nothing: for a host about to go. No event follows.
    void DisconnectNow(NetPeerId peer, NetGoodbye goodbye);
    /// Forgets the peer at once, sending nothing: the other side times out. No event follows.
    void Drop(NetPeerId peer);

    std::uint16_t Port() const;
    /// The peer's address, as "host:port".
    std::string Address(NetPeerId peer) const;
    /// The peer's mean round trip, in milliseconds.
    std::uint32_t RoundTripMs(NetPeerId peer) const;

private:
    struct Impl;
    explicit NetHost(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace bg
