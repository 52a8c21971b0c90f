#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace bg::account {

class AccountDatabase;

struct AccountServerOptions {
    /// The address served. Plain HTTP is served on a loopback address only; any other needs certFile and keyFile.
    std::string host = "127.0.0.1";
    /// 0: a free port, which Port() tells.
    std::uint16_t port = 0;
    std::string database = "bladeguard-account.sqlite3";
    /// PEM certificate chain and private key: HTTPS.
    std::string certFile;
    std::string keyFile;
    /// A JSON object whose text members fill the configuration reply (address, email, company, privacypolicy,
    /// termsofuse, refundpolicy, rating); empty: every text empty, the rating prompt on.
    std::string configFile;
    /// Failed log-ins (and deletions) within `failureWindow` after which further tries are refused until the
    /// window has passed: per account, and per client address.
    int accountFailures = 5;
    int addressFailures = 50;
    std::chrono::seconds failureWindow{300};
    /// Requests served at once.
    int threads = 8;
    /// Password hashes computed at once: each takes PasswordMemoryBytes.
    int hashesAtOnce = 4;
    /// Sign-in tokens kept per account (one per device that logged in); the oldest go first.
    int tokensKept = 8;
    /// One log line per request: its path, reply code and user id.
    bool verbose = false;
};

/// bladeguard-account: accounts with Argon2id password hashes, random sign-in tokens, and each account's saved
/// game with its values by tag, over HTTP(S) with cpp-httplib and SQLite. Serves on threads of its own from Start
/// until Stop or destruction.
class AccountServer {
public:
    /// Argon2id costs: libsodium's interactive time cost, with 19 MiB of memory per hash.
    static constexpr unsigned long long PasswordTimeCost = 2;
    static constexpr std::size_t PasswordMemoryBytes = 19u * 1024 * 1024;

    static std::unique_ptr<AccountServer> Start(const AccountServerOptions& options, std::string& error);
    ~AccountServer();
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    std::uint16_t Port() const;
    bool Secure() const;
    /// Blocks until Stop (from another thread or a signal's flag watcher).
    void Wait();
    void Stop();
    AccountDatabase& Database();

    struct Impl;

private:
    explicit AccountServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

/// Whether `host` is a loopback address or name: 127.0.0.0/8, ::1 or localhost.
bool IsLoopbackHost(const std::string& host);

} // namespace bg::account
