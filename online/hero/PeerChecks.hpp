#pragma once

#include <string_view>

namespace bg {

class NetworkView;
struct RpcInfo;

/// The checks every networked object of the co-op match makes of what another player sends it. A call or a value
/// that fails one is dropped; the first refusal of each player is logged, so a flood of bad calls cannot flood
/// the log.
namespace PeerChecks {

/// The sender acts for `view`: its owner (a hero's player), or the master client for the room's own objects.
bool FromOwner(const NetworkView& view, const RpcInfo& info, std::string_view call);
/// The sender is the room's current master client.
bool FromMaster(const RpcInfo& info, std::string_view call);
/// Drops a message of `sender` for `why`: logged once per sender.
void Refuse(int sender, std::string_view call, std::string_view why);
/// Refusals logged so far, and a fresh start for a new match (or test).
int LoggedRefusals();
void Reset();

inline bool InRange(int value, int first, int end) {
    return value >= first && value < end;
}

} // namespace PeerChecks

} // namespace bg
