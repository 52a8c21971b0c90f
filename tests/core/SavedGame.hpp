#pragma once

#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "core/SaveRecord.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/account/AppFaceMgr.hpp"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace bg::test {

/// What a start of the game does to reach its saved record: a new game's state, the store file opened and the
/// account package's store filled from it. LoadGame then reads the record.
inline void StartRun(const std::filesystem::path& file) {
    GameManager::ResetToDefaults();
    Locale::Reset();
    SettingsStore::Install(SettingsStore::Open(file));
    AppFaceMgr::ResetToDefaults();
    AppFaceMgr::Instance().Init();
}

using RecordValue = std::variant<int, std::string, std::vector<int>>;

/// The record's fields as they are now, in record order.
inline std::vector<RecordValue> RecordSnapshot() {
    std::vector<RecordValue> values;
    for (const SaveRecordEntry& entry : SaveRecord())
        std::visit([&](auto* field) { values.emplace_back(*field); }, entry.field);
    return values;
}

/// A value made from `seed` inside `range` at `index`.
inline int InRange(const SavedRange& range, int seed, int index = 0) {
    return range.min + seed % (range.Top(index) - range.min + 1);
}

/// Gives every field of the record a value made from `n`, inside its range and the game's tables, most of them
/// different from their defaults. countEnemy holds `n` itself, so a loaded record tells which fill it came from.
inline void FillRecord(int n) {
    int i = 0;
    for (const SaveRecordEntry& entry : SaveRecord()) {
        ++i;
        if (auto* field = std::get_if<int*>(&entry.field)) {
            **field = InRange(entry.range, n * 100 + i);
        } else if (auto* text = std::get_if<std::string*>(&entry.field)) {
            **text = "run " + std::to_string(n) + " \"quoted\" \\ Ánh\n#" + std::to_string(i);
        } else {
            auto& array = **std::get_if<std::vector<int>*>(&entry.field);
            array.assign(static_cast<std::size_t>(entry.builtInLength), 0);
            for (std::size_t j = 0; j < array.size(); ++j)
                array[j] = InRange(entry.range, n + i + static_cast<int>(j), static_cast<int>(j));
        }
    }
    GameManager::countEnemy = n;
    GameManager::idGun = n % GunCount;
    GameManager::idWp = n % WeaponCount;
    GameManager::idSkin = n % SkinCount;
    GameManager::idPet = n % PetCount;
    GameManager::idZodiac = n % ZodiacCount;
    GameManager::levelPlayer = 1 + n % MaxPlayerLevel;
    GameManager::_languageSave = "Spanish";
}

} // namespace bg::test
