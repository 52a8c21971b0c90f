#include "content/Content.hpp"
#include "platform/assets/Registry.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/schedule/Routine.hpp"
#include "platform/tween/Tween.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* DefaultScene = "sandbox";
constexpr int DefaultHeadlessFrames = 600;

struct Options {
    bool headless = false;
    int frames = DefaultHeadlessFrames;
    std::uint64_t seed = 1;
    std::string scene = DefaultScene;
};

void PrintUsage(std::ostream& out) {
    out << "usage: bladeguard [--headless] [--frames N] [--seed S] [--scene NAME]\n"
           "  --headless     run without a window and print a summary at the end\n"
           "  --frames N     frames to run headless (default "
        << DefaultHeadlessFrames
        << ")\n"
           "  --seed S       seed of the game's random stream (default 1)\n"
           "  --scene NAME   scene to start in (default "
        << DefaultScene << ")\n  scenes:";
    for (const auto& name : bg::Scenes::Names())
        out << ' ' << name;
    out << '\n';
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Reads the command line; prints what is wrong and returns nothing on a bad one.
std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" || arg == "--seed" || arg == "--scene") {
            auto text = value();
            if (!text) {
                std::cerr << "bladeguard: " << arg << " needs a value\n";
                return std::nullopt;
            }
            if (arg == "--scene") {
                options.scene = *text;
            } else if (arg == "--frames") {
                auto frames = ParseNumber<int>(*text);
                if (!frames || *frames < 0) {
                    std::cerr << "bladeguard: --frames needs a whole number of 0 or more, not '" << *text << "'\n";
                    return std::nullopt;
                }
                options.frames = *frames;
            } else {
                auto seed = ParseNumber<std::uint64_t>(*text);
                if (!seed) {
                    std::cerr << "bladeguard: --seed needs a whole number, not '" << *text << "'\n";
                    return std::nullopt;
                }
                options.seed = *seed;
            }
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage(std::cout);
            std::exit(0);
        } else {
            std::cerr << "bladeguard: unknown option '" << arg << "'\n";
            return std::nullopt;
        }
    }
    if (!bg::Scenes::Exists(options.scene)) {
        std::cerr << "bladeguard: unknown scene '" << options.scene << "'\n";
        return std::nullopt;
    }
    return options;
}

int RunHeadless(const Options& options) {
    bg::Log::SetQuiet(true);
    bg::Random::InitState(options.seed);
    bg::World world;
    world.LoadSceneNow(options.scene);
    for (int frame = 0; frame < options.frames; ++frame)
        world.Step(bg::World::HeadlessFrameSeconds);
    std::printf("%s: %d frames, %.2f s, %zu objects, %zu delayed calls, %zu routines, %d tweens, seed %llu\n",
                options.scene.c_str(), bg::Time::frameCount, bg::Time::time, world.ObjectCount(),
                world.GetScheduler().PendingCount(), world.GetRoutines().RunningCount(), bg::Tweens::ActiveCount(),
                static_cast<unsigned long long>(options.seed));
    return bg::Log::ErrorCount() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    bg::RegisterContent();
    auto options = ParseArguments(argc, argv);
    if (!options) {
        PrintUsage(std::cerr);
        return 2;
    }
    if (!options->headless) {
        std::cerr << "This build has no game window yet: running headless.\n";
    }
    return RunHeadless(*options);
}
