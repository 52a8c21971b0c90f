#pragma once

#include "platform/assets/Scenes.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/InputSystem.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bg::test {

/// Drives the engine the way a player's frames do: one world over registries holding only what tests register, a
/// silent sound back-end, an empty in-memory settings store, a seeded random stream, fixed headless frames, and
/// every log line kept so a test can read them and fail on stray errors.
class EngineHarness {
public:
    explicit EngineHarness(std::uint64_t seed = 1);
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    World& GetWorld() { return *world_; }
    /// What the game asked the sound back-end to play: a fresh null back-end for each harness.
    NullAudioBackend& Sound() { return *audio_; }

    /// Loads a registered scene now, as the game's start does.
    void Load(const std::string& scene);
    /// Builds an ad-hoc scene now: for tests that need a few objects of their own.
    void Build(const SceneBuilder& builder);

    void Step(int frames = 1);
    /// Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(float seconds);

    // --- the player's hands: each runs one frame, in which the input takes effect; what is let go is let go at
    // the start of the next frame ---
    /// Presses the named button as its key does: pressed and clicked in one frame, lifted in the next. A button
    /// that is not interactable, covered on the screen, or (in the world) has no enabled collider is not pressed.
    void Press(const std::string& buttonName);
    /// A finger on any object, as Press: touch-down gestures carry it (world objects need an enabled collider).
    void Tap(SceneObject& object);
    /// Holds the scene's joystick at `vector`: it reports the vector every frame until Release.
    void Joystick(Vector2 vector);
    /// Lets the joystick go: it reports its release.
    void Release();
    /// Taps a key by name ("J", "Space", "Escape", "Left"): down in one frame, up in the next.
    void Key(const std::string& name);
    InputSystem& Input() { return world_->GetSystem<InputSystem>(); }

    SceneObject* Find(const std::string& name) const { return world_->Find(name); }
    /// The object of this name; the test fails when there is none.
    SceneObject& Get(const std::string& name) const;
    std::vector<SceneObject*> FindTag(const std::string& tag) const { return world_->FindObjectsWithTag(tag); }

    struct LogLine {
        LogLevel level;
        std::string text;
    };
    const std::vector<LogLine>& Lines() const { return lines_; }
    int Errors() const;
    /// True when a logged line of at least this level contains `text`.
    bool Logged(const std::string& text, LogLevel atLeast = LogLevel::Info) const;

protected:
    /// For a harness that sets up more before the world is made: `prepare` runs over the fresh settings store.
    EngineHarness(std::uint64_t seed, const std::function<void()>& prepare);

private:
    std::vector<LogLine> lines_;
    Log::Sink previousSink_;
    NullAudioBackend* audio_ = nullptr;
    std::unique_ptr<AudioBackend> previousAudio_;
    std::unique_ptr<World> world_;
};

/// Fails the running test when the harness logged another number of errors than `expected`, showing them.
void ExpectLoggedErrors(const EngineHarness& harness, int expected);

/// Base of world tests: a fresh harness per test, and a failure for any error logged that the test did not
/// declare with ExpectErrors.
template <class Harness>
class HarnessTest : public ::testing::Test {
protected:
    void TearDown() override { ExpectLoggedErrors(harness, expectedErrors_); }
    void ExpectErrors(int count) { expectedErrors_ = count; }

    Harness harness;

private:
    int expectedErrors_ = 0;
};

/// The engine's own tests: worlds of their own making.
using EngineTest = HarnessTest<EngineHarness>;

} // namespace bg::test
