#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/skeleton/AnimationState.hpp"

namespace bg {

class SkeletonAnimation;
class TextMesh;

/// The banner of a new defence wave: it swings in, shows the wave's number once it has, waits a moment, flies off
/// upwards and goes.
class NewWave final : public Component {
public:
    Ref<SkeletonAnimation> skeletonA;
    /// The wave shown, as the labels count; set by the director as it makes the banner.
    int numberWave = 0;
    /// Hidden until the banner has swung in.
    Ref<TextMesh> textMeshWave;

    void Start() override;
    void AnimComplete(TrackEntry entry);
    void Fly();
    void DestroyA();
};

} // namespace bg
