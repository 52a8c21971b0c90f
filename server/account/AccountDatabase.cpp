/*
 * Stores accounts, token hashes and saved games in SQLite over one connection. Open sets the
 * connection's modes, creates the tables that are not there yet and turns a failure into a
 * message; after that, a failure reaches the caller as an exception. Each query takes mutex_
 * first, then prepares, binds and steps a Statement local to the method. Where several changes
 * belong together, a Transaction is declared between the lock and the statements, so on an
 * exception the statements are finalised first, then the changes are rolled back, then the lock is
 * released.
 */
#include "server/account/AccountDatabase.hpp"

#include <sqlite3.h>

#include <stdexcept>

namespace bg::account {

namespace {

// The foreign_keys setting belongs to the connection, so it is run at each Open along with the
// tables. AUTOINCREMENT keeps the id of a deleted account from being given to a new one.
const char* const Schema = R"(
    PRAGMA foreign_keys = ON;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        email TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        created INTEGER NOT NULL DEFAULT (strftime('%s', 'now')));
    CREATE TABLE IF NOT EXISTS tokens (
        account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        token_hash BLOB NOT NULL,
        created INTEGER NOT NULL DEFAULT (strftime('%s', 'now')));
    CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens(account);
    CREATE TABLE IF NOT EXISTS saves (
        account INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
        data TEXT NOT NULL,
        updated INTEGER NOT NULL DEFAULT (strftime('%s', 'now')));
    CREATE TABLE IF NOT EXISTS save_values (
        account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        tag TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (account, tag));
)";

/// One prepared statement, finalised when it goes; binds and steps throw on a database failure.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes now, so the caller's view may end before
        // the statement steps. Indices start at 1, matching ?1.
        if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            Fail();
        return *this;
    }
    Statement& BindBlob(int index, std::string_view bytes) {
        if (sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            Fail();
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail();
        return *this;
    }
    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(stmt_);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) Fail();
        return false;
    }
    /// Steps to the end, for a statement that changes rows; the code of a constraint failure, or SQLITE_OK.
    int Run() {
        const int result = sqlite3_step(stmt_);
        if (result == SQLITE_DONE) return SQLITE_OK;
        // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is
        // 19, SQLITE_CONSTRAINT.
        if ((result & 0xff) == SQLITE_CONSTRAINT) return SQLITE_CONSTRAINT;
        Fail();
    }
    // A stepped statement must be reset before it takes new values; clearing sets each parameter
    // to NULL, so no value of the last row stays behind.
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    std::int64_t Int(int column) { return sqlite3_column_int64(stmt_, column); }
    // Columns count from 0, unlike bindings. The length is asked for after the pointer and used
    // for the copy, so zero bytes inside a token hash survive. SQLite gives a null pointer for
    // NULL and for an empty value; both read as an empty string.
    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(stmt_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    // The message is that of the connection's latest call, so it must be read while the method
    // still holds the lock.
    [[noreturn]] void Fail() { throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db_)); }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

void Execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown failure";
        sqlite3_free(message);
        throw std::runtime_error("database: " + text);
    }
}

/// BEGIN IMMEDIATE ... COMMIT, rolled back when left by an exception.
class Transaction {
public:
    // IMMEDIATE takes the write lock at the start, so a wait for another writer falls here and not
    // between two changes.
    explicit Transaction(sqlite3* db) : db_(db) { Execute(db_, "BEGIN IMMEDIATE"); }
    ~Transaction() {
        // Calls SQLite directly, not through Execute, because a throw here during unwinding would
        // end the program.
        if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        // A COMMIT that fails throws before done_ is set, so the destructor still rolls back.
        Execute(db_, "COMMIT");
        done_ = true;
    }

private:
    sqlite3* db_;
    bool done_ = false;
};

std::optional<AccountRow> ReadAccount(Statement& query) {
    if (!query.Step()) return std::nullopt;
    return AccountRow{query.Int(0), query.Text(1), query.Text(2)};
}

} // namespace

std::unique_ptr<AccountDatabase> AccountDatabase::Open(const std::string& file, std::string& error) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even on failure, and it must be closed; it is null
        // only when memory ran out, and closing null does nothing.
        error = "cannot open the database " + file + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<AccountDatabase> database(new AccountDatabase(db));
    try {
        sqlite3_busy_timeout(db, 5000);
        Execute(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
        Execute(db, Schema);
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
    return database;
}

AccountDatabase::~AccountDatabase() {
    sqlite3_close(db_);
}

std::optional<std::int64_t> AccountDatabase::CreateAccount(std::string_view email, std::string_view passwordHash) {
    std::lock_guard lock(mutex_);
    Statement insert(db_, "INSERT INTO accounts (email, password_hash) VALUES (?1, ?2)");
    insert.Bind(1, email).Bind(2, passwordHash);
    // The UNIQUE column decides whether the e-mail is taken, so no lookup comes first and two
    // callers cannot both win. The id is read under the same lock, before another insert on this
    // connection could change it.
    if (insert.Run() != SQLITE_OK) return std::nullopt;
    return sqlite3_last_insert_rowid(db_);
}

std::optional<AccountRow> AccountDatabase::FindByEmail(std::string_view email) {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT id, email, password_hash FROM accounts WHERE email = ?1");
    query.Bind(1, email);
    return ReadAccount(query);
}

std::optional<AccountRow> AccountDatabase::FindById(std::int64_t id) {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT id, email, password_hash FROM accounts WHERE id = ?1");
    query.Bind(1, id);
    return ReadAccount(query);
}

void AccountDatabase::AddToken(std::int64_t id, std::string_view tokenHash, int keep) {
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    Statement insert(db_, "INSERT INTO tokens (account, token_hash) VALUES (?1, ?2)");
    insert.Bind(1, id).BindBlob(2, tokenHash).Run();
    // Rowids grow with each insert, so the highest are the newest. With keep 3 and rowids 4, 7, 9
    // and the new 12, the inner query picks 12, 9 and 7, and 4 is deleted.
    Statement prune(db_, "DELETE FROM tokens WHERE account = ?1 AND rowid NOT IN "
                         "(SELECT rowid FROM tokens WHERE account = ?1 ORDER BY rowid DESC LIMIT ?2)");
    prune.Bind(1, id).Bind(2, static_cast<std::int64_t>(keep)).Run();
    transaction.Commit();
}

std::vector<std::string> AccountDatabase::TokenHashes(std::int64_t id) {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT token_hash FROM tokens WHERE account = ?1");
    query.Bind(1, id);
    std::vector<std::string> hashes;
    while (query.Step())
        hashes.push_back(query.Text(0));
    return hashes;
}

void AccountDatabase::PutSave(std::int64_t id, std::string_view json,
                              const std::map<std::string, std::string>& values) {
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    Statement save(db_, "INSERT INTO saves (account, data) VALUES (?1, ?2) ON CONFLICT(account) DO UPDATE SET "
                        "data = excluded.data, updated = strftime('%s', 'now')");
    save.Bind(1, id).Bind(2, json).Run();
    // Tags that the new save lacks must go, so all old values are deleted before the new ones are
    // put in.
    Statement clear(db_, "DELETE FROM save_values WHERE account = ?1");
    clear.Bind(1, id).Run();
    Statement insert(db_, "INSERT INTO save_values (account, tag, value) VALUES (?1, ?2, ?3)");
    for (const auto& [tag, value] : values) {
        insert.Reset();
        insert.Bind(1, id).Bind(2, tag).Bind(3, value).Run();
    }
    transaction.Commit();
}

std::string AccountDatabase::GetSave(std::int64_t id) {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT data FROM saves WHERE account = ?1");
    query.Bind(1, id);
    return query.Step() ? query.Text(0) : std::string();
}

std::optional<std::string> AccountDatabase::GetValue(std::int64_t id, std::string_view tag) {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT value FROM save_values WHERE account = ?1 AND tag = ?2");
    query.Bind(1, id).Bind(2, tag);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

void AccountDatabase::DeleteAccount(std::int64_t id) {
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    // Rows that refer to the account go before the account itself; each statement takes the same
    // id as ?1.
    for (const char* sql : {"DELETE FROM save_values WHERE account = ?1", "DELETE FROM saves WHERE account = ?1",
                            "DELETE FROM tokens WHERE account = ?1", "DELETE FROM accounts WHERE id = ?1"}) {
        Statement remove(db_, sql);
        remove.Bind(1, id).Run();
    }
    transaction.Commit();
}

std::int64_t AccountDatabase::Count(std::string_view table) {
    // Table names cannot be bound: only the four known ones are counted.
    const char* sql = table == "accounts"      ? "SELECT COUNT(*) FROM accounts"
                      : table == "tokens"      ? "SELECT COUNT(*) FROM tokens"
                      : table == "saves"       ? "SELECT COUNT(*) FROM saves"
                      : table == "save_values" ? "SELECT COUNT(*) FROM save_values"
                                               : nullptr;
    if (!sql) throw std::invalid_argument("no such table");
    std::lock_guard lock(mutex_);
    Statement query(db_, sql);
    // COUNT yields one row even for an empty table, so the result of Step needs no check.
    query.Step();
    return query.Int(0);
}

} // namespace bg::account
