// Every kind the waves name has its template: the controller of its kind, a body on the enemy layer, a skeleton
// with the animations of its roles and the keyframe events its attacks fire from, and its clothing sets.
#include "tests/enemies/EnemyScene.hpp"

#include "enemies/EnemyAnimations.hpp"
#include "enemies/EnemyEquipmentClothes.hpp"
#include "enemies/EnemyKindRules.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/SkeletonRenderer.hpp"

#include <utility>

namespace bg::test {
namespace {

namespace Anim = EnemyAnimations;

// A role may stand here more than once: RoleSelfRun is paired with both SelfRun1 and SelfRun2, so
// a kind that has this role must have both animations. The test picks rows with a bitwise and, so
// every role has to be a flag of its own within the kind's mask.
constexpr std::pair<EnemyRole, std::string_view> RoleAnimations[] = {
    {RoleIdle, Anim::Idle},         {RoleRun, Anim::Run},           {RoleWalk, Anim::Walk},
    {RoleWalkBack, Anim::WalkBack}, {RoleAttack1, Anim::Attack1},   {RoleAttack2, Anim::Attack2},
    {RoleAttack3, Anim::Attack3},   {RoleAttack4, Anim::Attack4},   {RoleAttack5, Anim::Attack5},
    {RoleDeath, Anim::Death},       {RoleDeath2, Anim::Death2},     {RoleAppear, Anim::Appear},
    {RoleSelfRun, Anim::SelfRun1},  {RoleSelfRun, Anim::SelfRun2},  {RoleHurt, Anim::Hurt},
    {RoleFall, Anim::Fall},         {RoleAirborne, Anim::Airborne},
};

bool HasEvent(const AnimationData& animation, std::string_view event) {
    for (const KeyframeEvent& e : animation.events) {
        if (e.name == event) return true;
    }
    return false;
}

class EnemyContentTest : public EnemyWorldTest {};

TEST_F(EnemyContentTest, EveryKindSpawnsFromItsTemplateWithItsBodyRolesAndEvents) {
    for (int kind = 0; kind < EnemyKinds::Count; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        ASSERT_TRUE(Templates::Exists(EnemyKinds::TemplateName(kind)));
        EnemyController& enemy = Spawn(kind, 0);
        const SceneObject& object = enemy.GetObject();
        EXPECT_EQ(enemy.typeOfEnemy, kind);
        EXPECT_EQ(object.Tag(), EnemyKinds::IsBoss(kind) ? Tags::Boss : Tags::Enemy);
        EXPECT_EQ(object.Layer(), Layers::Enemy);
        const auto* box = object.GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->IsTrigger());
        EXPECT_GT(enemy.speed, 0);
        EXPECT_GT(enemy.distanceAttackNone, enemy.distanceAttack);
        // Read before any frame has run: a boss must already be in its appearing state when it
        // spawns, and any other kind must not.
        EXPECT_EQ(enemy.isInstance, EnemyKinds::IsBoss(kind));
        ASSERT_TRUE(enemy.rigi);
        ASSERT_TRUE(enemy.skeletonAnimationHead);

        const SkeletonData& data = Skeleton(enemy).GetSkeletonData();
        const EnemyKindRule& rules = EnemyKindRules::Of(kind);
        const std::uint32_t roles = rules.roles;
        for (const auto& [role, name] : RoleAnimations) {
            if (!(roles & role)) continue;
            const AnimationData* animation = data.FindAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            // A boss with a class of its own reads the events its class knows.
            if (Anim::IsAttack(name) && rules.attack) {
                EXPECT_TRUE(HasEvent(*animation, EnemyEvents::Attack)) << name;
            }
        }
        // Events beyond the common attack event are listed for each kind together with the
        // animation that carries them. An entry with an empty event name is passed over before its
        // animation is looked up.
        for (const EnemyKindEvent& extra : rules.events) {
            if (extra.event.empty()) continue;
            const AnimationData* animation = data.FindAnimation(extra.animation);
            ASSERT_NE(animation, nullptr) << extra.animation;
            EXPECT_TRUE(HasEvent(*animation, extra.event)) << extra.animation << " " << extra.event;
        }
        // Checked in both directions: a kind that wears map clothing must have the component, and
        // one that does not must lack it.
        EXPECT_EQ(enemy.clothes.Get() != nullptr, rules.wearsMapClothing);
        ASSERT_TRUE(enemy.barHP);
        ASSERT_TRUE(enemy.ClipHealthEnemy);
        // The clipped bar has to sit under barHP, so that switching barHP off at death hides it
        // too.
        EXPECT_TRUE(enemy.ClipHealthEnemy->GetObject().GetTransform().IsChildOf(enemy.barHP->GetTransform()));
        EXPECT_GT(enemy.barHP->GetTransform().LocalPosition().y, box->Size().y);
        EXPECT_NE(Skeleton(enemy).GetComponent<SkeletonRenderer>(), nullptr);
        // The step lets the destruction finish, so each kind is tried without the one before it.
        Destroy(enemy.GetObject());
        harness.Step();
    }
}

TEST_F(EnemyContentTest, EnemiesFurtherRightAreDrawnInFront) {
    EnemyController& left = Spawn(EnemyKinds::FootSoldier, -4);
    EnemyController& right = Spawn(EnemyKinds::Slime, 3);
    harness.Step();
    EXPECT_LT(Skeleton(left).GetComponent<SkeletonRenderer>()->SortingOrder(),
              Skeleton(right).GetComponent<SkeletonRenderer>()->SortingOrder());
}

TEST_F(EnemyContentTest, EveryClothingSetDressesItsSlotsAndAnEmptyEntryEmptiesTheSlot) {
    EnemyController& enemy = Spawn(EnemyKinds::FootSoldier, 0);
    EnemyEquipmentClothes& clothes = *enemy.clothes;
    // The type is written with its namespace because the plain name means the helper called on the
    // same line.
    bg::Skeleton& body = Skeleton(enemy).GetSkeleton();
    // The loop below uses the attachment index as the column of a clothing row, so the two lengths
    // must agree.
    ASSERT_EQ(clothes.attachments.size(), static_cast<std::size_t>(EnemyEquipmentClothes::RowLength));
    // ClothingCount is 11, as the last check's message shows, so this wears sets 3, 0, 10 and 5.
    for (int set : {3, 0, EnemyEquipmentClothes::ClothingCount - 1, 5}) { // each replaces the one before
        SCOPED_TRACE("set " + std::to_string(set));
        clothes.Equipment(set);
        for (std::size_t column = 0; column < clothes.attachments.size(); ++column) {
            const std::string_view region = EnemyEquipmentClothes::namesprite[static_cast<std::size_t>(set)][column];
            const Slot* slot = body.FindSlot(clothes.attachments[column].slot1);
            ASSERT_NE(slot, nullptr);
            // An empty entry must take off the picture the previous set left there, not merely
            // leave the slot alone.
            if (region == EnemyEquipmentClothes::EmptySlot) {
                EXPECT_EQ(slot->Attachment(), nullptr);
            } else {
                ASSERT_NE(slot->Attachment(), nullptr);
                EXPECT_EQ(slot->Attachment()->name, region);
            }
        }
    }
    EXPECT_FALSE(harness.Logged("clothing", LogLevel::Warning));
    for (int set = 0; set < EnemyEquipmentClothes::ClothingCount; ++set)
        clothes.Equipment(set);
    EXPECT_FALSE(harness.Logged("clothing", LogLevel::Warning));

    // Slots past the row's length keep their own pictures.
    const Slot* head = body.FindSlot("head");
    // With this the list is one longer than a row, and the extra column has no entry in the table.
    // Equipment must stop at the row's end and leave the head as it is.
    clothes.attachments.push_back({"head"});
    clothes.Equipment(4);
    EXPECT_EQ(head->Attachment()->name, "head");
    // The first index past the table, 11, must be answered with a warning.
    clothes.Equipment(EnemyEquipmentClothes::ClothingCount);
    EXPECT_TRUE(harness.Logged("no clothing set 11", LogLevel::Warning));
}

} // namespace
} // namespace bg::test
