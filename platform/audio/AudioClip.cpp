#include "audio/AudioClip.hpp"

#include <algorithm>

namespace bg {

namespace {
std::uint64_t nextClipId = 1;
} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)), id_(nextClipId++) {
    // Whatever made the samples, a back-end never receives values past full scale.
    for (float& sample : samples_)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

} // namespace bg
