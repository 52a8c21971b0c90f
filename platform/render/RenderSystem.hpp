#pragma once

#include "object/World.hpp"
#include "render/Picture.hpp"

#include <optional>
#include <string>
#include <vector>

namespace bg {

class Camera;
class Painter;
class Renderer;

/// Drawn over the world in screen space, after it: the UI.
class Overlay {
public:
    virtual void DrawOverlay(Painter& painter) = 0;

protected:
    ~Overlay() = default;
};

/// Draws the world's frame at its end: the world's renderers through the main camera, sorted by layer and
/// order, then the overlays. With a window open it draws there; a headless world draws nothing, except into a
/// screenshot when one is asked for.
class RenderSystem final : public WorldSystem {
public:
    explicit RenderSystem(World&) {}

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// A renderer's layer or order changed: sort again before the next drawing.
    void MarkUnsorted() { unsorted_ = true; }
    void Add(Camera& camera);
    void Remove(Camera& camera);
    /// Overlays live as long as the world.
    void AddOverlay(Overlay& overlay) { overlays_.push_back(&overlay); }

    /// The first enabled camera, or null.
    Camera* MainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }
    int RendererCount() const { return static_cast<int>(renderers_.size()); }

    void EndFrame() override;
    /// The world as it stands, drawn with the painter: what EndFrame does with the window's.
    void Draw(Painter& painter);
    /// The world as it stands, drawn into a picture of the logical size: with the window's renderer when a window
    /// is open, in software otherwise.
    std::optional<Picture> Capture();
    /// Capture, written to a PNG file; false (with a logged reason) when it fails.
    bool SaveScreenshot(const std::string& path);

private:
    void SortIfNeeded();

    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Overlay*> overlays_;
    bool unsorted_ = false;
};

} // namespace bg
