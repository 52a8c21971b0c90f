// The objects of the hero's skills: the blasts on their skeleton.
#include "content/HeroContent.hpp"
#include "content/Registration.hpp"
#include "core/SceneNames.hpp"
#include "hero/CompleteAnim.hpp"
#include "hero/SkillTuning.hpp"
#include "level/BulletTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SkeletonRenderer.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"

#include <string>

namespace bg {

namespace {

using namespace SkillTuning;

constexpr const char* EffectsLayer = "Effects";
constexpr std::string_view BlastFile = "skeletons/skill_blast.json";

SkeletonAnimation& AddSkeleton(SceneObject& root, std::string_view file, std::string_view skin) {
    auto& skeleton = root.AddComponent<SkeletonAnimation>(std::string(file));
    skeleton.GetSkeleton().SetSkin(skin);
    root.AddComponent<SkeletonRenderer>().SetSortingLayer(EffectsLayer);
    return skeleton;
}

/// One blast: its skin and animation (of one name), its kind, the reach of its hit event and, for the kind that
/// strikes what touches it, the box it touches with (standing on the ground, centred on the blast).
struct BlastLook {
    std::string_view resource;
    std::string_view look;
    int kind;
    float reach;
    Vector2 touchBox;
};

constexpr BlastLook Blasts[] = {
    // The beam reaches forward from the gun; turned over by its scale it reaches backward.
    {LaserTemplate, "laser", BlastKind::Plain, 6, {}},
    {CloudTemplate, "cloud", BlastKind::Contact, 1.2f, {2.2f, 1.8f}},
    {BulletTuning::Resources::HammerBlast, "hammer", BlastKind::AllAround, 2, {}},
};

void BuildBlast(SceneObject& root, const BlastLook& look) {
    AddSkeleton(root, BlastFile, look.look);
    auto& blast = root.AddComponent<CompleteAnim>();
    blast.type = look.kind;
    blast.animation = look.look;
    blast.reach = look.reach;
    if (look.kind != BlastKind::Contact) return;
    root.SetLayer(Layers::PlayerBullet);
    auto& box = root.AddComponent<BoxCollider2D>();
    box.SetSize(look.touchBox);
    box.SetOffset({0, look.touchBox.y / 2});
    box.SetTrigger(true);
}

} // namespace

void RegisterSkillEffects() {
    for (const BlastLook& look : Blasts)
        Templates::Register(std::string(look.resource), [&look](SceneObject& root) { BuildBlast(root, look); });
}

} // namespace bg
