/*
 * Shares room names and lobby listings between processes through two Redis hashes and one expiring
 * key per process. Claim, Publish and Release write to the hashes, while Refresh renews this
 * process's key, drops rooms whose process key has lapsed and rebuilds the list that Entries
 * returns. Everything but connecting goes through Command, which closes the connection when Redis
 * does not answer; later commands then return null until Refresh reconnects. RoomDirectory::Open
 * parses the URL and chooses between this directory and the in-memory one.
 */
#include "server/rooms/RoomDirectory.hpp"

#include "platform/object/Log.hpp"
#include "platform/store/NumberText.hpp"
#include "server/rooms/ServerMessageWriter.hpp"

#include <hiredis/hiredis.h>

#include <set>

namespace bg::rooms {

namespace {

constexpr std::string_view UrlScheme = "redis://";
/// Keys: which process hosts each room, what each visible room lists, and one key per live process that lapses
/// when the process stops renewing it (it died, or lost Redis).
constexpr const char* HostsKey = "bladeguard:rooms:hosts";
constexpr const char* ListingsKey = "bladeguard:rooms:listings";
constexpr const char* ProcessKeyPrefix = "bladeguard:rooms:process:";
// Renewed by each Refresh, about once a second, so a few late or missed refreshes do not make a
// live process look dead.
constexpr int ProcessLifeSeconds = 5;
constexpr timeval ConnectTimeout{2, 0};
constexpr timeval CommandTimeout{1, 0};

// Every reply from hiredis must be freed with freeReplyObject; unique_ptr skips the deleter when
// the reply is null.
struct ReplyDeleter {
    void operator()(redisReply* reply) const { freeReplyObject(reply); }
};
using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

/// The shared directory in Redis. Commands are few (a room's creation, join and close, one refresh a second) and
/// quick on a local network, so they are made in line on the server's thread. When Redis is lost, the process goes
/// on with the rooms it has and tries again at each refresh.
class RedisDirectory final : public RoomDirectory {
public:
    RedisDirectory(std::string host, int port, std::string address)
        : host_(std::move(host)), port_(port), address_(std::move(address)) {}
    ~RedisDirectory() override {
        if (redis_) redisFree(redis_);
    }

    bool Connect(std::string& error) {
        if (redis_) redisFree(redis_);
        redis_ = redisConnectWithTimeout(host_.c_str(), port_, ConnectTimeout);
        // hiredis reports failure either as null or as a context with err set. The second kind
        // still has to be freed, but only after errstr has been copied into the message.
        if (!redis_ || redis_->err) {
            error = "cannot reach Redis at " + host_ + ":" + std::to_string(port_) +
                    (redis_ ? std::string(": ") + redis_->errstr : std::string());
            if (redis_) redisFree(redis_);
            redis_ = nullptr;
            return false;
        }
        // Commands block the server's thread, so this bounds how long a silent Redis can hold up
        // each wait.
        redisSetTimeout(redis_, CommandTimeout);
        return true;
    }

    /// Rooms an earlier run of this process left behind are not ours any more.
    void ForgetEarlierRun() {
        // HGETALL answers with a flat array of field, value, field, value, hence the steps of two
        // here and in Refresh.
        Reply hosts = Command({"HGETALL", HostsKey});
        if (!hosts || hosts->type != REDIS_REPLY_ARRAY) return;
        for (std::size_t i = 0; i + 1 < hosts->elements; i += 2) {
            // Matches by address alone, so this must run before the process claims its first room,
            // or it would drop its own live rooms.
            if (Text(hosts->element[i + 1]) == address_) Forget(Text(hosts->element[i]));
        }
        // Registers the process key and loads the other processes' rooms without waiting for the
        // first periodic refresh.
        Refresh();
    }

    bool Claim(const std::string& name, std::string& holder) override {
        // HSETNX writes only when the field is absent, so of two processes claiming the same name
        // at once just one gets 1.
        Reply claimed = Command({"HSETNX", HostsKey, name, address_});
        if (!claimed) return true; // without Redis, a room name is this process's own business
        if (claimed->type == REDIS_REPLY_INTEGER && claimed->integer == 1) return true;
        Reply current = Command({"HGET", HostsKey, name});
        holder = current && current->type == REDIS_REPLY_STRING ? Text(current.get()) : std::string();
        // The holder is empty when the name was released between the two commands or the read
        // failed; neither blocks the claim. On a true result, holder may still carry a dead
        // process's address, so it means something only with false.
        if (!holder.empty() && IsLive(holder)) return false;
        // Its process is gone: the name is free again.
        Command({"HSET", HostsKey, name, address_});
        return true;
    }

    void Publish(const RoomListing& listing, bool visible) override {
        // Only the listing goes; the entry in the hosts hash stays, which is how Find still
        // reaches a hidden room.
        if (!visible) {
            Command({"HDEL", ListingsKey, listing.name});
            return;
        }
        // Kept in a local because the command argument below is a view into these bytes.
        const auto bytes = ServerMessageWriter::ListingBytes(listing);
        Command({"HSET", ListingsKey, listing.name,
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())});
    }

    void Release(const std::string& name) override { Forget(name); }

    std::optional<std::string> Find(const std::string& name) override {
        Reply found = Command({"HGET", HostsKey, name});
        if (!found || found->type != REDIS_REPLY_STRING) return std::nullopt;
        std::string address = Text(found.get());
        // This process's own address needs no check, so its rooms are found even if its key has
        // just lapsed.
        if (address != address_ && !IsLive(address)) return std::nullopt;
        return address;
    }

    const std::vector<DirectoryEntry>& Entries() const override { return entries_; }

    bool Refresh() override {
        if (!redis_) {
            std::string error;
            if (!Connect(error)) return false;
            Log::Info("directory: Redis at ", host_, ":", port_, " is back");
        }
        // Sets the key and its expiry in one command, so the key cannot be left behind without a
        // time limit.
        Command({"SET", std::string(ProcessKeyPrefix) + address_, "1", "EX", std::to_string(ProcessLifeSeconds)});
        Reply hosts = Command({"HGETALL", HostsKey});
        Reply listings = Command({"HGETALL", ListingsKey});
        // On a failed read the previous entries stay in place and count as unchanged.
        if (!hosts || !listings || hosts->type != REDIS_REPLY_ARRAY || listings->type != REDIS_REPLY_ARRAY)
            return false;
        std::map<std::string, std::string> hostOf;
        // Remembers the answer per address: a process with 20 rooms costs one EXISTS, not 20.
        std::map<std::string, bool> live;
        for (std::size_t i = 0; i + 1 < hosts->elements; i += 2) {
            const std::string name = Text(hosts->element[i]);
            const std::string address = Text(hosts->element[i + 1]);
            auto known = live.find(address);
            if (known == live.end()) known = live.emplace(address, address == address_ || IsLive(address)).first;
            if (known->second) {
                hostOf[name] = address;
            } else {
                Forget(name); // its process died without closing it
            }
        }
        std::vector<DirectoryEntry> entries;
        for (std::size_t i = 0; i + 1 < listings->elements; i += 2) {
            auto host = hostOf.find(Text(listings->element[i]));
            const redisReply* bytes = listings->element[i + 1];
            auto listing =
                ServerMessageWriter::ListingFromBytes({reinterpret_cast<const std::uint8_t*>(bytes->str), bytes->len});
            // Skips a listing whose room has no live host, and one whose bytes do not decode.
            if (host == hostOf.end() || !listing) continue;
            entries.push_back({host->second, std::move(*listing), true});
        }
        // Must be compared before the move below replaces the old entries.
        const bool changed = !SameEntries(entries);
        entries_ = std::move(entries);
        return changed;
    }

private:
    // Copies by length, so listing bytes that contain zeros are not cut short; a null or textless
    // reply gives an empty string.
    static std::string Text(const redisReply* reply) {
        return reply && reply->str ? std::string(reply->str, reply->len) : std::string();
    }

    // Compares position by position, so the same rooms in another order count as a change.
    // Visibility is left out because every entry built by Refresh is visible.
    bool SameEntries(const std::vector<DirectoryEntry>& entries) const {
        if (entries.size() != entries_.size()) return false;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const RoomListing& a = entries[i].listing;
            const RoomListing& b = entries_[i].listing;
            if (entries[i].address != entries_[i].address || a.name != b.name || a.players != b.players ||
                a.maxPlayers != b.maxPlayers || a.open != b.open || a.properties != b.properties)
                return false;
        }
        return true;
    }

    // No answer counts as not live. In that case Command has already dropped the connection, so a
    // Forget or HSET that follows sends nothing.
    bool IsLive(const std::string& address) {
        Reply exists = Command({"EXISTS", std::string(ProcessKeyPrefix) + address});
        return exists && exists->type == REDIS_REPLY_INTEGER && exists->integer == 1;
    }

    // The host goes first: if the second command fails, the leftover listing has no host and
    // Refresh skips it.
    void Forget(const std::string& name) {
        Command({"HDEL", HostsKey, name});
        Command({"HDEL", ListingsKey, name});
    }

    /// One command, its arguments binary-safe; null (logged once until Redis answers again) when Redis does not
    /// answer.
    Reply Command(std::initializer_list<std::string_view> arguments) {
        if (!redis_) return nullptr;
        // Holds pointers into the caller's strings, which live until the call ends. Views need not
        // end in a zero, so the lengths are passed along.
        std::vector<const char*> texts;
        std::vector<std::size_t> lengths;
        for (std::string_view argument : arguments) {
            texts.push_back(argument.data());
            lengths.push_back(argument.size());
        }
        auto* reply = static_cast<redisReply*>(
            redisCommandArgv(redis_, static_cast<int>(texts.size()), texts.data(), lengths.data()));
        // After a failed read or write or a timeout, hiredis cannot use the context again, so it
        // is freed, once errstr has been logged.
        if (!reply) {
            Log::Warning("directory: Redis at ", host_, ":", port_, " stopped answering (", redis_->errstr,
                         "); serving this process's rooms alone until it is back");
            redisFree(redis_);
            redis_ = nullptr;
            return nullptr;
        }
        // An error reply is still returned, not turned into null, so callers check the reply's
        // type before using it.
        if (reply->type == REDIS_REPLY_ERROR) Log::Warning("directory: Redis: ", Text(reply));
        return Reply(reply);
    }

    std::string host_;
    int port_;
    std::string address_;
    redisContext* redis_ = nullptr;
    std::vector<DirectoryEntry> entries_;
};

} // namespace

std::unique_ptr<RoomDirectory> RoomDirectory::Open(const std::string& url, const std::string& address,
                                                   std::string& error) {
    if (url.empty()) return std::make_unique<MemoryDirectory>(address);
    if (!url.starts_with(UrlScheme)) {
        error = "--directory takes redis://HOST:PORT, not '" + url + "'";
        return nullptr;
    }
    std::string_view rest = std::string_view(url).substr(UrlScheme.size());
    if (rest.ends_with('/')) rest.remove_suffix(1);
    std::string host(rest);
    int port = 6379;
    // Splits at the last colon: "localhost:7000/" has lost its slash by now and gives host
    // localhost and port 7000. Without a colon, Redis's usual port 6379 stays.
    if (const auto colon = rest.rfind(':'); colon != std::string_view::npos) {
        host = std::string(rest.substr(0, colon));
        const auto digits = rest.substr(colon + 1);
        const auto number = NumberText::ToInt(digits);
        if (!number || *number <= 0 || *number > 65535) {
            error = "--directory: '" + std::string(digits) + "' is not a port";
            return nullptr;
        }
        port = *number;
    }
    // Catches a bare scheme as well as a port with nothing before it, such as ":7000".
    if (host.empty()) {
        error = "--directory: no host in '" + url + "'";
        return nullptr;
    }
    auto directory = std::make_unique<RedisDirectory>(host, port, address);
    // Redis must be reachable at start; only a later loss is ridden out.
    if (!directory->Connect(error)) return nullptr;
    directory->ForgetEarlierRun();
    return directory;
}

} // namespace bg::rooms
