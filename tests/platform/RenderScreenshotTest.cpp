#include "platform/render/RenderSystem.hpp"
#include "platform/render/Window.hpp"
#include "tests/platform/TinyScene.hpp"
#include "tests/support/EngineHarness.hpp"
#include "tests/support/XvfbDisplay.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace bg::test {
namespace {

constexpr Color ButtonColor = Color::Hex(0x20c040);

/// Opens the game window on the display, draws a button 980 to 1180 across and 50 to 150 up, and saves a
/// screenshot. Runs in a child process that ends without the leak check: the X11 libraries under SDL keep
/// some memory for the life of a process, which is theirs to keep, not ours.
[[noreturn]] void ScreenshotInChild(EngineHarness& harness, const std::string& display, const std::string& path) {
    setenv("DISPLAY", display.c_str(), 1);
    std::string why;
    auto window = Window::Open("bladeguard test", why);
    if (!window) _exit(2);
    harness.Build([](World& world) {
        ScreenButton(world, "go", {Anchor::BottomRight, {-100, 50}, {200, 100}}, ButtonColor);
    });
    harness.Step(3);
    const bool saved = harness.GetWorld().GetSystem<RenderSystem>().SaveScreenshot(path);
    _exit(saved ? 0 : 3);
}

TEST_F(EngineTest, AScreenshotOfTheWindowShowsTheButtonWhereItIs) {
    std::string why;
    auto display = XvfbDisplay::Start(why);
    if (!display) GTEST_SKIP() << "no screenshot under Xvfb: " << why;
    const auto path =
        std::filesystem::temp_directory_path() / ("bladeguard-screenshot-" + std::to_string(getpid()) + ".png");

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) ScreenshotInChild(harness, display->Name(), path.string());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the window run failed (2: no window, 3: no screenshot), status " << status;

    auto picture = Picture::LoadPng(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), Screen::Width);
    EXPECT_EQ(picture->Height(), Screen::Height);
    auto near = [](Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    };
    for (auto [x, y] : {std::pair{1080, 100}, {985, 55}, {1175, 145}})
        EXPECT_TRUE(near(picture->At(x, y), ButtonColor)) << "inside the button at (" << x << ", " << y << ")";
    for (auto [x, y] : {std::pair{970, 100}, {1080, 160}, {200, 600}})
        EXPECT_FALSE(near(picture->At(x, y), ButtonColor)) << "outside the button at (" << x << ", " << y << ")";
}

} // namespace
} // namespace bg::test
