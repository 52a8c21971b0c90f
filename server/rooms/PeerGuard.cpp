/*
 * Limits a peer with one token bucket per channel and a strike count that fades with time.
 */
#include "server/rooms/PeerGuard.hpp"

#include "platform/net/WireValues.hpp"

#include <algorithm>

namespace bg::rooms {

bool PeerGuard::Bucket::Take(double perSecond, double burst, double now) {
    // Negative marks a bucket not used yet; later counts stay at zero or above.
    if (tokens < 0) {
        tokens = burst;
    } else {
        // At 400 a second, an empty bucket holds 200 after half a second.
        tokens = std::min(burst, tokens + (now - last) * perSecond);
    }
    last = now;
    if (tokens < 1) return false;
    tokens -= 1;
    return true;
}

bool PeerGuard::Admit(NetChannel channel, std::size_t bytes, double now) {
    // The token is spent even when the size check then refuses the message.
    const bool withinRate = channel == NetChannel::Reliable ? reliable_.Take(ReliablePerSecond, ReliableBurst, now)
                                                            : streams_.Take(StreamsPerSecond, StreamsBurst, now);
    return withinRate && bytes <= wire::Limits::ClientMessageBytes;
}

PeerGuard::Verdict PeerGuard::Strike(double now) {
    // Ten strikes, three seconds later: 10 - 6 + 1 = 5.
    strikes_ = std::max(0.0, strikes_ - (now - lastStrike_) * StrikesForgivenPerSecond) + 1;
    lastStrike_ = now;
    return strikes_ >= StrikeLimit ? Verdict::Disconnect : Verdict::Refuse;
}

bool PeerGuard::FirstRefusal() {
    if (logged_) return false;
    logged_ = true;
    return true;
}

} // namespace bg::rooms
