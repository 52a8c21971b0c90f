#pragma once

#include <string>
#include <string_view>

namespace bg {

/// A store that travels as one JSON text.
class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;
    /// False when the text did not read whole.
    virtual bool LoadFromJson(std::string_view json) = 0;
    virtual std::string SaveData2Json() = 0;
};

} // namespace bg
