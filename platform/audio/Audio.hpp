#pragma once

#include "audio/AudioBackend.hpp"
#include "audio/AudioClip.hpp"

#include <memory>

namespace bg {

/// The process's one sound back-end. Until a device is opened it is a null back-end, so headless runs and tests
/// are silent and every request is still recorded.
class Audio {
public:
    static AudioBackend& Backend();
    /// The back-end in use prepares the clip (see AudioBackend::Prepare); nothing for an empty one.
    static void Prepare(const AudioClipPtr& clip);
    /// Makes `backend` the one in use (null: back to the built-in null back-end) and returns the one it replaces,
    /// or null when that was the built-in one. Voices of the old back-end read as ended on the new one.
    static std::unique_ptr<AudioBackend> Install(std::unique_ptr<AudioBackend> backend);
    /// Opens the sound device for the game. With no device (a server, a CI machine) it says why and the game
    /// goes on silent on the null back-end. True when the device opened.
    static bool OpenDevice();
    /// Closes the device and goes back to the null back-end.
    static void CloseDevice();
};

} // namespace bg
