// The road from the splash to the hub in the game's window, on an X server of the test's own: a new data folder,
// the loading bar, the start menu, a name typed and confirmed with Enter, then the hub, in English and in
// Japanese (whose texts come from a second font). Skipped, saying why, where Xvfb cannot run.
#include "tests/menus/MenuWorld.hpp"

#include "menus/StartScenes.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/render/Picture.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Window.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/XvfbDisplay.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bg::test {
namespace {

using G = GameManager;
using namespace StartTuning;

/// Why the window run stopped short, as its exit code.
enum Stop { Reached = 0, NoWindow = 2, NoStartMenu = 3, NoNameEntry = 4, NoHub = 5, NoPicture = 6 };

class StartUpWindowTest : public MenuTest {
protected:
    /// Walks the start-up in the window, once a language; runs in a child that ends without the leak check (the X11
    /// libraries under SDL keep memory for the life of a process).
    [[noreturn]] void WalkInChild(const std::string& display, const std::filesystem::path& folder) {
        setenv("DISPLAY", display.c_str(), 1);
        std::string why;
        auto window = Window::Open("bladeguard start-up", why);
        if (!window) _exit(NoWindow);
        for (const char* language : {"English", "Japanese"}) {
            StartRun(folder / (std::string(language) + ".sqlite3"));
            SaveGameController::LoadGame();
            G::Tutorial = MenuTuning::TutorialEndStep;
            Locale::SetLanguage(language);
            harness.Load(std::string(SplashScene));
            harness.Step();
            if (!StepUntil([&] { return harness.GetWorld().SceneName() == StartMenuScene; }, 5)) _exit(NoStartMenu);
            harness.Step();
            harness.Press("play");
            harness.Step();
            SceneObject* entry = harness.Find("name dialog");
            if (!entry || !entry->ActiveInHierarchy()) _exit(NoNameEntry);
            harness.Input().QueueText(language == std::string("English") ? "Aiko" : "愛子");
            harness.Step();
            if (!harness.GetWorld().GetSystem<RenderSystem>().SaveScreenshot(
                    (folder / (std::string(language) + "-name.png")).string()))
                _exit(NoPicture);
            harness.Key("Return");
            if (!StepUntil([&] { return harness.GetWorld().SceneName() == MenuTuning::MenuScene; }, 3)) _exit(NoHub);
            harness.Step(5);
            if (!harness.GetWorld().GetSystem<RenderSystem>().SaveScreenshot(
                    (folder / (std::string(language) + "-hub.png")).string()))
                _exit(NoPicture);
        }
        _exit(Reached);
    }
};

TEST_F(StartUpWindowTest, ANewPlayerReachesTheHubThroughTheStartUpInTheWindowInTwoLanguages) {
    std::string why;
    auto display = XvfbDisplay::Start(why);
    if (!display) GTEST_SKIP() << "no window run of the start-up without Xvfb: " << why;
    TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WalkInChild(display->Name(), folder.Path());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the window run ended by signal, status " << status;
    ASSERT_EQ(WEXITSTATUS(status), Reached)
        << "the window run stopped (2: no window, 3: no start menu, 4: no name entry, 5: no hub, 6: no picture)";
    for (const char* language : {"English", "Japanese"}) {
        for (const char* shot : {"-name.png", "-hub.png"}) {
            auto picture = Picture::LoadPng((folder.Path() / (std::string(language) + shot)).string());
            ASSERT_TRUE(picture) << language << shot;
            EXPECT_EQ(picture->Width(), Screen::Width);
            EXPECT_EQ(picture->Height(), Screen::Height);
        }
    }
}

} // namespace
} // namespace bg::test
