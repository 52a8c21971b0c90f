#pragma once

#include "core/GameCounts.hpp"
#include "platform/object/Component.hpp"
#include "shell/account/BaseModelEvent.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// Keeps the persistent part of GameManager in the account package's store: SaveAllGame writes the whole record
/// (SaveRecord), LoadGame reads it back when the first scene starts and after every account login. Loading brings
/// arrays of older layouts up to the current one, pads short ones, gives the localisation a default language on a
/// first start, repairs the talent points and brings every number inside the range the record gives it.
class SaveGameController final : public Component, public BaseModelEvent {
public:
    // The layout history of the saved arrays: an upgrade fires when the stored length equals its trigger, and
    // each array's upgrades are tried in turn, so one load can climb several. Every older layout ends at the
    // current one.
    /// Stage lists of older versions: a map of ten stages was added inside the list twice and once at the end.
    static constexpr int stageLayoutA = 125;
    static constexpr int stageLayoutB = 138;
    static constexpr int stageLayoutC = 148;
    static constexpr int stageInsertA = 59;
    static constexpr int stageInsertB = 89;
    static constexpr int stageInsertC = 119;
    static constexpr int stageRunA = 10;
    static constexpr int stageRunB = 9;
    static constexpr int stageTailA = 3;
    static constexpr int weaponLayoutA = 9;
    static constexpr int weaponLayoutB = 10;
    static constexpr int skinLayoutA = 11;
    static constexpr int skinLayoutB = 13;
    static constexpr int petLayoutA = 3;
    /// New entries of an upgraded or padded array: not owned, not cleared.
    static constexpr int newEntryValue = 0;
    /// Fewer talent points than this means the count is broken: it becomes the player's level.
    static constexpr int talentPointFloor = newEntryValue;

    /// The one live save manager; its object lives across scene loads.
    static inline Ref<SaveGameController> instance;
    /// SaveGameServer calls.
    static inline int countSave = 0;

    /// Writes the whole record into the store and the store to disk, in one transaction: every save point of the
    /// game keeps what the player has won so far, whatever ends the game after it. True once it is on disk.
    /// Refused, with a warning, while the record has not been loaded from the store in use: the defaults would
    /// replace the player's saved progress.
    static bool SaveAllGame();
    /// Writes the whole record into the store, without committing it: the account store's serialise hook, so its
    /// text always holds the current state. Nothing while the record has not been loaded from the store in use.
    static void WriteRecord();
    /// Reads the whole record. An entry that is missing is written with the field's current value; one that does
    /// not read keeps the field's current value, its stored value is kept aside under a key of its own, and the
    /// rest still load.
    static void LoadGame();
    /// What LoadGame does after its reads, for values that came another way (the account restore): arrays of
    /// older layouts upgraded, short ones padded, and every number brought inside its range, so the game can index
    /// its tables with them.
    static void SettleRecord();
    /// Whether LoadGame has read the record from the store in use, so SaveAllGame may write it.
    static bool IsRecordLoaded();
    void SaveGameServer() { ++countSave; }

    /// The game model's notification: an account login replaced the store, so the record is read again.
    void UpdateData(int code) override;
    /// Not supported: throws.
    void UpdateData(int code, const std::vector<std::string>& value) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    static void UpgradeLayouts();
    static void PadArrays();
    static void CheckRanges();

    /// The store the record was last loaded from (PlayerPrefsHelper::Generation); 0 before any load.
    static inline std::uint64_t loadedFrom = 0;
};

} // namespace bg
