// Saving and loading the whole record, against one raw SQLite transaction of the same bytes as a single blob on
// the same kind of connection, in the same run.
#include "bench/support/Figures.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "core/SaveRecord.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/store/NumberText.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/account/AppFaceMgr.hpp"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bg::GameManager;

void RemoveStoreFiles(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix);
}

/// The store files of this run, removed when it ends.
struct BenchFiles {
    std::vector<std::filesystem::path> made;
    ~BenchFiles() {
        for (const auto& file : made)
            RemoveStoreFiles(file);
    }
};
BenchFiles benchFiles;

std::filesystem::path BenchFile(const char* name) {
    auto file = std::filesystem::temp_directory_path() / ("bladeguard-bench-" + std::to_string(getpid()) + name);
    RemoveStoreFiles(file);
    benchFiles.made.push_back(file);
    return file;
}

/// A start of the game on the file: the store opened, the account store filled, the record loaded.
void StartRun(const std::filesystem::path& file) {
    GameManager::ResetToDefaults();
    bg::SettingsStore::Install(bg::SettingsStore::Open(file));
    bg::AppFaceMgr::ResetToDefaults();
    bg::AppFaceMgr::Instance().Init();
    bg::SaveGameController::LoadGame();
}

void SaveRun() {
    bg::SaveGameController::SaveAllGame();
}

/// The bytes one save of the record writes: the account store's text and the arrays' texts.
std::size_t RecordBytes() {
    std::size_t bytes = bg::SettingsStore::Current().GetString(bg::AppFaceMgr::LocalCopyKey).size();
    for (const bg::SaveRecordEntry& entry : bg::SaveRecord()) {
        if (auto* array = std::get_if<std::vector<int>*>(&entry.field))
            bytes += bg::NumberText::FromIntList(**array).size();
    }
    return bytes;
}

/// Every field of the record takes a new value, the next one round its range, as after a long session.
void ChangeEverything(int n) {
    for (const bg::SaveRecordEntry& entry : bg::SaveRecord()) {
        if (auto* field = std::get_if<int*>(&entry.field)) {
            const bg::SavedRange& range = entry.range;
            **field = range.min + (**field + 1 - range.min) % (range.max - range.min + 1);
        } else if (auto* text = std::get_if<std::string*>(&entry.field)) {
            **text = "player " + std::to_string(n);
        } else {
            for (int& value : **std::get_if<std::vector<int>*>(&entry.field))
                value = n % 7;
        }
    }
    GameManager::idGun = GameManager::idWp = GameManager::idSkin = 0;
    GameManager::idPet = GameManager::idZodiac = -1;
    GameManager::levelPlayer = 1 + n % bg::MaxPlayerLevel;
}

/// One SQLite connection set up as the settings store sets up its own, holding one blob row.
class RawStore {
public:
    explicit RawStore(const std::filesystem::path& file) {
        sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        sqlite3_exec(db_,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE IF NOT EXISTS blobs "
                     "(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
    }
    ~RawStore() {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(select_);
        sqlite3_close_v2(db_);
    }
    void Write(const std::string& bytes) {
        if (!upsert_)
            sqlite3_prepare_v2(db_,
                               "INSERT INTO blobs VALUES ('record', ?1) ON CONFLICT (key) DO UPDATE SET value = "
                               "excluded.value",
                               -1, &upsert_, nullptr);
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_blob(upsert_, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }
    std::string Read() {
        if (!select_) sqlite3_prepare_v2(db_, "SELECT value FROM blobs WHERE key = 'record'", -1, &select_, nullptr);
        std::string bytes;
        if (sqlite3_step(select_) == SQLITE_ROW)
            bytes.assign(static_cast<const char*>(sqlite3_column_blob(select_, 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
        sqlite3_reset(select_);
        return bytes;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
};

std::size_t MeasuredRecordBytes() {
    static const std::size_t bytes = [] {
        const auto file = BenchFile("-size.sqlite3");
        StartRun(file);
        SaveRun();
        const std::size_t measured = RecordBytes();
        bg::SettingsStore::Install(nullptr);
        return measured;
    }();
    return bytes;
}

void RawBlobSave(benchmark::State& state) {
    RawStore raw(BenchFile("-raw.sqlite3"));
    std::string bytes(MeasuredRecordBytes(), 'x');
    for (auto _ : state) {
        ++bytes[bytes.size() / 2];
        raw.Write(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(RawBlobSave);

/// What a save during play costs: coins and one item level changed since the last save.
void SaveRecord(benchmark::State& state) {
    StartRun(BenchFile("-record.sqlite3"));
    for (auto _ : state) {
        ++GameManager::totalCoin;
        ++GameManager::levelWeapon[1];
        SaveRun();
    }
    bg::SettingsStore::Install(nullptr);
}
BENCHMARK(SaveRecord);

/// Every entry of the record changed since the last save.
void SaveRecordAllChanged(benchmark::State& state) {
    StartRun(BenchFile("-changed.sqlite3"));
    int n = 0;
    for (auto _ : state) {
        ChangeEverything(++n);
        SaveRun();
    }
    bg::SettingsStore::Install(nullptr);
}
BENCHMARK(SaveRecordAllChanged);

void RawBlobLoad(benchmark::State& state) {
    const auto file = BenchFile("-rawload.sqlite3");
    RawStore(file).Write(std::string(MeasuredRecordBytes(), 'x'));
    for (auto _ : state) {
        RawStore raw(file);
        benchmark::DoNotOptimize(raw.Read());
    }
}
BENCHMARK(RawBlobLoad);

/// A start of the game: the file opened, the account store filled from its local copy, the record loaded.
void LoadRecord(benchmark::State& state) {
    const auto file = BenchFile("-load.sqlite3");
    StartRun(file);
    ChangeEverything(3);
    SaveRun();
    bg::SettingsStore::Install(nullptr);
    for (auto _ : state) {
        StartRun(file);
        bg::SettingsStore::Install(nullptr);
    }
}
BENCHMARK(LoadRecord);

/// The part of a load that is ours, with the file already open and read: the account store filled from its text
/// and the record read from the stores.
void LoadRecordFromOpenStore(benchmark::State& state) {
    StartRun(BenchFile("-open.sqlite3"));
    ChangeEverything(3);
    SaveRun();
    for (auto _ : state) {
        bg::AppFaceMgr::ResetToDefaults();
        bg::AppFaceMgr::Instance().Init();
        bg::SaveGameController::LoadGame();
    }
    bg::SettingsStore::Install(nullptr);
}
BENCHMARK(LoadRecordFromOpenStore);

void RawBlobReadFromOpenFile(benchmark::State& state) {
    RawStore raw(BenchFile("-rawopen.sqlite3"));
    raw.Write(std::string(MeasuredRecordBytes(), 'x'));
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.Read());
}
BENCHMARK(RawBlobReadFromOpenFile);

const bg::bench::Figures figures{{
    bg::bench::Ratio("save of the record (coins and a level changed) / raw blob transaction", "SaveRecord",
                     "RawBlobSave", 2.0),
    bg::bench::Ratio("save of the record (every entry changed) / raw blob transaction", "SaveRecordAllChanged",
                     "RawBlobSave", 2.0),
    bg::bench::Ratio("load of the record from a warm file / raw blob read", "LoadRecord", "RawBlobLoad", 2.0),
    bg::bench::Ratio("load from an open store (parsing only) / raw blob read on an open file",
                     "LoadRecordFromOpenStore", "RawBlobReadFromOpenFile"),
}};

} // namespace
