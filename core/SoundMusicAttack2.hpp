#pragma once

#include "platform/audio/AudioSource.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Tracked.hpp"

namespace bg {

/// Silences its object's own sound when sound effects are off, read once as the object comes into being.
class SoundMusicAttack2 final : public Component {
public:
    Ref<AudioSource> audio;

    void Awake() override;
};

} // namespace bg
