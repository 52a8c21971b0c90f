#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bg {

/// A sound held in memory: mono samples from -1 to 1 at SampleRate, with the name the game knows it by.
/// Clips never change once made; objects share them through AudioClipPtr. A clip may be made from a recipe: its
/// length is known at once and its samples are rendered the first time a back-end asks for them, so a sound that
/// nothing plays aloud (a headless run, a test) is never rendered.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;
    /// Makes the samples of a clip made from a recipe.
    using Renderer = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples);
    /// A clip of `sampleCount` samples that `render` makes when they are first asked for.
    AudioClip(std::string name, std::size_t sampleCount, Renderer render);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    /// Seconds the clip lasts.
    float Length() const { return static_cast<float>(sampleCount_) / SampleRate; }
    /// The samples, rendered now if they have not been yet (main thread only).
    const std::vector<float>& Samples() const;
    bool IsRendered() const { return !render_; }
    /// Unique for the life of the process, so a back-end can keep its converted copy of the clip by it.
    std::uint64_t Id() const { return id_; }

private:
    std::string name_;
    std::size_t sampleCount_;
    mutable std::vector<float> samples_;
    mutable Renderer render_; // emptied once it has rendered
    std::uint64_t id_;
};

/// A clip field: empty when nothing was set.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace bg
