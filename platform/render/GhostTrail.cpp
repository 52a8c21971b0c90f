/*
 * Notes the places its object passes in a ring of MaxGhosts entries and redraws the object's
 * shapes there. LateUpdate fills the ring; Draw and GhostCount read it and skip entries whose age
 * has reached lifetime, as nothing removes them. Draw gathers the shapes anew each time, so ghosts
 * show the object's present look, not its look when the place was noted.
 */
#include "render/GhostTrail.hpp"

#include "object/SceneObject.hpp"
#include "object/Time.hpp"

namespace bg {

namespace {
constexpr Color GhostColor{0.55f, 0.8f, 1.0f, 0.45f};
constexpr int BehindItsObject = -1;
} // namespace

GhostTrail::GhostTrail() {
    SetColor(GhostColor);
    SetSortingOrder(BehindItsObject);
}

void GhostTrail::SetOn(bool on) {
    // Only the change from off to on resets the time, so repeated calls with true add no early
    // ghosts.
    if (on && !on_) lastNoted_ = Time::time - interval; // the first ghost comes at once
    on_ = on;
}

int GhostTrail::GhostCount() const {
    int showing = 0;
    for (int i = 0; i < count_; ++i) {
        if (Time::time - ghosts_[static_cast<std::size_t>(i)].time < lifetime) ++showing;
    }
    return showing;
}

void GhostTrail::LateUpdate() {
    if (!on_ || Time::time - lastNoted_ < interval) return;
    lastNoted_ = Time::time;
    // From -1 the first place goes to slot 0; after slot 7 the ring wraps and overwrites the
    // oldest.
    newest_ = (newest_ + 1) % MaxGhosts;
    ghosts_[static_cast<std::size_t>(newest_)] = {GetTransform().Position().XY(), Time::time};
    if (count_ < MaxGhosts) ++count_;
}

void GhostTrail::CollectShapes(const SceneObject& object) const {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        auto* renderer = dynamic_cast<const Renderer*>(component.get());
        // GhostTrail answers false to LeavesGhost, which keeps Draw from calling itself without
        // end.
        if (renderer && renderer->IsActiveAndEnabled() && renderer->LeavesGhost()) shapes_.push_back(renderer);
    }
    for (const Transform* child : object.GetTransform().Children())
        CollectShapes(child->GetObject());
}

void GhostTrail::Draw(Painter& painter, const View& view, const Ghost* /*ghost*/) const {
    if (count_ == 0) return;
    shapes_.clear();
    CollectShapes(GetObject());
    const Vector2 now = GetTransform().Position().XY();
    // Oldest first, so newer ghosts lie on top.
    for (int back = count_ - 1; back >= 0; --back) {
        // Adding MaxGhosts keeps the index from going negative: newest_ 1 and back 3 give (1 - 3 +
        // 8) % 8 = 6.
        const Noted& noted = ghosts_[static_cast<std::size_t>((newest_ - back + MaxGhosts) % MaxGhosts)];
        const double age = Time::time - noted.time;
        if (age >= lifetime) continue;
        const float fade = 1 - static_cast<float>(age) / lifetime;
        const Ghost copy{noted.position - now, GetColor().WithAlpha(GetColor().a * fade)};
        for (const Renderer* shape : shapes_)
            shape->Draw(painter, view, &copy);
    }
}

} // namespace bg
