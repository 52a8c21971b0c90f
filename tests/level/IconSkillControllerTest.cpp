#include "level/IconSkillController.hpp"
#include "content/LevelFeedback.hpp"
#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bg {
namespace {

using test::WorldTest;
using Skill = IconSkillController;

constexpr int longSword = 1;
/// The long sword's third skill waits 15 seconds before any talent.
constexpr int bigSlot = 2;
constexpr float bigBase = 15;

/// One skill button in front of the camera, as the level screen holds it; a tap on it counts as a press.
class SkillButtonTest : public WorldTest {
protected:
    void Place(int slot) {
        harness.Build([&](World& world) {
            world.CreateObject("camera").AddComponent<Camera>();
            SceneObject& button = world.CreateObject("skill");
            BuildSkillButton(button, slot);
            skill = button.GetComponent<Skill>();
            skill->GetComponent<Button>()->onClick.Add([this] { ++presses; });
        });
        harness.Step();
    }
    bool Pressable() const { return skill->GetComponent<BoxCollider2D>()->Enabled(); }
    bool MaskShown() const { return skill->clipSkill->GetObject().ActiveSelf(); }
    const std::string& Sprite() const { return skill->GetComponent<SpriteRenderer>()->sprite; }
    const std::string& Shown() const { return skill->textmeshNumber->text; }
    /// Steps until the cooldown ends; the seconds it took.
    float SecondsUntilReady(float limit = 60) {
        int frames = 0;
        while (skill->isRotate && frames * World::HeadlessFrameSeconds < limit) {
            harness.Step();
            ++frames;
        }
        return static_cast<float>(frames) * World::HeadlessFrameSeconds;
    }

    Skill* skill = nullptr;
    int presses = 0;
};

TEST_F(SkillButtonTest, TheCooldownIsShortenedByTheWeaponTalentAndThePowerSign) {
    ASSERT_EQ(Skill::timeCoolDown[longSword][bigSlot], bigBase);
    ASSERT_FLOAT_EQ(Data::TalentWp.At(Skill::CooldownTalent, 3), 18);
    ASSERT_FLOAT_EQ(Data::TalentWp.At(Skill::CooldownTalent, 5), 30);
    ASSERT_FLOAT_EQ(Data::Constellation.At(Skill::PowerZodiacSign, 0), 10);
    ASSERT_FLOAT_EQ(Data::Constellation.At(Skill::PowerZodiacSign, 10), 25);
    struct Case {
        int talent;
        int zodiac;
        bool arena;
        float cooldown; // with the talent: 15 - int(15 * share / 100)
        float powered;  // and with the sign: cooldown - int(cooldown * share / 100)
    };
    const Case cases[] = {
        {0, 0, false, 15, 14},  // 15 - int(1.5)
        {3, 10, false, 13, 10}, // 15 - int(2.7); 13 - int(3.25)
        {5, 10, false, 11, 9},  // 15 - int(4.5); 11 - int(2.75)
        {5, 0, true, 14, 13},   // the arena starts on weapon 0's 14 seconds, with no talent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.talent * 100 + c.zodiac);
        GameManager::idWp = longSword;
        GameManager::isArena = c.arena;
        GameManager::levelTalentWp[Skill::CooldownTalent] = c.talent;
        GameManager::levelZodiac[Skill::PowerZodiacSign] = c.zodiac;
        Place(bigSlot);
        EXPECT_EQ(skill->timeCD, c.cooldown);
        EXPECT_EQ(skill->crrtimeCD, c.cooldown);
        skill->SetTimeCoolDown();
        EXPECT_EQ(skill->timeCD, c.powered);
        skill->SetTimeCoolDownNormal();
        EXPECT_EQ(skill->timeCD, c.cooldown);
    }
    GameManager::isArena = false;
}

TEST_F(SkillButtonTest, ACooldownTurnsTheButtonOffCountsDownAndTurnsItBackOn) {
    Place(0);
    ASSERT_EQ(skill->timeCD, 4);
    EXPECT_EQ(Sprite(), Skill::nameSpriteSkillHero[0][0]);
    EXPECT_FALSE(MaskShown());

    skill->UseSkill();
    EXPECT_FALSE(Pressable());
    EXPECT_TRUE(MaskShown());
    harness.Press(skill->GetObject().Name());
    EXPECT_EQ(presses, 0) << "taps miss a cooling button";

    std::vector<std::string> counted{Shown()};
    float maskAtHalf = 0;
    for (int frame = 0; skill->isRotate && frame < 600; ++frame) {
        harness.Step();
        if (Shown() != counted.back()) counted.push_back(Shown());
        if (frame == 120) maskAtHalf = skill->clipSkill->ClipRect().y;
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"4", "3", "2", "1"})) << "whole seconds left, never 0";
    EXPECT_NEAR(maskAtHalf, -0.5f, 0.07f) << "the mask uncovers the icon as the cooldown runs";
    EXPECT_TRUE(Pressable());
    EXPECT_FALSE(MaskShown());
    harness.Press(skill->GetObject().Name());
    EXPECT_EQ(presses, 1);
}

TEST_F(SkillButtonTest, ASecondUseWhileCoolingStartsTheCooldownAgainWithOneTickChain) {
    Place(0);
    skill->UseSkill();
    harness.StepSeconds(2);
    skill->UseSkill();
    const float took = SecondsUntilReady();
    // Two chains would tick twice as fast and end in half the time. Each tick may come up to a frame late.
    EXPECT_GE(took, skill->timeCD - World::HeadlessFrameSeconds);
    EXPECT_LE(took, skill->timeCD + Skill::TicksPerCooldown * World::HeadlessFrameSeconds);
    EXPECT_TRUE(Pressable());
}

TEST_F(SkillButtonTest, ThePowerSignDuringACooldownLeavesItsShareOfTheWholeSecondsLeft) {
    GameManager::idWp = longSword;
    GameManager::levelZodiac[Skill::PowerZodiacSign] = 10; // 25 percent
    Place(bigSlot);
    skill->UseSkill();
    harness.StepSeconds(5.1f);
    ASSERT_EQ(static_cast<int>(skill->t), 5);

    skill->SetTimeCoolDown();
    EXPECT_EQ(skill->timeCD, 12);
    // 10 whole seconds were left; a quarter of them, cut to 2, is what is left now (the first tick is taken at once).
    EXPECT_FLOAT_EQ(skill->t, 10 + 12.f / Skill::StepsPerCooldown);
    EXPECT_EQ(Shown(), "2");
    harness.StepSeconds(1);

    skill->SetTimeCoolDownNormal();
    EXPECT_EQ(skill->timeCD, bigBase);
    // One whole second was left of the shortened cooldown, and one is left of the full one.
    EXPECT_FLOAT_EQ(skill->t, bigBase - 1 + bigBase / Skill::StepsPerCooldown);
    EXPECT_EQ(Shown(), "1");
    const float took = SecondsUntilReady();
    EXPECT_GE(took, 1);
    EXPECT_LE(took, 1 + 2 * bigBase / Skill::TicksPerCooldown + 0.1f)
        << "the 3.5 seconds of the shortened one are not kept";
}

TEST_F(SkillButtonTest, AnotherWeaponEndsTheCooldownAndAnIdWithNoSkillsChangesNothing) {
    Place(1);
    skill->UseSkill();
    harness.StepSeconds(1);
    for (int outside : {-1, 11, 1000}) {
        skill->ChangeButtonSkill(outside);
        EXPECT_TRUE(skill->isRotate) << outside;
        EXPECT_EQ(Sprite(), Skill::nameSpriteSkillHero[0][1]);
        EXPECT_EQ(skill->timeCD, Skill::timeCoolDown[0][1]);
    }
    skill->ChangeButtonSkill(longSword);
    EXPECT_FALSE(skill->isRotate);
    EXPECT_TRUE(Pressable());
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(Sprite(), Skill::nameSpriteSkillHero[longSword][1]);
    EXPECT_EQ(skill->timeCD, Skill::timeCoolDown[longSword][1]);
}

TEST_F(SkillButtonTest, ASavedWeaponWithNoSkillsShowsTheStartingWeapons) {
    GameManager::idWp = 42;
    Place(2);
    EXPECT_EQ(Sprite(), Skill::nameSpriteSkillHero[GameManager::StartingItemId][2]);
    EXPECT_EQ(skill->timeCD, Skill::timeCoolDown[GameManager::StartingItemId][2]);
}

} // namespace
} // namespace bg
