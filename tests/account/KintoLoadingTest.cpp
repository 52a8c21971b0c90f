// The package's loading scene in front of the game: its bar fills, holds short of full while the automatic log-in
// has not answered, runs fast once the configuration and the log-in have both answered, and hands over to the main
// panel, whose user line and head button follow the log-in and whose Play enters the game's first scene (through
// the account panel when guests may not play). Against no server, a real account server and a server that never
// answers, all on loopback.
#include "core/GameTexts.hpp"
#include "core/SaveGameController.hpp"
#include "menus/StartScenes.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/GameModel.hpp"
#include "shell/account/HttpDataManager.hpp"
#include "shell/account/PlayerDataModel.hpp"
#include "shell/kinto/Panels.hpp"
#include "tests/account/AccountTestSupport.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace bg {
namespace {

// Used both to register and as the kept or typed log-in, so the two match on the server. Both also
// pass the account panel's checks, which lets a test spoil one at a time.
constexpr const char* Email = "kept@example.org";
constexpr const char* Password = "kept password 9";

/// Hears the game model's events while it lives.
class GameModelView final : public BaseModelEvent {
public:
    // The callback is stored before registering, so an event can be passed on from the first
    // moment. The model is given this object's address, which is why the class cannot be copied
    // and unregisters in its destructor.
    explicit GameModelView(std::function<void(int)> heard) : heard_(std::move(heard)) {
        GameModel::Instance().RegisterDataUpdate(this);
    }
    ~GameModelView() { GameModel::Instance().UnRegisterDataUpdate(this); }
    GameModelView(const GameModelView&) = delete;
    GameModelView& operator=(const GameModelView&) = delete;
    // Both forms of the event lead to the same callback, so a test hears the code whether or not
    // values come with it.
    void UpdateData(int code) override { heard_(code); }
    void UpdateData(int code, const std::vector<std::string>& /*value*/) override { heard_(code); }

private:
    std::function<void(int)> heard_;
};

// The player data, the app face, the server address and the guest switch are shared by the whole
// process, so the fixture sets up a known state before a test and puts it back afterwards. Panels
// are fetched from UIMgr on each call and not kept as members.
class KintoLoadingTest : public test::WorldTest {
protected:
    // The player data is reset first, so nothing from an earlier test is in place when the run
    // starts on an empty settings file and the game is loaded from it.
    void SetUp() override {
        PlayerDataModel::ResetToDefaults();
        test::StartRun(folder / "settings.sqlite3");
        SaveGameController::LoadGame();
        GameAppFace::Register();
    }
    // Undoes what tests change in shared state, for example the guest switch that the last test
    // turns off. The base class tears down its world last.
    void TearDown() override {
        AppFace::Self().AssembleAppFace(nullptr);
        PlayerDataModel::ResetToDefaults();
        HttpDataManager::UrlHost.clear();
        Kinto_Loading::IsTourist = true;
        test::WorldTest::TearDown();
    }
    UILoading& Loading() { return UIMgr::GetUI<UILoading>(); }
    UIMain& Main() { return UIMgr::GetUI<UIMain>(); }
    std::string UserLine() { return Main().Find("user")->GetComponent<UiText>()->text; }
    /// Steps frames (real time passes too, for the web requests) until `done`, at most `seconds` of game time.
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        // The time limit becomes a number of frames, so it does not depend on the machine's speed.
        // The sleep gives web requests real time: at 60 frames a second, a limit of 60 would mean
        // 3600 frames and at least 1.8 s of waiting.
        for (int frame = 0; frame < static_cast<int>(seconds / World::HeadlessFrameSeconds); ++frame) {
            if (done()) return true;
            harness.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Asks once more, because the last step may have been the one that fulfilled the
        // condition.
        return done();
    }

    test::TempFolder folder;
};

TEST_F(KintoLoadingTest, AGuestWithNoServerSeesTheBarFillAtItsPaceThenPlaysIntoTheGame) {
    harness.Load(KintoLoadingScene);
    harness.Step();
    ASSERT_TRUE(Loading().IsShow());
    EXPECT_TRUE(Loading().IsPass()) << "no kept log-in answers at once";
    // Passing the log-in and having the configuration are separate states: here the first is
    // settled and the second never arrives, yet the bar must still fill.
    EXPECT_FALSE(Loading().IsGetconfig()) << "no server, no configuration";
    float last = 0;
    bool rising = true;
    // The condition also samples the bar before every frame, so a single step backwards or above 1
    // is remembered in rising even if later frames look right.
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
    // The main panel follows the full bar shortly after, not in the same frame, hence a second
    // wait.
    ASSERT_TRUE(StepUntil([&] { return Main().IsShow(); }, 1));
    EXPECT_FALSE(Loading().IsShow());
    EXPECT_EQ(UserLine(), Locale::Text("account.guest"));
    EXPECT_EQ(Main().NextSceneName(), StartTuning::SplashScene);

    harness.Press("play");
    // The effect of the press is looked for after a frame has run.
    harness.Step();
    EXPECT_NE(harness.GetWorld().SceneName(), KintoLoadingScene);
    EXPECT_FALSE(Main().IsShow()) << "the panel goes as the game comes";
}

TEST_F(KintoLoadingTest, AKeptLogInIsMadeAutomaticallyAndTheBarRunsFastOnceTheConfigurationIsIn) {
    test::AccountServerProcess server;
    ASSERT_TRUE(AppFaceMgr::Instance().ConnectAccount(server.Url()));
    bool done = false;
    // Registers first so that the server knows the account. Both callbacks set done: a refusal
    // then ends the wait at once and is caught by the empty id below instead of by the time limit.
    PlayerDataModel::GetInstance().UserRegister(
        Email, Password, [&] { done = true; }, [&](std::string) { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }, 60));
    // Copied now, because the next SetUserData empties the id; the user line is compared with it
    // after the automatic log-in.
    const std::string id = PlayerDataModel::GetInstance().UserID();
    ASSERT_FALSE(id.empty());
    // A new run: the e-mail and password kept, no session yet.
    PlayerDataModel::GetInstance().SetUserData("", "", Email, Password);

    harness.Load(KintoLoadingScene);
    harness.Step();
    // Fast mode needs the configuration and the log-in together, so waiting for it covers both;
    // the lines below then check each on its own.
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
    // With an empty script each connection is accepted and then left without an answer, so the
    // log-in stays pending instead of failing, which would count as an answer.
    test::ScriptedServer silent({});
    ASSERT_TRUE(AppFaceMgr::Instance().ConnectAccount(silent.Url()));
    PlayerDataModel::GetInstance().SetUserData("", "", Email, Password);
    harness.Load(KintoLoadingScene);
    harness.Step();
    // Half as long again as the bar needs, so it would be full by now if nothing held it.
    harness.StepSeconds(UILoading::DefaultLoadTime * 1.5f);
    EXPECT_FALSE(Loading().IsPass());
    // Compared with the exact cap: the bar must have reached its holding point and stopped there,
    // not just be slow.
    EXPECT_FLOAT_EQ(Loading().Progress(), UILoading::Cap);
    EXPECT_FALSE(Loading().IsLoadEnd());
    EXPECT_FALSE(Main().IsShow());
}

TEST_F(KintoLoadingTest, TheStartMenusUserLineAndHeadButtonFollowTheLogIn) {
    harness.Load(std::string(StartTuning::StartMenuScene));
    harness.Step();
    EXPECT_EQ(harness.Get("user line").GetComponent<UiText>()->text, Locale::Text("account.guest"));
    harness.Press("head");
    harness.Step();
    EXPECT_TRUE(UIMgr::GetUI<UIAccount>().IsShow()) << "a guest's head button offers the account";
    EXPECT_FALSE(UIMgr::GetUI<UIExit>().IsShow());
    UIMgr::GetUI<UIAccount>().Close();
    // Gives the closing panel time to finish its animation before another panel is opened.
    harness.StepSeconds(0.5f);
    // This reference is used again after the scene is loaded a second time, so the test relies on
    // the panel outliving a scene change.
    UIUserHeadInfo& info = UIMgr::GetUI<UIUserHeadInfo>();
    info.Open();
    EXPECT_EQ(info.Find("info user")->GetComponent<UiText>()->text, Locale::Text("account.guest"));
    info.Close();

    // No server is connected here, so a session is put in place directly; a user id and a token
    // are enough to count as logged in.
    PlayerDataModel::GetInstance().SetUserData("7", "token", Email, Password);
    // Loaded anew so that the menu is built with the session present. Its user line is looked up
    // again, as the earlier object belonged to the previous scene.
    harness.Load(std::string(StartTuning::StartMenuScene));
    harness.Step();
    EXPECT_EQ(harness.Get("user line").GetComponent<UiText>()->text, GameTexts::Filled("account.user", {"7"}));
    info.Open();
    EXPECT_EQ(info.Find("info user")->GetComponent<UiText>()->text, GameTexts::Filled("account.user", {"7"}))
        << "the panel's line is refreshed as it shows";
    info.Close();
    harness.Press("head");
    harness.Step();
    EXPECT_TRUE(UIMgr::GetUI<UIExit>().IsShow()) << "a logged-in player's offers the exit";
}

TEST_F(KintoLoadingTest, WithoutGuestsPlayAsksForTheAccountWhichSendsOnlyAnAgreedWellFormedEntry) {
    test::AccountServerProcess server;
    ASSERT_TRUE(AppFaceMgr::Instance().ConnectAccount(server.Url()));
    bool done = false;
    PlayerDataModel::GetInstance().UserRegister(
        Email, Password, [&] { done = true; }, [&](std::string) { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }, 60));
    // The account stays on the server while the session ends, so the log-in below has to be typed
    // in.
    PlayerDataModel::GetInstance().LogOutUserData();

    harness.Load(KintoLoadingScene);
    harness.Step();
    // Set while the bar is still filling, well before Play is pressed. TearDown turns it on again
    // for the other tests.
    Kinto_Loading::IsTourist = false;
    ASSERT_TRUE(StepUntil([&] { return Main().IsShow(); }, UILoading::DefaultLoadTime + 2));
    harness.Press("play");
    harness.Step();
    UIAccount& account = UIMgr::GetUI<UIAccount>();
    ASSERT_TRUE(account.IsShow()) << "no guests: the account comes first";
    EXPECT_EQ(harness.GetWorld().SceneName(), KintoLoadingScene);
    // Declared before the view, whose callback holds a reference to it: locals are destroyed in
    // reverse, so the view unregisters while the counter still exists.
    int logIns = 0;
    GameModelView view([&](int code) { logIns += code == static_cast<int>(GameModelEventType::LogSuccess); });
    auto* email = account.Find("root/email")->GetComponent<InputField>();
    auto* password = account.Find("root/password")->GetComponent<InputField>();
    auto* agree = account.Find("root/agree")->GetComponent<Toggle>();
    struct Case {
        const char* what;
        bool agreed;
        const char* email;
        const char* password;
        const char* tip;
    };
    // Each row spoils one thing and leaves the rest valid, so the tip shown names that fault: an
    // unticked agreement, an empty address, one without an @, and a password of five characters.
    const Case refused[] = {
        {"the agreement off", false, Email, Password, "account.agree"},
        {"no e-mail", true, "", Password, "login.empty"},
        {"no e-mail form", true, "kept.example.org", Password, "login.bademail"},
        {"a short password", true, Email, "five5", "login.shortpassword"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        // All three inputs are set in every round, since otherwise the values of the row before
        // would remain in the panel.
        agree->SetIsOn(c.agreed);
        email->text = c.email;
        password->text = c.password;
        harness.Press("confirm");
        // Checked right after the press with no frame in between: the refusal is made in the panel
        // itself, before any request.
        EXPECT_FALSE(account.IsLoggingIn()) << "nothing is sent";
        EXPECT_EQ(UIMgr::GetUI<UICommonTips>().Message(), Locale::Text(c.tip));
    }
    agree->SetIsOn(true);
    email->text = Email;
    password->text = Password;
    // Sends by keyboard where the refused rows used the confirm button, so both ways in are
    // covered.
    harness.Key("Return");
    EXPECT_TRUE(account.IsLoggingIn());
    EXPECT_TRUE(password->text.empty()) << "the password leaves the screen once sent";
    ASSERT_TRUE(StepUntil([&] { return account.IsLogAccountSuccess(); }, 60));
    harness.Step();
    // Exactly one event: the refused attempts raised none, and the successful one must not
    // announce itself twice.
    EXPECT_EQ(logIns, 1) << "the game is told once to reload its state";
    EXPECT_TRUE(PlayerDataModel::GetInstance().IsLoggedIn());
    EXPECT_NE(harness.GetWorld().SceneName(), KintoLoadingScene) << "the log-in goes on into the game";
    // The panel stays visible for its closing animation after the success, so it is checked only
    // after half a second of game time.
    harness.StepSeconds(0.5f);
    EXPECT_FALSE(account.IsShow()) << "closed once its scale-out ends";
}

} // namespace
} // namespace bg
