#pragma once

#include <string>
#include <string_view>

namespace bg {

/// A prefix followed by a text. (Appended: GCC 12 at -O3 misreads a literal joined to a string as overlapping.)
inline std::string Prefixed(std::string_view prefix, std::string_view text) {
    std::string joined(prefix);
    joined += text;
    return joined;
}

} // namespace bg
