#pragma once

#include "shell/account/IData.hpp"

#include <map>
#include <stdexcept>
#include <string_view>

namespace bg {

/// A stored text that is not a store: not JSON, or not one object.
class StoreTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a store text holds: its entries that read, and how it fell short of a whole store text.
struct StoreText {
    std::map<std::string, std::string, std::less<>> entries;
    /// Why the text is not one JSON object (then `entries` are those before the fault); empty when it is.
    std::string error;
    /// Entries of a kind no store holds (null, true, lists, objects), left out.
    int leftOut = 0;

    bool Whole() const { return error.empty() && leftOut == 0; }
};

/// The account package's in-memory store: one dictionary of texts, an int or float held as its decimal text and an
/// int list as its numbers joined by NumberText::ListSeparator. Making one makes it the store that
/// PlayerPrefsHelper uses.
class PlayerPrefsMgr final : public IData {
public:
    /// A JSON text holds UTF-8 only: a key or value of other bytes (a name typed in another encoding) is written as
    /// this marker and its bytes in hex, and read back as those bytes. A text that starts with the marker itself is
    /// written the same way, so every text reads back as it was.
    static constexpr std::string_view BytesMarker = "\x1b"
                                                    "bytes:";

    PlayerPrefsMgr();
    ~PlayerPrefsMgr() override;
    PlayerPrefsMgr(const PlayerPrefsMgr&) = delete;
    PlayerPrefsMgr& operator=(const PlayerPrefsMgr&) = delete;

    void SetObject(std::string_view key, std::optional<std::string> value) override;
    std::optional<std::string> GetObject(std::string_view key) const override;
    void SetInt(std::string_view name, int value) override;
    int GetInt(std::string_view name, int defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool HasKey(std::string_view key) const override;
    std::string SerializeData() const override;
    bool DeSerializeData(std::string_view json) override;
    /// Reads a store text: one object whose members are texts; a number member is kept as its text.
    static StoreText ReadText(std::string_view json);
    void AddIntToList(std::string_view key, int value) override;
    std::vector<int> GetIntList(std::string_view key) const override;
    void RemoveIntFromList(std::string_view key, int value) override;

private:
    const std::string* Find(std::string_view key) const;
    void SetText(std::string_view key, std::string_view text);
    template <class T>
    T ReadNumber(std::string_view key, T defaultValue, std::optional<T> (*parse)(std::string_view),
                 const char* what) const;

    std::map<std::string, std::string, std::less<>> dic;
};

} // namespace bg
