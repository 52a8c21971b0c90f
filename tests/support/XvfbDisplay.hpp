#pragma once

#include <memory>
#include <string>

namespace bg::test {

/// An X server of the test's own, on a display it picks itself, for tests that open the game window. It is
/// stopped when this goes.
class XvfbDisplay {
public:
    /// Starts Xvfb; null, with the reason in `why`, when it is not installed or does not start.
    static std::unique_ptr<XvfbDisplay> Start(std::string& why);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    /// The display name, such as ":3", for DISPLAY.
    const std::string& Name() const { return name_; }

private:
    XvfbDisplay(int pid, std::string name) : pid_(pid), name_(std::move(name)) {}

    int pid_;
    std::string name_;
};

} // namespace bg::test
