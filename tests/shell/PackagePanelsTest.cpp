// The account package's bridge holder, its panel manager and base panels, the tip and the exit panel, driven in a
// real world: a panel's lifecycle, a missing template, the dialog's scale-out, the easing's ends, and the exit
// panel that logs a player out whatever became of the upload.
#include "core/SaveGameController.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/GameModel.hpp"
#include "shell/account/PlayerDataModel.hpp"
#include "shell/kinto/AppFace.hpp"
#include "shell/kinto/Panels.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bg {
namespace {

// The last part of the path, "Counted", is the name the opened panel's object is expected to
// carry.
constexpr const char* TestPanelPath = "test/panels/Counted";
// Stays out of the template registry on purpose: SetUp registers TestPanelPath alone, so opening
// this path has to fail.
constexpr const char* MissingPanelPath = "test/panels/Missing";

// The child must be called "root", because CountedPanel::OnInit looks it up by that name and the
// scale checks read its transform.
void BuildCounted(SceneObject& root) {
    root.AddComponent<UiRect>().Place(Anchor::Center, {}, {400, 300});
    SceneObject& body = root.GetWorld().CreateObject("root", &root.GetTransform());
    body.AddComponent<UiRect>().Place(Anchor::Center, {}, {300, 200});
}

/// A panel that counts its hooks.
class CountedPanel : public UIBase_Size {
public:
    UILayer Layer() const override { return UILayer::Middle; }
    std::string UIPath() const override { return TestPanelPath; }
    // Public so that a test can tell building from showing: two opens in a row leave inits at 1
    // and shows at 2.
    int inits = 0, shows = 0, closes = 0;

protected:
    void OnInit() override {
        ++inits;
        root = Find("root");
    }
    void OnShow() override { ++shows; }
    void OnClose() override { ++closes; }
};

// Overrides no hooks, since with no template to build there is nothing for them to work on.
class MissingPanel : public UIBase {
public:
    UILayer Layer() const override { return UILayer::Top; }
    std::string UIPath() const override { return MissingPanelPath; }
};

/// A bridge that notes what reached it.
class RecordingFace final : public IAppFace {
public:
    std::vector<std::string> calls;
    // Runs the callback at once, so a flag set in it shows that the holder passed the callback
    // itself along. The check matters because calling an empty std::function throws.
    void Init(std::function<void()> cb) override {
        calls.push_back("Init");
        if (cb) cb();
    }
    void OpenUILoading() override { calls.push_back("Loading"); }
    void OpenUIMain() override { calls.push_back("Main"); }
    void OpenUIAccount(std::function<void()>) override { calls.push_back("Account"); }
    void OpenUIExit() override { calls.push_back("Exit"); }
    // Copies the text, since a string_view may not outlive the call while calls is read later.
    void OpenUITip(std::string_view msg) override { calls.push_back("Tip " + std::string(msg)); }
    void UserProtocolOnclick() override { calls.push_back("Terms"); }
    void PrivacyPolicyOnclick() override { calls.push_back("Privacy"); }
    void RefundPolicyOnclick() override { calls.push_back("Refund"); }
};

class PackagePanelsTest : public test::WorldTest {
protected:
    // Puts shared static state into a known condition before each test, so that a login left by
    // one test cannot reach the next. LeaveApp becomes a counter, which lets a test check how
    // often the player was sent out of the app.
    void SetUp() override {
        // SetUp runs once per test, but the registry is static and may already hold the template
        // from an earlier one.
        if (!Templates::Exists(TestPanelPath)) Templates::Register(TestPanelPath, BuildCounted);
        PlayerDataModel::ResetToDefaults();
        UIExit::LeaveApp = [this] { ++leaves; };
    }
    // Runs after the test body's locals are gone, so the holder has to let go of a bridge such as
    // a local RecordingFace. LeaveApp captured this fixture and is cleared before the fixture is
    // destroyed. The base comes last, after the shared state is restored.
    void TearDown() override {
        AppFace::Self().AssembleAppFace(nullptr);
        UIExit::LeaveApp = nullptr;
        PlayerDataModel::ResetToDefaults();
        test::WorldTest::TearDown();
    }
    int leaves = 0;
};

TEST_F(PackagePanelsTest, TheHolderDoesNothingUntilABridgeRegistersThenPassesEverythingOn) {
    // Empties the holder first, so the result does not depend on which bridge was registered
    // before.
    AppFace::Self().AssembleAppFace(nullptr);
    bool called = false;
    AppFace::Instance().Init([&] { called = true; });
    AppFace::Instance().OpenUITip("hello");
    AppFace::Instance().OpenUIExit();
    harness.Step();
    EXPECT_FALSE(called) << "the holder calls no callback";
    EXPECT_EQ(UIMgr::instance.Get(), nullptr) << "and opens no panel";
    EXPECT_EQ(&AppFace::Instance(), &AppFace::Self());

    RecordingFace face;
    // From here the same calls must arrive. The flag is still false at this point, so the callback
    // below is what turns it true.
    AppFace::Self().AssembleAppFace(&face);
    AppFace::Instance().Init([&] { called = true; });
    AppFace::Instance().OpenUILoading();
    AppFace::Instance().OpenUIMain();
    AppFace::Instance().OpenUIAccount({});
    AppFace::Instance().OpenUIExit();
    AppFace::Instance().OpenUITip("hi");
    AppFace::Instance().UserProtocolOnclick();
    AppFace::Instance().PrivacyPolicyOnclick();
    AppFace::Instance().RefundPolicyOnclick();
    EXPECT_TRUE(called);
    // Comparing the whole list catches a lost call, a doubled one and a changed order alike.
    EXPECT_EQ(face.calls, (std::vector<std::string>{"Init", "Loading", "Main", "Account", "Exit", "Tip hi", "Terms",
                                                    "Privacy", "Refund"}));
}

TEST_F(PackagePanelsTest, APanelIsMadeOnceShownEachOpenAndKeptThroughASceneLoad) {
    CountedPanel& panel = UIMgr::GetUI<CountedPanel>();
    EXPECT_EQ(&UIMgr::GetUI<CountedPanel>(), &panel) << "one panel per type";
    // GetUI hands out the panel object without opening it, so this close meets a panel that has no
    // view yet.
    panel.Close();
    EXPECT_EQ(panel.closes, 0) << "closing a panel never made does nothing";
    panel.Open();
    panel.Open();
    EXPECT_EQ(panel.inits, 1);
    EXPECT_EQ(panel.shows, 2);
    ASSERT_NE(panel.game(), nullptr);
    EXPECT_EQ(panel.game()->Name(), "Counted") << "named after the template path's last part";
    EXPECT_TRUE(UIMgr::Instance().HasOpenUI());

    // A Ref is kept rather than a plain pointer, so that a view destroyed by the load reads as
    // null below instead of dangling. The frame after the load gives destruction time to take
    // effect.
    Ref<SceneObject> view = panel.game();
    harness.Load(std::string(Scenes::Names().front()));
    harness.Step();
    ASSERT_NE(view.Get(), nullptr) << "the package's panels stay through scene loads";
    EXPECT_EQ(&UIMgr::GetUI<CountedPanel>(), &panel);

    UIMgr::CloseUI(panel);
    harness.Step();
    EXPECT_TRUE(view->ActiveSelf()) << "the manager's close leaves the panel as it is";
}

TEST_F(PackagePanelsTest, AMissingTemplateIsLoggedAndThePanelStaysClosed) {
    MissingPanel& panel = UIMgr::GetUI<MissingPanel>();
    panel.Open();
    // The line has to be at least a warning. Warnings are not counted by Errors(), so the test
    // needs no ExpectErrors.
    EXPECT_TRUE(harness.Logged("no template 'test/panels/Missing'", LogLevel::Warning));
    EXPECT_FALSE(panel.IsInit());
    EXPECT_FALSE(panel.IsShow());
    EXPECT_EQ(panel.game(), nullptr);
    // Closing after a failed open must be harmless too, and the manager must not count the panel
    // as open.
    panel.Close();
    EXPECT_FALSE(UIMgr::Instance().HasOpenUI());
}

TEST_F(PackagePanelsTest, ADialogHidesOnlyOnceItsScaleOutHasEnded) {
    CountedPanel& panel = UIMgr::GetUI<CountedPanel>();
    panel.Open();
    // The extra tenth of a second carries the clock past the end of the scale-in, so the exact 1
    // below also shows that the last frame does not overshoot.
    harness.StepSeconds(UIBase_Size::ShowSeconds + 0.1f);
    ASSERT_NE(panel.root.Get(), nullptr);
    EXPECT_FLOAT_EQ(panel.root->GetTransform().LocalScale().x, 1) << "the scale-in ends exactly at full size";
    // Close merely starts the scale-out. One frame later the view is still active and OnClose has
    // not run; both change once CloseSeconds has passed.
    panel.Close();
    harness.Step();
    EXPECT_TRUE(panel.game()->ActiveSelf()) << "still scaling down";
    EXPECT_EQ(panel.closes, 0);
    harness.StepSeconds(UIBase_Size::CloseSeconds + 0.1f);
    EXPECT_FALSE(panel.game()->ActiveSelf());
    EXPECT_EQ(panel.closes, 1);
    EXPECT_FALSE(panel.IsShow());
}

TEST_F(PackagePanelsTest, EasingHoldsItsTimeToItsRangeAndEndsExactly) {
    using E = UIBase_Size::EaseType;
    // The ends are checked for each curve, as OutBack passes 1 on its way and must still settle
    // there.
    for (E ease : {E::Linear, E::OutQuad, E::OutBack}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_FLOAT_EQ(UIBase_Size::GetEaseValue(0, ease), 0);
        EXPECT_FLOAT_EQ(UIBase_Size::GetEaseValue(1, ease), 1);
        EXPECT_FLOAT_EQ(UIBase_Size::GetEaseValue(2.5f, ease), 1) << "an overshooting clock stops at the end";
        EXPECT_FLOAT_EQ(UIBase_Size::GetEaseValue(-1, ease), 0);
        // NaN fails every ordered comparison, so an ordinary clamp can let it through, and it
        // would then end up in the object's scale. It has to count as finished.
        EXPECT_FLOAT_EQ(UIBase_Size::GetEaseValue(std::numeric_limits<float>::quiet_NaN(), ease), 1)
            << "a zero duration's 0/0";
    }
    EXPECT_GT(UIBase_Size::GetEaseValue(0.7f, E::OutBack), 1) << "the overshoot";

    // A zero duration sets the target at once.
    SceneObject& object = harness.GetWorld().CreateObject("scaled");
    auto& holder = object.AddComponent<UiRect>();
    // The routine needs a component to run on, and the UiRect serves as that. With a duration of
    // 0, one frame must take the scale to 0.8, with no stop at 0.2 or at an overshoot.
    holder.StartRoutine(UIBase_Size::ScaleTo(object, 0.2f, 0.8f, 0, E::OutBack));
    harness.Step();
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0.8f);
}

TEST_F(PackagePanelsTest, ATipShowsItsTextAsGivenThenGoesAndANewOneReplacesIt) {
    // Puts the game's own bridge into the holder, so the calls below reach real panels. TearDown
    // takes it out again.
    GameAppFace::Register();
    AppFace::Instance().OpenUITip("<b>server</b> says & more");
    harness.Step();
    UICommonTips& tips = UIMgr::GetUI<UICommonTips>();
    ASSERT_NE(tips.game(), nullptr);
    EXPECT_TRUE(tips.IsShow());
    EXPECT_EQ(tips.Find("panel/text")->GetComponent<UiText>()->text, "<b>server</b> says & more");
    // Leaves the first tip half of its stay. The check after the second tip comes 0.7 of a stay
    // later, 1.2 stays after the first had grown, so a timer left over from the first tip would
    // have hidden the panel by then.
    harness.StepSeconds(UICommonTips::GrowSeconds + UICommonTips::StaySeconds * 0.5f);
    AppFace::Instance().OpenUITip("second");
    harness.StepSeconds(UICommonTips::StaySeconds * 0.7f);
    EXPECT_TRUE(tips.IsShow()) << "the new tip has its own time";
    EXPECT_EQ(tips.Message(), "second");
    // By now the second tip has had its growth and 1.7 stays since it was opened, enough for it to
    // go.
    harness.StepSeconds(UICommonTips::GrowSeconds + UICommonTips::StaySeconds);
    EXPECT_FALSE(tips.IsShow());
}

TEST_F(PackagePanelsTest, TheExitPanelLogsOutEvenWhenTheUploadCannotRun) {
    // Kept credentials that did not log in (offline, or a password changed elsewhere): the upload cannot run.
    SaveGameController::LoadGame();
    PlayerDataModel::GetInstance().SetUserData("42", "token", "player@example.org", "secret pass");
    // The two queries differ: stored user data makes IsLogin true, while IsLoggedIn remains false
    // without a completed login. The test needs exactly this combination.
    ASSERT_TRUE(PlayerDataModel::GetInstance().IsLogin());
    ASSERT_FALSE(PlayerDataModel::GetInstance().IsLoggedIn());
    GameAppFace::Register();
    AppFace::Instance().OpenUIExit();
    // Gives the panel time to open before its button is pressed.
    harness.StepSeconds(0.5f);
    UIExit& exit = UIMgr::GetUI<UIExit>();
    ASSERT_TRUE(exit.IsShow());
    harness.Press("confirm");
    harness.StepSeconds(0.5f);
    // Confirming must clear the stored player and leave the app once, although no upload took
    // place.
    EXPECT_FALSE(PlayerDataModel::GetInstance().IsLogin()) << "no player is left locked out";
    EXPECT_EQ(leaves, 1);
}

TEST_F(PackagePanelsTest, RatingOpensTheStorePageOnceAndThePromptNeverAgain) {
    std::vector<std::string> opened;
    UIRateUs::OpenUrl = [&](const std::string& url) { opened.push_back(url); };
    // The flag must be clear at the start, since OpenRateUs shows nothing once it is set.
    GameModel::Instance().SetIsRateUs(false);
    KintoHelper::OpenRateUs();
    harness.StepSeconds(0.5f);
    UIRateUs& rate = UIMgr::GetUI<UIRateUs>();
    ASSERT_TRUE(rate.IsShow());
    harness.Press("rate");
    harness.StepSeconds(0.5f);
    // Comparing with a one-element list checks both the address and that it was opened a single
    // time.
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(UIRateUs::StorePrefix) + KintoHelper::Identifier}));
    EXPECT_TRUE(GameModel::Instance().IsRateUs());
    EXPECT_FALSE(rate.IsShow());
    KintoHelper::OpenRateUs();
    harness.Step();
    EXPECT_FALSE(rate.IsShow()) << "a player who rated is not asked again";
    UIRateUs::OpenUrl = nullptr;
    GameModel::Instance().SetIsRateUs(false);
}

TEST_F(PackagePanelsTest, TheExitPanelLeadsToTheDeletionWhichWantsThePassword) {
    PlayerDataModel::GetInstance().SetUserData("42", "token", "<i>player</i>@example.org", "secret pass");
    GameAppFace::Register();
    AppFace::Instance().OpenUIExit();
    harness.StepSeconds(0.5f);
    harness.Press("delete");
    harness.StepSeconds(0.5f);
    UIDelAccount& deletion = UIMgr::GetUI<UIDelAccount>();
    ASSERT_TRUE(deletion.IsShow());
    EXPECT_FALSE(UIMgr::GetUI<UIExit>().IsShow());
    EXPECT_NE(deletion.Find("root/email")->GetComponent<UiText>()->text.find("<i>player</i>@example.org"),
              std::string::npos)
        << "shown as it is";
    // Both panels have a button named "delete", and Press looks among active objects. The exit
    // panel must therefore be closed by now for this press to reach the deletion panel. No
    // password has been entered, so the press must end in the tip.
    harness.Press("delete");
    harness.Step();
    // Compared through Locale, so the check holds whatever wording the current language gives.
    EXPECT_EQ(AppFaceMgr::LastTip(), Locale::Text("delete.nopassword"));
    EXPECT_TRUE(deletion.IsShow());
    EXPECT_TRUE(PlayerDataModel::GetInstance().IsLogin()) << "nothing was deleted";
    EXPECT_EQ(leaves, 0);
}

} // namespace
} // namespace bg
