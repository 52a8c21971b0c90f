#include "content/LevelControls.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "platform/render/Keys.hpp"
#include "platform/ui/Joystick.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace bg {
namespace {

using G = GameManager;
namespace I = HeroItems;

struct Loadout {
    const char* name;
    int weapon;
    int gun;
};

class PlayerSoakTest : public test::HeroTest, public ::testing::WithParamInterface<Loadout> {};

constexpr int SoakFrames = 3000;
/// The keys of every control the hero has, and the arrows, pressed and held in any order.
constexpr std::array<const char*, 8> Keys{"J", "K", "Space", "U", "I", "O", "Left", "Right"};
constexpr std::array<std::string_view, 2> Arrows{ControlNames::LeftArrow, ControlNames::RightArrow};

TEST_P(PlayerSoakTest, AfterAnyRunOfPressesTheHeroComesBackToRest) {
    G::Tutorial = 1;
    G::idWp = GetParam().weapon;
    G::levelWeapon[static_cast<std::size_t>(GetParam().weapon)] = 1;
    G::idGun = GetParam().gun;
    G::levelGun[static_cast<std::size_t>(GetParam().gun)] = 1;
    LoadYard();
    auto* stick = harness.GetWorld().FindObjectOfType<Joystick>();
    ASSERT_NE(stick, nullptr);

    std::mt19937 random(static_cast<unsigned>(GetParam().weapon * 31 + GetParam().gun));
    auto chance = [&](int inHundred) { return std::uniform_int_distribution<int>(0, 99)(random) < inHundred; };
    std::array<bool, Keys.size()> held{};
    std::array<int, Arrows.size()> arrowFingers{-1, -1};
    for (int frame = 0; frame < SoakFrames; ++frame) {
        // Now and then a key goes down or comes up, an arrow is touched or let go, or the stick moves.
        if (chance(20)) {
            const std::size_t key = std::uniform_int_distribution<std::size_t>(0, Keys.size() - 1)(random);
            held[key] = !held[key];
            harness.Input().QueueKey(KeyFromName(Keys[key]), held[key]);
        }
        if (chance(3)) {
            const std::size_t arrow = std::uniform_int_distribution<std::size_t>(0, Arrows.size() - 1)(random);
            if (arrowFingers[arrow] < 0) {
                arrowFingers[arrow] = harness.Input().TouchObject(harness.Get(std::string(Arrows[arrow])));
            } else {
                harness.Input().LiftFinger(arrowFingers[arrow]);
                arrowFingers[arrow] = -1;
            }
        }
        if (chance(3)) {
            if (stick->IsHeld() && chance(50)) {
                stick->LetGo();
            } else {
                stick->Hold({std::uniform_real_distribution<float>(-1, 1)(random),
                             std::uniform_real_distribution<float>(-1, 1)(random)});
            }
        }
        harness.Step();
    }

    for (std::size_t key = 0; key < Keys.size(); ++key) {
        if (held[key]) harness.Input().QueueKey(KeyFromName(Keys[key]), false);
    }
    for (int finger : arrowFingers) {
        if (finger >= 0) harness.Input().LiftFinger(finger);
    }
    if (stick->IsHeld()) stick->LetGo();
    const PlayerController& hero = Hero();
    EXPECT_TRUE(StepUntilAtRest(6)) << "playing " << Playing() << "; complete " << hero.isComplete << " attack "
                                    << hero.isAttack << " jump " << hero.isJump << " skills " << hero.isSkill1
                                    << hero.isSkill2 << hero.isSkill3 << hero.isSkill33 << " swap " << hero.isSwap
                                    << " focus " << hero.isFocus << hero.isFocus1 << " gun " << hero.isGun;
}

INSTANTIATE_TEST_SUITE_P(Loadouts, PlayerSoakTest,
                         ::testing::Values(Loadout{"SwordAndPistol", I::swordWeaponId, I::pistolGunId},
                                           Loadout{"LongSwordAndMachineGun", I::longSwordWeaponId, I::machineGunId},
                                           Loadout{"HammerAndChargeGun", I::hammerWeaponId, I::chargeGunId},
                                           Loadout{"WhipAndMusicGun", I::whipWeaponId, I::musicGunId},
                                           Loadout{"SpecialBladeAndElectricGun", I::specialWeaponIdA, I::electricGunId},
                                           Loadout{"MaceAndShotgun", I::plainSkill3WeaponId, I::shotgunGunId}),
                         test::CaseName{});

} // namespace
} // namespace bg
