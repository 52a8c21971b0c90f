/*
 * Checks that each weapon and gun really hurts an enemy, from the key press to the loss of health.
 * A case writes its arms into GameManager, loads the yard, then has Hurts() work the melee key and
 * the gun key in turn against a fresh foot soldier.
 */
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/HeroItems.hpp"
#include "platform/render/Keys.hpp"
#include "tests/hero/HeroWorld.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>

namespace bg {
namespace {

using G = GameManager;
namespace I = HeroItems;

struct Arms {
    const char* name;
    int weapon;
    int gun;
};

class PlayerFightTest : public test::HeroTest, public ::testing::WithParamInterface<Arms> {
protected:
    static constexpr float Plenty = 100000;
    /// Taps `key` again and again, or holds it a while and lets go, for `seconds` with a foot soldier kept just in
    /// front of the hero; true when it was hurt.
    bool Hurts(const char* key, float seconds, bool tap) {
        EnemyController& enemy = PlaceEnemy(1.2f);
        enemy.HealthMaxEnemy = enemy.currentHealthMax = Plenty;
        const int frames = static_cast<int>(seconds / World::HeadlessFrameSeconds);
        harness.Input().QueueKey(KeyFromName(key), true);
        // Ends at the first loss of health, so the time limit is only spent in full by arms that
        // fail.
        for (int i = 0; i < frames && enemy.HealthMaxEnemy >= Plenty; ++i) {
            // A tap is ten frames down and ten up: down at frame 0, up at 10, down again at 20.
            if (tap && i % 20 == 10) harness.Input().QueueKey(KeyFromName(key), false);
            if (tap && i % 20 == 0) harness.Input().QueueKey(KeyFromName(key), true);
            // A held key is let go halfway, which leaves the other half for guns that fire on the
            // release.
            if (!tap && i == frames / 2) harness.Input().QueueKey(KeyFromName(key), false);
            const Vector3 at = Hero().GetTransform().Position();
            // The enemy is put back every frame on the side the hero faces, so neither a push nor
            // the hero's own movement takes it out of reach.
            enemy.GetTransform().SetPosition({at.x + (Hero().isright ? 1.2f : -1.2f), at.y, at.z});
            harness.Step();
        }
        // The loop can end with the key still down, which would carry over into the next call.
        harness.Input().QueueKey(KeyFromName(key), false);
        harness.Step();
        const bool hurt = enemy.HealthMaxEnemy < Plenty;
        Destroy(enemy.GetObject());
        harness.Step();
        return hurt;
    }
};

TEST_P(PlayerFightTest, EveryWeaponAndGunHurtsAnEnemyInFront) {
    // All of this is written before the yard loads, so that the hero is set up with these arms.
    G::Tutorial = 1;
    G::idWp = GetParam().weapon;
    G::levelWeapon[static_cast<std::size_t>(GetParam().weapon)] = 1;
    G::idGun = GetParam().gun;
    G::levelGun[static_cast<std::size_t>(GetParam().gun)] = 1;
    LoadYard();
    EXPECT_TRUE(Hurts("J", 3, true)) << "the melee weapon";
    // Focus guns are held, the others tapped.
    EXPECT_TRUE(Hurts("K", 3, !I::IsFocusGun(GetParam().gun))) << "the gun";
}

// Each row pairs one weapon with one gun rather than trying every combination. There are eleven
// weapons and ten guns, so the pistol comes twice.
INSTANTIATE_TEST_SUITE_P(Armoury, PlayerFightTest,
                         ::testing::Values(Arms{"Sword", I::swordWeaponId, I::pistolGunId},
                                           Arms{"LongSword", I::longSwordWeaponId, I::machineGunId},
                                           Arms{"Whip", I::whipWeaponId, I::secondBulletGunId},
                                           Arms{"Scythe", I::scytheWeaponId, I::shotgunGunId},
                                           Arms{"Spin", I::spinWeaponId, I::laserGunId},
                                           Arms{"Hammer", I::hammerWeaponId, I::chargeGunId},
                                           Arms{"Cloud", I::cloudWeaponId, I::musicGunId},
                                           Arms{"SpecialA", I::specialWeaponIdA, I::electricGunId},
                                           Arms{"SpecialB", I::specialWeaponIdB, I::closeGunId},
                                           Arms{"SpecialC", I::specialWeaponIdC, I::pushGunId},
                                           Arms{"Mace", I::plainSkill3WeaponId, I::pistolGunId}),
                         test::CaseName{});

} // namespace
} // namespace bg
