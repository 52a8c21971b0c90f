/*
 * Sets the mute flag both ways: key_sound 0 mutes, any other value unmutes.
 */
#include "core/SoundMusicAttack2.hpp"

#include "core/GameManager.hpp"

namespace bg {

void SoundMusicAttack2::Awake() {
    if (audio) audio->SetMute(GameManager::key_sound == 0);
}

} // namespace bg
