/*
 * Assembles the displays that answer the hero's actions: floating numbers, the hit counter, the
 * arena notice and the skill buttons with their cooldowns. Each builder receives a bare root
 * object, adds the parts to it and hands them to the controller component on that root, which
 * drives them from then on. All but the skill button are registered as templates, so
 * RegisterLevelFeedback must run before anything instantiates them by name. The skill button is
 * built directly on an object that the caller has created and named.
 */
#include "content/LevelFeedback.hpp"

#include "content/Registration.hpp"
#include "core/SceneNames.hpp"
#include "level/ComBoController.hpp"
#include "level/ComboNoti.hpp"
#include "level/IconSkillController.hpp"
#include "level/TextmeshBlood.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Button.hpp"

#include <string>

namespace bg {

namespace {

constexpr std::string_view EffectsLayer = "Effects";
/// The displays that ride on the camera, with the touch controls over everything.
constexpr std::string_view ControlsLayer = "Controls";

constexpr Color DamageColor = Color::Hex(0xffffff);
constexpr Color CritColor = Color::Hex(0xff8c1a);
constexpr Color CoinColor = Color::Hex(0xf1c40f);
constexpr Color GemColor = Color::Hex(0x5dade2);
constexpr float NumberSize = 0.45f;
// Over one and a half times the normal size, so a critical hit stands out by size as well as
// colour.
constexpr float CritNumberSize = 0.7f;

constexpr Color ComboColor = Color::Hex(0xf5b041);
constexpr Color BonusColor = Color::Hex(0xec7063);
constexpr float ComboNumberSize = 0.8f;
constexpr float BonusSize = 0.4f;
constexpr Vector3 BonusBelowNumber{0, -0.6f, 0};

constexpr Vector2 NoticeSize{3.2f, 1};

constexpr float SkillButtonSize = 1.1f;
constexpr Color SkillIconColor = Color::Hex(0x16a085);
constexpr Color CooldownMaskColor{0, 0, 0, 0.7f};
constexpr float CooldownNumberSize = 0.5f;
// Indexed by the zero-based slot, so slot 0 answers to "Skill1" and is labelled "S1". Both lists
// need an entry for every slot.
constexpr std::string_view SkillControls[] = {"Skill1", "Skill2", "Skill3"};
/// Names the slot on the placeholder icon, under the mask.
constexpr std::string_view SkillLabels[] = {"S1", "S2", "S3"};
constexpr float SkillLabelSize = 0.35f;

// The defaults suit the floating numbers in the level; displays on the camera pass the controls
// layer themselves. The text itself is left for the caller to set.
TextMesh& AddText(SceneObject& object, float size, Color color, std::string_view layer = EffectsLayer, int order = 0) {
    auto& text = object.AddComponent<TextMesh>();
    text.characterSize = size;
    text.SetColor(color);
    text.SetSortingLayer(layer);
    text.SetSortingOrder(order);
    return text;
}

// The child's name starts with the parent's name as it is now, so name the parent first. Nested
// calls build a path: the cooldown number of "skill 1" becomes "skill 1/mask/seconds".
SceneObject& AddChild(SceneObject& parent, const std::string& name, Vector3 at = {}) {
    SceneObject& child = parent.GetWorld().CreateObject(parent.Name() + "/" + name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(at);
    return child;
}

/// A floating number: its text is on the number's own object, so the pop scales the text and the rise moves it.
void BuildNumber(SceneObject& root, int type, bool isCrit, float size, Color color, std::string_view label = {}) {
    auto& number = root.AddComponent<TextmeshBlood>();
    number.type = type;
    number.isCrit = isCrit;
    TextMesh& text = AddText(root, size, color);
    // Empty for damage and coins, whose text has to be set once the amount is known. The gem text
    // passes a fixed label.
    text.text = label;
    number.textmeshblood = text;
}

void BuildCombo(SceneObject& root) {
    auto& combo = root.AddComponent<ComBoController>();
    combo.textMeshNumberCombo = AddText(AddChild(root, "number"), ComboNumberSize, ComboColor, ControlsLayer);
    SceneObject& bonus = AddChild(root, "bonus", BonusBelowNumber);
    combo.textMeshIncreaseDmg = AddText(bonus, BonusSize, BonusColor, ControlsLayer);
    // Switched off separately from the root, so showing the counter brings up the number without
    // the bonus line.
    bonus.SetActive(false);
    root.SetActive(false); // shown by the hero's first hit
}

// Gives the icon a size and a layer but no picture, and leaves the notice hidden. ComboNoti
// reaches the icon through _icon.
void BuildArenaCombo(SceneObject& root) {
    auto& notice = root.AddComponent<ComboNoti>();
    auto& icon = AddChild(root, "icon").AddComponent<SpriteRenderer>();
    icon.size = NoticeSize;
    icon.SetSortingLayer(ControlsLayer);
    notice._icon = icon;
    root.SetActive(false);
}

} // namespace

// `slot` must be 0, 1 or 2: it indexes the control and label lists without a check. Call this once
// per object, since it adds its components afresh.
void BuildSkillButton(SceneObject& root, int slot) {
    root.SetLayer(Layers::Touch);
    auto& icon = root.AddComponent<SpriteRenderer>();
    icon.shape = Shape::Circle;
    icon.size = {SkillButtonSize, SkillButtonSize};
    icon.SetColor(SkillIconColor);
    icon.SetSortingLayer(ControlsLayer);
    auto& area = root.AddComponent<BoxCollider2D>();
    area.SetSize({SkillButtonSize, SkillButtonSize});
    area.SetTrigger(true); // taps only: it pushes nothing
    root.AddComponent<Button>().SetControl(std::string(SkillControls[slot]));

    AddText(AddChild(root, "label"), SkillLabelSize, Color::White(), ControlsLayer, 1).text = SkillLabels[slot];

    SceneObject& maskObject = AddChild(root, "mask");
    auto& mask = maskObject.AddComponent<ClippedSprite>();
    mask.shape = Shape::Circle;
    // Takes the icon's size, so the mask covers the icon exactly and follows any change to
    // SkillButtonSize.
    mask.size = icon.size;
    mask.SetColor(CooldownMaskColor);
    mask.SetSortingLayer(ControlsLayer);
    // Above the label at 1 and below the seconds at 3, so the mask darkens the label while the
    // countdown stays readable.
    mask.SetSortingOrder(2);
    // A child of the mask, so activating or hiding the mask object takes the number with it.
    TextMesh& seconds = AddText(AddChild(maskObject, "seconds"), CooldownNumberSize, Color::White(), ControlsLayer, 3);
    // With the mask off, the button looks ready from the start.
    maskObject.SetActive(false);

    auto& skill = root.AddComponent<IconSkillController>();
    skill.idSkill = slot;
    skill.clipSkill = mask;
    skill.textmeshNumber = seconds;
}

// The builders read namespace constants and capture nothing, so the templates can be built at any
// later time.
void RegisterLevelFeedback() {
    using T = TextmeshBlood;
    Templates::Register(std::string(FeedbackTemplates::Blood),
                        [](SceneObject& root) { BuildNumber(root, T::DamageKind, false, NumberSize, DamageColor); });
    // The same kind as normal damage; the flag, the size and the colour set it apart.
    Templates::Register(std::string(FeedbackTemplates::BloodCrit),
                        [](SceneObject& root) { BuildNumber(root, T::DamageKind, true, CritNumberSize, CritColor); });
    Templates::Register(std::string(FeedbackTemplates::CoinText),
                        [](SceneObject& root) { BuildNumber(root, T::CoinKind, false, NumberSize, CoinColor); });
    Templates::Register(std::string(FeedbackTemplates::GemText), [](SceneObject& root) {
        BuildNumber(root, T::LabelKind, false, NumberSize, GemColor, GemLabel);
    });
    Templates::Register(std::string(FeedbackTemplates::Combo), BuildCombo);
    Templates::Register(std::string(FeedbackTemplates::ArenaCombo), BuildArenaCombo);
}

} // namespace bg
