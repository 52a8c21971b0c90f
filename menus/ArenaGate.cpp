/*
 * Turns the arena's configuration text into a version and an open flag, and ranks the reasons for
 * refusing a player. Both gate checks keep no state: the caller passes in what it knows, and the
 * first failing test decides the one refusal returned. Parsing rejects the placeholder version, so
 * a parsed configuration never carries the value the gates report as NoConfig.
 */
#include "menus/ArenaGate.hpp"

#include "menus/MenuTuning.hpp"

#include <algorithm>

namespace bg {

using namespace MenuTuning;

namespace {
constexpr std::size_t MaxVersionLength = 32;
constexpr std::size_t MaxConfigLength = 1024;

bool Printable(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}
} // namespace

std::optional<ArenaConfig> ParseArenaConfig(std::string_view text) {
    // A trailing line end is part of how files are written, not of the last field.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    // Line ends are gone by now, so they don't count towards the size; a line break inside the
    // text still fails, as it sorts below the space.
    if (text.size() > MaxConfigLength || !Printable(text)) return std::nullopt;
    const std::size_t first = text.find(ArenaConfigSeparator);
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view version = text.substr(0, first);
    std::string_view marker = text.substr(first + 1);
    // Without a second separator, find gives npos and substr keeps the whole rest; with one, later
    // fields are ignored.
    marker = marker.substr(0, marker.find(ArenaConfigSeparator));
    if (version.empty() || version.size() > MaxVersionLength || version == VersionPlaceholder) return std::nullopt;
    return ArenaConfig{std::string(version), marker == ArenaOpenMarker};
}

ArenaRefusal CheckArenaGate(bool isOpen, std::string_view versionName, std::string_view appVersion, int level) {
    if (!isOpen) return ArenaRefusal::Closed;
    if (versionName == VersionPlaceholder) return ArenaRefusal::NoConfig;
    if (versionName != ArenaVersionText) return ArenaRefusal::Version;
    if (appVersion != versionName && appVersion != ArenaVersionTextAlt) return ArenaRefusal::Version;
    if (versionName.empty()) return ArenaRefusal::NoConfigVersion;
    // The unlock level itself is still refused here, whereas the defence gate admits its minimum
    // level.
    if (level <= ArenaUnlockLevel) return ArenaRefusal::Level;
    return ArenaRefusal::Open;
}

ArenaRefusal CheckOnlineDefenceGate(bool isOpen, std::string_view versionName, std::string_view appVersion, int level) {
    if (!isOpen) return ArenaRefusal::Closed;
    if (versionName == VersionPlaceholder) return ArenaRefusal::NoConfig;
    if (versionName.empty()) return ArenaRefusal::NoConfigVersion;
    if (versionName != appVersion) return ArenaRefusal::Version;
    if (level < OnlineMinLevel) return ArenaRefusal::Level;
    return ArenaRefusal::Open;
}

} // namespace bg
