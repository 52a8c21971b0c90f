/*
 * Gives each test its own world by swapping the process-wide log sink, audio back-end, locale and
 * settings before creating it. Input helpers queue a touch or key on the world's input system and
 * then step a frame so the game reacts to it. Log lines gather in the harness, where tests search
 * them and ExpectLoggedErrors counts the errors. Destruction takes the world down before the
 * earlier sink and audio return.
 */
#include "tests/support/EngineHarness.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Random.hpp"
#include "platform/render/Keys.hpp"
#include "platform/store/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Joystick.hpp"

#include <algorithm>
#include <cmath>

namespace bg::test {

EngineHarness::EngineHarness(std::uint64_t seed) : EngineHarness(seed, [] {}) {}

// The order matters: the sink comes first so that later steps are logged here, and prepare sees
// the fresh settings. Seeding follows prepare, so random draws made there do not shift the stream
// the world gets.
EngineHarness::EngineHarness(std::uint64_t seed, const std::function<void()>& prepare) {
    previousSink_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
    auto audio = std::make_unique<NullAudioBackend>();
    // Keeps a plain pointer for Sound() before ownership moves to Audio.
    audio_ = audio.get();
    previousAudio_ = bg::Audio::Install(std::move(audio));
    Locale::Reset();
    SettingsStore::Install(SettingsStore::InMemory());
    prepare();
    Random::InitState(seed);
    world_ = std::make_unique<World>();
}

EngineHarness::~EngineHarness() {
    // The world goes first, while this harness's audio and sink are still in place to receive
    // whatever its teardown plays or logs.
    world_.reset();
    bg::Audio::Install(std::move(previousAudio_));
    Log::SetSink(std::move(previousSink_));
}

void EngineHarness::Load(const std::string& scene) {
    world_->LoadSceneNow(scene);
}

void EngineHarness::Build(const SceneBuilder& builder) {
    world_->Build([&] { builder(*world_); });
}

void EngineHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world_->Step(World::HeadlessFrameSeconds);
}

void EngineHarness::StepSeconds(float seconds) {
    // Rounds up to whole frames, but forgives float error: a quotient of 30.00001 gives 30 frames,
    // while 30.4 gives 31. Zero seconds gives none.
    Step(static_cast<int>(std::ceil(seconds / World::HeadlessFrameSeconds - 1e-4f)));
}

void EngineHarness::Press(const std::string& buttonName) {
    SceneObject& object = Get(buttonName);
    // A missing Button fails the test without stopping it, and the object is still tapped.
    if (!object.GetComponent<Button>()) ADD_FAILURE() << "'" << buttonName << "' has no Button";
    Tap(object);
}

void EngineHarness::Tap(SceneObject& object) {
    const int finger = Input().TouchObject(object);
    Step();
    Input().LiftFinger(finger);
}

void EngineHarness::Joystick(Vector2 vector) {
    auto* stick = world_->FindObjectOfType<bg::Joystick>();
    if (!stick) {
        ADD_FAILURE() << "the scene has no active joystick";
        return;
    }
    stick->Hold(vector);
    Step();
}

void EngineHarness::Release() {
    auto* stick = world_->FindObjectOfType<bg::Joystick>();
    if (!stick) {
        ADD_FAILURE() << "the scene has no active joystick";
        return;
    }
    stick->LetGo();
    Step();
}

void EngineHarness::Key(const std::string& name) {
    const KeyCode key = KeyFromName(name);
    if (key == UnknownKey) {
        ADD_FAILURE() << "no key is named '" << name << "'";
        return;
    }
    Input().QueueKey(key, true);
    Step();
    Input().QueueKey(key, false);
}

SceneObject& EngineHarness::Get(const std::string& name) const {
    SceneObject* found = Find(name);
    if (!found) {
        ADD_FAILURE() << "no active object named '" << name << "'";
        // ADD_FAILURE does not end the test, and there is no object to return a reference to, so
        // the throw has to.
        throw std::runtime_error("missing object " + name);
    }
    return *found;
}

int EngineHarness::Errors() const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [](const LogLine& line) { return line.level == LogLevel::Error; }));
}

bool EngineHarness::Logged(const std::string& text, LogLevel atLeast) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        // Relies on LogLevel values rising with severity.
        return line.level >= atLeast && line.text.find(text) != std::string::npos;
    });
}

void ExpectLoggedErrors(const EngineHarness& harness, int expected) {
    // The count must match exactly, so a declared error that was not logged fails the test as
    // well.
    if (harness.Errors() == expected) return;
    std::string shown;
    for (const auto& line : harness.Lines()) {
        if (line.level == LogLevel::Error) shown += "\n  " + line.text;
    }
    ADD_FAILURE() << harness.Errors() << " errors logged, " << expected << " expected:" << shown;
}

} // namespace bg::test
