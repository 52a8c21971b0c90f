#pragma once

#include "hero/HeroTuning.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"

#include <array>
#include <functional>
#include <string_view>

namespace bg {

/// A drop of a dead enemy. Thrown up from where the enemy fell, it bounces on the ground a few times, settles and
/// waits for the hero to touch it; when the run stops, the drops lying there fly to the hero by themselves. The
/// homing kind flies to the hero all the time, and the diamond flies to its counter and pays itself.
class CoinDrop final : public Component {
public:
    // Drop kinds, a template setting.
    static constexpr int CoinKind = 0;
    static constexpr int GemKind = 1;
    /// The medal comes to the hero of itself.
    static constexpr int HomingKind = 2;
    static constexpr int AttackKind = 3;
    static constexpr int DefenseKind = 4;
    static constexpr int DiamondKind = 5;

    /// A coin's size grows with what it is worth.
    static constexpr float BaseScale = 0.8f;
    static constexpr float ScalePerCoin = 0.03f;
    /// Two bounce variants, drawn on the first frame; each ground contact pushes by one times a whole number from
    /// [1, 3), this many times before the drop settles.
    static constexpr std::array<Vector2, 2> BounceVectors{{{0.4f, 1.6f}, {-0.4f, 1.6f}}};
    static constexpr int BounceStrengthLow = 1;
    static constexpr int BounceStrengthHigh = 3;
    static constexpr int Bounces = 2;
    /// Released for the hero this long after it appears.
    static constexpr float ReleaseDelay = 2.0f;
    /// Flying to the hero: the point it aims for over the hero's feet and the share of the way it closes per
    /// second, coins and the homing kind, then the others.
    static constexpr Vector3 CoinAim{0, 0.9f, 0};
    static constexpr float CoinSpeed = 6;
    static constexpr Vector3 OtherAim{0, 0.8f, 0};
    static constexpr float OtherSpeed = 4;
    /// Ground under it: a thin box swept down this far from its middle.
    static constexpr Vector2 GroundProbe{0.3f, 0.1f};
    static constexpr float GroundProbeDistance = 0.5f;
    /// Settled, it floats where it is.
    static constexpr float SettledGravity = 0;
    /// The prizes leap to the hero as they settle: aimed over its feet, this high, this long.
    static constexpr Vector3 LeapAim{0, 0.8f, 0};
    static constexpr float LeapPower = 1.5f;
    static constexpr float LeapSeconds = 0.5f;
    /// The diamond's flight to its counter.
    static constexpr float DiamondFlightSeconds = 0.8f;
    /// Diamonds a drop pays by the defence wave it fell in: below the first bound the first amount, and so on.
    static constexpr std::array<int, 7> DiamondWaveBounds{3, 6, 9, 12, 15, 18, 21};
    static constexpr std::array<int, 8> DiamondAmounts{1, 2, 3, 4, 5, 6, 7, 8};
    /// The tag of the diamond's counter.
    static constexpr std::string_view DiamondTargetTag = "DiamondTarget";
    static constexpr float LevelLeft = HeroTuning::levelMinX;
    static constexpr float LevelRight = HeroTuning::levelMaxX;

    int type = CoinKind;
    /// Released: it may fly to the hero (the diamond: its flight has begun).
    bool isComplete = false;
    /// The defence wave of the enemy that dropped a diamond.
    int countWave = 0;
    /// Ground contacts so far.
    int count = 0;
    /// Where it flies to: the hero, or the diamond's counter.
    Ref<SceneObject> _Player;
    /// Shown as the drop settles.
    Ref<SceneObject> Eff;
    /// Coins it is worth; set by whoever drops it.
    int numberCoin = 0;
    float numberscale = BaseScale;
    /// The bounce variant.
    int random = 0;
    /// Who pays a diamond when it arrives: by default this client's count; the co-op match pays it through its
    /// master client.
    std::function<void(int diamonds)> pay;
    /// Whether a boost is taken at the touch of `hero`: by default at once; in the co-op match on the master
    /// client's word, for every client together.
    std::function<bool(SceneObject& hero)> take;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(Collision2D& contact) override;

    void completeWay2();
    void completeWay();
    void AddDiamond();
    /// Diamonds for a drop of this wave.
    static int DiamondsFor(int wave);

private:
    void Settle();
    /// A trigger, weightless and still: what a settled drop is.
    void Float();
    /// Sends the floating drop back to sleep once its trigger is in the world.
    void SleepOnceTrigger();
    void FlyTo(Vector3 aim, float speed);

    bool paid_ = false;
    bool settled_ = false;
    bool sleepPending_ = false;
};

} // namespace bg
