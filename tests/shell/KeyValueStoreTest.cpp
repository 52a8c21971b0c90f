/*
 * Checks the account key-value store at three levels: the store itself, its JSON form, and the
 * facade and bridge through which the game reaches it. Values are held as text, numbers included,
 * so many cases write through one typed call and read back through another. The serialised form is
 * both written and loaded, with damaged input among the cases. The last fixture repeats the
 * bridge's start against one settings file to show what survives from one run to the next.
 */
#include "platform/store/SettingsStore.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/PlayerPerfsDataMgr.hpp"
#include "shell/account/PlayerPrefsHelper.hpp"
#include "shell/account/PlayerPrefsMgr.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace bg {
namespace {

using test::WorldTest;

using KeyValueStoreTest = WorldTest;

TEST_F(KeyValueStoreTest, OperationsKeepEveryValueAsText) {
    PlayerPrefsMgr store;
    store.SetInt("five", 5);
    EXPECT_EQ(store.GetString("five", ""), "5");
    EXPECT_EQ(store.GetInt("absent", 4), 4);
    EXPECT_FALSE(store.HasKey("absent"));
    store.SetFloat("half", 0.5f);
    EXPECT_EQ(store.GetObject("half"), "0.5");
    store.SetString("name", "old");
    // Setting no value is neither a store nor a delete: the earlier text stays, as the next line
    // shows.
    store.SetObject("name", std::nullopt);
    EXPECT_EQ(store.GetString("name", ""), "old");
    EXPECT_EQ(store.GetObject("absent"), std::nullopt);
    store.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("five"));
}

// Lists are comma-separated text and may hold duplicates. Removing 5 from "5,7,5" takes out the
// first match and leaves 7,5, while removing the absent 9 changes nothing.
TEST_F(KeyValueStoreTest, IntListsAddAndRemoveOneAtATime) {
    PlayerPrefsMgr store;
    EXPECT_EQ(store.GetIntList("list"), std::vector<int>{});
    store.AddIntToList("list", 5);
    EXPECT_EQ(store.GetString("list", ""), "5");
    store.AddIntToList("list", 7);
    store.AddIntToList("list", 5);
    store.RemoveIntFromList("list", 9);
    EXPECT_EQ(store.GetString("list", ""), "5,7,5");
    store.RemoveIntFromList("list", 5);
    EXPECT_EQ(store.GetIntList("list"), (std::vector<int>{7, 5}));
}

TEST_F(KeyValueStoreTest, TextThatIsNotANumberReadsAsTheDefaultAndIsReported) {
    PlayerPrefsMgr store;
    // The whole text must be an int: "5x" has a tail, "99999999999" is beyond the int range and
    // "1.5" has a fraction. The default of -3 could not come from reading a part of one of them.
    for (const char* text : {"abc", "5x", "", "99999999999", "1.5"}) {
        store.SetString("n", text);
        EXPECT_EQ(store.GetInt("n", -3), -3) << text;
    }
    // Common number parsers accept "nan" and "inf", but the store refuses them, along with a
    // decimal comma.
    for (const char* text : {"nan", "inf", "1,5"}) {
        store.SetString("f", text);
        EXPECT_EQ(store.GetFloat("f", 2.f), 2.f) << text;
    }
    // One empty element spoils the whole list; the result is empty, not 1 and 2.
    store.SetString("list", "1,,2");
    EXPECT_EQ(store.GetIntList("list"), std::vector<int>{});
    EXPECT_TRUE(harness.Logged("'n' is not a whole number", LogLevel::Warning));
    EXPECT_TRUE(harness.Logged("'list' is not a list", LogLevel::Warning));
}

TEST_F(KeyValueStoreTest, AnyTextRoundTripsThroughTheSerialisedForm) {
    // The explicit length of 8 keeps the zero byte and what follows it, since a plain literal
    // would end at the zero. The marker texts check that content resembling the store's own
    // escapes is not decoded into something else.
    const std::vector<std::string> texts = {
        "",
        "plain",
        "quote \" and back\\slash",
        "new\nline\ttab\r\b\f",
        std::string("nul\0byte", 8),
        "\x01\x1f\x7f",
        "Ngọc Ánh 🗡️ 勇者",
        std::string(PlayerPerfsDataMgr::QuoteMarker),
        "a" + std::string(PlayerPerfsDataMgr::QuoteMarker) + "b",
        "\\u0022 &quot; \\\"",
        "{\"looks\":\"like json\"}",
        // Bytes that are not UTF-8 come back as they were given, and so does a text that looks like their form.
        "\xff",
        "Ng\xe1 Nam",
        "\xed\xa0\x80 surrogate",
        "\xc0\xaf overlong",
        std::string(PlayerPrefsMgr::BytesMarker) + "41",
        std::string(PlayerPrefsMgr::BytesMarker) + "zz",
    };
    PlayerPerfsDataMgr from("");
    for (std::size_t i = 0; i < texts.size(); ++i)
        from.DataModel().SetString("key" + std::to_string(i) + texts[i], texts[i]);
    // INT_MIN has no positive counterpart in an int, so a reader that parses the digits first and
    // negates afterwards would fail on it.
    from.DataModel().SetInt("min", INT_MIN);
    PlayerPerfsDataMgr to("");
    to.LoadFromJson(from.SaveData2Json());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(to.DataModel().GetString("key" + std::to_string(i) + texts[i], "?"), texts[i]) << i;
    EXPECT_EQ(to.DataModel().GetInt("min", 0), INT_MIN);
    // Equal serialised forms also rule out extra or lost keys, which the lookups above would not
    // notice.
    EXPECT_EQ(to.DataModel().SerializeData(), from.DataModel().SerializeData());
}

TEST_F(KeyValueStoreTest, TheSerialisedFormIsOneObjectOfStringMembers) {
    PlayerPrefsMgr store;
    store.SetInt("a", 3);
    store.SetString("b", "x");
    EXPECT_EQ(store.SerializeData(), R"({"a":"3","b":"x"})");
}

TEST_F(KeyValueStoreTest, TheSerialisedTextIsTheJsonLibrarysTextByteForByte) {
    // Saved texts and the account server's copies are compared and merged as texts: the writer must not drift.
    const std::vector<std::string> texts = {
        "",
        "plain",
        "\"\\/",
        "\b\f\n\r\t",
        std::string("\0\x01\x1f\x20\x7f", 5),
        "Ngọc 🗡️ \"勇者\"\n",
        "\xf4\x8f\xbf\xbf",
    };
    PlayerPrefsMgr store;
    // The JSON library keeps object members sorted by key, so the store has to write its members
    // in that order too. Leading each key with its text brings control characters and multi-byte
    // characters into the sorting as well as the escaping.
    std::map<std::string, std::string> members;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        store.SetString(texts[i] + std::to_string(i), texts[i]);
        members[texts[i] + std::to_string(i)] = texts[i];
    }
    EXPECT_EQ(store.SerializeData(), nlohmann::json(members).dump());
    EXPECT_EQ(PlayerPrefsMgr().SerializeData(), "{}");
}

TEST_F(KeyValueStoreTest, LoadingReplacesTheStoreOnlyWithAWholeStoreText) {
    PlayerPerfsDataMgr store("");
    IData& data = store.DataModel();
    // Starts a case from one known key, so that "old" in the result means the store was kept and
    // its absence means it was replaced.
    auto reset = [&] {
        data.DeleteAll();
        data.SetString("old", "1");
    };
    // The expected text is the store after the load; whole is what LoadFromJson returns. The two
    // are separate because a load can replace the store and still report that something was left
    // out.
    struct Case {
        std::string text;
        std::string expected;
        bool whole;
    };
    // An empty text succeeds and changes nothing, while "{}" empties the store. A repeated key
    // takes its last value. Numbers keep their spelling, so -1.50 is not shortened and the largest
    // 64-bit value is not rounded. Members that are neither text nor numbers are dropped and the
    // load returns false, yet the rest replaces the store. Text that is not one valid object
    // leaves the store untouched. The deep nestings must be handled without exhausting the stack.
    for (const Case& c : std::vector<Case>{
             {"", R"({"old":"1"})", true},
             {R"({"new":"2"})", R"({"new":"2"})", true},
             {"{}", "{}", true},
             {R"({"a":"1","a":"2"})", R"({"a":"2"})", true},
             {R"({"n":12,"f":-1.50,"u":18446744073709551615})", R"({"f":"-1.50","n":"12","u":"18446744073709551615"})",
              true},
             {R"({"keep":"1","t":true,"z":null,"l":[1,{"x":2}],"o":{"p":"q"}})", R"({"keep":"1"})", false},
             {"{\x1bquot;a\x1bquot;:\x1bquot;1\x1bquot;}", R"({"a":"1"})", true},
             {R"({"broken":)", R"({"old":"1"})", false},
             {R"(["not","an","object"])", R"({"old":"1"})", false},
             {R"("text")", R"({"old":"1"})", false},
             {R"({"a":"1"} trailing)", R"({"old":"1"})", false},
             {"{\"bad utf8\":\"\xff\"}", R"({"old":"1"})", false},
             {std::string(100000, '['), R"({"old":"1"})", false},
             {"{\"deep\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "{}", false},
         }) {
        reset();
        // The message is cut to 60 characters because some cases are 100,000 characters or longer.
        EXPECT_EQ(store.LoadFromJson(c.text), c.whole) << c.text.substr(0, 60);
        EXPECT_EQ(data.SerializeData(), c.expected) << c.text.substr(0, 60);
    }
    EXPECT_TRUE(harness.Logged("could not be read", LogLevel::Warning));
    EXPECT_TRUE(harness.Logged("neither text nor numbers", LogLevel::Warning));
}

TEST_F(KeyValueStoreTest, SerialisingRunsTheSaveHookFirstAndHandsTheTextOn) {
    PlayerPerfsDataMgr store("");
    std::string handed;
    // The hook writes a value during the save itself; finding it in the returned text proves that
    // the hook ran before serialising.
    store.SetModleSerializeAction([&] { store.DataModel().SetInt("saved", 1); });
    store.SetSaveLocalAction([&](const std::string& json) { handed = json; });
    const std::string json = store.SaveData2Json();
    EXPECT_EQ(json, R"({"saved":"1"})");
    EXPECT_EQ(handed, json);
}

TEST_F(KeyValueStoreTest, TheFacadeUsesTheStoreMadeLast) {
    auto first = std::make_unique<PlayerPrefsMgr>();
    PlayerPrefsMgr second;
    PlayerPrefsHelper::SetInt("k", 2);
    EXPECT_EQ(second.GetInt("k", 0), 2);
    EXPECT_FALSE(first->HasKey("k"));
    // Destroying the earlier store must not detach the facade from the later one, so a store may
    // give up its place only if it still holds it.
    first.reset();
    EXPECT_EQ(PlayerPrefsHelper::GetInt("k", 0), 2);
}

TEST_F(KeyValueStoreTest, AFacadeWithNoStoreUsesOneOfItsOwnAndSaysSo) {
    AppFaceMgr::ResetToDefaults();
    PlayerPrefsHelper::SetInt("early", 1);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("early", 0), 1);
    EXPECT_TRUE(harness.Logged("used before the account bridge made one", LogLevel::Warning));
}

/// The bridge's store steps against a store file, as a run of the game makes them.
class AccountBridgeTest : public WorldTest {
protected:
    // Calling this again stands for a restart: the same file is opened anew and the bridge starts
    // from its defaults. The settings store is installed before Init, which loads the account
    // store kept beside it.
    void StartRun() {
        SettingsStore::Install(SettingsStore::Open(folder / "settings.sqlite3"));
        AppFaceMgr::ResetToDefaults();
        AppFaceMgr::Instance().Init();
    }
    test::TempFolder folder;
};

TEST_F(AccountBridgeTest, AGuestStoreIsKeptLocallyAndComesBackAtTheNextStart) {
    StartRun();
    EXPECT_FALSE(PlayerPrefsHelper::HasKey("coins"));
    PlayerPrefsHelper::SetInt("coins", 42);
    // A value outside the account store. It survives the restart without a save of its own, so
    // saving the account store has to write out the settings store as well.
    SettingsStore::Current().SetInt("beside", 7);
    AppFaceMgr::Instance().Store()->SaveData2Json();
    EXPECT_FALSE(SettingsStore::Current().HasUnsavedChanges());
    StartRun();
    EXPECT_EQ(PlayerPrefsHelper::GetInt("coins", 0), 42);
    EXPECT_EQ(SettingsStore::Current().GetInt("beside"), 7);
    EXPECT_EQ(AppFaceMgr::Instance().Store()->FilePath(), (folder / AppFaceMgr::StoreFileName).string());
}

TEST_F(AccountBridgeTest, ASecondInitKeepsTheStoreAndItsUnsavedValues) {
    StartRun();
    PlayerPerfsDataMgr* store = AppFaceMgr::Instance().Store();
    PlayerPrefsHelper::SetInt("unsaved", 1);
    // A reload here would lose the value set above, as it has not been saved.
    AppFaceMgr::Instance().Init();
    EXPECT_EQ(AppFaceMgr::Instance().Store(), store);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("unsaved", 0), 1);
}

} // namespace
} // namespace bg
