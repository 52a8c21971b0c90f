// The ten languages: every text the start-up scenes show comes from the tables, in each language, with no key left
// raw; the hub's language choice asks first, then saves and opens the hub again in the new language.
#include "tests/menus/MenuWorld.hpp"

#include "core/GameTexts.hpp"
#include "level/DefenceTuning.hpp"
#include "level/LevelTuning.hpp"
#include "menus/LanguageDialog.hpp"
#include "menus/StartScenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/locale/LocaleCsv.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/store/SettingsStore.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/account/AppFaceMgr.hpp"

#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bg::test {
namespace {

using G = GameManager;

// Checks the translations at two levels: the CSV tables themselves, then the texts on screens
// opened in each language. The two screen tests share one method. The pass in the default language
// stores its texts as a baseline, and later passes compare with it index by index, so a screen
// must build the same objects in the same order in every language. The last two tests press the
// hub's language buttons and check the running language, the saved one and the rebuilt hub. Locale
// is shared by the whole process, so TearDown puts the default language back.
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
    // Precondition: the object exists and carries a UiText. Any() ends the test when the name is
    // not found.
    std::string Text(const std::string& name) { return Any(name).GetComponent<UiText>()->text; }
    /// The object of this name, open or closed.
    SceneObject& Any(const std::string& name) {
        // Names are compared whole, so "play/label" is one object's name here and not a path
        // through parents. When several objects share a name, the first in the world's order is
        // returned.
        for (const auto& object : harness.GetWorld().Objects()) {
            if (object->Name() == name) return *object;
        }
        // The failure is recorded with the name, then the throw ends the test body, since there is
        // no object to return a reference to.
        ADD_FAILURE() << "no object named " << name;
        throw std::runtime_error("missing " + name);
    }
};

TEST_F(LanguageTest, EveryTextOfOurTablesHasAllTenLanguages) {
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GameTexts::Folder())) {
        // Other files in the folder are passed over and do not count towards the number of tables
        // checked at the end.
        if (entry.path().extension() != ".csv") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++tables;
        auto loaded = LocaleCsv::Load(entry.path());
        // The streamed message is evaluated when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(loaded.problems.empty()) << loaded.problems.front();
        EXPECT_GT(loaded.table.Size(), 0u);
        for (const std::string& key : loaded.table.Keys()) {
            for (std::size_t language = 0; language < Languages.size(); ++language)
                EXPECT_NE(loaded.table.Find(key, language), nullptr) << key << " in " << Languages[language].name;
        }
    }
    // Guards the loop itself: with a wrong or empty folder it would check nothing and the test
    // would pass.
    EXPECT_GE(tables, 3);
}

TEST_F(LanguageTest, NoKeyIsShownRawAndEachLanguageShowsItsOwnTexts) {
    // Must come before the keys are copied: with an empty table the set would be empty too, and
    // the raw key check below would pass for any text.
    ASSERT_TRUE(GameTexts::Ensure());
    const std::vector<std::string> keys = Locale::Table().Keys();
    const std::set<std::string> keySet(keys.begin(), keys.end());
    struct Scene {
        std::string_view name;
        std::vector<const char*> dialogs;
        /// Texts that every language has its own words for.
        std::vector<const char*> own;
    };
    // The names are those of objects, as Any() looks them up. The "own" lists add up to 16 texts,
    // read in the same order in each language, so index i always means the same object.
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
        // Set before the scenes are loaded, so that each one is built in this language from its
        // first frame.
        ASSERT_TRUE(Locale::SetLanguage(language.name));
        std::vector<std::string> shown;
        for (const Scene& scene : scenes) {
            harness.Load(std::string(scene.name));
            for (const char* name : scene.dialogs)
                Any(name).SetActive(true);
            // The whole text is compared: a label reading exactly "start.language" fails, while a
            // sentence that merely contains those letters does not.
            for (const std::string& text : Texts())
                EXPECT_EQ(keySet.count(text), 0u) << "a key shown raw in " << scene.name << ": " << text;
            for (const char* name : scene.own)
                shown.push_back(Text(name));
        }
        // The default language has to come first in Languages. If another came before it, english
        // would still be empty and the size assertion below would stop the test.
        if (language.name == DefaultLanguage) {
            english = shown;
        } else {
            ASSERT_EQ(shown.size(), english.size());
            for (std::size_t i = 0; i < shown.size(); ++i)
                EXPECT_NE(shown[i], english[i]) << "still in English";
        }
    }
}

/// Whether a text holds a word: two letters in a row (a number, a mark, an arrow or one letter is the same in every
/// language).
bool HasWord(const std::string& text) {
    // Length of the current run of letters. In "x2" it goes 1, then 0, so there is no word; in
    // "OK" it reaches 2.
    int run = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 sequence tells its length, and the mask on the next line keeps
        // its payload bits. For "é" (0xC3 0xA9) the length is 2, 0xC3 & 0x1f gives 3, and the loop
        // makes (3 << 6) | 0x29 = 0xE9.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7f >> length);
        // The second condition keeps a sequence cut off at the end of the string from being read
        // past it. i may then step beyond the size, which ends the outer loop.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        i += length;
        // Below 0x80 isalpha decides. Above, everything from U+00C0 counts as a letter except two
        // blocks of marks: U+2000 to U+2BFF, with dashes, arrows and symbols, and U+3000 to
        // U+303F, with the CJK punctuation. So "愛子" is a word and "→→" is not.
        const bool letter = c < 0x80 ? std::isalpha(static_cast<int>(c)) != 0
                                     : c >= 0xc0 && !(c >= 0x2000 && c < 0x2c00) && !(c >= 0x3000 && c < 0x3040);
        run = letter ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

TEST_F(LanguageTest, TheHubsDialogsTheLevelTheResultsAndTheShopSpeakEachLanguage) {
    ASSERT_TRUE(GameTexts::Ensure());
    const std::vector<std::string> keys = Locale::Table().Keys();
    const std::set<std::string> keySet(keys.begin(), keys.end());
    // Each language button shows its language's own name, the same in every language; the pause button a sign.
    const std::vector<std::string> names{"pause/label"};
    // The prefix also takes in the language dialogs' titles and buttons. Their titles are compared
    // with English by the test above, through its "own" lists.
    auto isName = [&](const std::string& object) {
        if (object.starts_with("language")) return true;
        for (const std::string& end : names) {
            if (object.ends_with(end)) return true;
        }
        return false;
    };
    // open runs once per language and must lead to the same state each time, because its texts are
    // paired by index with those of the first run.
    struct Screen {
        const char* what;
        std::function<void()> open;
    };
    const Screen screens[] = {
        {"the hub and its dialogs",
         [&] {
             OpenHub();
             harness.Press("map 1");
             Settle();
             // Each dialog as the hub opens it, all at once.
             for (std::string_view dialog :
                  {MenuTuning::MissionDialogTemplate, MenuTuning::GiftDialogTemplate, MenuTuning::DefenceBoardTemplate})
                 Instantiate(dialog, {}, 0, &Hub().pointMid->GetTransform());
             Settle();
             // Without this check a window that failed to open would be absent in every language
             // alike, and the comparison would still pass.
             for (const char* shown : {"mission dialog", "gift dialog", "defence board", "stage window"})
                 EXPECT_TRUE(harness.Find(shown)) << shown;
             Any("language dialog").SetActive(true);
             Any("arena dialog").SetActive(true);
         }},
        {"a story level, paused, won and lost",
         [&] {
             // Chosen before the scene is loaded, so that every language opens the same stage.
             G::stage = 4;
             harness.Load(std::string(LevelTuning::LevelScene));
             harness.Step();
             // The three dialogs lie over one level together, so a single reading of the world
             // covers the level and its possible endings.
             Instantiate(LevelTuning::PauseDialogTemplate, {});
             Instantiate(LevelTuning::WinDialogTemplate, {});
             Instantiate(LevelTuning::LoseDialogTemplate, {});
             harness.Step();
         }},
        {"a defence run and its loss",
         [&] {
             harness.Load(std::string(DefenceTuning::DefenceScene));
             harness.Step();
             Instantiate(DefenceTuning::LoseDialogTemplate, {});
             harness.Step();
         }},
        {"the shop",
         [&] {
             harness.Load("shop");
             harness.Step();
         }},
        {"the talents",
         [&] {
             harness.Load("talents");
             harness.Step();
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.what);
        // Each text by its object, in the order the screen makes them.
        auto shown = [&] {
            std::vector<std::pair<std::string, std::string>> texts;
            for (const auto& object : harness.GetWorld().Objects()) {
                // An object with both kinds of text gives two entries, the UiText first. The name
                // goes along for isName and for the failure messages.
                if (auto* text = object->GetComponent<UiText>()) texts.emplace_back(object->Name(), text->text);
                if (auto* mesh = object->GetComponent<TextMesh>()) texts.emplace_back(object->Name(), mesh->text);
            }
            return texts;
        };
        std::vector<std::pair<std::string, std::string>> english;
        for (const Language& language : Languages) {
            SCOPED_TRACE(language.name);
            ASSERT_TRUE(Locale::SetLanguage(language.name));
            // Set again before every opening, so that each language starts from the same level,
            // stage and tutorial step. A different start could show other numbers or another count
            // of texts.
            G::levelPlayer = 20;
            G::key_stage = 30;
            G::Tutorial = MenuTuning::TutorialEndStep;
            screen.open();
            const auto texts = shown();
            for (const auto& [object, text] : texts)
                EXPECT_EQ(keySet.count(text), 0u) << "a key shown raw on " << object << ": " << text;
            if (language.name == DefaultLanguage) {
                // The baseline is not compared with itself, as every text would then count as left
                // in English.
                english = texts;
                continue;
            }
            // The words a table keeps as they are in this language (a name, "OK"...) may stay English.
            std::vector<std::string> same;
            for (const std::string& key : keys) {
                const std::string* own = Locale::Table().Find(key, *LanguageByName(language.name));
                const std::string* base = Locale::Table().Find(key, DefaultLanguageIndex);
                // Keeps the keys whose text is identical in both languages; a key absent from
                // either cannot excuse anything.
                if (!own || !base || *own != *base) continue;
                // A placeholder is filled in on the screen, so the part before the first brace is
                // what can be found again: "Boss {0}" gives "Boss ", which matches "Boss 3". With
                // no brace, find returns npos and substr keeps the whole text.
                const std::string part = base->substr(0, base->find('{'));
                // Also drops empty parts, from texts that begin with a placeholder. An empty
                // string is found in any text and would excuse everything.
                if (HasWord(part)) same.push_back(part);
            }
            ASSERT_EQ(texts.size(), english.size());
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const auto& [object, text] = texts[i];
                // Three reasons to pass a text over: it differs from the English one, it has no
                // word to translate, or its object shows a name or sign meant to be the same
                // everywhere.
                if (text != english[i].second || !HasWord(text) || isName(object)) continue;
                bool kept = false;
                for (const std::string& part : same)
                    kept = kept || text.find(part) != std::string::npos;
                EXPECT_TRUE(kept) << object << " is still in English: " << text;
            }
        }
        Locale::SetLanguage(DefaultLanguage);
    }
}

TEST_F(LanguageTest, TheHubsChoiceAsksFirstAndACancelChangesNothing) {
    OpenHub();
    // Read after the hub is open, so anything the opening itself saved is already in it and the
    // last comparison covers the presses alone.
    const std::string saved = SettingsStore::Current().GetString(AppFaceMgr::LocalCopyKey, "");
    harness.Press("settings");
    Settle();
    harness.Press("language");
    Settle();
    harness.Press("language Spanish");
    harness.Step();
    EXPECT_FALSE(Any("language dialog").ActiveSelf()) << "the choice closes the language dialog";
    ASSERT_TRUE(Any("language confirm").ActiveSelf());
    // The choice waits in the confirm dialog's lang until it is answered; the Locale is still
    // unchanged at this point.
    EXPECT_EQ(Any("language confirm").GetComponent<DialogConfirmLanguage>()->lang, "Spanish");
    harness.Press("language confirm/no");
    harness.Step();
    EXPECT_FALSE(Any("language confirm").ActiveSelf());
    EXPECT_EQ(Locale::CurrentLanguage().name, DefaultLanguage);
    // A new game may not have a language saved yet, so an empty value is as good as the default
    // one.
    EXPECT_TRUE(G::_languageSave.empty() || G::_languageSave == DefaultLanguage);
    EXPECT_EQ(SettingsStore::Current().GetString(AppFaceMgr::LocalCopyKey, ""), saved);
}

TEST_F(LanguageTest, EachOfTheTenButtonsSavesItsOwnNameAndTheHubComesBackInIt) {
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.name);
        OpenHub();
        // Kept from before the press, to tell the rebuilt hub's controller from this one.
        Ref<SelectMapController> before = Hub();
        // Opened directly, without the settings button; the test above covers the way through the
        // settings.
        Any("language dialog").SetActive(true);
        harness.Press(std::string("language ") + std::string(language.name));
        harness.Step();
        harness.Press("language confirm/yes");
        // The saved name and the running language are expected right after the press. The hub's
        // return is looked for after one more step.
        EXPECT_EQ(G::_languageSave, language.name);
        EXPECT_EQ(Locale::CurrentLanguage().name, language.name);
        harness.Step();
        ASSERT_NE(SelectMapController::Current(), nullptr);
        EXPECT_NE(SelectMapController::Current(), before.Get()) << "the hub was built again";
        EXPECT_EQ(Text("language dialog/title"),
                  Locale::Table().Lookup("start.language", *LanguageByName(language.name)));
        // What was saved holds the choice: a new run starts in it.
        const std::string stored = SettingsStore::Current().GetString(AppFaceMgr::LocalCopyKey, "");
        // The stored value is a larger text that holds the name among other things, hence a search
        // and not an equality.
        EXPECT_NE(stored.find(std::string(language.name)), std::string::npos);
    }
}

} // namespace
} // namespace bg::test
