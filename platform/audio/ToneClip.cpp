/*
 * Synthesises sounds as runs of float samples. A clip is given its sample count at once and a
 * function that renders the samples later, so the counting and rendering functions must agree
 * exactly. A tone is a wave multiplied by an envelope; a part of a tune is its notes rendered one
 * after another, and the parts are then summed.
 */
#include "audio/ToneClip.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bg {

namespace {

constexpr float MinimumHz = 1.0f;

/// Noise from its own small generator, so making sounds never moves the game's random stream.
class NoiseSource {
public:
    // The top 24 bits of the state, which a float holds exactly, are divided by 2^23 and shifted
    // down, giving values from -1 up to but not including 1.
    float Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

// Only the fraction of the phase matters. The triangle runs from -1 at 0 through 0 at 0.25 to 1 at
// 0.5 and back. Noise has no shape to compute here; Render handles it.
float Wave(Waveform wave, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case Waveform::Sine:
        return static_cast<float>(std::sin(2 * std::numbers::pi * cycle));
    case Waveform::Triangle:
        return static_cast<float>(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
    case Waveform::Square:
        return cycle < 0.5 ? 1.0f : -1.0f;
    case Waveform::Saw:
        return static_cast<float>(2 * cycle - 1);
    case Waveform::Noise:
        break;
    }
    return 0;
}

float Envelope(const Tone& tone, float t, float length) {
    // Attack and release are straight ramps, and a zero time skips its ramp instead of dividing by
    // zero. For a 0.2 second tone with a 0.04 second release, the release factor at 0.18 is 0.5.
    const float attack = tone.attackSeconds > 0 ? std::min(1.0f, t / tone.attackSeconds) : 1.0f;
    const float release = tone.releaseSeconds > 0 ? std::clamp((length - t) / tone.releaseSeconds, 0.0f, 1.0f) : 1.0f;
    const float decay = std::exp(-tone.decayPerSecond * std::max(0.0f, t - tone.attackSeconds));
    return tone.volume * attack * release * decay;
}

} // namespace

AudioClipPtr ToneClip::Make(std::string name, const Tone& tone) {
    return std::make_shared<const AudioClip>(std::move(name), SampleCount(tone), [tone] { return Render(tone); });
}

AudioClipPtr ToneClip::MakeTune(std::string name, std::vector<TunePart> parts) {
    // Measured before `parts` is moved into the function below. Mix stretches to the longest part,
    // so the rendered length matches this count.
    std::size_t longest = 0;
    for (const TunePart& part : parts)
        longest = std::max(longest, SampleCount(part.notes));
    return std::make_shared<const AudioClip>(std::move(name), longest, [parts = std::move(parts)] {
        std::vector<float> samples;
        for (const TunePart& part : parts)
            samples = Mix(std::move(samples), Render(part.notes, part.voice));
        return samples;
    });
}

std::size_t ToneClip::SampleCount(const Tone& tone) {
    return static_cast<std::size_t>(std::max(0.0f, tone.seconds) * AudioClip::SampleRate);
}

std::size_t ToneClip::SampleCount(std::span<const Note> notes) {
    // Each note is rounded down by itself, as Render does: two notes of 10.6 samples make 20, not
    // 21.
    std::size_t count = 0;
    for (const Note& note : notes)
        count += SampleCount(Tone{.seconds = note.seconds});
    return count;
}

std::vector<float> ToneClip::Render(const Tone& tone) {
    const std::size_t count = SampleCount(tone);
    std::vector<float> samples(count);
    // Keeping both pitches at 1 Hz or more keeps the ratio and the power below defined.
    const float startHz = std::max(MinimumHz, tone.startHz);
    const float endHz = std::max(MinimumHz, tone.endHz);
    NoiseSource noise;
    float held = noise.Next();
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / AudioClip::SampleRate;
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        // Equal times multiply the pitch by equal ratios: from 220 to 880 Hz, the halfway point is
        // 440, not 550.
        const float hz = startHz * std::pow(endHz / startHz, progress);
        const double before = phase;
        // The phase is summed step by step, so a changing pitch bends the wave without a jump.
        phase += hz / AudioClip::SampleRate;
        float value;
        if (tone.wave == Waveform::Noise) {
            // A new noise value each time the phase passes a whole cycle: the pitch sets the grain.
            if (std::floor(phase) != std::floor(before)) held = noise.Next();
            value = held;
        } else {
            value = Wave(tone.wave, phase);
        }
        samples[i] = value * Envelope(tone, t, tone.seconds);
    }
    return samples;
}

std::vector<float> ToneClip::Render(std::span<const Note> notes, const Tone& voice) {
    std::vector<float> samples;
    for (const Note& note : notes) {
        Tone tone = voice;
        tone.seconds = note.seconds;
        tone.startHz = tone.endHz = note.hz;
        // A rest's pitch would be raised to the 1 Hz minimum and be heard, so it is silenced by
        // volume. Its samples are still made, which keeps the following notes in time.
        if (note.hz <= 0) tone.volume = 0;
        std::vector<float> part = Render(tone);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return samples;
}

std::vector<float> ToneClip::Mix(std::vector<float> a, const std::vector<float>& b) {
    // The shorter run counts as silence past its end. Levels add up without clamping: 0.5 and 0.5
    // give 1.
    if (a.size() < b.size()) a.resize(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        a[i] += b[i];
    return a;
}

} // namespace bg
