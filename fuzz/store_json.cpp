// The store's text comes back from the settings file and from the account server: no bytes may crash the reader,
// and whatever it accepts must read back as itself, written as the JSON library writes it.
#include "platform/object/Log.hpp"
#include "shell/account/PlayerPerfsDataMgr.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        bg::Log::SetSink([](bg::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    bg::PlayerPerfsDataMgr store("");
    store.DataModel().SetString("kept when the text is refused", "1");
    store.LoadFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string loaded = store.DataModel().SerializeData();

    bg::PlayerPerfsDataMgr copy("");
    copy.LoadFromJson(loaded);
    if (copy.DataModel().SerializeData() != loaded) std::abort();

    const nlohmann::json members = nlohmann::json::parse(loaded);
    if (members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) != loaded) std::abort();
    for (const auto& member : members.items()) {
        const std::string& key = member.key();
        if (!store.DataModel().HasKey(key)) std::abort();
        (void)store.DataModel().GetInt(key, 0);
        (void)store.DataModel().GetFloat(key, 0);
        (void)store.DataModel().GetIntList(key);
    }
    return 0;
}
