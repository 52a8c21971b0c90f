#include "audio/AudioClip.hpp"

#include <algorithm>

namespace bg {

namespace {
std::uint64_t nextClipId = 1;

/// Whatever made the samples, a back-end never receives values past full scale.
void Clamp(std::vector<float>& samples) {
    for (float& sample : samples)
        sample = std::clamp(sample, -1.0f, 1.0f);
}
} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), sampleCount_(samples.size()), samples_(std::move(samples)), id_(nextClipId++) {
    Clamp(samples_);
}

AudioClip::AudioClip(std::string name, std::size_t sampleCount, Renderer render)
    : name_(std::move(name)), sampleCount_(sampleCount), render_(std::move(render)), id_(nextClipId++) {
    if (!render_) samples_.resize(sampleCount_); // nothing to render: silence
}

const std::vector<float>& AudioClip::Samples() const {
    if (render_) {
        samples_ = render_();
        render_ = nullptr;
        // The length was told before the samples existed: it stays what it was.
        samples_.resize(sampleCount_);
        Clamp(samples_);
    }
    return samples_;
}

} // namespace bg
