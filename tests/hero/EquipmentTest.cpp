/*
 * Checks what the hero's skeletons show in their slots after being dressed with a skin or given a
 * weapon level. The choice lives in GameManager's static fields, so a test sets idSkin before it
 * builds a skeleton, which dresses itself from that value while it is built. Later changes of
 * clothes go through calls on EquipmentClothes, while a new weapon level is picked up on the next
 * step. The outcome is read back as the name of the attachment in a slot.
 */
#include "content/HeroContent.hpp"
#include "core/GameManager.hpp"
#include "hero/EquipmentClothes.hpp"
#include "hero/EquipmentWeapon.hpp"
#include "hero/HeroItems.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/skeleton/SkeletonAnimation.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bg {
namespace {

using G = GameManager;
using test::WorldTest;

class EquipmentTest : public WorldTest {
protected:
    // The object is made inside the harness's build callback and handed out by pointer; the world
    // keeps owning it.
    SceneObject& Skeleton(const std::string& name) {
        SceneObject* made = nullptr;
        harness.Build([&](World&) { made = &Instantiate(name, {}); });
        return *made;
    }
    // A slot that does not exist and a slot that shows nothing both give the empty string, so a
    // misspelt slot name would pass a check for emptiness.
    static std::string Showing(SceneObject& skeleton, const char* slot) {
        const Slot* found = skeleton.GetComponent<SkeletonAnimation>()->GetSkeleton().FindSlot(slot);
        return found && found->Attachment() ? found->Attachment()->name : "";
    }
};

TEST_F(EquipmentTest, TheHeroSkeletonsWearTheEquippedSkinAndItsEmptySlots) {
    G::idSkin = 3;
    for (const char* file : {"hero/weapon0", "hero/gun5"}) {
        SceneObject& skeleton = Skeleton(file);
        EXPECT_EQ(skeleton.GetComponent<SkeletonAnimation>()->GetSkeleton().SkinName(), "clothes3") << file;
        EXPECT_EQ(Showing(skeleton, "hat"), "s3_hat") << file;
        EXPECT_EQ(Showing(skeleton, "torso"), "s3_torso") << file;
        // The forearm keeps the rig's own attachment, which shows that dressing leaves alone the
        // slots a skin does not cover.
        EXPECT_EQ(Showing(skeleton, "forearm_front"), "forearm") << file << ": not a skin's slot";
    }
    G::idSkin = 0;
    SceneObject& plain = Skeleton("hero/weapon0");
    EXPECT_EQ(Showing(plain, "hat"), "") << "skin 0 wears no hat";
    EXPECT_EQ(Showing(plain, "cape"), "");
    EXPECT_EQ(Showing(plain, "torso"), "s0_torso");
    EXPECT_EQ(Showing(Skeleton("hero/gun5"), "gun"), "gun5");
}

TEST_F(EquipmentTest, DrivenDressingRecordsWhatTheNetworkSetsAndEmptiesForNoSkin) {
    G::idSkin = 2;
    SceneObject& skeleton = Skeleton("hero/weapon1");
    auto& clothes = *skeleton.GetComponent<EquipmentClothes>();
    // idSkinSlot still reads 0 after this although skin 7 is showing: trying on changes the look,
    // and setting also records it.
    clothes.TryEquipment(7);
    EXPECT_EQ(Showing(skeleton, "torso"), "s7_torso");
    EXPECT_EQ(clothes.idSkinSlot, 0) << "a preview records nothing";
    // The two ids just outside the valid range of 0 to SkinCount - 1. They empty the listed slots
    // but are still recorded as given.
    for (int noSkin : {-1, SkinCount}) {
        clothes.EquipmentSet(noSkin);
        EXPECT_EQ(clothes.idSkinSlot, noSkin);
        for (const auto& pair : clothes.attachments)
            EXPECT_EQ(Showing(skeleton, pair.slot1.c_str()), "") << pair.slot1 << " for " << noSkin;
    }
    clothes.EquipmentSet(5);
    EXPECT_EQ(Showing(skeleton, "hat"), "s5_hat");
    EXPECT_EQ(clothes.idSkinSlot, 5);

    // Listed slots beyond the name table's columns are left as they are.
    clothes.attachments.push_back({"forearm_front"});
    // Dresses from G::idSkin again, so the torso goes from skin 5 back to skin 2. The entry added
    // above must neither be emptied nor stop the others from being dressed.
    clothes.Equipment();
    EXPECT_EQ(Showing(skeleton, "torso"), "s2_torso");
    EXPECT_EQ(Showing(skeleton, "forearm_front"), "forearm");
}

TEST_F(EquipmentTest, NothingDressesItselfInOnlinePlayOrWhenWaitingToBeDriven) {
    G::idSkin = 4;
    // One mode at a time is switched on and then off again, so the second case does not run with
    // both set and the part after the loop runs with neither.
    for (bool* mode : {&G::isArena, &G::isDefenseMultiplayer}) {
        *mode = true;
        EXPECT_EQ(Showing(Skeleton("hero/gun0"), "torso"), "s0_torso") << "the rig's own clothes";
        *mode = false;
    }
    SceneObject* waiting = nullptr;
    // Type and slots are filled in before the callback returns, so they are in place when the
    // object starts. Had it dressed itself, the torso would be that of skin 4.
    harness.Build([&](World& world) {
        waiting = &world.CreateObject("preview");
        waiting->AddComponent<SkeletonAnimation>(std::string(HeroSkeletonMeleeFile));
        auto& clothes = waiting->AddComponent<EquipmentClothes>();
        clothes.type = 1;
        clothes.attachments.push_back({"torso"});
    });
    EXPECT_EQ(Showing(*waiting, "torso"), "s0_torso");
}

TEST_F(EquipmentTest, TheWeaponShowsTheTierOfItsLevelFromTheNextFrame) {
    G::levelWeapon[HeroItems::spinWeaponId] = 1;
    SceneObject& skeleton = Skeleton("hero/weapon4");
    EXPECT_EQ(Showing(skeleton, "weapon"), "weapon4_tier0");
    // Nothing is called on the skeleton; the step alone has to bring the new tier. Level 1 shows
    // tier 0, level 9 shows tier 2, and level 99 stops at tier 6.
    G::levelWeapon[HeroItems::spinWeaponId] = 9;
    harness.Step();
    EXPECT_EQ(Showing(skeleton, "weapon"), "weapon4_tier2");
    G::levelWeapon[HeroItems::spinWeaponId] = 99;
    harness.Step();
    EXPECT_EQ(Showing(skeleton, "weapon"), "weapon4_tier6") << "past the top tier, the top tier";
}

} // namespace
} // namespace bg
