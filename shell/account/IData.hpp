#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// The account package's store operations: string keys to values held as text.
class IData {
public:
    virtual ~IData() = default;

    /// Stores the text form of `value`; nothing (a null value) changes nothing.
    virtual void SetObject(std::string_view key, std::optional<std::string> value) = 0;
    virtual std::optional<std::string> GetObject(std::string_view key) const = 0;
    virtual void SetInt(std::string_view name, int value) = 0;
    /// `defaultValue` when the key is absent, or when its text is not a whole int (logged).
    virtual int GetInt(std::string_view name, int defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    /// The whole store as one JSON object of string members.
    virtual std::string SerializeData() const = 0;
    /// Replaces the whole store by the one in `json`; throws StoreTextError, leaving the store as it was, when
    /// the text is not a store. False when entries of a kind no store holds were left out.
    virtual bool DeSerializeData(std::string_view json) = 0;
    virtual void AddIntToList(std::string_view key, int value) = 0;
    /// Empty when absent, empty, or not a list of whole ints (logged).
    virtual std::vector<int> GetIntList(std::string_view key) const = 0;
    /// Takes out the first occurrence of `value`, if any.
    virtual void RemoveIntFromList(std::string_view key, int value) = 0;
};

} // namespace bg
