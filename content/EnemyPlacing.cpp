#include "content/EnemyPlacing.hpp"

#include "content/UiParts.hpp"
#include "enemies/EnemyPlacer.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/UiText.hpp"

namespace bg {

namespace {
constexpr Placement HelpPlace{Anchor::TopLeft, {16, -44}, {640, 24}};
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

} // namespace bg
