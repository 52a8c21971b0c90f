#pragma once

#include "audio/AudioBackend.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace bg {

/// The sound device, through SDL_mixer: each voice is a mixer channel, and each clip is converted once to the
/// device's format on its first play. The mixer runs on SDL's own audio thread; everything here is called from
/// the main thread.
class MixerAudioBackend final : public AudioBackend {
public:
    /// Opens the default sound device; null, with the reason in `whyNot`, when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& whyNot);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* Name() const override { return "SDL_mixer"; }
    void Prepare(const AudioClip& clip) override { Convert(clip); }
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    struct Converted;

    MixerAudioBackend(int frequency, std::uint16_t format, int channels);
    Converted* Convert(const AudioClip& clip);
    /// The mixer channel of a voice that is still the latest play on it, or -1.
    int ChannelOf(VoiceId voice) const;
    int FreeChannel();

    int frequency_;
    std::uint16_t format_;
    int outputChannels_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Converted>> clips_;
    /// The serial of the latest play on each mixer channel: a voice is its serial and its channel.
    std::vector<std::uint64_t> channelSerials_;
    std::uint64_t nextSerial_ = 1;
    bool warnedFull_ = false;
};

} // namespace bg
