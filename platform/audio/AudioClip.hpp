#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bg {

/// A sound held in memory: mono samples from -1 to 1 at SampleRate, with the name the game knows it by.
/// Clips never change once made; objects share them through AudioClipPtr.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    /// Seconds the clip lasts.
    float Length() const { return static_cast<float>(samples_.size()) / SampleRate; }
    const std::vector<float>& Samples() const { return samples_; }
    /// Unique for the life of the process, so a back-end can keep its converted copy of the clip by it.
    std::uint64_t Id() const { return id_; }

private:
    std::string name_;
    std::vector<float> samples_;
    std::uint64_t id_;
};

/// A clip field: empty when nothing was set.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace bg
