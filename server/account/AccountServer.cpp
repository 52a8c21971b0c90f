/*
 * Serves sign-in, registration, saved games and account deletion over HTTP or HTTPS, answering in
 * JSON that carries a code. Start checks the options, opens the database, registers the handlers
 * and binds the port before a thread begins to serve. A handler that works on an existing account
 * reads its form with ReadForm, proves who asks through SignIn or CheckToken, then turns to the
 * database. Handlers run side by side on a pool of threads and share one Impl: the counters, the
 * Gate and the database do their own locking, while the options and the configuration stay
 * unchanged once serving starts.
 */
#include "server/account/AccountServer.hpp"

#include "platform/object/Log.hpp"
#include "server/account/AccountDatabase.hpp"
#include "shell/account/AccountProtocol.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace bg::account {

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr std::size_t TokenBytes = 32;
/// The fields of the configuration reply, in order.
constexpr const char* ConfigFields[] = {"address",    "email",        "company", "privacypolicy",
                                        "termsofuse", "refundpolicy", "rating"};
constexpr const char* RatingOn = "on";

/// Failed attempts per key within a window. Keys whose attempts have all passed are dropped as the map is swept.
class FailureCounter {
public:
    FailureCounter(int limit, std::chrono::seconds window) : limit_(limit), window_(window) {}
    bool Blocked(const std::string& key) {
        std::lock_guard lock(mutex_);
        auto found = failures_.find(key);
        if (found == failures_.end()) return false;
        // Old attempts fall out before the count. With a limit of 3, a window of 60 s and failures
        // at 0, 10 and 20 s, the key is blocked until 60 s, when the first is dropped and two are
        // left.
        Prune(found->second, Clock::now());
        return static_cast<int>(found->second.size()) >= limit_;
    }
    void Fail(const std::string& key) {
        std::lock_guard lock(mutex_);
        const auto now = Clock::now();
        failures_[key].push_back(now);
        // Blocked prunes just the key it is asked for, so keys not asked for again would stay for
        // good; each 1024th failure, counted over all keys, sweeps the whole map.
        if (++sinceSweep_ >= SweepEvery) Sweep(now);
    }
    void Clear(const std::string& key) {
        std::lock_guard lock(mutex_);
        failures_.erase(key);
    }

private:
    static constexpr int SweepEvery = 1024;
    void Prune(std::deque<Clock::time_point>& times, Clock::time_point now) const {
        // Times are added in order under the lock, from a clock that never goes back, so the
        // oldest is at the front and the loop may stop at the first that is still within the
        // window.
        while (!times.empty() && now - times.front() >= window_)
            times.pop_front();
    }
    void Sweep(Clock::time_point now) {
        sinceSweep_ = 0;
        for (auto it = failures_.begin(); it != failures_.end();) {
            Prune(it->second, now);
            it = it->second.empty() ? failures_.erase(it) : std::next(it);
        }
    }
    int limit_;
    std::chrono::seconds window_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::deque<Clock::time_point>> failures_;
    int sinceSweep_ = 0;
};

/// At most `count` holders at once.
class Gate {
public:
    // At least one slot, since with none Enter would wait for ever.
    explicit Gate(int count) : free_(std::max(1, count)) {}
    void Enter() {
        std::unique_lock lock(mutex_);
        // The condition is checked again on waking, as a wake-up may be spurious or another thread
        // may have taken the slot.
        freed_.wait(lock, [&] { return free_ > 0; });
        --free_;
    }
    void Leave() {
        {
            std::lock_guard lock(mutex_);
            ++free_;
        }
        // One slot was freed, so one waiter is woken, after the lock is released so that it need
        // not wait for it again.
        freed_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    int free_;
};

std::string ToBase64(std::string_view bytes) {
    // The length libsodium gives counts the terminating zero: 4 bytes need 8 characters, so 9 are
    // allotted and the last is cut off again below.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // Four characters give at most three bytes, and the extra 3 cover a remainder: 8 characters
    // get room for 9 bytes, of which at most 6 are used.
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // The end pointer tells how far the decoder read; anything left over means that the text is
    // refused as a whole. The null before the length means that no characters are skipped, so a
    // line break is refused too.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
    std::string text(size * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, size);
    text.pop_back();
    return text;
}

/// The token's hash as the database keeps it: the token itself is never stored.
std::string TokenHash(std::string_view token) {
    // No key and no salt, so the same token gives the same hash each time and can be compared with
    // the kept ones.
    std::string hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
    return hash;
}

bool SameBytes(std::string_view a, std::string_view b) {
    // sodium_memcmp needs equal lengths, so they are compared first; its time does not depend on
    // where the bytes differ.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

/// The form of a request, each field once: nothing when a field is missing, given twice, or the body is no form.
std::optional<std::map<std::string, std::string>> ReadForm(const httplib::Request& request,
                                                           std::initializer_list<std::string_view> names) {
    if (request.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
        return std::nullopt;
    httplib::Params params;
    httplib::detail::parse_query_text(request.body, params);
    std::map<std::string, std::string> form;
    for (std::string_view name : names) {
        const std::string key(name);
        // The parameters are a multimap, so a field given twice counts 2 and is refused instead of
        // one value being picked. Fields that were not asked for are ignored.
        if (params.count(key) != 1) return std::nullopt;
        form[key] = params.find(key)->second;
    }
    return form;
}

/// An e-mail as accounts are found by: ASCII letters in lower case. Nothing when it cannot be one.
std::optional<std::string> NormalEmail(std::string email) {
    if (email.empty() || email.size() > MaxEmailBytes) return std::nullopt;
    const std::size_t at = email.find('@');
    // One @ with something on each side: a@b passes, while @b, a@ and a@b@c are refused.
    if (at == 0 || at == std::string::npos || at + 1 == email.size() || email.find('@', at + 1) != std::string::npos)
        return std::nullopt;
    for (char& c : email) {
        // Refuses spaces and control characters; the cast keeps bytes above 127, which may be
        // negative as char, from being caught as well.
        if (static_cast<unsigned char>(c) <= ' ') return std::nullopt;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return email;
}

std::optional<std::int64_t> ReadUserId(const std::string& text) {
    // 18 digits stay below the 19-digit limit of int64, so the sum cannot overflow. 007 reads as
    // 7; 0 is refused at the end, since ids begin at 1.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value > 0 ? std::optional(value) : std::nullopt;
}

/// A saved game's text as the game writes it: one JSON object whose members are all texts. Its members, or nothing.
std::optional<std::map<std::string, std::string>> ReadStoreText(const std::string& text) {
    // The false makes a parse error come back as a discarded value instead of an exception. {}
    // passes with no values, while a member that is a number or a nested object refuses the whole
    // text.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) return std::nullopt;
        values[key] = value.get<std::string>();
    }
    return values;
}

void Reply(httplib::Response& response, Json body) {
    // The replace handler writes a substitute for bytes that are not UTF-8, where dump would
    // otherwise throw; -1 puts it all on one line.
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void ReplyCode(httplib::Response& response, int code, const char* message) {
    Reply(response, Json{{"code", code}, {"msg", message}});
}

/// The engine's log is the main thread's: the server's threads take turns at it.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

/// cpp-httplib as Debian builds it listens with a backlog of 5 connections: under 50 clients at once, the kernel
/// drops connections past it and the clients retry a second later. Listening again on the same socket widens the
/// backlog (Linux), so this finds the listening socket of `port` among the process's and does.
void WidenBacklog(int port) {
    for (int fd = 0; fd < 4096; ++fd) {
        int listening = 0;
        socklen_t size = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
        int bound = 0;
        if (address.ss_family == AF_INET) bound = ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        if (address.ss_family == AF_INET6) bound = ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
        if (bound == port) ::listen(fd, SOMAXCONN);
    }
}

} // namespace

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1" || host == "[::1]") return true;
    // 127.0.0.0/8 in dotted form, every part a number up to 255.
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 0, value = -1;
    for (char c : host + ".") {
        if (c == '.') {
            if (value < 0 || value > 255) return false;
            ++parts;
            value = -1;
        } else if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
            // Checked at each digit, so that a long run of digits cannot overflow value: 256 is
            // refused at once.
            if (value > 255) return false;
        } else {
            return false;
        }
    }
    return parts == 4;
}

// What the handlers share. It lives on the heap and does not move when its ownership is handed on,
// so the handlers may hold a plain pointer to it until Stop.
struct AccountServer::Impl {
    AccountServerOptions options;
    std::unique_ptr<AccountDatabase> database;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool secure = false;
    Json config = Json::object();
    /// Checked for an unknown e-mail, so that it costs what a wrong password does.
    std::string dummyHash;
    FailureCounter accountFailures;
    FailureCounter addressFailures;
    // Bounds how many password hashes are computed at once, and so the memory they take together.
    Gate hashing;

    explicit Impl(const AccountServerOptions& given)
        : options(given), accountFailures(given.accountFailures, given.failureWindow),
          addressFailures(given.addressFailures, given.failureWindow), hashing(given.hashesAtOnce) {}

    std::optional<std::string> HashPassword(const std::string& password) {
        char hash[crypto_pwhash_STRBYTES];
        // Nothing between Enter and Leave may throw or return, or the slot would stay taken; so
        // the result is kept and looked at after.
        hashing.Enter();
        const int result =
            crypto_pwhash_str(hash, password.data(), password.size(), PasswordTimeCost, PasswordMemoryBytes);
        hashing.Leave();
        if (result != 0) return std::nullopt;
        return std::string(hash);
    }
    bool CheckPassword(const std::string& hash, const std::string& password) {
        hashing.Enter();
        // The stored text names its own salt and costs, so no limits are passed here.
        const bool same = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
        hashing.Leave();
        return same;
    }
    std::string NewToken(std::int64_t account) {
        unsigned char bytes[TokenBytes];
        randombytes_buf(bytes, sizeof bytes);
        std::string token = Hex(bytes, sizeof bytes);
        sodium_memzero(bytes, sizeof bytes);
        // The database gets the hash; the token itself goes just to the caller. Beyond tokensKept
        // the oldest sign-ins stop working.
        database->AddToken(account, TokenHash(token), options.tokensKept);
        return token;
    }

    /// The account whose e-mail and password these are, counting a failure against both the account and the
    /// address. A blocked account or address is refused before its password is looked at. The reply for an
    /// unknown e-mail is the one for a wrong password, and costs as long.
    std::optional<AccountRow> SignIn(const std::string& email, const std::string& password, const std::string& address,
                                     int& code) {
        const std::string accountKey = "account:" + email, addressKey = "address:" + address;
        // A refusal here records no failure, so attempts made while blocked do not prolong the
        // block.
        if (accountFailures.Blocked(accountKey) || addressFailures.Blocked(addressKey)) {
            code = TooManyAttempts;
            return std::nullopt;
        }
        std::optional<AccountRow> account = database->FindByEmail(email);
        const bool same = CheckPassword(account ? account->passwordHash : dummyHash, password);
        if (!account || !same) {
            accountFailures.Fail(accountKey);
            addressFailures.Fail(addressKey);
            code = WrongCredentials;
            return std::nullopt;
        }
        // Clears the account's count alone; the address keeps its failures until they age out,
        // whichever accounts they were for.
        accountFailures.Clear(accountKey);
        code = Success;
        return account;
    }

    /// The account that this user id and token sign in as; nothing for an unknown id or a wrong token alike.
    std::optional<std::int64_t> CheckToken(const std::string& userId, const std::string& token) {
        const std::string hash = TokenHash(token);
        const std::optional<std::int64_t> id = ReadUserId(userId);
        std::vector<std::string> hashes = id ? database->TokenHashes(*id) : std::vector<std::string>{};
        // An unknown id compares once against a hash no token has: it costs what a known id with a wrong token does.
        const std::string none(hash.size(), '\0');
        // Every kept hash is compared, with no early exit, so the time does not show which one
        // matched.
        bool found = false;
        if (hashes.empty()) (void)SameBytes(none, hash);
        for (const std::string& kept : hashes)
            found |= SameBytes(kept, hash);
        if (!found) return std::nullopt;
        return id;
    }

    void Log(const httplib::Request& request, int code, std::int64_t user) const {
        if (!options.verbose) return;
        std::lock_guard lock(LogMutex());
        Log::Info("account: ", request.path, " code ", code, " user ", user);
    }

    void Login(const httplib::Request& request, httplib::Response& response) {
        auto form = ReadForm(request, {EmailField, PasswordField, DeviceField});
        std::optional<std::string> email = form ? NormalEmail((*form)[std::string(EmailField)]) : std::nullopt;
        // An e-mail implies a form, so the form is read here only when there is one. Over-long
        // passwords stop before any hashing.
        if (!email || (*form)[std::string(PasswordField)].size() > MaxPasswordBytes) {
            Log(request, BadRequest, 0);
            return ReplyCode(response, BadRequest, "bad request");
        }
        int code = 0;
        std::optional<AccountRow> account =
            SignIn(*email, (*form)[std::string(PasswordField)], request.remote_addr, code);
        Log(request, code, account ? account->id : 0);
        if (!account)
            return ReplyCode(response, code,
                             code == TooManyAttempts ? "too many attempts; try later" : "wrong e-mail or password");
        // A new token is made at each sign-in. The config field is the saved game in Base64, or an
        // empty text when there is no save.
        Reply(response, Json{{"code", Success},
                             {"msg", "ok"},
                             {"userid", account->id},
                             {"token", NewToken(account->id)},
                             {"config", ToBase64(database->GetSave(account->id))}});
    }

    void Register(const httplib::Request& request, httplib::Response& response) {
        auto form = ReadForm(request, {EmailField, PasswordField, DeviceField});
        std::optional<std::string> email = form ? NormalEmail((*form)[std::string(EmailField)]) : std::nullopt;
        const std::size_t length = form ? (*form)[std::string(PasswordField)].size() : 0;
        if (!email || length < MinPasswordBytes || length > MaxPasswordBytes) {
            Log(request, BadRequest, 0);
            return ReplyCode(response, BadRequest, "bad e-mail or password");
        }
        std::optional<std::string> hash = HashPassword((*form)[std::string(PasswordField)]);
        if (!hash) return ReplyCode(response, ServerError, "server error");
        // The hash is made first, outside the database lock; whether the e-mail is free is decided
        // by the insert itself, so two registrations at once cannot both succeed.
        std::optional<std::int64_t> id = database->CreateAccount(*email, *hash);
        Log(request, id ? Success : EmailTaken, id.value_or(0));
        if (!id) return ReplyCode(response, EmailTaken, "this e-mail has an account already");
        Reply(response,
              Json{{"code", Success}, {"msg", "ok"}, {"userid", *id}, {"email", *email}, {"token", NewToken(*id)}});
    }

    void Upload(const httplib::Request& request, httplib::Response& response) {
        auto form = ReadForm(request, {UserIdField, TokenField, DataField});
        if (!form) return ReplyCode(response, BadRequest, "bad request");
        std::optional<std::int64_t> id =
            CheckToken((*form)[std::string(UserIdField)], (*form)[std::string(TokenField)]);
        if (!id) {
            Log(request, WrongCredentials, 0);
            return ReplyCode(response, WrongCredentials, "not signed in");
        }
        std::optional<std::string> text = FromBase64((*form)[std::string(DataField)]);
        std::optional<std::map<std::string, std::string>> values = text ? ReadStoreText(*text) : std::nullopt;
        if (!values) {
            Log(request, BadRequest, *id);
            return ReplyCode(response, BadRequest, "the saved game does not read");
        }
        // The decoded text is stored as it came, for Login to return, and its members beside it
        // for SaveValue to look up one by one. An empty object is a valid save and leaves no
        // values.
        database->PutSave(*id, *text, *values);
        Log(request, Success, *id);
        ReplyCode(response, Success, "ok");
    }

    void SaveValue(const httplib::Request& request, httplib::Response& response) {
        auto form = ReadForm(request, {UserIdField, TokenField, TagField});
        if (!form) return ReplyCode(response, BadRequest, "bad request");
        std::optional<std::int64_t> id =
            CheckToken((*form)[std::string(UserIdField)], (*form)[std::string(TokenField)]);
        if (!id) return ReplyCode(response, WrongCredentials, "not signed in");
        const std::string& tag = (*form)[std::string(TagField)];
        std::optional<std::string> value = database->GetValue(*id, tag);
        if (!value) return ReplyCode(response, NotFound, "no such value");
        Reply(response, Json{{"code", Success}, {"msg", "ok"}, {"tag", tag}, {"value", *value}});
    }

    void Delete(const httplib::Request& request, httplib::Response& response) {
        auto form = ReadForm(request, {EmailField, PasswordField, TokenField});
        std::optional<std::string> email = form ? NormalEmail((*form)[std::string(EmailField)]) : std::nullopt;
        if (!email || (*form)[std::string(PasswordField)].size() > MaxPasswordBytes)
            return ReplyCode(response, BadRequest, "bad request");
        int code = 0;
        std::optional<AccountRow> account =
            SignIn(*email, (*form)[std::string(PasswordField)], request.remote_addr, code);
        // Deleting needs the password and a token of the same account: the id comes from the
        // signed-in row, not from the request.
        const bool tokenOk =
            account && CheckToken(std::to_string(account->id), (*form)[std::string(TokenField)]).has_value();
        if (!account || !tokenOk) {
            Log(request, account ? WrongCredentials : code, 0);
            // With the right password but a wrong token, code is Success here, so anything other
            // than TooManyAttempts is answered as WrongCredentials.
            return ReplyCode(response, code == TooManyAttempts ? TooManyAttempts : WrongCredentials,
                             code == TooManyAttempts ? "too many attempts; try later" : "wrong e-mail or password");
        }
        database->DeleteAccount(account->id);
        Log(request, Success, account->id);
        ReplyCode(response, Success, "ok");
    }

    void Config(const httplib::Request& request, httplib::Response& response) {
        Log(request, Success, 0);
        Json reply{{"code", Success}, {"msg", "ok"}};
        // A field the configuration lacks is sent anyway: rating as "on", the others as empty
        // texts. Start has checked that those present are texts, so value does not throw on a
        // wrong type here.
        for (const char* field : ConfigFields)
            reply[field] = config.value(field, std::string(field == std::string_view("rating") ? RatingOn : ""));
        Reply(response, std::move(reply));
    }
};

AccountServer::AccountServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

AccountServer::~AccountServer() {
    Stop();
}

std::unique_ptr<AccountServer> AccountServer::Start(const AccountServerOptions& options, std::string& error) {
    // Must come before any other libsodium call, such as the random bytes and the hashing below; 1
    // means it was ready already, so just a negative result fails.
    if (sodium_init() < 0) {
        error = "libsodium could not start";
        return nullptr;
    }
    if (options.certFile.empty() != options.keyFile.empty()) {
        error = "--cert and --key go together";
        return nullptr;
    }
    const bool secure = !options.certFile.empty();
    if (!secure && !IsLoopbackHost(options.host)) {
        error = "plain HTTP is served on loopback only (127.0.0.1, ::1, localhost); give --cert and --key for " +
                options.host;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(options);
    impl->secure = secure;
    impl->database = AccountDatabase::Open(options.database, error);
    if (!impl->database) return nullptr;
    if (!options.configFile.empty()) {
        std::ifstream file(options.configFile);
        impl->config = Json::parse(file, nullptr, false);
        if (!file || impl->config.is_discarded() || !impl->config.is_object()) {
            error = "the configuration file " + options.configFile + " is not a JSON object";
            return nullptr;
        }
        for (const char* field : ConfigFields) {
            if (impl->config.contains(field) && !impl->config[field].is_string()) {
                error = std::string("the configuration's '") + field + "' is not a text";
                return nullptr;
            }
        }
    }
    // A hash of a password nobody has, for the unknown e-mails.
    unsigned char secret[16];
    randombytes_buf(secret, sizeof secret);
    auto dummy = impl->HashPassword(Hex(secret, sizeof secret));
    if (!dummy) {
        error = "cannot hash a password (out of memory?)";
        return nullptr;
    }
    impl->dummyHash = *dummy;

    if (secure) {
        auto server = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
        if (!server->is_valid()) {
            error = "cannot use the certificate " + options.certFile + " with the key " + options.keyFile;
            return nullptr;
        }
        impl->server = std::move(server);
    } else {
        impl->server = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *impl->server;
    // With no threads no request would be answered, hence the floor of one. Requests beyond the
    // number of threads wait in the pool's queue, and httplib frees the pool itself.
    const int threads = std::max(1, options.threads);
    server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server.set_payload_max_length(MaxRequestBytes);
    server.set_read_timeout(10, 0);
    server.set_write_timeout(10, 0);
    // The game sends one request a connection; a connection left open waits no longer than this, nor does Stop.
    server.set_keep_alive_timeout(1);
    Impl* self = impl.get();
    // Wraps a handler so that an exception, such as a database failure, becomes a ServerError
    // reply. LogMutex can be taken in the catch because unwinding has released any lock that the
    // handler's Log held.
    auto guarded = [self](void (Impl::*handler)(const httplib::Request&, httplib::Response&)) {
        return [self, handler](const httplib::Request& request, httplib::Response& response) {
            try {
                (self->*handler)(request, response);
            } catch (const std::exception& failure) {
                std::lock_guard lock(LogMutex());
                Log::Error("account: ", request.path, " failed: ", failure.what());
                ReplyCode(response, ServerError, "server error");
            }
        };
    };
    server.Post(std::string(LoginPath), guarded(&Impl::Login));
    server.Post(std::string(RegisterPath), guarded(&Impl::Register));
    server.Post(std::string(UploadPath), guarded(&Impl::Upload));
    server.Post(std::string(DeletePath), guarded(&Impl::Delete));
    server.Post(std::string(SaveValuePath), guarded(&Impl::SaveValue));
    server.Get(std::string(ConfigPath), guarded(&Impl::Config));

    // The brackets belong to addresses in URLs; binding takes the bare form.
    const std::string host = options.host == "[::1]" ? "::1" : options.host;
    if (options.port == 0) {
        impl->port = server.bind_to_any_port(host);
    } else {
        impl->port = server.bind_to_port(host, options.port) ? options.port : -1;
    }
    if (impl->port <= 0) {
        error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
        return nullptr;
    }
    // Comes after binding, as only a socket that listens already is found, and before the thread
    // starts serving.
    WidenBacklog(impl->port);
    impl->thread = std::thread([self] { self->server->listen_after_bind(); });
    return std::unique_ptr<AccountServer>(new AccountServer(std::move(impl)));
}

std::uint16_t AccountServer::Port() const {
    return static_cast<std::uint16_t>(impl_->port);
}

bool AccountServer::Secure() const {
    return impl_->secure;
}

void AccountServer::Wait() {
    // Blocks until serving ends, since that is all the thread does.
    if (impl_->thread.joinable()) impl_->thread.join();
}

void AccountServer::Stop() {
    if (!impl_ || !impl_->server) return;
    impl_->server->stop();
    // Once Wait or an earlier Stop has joined the thread it is no longer joinable, and joining
    // twice would throw; the check lets the destructor call Stop again.
    if (impl_->thread.joinable()) impl_->thread.join();
}

AccountDatabase& AccountServer::Database() {
    return *impl_->database;
}

} // namespace bg::account
