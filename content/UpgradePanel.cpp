/*
 * Draws the panel's board, buttons and captions on sorting orders that stack them: board 3,
 * buttons 4, text 6.
 */
#include "content/UpgradePanel.hpp"

#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"

namespace bg::UpgradePanel {

namespace {
constexpr const char* ControlsLayer = "Controls";
}

void OverPanel(SceneObject& button, int order) {
    button.GetComponent<SpriteRenderer>()->SetSortingOrder(order);
    // Children without a TextMesh keep their order. Labels go to TextOrder whatever `order` is, so
    // `order` has to stay below 6.
    for (Transform* child : button.GetTransform().Children()) {
        if (auto* text = child->GetObject().GetComponent<TextMesh>()) text->SetSortingOrder(TextOrder);
    }
}

SceneObject& MakeBoard(World& world, Transform& view) {
    return LevelSprite(world, "upgrades", view, At, Shape::Rect, Size, BoardColor, ControlsLayer, Order);
}

TextMesh& LevelAboveButton(World& world, const Control& control, const std::string& name) {
    return LevelText(world, name + " level", control.place.GetTransform(), LevelAbove, LabelSize, TextOrder);
}

} // namespace bg::UpgradePanel
