#pragma once

#include <string>
#include <vector>

namespace bg {

/// An observer of the account package's models.
class BaseModelEvent {
public:
    virtual void UpdateData(int code) = 0;
    virtual void UpdateData(int code, const std::vector<std::string>& value) = 0;

protected:
    ~BaseModelEvent() = default;
};

} // namespace bg
