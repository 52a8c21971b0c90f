/*
 * Ties a renderer to its world's RenderSystem: enabling lists it, disabling takes it off, and
 * changing its layer or order while listed asks for a new sort.
 */
#include "render/Renderer.hpp"

#include "object/Log.hpp"
#include "object/SceneObject.hpp"
#include "object/World.hpp"
#include "render/RenderSystem.hpp"
#include "render/SortingLayers.hpp"

namespace bg {

namespace {
// Settles the drawing order between renderers of equal layer and order: the one constructed later
// is drawn on top.
std::uint64_t nextSequence = 0;
}

Renderer::Renderer() : layer_(SortingLayers::DefaultIndex()), sequence_(nextSequence++) {}

const std::string& Renderer::SortingLayerName() const {
    return SortingLayers::NameOf(layer_);
}

void Renderer::SetSortingLayer(std::string_view name) {
    auto index = SortingLayers::IndexOf(name);
    if (!index) {
        Log::Warning("no sorting layer '", name, "' (on ", GetObject().Name(), "): drawing it on Default");
        index = SortingLayers::DefaultIndex();
    }
    layer_ = *index;
    Resort();
}

void Renderer::SetSortingOrder(int order) {
    order_ = order;
    Resort();
}

void Renderer::Resort() {
    // A renderer that is not listed needs no sort, since adding it marks the list unsorted anyway.
    if (slot_ < 0) return;
    if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->MarkUnsorted();
}

void Renderer::OnEnable() {
    GetWorld().GetSystem<RenderSystem>().Add(*this);
}

void Renderer::OnDisable() {
    if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->Remove(*this);
}

} // namespace bg
