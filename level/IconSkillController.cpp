#include "level/IconSkillController.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <string>
#include <vector>

namespace bg {

const IconSkillController::PerWeapon<std::string_view> IconSkillController::nameSpriteSkillHero{{
    {"skill/sword1", "skill/sword2", "skill/sword3"},
    {"skill/longSword1", "skill/longSword2", "skill/longSword3"},
    {"skill/whip1", "skill/whip2", "skill/whip3"},
    {"skill/scythe1", "skill/scythe2", "skill/scythe3"},
    {"skill/spin1", "skill/spin2", "skill/spin3"},
    {"skill/hammer1", "skill/hammer2", "skill/hammer3"},
    {"skill/cloud1", "skill/cloud2", "skill/cloud3"},
    {"skill/flame1", "skill/flame2", "skill/flame3"},
    {"skill/frost1", "skill/frost2", "skill/frost3"},
    {"skill/storm1", "skill/storm2", "skill/storm3"},
    {"skill/mace1", "skill/mace2", "skill/mace3"},
}};

// The first skill is the quick one, the third the big one; the later weapons hit harder and wait a little longer.
const IconSkillController::PerWeapon<float> IconSkillController::timeCoolDown{{
    {4, 8, 14},
    {6, 9, 15},
    {5, 8, 14},
    {5, 9, 15},
    {5, 9, 16},
    {6, 10, 16},
    {5, 10, 16},
    {6, 10, 18},
    {6, 10, 18},
    {6, 11, 18},
    {7, 11, 20},
}};

namespace {
/// A saved level, or "not learnt" for a slot that the saved list lacks.
int SavedLevel(const std::vector<int>& levels, int slot) {
    return slot >= 0 && static_cast<std::size_t>(slot) < levels.size() ? levels[static_cast<std::size_t>(slot)] : 0;
}
/// The whole part, cut toward zero, as the cooldown rules cut their seconds.
float Whole(float value) {
    return static_cast<float>(static_cast<int>(value));
}
} // namespace

void IconSkillController::Start() {
    float cooldown;
    if (GameManager::isArena) {
        ShowSkill(ArenaStartWeapon);
        cooldown = timeCoolDown[ArenaStartWeapon].at(static_cast<std::size_t>(idSkill));
    } else {
        // A saved weapon id with no skills shows the starting weapon's.
        const int weapon = HasSkills(GameManager::idWp) ? GameManager::idWp : GameManager::StartingItemId;
        ShowSkill(weapon);
        cooldown = TalentCooldown(weapon);
    }
    timeCD = crrtimeCD = cooldown;
}

void IconSkillController::ChangeButtonSkill(int idWeapon) {
    // The id may come from another player's client.
    if (!HasSkills(idWeapon)) return;
    ShowSkill(idWeapon);
    timeCD = crrtimeCD = t = TalentCooldown(idWeapon);
    CooldownBox();
}

void IconSkillController::UseSkill() {
    // A use while cooling starts the cooldown again with one tick chain, never a second one beside the first.
    CancelInvoke(&IconSkillController::CooldownBox);
    t = 0;
    t2 = timeCD + ShownExtra;
    ShowSeconds(t2);
    SetPressable(false);
    if (clipSkill) clipSkill->GetObject().SetActive(true);
    isRotate = true;
    CooldownBox();
}

void IconSkillController::CooldownBox() {
    if (t < timeCD) {
        t += timeCD / StepsPerCooldown;
        t2 -= timeCD / CountdownStepsPerCooldown;
        if (clipSkill) clipSkill->SetClipRect(0, -t / timeCD, 1, 1);
        ShowSeconds(t2);
        Invoke(&IconSkillController::CooldownBox, timeCD / TicksPerCooldown);
        return;
    }
    CancelInvoke(&IconSkillController::CooldownBox);
    isRotate = false;
    if (clipSkill) clipSkill->GetObject().SetActive(false);
    SetPressable(true);
}

void IconSkillController::SetTimeCoolDown() {
    CancelInvoke(&IconSkillController::CooldownBox);
    const float share = Data::Constellation.At(PowerZodiacSign, SavedLevel(GameManager::levelZodiac, PowerZodiacSign));
    timeCD = crrtimeCD - Whole(crrtimeCD * share / PercentDivisor);
    if (!isRotate) return;
    t = timeCD - Whole((crrtimeCD - Whole(t)) * share / RunningShareDivisor);
    t2 = Whole(timeCD + ShownExtra - t);
    CooldownBox();
}

void IconSkillController::SetTimeCoolDownNormal() {
    CancelInvoke(&IconSkillController::CooldownBox);
    const float shortened = timeCD;
    timeCD = crrtimeCD;
    if (!isRotate) return;
    t = timeCD - (Whole(shortened) - Whole(t));
    t2 = Whole(timeCD + ShownExtra - t);
    CooldownBox();
}

void IconSkillController::ShowSkill(int idWeapon) {
    auto* icon = GetComponent<SpriteRenderer>();
    if (icon)
        icon->sprite = nameSpriteSkillHero[static_cast<std::size_t>(idWeapon)].at(static_cast<std::size_t>(idSkill));
}

float IconSkillController::TalentCooldown(int idWeapon) const {
    const float base = timeCoolDown[static_cast<std::size_t>(idWeapon)].at(static_cast<std::size_t>(idSkill));
    const float share = Data::TalentWp.At(CooldownTalent, SavedLevel(GameManager::levelTalentWp, CooldownTalent));
    return base - Whole(base * share / PercentDivisor);
}

void IconSkillController::ShowSeconds(float seconds) {
    if (textmeshNumber) textmeshNumber->text = std::to_string(static_cast<int>(seconds));
}

void IconSkillController::SetPressable(bool pressable) {
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(pressable);
}

} // namespace bg
