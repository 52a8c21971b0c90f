#pragma once

#include "audio/AudioBackend.hpp"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// Plays nothing and remembers what it was asked to play: the back-end of headless runs and of tests. A voice
/// lasts its clip's length of real time (the world's unscaled clock), or until stopped when it loops.
class NullAudioBackend final : public AudioBackend {
public:
    struct PlayRecord {
        std::string clip;
        float volume;
        bool loop;
        VoiceId voice;
    };
    struct Voice {
        VoiceId id;
        std::string clip;
        float volume;
        bool loop;
        double endsAt; // unscaled seconds; looping voices never end by themselves
    };
    /// A long headless run keeps only the latest requests.
    static constexpr std::size_t MaxRecorded = 4096;

    const char* Name() const override { return "null"; }
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    /// Every play request, oldest first.
    const std::deque<PlayRecord>& Played() const { return played_; }
    int PlayCount(std::string_view clip) const;
    /// The voice of this clip still playing, started last; null when none is.
    const Voice* FindPlaying(std::string_view clip) const;
    std::size_t PlayingCount() const;
    void ClearRecord() { played_.clear(); }

private:
    std::deque<PlayRecord> played_;
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
};

} // namespace bg
