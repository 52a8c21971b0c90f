#pragma once

#include "audio/AudioBackend.hpp"
#include "audio/AudioClip.hpp"
#include "object/Component.hpp"

#include <vector>

namespace bg {

/// Plays clips from its object: its own clip with Play, looping or not, and any number of one-shots on top.
/// Volume and mute reach the sounds already playing; a muted source goes on playing, unheard. Everything it
/// plays stops when its object is disabled or destroyed.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    /// What Play plays.
    AudioClipPtr clip;
    /// Whether Play loops; read when Play starts.
    bool loop = false;

    float Volume() const { return volume_; }
    /// 0 to 1.
    void SetVolume(float volume);
    bool Muted() const { return muted_; }
    void SetMute(bool muted);

    /// Plays `clip` from the start, replacing what Play played before. Nothing without a clip.
    void Play();
    /// Plays `oneShot` once over whatever else plays; nothing for an empty clip.
    void PlayOneShot(const AudioClipPtr& oneShot);
    /// Stops everything this source plays.
    void Stop();
    /// Something this source started is still playing.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    float Heard() const { return muted_ ? 0.0f : volume_; }
    void ApplyVolume();
    void ForgetEnded();

    float volume_ = 1;
    bool muted_ = false;
    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;
};

} // namespace bg
