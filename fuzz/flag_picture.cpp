// A flag badge's reply comes from a picture server over the network: no bytes may crash the decoder, and none may
// give a picture larger than the badge allows.
#include "menus/FlagController.hpp"
#include "platform/object/Log.hpp"
#include "platform/render/Picture.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        bg::Log::SetSink([](bg::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    std::string why;
    const auto picture = bg::Picture::Decode(std::span(data, size), bg::FlagController::FlagMaxSide, why);
    if (picture &&
        (picture->Width() > bg::FlagController::FlagMaxSide || picture->Height() > bg::FlagController::FlagMaxSide))
        std::abort();
    return 0;
}
