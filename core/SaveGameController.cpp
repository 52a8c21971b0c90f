#include "core/SaveGameController.hpp"

#include "core/GameManager.hpp"
#include "core/SaveRecord.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/store/NumberText.hpp"
#include "platform/store/PrefsArray.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/GameModel.hpp"
#include "shell/account/PlayerPrefsHelper.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace bg {

namespace {

using G = SaveGameController;

/// One upgrade of a saved array: at the trigger length, `insertCount` new entries go in right after index
/// `insertAfter` (none when it is negative) and `appendCount` go on the end.
struct LayoutUpgrade {
    std::vector<int>* array;
    int trigger;
    int insertAfter;
    int insertCount;
    int appendCount;
};

constexpr int NoInsert = -1;

const LayoutUpgrade Upgrades[] = {
    {&GameManager::bonusStage, G::stageLayoutA, G::stageInsertA, G::stageRunA, G::stageTailA},
    {&GameManager::bonusStage, G::stageLayoutB, G::stageInsertB, G::stageRunB, 1},
    {&GameManager::bonusStage, G::stageLayoutC, G::stageInsertC, G::stageRunA, 2},
    {&GameManager::levelWeapon, G::weaponLayoutA, NoInsert, 0, 1},
    {&GameManager::levelWeapon, G::weaponLayoutB, NoInsert, 0, 1},
    {&GameManager::levelGun, G::weaponLayoutB, NoInsert, 0, 1},
    {&GameManager::levelSkin, G::skinLayoutA, NoInsert, 0, 2},
    {&GameManager::levelSkin, G::skinLayoutB, NoInsert, 0, 1},
    {&GameManager::levelPet, G::petLayoutA, NoInsert, 0, 1},
};

// Each history ends at today's length, and no trigger is today's length (a new game's arrays never upgrade).
static_assert(G::stageLayoutA + G::stageRunA + G::stageTailA == G::stageLayoutB);
static_assert(G::stageLayoutB + G::stageRunB + 1 == G::stageLayoutC);
static_assert(G::stageLayoutC + G::stageRunA + 2 == StageBonusSlots);
static_assert(G::stageInsertA < G::stageLayoutA && G::stageInsertB < G::stageLayoutB &&
              G::stageInsertC < G::stageLayoutC);
static_assert(G::weaponLayoutA + 1 == G::weaponLayoutB && G::weaponLayoutB + 1 == WeaponLevelSlots);
static_assert(G::weaponLayoutB + 1 == GunLevelSlots);
static_assert(G::skinLayoutA + 2 == G::skinLayoutB && G::skinLayoutB + 1 == SkinLevelSlots);
static_assert(G::petLayoutA + 1 == PetLevelSlots);

std::vector<int> Upgraded(const std::vector<int>& loaded, const LayoutUpgrade& upgrade) {
    std::vector<int> result;
    result.reserve(loaded.size() + static_cast<std::size_t>(upgrade.insertCount + upgrade.appendCount));
    const auto split = loaded.begin() + (upgrade.insertAfter + 1);
    result.insert(result.end(), loaded.begin(), split);
    result.insert(result.end(), static_cast<std::size_t>(upgrade.insertCount), G::newEntryValue);
    result.insert(result.end(), split, loaded.end());
    result.insert(result.end(), static_cast<std::size_t>(upgrade.appendCount), G::newEntryValue);
    return result;
}

void PadTo(std::vector<int>& array, std::size_t length) {
    if (array.size() < length) array.resize(length, G::newEntryValue);
}

// --- the store pairs: a save member writes and asks the store to persist; a get member returns the stored value,
// or writes the current one when the key is missing. A stored value that does not read is moved aside, under a key
// of its own in its store, and the key counts as missing: the save writes nothing over the player's data. ---------

/// What a load found that did not read: each key and the key its value is kept under now.
using KeptAside = std::vector<std::pair<std::string_view, std::string>>;

void SaveInt(int value, std::string_view key) {
    PrefsHelper::SetInt(key, value);
    PrefsHelper::Save();
}

/// Moves the account store's text under `key` to a key of its own beside it, and returns that key.
std::string MoveAside(std::string_view key, const std::string& text) {
    std::string aside =
        SettingsStore::AsideName(key, [](const std::string& name) { return PrefsHelper::HasKey(name); });
    PrefsHelper::SetString(aside, text);
    PrefsHelper::DeleteKey(key);
    return aside;
}

int GetInt(int value, std::string_view key, KeptAside& keptAside) {
    if (const std::optional<std::string> text = PrefsHelper::GetObject(key)) {
        if (const std::optional<int> number = NumberText::ToInt(*text)) return *number;
        keptAside.emplace_back(key, MoveAside(key, *text));
    }
    SaveInt(value, key);
    return value;
}

void SaveString(const std::string& value, std::string_view key) {
    PrefsHelper::SetString(key, value);
    PrefsHelper::Save();
}

std::string GetString(const std::string& value, std::string_view key) {
    if (PrefsHelper::HasKey(key)) return PrefsHelper::GetString(key, value);
    SaveString(value, key);
    return value;
}

void SaveArrayInt(const std::vector<int>& value, std::string_view key) {
    // The store carries every entry of the record, arrays too, so its text is the whole saved game: the local copy
    // and the account upload. The settings store keeps the arrays as well, as it did before they travelled with
    // the store: a damaged text still leaves the player's items, talents, missions and stages.
    static thread_local std::string text;
    NumberText::WriteIntList(value, text);
    PrefsHelper::SetString(key, text);
    PrefsArray::SetIntArray(key, value);
    PrefsHelper::Save();
}

std::vector<int> GetArrayInt(const std::vector<int>& value, std::string_view key, KeptAside& keptAside) {
    if (const std::optional<std::string> text = PrefsHelper::GetObject(key)) {
        if (std::optional<std::vector<int>> stored = NumberText::ToIntList(*text)) return std::move(*stored);
        keptAside.emplace_back(key, MoveAside(key, *text));
    }
    // Saved by a version whose store text did not carry the arrays, or the text was damaged: the settings store's.
    if (PrefsArray::HasKey(key)) {
        if (std::optional<std::vector<int>> stored = PrefsArray::GetIntArray(key)) return std::move(*stored);
        keptAside.emplace_back(key, SettingsStore::Current().MoveAside(key));
    }
    SaveArrayInt(value, key);
    return value;
}

struct Saver {
    std::string_view key;
    void operator()(const int* field) const { SaveInt(*field, key); }
    void operator()(const std::string* field) const { SaveString(*field, key); }
    void operator()(const std::vector<int>* field) const { SaveArrayInt(*field, key); }
};

struct Loader {
    std::string_view key;
    KeptAside& keptAside;
    void operator()(int* field) const { *field = GetInt(*field, key, keptAside); }
    void operator()(std::string* field) const { *field = GetString(*field, key); }
    void operator()(std::vector<int>* field) const { *field = GetArrayInt(*field, key, keptAside); }
};

/// Says in one line which saved values did not read, and where they are kept.
void Report(const KeptAside& keptAside) {
    if (keptAside.empty()) return;
    std::string kept;
    for (const auto& [key, aside] : keptAside)
        kept += (kept.empty() ? "" : ", ") + std::string(key) + " as '" + aside + "'";
    Log::Warning("save: ", keptAside.size(), " saved values did not read and start from their defaults; kept: ", kept);
}

/// Brings a loaded number inside its range, saying what it was.
void BringWithin(int& value, const SavedRange& range, std::string_view key) {
    const int within = range.Within(value);
    if (within == value) return;
    Log::Warning("save: ", key, " ", value, " is outside ", range.min, " to ", range.max, "; now ", within);
    value = within;
}

/// Brings every loaded number of a list inside its range, saying how many were not.
void BringWithin(std::vector<int>& values, const SavedRange& range, std::string_view key) {
    int outside = 0;
    for (std::size_t index = 0; index < values.size(); ++index) {
        int& value = values[index];
        const int within = range.Within(value, static_cast<int>(index));
        outside += within != value ? 1 : 0;
        value = within;
    }
    if (outside > 0) Log::Warning("save: ", outside, " entries of ", key, " were outside their range; brought within");
}

} // namespace

bool SaveGameController::IsRecordLoaded() {
    return loadedFrom == PlayerPrefsHelper::Generation();
}

bool SaveGameController::SaveAllGame() {
    if (!IsRecordLoaded()) {
        Log::Warning("save: the saved record has not been loaded from this store yet; not saving over it");
        return false;
    }
    if (PlayerPerfsDataMgr* store = AppFaceMgr::Instance().Store()) {
        // Serialising the account store writes the record into it first (its serialise hook), and a guest's text
        // goes to the settings file with the arrays, in one transaction.
        store->SaveData2Json();
    } else {
        WriteRecord();
        SettingsStore::Current().Save();
    }
    return !SettingsStore::Current().HasUnsavedChanges();
}

void SaveGameController::WriteRecord() {
    // A store serialised before the record was read from it keeps what it holds.
    if (!IsRecordLoaded()) return;
    for (const SaveRecordEntry& entry : SaveRecord())
        std::visit(Saver{entry.key}, entry.field);
    PrefsHelper::Save();
}

void SaveGameController::LoadGame() {
    KeptAside keptAside;
    for (const SaveRecordEntry& entry : SaveRecord())
        std::visit(Loader{entry.key, keptAside}, entry.field);
    Report(keptAside);
    UpgradeLayouts();
    PadArrays();
    if (GameManager::_languageSave.empty()) Locale::SetLanguage(DefaultLanguage);
    if (GameManager::totalPoint < talentPointFloor) GameManager::totalPoint = GameManager::levelPlayer;
    // Last, once every value is in its field: from here on the game reads them without guarding.
    CheckRanges();
    loadedFrom = PlayerPrefsHelper::Generation();
}

void SaveGameController::SettleRecord() {
    UpgradeLayouts();
    PadArrays();
    CheckRanges();
}

void SaveGameController::UpgradeLayouts() {
    for (const LayoutUpgrade& upgrade : Upgrades) {
        if (static_cast<int>(upgrade.array->size()) == upgrade.trigger)
            *upgrade.array = Upgraded(*upgrade.array, upgrade);
    }
}

void SaveGameController::PadArrays() {
    // Readers index the arrays by id: every array covers at least the ids of a new game. Longer arrays stay
    // whole; they may come from a newer version.
    for (const SaveRecordEntry& entry : SaveRecord()) {
        if (auto* array = std::get_if<std::vector<int>*>(&entry.field))
            PadTo(**array, static_cast<std::size_t>(entry.builtInLength));
    }
    // Each mission's claims sit beside its progress.
    auto& progress = GameManager::progressMission;
    auto& claimed = GameManager::receive;
    const std::size_t missions = std::max(progress.size(), claimed.size());
    PadTo(progress, missions);
    PadTo(claimed, missions);
    PadTo(GameManager::progressMissionDaily, GameManager::receiveDaily.size());
}

void SaveGameController::CheckRanges() {
    for (const SaveRecordEntry& entry : SaveRecord()) {
        if (auto* number = std::get_if<int*>(&entry.field)) {
            BringWithin(**number, entry.range, entry.key);
        } else if (auto* numbers = std::get_if<std::vector<int>*>(&entry.field)) {
            BringWithin(**numbers, entry.range, entry.key);
        }
    }
}

void SaveGameController::UpdateData(int code) {
    if (code == static_cast<int>(GameModelEventType::LogSuccess)) LoadGame();
}

void SaveGameController::UpdateData(int, const std::vector<std::string>&) {
    throw std::logic_error("SaveGameController does not take event values");
}

void SaveGameController::Awake() {
    if (instance && instance.Get() != this) {
        GetWorld().Destroy(GetObject());
        return;
    }
    instance = this;
    GetWorld().DontDestroyOnLoad(GetObject());
}

void SaveGameController::OnEnable() {
    // A second copy only waits for its destruction at the end of the frame.
    if (instance.Get() == this) GameModel::Instance().RegisterDataUpdate(this);
}

void SaveGameController::OnDisable() {
    GameModel::Instance().UnRegisterDataUpdate(this);
}

void SaveGameController::Start() {
    if (instance.Get() != this) return;
    // The game's start may have read the record already, to pick the first scene from it.
    if (!IsRecordLoaded()) LoadGame();
    // The localisation keeps nothing between runs: it comes up in the language the player chose last.
    if (!GameManager::_languageSave.empty()) Locale::SetLanguage(GameManager::_languageSave);
}

} // namespace bg
