#pragma once

#include "audio/AudioClip.hpp"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace bg {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

/// One generated sound: a waveform gliding from one pitch to another, shaped by an envelope that rises from and
/// falls back to silence, so the sound starts and ends without a click.
struct Tone {
    Waveform wave = Waveform::Sine;
    /// Pitch at the start and at the end, in hertz; the glide between them is even in musical steps. For noise
    /// it is how often the noise changes value: lower is darker.
    float startHz = 440;
    float endHz = 440;
    float seconds = 0.2f;
    /// Peak amplitude, 0 to 1.
    float volume = 0.5f;
    float attackSeconds = 0.005f;
    float releaseSeconds = 0.04f;
    /// Exponential fall per second after the attack: 0 holds the level, larger values give a plucked sound.
    float decayPerSecond = 0;
};

/// A note of a tune: a pitch (0 for a rest) held for some seconds.
struct Note {
    float hz;
    float seconds;
};

/// One line of a tune: its notes, played by `voice` (whose pitch and length each note replaces).
struct TunePart {
    std::vector<Note> notes;
    Tone voice;
};

/// Makes the game's sounds from numbers: the game ships no sound files. The clips it makes render their samples
/// when a back-end first asks for them.
class ToneClip {
public:
    static AudioClipPtr Make(std::string name, const Tone& tone);
    /// The parts played together.
    static AudioClipPtr MakeTune(std::string name, std::vector<TunePart> parts);
    /// Samples of one tone.
    static std::vector<float> Render(const Tone& tone);
    /// Samples of a tune played by `voice` (its pitch and length are replaced by each note's): every note has its
    /// own envelope, so the tune can loop without a click.
    static std::vector<float> Render(std::span<const Note> notes, const Tone& voice);
    /// How many samples Render makes.
    static std::size_t SampleCount(const Tone& tone);
    static std::size_t SampleCount(std::span<const Note> notes);
    /// The sum of two sample runs, as long as the longer one.
    static std::vector<float> Mix(std::vector<float> a, const std::vector<float>& b);
};

} // namespace bg
