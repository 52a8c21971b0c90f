#pragma once

#include <stdexcept>
#include <string>

namespace bg {

/// A template or scene name that nothing registered: thrown at the call that names it.
class UnknownNameError : public std::runtime_error {
public:
    UnknownNameError(const std::string& kind, const std::string& name)
        : std::runtime_error("unknown " + kind + " '" + name + "'"), name_(name) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

} // namespace bg
