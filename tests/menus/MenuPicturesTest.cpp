// The menus' pictures for the README: written only when BLADEGUARD_MENU_PICTURES names a folder (see README).
#include "tests/menus/MenuWorld.hpp"

#include "menus/StartScenes.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/render/RenderSystem.hpp"

#include <cstdlib>
#include <string>

namespace bg::test {
namespace {

using G = GameManager;

// Brings the menus into chosen states, through globals and button presses, and saves a screenshot
// of each as a PNG. Both tests skip themselves unless the environment variable names a folder, so
// an ordinary run writes nothing.
class MenuPicturesTest : public MenuTest {
protected:
    // A picture that cannot be saved is reported by its name, and the test goes on to the next
    // one.
    void Shoot(const std::string& folder, const std::string& name) {
        EXPECT_TRUE(harness.GetWorld().GetSystem<RenderSystem>().SaveScreenshot(folder + "/" + name + ".png")) << name;
    }
};

TEST_F(MenuPicturesTest, HubStageSelectionMissionsAndWinDialog) {
    const char* folder = std::getenv("BLADEGUARD_MENU_PICTURES");
    // Unset and empty are treated alike. The skip returns from the test, so folder is a usable
    // string below.
    if (!folder || !*folder) GTEST_SKIP() << "set BLADEGUARD_MENU_PICTURES to a folder to write the pictures";
    G::key_stage = 13;
    G::levelPlayer = 12;
    G::totalCoin = 4820;
    G::totalGem = 65;
    G::totalMedal = 3;
    G::totalPoint = 2;
    G::progressMission[MissionSlot::Kills] = 260;
    G::progressMissionDaily[MissionSlot::Kills] = 40;
    // The same day as the fixture's clock. On any other day of that year the hub would reset the
    // dailies as it opens, and the 40 kills set above would be gone from the picture.
    G::saveYear = 2026;
    G::saveDay = 100;
    OpenHub();
    harness.StepSeconds(0.5f);
    Shoot(folder, "menu-hub");
    harness.Press("map 2");
    Settle();
    Shoot(folder, "menu-stages");
    harness.Press("stage window/close");
    Settle();
    harness.Press("missions");
    Settle();
    Shoot(folder, "menu-missions");
    harness.Press("missions/close");
    Settle();
    harness.Press("map 2");
    Settle();
    harness.Press("stage 14");
    harness.Step();
    UIGamePlayController::Current()->Win();
    // The dialog does not have to be there at once after Win(), so up to five seconds are stepped
    // for it, then three more frames before the picture.
    ASSERT_TRUE(StepUntil([&] { return Find<SystemWinController>() != nullptr; }, 5));
    harness.Step(3);
    Shoot(folder, "menu-win");
}

TEST_F(MenuPicturesTest, SplashLoadingStartMenuAndNameEntryInThreeLanguages) {
    const char* folder = std::getenv("BLADEGUARD_MENU_PICTURES");
    if (!folder || !*folder) GTEST_SKIP() << "set BLADEGUARD_MENU_PICTURES to a folder to write the pictures";
    struct Shown {
        const char* language;
        const char* suffix;
        const char* name;
    };
    for (const Shown& shown :
         {Shown{"English", "-en", "Aiko"}, Shown{"Russian", "-ru", "Алёна"}, Shown{"Japanese", "-ja", "愛子"}}) {
        const char* language = shown.language;
        const std::string suffix = shown.suffix;
        Locale::SetLanguage(language);
        harness.Load(std::string(StartTuning::SplashScene));
        Shoot(folder, "start-splash" + suffix);
        harness.Step();
        // Stops at 60 per cent of the loading time, to picture the bar partway.
        harness.StepSeconds(StartTuning::LoadingStepSeconds * StartTuning::LoadingStepCount * 0.6f);
        Shoot(folder, "start-loading" + suffix);
        ASSERT_TRUE(StepUntil([&] { return harness.GetWorld().SceneName() == StartTuning::StartMenuScene; }, 3));
        harness.Step();
        Shoot(folder, "start-menu" + suffix);
        harness.Press("play");
        harness.Step();
        // Queued text reaches the name field during the step that follows, so the picture has to
        // wait for it.
        harness.Input().QueueText(shown.name);
        harness.Step();
        Shoot(folder, "start-name" + suffix);
    }
    // MenuTest's TearDown leaves the language alone, so it is put back here for the tests that
    // follow.
    Locale::SetLanguage(DefaultLanguage);
}

} // namespace
} // namespace bg::test
