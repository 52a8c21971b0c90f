/*
 * Builds screen elements and sprites by stacking helpers: the screen object with its placed UiRect
 * is the base, an image or a text adds one component to it, and a button is an image with a Button
 * and an optional text child. The returned references point at components of objects the world
 * created.
 */
#include "content/UiParts.hpp"

#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"

namespace bg {

namespace {
// A label takes about a third of its button's height, up to the cap below.
constexpr float ButtonLabelShare = 0.32f;
constexpr float LargestButtonLabel = 26;
} // namespace

SceneObject& MakeScreenObject(World& world, std::string name, Transform* parent, const Placement& placement) {
    SceneObject& object = world.CreateObject(std::move(name), parent);
    object.AddComponent<UiRect>().Place(placement.anchor, placement.position, placement.size);
    return object;
}

Image& MakeImage(World& world, std::string name, Transform* parent, const Placement& placement, Color color) {
    Image& image = MakeScreenObject(world, std::move(name), parent, placement).AddComponent<Image>();
    image.SetColor(color);
    return image;
}

UiText& MakeText(World& world, std::string name, Transform* parent, const Placement& placement, std::string text,
                 float fontSize, TextAnchor alignment) {
    UiText& label = MakeScreenObject(world, std::move(name), parent, placement).AddComponent<UiText>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    return label;
}

Button& MakeButton(World& world, std::string name, Transform* parent, const Placement& placement, Color color,
                   std::string label, std::string control) {
    // `name` is copied here, not moved, because the label's name is built from it below.
    Image& face = MakeImage(world, name, parent, placement, color);
    Button& button = face.GetObject().AddComponent<Button>();
    if (!control.empty()) button.SetControl(std::move(control));
    if (!label.empty()) {
        // A button 40 high gets 40 * 0.32 = 12.8; one 90 high would get 28.8 and is held at 26.
        const float fontSize = std::min(LargestButtonLabel, placement.size.y * ButtonLabelShare);
        MakeText(world, name + "/label", &face.GetTransform(), {Anchor::Center, {}, placement.size}, std::move(label),
                 fontSize);
    }
    return button;
}

SpriteRenderer& MakeSprite(World& world, std::string name, Transform* parent, Vector3 position, Shape shape,
                           Vector2 size, Color color) {
    SceneObject& object = world.CreateObject(std::move(name), parent);
    object.GetTransform().SetLocalPosition(position);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.shape = shape;
    sprite.size = size;
    sprite.SetColor(color);
    return sprite;
}

} // namespace bg
