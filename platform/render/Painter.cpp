#include "render/Painter.hpp"

#include "object/Log.hpp"
#include "render/Screen.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace bg {

namespace {

constexpr const char* FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int SmallestFontSize = 4;
constexpr int LargestFontSize = 256;
/// Texts not drawn for this many frames give their texture back; the check runs once a second or so.
constexpr int TextKeepFrames = 300;
constexpr int TextSweepFrames = 60;

/// The font at each pixel size, opened on first use and closed at exit. A missing font is reported once;
/// texts are then left out rather than failing the game.
class Fonts {
public:
    ~Fonts() {
        for (auto& [size, font] : fonts_)
            TTF_CloseFont(font);
        if (ready_) TTF_Quit();
    }

    TTF_Font* OfSize(int size) {
        if (failed_) return nullptr;
        if (!ready_) {
            if (TTF_Init() != 0) return Fail("SDL_ttf does not start: ", TTF_GetError());
            ready_ = true;
        }
        auto found = fonts_.find(size);
        if (found != fonts_.end()) return found->second;
        TTF_Font* font = TTF_OpenFont(FontPath, size);
        if (!font) {
            return Fail("the font ", FontPath,
                        " cannot be opened (install the Debian package fonts-dejavu-core): ", TTF_GetError());
        }
        fonts_.emplace(size, font);
        return font;
    }

private:
    template <class... Args>
    TTF_Font* Fail(const Args&... why) {
        Log::Warning("texts are not drawn: ", why...);
        failed_ = true;
        return nullptr;
    }

    std::map<int, TTF_Font*> fonts_;
    bool ready_ = false;
    bool failed_ = false;
};

TTF_Font* FontOfSize(int size) {
    static Fonts fonts;
    return fonts.OfSize(size);
}

SDL_Color ToSdl(Color color) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

float ToSdlY(float y) {
    return static_cast<float>(Screen::Height) - y;
}

} // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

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
    auto painter = std::unique_ptr<Painter>(new Painter(renderer));
    painter->ownedSurface_ = surface;
    painter->ownsRenderer_ = true;
    return painter;
}

void Painter::BeginFrame(Color background) {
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
    const int column = static_cast<int>(anchor) % 3; // left, centre, right
    const int row = static_cast<int>(anchor) / 3;    // upper, middle, lower
    const auto width = static_cast<float>(cached->width);
    const auto height = static_cast<float>(cached->height);
    // Whole pixels keep the glyphs sharp.
    const float left = std::round(at.x - width * static_cast<float>(column) / 2);
    const float bottom = std::round(at.y - height * static_cast<float>(2 - row) / 2);
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(cached->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached->texture, c.a);
    const SDL_FRect target{left, ToSdlY(bottom + height), width, height};
    SDL_RenderCopyF(renderer_, cached->texture, nullptr, &target);
    ++shapes_;
}

const Painter::CachedText* Painter::TextTexture(std::string_view text, int size) {
    const std::uint64_t key = std::hash<std::string_view>{}(text)*31u + static_cast<std::uint64_t>(size);
    CachedText& cached = texts_[key];
    if (cached.texture && cached.size == size && cached.text == text) {
        cached.lastUsedFrame = frame_;
        return &cached;
    }
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached = {};
    TTF_Font* font = FontOfSize(size);
    if (!font) {
        texts_.erase(key);
        return nullptr;
    }
    cached.text = text;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, cached.text.c_str(), {255, 255, 255, 255}, 0);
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
    CachedPicture& cached = pictures_[picture.Serial()];
    if (!cached.texture) {
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.Width(),
                                           picture.Height());
        if (!cached.texture) {
            pictures_.erase(picture.Serial());
            return;
        }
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
