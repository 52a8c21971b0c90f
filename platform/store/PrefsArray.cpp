/*
 * Keeps int arrays and booleans as ordinary text and int entries of the current settings store, so
 * a change waits there for the store's Save.
 */
#include "store/PrefsArray.hpp"

#include "object/Log.hpp"
#include "store/NumberText.hpp"
#include "store/SettingsStore.hpp"

namespace bg {

bool PrefsArray::SetIntArray(std::string_view key, std::span<const int> values) {
    // Kept between calls for its capacity; the store copies the characters, so the next call may
    // overwrite them.
    static thread_local std::string text;
    NumberText::WriteIntList(values, text);
    SettingsStore::Current().SetString(key, text);
    return true;
}

std::optional<std::vector<int>> PrefsArray::GetIntArray(std::string_view key) {
    const SettingValue* value = SettingsStore::Current().Find(key);
    if (!value) return std::nullopt;
    // An int or float entry gives null here and ends in the warning; an absent key has already
    // returned without one.
    const std::string* text = std::get_if<std::string>(value);
    auto values = text ? NumberText::ToIntList(*text) : std::nullopt;
    if (!values) Log::Warning("settings store: the entry '", key, "' is not an int array; ignored");
    return values;
}

bool PrefsArray::HasKey(std::string_view key) {
    return SettingsStore::Current().HasKey(key);
}

void PrefsArray::SetBool(std::string_view key, bool value) {
    SettingsStore::Current().SetInt(key, value ? 1 : 0);
}

bool PrefsArray::GetBool(std::string_view key) {
    // Any entry but the int 1 reads as false, even the int 2.
    return SettingsStore::Current().GetInt(key, 0) == 1;
}

} // namespace bg
