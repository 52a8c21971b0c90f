#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/tween/Tween.hpp"

namespace bg {

/// A pet that floats beside the hero, crossing from one side of it to the other and bobbing up and down; it lends
/// its bonus through the set-ups that read the equipped pet's id, and does nothing else. A hero that runs off
/// breaks its glide: it flies after the hero, and glides again once near.
class PetBuffController final : public Component {
public:
    /// Its size: which pair of facing scales it turns with (a template setting).
    int type = 0;

    // --- run state ---
    Ref<SceneObject> Player;
    /// |pet x - hero x|, this frame.
    float distance = 0;
    /// A glide is under way.
    bool isMove = false;
    /// The glide under way; a new one always replaces it, so one glide runs at a time.
    Tween _tweenMove;

    void Start() override;
    void Update() override;

    /// Glides across to the hero's other side, and on again when it gets there.
    void FlipMove();
    /// Bobs to one of two heights over the hero, and on again when it gets there.
    void UpDown();
    void turnRight();
    void turnLeft();

private:
    /// Glides to `x`, facing its way, then crosses.
    void GlideTo(float x, float seconds);
};

} // namespace bg
