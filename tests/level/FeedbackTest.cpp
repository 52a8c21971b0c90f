/*
 * Checks what the player sees and hears during a fight: the combo counter with its damage bonus,
 * the streak notices, the rising numbers, the pooled splashes and the blinking red dot. The
 * fixtures build a small world from templates, set a value or land a hit, then step time and look
 * at the result. Most of the effects run on timers or tweens, so the waits are placed just before
 * or just after a moment of change. The combo's bonus also reaches GameManager::numberDmgCombo,
 * which the tests read beside the text on show.
 */
#include "content/HitContent.hpp"
#include "content/LevelFeedback.hpp"
#include "content/SoundPlayer.hpp"
#include "core/GameManager.hpp"
#include "level/ComBoController.hpp"
#include "level/ComboNoti.hpp"
#include "level/FeedbackPool.hpp"
#include "level/PointRedController.hpp"
#include "level/TextmeshBlood.hpp"
#include "platform/assets/SpawnPool.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bg {
namespace {

using test::WorldTest;

/// The combo display as a level scene places it, and the hero's hit as the hero lands it.
class ComboTest : public WorldTest {
protected:
    void SetUp() override {
        harness.Build(
            [&](World&) { combo = Instantiate(FeedbackTemplates::Combo, {}).GetComponent<ComBoController>(); });
        harness.Step();
    }
    // Activates the counter before each hit, because it hides itself when a combo ends and would
    // otherwise stay hidden for the next one.
    void Hit(int times = 1) {
        for (int i = 0; i < times; ++i) {
            combo->GetObject().SetActive(true);
            combo->ComBoIncrease();
        }
    }
    // Looks at the whole hierarchy, so the bonus also counts as hidden when the counter above it
    // is.
    bool BonusShown() const { return combo->textMeshIncreaseDmg->GetObject().ActiveInHierarchy(); }

    ComBoController* combo = nullptr;
};

TEST_F(ComboTest, TheBonusComesInTiersAboveTheFirstThreshold) {
    struct Case {
        int hits;
        int bonus;
        const char* label;
    };
    // A threshold belongs to the tier below it: 10 hits give nothing and 11 give 5, 50 give 10 and
    // 51 give 15. The cases must stay in rising order, since hits are only ever added.
    const Case cases[] = {{1, 0, nullptr},  {10, 0, nullptr}, {11, 5, "+5%"},    {25, 5, "+5%"},    {26, 10, "+10%"},
                          {50, 10, "+10%"}, {51, 15, "+15%"}, {100, 15, "+15%"}, {101, 20, "+20%"}, {150, 20, "+20%"}};
    for (const Case& c : cases) {
        // The combo carries over between cases, so just the missing hits are landed: from 11 to 25
        // that is 14. No time passes in the loop, so the combo cannot run out.
        Hit(c.hits - combo->numberCombo);
        SCOPED_TRACE(c.hits);
        EXPECT_EQ(combo->textMeshNumberCombo->text, std::to_string(c.hits));
        EXPECT_EQ(GameManager::numberDmgCombo, c.bonus);
        EXPECT_EQ(BonusShown(), c.label != nullptr);
        if (c.label) {
            EXPECT_EQ(combo->textMeshIncreaseDmg->text, c.label);
        }
    }
}

TEST_F(ComboTest, HitsWithinTheQuietTimeKeepOneComboAndAQuietTimeEndsIt) {
    // Twelve waits of this length add up to far more than one time-out, so the combo survives only
    // if each hit starts the quiet time again.
    const float justInside = ComBoController::ComboTimeOut - 0.25f;
    for (int i = 0; i < 12; ++i) {
        Hit();
        harness.StepSeconds(justInside);
    }
    EXPECT_EQ(combo->numberCombo, 12);
    EXPECT_EQ(GameManager::numberDmgCombo, 5);
    EXPECT_TRUE(combo->GetObject().ActiveSelf());

    // The last wait ended 0.25 s before the time-out, so this half second goes 0.25 s past it.
    harness.StepSeconds(0.5f);
    EXPECT_EQ(combo->numberCombo, 0);
    EXPECT_EQ(GameManager::numberDmgCombo, 0);
    EXPECT_FALSE(combo->GetObject().ActiveSelf());
    // The label's own flag is checked here, not the hierarchy: a label left active would come back
    // with the counter on the next hit.
    EXPECT_FALSE(combo->textMeshIncreaseDmg->GetObject().ActiveSelf());

    Hit();
    EXPECT_TRUE(combo->GetObject().ActiveSelf()) << "the next hit shows the counter again";
    EXPECT_EQ(combo->textMeshNumberCombo->text, "1");
    EXPECT_FALSE(BonusShown());
}

TEST_F(ComboTest, AHitDuringThePopChangesTheNumberButDoesNotRestartThePop) {
    Hit();
    // The pop takes two stretches of PopSeconds, so the second hit lands halfway through it.
    harness.StepSeconds(ComBoController::PopSeconds);
    Hit();
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(combo->textMeshNumberCombo->text, "2");
    // Two stretches have now passed since the first hit. A pop restarted by the second hit would
    // still be running here, with isRun set and the scale not yet back to 1.
    harness.StepSeconds(ComBoController::PopSeconds + 0.05f);
    EXPECT_FALSE(combo->isRun) << "the pop ends when the first hit's pop ends";
    EXPECT_EQ(combo->textMeshNumberCombo->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
}

class ComboNotiTest : public WorldTest {
protected:
    void SetUp() override {
        // The sound player is made in the same build as the notice, so it is there to play the
        // streak clips.
        harness.Build([&](World&) {
            Instantiate(SoundPlayerTemplate, {});
            notice = Instantiate(FeedbackTemplates::ArenaCombo, {}).GetComponent<ComboNoti>();
        });
        harness.Step();
    }
    bool Shown() const { return notice->GetObject().ActiveSelf(); }

    ComboNoti* notice = nullptr;
};

TEST_F(ComboNotiTest, OnlyTheFourStreakCountsShowANoticeWithTheirPictureAndSound) {
    struct Case {
        int kills;
        const char* sprite;
        const char* clip;
    };
    const Case cases[] = {{0, nullptr, nullptr},
                          {1, nullptr, nullptr},
                          {2, "combo/doubleKill", "double_Kill"},
                          {3, "combo/tripleKill", "triple_Kill"},
                          {4, "combo/ultraKill", "ultra_Kill"},
                          {5, "combo/pentaKill", "penta_Kill"},
                          {6, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        // Forgets the sounds of the case before, so that both the single play and the empty record
        // speak for this case alone.
        harness.Sound().ClearRecord();
        notice->SetNewCombo(c.kills);
        harness.Step();
        EXPECT_EQ(Shown(), c.sprite != nullptr);
        if (c.sprite) {
            EXPECT_EQ(notice->_icon->sprite, c.sprite);
            EXPECT_EQ(harness.Sound().PlayCount(c.clip), 1);
        } else {
            EXPECT_TRUE(harness.Sound().Played().empty());
        }
        // Waits out the hold and the fade, which also leaves the notice hidden for the next case.
        harness.StepSeconds(ComboNoti::HoldSeconds + ComboNoti::FadeSeconds + 0.1f);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(ComboNotiTest, ANewNoticeIsNotHiddenByTheFadeOfTheOneBefore) {
    notice->SetNewCombo(2);
    // The first notice is now at the end of its hold, with its fade about to run.
    harness.StepSeconds(ComboNoti::HoldSeconds);
    notice->SetNewCombo(3);
    harness.StepSeconds(ComboNoti::FadeSeconds + 0.1f);
    EXPECT_TRUE(Shown()) << "the double kill's fade would have ended here";
    EXPECT_EQ(notice->_icon->sprite, "combo/tripleKill");
    // Full alpha shows that the old fade no longer works on the picture: the new notice is still
    // in its own hold.
    EXPECT_FLOAT_EQ(notice->_icon->GetColor().a, ComboNoti::StartColor.a) << "the new notice holds before it fades";
    // Together with the wait above this is a little more than the second notice's hold and fade,
    // so it must be gone now.
    harness.StepSeconds(ComboNoti::HoldSeconds);
    EXPECT_FALSE(Shown());
}

class NumberTest : public WorldTest {
protected:
    // Sets the number after the object is made but before the first step, which is when the text
    // is written from it.
    TextmeshBlood& Make(std::string_view name, int blood, Vector3 at = {}) {
        TextmeshBlood* number = nullptr;
        harness.Build([&](World&) { number = Instantiate(name, at).GetComponent<TextmeshBlood>(); });
        number->blood = blood;
        return *number;
    }
};

TEST_F(NumberTest, EachTemplateShowsItsOwnFormat) {
    struct Case {
        std::string_view name;
        std::string text;
    };
    // The gem text is the exception: it shows its fixed label and ignores the 37.
    const Case cases[] = {{FeedbackTemplates::Blood, "37"},
                          {FeedbackTemplates::BloodCrit, "!!37"},
                          {FeedbackTemplates::CoinText, "37"},
                          {FeedbackTemplates::GemText, std::string(GemLabel)}};
    for (const Case& c : cases) {
        TextmeshBlood& number = Make(c.name, 37);
        harness.Step();
        EXPECT_EQ(number.textmeshblood->text, c.text) << c.name;
    }
}

TEST_F(NumberTest, ANumberPopsRisesAndRemovesItself) {
    constexpr float startY = 1.5f;
    Ref<SceneObject> object = Make(FeedbackTemplates::Blood, 12, {2, startY, 0}).GetObject();
    float highest = startY;
    float largest = 1;
    int frames = 0;
    while (object && frames < 600) {
        harness.Step();
        ++frames;
        // A step may remove the number, so the object is tested again before its transform is
        // read.
        if (!object) break;
        highest = std::max(highest, object->GetTransform().Position().y);
        largest = std::max(largest, object->GetTransform().LocalScale().x);
    }
    EXPECT_FALSE(object) << "the number is gone";
    EXPECT_FLOAT_EQ(largest, TextmeshBlood::PopScale.x);
    // The last frame, which reaches the top, is the one that removes it: the frame before is within a hair of it.
    EXPECT_NEAR(highest, startY + TextmeshBlood::RiseHeight, 0.01f);
    // The number swells, shrinks back, waits and then rises, which gives two pops, one delay and
    // one rise. The check allows four frames either way, since each stage can end only on a frame.
    const float lifetime = 2 * TextmeshBlood::PopSeconds + TextmeshBlood::RiseDelay + TextmeshBlood::RiseSeconds;
    EXPECT_NEAR(static_cast<float>(frames) * World::HeadlessFrameSeconds, lifetime, 4 * World::HeadlessFrameSeconds);
}

TEST_F(NumberTest, APooledNumberShowsEachNewNumberAndGoesBackToItsPool) {
    SpawnPool* pool = nullptr;
    harness.Build([&](World& world) { pool = &world.CreateObject("pool").AddComponent<SpawnPool>(); });
    const TemplateRef blood = Templates::Find(FeedbackTemplates::Blood);
    SceneObject* first = nullptr;
    for (int number : {7, 9}) {
        // The second round gets a copy that has already shown 7 and finished. It must write its
        // text and run its course anew on each spawn, not just when it is first created.
        SceneObject& copy = pool->Spawn(blood, {0, 1, 0});
        if (!first) first = &copy;
        EXPECT_EQ(&copy, first) << "the second number reuses the first one's copy";
        copy.GetComponent<TextmeshBlood>()->blood = number;
        harness.Step();
        EXPECT_EQ(copy.GetComponent<TextmeshBlood>()->textmeshblood->text, std::to_string(number));
        // Enough for the number to finish and return, so that the next spawn finds an idle copy
        // instead of making a second one.
        harness.StepSeconds(1.5f);
        EXPECT_FALSE(pool->IsSpawned(copy));
        EXPECT_EQ(pool->IdleCount(blood), 1);
    }
}

TEST_F(WorldTest, SplashesGoBackToThePoolWhenTheirTimeIsUpAndAFightNeverShowsMoreThanAScreenful) {
    harness.Build([](World&) {});
    FeedbackPool& feedback = FeedbackPool::Of(harness.GetWorld());
    const TemplateRef blood = Templates::Find(BloodSplashTemplate);
    constexpr float Lifetime = 0.5f;
    const Ref<SceneObject> first = feedback.ShowSplash(blood, {0, 1, 0}, Lifetime);
    // Looks at 0.4 s and then at 0.6 s, one tenth on each side of the splash's 0.5 s.
    harness.StepSeconds(Lifetime - 0.1f);
    EXPECT_TRUE(feedback.Pool().IsSpawned(*first));
    harness.StepSeconds(0.2f);
    ASSERT_TRUE(first) << "kept for the next hit";
    EXPECT_FALSE(feedback.Pool().IsSpawned(*first));
    EXPECT_EQ(feedback.Pool().IdleCount(blood), 1);

    // A crowd struck every frame: the oldest splash gives way to the newest, each new one is timed from its own
    // hit, and once the fight stops every copy goes back.
    for (int frame = 0; frame < 30; ++frame) {
        // Twenty hits a frame for 30 frames make 600 splashes in about the time one lives, so
        // copies have to be reused before their time is up. An old timer left on a reused copy
        // would send the new splash back early and lower the count below.
        for (int hit = 0; hit < 20; ++hit)
            feedback.ShowSplash(blood, {static_cast<float>(hit), 1, 0}, Lifetime);
        harness.Step();
    }
    int shown = 0;
    // Counts over the whole world and not from the pool's own figures; the template name leaves
    // out other objects and IsSpawned leaves out idle copies.
    for (const auto& object : harness.GetWorld().Objects())
        if (object->TemplateName() == blood.Name() && feedback.Pool().IsSpawned(*object)) ++shown;
    EXPECT_EQ(shown, FeedbackPool::MaxShown);
    EXPECT_EQ(feedback.Pool().IdleCount(blood), 0) << "the first copy is one of them";
    harness.StepSeconds(Lifetime + 0.1f);
    EXPECT_EQ(feedback.Pool().IdleCount(blood), FeedbackPool::MaxShown) << "all back, none made past a screenful";
}

TEST_F(WorldTest, ARedDotBlinksWhileShownAndStartsAgainBrightWhenShownAgain) {
    SpriteRenderer* dot = nullptr;
    harness.Build([&](World& world) {
        SceneObject& object = world.CreateObject("dot");
        dot = &object.AddComponent<SpriteRenderer>();
        object.AddComponent<PointRedController>();
    });
    using P = PointRedController;
    EXPECT_EQ(dot->GetColor(), P::BrightColor);
    // The extra 0.05 s puts each look just after a change of colour, clear of the frame on which
    // it happens.
    harness.StepSeconds(P::BrightSeconds + 0.05f);
    EXPECT_EQ(dot->GetColor(), P::DimColor);
    harness.StepSeconds(P::DimSeconds);
    EXPECT_EQ(dot->GetColor(), P::BrightColor) << "the cycle goes on";
    harness.StepSeconds(P::BrightSeconds + 0.05f);
    // Hidden while dim, so that the bright colour seen later can only come from being shown again.
    dot->GetObject().SetActive(false);
    harness.StepSeconds(3);
    EXPECT_EQ(dot->GetColor(), P::DimColor) << "hidden mid-blink, it keeps its colour";
    dot->GetObject().SetActive(true);
    // Checked without a step in between: showing the dot must restore the bright colour at once,
    // not at the next blink.
    EXPECT_EQ(dot->GetColor(), P::BrightColor);
}

} // namespace
} // namespace bg
