#include "content/LevelControls.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroItems.hpp"
#include "hero/HeroTuning.hpp"
#include "platform/render/Keys.hpp"
#include "platform/ui/Joystick.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

#include "platform/skeleton/SkeletonAnimation.hpp"
#include <array>
#include <random>
#include <string>

namespace bg {
namespace {

using G = GameManager;
using namespace HeroTuning;
namespace I = HeroItems;

struct Loadout {
    const char* name;
    int weapon;
    int gun;
};

class PlayerSoakTest : public test::HeroTest, public ::testing::WithParamInterface<Loadout> {};

/// Bursts of presses, blows and shocks, each followed by a wait with the hands off the controls.
constexpr int Bursts = 40;
constexpr int BurstFrames = 240;
/// Long enough for a shock, a knock-down and the longest action to end.
constexpr float RestSeconds = shockSeconds + knockTime + 3;
/// The keys of every control but attack, pressed and held in any order. Attack ends most actions, and so would
/// hide a hero that cannot end one by itself: it is pressed rarely.
constexpr std::array<const char*, 7> Keys{"K", "Space", "U", "I", "O", "Left", "Right"};
constexpr const char* AttackKey = "J";
constexpr std::array<std::string_view, 2> Arrows{ControlNames::LeftArrow, ControlNames::RightArrow};
/// Chances per frame, in thousandths: a key goes down, attack goes down, a held key comes up, an arrow is touched
/// or let go, the stick moves, a blow lands (which may knock the hero down), a shock strikes.
constexpr int KeyPress = 30;
constexpr int AttackPress = 2;
constexpr int KeyRelease = 200;
constexpr int ArrowChange = 30;
constexpr int StickChange = 30;
constexpr int Blow = 40;
constexpr int Shock = 15;

TEST_P(PlayerSoakTest, AfterEveryBurstOfPressesBlowsAndShocksTheHeroComesBackToRestByItself) {
    G::Tutorial = 1;
    G::idWp = GetParam().weapon;
    G::levelWeapon[static_cast<std::size_t>(GetParam().weapon)] = 1;
    G::idGun = GetParam().gun;
    G::levelGun[static_cast<std::size_t>(GetParam().gun)] = 1;
    PlayerController& hero = LoadYard();
    auto* stick = harness.GetWorld().FindObjectOfType<Joystick>();
    ASSERT_NE(stick, nullptr);

    std::mt19937 random(static_cast<unsigned>(GetParam().weapon * 31 + GetParam().gun));
    auto chance = [&](int inThousand) { return std::uniform_int_distribution<int>(0, 999)(random) < inThousand; };
    std::array<bool, Keys.size()> held{};
    bool attackHeld = false;
    std::array<int, Arrows.size()> arrowFingers{-1, -1};
    for (int burst = 0; burst < Bursts; ++burst) {
        for (int frame = 0; frame < BurstFrames; ++frame) {
            for (std::size_t key = 0; key < Keys.size(); ++key) {
                if (chance(held[key] ? KeyRelease : KeyPress)) {
                    held[key] = !held[key];
                    harness.Input().QueueKey(KeyFromName(Keys[key]), held[key]);
                }
            }
            if (chance(attackHeld ? KeyRelease : AttackPress)) {
                attackHeld = !attackHeld;
                harness.Input().QueueKey(KeyFromName(AttackKey), attackHeld);
            }
            if (chance(ArrowChange)) {
                const std::size_t arrow = std::uniform_int_distribution<std::size_t>(0, Arrows.size() - 1)(random);
                if (arrowFingers[arrow] < 0) {
                    arrowFingers[arrow] = harness.Input().TouchObject(harness.Get(std::string(Arrows[arrow])));
                } else {
                    harness.Input().LiftFinger(arrowFingers[arrow]);
                    arrowFingers[arrow] = -1;
                }
            }
            if (chance(StickChange)) {
                if (stick->IsHeld() && chance(500)) {
                    stick->LetGo();
                } else {
                    stick->Hold({std::uniform_real_distribution<float>(-1, 1)(random),
                                 std::uniform_real_distribution<float>(-1, 1)(random)});
                }
            }
            // An enemy's blow and stun, through the hero's own entries; the blows do no harm, so the hero lives on.
            if (chance(Blow)) hero.getHit_Enemy(0, nullptr);
            if (chance(Shock)) hero.Sock();
            harness.Step();
        }

        for (std::size_t key = 0; key < Keys.size(); ++key) {
            if (held[key]) harness.Input().QueueKey(KeyFromName(Keys[key]), false);
            held[key] = false;
        }
        if (attackHeld) harness.Input().QueueKey(KeyFromName(AttackKey), false);
        attackHeld = false;
        for (int& finger : arrowFingers) {
            if (finger >= 0) harness.Input().LiftFinger(finger);
            finger = -1;
        }
        if (stick->IsHeld()) stick->LetGo();
        ASSERT_TRUE(StepUntilAtRest(RestSeconds))
            << "after burst " << burst << ": playing " << Playing() << "; complete " << hero.isComplete << " attack "
            << hero.isAttack << " jump " << hero.isJump << " skills " << hero.isSkill1 << hero.isSkill2 << hero.isSkill3
            << hero.isSkill33 << " swap " << hero.isSwap << " focus " << hero.isFocus << hero.isFocus1 << " down "
            << hero.isNga << " shocked " << hero.isSock << " gun " << hero.isGun << " dead " << hero.isDeath;
    }
}

// Every kind of gun hold and draw, and every weapon's skills; the plain guns are those whose draw a shock can hold.
INSTANTIATE_TEST_SUITE_P(Loadouts, PlayerSoakTest,
                         ::testing::Values(Loadout{"SwordAndPistol", I::swordWeaponId, I::pistolGunId},
                                           Loadout{"LongSwordAndMachineGun", I::longSwordWeaponId, I::machineGunId},
                                           Loadout{"HammerAndChargeGun", I::hammerWeaponId, I::chargeGunId},
                                           Loadout{"WhipAndMusicGun", I::whipWeaponId, I::musicGunId},
                                           Loadout{"SpecialBladeAndElectricGun", I::specialWeaponIdA, I::electricGunId},
                                           Loadout{"MaceAndShotgun", I::plainSkill3WeaponId, I::shotgunGunId},
                                           Loadout{"ScytheAndLaserGun", I::scytheWeaponId, I::laserGunId},
                                           Loadout{"SpinBladeAndPushGun", I::spinWeaponId, I::pushGunId},
                                           Loadout{"CloudAndDoubleGun", I::cloudWeaponId, I::secondBulletGunId}),
                         test::CaseName{});

} // namespace
} // namespace bg
