/*
 * Checks how the current language is chosen, how a text falls back when a translation is absent,
 * and how the CSV reader turns a table into texts and a list of problems. Parse and Load return
 * both parts together, so a faulty table gives a result to inspect and not an exception. UseTable
 * installs a parsed table for Locale::Text, while the parser tests ask the returned table directly
 * by key and language index. Index 0 is English there, as it yields the texts of the en column.
 */
#include "platform/locale/Locale.hpp"
#include "platform/locale/Language.hpp"
#include "platform/locale/LocaleCsv.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace bg {
namespace {

using test::EngineTest;

class LocaleTest : public EngineTest {};

TEST_F(LocaleTest, TenLanguagesWithEnglishTheDefault) {
    // Sets drop duplicates, so a size of ten proves ten distinct names, and likewise ten distinct
    // codes.
    std::set<std::string_view> names;
    std::set<std::string_view> codes;
    for (const Language& language : Languages) {
        names.insert(language.name);
        codes.insert(language.code);
    }
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(codes.size(), 10u);
    EXPECT_EQ(Locale::CurrentLanguage().name, "English");
    EXPECT_TRUE(Locale::SetLanguage("Spanish"));
    EXPECT_EQ(Locale::CurrentLanguage().code, "es");
    EXPECT_FALSE(Locale::SetLanguage("Klingon"));
    EXPECT_FALSE(Locale::SetLanguage("es")) << "the facility takes names, not codes";
    EXPECT_EQ(Locale::CurrentLanguage().name, "Spanish");
    EXPECT_TRUE(harness.Logged("Klingon", LogLevel::Warning));
}

TEST_F(LocaleTest, TextFallsBackToEnglishThenToTheKey) {
    auto parsed = LocaleCsv::Parse("key,en,ru,ja\n"
                                   "play,Play,Играть,\n"
                                   "only_ru,,Только,\n",
                                   "test.csv");
    ASSERT_TRUE(parsed.problems.empty());
    Locale::UseTable(std::move(parsed.table));
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    // Japanese has an empty cell for play and gets the English text; only_ru has no English
    // either, so Japanese gets the key. For Thai the table has no column, and the key missing has
    // no row.
    const Case cases[] = {
        {"Russian", "play", "Играть"},    {"Japanese", "play", "Play"},       {"English", "play", "Play"},
        {"Russian", "only_ru", "Только"}, {"Japanese", "only_ru", "only_ru"}, {"Thai", "missing", "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.key);
        ASSERT_TRUE(Locale::SetLanguage(c.language));
        EXPECT_EQ(Locale::Text(c.key), c.text);
    }
}

TEST_F(LocaleTest, QuotedCellsHoldCommasQuotesAndLineEnds) {
    // Begins with a byte order mark and mixes CRLF with bare LF endings. The comment row and the
    // blank row must not count, which leaves the four rows a to d.
    auto parsed = LocaleCsv::Parse("\xEF\xBB\xBFkey,en\r\n"
                                   "# a comment row\r\n"
                                   "\r\n"
                                   "a,\"one, two\"\r\n"
                                   "b,\"say \"\"hi\"\"\nnext line\"\r\n"
                                   "c,plain \"quote\" inside\n"
                                   "d,",
                                   "quotes.csv");
    // The message is evaluated only on failure, so front is not called on an empty list.
    EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
    EXPECT_EQ(parsed.table.Size(), 4u);
    EXPECT_EQ(parsed.table.Lookup("a", 0), "one, two");
    EXPECT_EQ(parsed.table.Lookup("b", 0), "say \"hi\"\nnext line");
    EXPECT_EQ(parsed.table.Lookup("c", 0), "plain \"quote\" inside");
    // Row d counts towards the size, but its empty cell holds no text, so Find gives null.
    EXPECT_EQ(parsed.table.Find("d", 0), nullptr);
}

TEST_F(LocaleTest, BadRowsAreReportedWithTheirLineAndSkipped) {
    auto parsed = LocaleCsv::Parse("key,en,xx,en\n"           // 1: unknown code, repeated code
                                   "good,Good,,\n"            // 2
                                   "short,Short\n"            // 3: too few cells
                                   ",No key,,\n"              // 4
                                   "good,Again,,\n"           // 5: repeated key
                                   "bad,\"x\"y,,\n"           // 6: text after a closing quote
                                   "utf,\xC3\x28,,\n"         // 7: broken UTF-8
                                   "after,After,,\n"          // 8
                                   "open,\"never closed,,\n", // 9
                                   "bad.csv");
    const std::vector<std::string> lines = {
        "bad.csv:1:", "bad.csv:1:", "bad.csv:3:", "bad.csv:4:", "bad.csv:5:", "bad.csv:6:", "bad.csv:7:", "bad.csv:9:"};
    ASSERT_EQ(parsed.problems.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(parsed.problems[i].starts_with(lines[i])) << parsed.problems[i];
    EXPECT_EQ(parsed.table.Size(), 2u);
    EXPECT_EQ(parsed.table.Lookup("good", 0), "Good") << "the first of a repeated key stays";
    EXPECT_EQ(parsed.table.Lookup("after", 0), "After") << "rows after a bad one still load";
    EXPECT_TRUE(harness.Logged("bad.csv:7:", LogLevel::Warning));
}

TEST_F(LocaleTest, UnreadableTablesAreLeftOutWhole) {
    // In turn: no text, blank lines alone, a first header cell other than key, and a quote opened
    // in the header and not closed. One problem stands for the whole table.
    for (const char* text : {"", "\n\n", "id,en\nplay,Play\n", "\"key,en\nplay,Play\n"}) {
        SCOPED_TRACE(text);
        auto parsed = LocaleCsv::Parse(text, "header.csv");
        EXPECT_EQ(parsed.table.Size(), 0u);
        EXPECT_EQ(parsed.problems.size(), 1u);
    }
    auto missing = LocaleCsv::Load("/nonexistent/table.csv");
    EXPECT_EQ(missing.table.Size(), 0u);
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_TRUE(missing.problems[0].starts_with("/nonexistent/table.csv: cannot be read"));
}

TEST_F(LocaleTest, ShippedTableLoadsCleanlyInEveryLanguage) {
    auto loaded = LocaleCsv::Load(std::string(BLADEGUARD_ASSET_DIR) + "/locale/languages.csv");
    EXPECT_TRUE(loaded.problems.empty());
    // Find shows an absent text by a null, as for row d in the quotes test; the loop asks it for
    // language_name once per language index.
    for (std::size_t i = 0; i < Languages.size(); ++i)
        EXPECT_NE(loaded.table.Find("language_name", i), nullptr) << Languages[i].name;
}

} // namespace
} // namespace bg
