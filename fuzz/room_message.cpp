// Messages from the room server reach the game from the network: no bytes may crash the client's decoder, and a
// stream tick that decodes is read to its last value, as the client reads it.
#include "platform/net/RoomMessages.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto event = bg::DecodeServerMessage(std::span<const std::uint8_t>(data, size));
    if (!event) return 0;
    if (auto* streams = std::get_if<bg::ServerEvents::Streams>(&*event)) {
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < streams->Count(); ++i) {
            const bg::StreamValues values = streams->Values(i);
            sum += static_cast<std::uint32_t>(streams->ViewId(i));
            for (std::size_t j = 0; j < values.Count(); ++j)
                sum += values.Word(j) + static_cast<std::uint32_t>(values.Kind(j));
        }
        volatile std::uint32_t kept = sum;
        (void)kept;
    }
    return 0;
}
