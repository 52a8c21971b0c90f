#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/tween/Tween.hpp"

#include <array>

namespace bg {

class Camera;
class SceneObject;

/// Keeps a camera on the hero horizontally, inside the level's scroll range, at a fixed height and depth; the
/// hero's strikes shake it. It is the camera's only mover: the platform camera neither follows nor clamps on its
/// own while this drives it, and following waits while a shake moves it.
class CameraFollow final : public Component {
public:
    /// How a camera kind maps the hero's x: scaled (parallax layers move less than the hero) or shifted.
    enum class Mapping { Scaled, Shifted };
    struct Case {
        Mapping mapping;
        /// The scale of a scaled mapping; the shift after offset.x of a shifted one.
        float factor;
        /// The scroll range of the camera's x.
        float lo;
        float hi;
        float y;
        float z;
    };
    /// The kinds: the play camera, then the far, middle and near background layers.
    static constexpr int PlayCamera = 0;
    static constexpr int FarLayer = 1;
    static constexpr int MiddleLayer = 2;
    static constexpr int NearLayer = 3;
    /// [kind][0 story and defence, 1 arena]. Every camera looks 1.8 units above the ground line, so the ground runs
    /// over the touch controls. The play camera keeps the view on the ground of a story stage (the hero's bounds at
    /// +-12 and 6 more units of ground) and of the arena's wider field.
    static constexpr std::array<std::array<Case, 2>, 4> Cases{{
        {{{Mapping::Shifted, 0, -8, 8, 1.8f, -10}, {Mapping::Shifted, 0, -20, 20, 1.8f, -10}}},
        {{{Mapping::Scaled, 0.2f, -2, 2, 1.8f, -10}, {Mapping::Scaled, 0.2f, -4, 4, 1.8f, -10}}},
        {{{Mapping::Scaled, 0.5f, -4, 4, 1.8f, -10}, {Mapping::Scaled, 0.5f, -10, 10, 1.8f, -10}}},
        {{{Mapping::Scaled, 1.2f, -10, 10, 1.8f, -10}, {Mapping::Scaled, 1.2f, -24, 24, 1.8f, -10}}},
    }};
    /// Where the first frame puts a single-player camera, before the hero's x is mapped.
    static constexpr float StartY = 1.8f;
    static constexpr float StartZ = -10;

    struct ShakeTuning {
        float seconds;
        float strength;
        int vibrato;
    };
    static constexpr ShakeTuning LightShake{0.2f, 0.15f, 14};
    static constexpr ShakeTuning HeavyShake{0.35f, 0.3f, 18};

    /// The mapping kind (a template setting).
    int typeCamera = PlayCamera;
    /// The hero followed: set on the template in single-player, by the online spawners otherwise.
    Ref<SceneObject> Player;
    /// Its x is taken off the hero's by the shifted mappings.
    Vector3 offset;
    /// A shake is moving the camera; following waits.
    bool isShake = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void ShakeCamera();
    void ShakeCamera1();
    void Finish();

private:
    void Shake(const ShakeTuning& tuning);

    Camera* camera_ = nullptr;
    Tween shake_;
};

} // namespace bg
