/*
 * Converts between key names and codes through SDL, whose keycodes KeyCode holds unchanged.
 */
#include "render/Keys.hpp"

#include <SDL.h>

namespace bg {

KeyCode KeyFromName(std::string_view name) {
    // SDL needs a terminating null, which a string_view does not promise.
    const std::string text(name);
    return static_cast<KeyCode>(SDL_GetKeyFromName(text.c_str()));
}

std::string KeyName(KeyCode key) {
    return SDL_GetKeyName(static_cast<SDL_Keycode>(key));
}

} // namespace bg
