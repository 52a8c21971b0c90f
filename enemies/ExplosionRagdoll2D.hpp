#pragma once

#include "core/SceneNames.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"

namespace bg {

class RigidBody2D;

/// A dead enemy's figure handed to physics: the drawn skeleton leaves the enemy's body for a body of its own that
/// falls, tumbles and can be pushed. Our skeletons are posed by their animations alone, so the figure goes as one
/// body rather than limb by limb. The exploding form bursts it away, to the left when isLeft is set, spinning.
/// The figure goes when the enemy does.
class ExplosionRagdoll2D final : public Component {
public:
    /// The drawn skeleton's object, a child of the enemy until Apply.
    Ref<SceneObject> figure;
    /// The body's box.
    Vector2 box{0.4f, 1.0f};
    int colliderLayer = Layers::Enemy;
    bool isLeft = false;
    /// Apply bursts the figure away rather than letting it drop.
    bool explode = false;

    /// Hands the figure to its body, once.
    void Apply();
    void SetGravityScale(float scale);
    /// The figure's body; null before Apply.
    RigidBody2D* RootBody() const { return body_.Get(); }

    void OnDestroy() override;

private:
    Ref<SceneObject> root_;
    Ref<RigidBody2D> body_;
};

} // namespace bg
