// Texts in every script the game speaks: each character is drawn by the first font that has it, so Chinese,
// Japanese, Korean and Thai show their own glyphs beside Latin ones instead of the main font's boxes.
#include "platform/render/Painter.hpp"
#include "platform/render/Picture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace bg::test {
namespace {

/// The text drawn alone in white on black.
std::optional<Picture> Drawn(Painter& painter, const std::string& text) {
    painter.BeginFrame(Color::Hex(0x000000));
    painter.DrawText(text, 48, {200, 200}, TextAnchor::MiddleCenter, Color::White());
    return painter.ReadPixels();
}

bool SamePixels(const Picture& a, const Picture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Pixels() == b.Pixels();
}

TEST(RenderTextTest, EachScriptDrawsItsOwnGlyphsBesideLatinOnes) {
    struct Case {
        const char* script;
        const char* font;
        const char* first;
        const char* second;
    };
    // Two different characters of a script drawn as the same picture are both the missing glyph's box.
    const Case cases[] = {
        {"Chinese", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "Lv 李", "Lv 朝"},
        {"Japanese", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "Lv あ", "Lv カ"},
        {"Korean", "/usr/share/fonts/truetype/baekmuk/dotum.ttf", "Lv 한", "Lv 국"},
        {"Thai", "/usr/share/fonts/truetype/tlwg/Loma.ttf", "Lv ก", "Lv ท"},
        {"Latin", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "Lv a", "Lv b"},
    };
    auto painter = Painter::Offscreen();
    ASSERT_NE(painter, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        if (!std::filesystem::exists(c.font)) {
            ADD_FAILURE() << c.font << " is missing: scripts/setup installs it";
            continue;
        }
        const auto first = Drawn(*painter, c.first);
        const auto second = Drawn(*painter, c.second);
        const auto blank = Drawn(*painter, "");
        ASSERT_TRUE(first && second && blank);
        EXPECT_FALSE(SamePixels(*first, *blank)) << "the text is drawn";
        EXPECT_FALSE(SamePixels(*first, *second)) << c.first << " and " << c.second << " draw as the same boxes";
    }
}

TEST(RenderTextTest, MixedLinesAndBrokenTextStillDraw) {
    auto painter = Painter::Offscreen();
    ASSERT_NE(painter, nullptr);
    const auto blank = Drawn(*painter, "");
    ASSERT_TRUE(blank);
    const std::string texts[] = {"Ур. 3\n等级 3", "ไทย 한국어 日本語 English", std::string("a\xe6\x9d") + "b"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const auto drawn = Drawn(*painter, text);
        ASSERT_TRUE(drawn);
        EXPECT_FALSE(SamePixels(*drawn, *blank));
    }
}

} // namespace
} // namespace bg::test
