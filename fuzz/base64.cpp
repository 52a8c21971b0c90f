// A saved game travels to the account server and back as Base64, and the log-in's copy is decoded before it is
// loaded: no bytes may crash the decoder, every text it accepts must be the one the encoder writes for what it
// decoded, and every byte string must come back through the encoder and decoder as itself.
#include "platform/web/WebRequest.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto decoded = bg::Base64::Decode(input)) {
        if (bg::Base64::Encode(*decoded) != input) std::abort();
    }
    const std::string encoded = bg::Base64::Encode(input);
    const auto back = bg::Base64::Decode(encoded);
    if (!back || *back != input) std::abort();
    // A form value carries it percent-encoded: nothing but the unreserved characters and escapes.
    for (const char c : bg::WebRequest::PercentEncode(encoded)) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '%' ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (!plain) std::abort();
    }
    return 0;
}
