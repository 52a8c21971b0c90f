/*
 * Turns the command line, the environment or a default under HOME into one existing folder, or an
 * error text. Chosen picks a path without touching the disk; Resolve then makes the folder and
 * checks it. Chosen fills the error whenever it returns nothing, so Resolve can hand it on
 * unchanged.
 */
#include "store/DataFolder.hpp"

#include <cstdlib>
#include <system_error>

namespace bg {

namespace {
constexpr const char* GameFolderName = "bladeguard";

// Set but blank counts as unset, so an empty HOME is treated like a missing one. The view points
// into the environment's own storage; Chosen copies it into a path at once.
std::optional<std::string_view> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string_view(value);
}

/// The folder the settings say, before it is made: the first place that names one wins.
std::optional<std::filesystem::path> Chosen(std::optional<std::string_view> commandLine, std::string& error) {
    if (commandLine) {
        // An explicit but empty value stops here instead of falling through to the environment.
        if (commandLine->empty()) {
            error = "--data-dir needs a folder";
            return std::nullopt;
        }
        return std::filesystem::path(*commandLine);
    }
    if (auto override = Environment(DataFolder::EnvironmentVariable)) return std::filesystem::path(*override);
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / GameFolderName;
    if (auto home = Environment("HOME")) return std::filesystem::path(*home) / ".local" / "share" / GameFolderName;
    error =
        "no data folder: HOME is not set; give one with --data-dir or " + std::string(DataFolder::EnvironmentVariable);
    return std::nullopt;
}
} // namespace

DataFolder::Result DataFolder::Resolve(std::optional<std::string_view> commandLine) {
    Result result;
    auto folder = Chosen(commandLine, result.error);
    if (!folder) return result;
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    // is_directory runs only when create_directories gave no error, so the first failure's message
    // is kept.
    if (error || !std::filesystem::is_directory(*folder, error)) {
        result.error = "cannot use " + folder->string() + " as the data folder" +
                       (error ? ": " + error.message() : std::string(": it is not a folder"));
        return result;
    }
    result.folder = std::move(*folder);
    return result;
}

} // namespace bg
