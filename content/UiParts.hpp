#pragma once

#include "platform/object/Math.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/UiRect.hpp"

#include <string>

namespace bg {

class Button;
class Image;
class SceneObject;
class Transform;
class UiText;
class World;

/// Where a screen element goes: at `anchor` of its parent (the screen for a root), `position` pixels away.
struct Placement {
    Anchor anchor = Anchor::Center;
    Vector2 position;
    Vector2 size{100, 40};
};

/// The content's builders of screen elements and placeholder sprites, so scenes read as their layout.
SceneObject& MakeScreenObject(World& world, std::string name, Transform* parent, const Placement& placement);
Image& MakeImage(World& world, std::string name, Transform* parent, const Placement& placement, Color color);
UiText& MakeText(World& world, std::string name, Transform* parent, const Placement& placement, std::string text,
                 float fontSize, TextAnchor alignment = TextAnchor::MiddleCenter);
/// A coloured button with its label; `control` names the keys that press it (empty for none).
Button& MakeButton(World& world, std::string name, Transform* parent, const Placement& placement, Color color,
                   std::string label, std::string control = {});
SpriteRenderer& MakeSprite(World& world, std::string name, Transform* parent, Vector3 position, Shape shape,
                           Vector2 size, Color color);

} // namespace bg
