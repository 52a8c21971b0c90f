// Localisation tables are data files anyone can edit: no bytes may crash the reader.
#include "platform/locale/LocaleCsv.hpp"
#include "platform/object/Log.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        bg::Log::SetSink([](bg::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = bg::LocaleCsv::Parse(text, "fuzz.csv");
    for (std::size_t language = 0; language < bg::Languages.size(); ++language)
        (void)result.table.Lookup("key", language);
    return 0;
}
