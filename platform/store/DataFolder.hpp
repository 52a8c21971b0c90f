#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bg {

/// Where the game keeps its files: the folder named on the command line, else BLADEGUARD_DATA_DIR, else
/// $XDG_DATA_HOME/bladeguard, else ~/.local/share/bladeguard.
class DataFolder {
public:
    static constexpr const char* EnvironmentVariable = "BLADEGUARD_DATA_DIR";
    static constexpr const char* SettingsFileName = "settings.sqlite3";

    struct Result {
        std::filesystem::path folder; // empty on failure
        std::string error;            // why there is no folder
    };

    /// Finds the folder and makes it when it is missing. `commandLine` is the --data-dir value, if any.
    static Result Resolve(std::optional<std::string_view> commandLine);
};

} // namespace bg
