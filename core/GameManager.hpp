#pragma once

namespace bg {

/// The game's global state: static fields only, read and written by every part of the game.
struct GameManager {
    /// Sound effects: 0 is off, SoundOn is on.
    static inline int key_sound = 1;
    /// Music, coded as key_sound.
    static inline int key_music = 1;
    /// A level scene is running, so the menu music stays muted.
    static inline bool isMSGamePlay = false;
};

} // namespace bg
