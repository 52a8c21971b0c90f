// A settings file holds whatever a disk, a tool or an old build left in it. Any values under the record's keys
// must load without a crash into a state the game can index, and the next save and load must keep that state.
//
// The input is a list of entries: a key byte (one of the record's keys, or the local copy of the account store),
// a kind byte and a length byte, then that many value bytes. Record ints and strings go into the local copy's
// text; arrays, and anything of a kind the store never writes, go straight into the settings file.
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "core/SaveRecord.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Log.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/account/AppFaceMgr.hpp"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using Record = std::vector<std::variant<int, std::string, std::vector<int>>>;

/// The settings file the inputs are written to, removed when the fuzzer ends.
class FuzzFile {
public:
    static const std::filesystem::path& Path() {
        static const FuzzFile file;
        return file.path_;
    }
    ~FuzzFile() {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path_.string() + suffix);
    }

private:
    FuzzFile() {
        const std::filesystem::path folder =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        path_ = folder / ("bladeguard-fuzz-" + std::to_string(getpid()) + ".sqlite3");
    }
    std::filesystem::path path_;
};

void Require(bool holds) {
    if (!holds) std::abort();
}

/// Writes the settings file the input describes, from nothing.
void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix);
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings VALUES (?1, ?2)", -1, &insert, nullptr);
    const auto record = bg::SaveRecord();
    nlohmann::json localCopy = nlohmann::json::object();
    std::string rawLocalCopy;
    bool raw = false;
    for (std::size_t at = 0; at + 3 <= size;) {
        const std::size_t keyIndex = data[at] % (record.size() + 1);
        const int kind = data[at + 1] % 6;
        const std::size_t length = std::min<std::size_t>(data[at + 2], size - at - 3);
        const std::string value(reinterpret_cast<const char*>(data + at + 3), length);
        at += 3 + length;
        const std::string key(keyIndex < record.size() ? record[keyIndex].key : bg::AppFaceMgr::LocalCopyKey);
        const bool inLocalCopy =
            keyIndex < record.size() && !std::holds_alternative<std::vector<int>*>(record[keyIndex].field) && kind < 3;
        if (keyIndex == record.size() && kind == 0) {
            rawLocalCopy = value;
            raw = true;
        } else if (inLocalCopy) {
            localCopy[key] = kind == 0 ? nlohmann::json(value) : nlohmann::json(std::atoll(value.c_str()));
        } else {
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            switch (kind) {
            case 0:
            case 1:
                sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
                break;
            case 2:
                sqlite3_bind_int64(insert, 2, std::atoll(value.c_str()));
                break;
            case 3:
                sqlite3_bind_double(insert, 2, std::atof(value.c_str()));
                break;
            case 4:
                sqlite3_bind_blob(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
                break;
            default:
                sqlite3_bind_null(insert, 2);
                break;
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
    }
    const std::string text =
        raw ? rawLocalCopy : localCopy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    sqlite3_bind_text(insert, 1, bg::AppFaceMgr::LocalCopyKey, -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    sqlite3_step(insert);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

/// A start of the game on the file: its record, loaded.
Record LoadRun(const std::filesystem::path& file) {
    bg::GameManager::ResetToDefaults();
    bg::Locale::Reset();
    bg::SettingsStore::Install(bg::SettingsStore::Open(file));
    bg::AppFaceMgr::ResetToDefaults();
    bg::AppFaceMgr::Instance().Init();
    bg::SaveGameController::LoadGame();
    Record values;
    for (const bg::SaveRecordEntry& entry : bg::SaveRecord())
        std::visit([&](auto* field) { values.emplace_back(*field); }, entry.field);
    return values;
}

void RequirePlayableState() {
    using G = bg::GameManager;
    // Every loaded number inside the range the record gives it, and every array as long as a new game's.
    for (const bg::SaveRecordEntry& entry : bg::SaveRecord()) {
        if (auto* number = std::get_if<int*>(&entry.field)) Require(entry.range.Within(**number) == **number);
        if (auto* array = std::get_if<std::vector<int>*>(&entry.field)) {
            Require((*array)->size() >= static_cast<std::size_t>(entry.builtInLength));
            for (std::size_t index = 0; index < (*array)->size(); ++index) {
                const int value = (**array)[index];
                Require(entry.range.Within(value, static_cast<int>(index)) == value);
            }
        }
    }
    Require(G::progressMission.size() == G::receive.size());
    Require(G::progressMissionDaily.size() >= G::receiveDaily.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        bg::Log::SetSink([](bg::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::filesystem::path& file = FuzzFile::Path();
    WriteFile(file, data, size);
    const Record first = LoadRun(file);
    RequirePlayableState();
    Require(bg::SaveGameController::SaveAllGame());
    Require(LoadRun(file) == first);
    bg::SettingsStore::Install(nullptr);
    return 0;
}
