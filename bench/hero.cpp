// One frame of the yard with the hero running back and forth and striking all the while, against a frame of an
// empty world, in the same run. The yard's drops are cleared first, as picking one up is an event rather than
// the frame's work, and the frame counts its allocations once every strike and turn has been played once.

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/Figures.hpp"
#include "content/Content.hpp"
#include "core/GameManager.hpp"
#include "core/SceneNames.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Keys.hpp"
#include "platform/ui/InputSystem.hpp"
#include "platform/ui/Joystick.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bg {
namespace {

/// The stick turns the hero round this often; the attack key goes down and up on its own beat.
constexpr int TurnFrames = 150;
constexpr int StrikeDownFrames = 24;
constexpr int StrikeUpFrames = 6;
/// Frames played before measuring: every strike and turn has happened once.
constexpr int WarmFrames = 600;

/// The player's hands in the yard: one frame of holding the stick and beating the attack key.
class Hands {
public:
    explicit Hands(World& world)
        : input_(world.GetSystem<InputSystem>()), stick_(*world.FindObjectOfType<Joystick>()),
          attack_(KeyFromName("J")) {}

    void Frame() {
        if (frame_ % TurnFrames == 0) stick_.Hold({(frame_ / TurnFrames) % 2 == 0 ? 1.f : -1.f, 0});
        const int beat = frame_ % (StrikeDownFrames + StrikeUpFrames);
        if (beat == 0) input_.QueueKey(attack_, true);
        if (beat == StrikeDownFrames) input_.QueueKey(attack_, false);
        ++frame_;
    }

private:
    InputSystem& input_;
    Joystick& stick_;
    KeyCode attack_;
    int frame_ = 0;
};

void YardFrameRunningAndAttacking(benchmark::State& state) {
    RegisterContent();
    GameManager::ResetToDefaults();
    GameManager::Tutorial = 1;
    World world;
    world.LoadSceneNow("yard");
    for (std::string_view drop : {Tags::Coin, Tags::Gem, Tags::Medal, Tags::ItemAttack, Tags::ItemDefense}) {
        for (SceneObject* object : world.FindObjectsWithTag(drop))
            world.Destroy(*object);
    }
    Hands hands(world);
    for (int frame = 0; frame < WarmFrames; ++frame) {
        hands.Frame();
        world.Step(World::HeadlessFrameSeconds);
    }
    const std::size_t before = bench::allocations;
    std::size_t frames = 0;
    for (auto _ : state) {
        hands.Frame();
        world.Step(World::HeadlessFrameSeconds);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(YardFrameRunningAndAttacking);

void EmptyWorldFrame(benchmark::State& state) {
    World world;
    for (auto _ : state)
        world.Step(World::HeadlessFrameSeconds);
}
BENCHMARK(EmptyWorldFrame);

const bench::Figures figures{{
    bench::Ratio("yard frame, hero running and striking / empty world frame", "YardFrameRunningAndAttacking",
                 "EmptyWorldFrame"),
    bench::Counter("yard frame's allocations", "YardFrameRunningAndAttacking", "allocations_per_frame", "per_frame"),
}};

} // namespace
} // namespace bg
