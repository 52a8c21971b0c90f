// The hub as a player goes through it: the maps, a stage and its win, the next stage, home again; the scene
// changes that leave nothing of the scene before; the modes' gates; the panels and the settings.
#include "tests/menus/MenuWorld.hpp"

#include "core/SaveGameController.hpp"
#include "menus/Notice.hpp"
#include "menus/StageSelection.hpp"
#include "menus/SystemDefenseController.hpp"
#include "menus/SystemGiftController.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiText.hpp"

#include <chrono>
#include <cstdlib>

namespace bg::test {
namespace {

using G = GameManager;
using namespace MenuTuning;

class HubFlowTest : public MenuTest {
protected:
    // Null while no stage is running, so the tests also use it to tell a stage from the hub.
    UIGamePlayController* Director() { return UIGamePlayController::Current(); }
    /// Wins the running stage and waits for its dialog.
    SystemWinController& WinStage() {
        Director()->Win();
        // The dialog doesn't open inside Win, so frames are stepped until it exists; one more
        // frame follows before a test presses its buttons.
        EXPECT_TRUE(StepUntil([&] { return Find<SystemWinController>() != nullptr; }, 5));
        harness.Step();
        return *Find<SystemWinController>();
    }
    std::string Text(const std::string& name) { return harness.Get(name).GetComponent<UiText>()->text; }
};

TEST_F(HubFlowTest, FromTheHubToAStageItsWinTheNextStageAndHomeAgain) {
    OpenHub();
    EXPECT_EQ(Text("map 1/progress"), "0/10");
    EXPECT_FALSE(harness.Get("map 2").GetComponent<Button>()->Interactable()) << "the second map is locked";
    harness.Press("map 1");
    Settle();
    EXPECT_TRUE(harness.Get("stage 1").GetComponent<Button>()->Interactable());
    EXPECT_FALSE(harness.Get("stage 2").GetComponent<Button>()->Interactable()) << "not reached yet";
    harness.Press("stage 1");
    harness.Step();
    ASSERT_NE(Director(), nullptr);
    // Stages count from 0 inside and from 1 on the buttons, so "stage 1" runs stage 0.
    EXPECT_EQ(Director()->crrStage, 0);
    EXPECT_EQ(SelectMapController::Current(), nullptr) << "the hub went with its scene";

    // Taken before the win, because the win pays twice over: the stage's gem drop and the dialog's
    // bonus both have to appear in the total.
    const int gemsBefore = G::totalGem;
    SystemWinController& win = WinStage();
    EXPECT_EQ(win.GemBonusPaid(), SystemWinController::GemBonus(0, true));
    EXPECT_EQ(G::totalGem, gemsBefore + G::gemDrop + win.GemBonusPaid());
    // Holds the number of cleared stages, which is also the index of the furthest open one: 1
    // after the first win and 2 after the second, which opens "stage 3".
    EXPECT_EQ(G::key_stage, 1);
    harness.Press("next");
    harness.Step();
    ASSERT_NE(Director(), nullptr);
    EXPECT_EQ(Director()->crrStage, 1);

    WinStage();
    harness.Press("home");
    harness.Step();
    ASSERT_NE(SelectMapController::Current(), nullptr);
    EXPECT_EQ(Director(), nullptr);
    EXPECT_EQ(Text("map 1/progress"), "2/10") << "the map counts both cleared stages";
    harness.Press("map 1");
    Settle();
    EXPECT_TRUE(harness.Get("stage 3").GetComponent<Button>()->Interactable());
}

TEST_F(HubFlowTest, SceneChangesLeaveNoObjectOfTheSceneBefore) {
    OpenHub();
    World& world = harness.GetWorld();
    // The count for a fresh hub, against which both returns from a stage are measured.
    const std::size_t hubObjects = world.ObjectCount();
    // A Ref turns false once its object is destroyed, so it can still be tested after the scene
    // change, when a plain pointer would dangle.
    Ref<SelectMapController> hub = Hub();
    Ref<SceneObject> map = harness.Get("map 1");
    harness.Press("map 1");
    Settle();
    Ref<SceneObject> window = harness.Get("stage window");
    harness.Press("stage 1");
    harness.Step();
    EXPECT_FALSE(hub) << "the hub";
    EXPECT_FALSE(map) << "its buttons";
    EXPECT_FALSE(window) << "and its dialogs";
    Ref<UIGamePlayController> director = Director();
    ASSERT_TRUE(director);
    Ref<SceneObject> hero = director->Player.Get();
    WinStage();
    harness.Press("home");
    harness.Step();
    EXPECT_FALSE(director);
    EXPECT_FALSE(hero);
    // The list of enemies is static and does not go with the scene by itself, so it has to be
    // empty again.
    EXPECT_EQ(G::AllEnemy.Count(), 0);
    // The sound manager the level made stays for the whole run, as it is meant to; nothing else is new.
    EXPECT_EQ(world.ObjectCount(), hubObjects + 1) << "the hub again, and nothing of the level";
    EXPECT_NE(world.Find("AudioController"), nullptr);
    // A second round trip leaves the same world.
    harness.Press("map 1");
    Settle();
    harness.Press("stage 2");
    harness.Step();
    WinStage();
    harness.Press("home");
    harness.Step();
    // Still one more than at the start: the second stage found the sound manager there and made no
    // other.
    EXPECT_EQ(world.ObjectCount(), hubObjects + 1);
}

TEST_F(HubFlowTest, MapsOpenWithTheFurthestStageAndAClearedMapShowsItsBoss) {
    // Exactly one map's worth of cleared stages: the first map is complete, the second opens with
    // only its first stage, and the third stays locked.
    G::key_stage = StagesPerMap;
    G::levelPlayer = 1;
    OpenHub();
    EXPECT_EQ(Text("map 1/progress"), Locale::Text(ClearedWord));
    EXPECT_TRUE(harness.Find("boss 1"));
    EXPECT_EQ(Text("map 2/progress"), "0/10");
    EXPECT_FALSE(harness.Find("boss 2"));
    EXPECT_FALSE(harness.Get("map 3").GetComponent<Button>()->Interactable());
    harness.Press("map 2");
    Settle();
    // Stage 11 has index 10, which equals the stages cleared; stage 12, at index 11, is one too
    // far.
    EXPECT_TRUE(harness.Get("stage 11").GetComponent<Button>()->Interactable());
    EXPECT_FALSE(harness.Get("stage 12").GetComponent<Button>()->Interactable());
    // The second row starts at the first column.
    EXPECT_EQ(harness.Get("stage 16").GetTransform().LocalPosition().x,
              harness.Get("stage 11").GetTransform().LocalPosition().x);
    // The second press comes before the window has settled, so closing it twice has to be
    // harmless; the error count at the end covers this too.
    harness.Press("stage window/close");
    harness.Press("stage window/close");
    Settle();
    EXPECT_FALSE(harness.Find("stage window"));
    harness.Press("boss 1");
    harness.Step();
    ASSERT_NE(Director(), nullptr);
    EXPECT_EQ(Director()->crrStage, FirstBossStage);
    ExpectErrors(0);
}

TEST_F(HubFlowTest, TheModeGatesOpenAtTheirLevels) {
    struct Case {
        const char* button;
        int level;
        bool opens;
    };
    // Each gate is tried one level below its limit and right at it: the level has to be reached,
    // not passed.
    for (const Case& c : {Case{"endless", EndlessUnlockLevel - 1, false}, Case{"endless", EndlessUnlockLevel, true},
                          Case{"defence", DefenseUnlockLevel - 1, false}, Case{"defence", DefenseUnlockLevel, true}}) {
        SCOPED_TRACE(std::string(c.button) + " at level " + std::to_string(c.level));
        G::levelPlayer = c.level;
        // Opened anew after the level is set, so no notice or board from the case before is left
        // to be found.
        OpenHub();
        harness.Press(c.button);
        harness.Step();
        const bool notice = Find<Notice>() != nullptr;
        EXPECT_EQ(notice, !c.opens);
        if (std::string(c.button) == "endless") {
            // Endless mode leaves the hub for a running stage, while the defence button opens a
            // board inside the hub; each is looked for in its own way.
            EXPECT_EQ(Director() != nullptr, c.opens);
            if (c.opens) {
                EXPECT_EQ(G::stage, EndlessStage);
            }
        } else {
            EXPECT_EQ(Find<SystemDefenseController>() != nullptr, c.opens);
        }
    }
}

TEST_F(HubFlowTest, TheDefenceBoardOpensTheStagesReachedAndPlaysOne) {
    G::levelPlayer = DefenseUnlockLevel;
    // One defence wave cleared opens the second stage, whose index is 1, and that index is what
    // playing it stores at the end.
    G::key_waveDefense = 1;
    // Set as if the player came back from the arena, so the hub has something to clear.
    G::isArena = true;
    OpenHub();
    EXPECT_FALSE(G::isArena) << "the hub clears the modes";
    harness.Press("defence");
    Settle();
    EXPECT_TRUE(harness.Get("defence stage 2").GetComponent<Button>()->Interactable());
    EXPECT_FALSE(harness.Get("defence stage 3").GetComponent<Button>()->Interactable());
    harness.Press("defence/tab online");
    harness.Step();
    EXPECT_NE(Find<Notice>(), nullptr) << "online play is closed without a configuration";
    // The refused tab leaves the offline board up, so its stages can still be played once the
    // notice is closed.
    EXPECT_TRUE(harness.Find("defence/offline"));
    harness.Press("notice ok");
    harness.Press("defence stage 2");
    harness.Step();
    EXPECT_TRUE(G::isDefense);
    EXPECT_EQ(G::stageDefense, 1);
}

TEST_F(HubFlowTest, TheSettingsFanFoldsAndTheTogglesSwitchAndPersist) {
    OpenHub();
    harness.Press("settings");
    Settle();
    EXPECT_EQ(Hub().count, 1);
    harness.Press("sound");
    EXPECT_EQ(G::key_sound, 0);
    EXPECT_EQ(Text("sound/label"), "Sound off");
    harness.Press("settings");
    Settle();
    EXPECT_FALSE(harness.Find("sound")) << "folded away";
    // The shop is a screen of its own, and its way back goes home.
    harness.Press("shop");
    Settle();
    EXPECT_TRUE(harness.Find("shop/title"));
    harness.Press("back");
    Settle();
    EXPECT_TRUE(harness.Find("shop"));
    EXPECT_FALSE(harness.Find("shop/title"));
    // The back button saved the game: a new run reads the sound off.
    G::key_sound = 1;
    SaveGameController::LoadGame();
    EXPECT_EQ(G::key_sound, 0);
}

TEST_F(HubFlowTest, TheGiftShowsADrawnKindAndPaysNothing) {
    struct Case {
        int draw;
        int kind;
    };
    // Draws below GiftBandA give coins, from there to below GiftBandB potions, and from GiftBandB
    // on gems; both sides of each edge are tried.
    for (const Case& c : {Case{0, GiftKindCoin}, Case{GiftBandA - 1, GiftKindCoin}, Case{GiftBandA, GiftKindHP},
                          Case{GiftBandB - 1, GiftKindHP}, Case{GiftBandB, GiftKindGem}}) {
        // The hook is static and holds a reference to the loop's case, so it is renewed for each
        // case and cleared after the loop, when the cases are gone.
        SystemGiftController::draw = [&] { return c.draw; };
        OpenHub();
        const int coins = G::totalCoin;
        const int gems = G::totalGem;
        const int potions = G::totalHP;
        harness.Press("gift");
        Settle();
        EXPECT_EQ(G::BonusGift, c.kind) << c.draw;
        harness.Press("gift/watch");
        harness.Press("gift/close");
        harness.Press("gift/close");
        Settle();
        EXPECT_FALSE(harness.Find("gift dialog"));
        // Neither the watch button nor closing twice may change a purse, whichever kind was drawn.
        EXPECT_EQ(G::totalCoin, coins);
        EXPECT_EQ(G::totalGem, gems);
        EXPECT_EQ(G::totalHP, potions);
    }
    SystemGiftController::draw = nullptr;
    // The coin gift grows with the stage: 200 at stage 0 and 2000 from the index CoinGiftStage3.
    EXPECT_EQ(SystemGiftController::Label(GiftKindCoin, 0), "+200 coins");
    EXPECT_EQ(SystemGiftController::Label(GiftKindCoin, CoinGiftStage3), "+2000 coins");
}

TEST_F(HubFlowTest, TheOnlineDefenceTabAsksForANameThenOpensTheLobby) {
    G::levelPlayer = OnlineMinLevel;
    OpenHub();
    // Once the hub's own fetch has failed (nothing listens where it asks), the test plays the configuration's part.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The status reads "..." until the fetch ends. Without this wait, a fetch failing later could
    // undo the open flag and the version set below; the deadline keeps a stuck one from hanging
    // the test.
    while (Hub().txtArena->text == "..." && std::chrono::steady_clock::now() < deadline)
        harness.Step();
    SelectMapController::isOpenArena = true;
    // The online tab wants the configured version to be the game's own.
    SelectMapController::versionName = std::string(AppVersion);
    G::userName.clear();
    harness.Press("defence");
    Settle();
    harness.Press("defence/tab online");
    EXPECT_TRUE(harness.Find("defence/enter name")) << "no name: the name panel, and the tab stays";
    EXPECT_TRUE(harness.Find("defence/offline"));
    // Queued text is taken in by a frame, so the step has to come before the OK button is pressed.
    harness.Input().QueueText("Ana");
    harness.Step();
    harness.Press("defence/enter name ok");
    harness.Step();
    EXPECT_EQ(G::userName, "Ana") << "the name as typed";
    EXPECT_FALSE(harness.Find("defence/enter name")) << "a good name closes the panel";
    // Giving a name only closes the panel; the tab has to be pressed again to open the lobby.
    harness.Press("defence/tab online");
    EXPECT_TRUE(harness.Find("defence/online"));
    EXPECT_FALSE(harness.Find("defence/offline"));
    EXPECT_EQ(Find<Notice>(), nullptr);
}

TEST_F(HubFlowTest, ANoticeIsInTheDevicesLanguageWhenItIsTheNoticeLanguage) {
    const char* before = std::getenv("LANG");
    // Copied at once, since the pointer from getenv may no longer hold the old text after setenv.
    // Later the pointer only tells whether the variable was set at all, so an unset one is unset
    // again and not left empty.
    const std::string saved = before ? before : "";
    // LC_ALL and LC_MESSAGES outrank LANG, so they are removed for LANG to decide the language.
    for (const char* lang : {"vi_VN.UTF-8", "en_GB.UTF-8"}) {
        ::setenv("LANG", lang, 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        // Too low for endless mode, so the press brings up the notice whose title is read.
        G::levelPlayer = 1;
        OpenHub();
        harness.Press("endless");
        ASSERT_NE(Find<Notice>(), nullptr);
        const std::string title = Find<Notice>()->title->text;
        EXPECT_EQ(title, std::string(lang).starts_with("vi") ? "Chế độ vô tận" : "Endless mode") << lang;
    }
    if (before) {
        ::setenv("LANG", saved.c_str(), 1);
    } else {
        ::unsetenv("LANG");
    }
}

TEST_F(HubFlowTest, OverlappingBlinksEndInTheCountersNormalColour) {
    OpenHub();
    Hub().ChangeColortextGem();
    harness.StepSeconds(BlinkSeconds / 2);
    // The second blink starts halfway through the first, while the counter is still coloured. If
    // it took that colour for the normal one, the counter would never turn white again.
    Hub().ChangeColortextGem();
    EXPECT_NE(Hub().textmeshGem->GetColor(), Color::White());
    // Counted from the second blink's start, so both blinks are over by then.
    harness.StepSeconds(BlinkSeconds + 0.1f);
    EXPECT_EQ(Hub().textmeshGem->GetColor(), Color::White());
}

} // namespace
} // namespace bg::test
