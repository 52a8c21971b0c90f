/*
 * Keeps the enabled renderers in one flat list and paints them in order. Each listed renderer
 * stores its own index as its slot, -1 meaning not listed, so adding and removing need no search.
 * Both just mark the list unsorted; the sort waits until a frame is drawn through a camera.
 * EndFrame and Capture share Draw, so a screenshot shows what a window would.
 */
#include "render/RenderSystem.hpp"

#include "render/Camera.hpp"
#include "render/Painter.hpp"
#include "render/Renderer.hpp"
#include "render/Window.hpp"

#include <algorithm>
#include <tuple>

namespace bg {

namespace {
constexpr Color NoCameraBackground = Color::Hex(0x101010);
}

void RenderSystem::Add(Renderer& renderer) {
    if (renderer.slot_ >= 0) return;
    renderer.slot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
    unsorted_ = true;
}

void RenderSystem::Remove(Renderer& renderer) {
    if (renderer.slot_ < 0) return;
    const auto slot = static_cast<std::size_t>(renderer.slot_);
    // The last renderer fills the gap, which is quick but breaks the order: removing slot 1 of 4
    // moves slot 3 there. When the removed renderer is itself the last, the next line rewrites its
    // slot, so -1 must be set after it.
    renderers_[slot] = renderers_.back();
    renderers_[slot]->slot_ = static_cast<int>(slot);
    renderers_.pop_back();
    renderer.slot_ = -1;
    unsorted_ = true;
}

void RenderSystem::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderSystem::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

void RenderSystem::SortIfNeeded() {
    if (!unsorted_) return;
    unsorted_ = false;
    // The sequence differs for each renderer, so no two compare equal and the unstable sort cannot
    // make ties flicker.
    std::sort(renderers_.begin(), renderers_.end(), [](const Renderer* a, const Renderer* b) {
        return std::tie(a->layer_, a->order_, a->sequence_) < std::tie(b->layer_, b->order_, b->sequence_);
    });
    // Slots must follow the new order, or Remove would take out the wrong renderer.
    for (std::size_t i = 0; i < renderers_.size(); ++i)
        renderers_[i]->slot_ = static_cast<int>(i);
}

void RenderSystem::Draw(Painter& painter) {
    Camera* camera = MainCamera();
    painter.BeginFrame(camera ? camera->backgroundColor : NoCameraBackground);
    if (camera) {
        SortIfNeeded();
        const View view = camera->GetView();
        for (const Renderer* renderer : renderers_)
            renderer->Draw(painter, view, nullptr);
    }
    for (Overlay* overlay : overlays_)
        overlay->DrawOverlay(painter);
}

void RenderSystem::EndFrame() {
    Window* window = Window::Current();
    if (!window) return;
    Draw(window->GetPainter());
    window->Present();
}

std::optional<Picture> RenderSystem::Capture() {
    if (Window* window = Window::Current()) return window->Capture([this](Painter& painter) { Draw(painter); });
    auto painter = Painter::Offscreen();
    if (!painter) return std::nullopt;
    Draw(*painter);
    return painter->ReadPixels();
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    auto picture = Capture();
    return picture && picture->SavePng(path);
}

} // namespace bg
