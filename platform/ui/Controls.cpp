/*
 * Finds a control's index by exact name with a linear search, and joins the help texts that are
 * not empty into one line with dots between them.
 */
#include "ui/Controls.hpp"

namespace bg {

std::optional<int> ControlIndex(std::string_view name) {
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        if (Controls[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::string ControlsHelpLine() {
    std::string line;
    for (const Control& control : Controls) {
        if (control.help.empty()) continue;
        if (!line.empty()) line += "   \u00b7   ";
        line += control.help;
    }
    return line;
}

} // namespace bg
