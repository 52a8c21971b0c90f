/*
 * Plays the widgets scene through as one story, in which each step starts from the state the step
 * before left behind. Strikes fill a gauge, the full gauge unlocks the special, and a skill, the
 * stick and the pause panel follow. The order matters: the sixth strike and the kills of the
 * special count on the five strikes made first.
 */
#include "platform/object/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"
#include "tests/support/WorldHarness.hpp"

namespace bg::test {
namespace {

/// The widgets scene driven only through keys, taps and the stick, as a player drives it.
class WidgetsSceneTest : public WorldTest {
protected:
    void SetUp() override {
        harness.Load("widgets");
        harness.Step();
    }
    const std::string& Kills() { return harness.Get("kills").GetComponent<UiText>()->text; }
};

TEST_F(WidgetsSceneTest, KeysAndTapsWorkTheControls) {
    for (int shot = 0; shot < 5; ++shot)
        harness.Key("K");
    EXPECT_EQ(Kills(), "Kills 1") << "five shots beat the dummy in front";
    // Each strike fills a sixth of the gauge: five give 5/6, about 0.833, one strike short of
    // unlocking the special.
    EXPECT_NEAR(harness.Get("special gauge/fill").GetComponent<Image>()->FillAmount(), 5.f / 6, 1e-4f);
    Button& special = *harness.Get("special").GetComponent<Button>();
    EXPECT_FALSE(special.Interactable());
    harness.Tap(harness.Get("dummy B"));
    EXPECT_TRUE(special.Interactable()) << "a tap on a dummy strikes it, and the sixth strike charges the special";
    harness.Key("L");
    EXPECT_EQ(Kills(), "Kills 3") << "the special beats both dummies";
    EXPECT_FALSE(special.Interactable());

    Button& skill = *harness.Get("skill 1").GetComponent<Button>();
    harness.Key("U");
    EXPECT_FALSE(skill.Interactable()) << "cooling down";
    harness.StepSeconds(3.1f);
    EXPECT_TRUE(skill.Interactable());

    const float start = harness.Get("hero").GetTransform().Position().x;
    harness.Joystick({1, 0});
    harness.StepSeconds(0.5f);
    // Without the release the stick would stay pushed through the steps that follow.
    harness.Release();
    EXPECT_GT(harness.Get("hero").GetTransform().Position().x, start + 2);

    harness.Key("Escape");
    EXPECT_NE(harness.Find("pause"), nullptr);
    EXPECT_EQ(Time::timeScale, 0);
    harness.Key("Escape");
    EXPECT_EQ(harness.Find("pause"), nullptr) << "the panel's own button takes the key while it is open";
    EXPECT_EQ(Time::timeScale, 1);
}

} // namespace
} // namespace bg::test
