#pragma once

#include "platform/object/Math.hpp"
#include "platform/object/World.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"

#include <string>

namespace bg::test {

// The few pieces the engine's tests build their scenes of, made of the engine's own components.

/// Where a screen piece goes: at `anchor` of the screen, `position` pixels away, `size` pixels large.
struct OnScreen {
    Anchor anchor = Anchor::Center;
    Vector2 position;
    Vector2 size{100, 40};
};

inline SceneObject& ScreenObject(World& world, std::string name, const OnScreen& at) {
    SceneObject& object = world.CreateObject(std::move(name));
    object.AddComponent<UiRect>().Place(at.anchor, at.position, at.size);
    return object;
}

inline Image& ScreenImage(World& world, std::string name, const OnScreen& at, Color color) {
    Image& image = ScreenObject(world, std::move(name), at).AddComponent<Image>();
    image.SetColor(color);
    return image;
}

/// A button of one colour; `control` names the keys that press it (empty for none).
inline Button& ScreenButton(World& world, std::string name, const OnScreen& at, Color color, std::string control = {}) {
    Button& button = ScreenImage(world, std::move(name), at, color).GetObject().AddComponent<Button>();
    if (!control.empty()) button.SetControl(std::move(control));
    return button;
}

/// A rectangle of `size` units in the world.
inline SpriteRenderer& RectSprite(World& world, std::string name, Vector3 position, Vector2 size, Color color) {
    SceneObject& object = world.CreateObject(std::move(name));
    object.GetTransform().SetLocalPosition(position);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.shape = Shape::Rect;
    sprite.size = size;
    sprite.SetColor(color);
    return sprite;
}

} // namespace bg::test
