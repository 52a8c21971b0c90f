#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bg {

/// One stored setting: a whole number, a float or a text.
using SettingValue = std::variant<int, float, std::string>;

/// The engine's settings store: string keys to int, float and string values, kept in one SQLite file.
/// Reads come from memory (the file is read whole when it opens). Changes stay in memory until Save, which writes
/// all of them in one transaction on a write-ahead journal, so a crash at any moment leaves the file holding
/// either everything up to the last Save or everything up to the one before, never a part of a Save. Changes
/// never saved are dropped when the store closes.
class SettingsStore {
public:
    /// Opens the store in `file`, making the file when it is missing (its folder must exist). A file that is not
    /// a settings store, or a damaged one, is moved aside under a new name, so nothing in it is lost, and a new file
    /// is made in its place with every value that could still be read. Null, with an error logged, when the file
    /// cannot be opened at all.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
    /// A store that lives in memory only: tests, and a game that has nowhere to save.
    static std::unique_ptr<SettingsStore> InMemory();
    /// An in-memory store holding this one's values, for a run whose changes must not reach the file.
    std::unique_ptr<SettingsStore> InMemoryCopy() const;

    /// The store the game uses: the one installed last, or an in-memory one made when nothing was installed.
    static SettingsStore& Current();
    /// Makes `store` the current store (closing the one before); null goes back to "nothing installed".
    static void Install(std::unique_ptr<SettingsStore> store);

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(std::string_view key) const;
    /// The value under `key`, or null when there is none.
    const SettingValue* Find(std::string_view key) const;
    /// The value when the key holds one of that kind; `defaultValue` when it is absent or of another kind.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Moves the value under `key` to a key of its own beside it, where nothing that writes `key` replaces it, and
    /// returns that key (empty when there is no value): damaged data is kept, never written over.
    std::string MoveAside(std::string_view key);
    /// The name damaged data is kept under beside `name`: `name` + ".unreadable-" + the first number for which
    /// `taken` says no.
    static std::string AsideName(std::string_view name, const std::function<bool(const std::string&)>& taken);

    /// Writes every change since the last Save in one transaction. A file that turns out damaged when written is
    /// moved aside under a new name, and everything the store holds goes into a new file in its place. False, with
    /// an error logged, when the file refused it otherwise; the changes are then kept for the next Save.
    bool Save();
    bool HasUnsavedChanges() const { return cleared_ || !dirty_.empty(); }
    /// The file behind the store; empty for an in-memory store.
    const std::filesystem::path& File() const { return file_; }

private:
    struct Statements;
    struct Entry {
        std::optional<SettingValue> value; // empty: deleted, and the file still has to hear of it
        bool dirty = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    SettingsStore(sqlite3* db, std::filesystem::path file);
    static std::unique_ptr<SettingsStore> OpenDatabase(const std::filesystem::path& file, bool setAsideUnreadable);
    bool Prepare();
    /// Reads every value into memory: SQLITE_OK, or the error that stopped it (the values before it are read).
    int ReadAll();
    std::size_t CountValues() const;
    void Set(std::string_view key, SettingValue value);
    void MarkDirty(Entries::iterator entry);
    bool WriteChanges();
    /// Closes the damaged file, sets it aside and opens a new one in its place, with every value to write.
    bool StartNewFile();
    sqlite3_stmt* UpsertStatement(int rows);

    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    std::filesystem::path file_;
    Entries entries_;
    std::vector<Entries::iterator> dirty_; // map iterators stay valid until Save erases the deleted entries
    bool cleared_ = false;                 // DeleteAll since the last Save: the file's rows go first
};

} // namespace bg
