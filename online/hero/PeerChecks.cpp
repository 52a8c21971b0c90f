/*
 * Compares a call's sender with the player entitled to make it; a mismatch goes through Refuse,
 * which only logs, and the false result leaves the caller to drop the call itself.
 */
#include "online/hero/PeerChecks.hpp"

#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Log.hpp"

#include <unordered_set>

namespace bg::PeerChecks {

namespace {

struct Refusals {
    std::unordered_set<int> logged;
    int count = 0;
};

Refusals& Logged() {
    static Refusals refusals;
    return refusals;
}

} // namespace

void Refuse(int sender, std::string_view call, std::string_view why) {
    Refusals& refusals = Logged();
    // insert reports false for a sender already in the set, so three refusals of player 2 give one
    // warning and a count of 1.
    if (!refusals.logged.insert(sender).second) return;
    ++refusals.count;
    Log::Warning("co-op: dropped ", call, " from player ", sender, ": ", why,
                 " (further refusals of that player are "
                 "not logged)");
}

bool FromOwner(const NetworkView& view, const RpcInfo& info, std::string_view call) {
    if (info.senderActor == view.OwnerActorNr()) return true;
    Refuse(info.senderActor, call, "the sender does not act for that object");
    return false;
}

bool FromMaster(const RpcInfo& info, std::string_view call) {
    const RoomClient& client = RoomClient::Instance();
    // InRoom is tested first because Room() is dereferenced; outside a room every call is refused.
    if (client.InRoom() && info.senderActor == client.Room()->masterActor) return true;
    Refuse(info.senderActor, call, "only the master client decides it");
    return false;
}

int LoggedRefusals() {
    return Logged().count;
}

void Reset() {
    Logged() = {};
}

} // namespace bg::PeerChecks
