#pragma once

#include <cstdint>

namespace bg {

class AudioClip;

/// One playback of a clip on a back-end; 0 is no voice. A voice that has ended, or that another back-end
/// made, reads as not playing, and stopping it or changing its volume does nothing.
using VoiceId = std::uint64_t;

/// Where sound goes: the sound device, or nowhere. Audio sources talk to the one back-end that Audio holds.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    /// Makes the clip ready to start at once, rendered and converted: a scene does it for its sounds while it
    /// loads. A back-end that plays nothing aloud leaves the clip as it is.
    virtual void Prepare(const AudioClip& /*clip*/) {}
    /// Starts the clip at a volume from 0 to 1, once or looping for ever; 0 when it cannot play.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

} // namespace bg
