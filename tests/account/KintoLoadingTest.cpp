// The package's loading scene in front of the game: its bar fills, holds short of full while the automatic log-in
// has not answered, runs fast once the configuration and the log-in have both answered, and hands over to the main
// panel, whose user line and head button follow the log-in and whose Play enters the game's first scene. Against
// no server, a real account server and a server that never answers, all on loopback.
#include "core/GameTexts.hpp"
#include "core/SaveGameController.hpp"
#include "menus/StartScenes.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/HttpDataManager.hpp"
#include "shell/account/PlayerDataModel.hpp"
#include "shell/kinto/Panels.hpp"
#include "tests/account/AccountTestSupport.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace bg {
namespace {

constexpr const char* Email = "kept@example.org";
constexpr const char* Password = "kept password 9";

class KintoLoadingTest : public test::WorldTest {
protected:
    void SetUp() override {
        PlayerDataModel::ResetToDefaults();
        test::StartRun(folder / "settings.sqlite3");
        SaveGameController::LoadGame();
        GameAppFace::Register();
    }
    void TearDown() override {
        AppFace::Self().AssembleAppFace(nullptr);
        PlayerDataModel::ResetToDefaults();
        HttpDataManager::UrlHost.clear();
        test::WorldTest::TearDown();
    }
    UILoading& Loading() { return UIMgr::GetUI<UILoading>(); }
    UIMain& Main() { return UIMgr::GetUI<UIMain>(); }
    std::string UserLine() { return Main().Find("user")->GetComponent<UiText>()->text; }
    /// Steps frames (real time passes too, for the web requests) until `done`, at most `seconds` of game time.
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / World::HeadlessFrameSeconds); ++frame) {
            if (done()) return true;
            harness.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }

    test::TempFolder folder;
};

TEST_F(KintoLoadingTest, AGuestWithNoServerSeesTheBarFillAtItsPaceThenPlaysIntoTheGame) {
    harness.Load(KintoLoadingScene);
    harness.Step();
    ASSERT_TRUE(Loading().IsShow());
    EXPECT_TRUE(Loading().IsPass()) << "no kept log-in answers at once";
    EXPECT_FALSE(Loading().IsGetconfig()) << "no server, no configuration";
    float last = 0;
    bool rising = true;
    ASSERT_TRUE(StepUntil(
        [&] {
            rising = rising && Loading().Progress() >= last && Loading().Progress() <= 1.0f;
            last = Loading().Progress();
            return Loading().IsLoadEnd();
        },
        UILoading::DefaultLoadTime + 1));
    EXPECT_TRUE(rising) << "the bar only grows, and never past full";
    EXPECT_FALSE(Loading().IsFastMode()) << "fast only once both have answered";
    EXPECT_EQ(Loading().Find("panel/text")->GetComponent<UiText>()->text, "100%");
    ASSERT_TRUE(StepUntil([&] { return Main().IsShow(); }, 1));
    EXPECT_FALSE(Loading().IsShow());
    EXPECT_EQ(UserLine(), Locale::Text("account.guest"));
    EXPECT_EQ(Main().NextSceneName(), StartTuning::SplashScene);

    harness.Press("play");
    harness.Step();
    EXPECT_NE(harness.GetWorld().SceneName(), KintoLoadingScene);
    EXPECT_FALSE(Main().IsShow()) << "the panel goes as the game comes";
}

TEST_F(KintoLoadingTest, AKeptLogInIsMadeAutomaticallyAndTheBarRunsFastOnceTheConfigurationIsIn) {
    test::AccountServerProcess server;
    ASSERT_TRUE(AppFaceMgr::Instance().ConnectAccount(server.Url()));
    bool done = false;
    PlayerDataModel::GetInstance().UserRegister(
        Email, Password, [&] { done = true; }, [&](std::string) { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }, 60));
    const std::string id = PlayerDataModel::GetInstance().UserID();
    ASSERT_FALSE(id.empty());
    // A new run: the e-mail and password kept, no session yet.
    PlayerDataModel::GetInstance().SetUserData("", "", Email, Password);

    harness.Load(KintoLoadingScene);
    harness.Step();
    ASSERT_TRUE(StepUntil([&] { return Loading().IsFastMode(); }, 60));
    EXPECT_TRUE(Loading().IsGetconfig());
    EXPECT_TRUE(Loading().IsLogin());
    EXPECT_TRUE(PlayerDataModel::GetInstance().IsLoggedIn());
    ASSERT_TRUE(StepUntil([&] { return Main().IsShow(); }, 3));
    EXPECT_EQ(UserLine(), GameTexts::Filled("account.user", {id}));
    harness.Press("head");
    harness.Step();
    EXPECT_TRUE(UIMgr::GetUI<UIExit>().IsShow()) << "a logged-in player's head button offers the exit";
}

TEST_F(KintoLoadingTest, TheBarHoldsShortOfFullWhileTheLogInHasNotAnswered) {
    test::ScriptedServer silent({});
    ASSERT_TRUE(AppFaceMgr::Instance().ConnectAccount(silent.Url()));
    PlayerDataModel::GetInstance().SetUserData("", "", Email, Password);
    harness.Load(KintoLoadingScene);
    harness.Step();
    harness.StepSeconds(UILoading::DefaultLoadTime * 1.5f);
    EXPECT_FALSE(Loading().IsPass());
    EXPECT_FLOAT_EQ(Loading().Progress(), UILoading::Cap);
    EXPECT_FALSE(Loading().IsLoadEnd());
    EXPECT_FALSE(Main().IsShow());
}

} // namespace
} // namespace bg
