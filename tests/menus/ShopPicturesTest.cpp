#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "platform/render/Picture.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Window.hpp"
#include "tests/support/WorldHarness.hpp"
#include "tests/support/XvfbDisplay.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace bg {
namespace {

using G = GameManager;

/// Where the pictures go: BLADEGUARD_SHOP_PICTURES names a folder to keep them in (the docs' pictures are made
/// so); otherwise a temporary folder, emptied after the test.
std::filesystem::path PictureFolder(bool& keep) {
    if (const char* folder = std::getenv("BLADEGUARD_SHOP_PICTURES")) {
        keep = true;
        return folder;
    }
    keep = false;
    return std::filesystem::temp_directory_path() / ("bladeguard-shop-" + std::to_string(getpid()));
}

struct Shot {
    const char* file;
    const char* scene;
    std::function<void(test::WorldHarness&)> act;
};

/// A player some way into the game: items, talents and a sign bought.
void Arrange() {
    SaveGameController::LoadGame();
    G::levelPlayer = 12;
    G::totalCoin = 48'250;
    G::totalGem = 340;
    G::totalMedal = 12;
    G::totalPoint = 9;
    G::levelWeapon[0] = 6;
    G::levelWeapon[2] = 4;
    G::levelGun[1] = 3;
    G::levelSkin[0] = 2;
    G::levelTalentDef[0] = 3;
    G::levelTalentDef[1] = 1;
    G::levelTalentDef[2] = 2;
    G::levelZodiac[0] = 4;
    G::levelZodiac[2] = 1;
    G::idZodiac = 2;
    G::levelPet[1] = 1;
    G::idPet = 1;
}

const Shot Shots[] = {
    {"shop.png", "shop", [](test::WorldHarness& h) { h.Step(30); }},
    {"shop-upgrade.png", "shop",
     [](test::WorldHarness& h) {
         h.Press("weapon upgrade 2");
         h.Step(30);
     }},
    {"talents.png", "talents",
     [](test::WorldHarness& h) {
         h.Press("talent tab 2");
         h.Step(10);
     }},
    {"talent-dialog.png", "talents",
     [](test::WorldHarness& h) {
         h.Press("talent tab 2");
         h.Step(5);
         h.Press("talent 2 2");
         h.Step(10);
     }},
    {"zodiac.png", "talents",
     [](test::WorldHarness& h) {
         h.Press("talent tab 3");
         h.Step(10);
     }},
};

/// Opens the window on the display, plays each shot and saves it. Runs in a child that ends without the leak
/// check: the X11 libraries under SDL keep memory for the life of a process.
[[noreturn]] void PicturesInChild(test::WorldHarness& harness, const std::string& display,
                                  const std::filesystem::path& folder) {
    setenv("DISPLAY", display.c_str(), 1);
    std::string why;
    auto window = Window::Open("bladeguard shop", why);
    if (!window) _exit(2);
    for (const Shot& shot : Shots) {
        Arrange();
        harness.Load(shot.scene);
        harness.Step();
        shot.act(harness);
        if (!harness.GetWorld().GetSystem<RenderSystem>().SaveScreenshot((folder / shot.file).string())) _exit(3);
    }
    _exit(0);
}

using ShopPicturesTest = test::WorldTest;

TEST_F(ShopPicturesTest, TheShopTheUpgradeDialogTheTalentTreeAndTheZodiacPageAreDrawnInTheWindow) {
    std::string why;
    auto display = test::XvfbDisplay::Start(why);
    if (!display) GTEST_SKIP() << "no pictures under Xvfb: " << why;
    bool keep = false;
    const std::filesystem::path folder = PictureFolder(keep);
    std::filesystem::create_directories(folder);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PicturesInChild(harness, display->Name(), folder);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the window run failed (2: no window, 3: no picture), status " << status;

    for (const Shot& shot : Shots) {
        auto picture = Picture::LoadPng((folder / shot.file).string());
        ASSERT_TRUE(picture) << shot.file;
        EXPECT_EQ(picture->Width(), Screen::Width);
        EXPECT_EQ(picture->Height(), Screen::Height);
    }
    // The dialog darkens what lies behind it: the same card is darker under it.
    auto shop = Picture::LoadPng((folder / "shop.png").string());
    auto dialog = Picture::LoadPng((folder / "shop-upgrade.png").string());
    ASSERT_TRUE(shop && dialog);
    const Color open = shop->At(1200, 60);
    const Color shaded = dialog->At(1200, 60);
    EXPECT_LT(shaded.r + shaded.g + shaded.b, open.r + open.g + open.b);
    if (!keep) std::filesystem::remove_all(folder);
}

} // namespace
} // namespace bg
