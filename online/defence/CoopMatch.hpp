#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace bg {

class World;

/// How the command line plays a co-op defence match: the room server, the player's name, and whether the bot
/// plays this client's hero.
struct CoopMatchOptions {
    std::string host;
    std::uint16_t port = 0;
    std::string name;
    /// The room to join or make; empty: any room with a free place, or a new one.
    std::string room;
    bool autoplay = false;
    /// Frames to run at most.
    int frames = 0;
    /// Asked each frame: true ends the match at once, as when the frames run out (the game told to stop).
    std::function<bool()> stop;
};

/// The room version every co-op client of this game shares, the room server's own by default.
inline constexpr const char* CoopGameVersion = "1.0";

/// Joins a co-op room on the server (any room with a free place, or a new one), plays the match in `world` until it
/// is won or lost or the frames run out, and with autoplay prints one line: the outcome (win, lose when the castle
/// falls, fallen when this client's hero does, unfinished), the waves reached, the kills, the players, the diamonds,
/// the room, the mean and worst cost of a frame, and the messages this client sent and received.
/// 0 once a match was played; 1 when no room could be reached.
int RunCoopMatch(World& world, const CoopMatchOptions& options);

} // namespace bg
