#pragma once

#include "platform/net/NetHost.hpp"

#include <cstddef>
#include <string_view>

namespace bg::rooms {

/// What one peer may send: a size cap per message and a rate cap per channel. A message past a cap, or one the
/// server refuses for what it says, is a strike; strikes fade with time, and a peer that piles them up is
/// disconnected. Only a peer's first refusal is logged, so a flood cannot flood the log.
class PeerGuard {
public:
    /// Sustained messages a second and the burst above it, per channel: a master client relays many calls a frame
    /// (a laser's every frame, a slow per enemy), streams come at the stream rate of each owned view.
    static constexpr double ReliablePerSecond = 400;
    static constexpr double ReliableBurst = 800;
    static constexpr double StreamsPerSecond = 120;
    static constexpr double StreamsBurst = 240;
    /// Strikes that end the connection, and how fast they fade.
    static constexpr double StrikeLimit = 100;
    static constexpr double StrikesForgivenPerSecond = 2;

    enum class Verdict { Refuse, Disconnect };

    /// Whether a message of `bytes` on `channel` at time `now` (seconds) is within the caps.
    bool Admit(NetChannel channel, std::size_t bytes, double now);
    /// Counts a refused message; Disconnect once the strikes reach the limit.
    Verdict Strike(double now);
    /// True the first time only: whether to log this refusal.
    bool FirstRefusal();

private:
    struct Bucket {
        double tokens = -1; // full on first use
        double last = 0;
        bool Take(double perSecond, double burst, double now);
    };
    Bucket reliable_;
    Bucket streams_;
    double strikes_ = 0;
    double lastStrike_ = 0;
    bool logged_ = false;
};

} // namespace bg::rooms
