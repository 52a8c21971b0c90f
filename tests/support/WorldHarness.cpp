#include "tests/support/WorldHarness.hpp"

#include "content/Content.hpp"
#include "core/GameManager.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Random.hpp"
#include "platform/render/Keys.hpp"
#include "platform/store/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Joystick.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "tests/support/StateChecks.hpp"

#include <algorithm>
#include <cmath>

namespace bg::test {

WorldHarness::WorldHarness(std::uint64_t seed) {
    previousSink_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
    auto audio = std::make_unique<NullAudioBackend>();
    audio_ = audio.get();
    previousAudio_ = bg::Audio::Install(std::move(audio));
    Locale::Reset();
    // A new game: the default state, an empty settings store and the account package's store made from it.
    GameManager::ResetToDefaults();
    SettingsStore::Install(SettingsStore::InMemory());
    AppFaceMgr::ResetToDefaults();
    AppFaceMgr::Instance().Init();
    RegisterContent();
    Random::InitState(seed);
    world_ = std::make_unique<World>();
    // First among the systems, so its frame begins before anything in the world moves.
    world_->GetSystem<StateChecks>();
}

WorldHarness::~WorldHarness() {
    world_.reset();
    bg::Audio::Install(std::move(previousAudio_));
    Log::SetSink(std::move(previousSink_));
}

void WorldHarness::Load(const std::string& scene) {
    world_->LoadSceneNow(scene);
}

void WorldHarness::Build(const SceneBuilder& builder) {
    world_->Build([&] { builder(*world_); });
}

void WorldHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world_->Step(World::HeadlessFrameSeconds);
}

void WorldHarness::StepSeconds(float seconds) {
    Step(static_cast<int>(std::ceil(seconds / World::HeadlessFrameSeconds - 1e-4f)));
}

void WorldHarness::Press(const std::string& buttonName) {
    SceneObject& object = Get(buttonName);
    if (!object.GetComponent<Button>()) ADD_FAILURE() << "'" << buttonName << "' has no Button";
    Tap(object);
}

void WorldHarness::Tap(SceneObject& object) {
    const int finger = Input().TouchObject(object);
    Step();
    Input().LiftFinger(finger);
}

void WorldHarness::Joystick(Vector2 vector) {
    auto* stick = world_->FindObjectOfType<bg::Joystick>();
    if (!stick) {
        ADD_FAILURE() << "the scene has no active joystick";
        return;
    }
    stick->Hold(vector);
    Step();
}

void WorldHarness::Release() {
    auto* stick = world_->FindObjectOfType<bg::Joystick>();
    if (!stick) {
        ADD_FAILURE() << "the scene has no active joystick";
        return;
    }
    stick->LetGo();
    Step();
}

void WorldHarness::Key(const std::string& name) {
    const KeyCode key = KeyFromName(name);
    if (key == UnknownKey) {
        ADD_FAILURE() << "no key is named '" << name << "'";
        return;
    }
    Input().QueueKey(key, true);
    Step();
    Input().QueueKey(key, false);
}

SceneObject& WorldHarness::Get(const std::string& name) const {
    SceneObject* found = Find(name);
    if (!found) {
        ADD_FAILURE() << "no active object named '" << name << "'";
        throw std::runtime_error("missing object " + name);
    }
    return *found;
}

int WorldHarness::Errors() const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [](const LogLine& line) { return line.level == LogLevel::Error; }));
}

bool WorldHarness::Logged(const std::string& text, LogLevel atLeast) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level >= atLeast && line.text.find(text) != std::string::npos;
    });
}

std::string WorldHarness::ErrorLines() const {
    std::string shown;
    for (const auto& line : lines_) {
        if (line.level == LogLevel::Error) shown += "\n  " + line.text;
    }
    return shown;
}

void WorldTest::TearDown() {
    if (harness.Errors() == expectedErrors_) return;
    ADD_FAILURE() << harness.Errors() << " errors logged, " << expectedErrors_ << " expected:" << harness.ErrorLines();
}

} // namespace bg::test
