/*
 * Puts two tools into a scene, each as an empty line of help text and an object carrying the
 * component that does the work, and returns that component. The text is made first because the
 * component is then given it as its label.
 */
#include "content/EnemyPlacing.hpp"

#include "content/UiParts.hpp"
#include "enemies/EnemyPlacer.hpp"
#include "enemies/TestStrike.hpp"
#include "hero/PlayerController.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/UiText.hpp"

namespace bg {

namespace {
constexpr Placement HelpPlace{Anchor::TopLeft, {16, -44}, {640, 24}};
// Both boxes are 24 high and their tops differ by 26 (-44 and -70), which leaves a gap of 2.
// Moving one line means moving the other.
constexpr Placement StrikeHelpPlace{Anchor::TopLeft, {16, -70}, {640, 24}};
constexpr float HelpFontSize = 17;
constexpr Color HelpColor = Color::Hex(0xf5b7b1);
} // namespace

EnemyPlacer& AddEnemyPlacer(World& world, std::vector<int> startingKinds) {
    UiText& help = MakeText(world, "enemy placer/help", nullptr, HelpPlace, "", HelpFontSize, TextAnchor::MiddleLeft);
    help.SetColor(HelpColor);
    auto& placer = world.CreateObject("enemy placer").AddComponent<EnemyPlacer>();
    placer.startingKinds = std::move(startingKinds);
    placer.label = help;
    return placer;
}

TestStrike& AddTestStrike(World& world, PlayerController& hero) {
    UiText& help =
        MakeText(world, "test strike/help", nullptr, StrikeHelpPlace, "", HelpFontSize, TextAnchor::MiddleLeft);
    help.SetColor(HelpColor);
    auto& strike = world.CreateObject("test strike").AddComponent<TestStrike>();
    strike.hero = hero;
    strike.label = help;
    return strike;
}

} // namespace bg
