// The road from the splash to the hub as a new player walks it: the loading bar, the start menu, the name entry
// and the name kept through the saved game and a restart; the loading scenes' destinations; the name rules.
#include "tests/menus/MenuWorld.hpp"

#include "level/DefenceTuning.hpp"
#include "menus/StartScenes.hpp"
#include "platform/object/Time.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/store/SettingsStore.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/UiText.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/TempFolder.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace bg::test {
namespace {

using G = GameManager;
using namespace StartTuning;

// Catches the name entry's pop-ups in a list instead of showing them, so tests can count refusals
// and read their texts.
class StartUpTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // ShowPopUp is static while the handler captures this fixture, so it must be cleared in
        // TearDown; otherwise it would outlive the object it points to. The third argument is not
        // recorded.
        EnterName::ShowPopUp = [this](const std::string& title, const std::string& message, const std::string&) {
            popUps.push_back(title + ": " + message);
        };
    }
    void TearDown() override {
        EnterName::ShowPopUp = nullptr;
        MenuTest::TearDown();
    }
    // False both for an object that does not exist and for one that is switched off itself or
    // through a parent.
    bool Active(const std::string& name) {
        SceneObject* object = harness.Find(name);
        return object && object->ActiveInHierarchy();
    }
    // Empties the field first, because typed text is added to what is there. The text then goes
    // through the input queue and needs a step to arrive, as a player's typing would.
    void TypeName(const std::string& text) {
        auto* field = harness.Get("name dialog/field").GetComponent<InputField>();
        field->text.clear();
        harness.Input().QueueText(text);
        harness.Step();
    }
    /// The saved game as the settings store holds it.
    static std::string SavedText() { return SettingsStore::Current().GetString(AppFaceMgr::LocalCopyKey, ""); }
    // One entry per pop-up, as "title: message", in the order they were shown.
    std::vector<std::string> popUps;
};

TEST_F(StartUpTest, ANewPlayerGoesFromTheSplashThroughTheLoadingBarAndTheNameToTheHub) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    // The store must be on the temporary file before the load, so that this walk reads and writes
    // only there.
    StartRun(file);
    SaveGameController::LoadGame();
    // Set so that the clearing by the loading scene can be seen; a flag already false would prove
    // nothing.
    G::isMSGamePlay = true;

    harness.Load(std::string(SplashScene));
    harness.Step();
    ASSERT_EQ(harness.GetWorld().SceneName(), LoadingScene) << "the splash hands over at once";
    harness.Step();
    EXPECT_FALSE(G::isMSGamePlay) << "a loading scene clears the level's music flag";
    auto* bar = harness.Get("bar").GetComponent<ClippedSprite>();
    Transform& runner = harness.Get("runner").GetTransform();
    // The first step comes one wait after the start, with the runner at its start.
    harness.StepSeconds(LoadingStepSeconds * 0.5f);
    EXPECT_FLOAT_EQ(bar->ClipRect().x, BarStartX);
    // Half a wait plus 0.6 of one makes 1.1 waits, so exactly one step has happened. The bar has
    // moved by one unit over its divisor while the runner is still at its start.
    harness.StepSeconds(LoadingStepSeconds * 0.6f);
    EXPECT_NEAR(bar->ClipRect().x, BarStartX + LoadingBarUnit / BarDivisor, 1e-5f);
    EXPECT_NEAR(runner.LocalPosition().x, MarkerStartX, 1e-5f);
    // Allows the time of all the loading steps plus one second, so a bar that never finishes fails
    // here instead of hanging.
    ASSERT_TRUE(StepUntil([&] { return harness.GetWorld().SceneName() == StartMenuScene; },
                          LoadingStepCount * LoadingStepSeconds + 1));
    harness.Step();
    EXPECT_EQ(MenuController::targetFrameRate, StartMenuFrameRate);
    EXPECT_TRUE(Active("play"));
    EXPECT_TRUE(Active("account"));

    // The account entry opens the log-in dialog; its guest entry closes it as a guest.
    harness.Press("account");
    harness.Step();
    ASSERT_TRUE(Active("login dialog"));
    harness.Press("login dialog/guest");
    harness.Step();
    EXPECT_FALSE(Active("login dialog"));
    EXPECT_EQ(G::_typeLogin, G::GuestLoginType);

    // A first play asks for the name; a refused one leaves the dialog open with what was typed.
    harness.Press("play");
    harness.Step();
    ASSERT_TRUE(Active("name dialog"));
    EXPECT_EQ(harness.GetWorld().SceneName(), StartMenuScene);
    // One character is below the shortest accepted length of two, so this entry must be refused.
    TypeName("x");
    harness.Press("name dialog/ok");
    harness.Step();
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_TRUE(Active("name dialog"));
    EXPECT_EQ(harness.Get("name dialog/field/label").GetComponent<UiText>()->text, "x");
    EXPECT_TRUE(G::userName.empty());

    // A name in another script, with a character past the basic plane, goes through the store and a restart.
    const std::string name = " Ана 李🙂 ";
    // The spaces at both ends are part of the test: the name must come back untrimmed.
    TypeName(name);
    harness.Key("Return"); // Enter confirms the entry as its button does
    harness.Step();
    // Still one pop-up, the earlier refusal, so this name raised none. The message checks for an
    // empty list first because back() on one is undefined.
    EXPECT_EQ(popUps.size(), 1u) << (popUps.empty() ? "" : popUps.back());
    EXPECT_EQ(G::userName, name) << "kept exactly as typed";
    ASSERT_NE(SelectMapController::Current(), nullptr) << "the hub follows the name";
    EXPECT_EQ(harness.GetWorld().SceneName(), MenuTuning::MenuScene);

    // Dropping the store and starting a run on the same file stands in for a restart. The test
    // never saves by itself, so the name must have been written on the way to the hub.
    SettingsStore::Install(nullptr);
    StartRun(file);
    SaveGameController::LoadGame();
    EXPECT_EQ(G::userName, name);
    // Lets go of the store before the temporary folder is destroyed at the end of the scope.
    SettingsStore::Install(nullptr);
}

TEST_F(StartUpTest, PlayWithANameGoesStraightToTheHub) {
    // A name that is not empty is what lets the play button skip the name dialog.
    G::userName = "Rin";
    harness.Load(std::string(StartMenuScene));
    harness.Step();
    harness.Press("play");
    harness.Step();
    EXPECT_EQ(harness.GetWorld().SceneName(), MenuTuning::MenuScene);
}

TEST_F(StartUpTest, ALoadingSceneGoesWhereItsTypeSaysAndOnlyTheHubsSaves) {
    struct Case {
        int type;
        std::string_view destination;
        bool saves;
    };
    // Type 7 matches no destination, so its row expects the loading scene to stay and a warning to
    // be logged.
    const Case cases[] = {
        {0, MenuTuning::MenuScene, true},
        {LoadingTypeSecond, LevelTuning::LevelScene, false},
        {LoadingTypeThird, DefenceTuning::DefenceScene, false},
        {7, LoadingHubScene, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Saves 10 coins and then changes the live total to 60. If the loader saves, the stored
        // text differs from `before`; with equal totals a save could go unnoticed.
        G::totalCoin = 10;
        ASSERT_TRUE(SaveGameController::SaveAllGame());
        const std::string before = SavedText();
        G::totalCoin = 60;
        harness.Load(std::string(LoadingHubScene));
        auto* loader = harness.GetWorld().FindObjectOfType<LoadingController>();
        ASSERT_NE(loader, nullptr);
        // Both fields are set between the load and the first step, because the loader starts on
        // that step: it must see the type and replace the odd value of `a`.
        loader->typeOfLoading = c.type;
        loader->a = 5;
        harness.Step();
        EXPECT_FLOAT_EQ(loader->a, LoadingBarUnit) << "the scene's value is replaced at the start";
        // The result is ignored on purpose: for type 7 the scene never changes and the wait simply
        // runs out.
        StepUntil([&] { return harness.GetWorld().SceneName() != LoadingHubScene; },
                  LoadingStepCount * LoadingStepSeconds + 1);
        harness.Step();
        EXPECT_EQ(harness.GetWorld().SceneName(), c.destination);
        EXPECT_EQ(SavedText() != before, c.saves) << "only the hub's destination writes the saved game";
        if (c.type == 7) {
            EXPECT_TRUE(harness.Logged("no destination for loading type 7", LogLevel::Warning));
        }
    }
}

TEST_F(StartUpTest, ANameIsRefusedForItsLengthFirstThenForAForbiddenCharacter) {
    struct Case {
        std::string name;
        std::string_view refusal;
    };
    const std::string sixteen(NameMaxLength, 'a');
    // Length is judged first, so sixteen letters plus "<" break both rules but report the length.
    // Two spaces pass, as spaces count like other characters. The literal with \x01 is split
    // because a following "b" would be read as part of the hex escape.
    const Case cases[] = {
        {"", "length"},
        {"a", "length"},
        {"ab", ""},
        {sixteen, ""},
        {sixteen + "a", "length"},
        {sixteen + "<", "length"},
        {"<bob", "characters"},
        {"bo,b", "characters"},
        {"bob\\", "characters"},
        {"bo\x01"
         "b",
         "characters"},
        {"  ", ""},
        {"李小龍", ""},
        {"日本語の名前です日本語の名前です", ""},
        {"日本語の名前です日本語の名前です日", "length"},
        // Eight characters past the basic plane are sixteen UTF-16 units; nine are too many.
        {"🙂🙂🙂🙂🙂🙂🙂🙂", ""},
        {"🙂🙂🙂🙂🙂🙂🙂🙂🙂", "length"},
    };
    harness.Load(std::string(StartMenuScene));
    harness.Step();
    harness.Press("play");
    harness.Step();
    auto& enter = *harness.Get("name dialog").GetComponent<EnterName>();
    auto& field = *harness.Get("name dialog/field").GetComponent<InputField>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EnterName::Refusal(c.name, enter.delimiters), c.refusal);
        // Accepted names stop here: confirming one would set userName and leave for the hub, while
        // the loop still needs this dialog and its field.
        if (c.refusal.empty()) continue;
        popUps.clear();
        // Written straight into the field, so the check receives the name exactly as listed,
        // without the handling that typed text goes through.
        field.text = c.name;
        enter.EnteredName();
        ASSERT_EQ(popUps.size(), 1u);
        EXPECT_NE(popUps[0].find(Locale::Text(c.refusal == "length" ? "name.popup.length" : "name.popup.characters")),
                  std::string::npos);
        // A refusal leaves no name and an open dialog, which is also what lets the next case use
        // the same objects.
        EXPECT_TRUE(G::userName.empty());
        EXPECT_TRUE(enter.GetObject().ActiveSelf());
    }
}

TEST_F(StartUpTest, BackspaceTakesAWholeCharacterAndAFieldKeepsNoBrokenOne) {
    harness.Load(std::string(StartMenuScene));
    harness.Step();
    harness.Press("play");
    harness.Step();
    auto& field = *harness.Get("name dialog/field").GetComponent<InputField>();
    // In UTF-8 this is 1 + 2 + 4 = 7 bytes. The first Backspace must remove 4 bytes and the second
    // 2, leaving the single byte of "a".
    field.Type("añ🙂");
    field.Backspace();
    EXPECT_EQ(field.text, "añ");
    field.Backspace();
    EXPECT_EQ(field.text, "a");
    // The two bytes after "b" begin a three-byte character whose last byte is absent. The "b"
    // before them is still taken.
    field.Type("b\xe6\x9d");
    EXPECT_EQ(field.text, "ab") << "a cut-off sequence is not taken";
    // The field already holds 2 bytes, so only MaximumBytes - 2 of these letters fit and the rest
    // are dropped.
    field.Type(std::string(InputField::MaximumBytes, 'z'));
    EXPECT_EQ(field.text.size(), InputField::MaximumBytes);
}

} // namespace
} // namespace bg::test
