/*
 * Draws filled shapes, texts and pictures through an SDL renderer, flipping y because callers
 * count from the bottom of the screen and SDL from the top. Texts and pictures become textures on
 * first use, cached in texts_ and pictures_; each use stamps the entry with frame_, which
 * BeginFrame advances and checks when it sweeps out old entries. A text passes from DrawText to
 * TextTexture and on to RenderText, which chooses fonts by character and makes a white surface
 * that is coloured only when drawn. The fonts are shared by all painters, while the textures
 * belong to one painter and its renderer.
 */
#include "render/Painter.hpp"

#include "object/Log.hpp"
#include "render/Screen.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace bg {

namespace {

/// The fonts texts are drawn with, in the order each character tries them: the main font, then the fonts of the
/// scripts it has no glyphs for. Only the main font is needed; without another, its scripts draw as boxes.
struct FontFile {
    const char* path;
    const char* package;
    // Goes into the warning right before "texts draw as boxes", hence the article at the start of
    // each entry.
    const char* scripts;
};
constexpr std::array<FontFile, 4> FontFiles{{
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core", "the Latin, Cyrillic and Vietnamese"},
    {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "fonts-droid-fallback", "the Chinese and Japanese"},
    {"/usr/share/fonts/truetype/baekmuk/dotum.ttf", "fonts-baekmuk", "the Korean"},
    {"/usr/share/fonts/truetype/tlwg/Loma.ttf", "fonts-tlwg-loma-ttf", "the Thai"},
}};
using FontSet = std::array<TTF_Font*, FontFiles.size()>;
// DrawText clamps to these two sizes, which also bounds how many font sets Fonts can hold open,
// since it closes none before exit.
constexpr int SmallestFontSize = 4;
constexpr int LargestFontSize = 256;
/// Texts not drawn for this many frames give their texture back; the check runs once a second or so.
constexpr int TextKeepFrames = 300;
constexpr int TextSweepFrames = 60;

/// The fonts at each pixel size, opened on first use and closed at exit. A missing main font is reported once and
/// texts are then left out rather than failing the game; a missing script font is reported once, and the characters
/// it would draw fall back to the main font (as boxes).
class Fonts {
public:
    ~Fonts() {
        for (auto& [size, set] : fonts_) {
            for (TTF_Font* font : set) {
                if (font) TTF_CloseFont(font);
            }
        }
        // Comes last because the fonts have to be closed while SDL_ttf is still running.
        if (ready_) TTF_Quit();
    }

    // Gives the set for a pixel size, or null once SDL_ttf or the main font has failed; after such
    // a failure no later call tries again. The pointer stays good when more sizes are added,
    // because std::map does not move its elements.
    const FontSet* OfSize(int size) {
        if (failed_) return nullptr;
        if (!ready_) {
            if (TTF_Init() != 0) return Fail("SDL_ttf does not start: ", TTF_GetError());
            ready_ = true;
        }
        auto found = fonts_.find(size);
        if (found != fonts_.end()) return &found->second;
        FontSet set{};
        for (std::size_t i = 0; i < FontFiles.size(); ++i) {
            // A script font that failed at one size is not tried at others. Its slot stays null,
            // so code that uses a set must check every entry but the first.
            if (i > 0 && missing_[i]) continue;
            set[i] = TTF_OpenFont(FontFiles[i].path, size);
            if (set[i]) continue;
            if (i == 0) {
                // The main font is first in the list, so no other font of this set is open yet
                // when this returns.
                return Fail("the font ", FontFiles[0].path, " cannot be opened (install the Debian package ",
                            FontFiles[0].package, "): ", TTF_GetError());
            }
            missing_[i] = true;
            Log::Warning("the font ", FontFiles[i].path, " cannot be opened: ", FontFiles[i].scripts,
                         " texts draw as boxes until the Debian package ", FontFiles[i].package, " is installed");
        }
        return &fonts_.emplace(size, set).first->second;
    }

private:
    template <class... Args>
    const FontSet* Fail(const Args&... why) {
        // Returning null from here lets OfSize log, remember the failure and leave in one
        // statement.
        Log::Warning("texts are not drawn: ", why...);
        failed_ = true;
        return nullptr;
    }

    std::map<int, FontSet> fonts_;
    std::array<bool, FontFiles.size()> missing_{};
    bool ready_ = false;
    bool failed_ = false;
};

const FontSet* FontsOfSize(int size) {
    // Built on the first call, so a program that draws no text never starts SDL_ttf.
    static Fonts fonts;
    return fonts.OfSize(size);
}

/// The next character of UTF-8 text from `at`, moving `at` past it; a broken sequence reads as one U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
    // The caller must make sure that `at` is inside the text, since this byte is read unchecked.
    const auto lead = static_cast<unsigned char>(text[at]);
    // The high bits of the lead byte give the length: 0xC3 starts with 110 and so means two bytes,
    // while 0xA9, a continuation byte, matches no pattern and gives 0.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xe  ? 3
                               : (lead >> 3) == 0x1e ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return U'\uFFFD';
    }
    // The mask keeps the lead's share of the character. For the bytes C3 A9 it is 0x7f >> 2 =
    // 0x1f, which leaves 3; the next byte adds 0x29, and (3 << 6) | 0x29 is 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80) {
            // Only the lead is passed over. The bytes after it are read again, so a good character
            // that follows a cut-off one is not lost.
            ++at;
            return U'\uFFFD';
        }
        c = (c << 6) | (next & 0x3f);
    }
    at += length;
    return c;
}

/// One stretch of a line that a single font draws.
struct Run {
    // Index into the FontSet, 0 being the main font. Runs picks another index only if that font is
    // open, so the entry is never null.
    std::size_t font;
    std::string text;
};

/// A line cut where the font that has its characters changes. A character no font has stays with the font before
/// it (the main font at the line's start); spaces and marks that the current font has keep it too.
std::vector<Run> Runs(const FontSet& fonts, std::string_view line) {
    std::vector<Run> runs;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = at;
        const char32_t c = NextCharacter(line, at);
        const std::size_t current = runs.empty() ? 0 : runs.back().font;
        std::size_t font = current;
        // The current font is asked first, which keeps runs long: a Latin letter after Thai text
        // stays in the Thai font if that font has it. Only otherwise is the list searched, from
        // the main font on.
        if (!TTF_GlyphIsProvided32(fonts[current], c)) {
            for (std::size_t i = 0; i < fonts.size(); ++i) {
                if (fonts[i] && TTF_GlyphIsProvided32(fonts[i], c)) {
                    font = i;
                    break;
                }
            }
        }
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        runs.back().text.append(line.substr(start, at - start));
    }
    return runs;
}

/// The text drawn in white: with the main font alone where it has every character, else line by line from runs of
/// the fonts that have them, set on one baseline.
SDL_Surface* RenderText(const FontSet& fonts, const std::string& text) {
    constexpr SDL_Color White{255, 255, 255, 255};
    std::vector<std::vector<Run>> lines;
    bool onlyMain = true;
    std::size_t from = 0;
    // The comparison includes the end so that a closing line break yields an empty last line: for
    // "a\n", of size 2, the second round starts at 2 and adds a line without runs.
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(Runs(fonts, std::string_view(text).substr(from, end - from)));
        for (const Run& run : lines.back())
            onlyMain = onlyMain && run.font == 0;
        from = end + 1;
    }
    // A wrap width of 0 makes SDL_ttf break lines only at '\n', the same places where the loop
    // above cut them.
    if (onlyMain) return TTF_RenderUTF8_Blended_Wrapped(fonts[0], text.c_str(), White, 0);
    struct Drawn {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<std::vector<Drawn>> drawn(lines.size());
    // Each line starts from the main font's measures, so an empty line still takes up its height
    // and a line is never lower than one of the main font.
    std::vector<int> ascents(lines.size(), TTF_FontAscent(fonts[0]));
    std::vector<int> heights(lines.size(), TTF_FontLineSkip(fonts[0]));
    int width = 0;
    int height = 0;
    bool failed = false;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        int lineWidth = 0;
        // Descents are negative: an ascent of 30 and a line skip of 38 start this at -8. A font
        // that reaches lower or higher than that makes the line taller.
        int descent = ascents[l] - heights[l];
        for (const Run& run : lines[l]) {
            TTF_Font* font = fonts[run.font];
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), White);
            if (!surface) {
                // Surfaces already made stay in `drawn`, and the last loop frees them whether or
                // not there is a whole picture to copy them to.
                failed = true;
                continue;
            }
            // A plain copy keeps the white and its alpha apart. Blending onto the empty surface
            // would multiply the colour by the alpha and darken the soft edges of the glyphs.
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
            drawn[l].push_back({surface, TTF_FontAscent(font)});
            lineWidth += surface->w;
            ascents[l] = std::max(ascents[l], TTF_FontAscent(font));
            descent = std::min(descent, TTF_FontDescent(font));
        }
        heights[l] = std::max(heights[l], ascents[l] - descent);
        width = std::max(width, lineWidth);
        height += heights[l];
    }
    SDL_Surface* whole = failed || width <= 0 || height <= 0
                             ? nullptr
                             : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    int top = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        int left = 0;
        for (const Drawn& part : drawn[l]) {
            if (whole) {
                // Lines up the baselines: in a line of ascent 30, a part of ascent 24 starts 6
                // pixels below the line's top.
                SDL_Rect place{left, top + ascents[l] - part.ascent, part.surface->w, part.surface->h};
                SDL_BlitSurface(part.surface, nullptr, whole, &place);
            }
            left += part.surface->w;
            SDL_FreeSurface(part.surface);
        }
        top += heights[l];
    }
    return whole;
}

SDL_Color ToSdl(Color color) {
    // Clamping comes first because a value outside 0 to 1 would not fit in 8 bits. A channel of
    // 0.5 gives 127.5, rounded to 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Rectangles pass their top edge, as SDL places them by the upper-left corner: on a screen 1000
// high, one at y 100 and 50 high goes to 1000 - 150 = 850.
float ToSdlY(float y) {
    return static_cast<float>(Screen::Height) - y;
}

} // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    // Without blending, FillRect would overwrite what lies beneath a translucent colour instead of
    // mixing with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The order matters: textures go before the renderer that made them, and the software renderer
// before the surface it draws into. A renderer the painter does not own is left alone.
Painter::~Painter() {
    for (auto& [key, cached] : texts_)
        SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : pictures_)
        SDL_DestroyTexture(cached.texture);
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (ownedSurface_) SDL_FreeSurface(ownedSurface_);
}

std::unique_ptr<Painter> Painter::Offscreen() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width, Screen::Height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("cannot make an offscreen picture: ", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error("cannot draw offscreen: ", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it. Once the two fields below
    // are set, the destructor frees both the surface and the renderer.
    auto painter = std::unique_ptr<Painter>(new Painter(renderer));
    painter->ownedSurface_ = surface;
    painter->ownsRenderer_ = true;
    return painter;
}

void Painter::BeginFrame(Color background) {
    // The count moves on before anything is drawn, so every cache entry used in the coming frame
    // gets the new number.
    if (++frame_ % TextSweepFrames == 0) DropUnusedTexts();
    shapes_ = 0;
    const SDL_Color c = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Painter::FillRect(const Rect& rect, Color color) {
    const SDL_Color c = ToSdl(color);
    const SDL_FRect r{rect.x, ToSdlY(rect.y + rect.height), rect.width, rect.height};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    ++shapes_;
}

void Painter::FillPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3 || color.a <= 0) return;
    vertexXY_.clear();
    for (Vector2 p : points) {
        vertexXY_.push_back(p.x);
        vertexXY_.push_back(ToSdlY(p.y));
    }
    indices_.clear();
    // Cuts the polygon into a fan around corner 0: five points give the triangles 0-1-2, 0-2-3 and
    // 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    const SDL_Color c = ToSdl(color);
    // One colour for every corner: a colour stride of 0 reads the same colour each time.
    SDL_RenderGeometryRaw(renderer_, nullptr, vertexXY_.data(), 2 * sizeof(float), &c, 0, nullptr, 0,
                          static_cast<int>(points.size()), indices_.data(), static_cast<int>(indices_.size()),
                          sizeof(int));
    ++shapes_;
}

void Painter::FillCircle(Vector2 center, float radius, Color color) {
    // The vector is a member so that its memory serves again for the next circle, as with the two
    // buffers in FillPolygon.
    circle_.clear();
    for (int i = 0; i < CircleSides; ++i) {
        const float angle = 2 * Mathf::Pi * static_cast<float>(i) / CircleSides;
        circle_.push_back(center + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    FillPolygon(circle_, color);
}

void Painter::DrawText(std::string_view text, float size, Vector2 at, TextAnchor anchor, Color color) {
    if (text.empty() || color.a <= 0) return;
    const int fontSize = std::clamp(static_cast<int>(std::lround(size)), SmallestFontSize, LargestFontSize);
    const CachedText* cached = TextTexture(text, fontSize);
    if (!cached) return;
    // Both lines rely on the order of TextAnchor, three rows of three: MiddleRight is 5, which
    // gives column 2 and row 1.
    const int column = static_cast<int>(anchor) % 3; // left, centre, right
    const int row = static_cast<int>(anchor) / 3;    // upper, middle, lower
    const auto width = static_cast<float>(cached->width);
    const auto height = static_cast<float>(cached->height);
    // Whole pixels keep the glyphs sharp.
    const float left = std::round(at.x - width * static_cast<float>(column) / 2);
    // For the upper row the point is the text's top edge, so the full height comes off; for the
    // lower row it is the bottom edge and nothing does.
    const float bottom = std::round(at.y - height * static_cast<float>(2 - row) / 2);
    const SDL_Color c = ToSdl(color);
    // The texture is white and shared by every draw of this text and size, so colour and alpha are
    // set anew each time.
    SDL_SetTextureColorMod(cached->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached->texture, c.a);
    const SDL_FRect target{left, ToSdlY(bottom + height), width, height};
    SDL_RenderCopyF(renderer_, cached->texture, nullptr, &target);
    ++shapes_;
}

// Finds or makes the texture for a text at a size; null if it cannot be made. The result points
// into texts_, so it must be used before a sweep or a colliding text can remove or replace the
// entry.
const Painter::CachedText* Painter::TextTexture(std::string_view text, int size) {
    // Two texts can hash to the same key, so the entry also keeps its text and size for
    // comparison. On a mismatch the newcomer takes over the entry.
    const std::uint64_t key = std::hash<std::string_view>{}(text)*31u + static_cast<std::uint64_t>(size);
    // This adds an empty entry for a new key, so every failure below has to erase it. A text that
    // failed is therefore tried again at its next draw.
    CachedText& cached = texts_[key];
    if (cached.texture && cached.size == size && cached.text == text) {
        cached.lastUsedFrame = frame_;
        return &cached;
    }
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached = {};
    const FontSet* fonts = FontsOfSize(size);
    if (!fonts) {
        texts_.erase(key);
        return nullptr;
    }
    cached.text = text;
    SDL_Surface* surface = RenderText(*fonts, cached.text);
    if (!surface) {
        Log::Warning("cannot draw the text '", cached.text, "': ", TTF_GetError());
        texts_.erase(key);
        return nullptr;
    }
    cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    cached.width = surface->w;
    cached.height = surface->h;
    SDL_FreeSurface(surface);
    if (!cached.texture) {
        texts_.erase(key);
        return nullptr;
    }
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    cached.size = size;
    cached.lastUsedFrame = frame_;
    return &cached;
}

void Painter::DropUnusedTexts() {
    std::erase_if(texts_, [this](auto& entry) {
        // With sweeps every 60 frames, a text last drawn in frame 10 survives the sweep at 300,
        // being 290 frames old, and goes at 360.
        if (frame_ - entry.second.lastUsedFrame <= TextKeepFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    std::erase_if(pictures_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsedFrame <= TextKeepFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void Painter::DrawPicture(const Picture& picture, const Rect& rect, Color tint) {
    if (picture.Width() <= 0 || picture.Height() <= 0 || tint.a <= 0) return;
    // Pixels are uploaded once per serial. A change to them under the same serial does not show
    // while the texture is kept.
    CachedPicture& cached = pictures_[picture.Serial()];
    if (!cached.texture) {
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.Width(),
                                           picture.Height());
        if (!cached.texture) {
            pictures_.erase(picture.Serial());
            return;
        }
        // The last argument is the length of a row in bytes, four for each pixel.
        SDL_UpdateTexture(cached.texture, nullptr, picture.Pixels().data(), picture.Width() * 4);
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    cached.lastUsedFrame = frame_;
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(cached.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached.texture, c.a);
    const SDL_FRect target{rect.x, ToSdlY(rect.y + rect.height), rect.width, rect.height};
    SDL_RenderCopyF(renderer_, cached.texture, nullptr, &target);
    ++shapes_;
}

std::optional<Picture> Painter::ReadPixels() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        Log::Error("cannot read the frame: ", SDL_GetError());
        return std::nullopt;
    }
    // Reading takes from the current render target, so when one is set its size has to replace the
    // output size, or the buffer would not match.
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        Log::Error("cannot read the frame: ", SDL_GetError());
        return std::nullopt;
    }
    return Picture(width, height, std::move(pixels));
}

} // namespace bg
