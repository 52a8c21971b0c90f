#pragma once

#include "object/Math.hpp"
#include "object/Tracked.hpp"
#include "object/World.hpp"
#include "tween/Ease.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace bg {

class Component;
class SceneObject;
class Transform;
class TweenSystem;

enum class LoopMode { Restart, Yoyo };
/// How a path joins its points: a smooth curve through every point, or straight lines.
enum class PathShape { Curve, Lines };

/// A handle to a running tween, for setting it up after it is made and for killing it. Setters return the
/// handle, so a tween reads as one line: Tweens::Move(t, to, 0.4f).SetEase(Ease::OutQuad).OnComplete(...).
/// A handle whose tween has ended reads as inactive; its setters do nothing.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Run on unscaled time, so the tween goes on while the game is paused.
    Tween& SetUnscaled(bool unscaled = true);
    /// Plays `count` times in all (-1 for ever), restarting or going back and forth.
    Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    /// Runs once the tween reaches its end; never when it is killed without completing or with its object.
    Tween& OnComplete(std::function<void()> onComplete);
    /// A path's duration read as a speed instead: world units a second along the path.
    Tween& SetSpeedBased(bool speedBased = true);
    /// A path turns its object to face along the way, towards the point this share of the path further on.
    Tween& SetLookAhead(float share);

    /// Stops the tween where it is; with complete, jumps to its end value and runs its completion first.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    friend class TweenSystem;
    Tween(TweenSystem* system, int slot, std::uint32_t generation)
        : system_(system), slot_(slot), generation_(generation) {}
    TweenSystem* system_ = nullptr;
    int slot_ = -1;
    std::uint32_t generation_ = 0;
};

/// Makes tweens in the current world. Each tween belongs to an object and dies with it, silently.
class Tweens {
public:
    /// World position to `to`.
    static Tween Move(Transform& transform, Vector3 to, float duration);
    static Tween MoveLocal(Transform& transform, Vector3 to, float duration);
    /// World x (or y) only, leaving the other axes free for physics or other tweens.
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween Scale(Transform& transform, Vector3 to, float duration);
    /// Local rotation about z to `degrees`; angles move by their numbers, so 0 to 360 turns a full circle.
    static Tween Rotate(Transform& transform, float degrees, float duration);
    /// World position to `to` in `jumps` hops, each rising `power` above the straight way there.
    static Tween Jump(Transform& transform, Vector3 to, float power, int jumps, float duration);
    /// World position from where the object is through `points` in turn, at an even pace along the way.
    static Tween Path(Transform& transform, std::span<const Vector3> points, float duration,
                      PathShape shape = PathShape::Curve);
    /// Alpha of a drawn component to `to`; the component must be Fadable.
    static Tween Fade(Component& target, float to, float duration);
    /// A counter from `from` to `to`, handed to onValue each frame; it dies with `owner`.
    static Tween Value(SceneObject& owner, float from, float to, float duration, std::function<void(float)> onValue);
    /// Shakes the local position by up to `strength`, fading out, and puts it back at the end.
    static Tween Shake(Transform& transform, float duration, float strength, int vibrato = 10);
    /// Kills every tween of the object.
    static void KillAll(SceneObject& owner, bool complete = false);
    static int ActiveCount();
};

/// The world's running tweens, advanced after LateUpdate.
class TweenSystem final : public WorldSystem {
public:
    explicit TweenSystem(World&) {}

    enum class Kind : std::uint8_t { Move, MoveLocal, MoveX, MoveY, Scale, Rotate, Fade, Value, Shake, Jump, Path };
    struct Data {
        Kind kind = Kind::Move;
        Ref<SceneObject> owner;
        Transform* transform = nullptr;
        Component* fadeTarget = nullptr;
        Vector3 from;
        Vector3 to;
        std::function<void(float)> onValue;
        std::function<void()> onComplete;
        float duration = 0;
        float delay = 0;
        float elapsed = 0;
        /// A shake's reach and wobbles; a jump's height and hops.
        float strength = 0;
        int vibrato = 0;
        /// A path's points, the start first once it begins, and the length of the way to each.
        std::vector<Vector3> path;
        std::vector<float> pathLengths;
        PathShape pathShape = PathShape::Curve;
        float lookAhead = 0;
        bool speedBased = false;
        int loops = 1;
        int loopsDone = 0;
        int bornFrame = 0;
        Ease ease = Ease::Linear;
        LoopMode loopMode = LoopMode::Restart;
        bool unscaled = false;
        bool started = false;
        bool live = false;
        std::uint32_t generation = 0;
    };

    Tween Add(Data data);
    Data* Get(int slot, std::uint32_t generation);
    void Kill(int slot, std::uint32_t generation, bool complete);
    void KillAll(const SceneObject& owner, bool complete);
    /// The finished tweens are still on the active list until the pass ends.
    int ActiveCount() const { return static_cast<int>(active_.size() - finished_.size()); }

    void AfterLateUpdate() override;

private:
    void Begin(Data& tween);
    void Apply(Data& tween, float eased);
    static void BeginPath(Data& tween);
    /// Where a path is after `share` of its length.
    static Vector3 PathPoint(const Data& tween, float share);
    void Finish(int slot, bool complete);
    /// Drops the finished tweens from the active list and frees their slots.
    void Compact();

    std::vector<Data> tweens_;
    std::vector<int> freeSlots_;
    std::vector<int> active_;
    std::vector<int> pass_;
    /// Finished since the last compaction: still on the active list, dead.
    std::vector<int> finished_;
};

} // namespace bg
