/*
 * Carries the store to and from one JSON text, with PlayerPrefsMgr doing the parsing and writing,
 * both loads first turning quote markers back into quotes.
 */
#include "shell/account/PlayerPerfsDataMgr.hpp"

#include "platform/object/Log.hpp"
#include "shell/account/PlayerPrefsMgr.hpp"

namespace bg {

namespace {
std::string WithoutQuoteMarkers(std::string_view json) {
    std::string text;
    text.reserve(json.size());
    for (std::size_t at = 0;;) {
        const std::size_t found = json.find(PlayerPerfsDataMgr::QuoteMarker, at);
        // On the last pass `found` is npos, and the oversized count takes the whole tail.
        text.append(json.substr(at, found - at));
        if (found == std::string_view::npos) return text;
        text += PlayerPerfsDataMgr::QuoteMarkerReplacement;
        at = found + PlayerPerfsDataMgr::QuoteMarker.size();
    }
}
} // namespace

PlayerPerfsDataMgr::PlayerPerfsDataMgr(std::string dataSerializerPath) : DataMgrBase(std::move(dataSerializerPath)) {
    dataModel = std::make_unique<PlayerPrefsMgr>();
}

bool PlayerPerfsDataMgr::LoadFromJson(std::string_view json) {
    if (json.empty()) {
        Log::Info("store: no saved text to load");
        return true;
    }
    try {
        // The text is parsed before the store is replaced, so a throw leaves the old content;
        // left-out entries also give false, but by then the other entries are in.
        return dataModel->DeSerializeData(WithoutQuoteMarkers(json));
    } catch (const StoreTextError& failure) {
        Log::Warning("store: the saved text could not be read, the store keeps its content: ", failure.what());
        return false;
    }
}

int PlayerPerfsDataMgr::LoadWhatReads(std::string_view json) {
    // A text with no readable entry still empties the store and returns 0.
    const StoreText text = PlayerPrefsMgr::ReadText(WithoutQuoteMarkers(json));
    dataModel->DeleteAll();
    for (const auto& [key, value] : text.entries)
        dataModel->SetString(key, value);
    return static_cast<int>(text.entries.size());
}

std::string PlayerPerfsDataMgr::SaveData2Json() {
    // Runs first so that what the hook sets in the store is in the text.
    if (action) action();
    std::string json = dataModel->SerializeData();
    if (saveLocalAction) saveLocalAction(json);
    return json;
}

} // namespace bg
