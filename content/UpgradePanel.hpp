#pragma once

#include "content/LevelControls.hpp"
#include "content/LevelScene.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"

#include <cstddef>
#include <string>

namespace bg {

class TextMesh;

/// The defence tower's upgrade panel, which the single-player defence and the co-op match build alike: a board on
/// the camera with a button for the tower, one for the gate and one per turret slot, each with its price beside it
/// and its level above it, and a close button.
namespace UpgradePanel {

inline constexpr Vector3 At{0, 0.6f, 0};
inline constexpr Vector2 Size{11, 6.2f};
inline constexpr Vector2 ButtonSize{3.2f, 0.8f};
inline constexpr Color BoardColor = Color::Hex(0x212f3d);
inline constexpr Color ButtonColor = Color::Hex(0x2874a6);
inline constexpr float LabelSize = 0.32f;
inline constexpr int Order = 3;
inline constexpr int TextOrder = 6;
/// The tower's button on the left of the top row, the gate's on its right; a level caption sits above each.
inline constexpr Vector3 TowerButtonAt{-2.8f, 2.3f, 0};
inline constexpr Vector3 GateButtonAt{2.8f, 2.3f, 0};
inline constexpr Vector3 LevelAbove{0, 0.55f, 0};
inline constexpr Vector3 CloseAt{4.9f, 2.7f, 0};

/// The turret slots two to a row under the top row, left then right.
constexpr Vector3 SlotButtonAt(std::size_t slot) {
    return {slot % 2 == 0 ? -2.8f : 2.8f, 1.0f - 1.3f * static_cast<float>(slot / 2), 0};
}

/// A button drawn at `order` over the panels, its label over it.
void OverPanel(SceneObject& button, int order);

/// The board, on `view`; its buttons go on its transform. The caller hides it once they are on.
SceneObject& MakeBoard(World& world, Transform& view);

/// A button of the panel: its place on the board, and the price label beside it.
struct Control {
    SceneObject& place;
    TextMesh& price;
};
template <class C>
Control UpgradeButton(World& world, Transform& board, const std::string& name, Vector3 at, const char* label, C& target,
                      void (C::*handler)()) {
    TouchButton made =
        MakeTouchButton(world, name, board, at, Shape::Rect, ButtonSize, ButtonColor, Locale::Text(label).c_str(), {});
    made.button.onClick.Add(target, handler);
    OverPanel(made.object, Order + 1);
    Transform& place = *made.object.GetTransform().Parent();
    return {place.GetObject(),
            LevelText(world, name + " price", place, {ButtonSize.x / 2 + 0.5f, 0, 0}, LabelSize, TextOrder)};
}

/// The level caption above a button's place.
TextMesh& LevelAboveButton(World& world, const Control& control, const std::string& name);

template <class C>
void CloseButton(World& world, Transform& board, C& target, void (C::*handler)()) {
    TouchButton close = MakeTouchButton(world, "close upgrades", board, CloseAt, Shape::Circle, {0.7f, 0.7f},
                                        Color::Hex(0xc0392b), "X", {});
    close.button.onClick.Add(target, handler);
    OverPanel(close.object, Order + 1);
}

} // namespace UpgradePanel

} // namespace bg
