/*
 * Checks the settings store down to its SQLite file, and around it the number texts, the stored
 * arrays and the choice of data folder. Store tests write through one SettingsStore, close it at
 * the end of a scope and read back through a new one, so that only what reached the file counts.
 * Some look at the file through a second SQLite connection or spoil it beforehand, to show that
 * bad data is reported and kept aside while saving goes on.
 */
#include "platform/store/SettingsStore.hpp"
#include "platform/store/DataFolder.hpp"
#include "platform/store/NumberText.hpp"
#include "platform/store/PrefsArray.hpp"
#include "tests/support/EngineHarness.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace bg {
namespace {

using test::EngineTest;
using test::TempFolder;

/// Runs SQL on the store file from a connection of its own, as another program would.
std::string Query(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    std::string result;
    // The callback has no captures, as a C function pointer needs, so the result reaches it
    // through the void pointer. Values of all columns and rows are joined without separators, and
    // a statement that fails adds nothing.
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int columns, char** values, char**) {
            for (int i = 0; i < columns; ++i)
                *static_cast<std::string*>(out) += values[i] ? values[i] : "NULL";
            return 0;
        },
        &result, nullptr);
    sqlite3_close(db);
    return result;
}

class SettingsStoreTest : public EngineTest {
protected:
    TempFolder folder;
    // Built from folder, so it must be declared after it.
    std::filesystem::path file = folder / "settings.sqlite3";
};

TEST_F(SettingsStoreTest, ValuesKeepTheirKindAndOtherKindsReadAsTheDefault) {
    auto store = SettingsStore::InMemory();
    store->SetInt("i", -7);
    store->SetFloat("f", 0.1f);
    store->SetString("s", "text");
    EXPECT_EQ(store->GetInt("i", 3), -7);
    EXPECT_EQ(store->GetFloat("f", 3), 0.1f);
    EXPECT_EQ(store->GetString("s", "d"), "text");
    // A value of another kind is not converted: the text under "s" gives the default 3, and the
    // int -7 gives 2.5 when read as a float.
    EXPECT_EQ(store->GetInt("s", 3), 3);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(store->GetInt("absent", 9), 9);
    EXPECT_FALSE(store->HasKey("absent"));
    store->DeleteKey("i");
    EXPECT_FALSE(store->HasKey("i"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("s"));
}

TEST_F(SettingsStoreTest, SavedValuesComeBackExactlyAndUnsavedOnesAreDropped) {
    {
        auto store = SettingsStore::Open(file);
        ASSERT_TRUE(store);
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        // The smallest normal float; one written with too few digits would not come back equal.
        store->SetFloat("tiny", 1.17549435e-38f);
        store->SetFloat("third", 1.0f / 3.0f);
        // The length of 7 is given because the text holds a zero byte, at which a plain C string
        // would end. The quote and line break check that values are not pasted into SQL.
        store->SetString("name", std::string("a\0b\"c\nd", 7));
        store->SetString("gone", "x");
        ASSERT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
        // These three changes come after the save and are lost when the scope closes the store:
        // "gone" is still there below, "max" is still INT_MAX and "unsaved" never appears.
        store->DeleteKey("gone");
        store->SetInt("unsaved", 1);
        store->SetInt("max", 0);
        EXPECT_TRUE(store->HasUnsavedChanges());
    }
    auto store = SettingsStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_EQ(store->GetFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(store->GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(store->GetString("name"), std::string("a\0b\"c\nd", 7));
    EXPECT_TRUE(store->HasKey("gone"));
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SettingsStoreTest, DeletesReachTheFile) {
    {
        auto store = SettingsStore::Open(file);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->Save();
        store->DeleteKey("a");
        store->Save();
    }
    {
        auto store = SettingsStore::Open(file);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->HasKey("b"));
        // Clearing and setting go into one save, and the clearing must not take the new "c" with
        // it.
        store->DeleteAll();
        store->SetInt("c", 3);
        store->Save();
    }
    EXPECT_EQ(Query(file, "SELECT key || value FROM settings"), "c3");
}

TEST_F(SettingsStoreTest, ASaveOfManyChangesAmongDeletesComesBackWhole) {
    // More changes than one statement writes, with deletes in between: every value lands under its own key.
    constexpr int Keys = 100;
    auto key = [](int n) { return "k" + std::to_string(n); };
    {
        auto store = SettingsStore::Open(file);
        for (int n = 0; n < Keys; ++n)
            store->SetInt(key(n), n);
        ASSERT_TRUE(store->Save());
        for (int n = 0; n < Keys; ++n) {
            if (n % 3 == 0) {
                // Each key was saved as an int first, so this second save mixes removals with
                // values that change their kind.
                store->DeleteKey(key(n));
            } else if (n % 3 == 1) {
                store->SetString(key(n), "text " + std::to_string(n));
            } else {
                store->SetFloat(key(n), n + 0.5f);
            }
        }
        ASSERT_TRUE(store->Save());
    }
    auto store = SettingsStore::Open(file);
    for (int n = 0; n < Keys; ++n) {
        if (n % 3 == 0) {
            EXPECT_FALSE(store->HasKey(key(n))) << n;
        } else if (n % 3 == 1) {
            EXPECT_EQ(store->GetString(key(n)), "text " + std::to_string(n));
        } else {
            EXPECT_EQ(store->GetFloat(key(n)), n + 0.5f);
        }
    }
    // Every third key from 0 on is deleted, (100 + 2) / 3 = 34 of them, which leaves 66 rows.
    EXPECT_EQ(Query(file, "SELECT count(*) FROM settings"), std::to_string(Keys - (Keys + 2) / 3));
}

TEST_F(SettingsStoreTest, TheFileUsesAWriteAheadJournal) {
    auto store = SettingsStore::Open(file);
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), "wal");
}

TEST_F(SettingsStoreTest, AFileThatIsNotAStoreIsKeptAsideAndANewStoreStarts) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // store opens.
    std::ofstream(file) << "these are someone's notes, not a database";
    ExpectErrors(1);
    auto store = SettingsStore::Open(file);
    ASSERT_TRUE(store);
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
    // The old content must survive byte for byte under the new name, since it may not be the
    // game's to throw away.
    std::ifstream aside(file.string() + ".unreadable-1");
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, "these are someone's notes, not a database");
}

TEST_F(SettingsStoreTest, ValuesOfKindsItNeverWritesAreIgnoredAndLeftInTheFile) {
    // Opening and closing a store once creates the file with its table, ready for rows from
    // outside.
    SettingsStore::Open(file).reset();
    Query(file, "INSERT INTO settings VALUES ('blob', x'0102'), ('null', NULL), ('big', 9999999999), "
                "('ok', 4)");
    auto store = SettingsStore::Open(file);
    EXPECT_FALSE(store->HasKey("blob"));
    EXPECT_FALSE(store->HasKey("null"));
    // 9999999999 does not fit an int, so it is left out instead of being cut down to a wrong
    // number.
    EXPECT_FALSE(store->HasKey("big"));
    EXPECT_EQ(store->GetInt("ok"), 4);
    EXPECT_TRUE(harness.Logged("'blob' is of no known kind", LogLevel::Warning));
    store->SetInt("ok", 5);
    store->Save();
    // A save writes what changed and leaves other rows alone: three ignored ones and "ok" make 4.
    EXPECT_EQ(Query(file, "SELECT count(*) FROM settings"), "4");
}

TEST_F(SettingsStoreTest, ASaveTheFileRefusesIsReportedAndKeptForTheNextSave) {
    auto store = SettingsStore::Open(file);
    store->SetInt("a", 1);
    sqlite3* other = nullptr;
    sqlite3_open(file.string().c_str(), &other);
    // The open transaction holds the write lock, so the store's save cannot get in until the
    // ROLLBACK, which also takes the "lock" row away.
    sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO settings VALUES ('lock', 1)", nullptr, nullptr, nullptr);
    ExpectErrors(1);
    EXPECT_FALSE(store->Save());
    // The change stays marked as unsaved, so the later Save writes it without a second SetInt.
    EXPECT_TRUE(store->HasUnsavedChanges());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(Query(file, "SELECT value FROM settings WHERE key = 'a'"), "1");
}

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAsideAndWhatStillReadsGoesOnInANewOne) {
    // A store of several pages, every byte of its file then damaged in turn: what still opens is read, and the
    // next save must reach a file, with everything that was read.
    constexpr int Keys = 300;
    auto key = [](int n) { return "key" + std::to_string(n); };
    {
        auto store = SettingsStore::Open(file);
        for (int n = 0; n < Keys; ++n)
            store->SetString(key(n), std::string(static_cast<std::size_t>(n % 40), 'a' + n % 26));
        ASSERT_TRUE(store->Save());
    }
    // The store is closed by now. SQLite moves the write-ahead log into the main file when the
    // last connection closes, so these bytes are the whole store.
    std::ifstream whole(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), {});
    ASSERT_GT(bytes.size(), 8000u);
    // Half the damages spoil a run of bytes anywhere; the other half one field of a page's header, which the
    // pages' reads do not need and their writes do.
    constexpr int Damages = 160;
    constexpr std::size_t PageSize = 4096;
    const std::size_t pages = bytes.size() / PageSize;
    int foundReading = 0, foundWriting = 0;
    for (int damage = 0; damage < Damages; ++damage) {
        SCOPED_TRACE(damage);
        std::string damaged = bytes;
        if (damage % 2 == 0) {
            // Spreads the starts evenly over the file: damage 80 of 160 begins at its middle. The
            // XOR value runs from 0x5a to 0xf8 and is never zero, so each byte of the run really
            // changes.
            const std::size_t at = bytes.size() * static_cast<std::size_t>(damage) / Damages;
            for (std::size_t i = at; i < std::min(damaged.size(), at + 24); ++i)
                damaged[i] = static_cast<char>(damaged[i] ^ (0x5a + damage));
        } else {
            const std::size_t page = static_cast<std::size_t>(damage / 2) % pages;
            // The first page starts with SQLite's 100-byte file header, and its own page header
            // comes after that.
            const std::size_t header = page == 0 ? 100 : 0;
            // Walks through bytes 1 to 7 of the page header and leaves byte 0, the kind of page,
            // alone. Damage 1 gives page 0 and field 1, so byte 101 becomes 37.
            const std::size_t field = std::size_t{1} + static_cast<std::size_t>(damage / 2 / pages) % 7;
            damaged[page * PageSize + header + field] = static_cast<char>(damage * 37);
        }
        // Clears the whole folder, since a log or an ".unreadable-1" file from the round before
        // would change what this round finds.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        std::ofstream(file, std::ios::binary) << damaged;

        const int errorsBefore = harness.Errors();
        auto store = SettingsStore::Open(file);
        ASSERT_TRUE(store);
        foundReading += harness.Errors() > errorsBefore ? 1 : 0;
        // Holds what this round could read, with nullopt for a key that was lost, so that a lost
        // key differs from an empty text. The final comparison is with this, not with the
        // undamaged values.
        std::vector<std::optional<std::string>> read;
        for (int n = 0; n < Keys; ++n) {
            const SettingValue* value = store->Find(key(n));
            read.push_back(value ? std::optional<std::string>(store->GetString(key(n))) : std::nullopt);
        }
        // A save as the game makes them: many values changed, the rest as they were read.
        for (int n = 0; n < Keys; n += 2) {
            store->SetString(key(n), "saved " + std::to_string(damage));
            // Only the even keys are changed. The odd ones show whether values that were merely
            // read also reach the file when a new one has to be started.
            read[static_cast<std::size_t>(n)] = "saved " + std::to_string(damage);
        }
        store->SetInt("after", damage);
        const int errorsRead = harness.Errors();
        ASSERT_TRUE(store->Save());
        foundWriting += harness.Errors() > errorsRead ? 1 : 0;
        // Closes the store, so that the next one reads from the file alone.
        store.reset();
        // Holds in both directions: an error in reading or saving means a file was set aside, and
        // no error means none was.
        EXPECT_EQ(std::filesystem::exists(file.string() + ".unreadable-1"), harness.Errors() > errorsBefore)
            << "a damaged file is kept";

        auto again = SettingsStore::Open(file);
        EXPECT_EQ(again->GetInt("after", -1), damage);
        for (int n = 0; n < Keys; ++n)
            EXPECT_EQ(again->Find(key(n)) ? std::optional<std::string>(again->GetString(key(n))) : std::nullopt,
                      read[static_cast<std::size_t>(n)])
                << key(n);
    }
    // Guards the test itself: without these two, damages that nobody notices would let it pass
    // without touching either recovery.
    EXPECT_GT(foundReading, 0) << "some damage shows when the file is read";
    EXPECT_GT(foundWriting, 0) << "some only when it is written";
    // How many damages are noticed is not fixed, so the total is accepted below, but only after
    // each error is seen to be about a file kept aside.
    for (const auto& line : harness.Lines())
        EXPECT_TRUE(line.level != LogLevel::Error || line.text.find("kept as") != std::string::npos) << line.text;
    ExpectErrors(harness.Errors());
}

TEST_F(SettingsStoreTest, IntArraysRoundTripAndOtherEntriesAreNotArrays) {
    EXPECT_TRUE(PrefsArray::SetIntArray("levels", std::vector<int>{3, 0, -1, INT_MAX}));
    EXPECT_EQ(PrefsArray::GetIntArray("levels"), (std::vector<int>{3, 0, -1, INT_MAX}));
    PrefsArray::SetIntArray("empty", std::vector<int>{});
    // An empty array is a stored value, unlike an absent key, which gives nullopt.
    EXPECT_EQ(PrefsArray::GetIntArray("empty"), std::vector<int>{});
    EXPECT_EQ(PrefsArray::GetIntArray("absent"), std::nullopt);
    SettingsStore::Current().SetString("words", "1,two,3");
    SettingsStore::Current().SetInt("number", 7);
    EXPECT_EQ(PrefsArray::GetIntArray("words"), std::nullopt);
    EXPECT_EQ(PrefsArray::GetIntArray("number"), std::nullopt);
    EXPECT_TRUE(harness.Logged("'words' is not an int array", LogLevel::Warning));
    PrefsArray::SetBool("flag", true);
    EXPECT_TRUE(PrefsArray::GetBool("flag"));
    // The int 7 under "number" does not count as true.
    EXPECT_FALSE(PrefsArray::GetBool("number"));
}

TEST(NumberTextTest, ReadsOnlyTextsThatAreWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The whole text must be the number: spaces, a plus sign or anything left over refuse it.
    // 2147483648 is one more than INT_MAX and gives no value instead of wrapping round.
    for (const Case& c : std::vector<Case>{{"0", 0},
                                           {"-2147483648", INT_MIN},
                                           {"2147483647", INT_MAX},
                                           {"2147483648", std::nullopt},
                                           {"", std::nullopt},
                                           {" 5", std::nullopt},
                                           {"5 ", std::nullopt},
                                           {"+5", std::nullopt},
                                           {"12abc", std::nullopt},
                                           {"1e3", std::nullopt},
                                           {"0x10", std::nullopt}})
        EXPECT_EQ(NumberText::ToInt(c.text), c.value) << "'" << c.text << "'";
}

TEST(NumberTextTest, FloatsUseAPointAndReadBackExactly) {
    // The largest float and the smallest one above zero are among these, where rounding in the
    // text would show first.
    for (float value : {0.5f, -0.1f, 3.4028235e38f, 1e-45f, 123456.789f})
        EXPECT_EQ(NumberText::ToFloat(NumberText::FromFloat(value)), value);
    EXPECT_EQ(NumberText::FromFloat(0.5f), "0.5");
    // Words for infinity and NaN are refused, though C's own parsers take them, and so is a
    // decimal comma.
    for (const char* text : {"nan", "inf", "-inf", "0,5", "1.5f", ""})
        EXPECT_EQ(NumberText::ToFloat(text), std::nullopt) << text;
}

TEST(NumberTextTest, IntListsFailWholeOnAnyBadPiece) {
    EXPECT_EQ(NumberText::ToIntList(""), std::vector<int>{});
    EXPECT_EQ(NumberText::ToIntList("5"), std::vector<int>{5});
    EXPECT_EQ(NumberText::ToIntList("1,-2,3"), (std::vector<int>{1, -2, 3}));
    // An empty text is an empty list, but an empty piece beside a comma is an error, and one bad
    // piece drops the good ones too.
    for (const char* text : {"1,,2", "1,x", "1,", ",1", " 1"})
        EXPECT_EQ(NumberText::ToIntList(text), std::nullopt) << text;
    EXPECT_EQ(NumberText::FromIntList(std::vector<int>{1, -2, 3}), "1,-2,3");
    EXPECT_EQ(NumberText::FromIntList(std::vector<int>{}), "");
}

/// Sets or clears environment variables for one test and puts them back afterwards.
class Environment {
public:
    // A null value clears the variable. The old value is copied before the change, because the
    // pointer from getenv may not survive it.
    void Set(const char* name, const char* value) {
        if (const char* old = std::getenv(name)) {
            saved_.push_back({name, std::string(old)});
        } else {
            saved_.push_back({name, std::nullopt});
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() {
        // Goes backwards, so that for a name set twice the value saved first, the real one, is put
        // back last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    }

private:
    // Nullopt marks a variable that did not exist, which is not the same as one set to an empty
    // text.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DataFolderTest, TheFirstPlaceThatNamesAFolderWins) {
    TempFolder root;
    const std::string flag = (root / "flag").string(), env = (root / "env").string(), xdg = (root / "xdg").string(),
                      home = (root / "home").string();
    struct Case {
        std::optional<std::string> commandLine;
        const char* env;
        const char* xdg;
        std::filesystem::path expected;
    };
    // The command line comes first, then the game's own variable, both used as they are;
    // XDG_DATA_HOME and HOME get a subfolder added. An empty variable counts as unset and a
    // relative XDG path is passed over.
    for (const Case& c : std::vector<Case>{
             {flag, env.c_str(), xdg.c_str(), flag},
             {std::nullopt, env.c_str(), xdg.c_str(), env},
             {std::nullopt, "", xdg.c_str(), std::filesystem::path(xdg) / "bladeguard"},
             {std::nullopt, nullptr, "relative/xdg", std::filesystem::path(home) / ".local/share/bladeguard"},
             {std::nullopt, nullptr, nullptr, std::filesystem::path(home) / ".local/share/bladeguard"},
         }) {
        // Made anew in each turn, so its destructor restores the variables before the next case
        // sets its own.
        Environment environment;
        environment.Set(DataFolder::EnvironmentVariable, c.env);
        environment.Set("XDG_DATA_HOME", c.xdg);
        environment.Set("HOME", home.c_str());
        auto result = DataFolder::Resolve(c.commandLine);
        EXPECT_EQ(result.folder, c.expected) << result.error;
        // None of these folders is made by the test, so Resolve must have created the one it
        // chose.
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST(DataFolderTest, AFolderThatCannotBeUsedIsAClearError) {
    TempFolder root;
    // A plain file stands where the folder should be, so no folder can be made there.
    std::ofstream(root / "file") << "x";
    auto result = DataFolder::Resolve((root / "file").string());
    EXPECT_TRUE(result.folder.empty());
    EXPECT_NE(result.error.find("cannot use"), std::string::npos);
    // An empty folder name on the command line is an error that names the flag; it does not fall
    // through to the next place.
    EXPECT_NE(DataFolder::Resolve(std::string_view("")).error.find("--data-dir"), std::string::npos);
    Environment environment;
    environment.Set(DataFolder::EnvironmentVariable, nullptr);
    environment.Set("XDG_DATA_HOME", nullptr);
    environment.Set("HOME", nullptr);
    // With every source cleared nothing is left to try, and the message points to HOME, the last
    // of them.
    EXPECT_NE(DataFolder::Resolve(std::nullopt).error.find("HOME"), std::string::npos);
}

} // namespace
} // namespace bg
