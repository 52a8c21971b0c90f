/*
 * Turns play, stop and volume calls into voices on whichever back-end Audio holds at that moment.
 * Play's single voice is kept in voice_ and overlapping one-shots in oneShots_, so volume changes
 * and Stop can reach both.
 */
#include "audio/AudioSource.hpp"

#include "audio/Audio.hpp"

#include <algorithm>
#include <utility>

namespace bg {

AudioSource::~AudioSource() {
    // A source can go without ever being enabled (its object was built and discarded): stop here as well.
    Stop();
}

void AudioSource::SetVolume(float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    if (clamped == volume_) return;
    volume_ = clamped;
    ApplyVolume();
}

void AudioSource::SetMute(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioBackend& backend = Audio::Backend();
    // Muting leaves volume_ alone: at volume 0.5 a mute sends 0 and an unmute sends 0.5 again.
    backend.SetVolume(voice_, Heard());
    for (VoiceId voice : oneShots_)
        backend.SetVolume(voice, Heard());
}

void AudioSource::Play() {
    AudioBackend& backend = Audio::Backend();
    // The id is reset to 0 as the old voice stops, so without a clip no stale id remains.
    backend.Stop(std::exchange(voice_, 0));
    if (clip) voice_ = backend.Play(*clip, Heard(), loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot) {
    if (!oneShot) return;
    // Ended voices are dropped before each new one-shot, otherwise the list would grow with every
    // sound played.
    ForgetEnded();
    if (VoiceId voice = Audio::Backend().Play(*oneShot, Heard(), false)) oneShots_.push_back(voice);
}

void AudioSource::Stop() {
    AudioBackend& backend = Audio::Backend();
    backend.Stop(std::exchange(voice_, 0));
    for (VoiceId voice : oneShots_)
        backend.Stop(voice);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    const AudioBackend& backend = Audio::Backend();
    return backend.IsPlaying(voice_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [&](VoiceId voice) { return backend.IsPlaying(voice); });
}

void AudioSource::ForgetEnded() {
    const AudioBackend& backend = Audio::Backend();
    std::erase_if(oneShots_, [&](VoiceId voice) { return !backend.IsPlaying(voice); });
}

} // namespace bg
