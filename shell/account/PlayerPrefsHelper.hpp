#pragma once

#include "shell/account/IData.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// The account package's static store facade: every call goes to the store made last (PlayerPrefsMgr registers
/// itself when made). Code that runs before any store exists gets a fresh one of its own, with a warning.
class PlayerPrefsHelper {
public:
    static void InitMgr(IData* store);
    /// Counts the stores the facade has been handed, so a reader can tell that the store changed under it.
    static std::uint64_t Generation() { return generation; }

    static void SetObject(std::string_view key, std::optional<std::string> value) {
        Data().SetObject(key, std::move(value));
    }
    static std::optional<std::string> GetObject(std::string_view key) { return Data().GetObject(key); }
    static void SetInt(std::string_view key, int value) { Data().SetInt(key, value); }
    static int GetInt(std::string_view key, int defaultValue) { return Data().GetInt(key, defaultValue); }
    static void SetFloat(std::string_view key, float value) { Data().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue) { return Data().GetFloat(key, defaultValue); }
    static void SetString(std::string_view key, std::string_view value) { Data().SetString(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue) {
        return Data().GetString(key, defaultValue);
    }
    static void DeleteKey(std::string_view key) { Data().DeleteKey(key); }
    static void DeleteAll() { Data().DeleteAll(); }
    static bool HasKey(std::string_view key) { return Data().HasKey(key); }
    static void AddIntToList(std::string_view key, int value) { Data().AddIntToList(key, value); }
    static std::vector<int> GetIntList(std::string_view key) { return Data().GetIntList(key); }
    static void RemoveIntFromList(std::string_view key, int value) { Data().RemoveIntFromList(key, value); }
    /// Nothing to do: values are in the store once set, and leave the process when the store is serialised.
    static void Save() {}

private:
    friend class PlayerPrefsMgr;
    /// A store going away stops being the one the facade uses.
    static void Forget(const IData* store);
    static IData& Data();

    static inline IData* data = nullptr;
    static inline std::uint64_t generation = 0;
};

/// The name the save code knows the facade by.
using PrefsHelper = PlayerPrefsHelper;

} // namespace bg
