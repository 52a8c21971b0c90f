#pragma once

#include "object/Math.hpp"
#include "render/Picture.hpp"
#include "render/Rect.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bg {

/// Where a text sits against the point it is drawn at.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Draws the placeholder shapes and texts of a frame in screen coordinates (logical pixels from the bottom-left).
/// Texts are drawn with the DejaVu font and kept as textures while they are in use.
class Painter {
public:
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// A painter over a screen-sized picture of its own, drawn in software: screenshots with no window.
    /// Null, with a logged reason, when SDL cannot make one.
    static std::unique_ptr<Painter> Offscreen();

    /// Starts a frame over the background colour; texts unused for a while are let go.
    void BeginFrame(Color background);
    void FillRect(const Rect& rect, Color color);
    /// A convex polygon, or one that every corner sees from points[0] (a pie).
    void FillPolygon(std::span<const Vector2> points, Color color);
    void FillCircle(Vector2 center, float radius, Color color);
    /// Text of `size` pixels (the font size) placed at `at` by `anchor`; lines break at '\n'.
    void DrawText(std::string_view text, float size, Vector2 at, TextAnchor anchor, Color color);
    /// A picture stretched over `rect` (screen coordinates), tinted; kept as a texture while it is drawn.
    void DrawPicture(const Picture& picture, const Rect& rect, Color tint);
    /// The frame drawn so far.
    std::optional<Picture> ReadPixels();
    /// Rectangles, polygons and texts handed to SDL since the frame began: what culling saves shows here.
    int ShapesThisFrame() const { return shapes_; }

    /// Corners of a circle of this many sides: smooth enough at every size the game draws.
    static constexpr int CircleSides = 32;

private:
    friend class Window;

    /// Draws with a renderer it does not own: the window's.
    explicit Painter(SDL_Renderer* renderer);

    struct CachedText {
        std::string text;
        int size = 0;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int lastUsedFrame = 0;
    };
    const CachedText* TextTexture(std::string_view text, int size);
    void DropUnusedTexts();

    SDL_Renderer* renderer_;
    SDL_Surface* ownedSurface_ = nullptr;
    bool ownsRenderer_ = false;
    std::unordered_map<std::uint64_t, CachedText> texts_;
    struct CachedPicture {
        SDL_Texture* texture = nullptr;
        int lastUsedFrame = 0;
    };
    /// By the picture's serial.
    std::unordered_map<std::uint64_t, CachedPicture> pictures_;
    int frame_ = 0;
    int shapes_ = 0;
    std::vector<float> vertexXY_;
    std::vector<int> indices_;
    std::vector<Vector2> circle_;
};

} // namespace bg
