// The visuals the hero wears while it burns, is shocked or is slowed, and the flashes of a level-up and a potion.
#include "content/Registration.hpp"

#include "hero/HeroTuning.hpp"
#include "hero/RewardTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <string>

namespace bg {

namespace {

// Registers one template for each row of a constant table, and each template builds a single
// tinted shape on the Effects layer. A row holds the template's name and its look, so another
// visual of this kind needs just another row.
struct StatusLook {
    std::string_view resource;
    Shape shape;
    Vector2 size;
    Color color;
};
constexpr StatusLook Looks[] = {
    {HeroTuning::burnEffectResource, Shape::Circle, {1.1f, 1.9f}, {1.0f, 0.45f, 0.1f, 0.45f}},
    {HeroTuning::shockEffectResource, Shape::Circle, {0.7f, 0.35f}, {1.0f, 0.95f, 0.3f, 0.85f}},
    {HeroTuning::slowEffectResource, Shape::Rect, {1.2f, 0.25f}, {0.3f, 0.85f, 0.35f, 0.6f}},
    {HeroTuning::levelUpEffect, Shape::Circle, {1.6f, 1.6f}, {1.0f, 0.9f, 0.35f, 0.5f}},
    {RewardTuning::healEffect, Shape::Circle, {1.4f, 1.8f}, {0.35f, 1.0f, 0.45f, 0.5f}},
};

} // namespace

void RegisterHeroStatusEffects() {
    for (const StatusLook& look : Looks) {
        // The builder captures its row by reference, which holds however late it runs because
        // Looks has static storage; a table local to the function would leave the reference
        // dangling.
        Templates::Register(std::string(look.resource), [&look](SceneObject& root) {
            auto& sprite = root.AddComponent<SpriteRenderer>();
            sprite.shape = look.shape;
            sprite.size = look.size;
            sprite.SetColor(look.color);
            sprite.SetSortingLayer("Effects");
        });
    }
}

} // namespace bg
