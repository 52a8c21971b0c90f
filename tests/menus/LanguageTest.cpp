// The ten languages: every text the start-up scenes show comes from the tables, in each language, with no key left
// raw; the hub's language choice asks first, then saves and opens the hub again in the new language.
#include "tests/menus/MenuWorld.hpp"

#include "core/GameTexts.hpp"
#include "menus/LanguageDialog.hpp"
#include "menus/StartScenes.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/locale/LocaleCsv.hpp"
#include "platform/store/SettingsStore.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/account/AppFaceMgr.hpp"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bg::test {
namespace {

using G = GameManager;

class LanguageTest : public MenuTest {
protected:
    void TearDown() override {
        Locale::SetLanguage(DefaultLanguage);
        MenuTest::TearDown();
    }
    /// Every text on the screen, dialogs opened or not.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& object : harness.GetWorld().Objects()) {
            if (auto* text = object->GetComponent<UiText>()) texts.push_back(text->text);
        }
        return texts;
    }
    std::string Text(const std::string& name) { return Any(name).GetComponent<UiText>()->text; }
    /// The object of this name, open or closed.
    SceneObject& Any(const std::string& name) {
        for (const auto& object : harness.GetWorld().Objects()) {
            if (object->Name() == name) return *object;
        }
        ADD_FAILURE() << "no object named " << name;
        throw std::runtime_error("missing " + name);
    }
};

TEST_F(LanguageTest, EveryTextOfOurTablesHasAllTenLanguages) {
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GameTexts::Folder())) {
        if (entry.path().extension() != ".csv") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++tables;
        auto loaded = LocaleCsv::Load(entry.path());
        EXPECT_TRUE(loaded.problems.empty()) << loaded.problems.front();
        EXPECT_GT(loaded.table.Size(), 0u);
        for (const std::string& key : loaded.table.Keys()) {
            for (std::size_t language = 0; language < Languages.size(); ++language)
                EXPECT_NE(loaded.table.Find(key, language), nullptr) << key << " in " << Languages[language].name;
        }
    }
    EXPECT_GE(tables, 3);
}

TEST_F(LanguageTest, NoKeyIsShownRawAndEachLanguageShowsItsOwnTexts) {
    ASSERT_TRUE(GameTexts::Ensure());
    const std::vector<std::string> keys = Locale::Table().Keys();
    const std::set<std::string> keySet(keys.begin(), keys.end());
    struct Scene {
        std::string_view name;
        std::vector<const char*> dialogs;
        /// Texts that every language has its own words for.
        std::vector<const char*> own;
    };
    const Scene scenes[] = {
        {StartTuning::SplashScene, {}, {"tagline"}},
        {StartTuning::LoadingScene, {}, {"loading text"}},
        {StartTuning::StartMenuScene,
         {"login dialog", "name dialog"},
         {"play/label", "account/label", "tap to start", "name dialog/title", "name dialog/prompt",
          "login dialog/title", "login dialog/guest/label"}},
        {MenuTuning::MenuScene,
         {"language dialog", "language confirm", "arena dialog"},
         {"hub title", "shop/label", "settings/label", "language dialog/title", "language confirm/title",
          "language confirm/yes/label", "arena dialog/text"}},
    };
    std::vector<std::string> english;
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.name);
        ASSERT_TRUE(Locale::SetLanguage(language.name));
        std::vector<std::string> shown;
        for (const Scene& scene : scenes) {
            harness.Load(std::string(scene.name));
            for (const char* name : scene.dialogs)
                Any(name).SetActive(true);
            for (const std::string& text : Texts())
                EXPECT_EQ(keySet.count(text), 0u) << "a key shown raw in " << scene.name << ": " << text;
            for (const char* name : scene.own)
                shown.push_back(Text(name));
        }
        if (language.name == DefaultLanguage) {
            english = shown;
        } else {
            ASSERT_EQ(shown.size(), english.size());
            for (std::size_t i = 0; i < shown.size(); ++i)
                EXPECT_NE(shown[i], english[i]) << "still in English";
        }
    }
}

TEST_F(LanguageTest, TheHubsChoiceAsksFirstAndACancelChangesNothing) {
    OpenHub();
    const std::string saved = SettingsStore::Current().GetString(AppFaceMgr::LocalCopyKey, "");
    harness.Press("settings");
    Settle();
    harness.Press("language");
    Settle();
    harness.Press("language Spanish");
    harness.Step();
    EXPECT_FALSE(Any("language dialog").ActiveSelf()) << "the choice closes the language dialog";
    ASSERT_TRUE(Any("language confirm").ActiveSelf());
    EXPECT_EQ(Any("language confirm").GetComponent<DialogConfirmLanguage>()->lang, "Spanish");
    harness.Press("language confirm/no");
    harness.Step();
    EXPECT_FALSE(Any("language confirm").ActiveSelf());
    EXPECT_EQ(Locale::CurrentLanguage().name, DefaultLanguage);
    EXPECT_TRUE(G::_languageSave.empty() || G::_languageSave == DefaultLanguage);
    EXPECT_EQ(SettingsStore::Current().GetString(AppFaceMgr::LocalCopyKey, ""), saved);
}

TEST_F(LanguageTest, EachOfTheTenButtonsSavesItsOwnNameAndTheHubComesBackInIt) {
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.name);
        OpenHub();
        Ref<SelectMapController> before = Hub();
        Any("language dialog").SetActive(true);
        harness.Press(std::string("language ") + std::string(language.name));
        harness.Step();
        harness.Press("language confirm/yes");
        EXPECT_EQ(G::_languageSave, language.name);
        EXPECT_EQ(Locale::CurrentLanguage().name, language.name);
        harness.Step();
        ASSERT_NE(SelectMapController::Current(), nullptr);
        EXPECT_NE(SelectMapController::Current(), before.Get()) << "the hub was built again";
        EXPECT_EQ(Text("language dialog/title"),
                  Locale::Table().Lookup("start.language", *LanguageByName(language.name)));
        // What was saved holds the choice: a new run starts in it.
        const std::string stored = SettingsStore::Current().GetString(AppFaceMgr::LocalCopyKey, "");
        EXPECT_NE(stored.find(std::string(language.name)), std::string::npos);
    }
}

} // namespace
} // namespace bg::test
