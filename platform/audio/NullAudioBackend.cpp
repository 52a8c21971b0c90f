/*
 * Simulates playback against the unscaled clock without making sound. Each play adds a live voice
 * with its end time and a record of the request; the two lists are independent, so stopping a
 * voice leaves its record.
 */
#include "audio/NullAudioBackend.hpp"

#include "audio/AudioClip.hpp"
#include "object/Time.hpp"

#include <algorithm>
#include <limits>

namespace bg {

namespace {
bool Ended(const NullAudioBackend::Voice& voice) {
    return Time::unscaledTime >= voice.endsAt;
}
} // namespace

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    // Finished voices are dropped only here; until the next play they stay in the list, which is
    // why the queries test Ended themselves.
    std::erase_if(voices_, Ended);
    const VoiceId id = nextVoice_++;
    // A 1.5 second clip started at 10 ends at 11.5 and counts as ended at exactly that time.
    // Infinity keeps a loop alive until Stop.
    const double endsAt = loop ? std::numeric_limits<double>::infinity() : Time::unscaledTime + clip.Length();
    voices_.push_back({id, clip.Name(), volume, loop, endsAt});
    if (played_.size() == MaxRecorded) played_.pop_front();
    played_.push_back({clip.Name(), volume, loop, id});
    return id;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    for (Voice& live : voices_) {
        if (live.id == voice && !Ended(live)) live.volume = volume;
    }
}

void NullAudioBackend::Stop(VoiceId voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice && !Ended(v); });
}

int NullAudioBackend::PlayCount(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(played_.begin(), played_.end(), [&](const PlayRecord& r) { return r.clip == clip; }));
}

const NullAudioBackend::Voice* NullAudioBackend::FindPlaying(std::string_view clip) const {
    // Voices are appended in starting order, so searching backwards meets the newest first. The
    // pointer returned is into the vector: the next Play or Stop may invalidate it.
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it) {
        if (it->clip == clip && !Ended(*it)) return &*it;
    }
    return nullptr;
}

std::size_t NullAudioBackend::PlayingCount() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !Ended(v); }));
}

} // namespace bg
