/*
 * Plays clips through SDL_mixer, with each playing sound on a mixer channel of its own. A play
 * first fetches the clip's converted samples, made once and kept by clip id, then picks an idle
 * channel and stamps it with a fresh serial. The voice id handed back packs that serial with the
 * channel number, so later volume, stop and status calls can tell whether the channel still
 * belongs to that voice. The serial table must stay as long as the mixer's channel list.
 */
#include "audio/MixerAudioBackend.hpp"

#include "audio/AudioClip.hpp"
#include "object/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace bg {

namespace {

constexpr int DeviceFrequency = 44100;
constexpr int DeviceChannels = 2;
constexpr int DeviceChunkSamples = 1024;
constexpr int FirstChannelCount = 32;
/// The most sounds at once: far beyond what a scene asks for, and it keeps a voice id's channel part small.
constexpr int MaximumChannels = 4096;

// Scales 0..1 to the mixer's 0..128 and rounds to the nearest step: 0.5 becomes 64, and 1.7 is
// clamped to 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

// The chunk points into `pcm` rather than owning a copy, so the two must live and die together.
// The destructor body runs before the members are destroyed, so the chunk is freed while its
// samples still exist.
struct MixerAudioBackend::Converted {
    std::vector<Uint8> pcm;
    Mix_Chunk* chunk = nullptr;
    ~Converted() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(DeviceFrequency, AUDIO_S16SYS, DeviceChannels, DeviceChunkSamples) != 0) {
        whyNot = Mix_GetError();
        // SDL's audio stays initialised: shutting it down waits for its device-watching thread to wake, up to a
        // tenth of a second of every start on a machine without sound. The process's end stops the thread.
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with another rate or channel count than was asked for, so clips
    // are converted to what the mixer reports, not to the constants above.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(FirstChannelCount);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(frequency, format, channels));
}

MixerAudioBackend::MixerAudioBackend(int frequency, std::uint16_t format, int channels)
    : frequency_(frequency), format_(format), outputChannels_(channels), channelSerials_(FirstChannelCount, 0) {}

// Channels are halted first because the audio thread reads the samples that `clips_` owns. The
// chunks are then freed while the mixer is still open.
MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioBackend::Converted* MixerAudioBackend::Convert(const AudioClip& clip) {
    if (auto found = clips_.find(clip.Id()); found != clips_.end()) return found->second.get();
    const std::vector<float>& samples = clip.Samples();
    if (samples.empty()) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::SampleRate, format_, static_cast<Uint8>(outputChannels_),
                          frequency_) < 0) {
        Log::Warning("sound '", clip.Name(), "' cannot be converted for the device: ", SDL_GetError());
        return nullptr;
    }
    auto converted = std::make_unique<Converted>();
    const auto bytes = static_cast<int>(samples.size() * sizeof(float));
    // SDL converts in place, and a middle step can be larger than the result, so the buffer gets
    // `len_mult` times the source size. With 1000 samples (4000 bytes) and a multiplier of 4 it is
    // 16000 bytes.
    converted->pcm.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::copy_n(reinterpret_cast<const Uint8*>(samples.data()), bytes, converted->pcm.data());
    cvt.len = bytes;
    cvt.buf = converted->pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("sound '", clip.Name(), "' cannot be converted for the device: ", SDL_GetError());
        return nullptr;
    }
    // Cut to the real length before the chunk is made, since the chunk keeps this address and
    // size. Moving the unique_ptr into the map later leaves the buffer where it is.
    converted->pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : bytes));
    converted->chunk = Mix_QuickLoad_RAW(converted->pcm.data(), static_cast<Uint32>(converted->pcm.size()));
    if (!converted->chunk) {
        Log::Warning("sound '", clip.Name(), "' cannot be loaded into the mixer: ", Mix_GetError());
        return nullptr;
    }
    return clips_.emplace(clip.Id(), std::move(converted)).first->second.get();
}

// Takes the lowest idle channel. When all are busy the count doubles, 32 to 64 and so on up to
// 4096, and the first new channel has the old count as its index. At the limit it gives -1.
int MixerAudioBackend::FreeChannel() {
    const int count = static_cast<int>(channelSerials_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    if (count >= MaximumChannels) return -1;
    const int grown = std::min(MaximumChannels, count * 2);
    Mix_AllocateChannels(grown);
    channelSerials_.resize(static_cast<std::size_t>(grown), 0);
    return count;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Converted* converted = Convert(clip);
    if (!converted) return 0;
    const int channel = FreeChannel();
    if (channel < 0) {
        if (!warnedFull_) Log::Warning("the mixer plays ", MaximumChannels, " sounds at once: new sounds are dropped");
        warnedFull_ = true;
        return 0;
    }
    // Set before the sound starts, so the audio thread can't mix its first samples at the level
    // left by the channel's previous sound.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, converted->chunk, loop ? -1 : 0) < 0) return 0;
    const std::uint64_t serial = nextSerial_++;
    channelSerials_[static_cast<std::size_t>(channel)] = serial;
    // Serial 3 on channel 5 gives 3 * 4096 + 5 = 12293. Serials start at 1, so no voice gets the
    // id 0, which means failure.
    return serial * MaximumChannels + static_cast<VoiceId>(channel);
}

// Undoes the packing: 12293 gives channel 5 and serial 3. Once a newer sound has taken channel 5
// the serials differ, and the old id can no longer touch it.
int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const auto channel = static_cast<std::size_t>(voice % MaximumChannels);
    if (channel >= channelSerials_.size() || channelSerials_[channel] != voice / MaximumChannels) return -1;
    return static_cast<int>(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A sound that ran out keeps its serial until the channel is reused, so the mixer must be
    // asked as well.
    return channel >= 0 && Mix_Playing(channel);
}

} // namespace bg
