#include "store/SettingsStore.hpp"

#include "object/Log.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace bg {

namespace {

constexpr int BusyTimeoutMilliseconds = 2000;
/// Rows one upsert statement writes at most: two parameters a row, far below any build's parameter limit.
constexpr int MaxRowsPerUpsert = 32;
constexpr const char* SetAsideSuffix = ".unreadable-";
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

std::unique_ptr<SettingsStore>& Installed() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

/// The file holds something, but not a store we can read or write: the only errors that justify moving it aside.
bool IsUnreadable(int code) {
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

/// Moves the file and its journal aside under the first free name, so a player's data is never deleted. The store
/// goes on in a new file with the `kept` values it holds.
bool SetAside(const std::filesystem::path& file, std::size_t kept) {
    std::error_code error;
    const std::filesystem::path aside = SettingsStore::AsideName(
        file.string(), [&](const std::string& name) { return std::filesystem::exists(name, error); });
    std::filesystem::rename(file, aside, error);
    if (error) return false;
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::path from = file, to = aside;
        from += journal;
        to += journal;
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
    }
    Log::Error("settings store: ", file.string(), " is damaged; kept as ", aside.string(),
               ", and the store goes on in a new file with the ", kept, " values it holds");
    return true;
}

} // namespace

struct SettingsStore::Statements {
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* clear = nullptr;
    // One statement per row count, made when a save first needs it: a save's values go in as few statements as
    // possible, since each statement run costs far more than a row.
    std::array<sqlite3_stmt*, MaxRowsPerUpsert> upserts{};

    ~Statements() {
        for (sqlite3_stmt* statement : {begin, commit, rollback, remove, clear})
            sqlite3_finalize(statement);
        for (sqlite3_stmt* statement : upserts)
            sqlite3_finalize(statement);
    }
};

SettingsStore::SettingsStore(sqlite3* db, std::filesystem::path file)
    : db_(db), statements_(std::make_unique<Statements>()), file_(std::move(file)) {}

SettingsStore::~SettingsStore() {
    statements_.reset();
    sqlite3_close_v2(db_);
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    return OpenDatabase(file, true);
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    return OpenDatabase({}, false);
}

std::unique_ptr<SettingsStore> SettingsStore::InMemoryCopy() const {
    auto copy = InMemory();
    if (!copy) return nullptr;
    for (const auto& [key, entry] : entries_) {
        if (entry.value) copy->entries_.emplace(key, Entry{entry.value, false});
    }
    return copy;
}

std::unique_ptr<SettingsStore> SettingsStore::OpenDatabase(const std::filesystem::path& file, bool setAsideUnreadable) {
    const std::string name = file.empty() ? ":memory:" : file.string();
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        Log::Error("settings store: cannot open ", name, ": ", db ? sqlite3_errmsg(db) : sqlite3_errstr(opened));
        sqlite3_close_v2(db);
        return nullptr;
    }
    std::unique_ptr<SettingsStore> store(new SettingsStore(db, file));
    sqlite3_busy_timeout(db, BusyTimeoutMilliseconds);
    // Write-ahead journal: a commit is one append, and a crash mid-write leaves the last commit readable. NORMAL
    // sync keeps every commit through an app crash; a power cut may lose the latest ones, never the file.
    const bool setUp = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                       sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                       sqlite3_exec(db, Schema, nullptr, nullptr, nullptr) == SQLITE_OK && store->Prepare();
    const int code = setUp ? store->ReadAll() : sqlite3_extended_errcode(db);
    if (code == SQLITE_OK) return store;

    const std::string reason = setUp ? sqlite3_errstr(code) : sqlite3_errmsg(db);
    // What did read is kept, and goes into a new file in the damaged one's place.
    if (setAsideUnreadable && IsUnreadable(code) && store->StartNewFile()) return store;
    Log::Error("settings store: cannot use ", name, ": ", reason);
    return nullptr;
}

std::size_t SettingsStore::CountValues() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return entry.second.value; }));
}

bool SettingsStore::Prepare() {
    auto prepare = [&](const char* sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK;
    };
    Statements& s = *statements_;
    return prepare("BEGIN IMMEDIATE", s.begin) && prepare("COMMIT", s.commit) && prepare("ROLLBACK", s.rollback) &&
           prepare("DELETE FROM settings WHERE key = ?1", s.remove) && prepare("DELETE FROM settings", s.clear);
}

sqlite3_stmt* SettingsStore::UpsertStatement(int rows) {
    sqlite3_stmt*& statement = statements_->upserts[static_cast<std::size_t>(rows - 1)];
    if (statement) return statement;
    std::string sql = "INSERT INTO settings (key, value) VALUES (?, ?)";
    for (int row = 1; row < rows; ++row)
        sql += ", (?, ?)";
    sql += " ON CONFLICT (key) DO UPDATE SET value = excluded.value";
    sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr); // null on failure
    return statement;
}

int SettingsStore::ReadAll() {
    sqlite3_stmt* select = nullptr;
    const int prepared = sqlite3_prepare_v2(db_, "SELECT key, value FROM settings ORDER BY key", -1, &select, nullptr);
    if (prepared != SQLITE_OK) return sqlite3_extended_errcode(db_);
    // The keys come in the order of the table's tree. One that is not after the one before means damaged pages,
    // on which a later write could land beside the key instead of on it: the first copy read is kept.
    bool inOrder = true;
    std::optional<std::string> previous;
    int step;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(select, 0);
        std::string key(text ? reinterpret_cast<const char*>(text) : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        if (previous && key <= *previous) inOrder = false;
        previous = key;
        std::optional<SettingValue> value;
        switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(select, 1);
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
                value = static_cast<int>(number);
            break;
        }
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(select, 1);
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max())
                value = static_cast<float>(number);
            break;
        }
        case SQLITE_TEXT:
            value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
            break;
        default:
            break;
        }
        // A value of no kind we store stays in the file untouched, until a new value replaces it.
        if (value) {
            entries_.try_emplace(std::move(key), Entry{std::move(value), false});
        } else {
            Log::Warning("settings store: the value under '", key, "' is of no known kind; ignored");
        }
    }
    const int done = step == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db_);
    sqlite3_finalize(select);
    return done != SQLITE_OK ? done : inOrder ? SQLITE_OK : SQLITE_CORRUPT;
}

std::string SettingsStore::AsideName(std::string_view name, const std::function<bool(const std::string&)>& taken) {
    for (int n = 1;; ++n) {
        std::string aside = std::string(name) + SetAsideSuffix + std::to_string(n);
        if (!taken(aside)) return aside;
    }
}

std::string SettingsStore::MoveAside(std::string_view key) {
    const SettingValue* value = Find(key);
    if (!value) return {};
    std::string aside = AsideName(key, [&](const std::string& name) { return HasKey(name); });
    Set(aside, *value);
    DeleteKey(key);
    return aside;
}

SettingsStore& SettingsStore::Current() {
    auto& store = Installed();
    if (!store) {
        Log::Warning("settings store: none installed; settings are kept in memory only");
        store = InMemory();
        if (!store) throw std::runtime_error("settings store: cannot make an in-memory store");
    }
    return *store;
}

void SettingsStore::Install(std::unique_ptr<SettingsStore> store) {
    Installed() = std::move(store);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

const SettingValue* SettingsStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.value ? &*it->second.value : nullptr;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const SettingValue* value = Find(key);
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const SettingValue* value = Find(key);
    return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const SettingValue* value = Find(key);
    return std::string(value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                            : defaultValue);
}

void SettingsStore::Set(std::string_view key, SettingValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
    if (it->second.value == value) return;
    it->second.value = std::move(value);
    MarkDirty(it);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    // A save sets every text it keeps, most of them unchanged: no copy unless the text is new, and a changed text
    // reuses the storage of the old one.
    auto it = entries_.find(key);
    std::string* text =
        it != entries_.end() && it->second.value ? std::get_if<std::string>(&*it->second.value) : nullptr;
    if (!text) {
        Set(key, std::string(value));
        return;
    }
    if (*text == value) return;
    text->assign(value);
    MarkDirty(it);
}

void SettingsStore::DeleteKey(std::string_view key) {
    // A key unknown in memory may still hold an unreadable value in the file: the delete goes to the file anyway.
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
    it->second.value.reset();
    MarkDirty(it);
}

void SettingsStore::DeleteAll() {
    entries_.clear();
    dirty_.clear();
    cleared_ = true;
}

void SettingsStore::MarkDirty(Entries::iterator entry) {
    if (entry->second.dirty) return;
    entry->second.dirty = true;
    dirty_.push_back(entry);
}

bool SettingsStore::Save() {
    if (!HasUnsavedChanges()) return true;
    if (!WriteChanges()) {
        const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "no file open";
        if (db_) {
            sqlite3_reset(statements_->rollback);
            sqlite3_step(statements_->rollback);
            sqlite3_reset(statements_->rollback);
        }
        // A file that reads but refuses writes (damaged pages) would fail every save from now on: it is set aside
        // as an unreadable one is, and everything the store holds goes into a new file.
        if (file_.empty() || !IsUnreadable(code) || !StartNewFile() || !WriteChanges()) {
            Log::Error("settings store: saving to ", file_.empty() ? std::string("memory") : file_.string(),
                       " failed (", reason, "); the changes are kept for the next save");
            return false;
        }
    }
    for (Entries::iterator entry : dirty_) {
        entry->second.dirty = false;
        if (!entry->second.value) entries_.erase(entry);
    }
    dirty_.clear();
    cleared_ = false;
    return true;
}

bool SettingsStore::StartNewFile() {
    // The connection goes first: closing it later would clean up the journal by its old name, the new file's.
    statements_ = std::make_unique<Statements>();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    const bool setAside = SetAside(file_, CountValues());
    std::unique_ptr<SettingsStore> fresh = OpenDatabase(file_, false);
    if (!fresh) return false;
    std::swap(db_, fresh->db_);
    std::swap(statements_, fresh->statements_);
    if (!setAside) return false; // the old file again, for the next save to try
    // The new file has nothing: deletes are done, and every value is a change to write.
    for (auto entry = entries_.begin(); entry != entries_.end();)
        entry = entry->second.value ? std::next(entry) : entries_.erase(entry);
    dirty_.clear();
    cleared_ = false;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        entry->second.dirty = false;
        MarkDirty(entry);
    }
    return true;
}

bool SettingsStore::WriteChanges() {
    if (!db_) return false;
    Statements& s = *statements_;
    auto run = [](sqlite3_stmt* statement) {
        const int step = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return step == SQLITE_DONE;
    };
    auto bindKey = [](sqlite3_stmt* statement, int parameter, const std::string& key) {
        sqlite3_bind_text(statement, parameter, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    };
    if (!run(s.begin)) return false;
    if (cleared_ && !run(s.clear)) return false;
    int upserts = 0;
    for (Entries::iterator entry : dirty_) {
        if (entry->second.value) {
            ++upserts;
            continue;
        }
        bindKey(s.remove, 1, entry->first);
        if (!run(s.remove)) return false;
    }
    auto next = dirty_.begin();
    while (upserts > 0) {
        const int rows = std::min(upserts, MaxRowsPerUpsert);
        sqlite3_stmt* statement = UpsertStatement(rows);
        if (!statement) return false;
        for (int parameter = 1; parameter < 2 * rows; parameter += 2, ++next) {
            while (!(*next)->second.value)
                ++next;
            bindKey(statement, parameter, (*next)->first);
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, int>) {
                        sqlite3_bind_int(statement, parameter + 1, value);
                    } else if constexpr (std::is_same_v<T, float>) {
                        sqlite3_bind_double(statement, parameter + 1, value);
                    } else {
                        sqlite3_bind_text(statement, parameter + 1, value.data(), static_cast<int>(value.size()),
                                          SQLITE_STATIC);
                    }
                },
                *(*next)->second.value);
        }
        if (!run(statement)) return false;
        upserts -= rows;
    }
    return run(s.commit);
}

} // namespace bg
