#pragma once

#include "shell/account/DataMgrBase.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace bg {

/// The account package's store as it travels: serialised to one JSON text for the account server or the local
/// copy, and filled back from such a text. Two hooks let the game take part: one runs just before serialising,
/// one is handed the text made.
class PlayerPerfsDataMgr final : public DataMgrBase {
public:
    /// Texts from other builds may carry a quote as this marker. It holds a control character, which no JSON text
    /// has outside its strings and which the writer escapes inside them, so the swap never touches a real value.
    static constexpr std::string_view QuoteMarker = "\x1bquot;";
    static constexpr char QuoteMarkerReplacement = '"';

    /// The path is kept for the package; the store itself never reads or writes a file.
    explicit PlayerPerfsDataMgr(std::string dataSerializerPath);

    void SetModleSerializeAction(std::function<void()> serializeAction) { action = std::move(serializeAction); }
    void SetSaveLocalAction(std::function<void(const std::string&)> localAction) {
        saveLocalAction = std::move(localAction);
    }

    /// Replaces the store by the one in `json`. An empty text, or one that is not a store, leaves it as it was.
    /// False when the text did not read whole: not a store, or with entries of a kind no store holds.
    bool LoadFromJson(std::string_view json) override;
    /// For a damaged text: replaces the store by the entries of `json` that still read, however the text breaks
    /// off or whatever else it holds. Returns how many.
    int LoadWhatReads(std::string_view json);
    /// Runs the serialise hook, serialises, hands the text to the local-copy hook and returns it.
    std::string SaveData2Json() override;

private:
    std::function<void()> action;
    std::function<void(const std::string&)> saveLocalAction;
};

} // namespace bg
