/*
 * Holds the back-end that sound requests go to, an installed one or else a silent built-in, and
 * swaps it through Install.
 */
#include "audio/Audio.hpp"

#include "audio/MixerAudioBackend.hpp"
#include "audio/NullAudioBackend.hpp"
#include "object/Log.hpp"

#include <string>
#include <utility>

namespace bg {

namespace {

NullAudioBackend& BuiltIn() {
    static NullAudioBackend silent;
    return silent;
}

std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> installed;
    return installed;
}

} // namespace

AudioBackend& Audio::Backend() {
    if (auto& installed = Installed()) return *installed;
    return BuiltIn();
}

void Audio::Prepare(const AudioClipPtr& clip) {
    if (clip) Backend().Prepare(*clip);
}

std::unique_ptr<AudioBackend> Audio::Install(std::unique_ptr<AudioBackend> backend) {
    // Ownership of the old back-end passes to the caller; ignoring the result, as CloseDevice
    // does, destroys it on the spot.
    return std::exchange(Installed(), std::move(backend));
}

bool Audio::OpenDevice() {
    std::string whyNot;
    auto device = MixerAudioBackend::Open(whyNot);
    // Returning before Install leaves the back-end in use untouched.
    if (!device) {
        Log::Warning("no sound device (", whyNot, "): the game runs silent");
        return false;
    }
    Install(std::move(device));
    return true;
}

void Audio::CloseDevice() {
    Install(nullptr);
}

} // namespace bg
