/*
 * Keeps the enabled screen elements in one list, sorted back to front, which drawing walks
 * forwards and hit-testing backwards. Adding an element or changing an order only sets a flag; the
 * next draw or hit test then ranks the hierarchy and sorts once, however many changes came before.
 * The list does not own its elements, so each must be removed before it is destroyed.
 */
#include "ui/UiSystem.hpp"

#include "object/SceneObject.hpp"
#include "ui/UiElement.hpp"
#include "ui/UiRect.hpp"

#include <algorithm>
#include <tuple>

namespace bg {

namespace {
int OrderOf(const Transform& transform) {
    const auto* rect = transform.GetObject().GetComponent<UiRect>();
    return rect ? rect->Order() : 0;
}

/// Sorts by UiRect order, keeping the hierarchy's order between equals.
std::vector<const Transform*> ByOrder(std::vector<const Transform*> transforms) {
    std::stable_sort(transforms.begin(), transforms.end(),
                     [](const Transform* a, const Transform* b) { return OrderOf(*a) < OrderOf(*b); });
    return transforms;
}
} // namespace

UiSystem::UiSystem(World& world) {
    world.GetSystem<RenderSystem>().AddOverlay(*this);
}

// The listed_ flag makes repeated calls harmless: an element enters the list once.
void UiSystem::Add(UiElement& element) {
    if (element.listed_) return;
    element.listed_ = true;
    elements_.push_back(&element);
    unsorted_ = true;
}

void UiSystem::Remove(UiElement& element) {
    if (!element.listed_) return;
    element.listed_ = false;
    // Erasing keeps the others in order, so no new sort is needed.
    std::erase(elements_, &element);
}

// Numbers the objects depth first, a parent before its children, with `next` running on across the
// whole walk. If a parent at rank 0 has children A of order 5 and B of order 1, B gets 1, B's own
// children follow, and A comes after them all. Elements on one object share its rank.
void UiSystem::RankSubtree(const Transform& transform, int& next) {
    for (auto& component : transform.GetObject().Components()) {
        if (auto* element = dynamic_cast<UiElement*>(component.get())) element->rank_ = next;
    }
    ++next;
    const auto& children = transform.Children();
    for (const Transform* child : ByOrder({children.begin(), children.end()}))
        RankSubtree(*child, next);
}

void UiSystem::SortIfNeeded() {
    if (!unsorted_) return;
    unsorted_ = false;
    // Rank every object under the topmost transforms that hold screen elements, in drawing order. Roots of
    // equal order keep the order their first elements were made in.
    struct Root {
        const Transform* transform;
        std::uint64_t firstSequence;
    };
    std::vector<Root> roots;
    for (const UiElement* element : elements_) {
        const Transform* top = &element->GetTransform();
        while (top->Parent())
            top = top->Parent();
        auto found = std::find_if(roots.begin(), roots.end(), [&](const Root& root) { return root.transform == top; });
        if (found == roots.end()) {
            roots.push_back({top, element->sequence_});
        } else {
            found->firstSequence = std::min(found->firstSequence, element->sequence_);
        }
    }
    // A root without a UiRect counts as order 0. The elements are not in creation order here,
    // which is why the smallest sequence was gathered for each root above.
    std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        return std::make_tuple(OrderOf(*a.transform), a.firstSequence) <
               std::make_tuple(OrderOf(*b.transform), b.firstSequence);
    });
    int next = 0;
    for (const Root& root : roots)
        RankSubtree(*root.transform, next);
    // The sequence decides between elements on the same object, the older drawing first.
    std::sort(elements_.begin(), elements_.end(), [](const UiElement* a, const UiElement* b) {
        return std::tie(a->rank_, a->sequence_) < std::tie(b->rank_, b->sequence_);
    });
}

UiElement* UiSystem::HitTest(Vector2 screen) {
    SortIfNeeded();
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        UiElement* element = *it;
        if (element->WantsPointer() && element->ScreenRect().Contains(screen)) return element;
    }
    return nullptr;
}

void UiSystem::DrawOverlay(Painter& painter) {
    SortIfNeeded();
    // The loop runs over the list itself, so a Draw must not enable or disable elements.
    for (const UiElement* element : elements_)
        element->Draw(painter, element->ScreenRect());
}

} // namespace bg
