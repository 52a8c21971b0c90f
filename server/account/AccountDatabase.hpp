#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace bg::account {

/// One account as the database keeps it.
struct AccountRow {
    std::int64_t id = 0;
    std::string email;
    /// The password's Argon2id hash in libsodium's text form.
    std::string passwordHash;
};

/// The account server's SQLite database (WAL): accounts, their sign-in tokens (kept as hashes), each account's
/// saved game and its values by tag. Every statement binds its values. Safe to share between threads: one
/// connection, one statement at a time.
class AccountDatabase {
public:
    /// Opens or makes the database at `file` (":memory:" for one of the process's own); null with `error` set.
    static std::unique_ptr<AccountDatabase> Open(const std::string& file, std::string& error);
    ~AccountDatabase();
    AccountDatabase(const AccountDatabase&) = delete;
    AccountDatabase& operator=(const AccountDatabase&) = delete;

    /// The new account's id; nothing when the e-mail is taken. Throws on a database failure.
    std::optional<std::int64_t> CreateAccount(std::string_view email, std::string_view passwordHash);
    std::optional<AccountRow> FindByEmail(std::string_view email);
    std::optional<AccountRow> FindById(std::int64_t id);
    /// Keeps a token's hash for the account; the oldest beyond `keep` are dropped.
    void AddToken(std::int64_t id, std::string_view tokenHash, int keep);
    std::vector<std::string> TokenHashes(std::int64_t id);
    /// Replaces the account's saved game and its tagged values, in one transaction.
    void PutSave(std::int64_t id, std::string_view json, const std::map<std::string, std::string>& values);
    /// The saved game's text; empty when there is none.
    std::string GetSave(std::int64_t id);
    std::optional<std::string> GetValue(std::int64_t id, std::string_view tag);
    /// Removes the account, its tokens, its saved game and its values.
    void DeleteAccount(std::int64_t id);
    /// How many rows each table holds: for tests and the benchmark.
    std::int64_t Count(std::string_view table);

private:
    explicit AccountDatabase(sqlite3* db) : db_(db) {}
    sqlite3* db_;
    std::mutex mutex_;
};

} // namespace bg::account
