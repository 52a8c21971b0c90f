/*
 * Changes values of scene objects over time. A factory call fills a Data record, the current
 * world's system stores it in a slot, and the caller gets a handle of slot and generation. After
 * LateUpdate one pass adds frame time, reads the start value once the delay is over and applies
 * the eased progress until the loops run out. Ending a tween only marks it dead; its slot is freed
 * at the end of a pass, and the generation keeps old handles from reaching the next user.
 */
#include "tween/Tween.hpp"

#include "object/Guard.hpp"
#include "object/Time.hpp"
#include "tween/Fadable.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bg {

// --- the handle ------------------------------------------------------------------------------------------------

namespace {
TweenSystem& Tweening() {
    return World::Current().GetSystem<TweenSystem>();
}
} // namespace

// The tween is looked up afresh on each call, so a default handle changes nothing. The system
// pointer is a plain one: the system must still exist.
Tween& Tween::SetEase(Ease ease) {
    if (auto* tween = system_ ? system_->Get(slot_, generation_) : nullptr) tween->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* tween = system_ ? system_->Get(slot_, generation_) : nullptr) tween->delay = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* tween = system_ ? system_->Get(slot_, generation_) : nullptr) tween->unscaled = unscaled;
    return *this;
}

// A count of 0 plays once and any negative count repeats for ever. Under Yoyo each direction is
// one loop, so 2 goes there and back.
Tween& Tween::SetLoops(int count, LoopMode mode) {
    if (auto* tween = system_ ? system_->Get(slot_, generation_) : nullptr) {
        tween->loops = count == 0 ? 1 : count;
        tween->loopMode = mode;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    if (auto* tween = system_ ? system_->Get(slot_, generation_) : nullptr) tween->onComplete = std::move(onComplete);
    return *this;
}

// Read only by BeginPath when the path starts, so it must be set before then; other kinds ignore
// it.
Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto* tween = system_ ? system_->Get(slot_, generation_) : nullptr) tween->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetLookAhead(float share) {
    if (auto* tween = system_ ? system_->Get(slot_, generation_) : nullptr) tween->lookAhead = Mathf::Clamp01(share);
    return *this;
}

void Tween::Kill(bool complete) {
    if (system_) system_->Kill(slot_, generation_, complete);
}

bool Tween::IsActive() const {
    return system_ && system_->Get(slot_, generation_) != nullptr;
}

// --- making tweens ---------------------------------------------------------------------------------------------

namespace {
// Begin fills in the start value later. A negative duration becomes 0, which makes each loop take
// a single pass.
TweenSystem::Data Make(TweenSystem::Kind kind, SceneObject& owner, float duration) {
    TweenSystem::Data data;
    data.kind = kind;
    data.owner = owner;
    data.duration = std::max(0.f, duration);
    return data;
}
// The transform is a plain pointer, so owner must be checked before it is used, as Kill and
// AfterLateUpdate do.
TweenSystem::Data MakeTransform(TweenSystem::Kind kind, Transform& transform, Vector3 to, float duration) {
    auto data = Make(kind, transform.GetObject(), duration);
    data.transform = &transform;
    data.to = to;
    return data;
}
} // namespace

Tween Tweens::Move(Transform& transform, Vector3 to, float duration) {
    return Tweening().Add(MakeTransform(TweenSystem::Kind::Move, transform, to, duration));
}

Tween Tweens::MoveLocal(Transform& transform, Vector3 to, float duration) {
    return Tweening().Add(MakeTransform(TweenSystem::Kind::MoveLocal, transform, to, duration));
}

Tween Tweens::MoveX(Transform& transform, float to, float duration) {
    return Tweening().Add(MakeTransform(TweenSystem::Kind::MoveX, transform, {to, 0, 0}, duration));
}

Tween Tweens::MoveY(Transform& transform, float to, float duration) {
    return Tweening().Add(MakeTransform(TweenSystem::Kind::MoveY, transform, {0, to, 0}, duration));
}

Tween Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    return Tweening().Add(MakeTransform(TweenSystem::Kind::Scale, transform, to, duration));
}

Tween Tweens::Rotate(Transform& transform, float degrees, float duration) {
    return Tweening().Add(MakeTransform(TweenSystem::Kind::Rotate, transform, {degrees, 0, 0}, duration));
}

Tween Tweens::Jump(Transform& transform, Vector3 to, float power, int jumps, float duration) {
    auto data = MakeTransform(TweenSystem::Kind::Jump, transform, to, duration);
    data.strength = power;
    data.vibrato = std::max(1, jumps);
    return Tweening().Add(std::move(data));
}

Tween Tweens::Path(Transform& transform, std::span<const Vector3> points, float duration, PathShape shape) {
    auto data = MakeTransform(TweenSystem::Kind::Path, transform, points.empty() ? Vector3{} : points.back(), duration);
    // The start joins the points when the tween begins, where the object is then.
    data.path.reserve(points.size() + 1);
    data.path.emplace_back();
    data.path.insert(data.path.end(), points.begin(), points.end());
    data.pathShape = shape;
    return Tweening().Add(std::move(data));
}

Tween Tweens::Fade(Component& target, float to, float duration) {
    // Checked here because Begin and Apply use the same cast without testing its result.
    if (!dynamic_cast<Fadable*>(&target)) throw std::invalid_argument("Fade needs a drawn component with a colour");
    auto data = Make(TweenSystem::Kind::Fade, target.GetObject(), duration);
    data.fadeTarget = &target;
    data.to = {to, 0, 0};
    return Tweening().Add(std::move(data));
}

Tween Tweens::Value(SceneObject& owner, float from, float to, float duration, std::function<void(float)> onValue) {
    auto data = Make(TweenSystem::Kind::Value, owner, duration);
    data.from = {from, 0, 0};
    data.to = {to, 0, 0};
    data.onValue = std::move(onValue);
    return Tweening().Add(std::move(data));
}

Tween Tweens::Shake(Transform& transform, float duration, float strength, int vibrato) {
    auto data = MakeTransform(TweenSystem::Kind::Shake, transform, {}, duration);
    data.strength = strength;
    data.vibrato = std::max(1, vibrato);
    return Tweening().Add(std::move(data));
}

void Tweens::KillAll(SceneObject& owner, bool complete) {
    if (auto* system = owner.GetWorld().FindSystem<TweenSystem>()) system->KillAll(owner, complete);
}

int Tweens::ActiveCount() {
    auto* system = World::Current().FindSystem<TweenSystem>();
    return system ? system->ActiveCount() : 0;
}

// --- the system ------------------------------------------------------------------------------------------------

Tween TweenSystem::Add(Data data) {
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(tweens_.size());
        // Growing the list may move every Data, so a reference or pointer into it must not be used
        // after an Add.
        tweens_.emplace_back();
    }
    Data& tween = tweens_[static_cast<std::size_t>(slot)];
    // Taken before the assignment overwrites it: the new data carries generation 0, which would
    // let old handles match again.
    const std::uint32_t generation = tween.generation + 1;
    tween = std::move(data);
    tween.generation = generation;
    tween.live = true;
    tween.bornFrame = Time::frameCount;
    active_.push_back(slot);
    return Tween(this, slot, generation);
}

// Once slot 3 has passed from generation 1 to 2, a handle holding 3 and 1 gets null, as does a
// slot out of range.
TweenSystem::Data* TweenSystem::Get(int slot, std::uint32_t generation) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= tweens_.size()) return nullptr;
    Data& tween = tweens_[static_cast<std::size_t>(slot)];
    return tween.live && tween.generation == generation ? &tween : nullptr;
}

void TweenSystem::Kill(int slot, std::uint32_t generation, bool complete) {
    Data* tween = Get(slot, generation);
    if (!tween) return;
    if (complete && tween->owner) {
        // A tween killed during its delay has no start value yet, and Apply needs one.
        if (!tween->started) Begin(*tween);
        // An even number of yoyo loops ends back at the start, so 2 loops apply 0 and 3 apply 1;
        // an endless tween takes 1.
        Apply(*tween, tween->loopMode == LoopMode::Yoyo && tween->loops > 0 && tween->loops % 2 == 0 ? 0.f : 1.f);
    }
    Finish(slot, complete);
}

// Goes by index because a completion may add tweens and grow the lists. Kill leaves active_ at its
// length, so no entry is skipped.
void TweenSystem::KillAll(const SceneObject& owner, bool complete) {
    for (std::size_t i = 0; i < active_.size(); ++i) {
        Data& tween = tweens_[static_cast<std::size_t>(active_[i])];
        if (tween.live && tween.owner.Get() == &owner) Kill(active_[i], tween.generation, complete);
    }
}

// Runs once, after the delay, so a tween starts from where the object is by then; later loops
// reuse that start.
void TweenSystem::Begin(Data& tween) {
    tween.started = true;
    switch (tween.kind) {
    case Kind::Move:
    case Kind::MoveX:
    case Kind::MoveY:
    case Kind::Jump:
        tween.from = tween.transform->Position();
        break;
    case Kind::Path:
        tween.from = tween.transform->Position();
        BeginPath(tween);
        break;
    case Kind::Rotate:
        tween.from = {tween.transform->LocalRotation(), 0, 0};
        break;
    case Kind::MoveLocal:
    case Kind::Shake:
        tween.from = tween.transform->LocalPosition();
        break;
    case Kind::Scale:
        tween.from = tween.transform->LocalScale();
        break;
    case Kind::Fade:
        tween.from = {dynamic_cast<Fadable*>(tween.fadeTarget)->GetColor().a, 0, 0};
        break;
    case Kind::Value:
        break;
    }
}

// Works from the start and target, not the last frame, so errors do not add up. An ease such as
// OutBack takes the share past 1 for a while.
void TweenSystem::Apply(Data& tween, float eased) {
    switch (tween.kind) {
    case Kind::Move:
        tween.transform->SetPosition(Lerp(tween.from, tween.to, eased));
        break;
    case Kind::MoveLocal:
        tween.transform->SetLocalPosition(Lerp(tween.from, tween.to, eased));
        break;
    case Kind::MoveX: {
        // Read afresh each frame so that y and z keep what other code gave them; a MoveY can run
        // beside this with its own ease.
        Vector3 p = tween.transform->Position();
        p.x = Mathf::LerpUnclamped(tween.from.x, tween.to.x, eased);
        tween.transform->SetPosition(p);
        break;
    }
    case Kind::MoveY: {
        Vector3 p = tween.transform->Position();
        p.y = Mathf::LerpUnclamped(tween.from.y, tween.to.y, eased);
        tween.transform->SetPosition(p);
        break;
    }
    case Kind::Scale:
        tween.transform->SetLocalScale(Lerp(tween.from, tween.to, eased));
        break;
    case Kind::Rotate:
        tween.transform->SetLocalRotation(Mathf::LerpUnclamped(tween.from.x, tween.to.x, eased));
        break;
    // The sine's absolute value gives one arch per hop: with 2 hops, 0.25 is the top of the first
    // and 0.5 touches down between them.
    case Kind::Jump: {
        // Landed at the end exactly, where the sine would leave a hair above.
        const float hop = eased >= 1 ? 0 : std::fabs(std::sin(Mathf::Pi * static_cast<float>(tween.vibrato) * eased));
        tween.transform->SetPosition(Lerp(tween.from, tween.to, eased) + Vector3{0, tween.strength * hop, 0});
        break;
    }
    case Kind::Path: {
        const Vector3 at = PathPoint(tween, eased);
        tween.transform->SetPosition(at);
        if (tween.lookAhead > 0) {
            // Near the end the way behind gives the heading.
            const bool end = eased + tween.lookAhead > 1;
            const Vector3 from = end ? PathPoint(tween, 1 - tween.lookAhead) : at;
            const Vector3 to = end ? PathPoint(tween, 1) : PathPoint(tween, eased + tween.lookAhead);
            // Equal points have no direction: atan2 would give 0 and snap the object round, so it
            // keeps its rotation.
            if (to.x != from.x || to.y != from.y)
                tween.transform->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg);
        }
        break;
    }
    case Kind::Fade: {
        auto* fadable = dynamic_cast<Fadable*>(tween.fadeTarget);
        fadable->SetColor(fadable->GetColor().WithAlpha(Mathf::LerpUnclamped(tween.from.x, tween.to.x, eased)));
        break;
    }
    case Kind::Value:
        if (tween.onValue) tween.onValue(Mathf::LerpUnclamped(tween.from.x, tween.to.x, eased));
        break;
    case Kind::Shake: {
        // A smooth wobble of its own, so shaking never draws on the game's random stream.
        const float fade = 1 - eased;
        const float phase = 2 * Mathf::Pi * static_cast<float>(tween.vibrato) * eased;
        const Vector3 offset{std::sin(phase) * tween.strength * fade, std::cos(phase * 1.37f) * tween.strength * fade,
                             0};
        tween.transform->SetLocalPosition(eased >= 1 ? tween.from : tween.from + offset);
        break;
    }
    }
}

namespace {

/// Samples of each stretch of a path between two points, for measuring its length.
constexpr int PathResolution = 12;

/// The point at `t` of the stretch from path[i] to path[i + 1].
Vector3 Stretch(const std::vector<Vector3>& path, PathShape shape, std::size_t i, float t) {
    const Vector3 p1 = path[i];
    const Vector3 p2 = path[i + 1];
    if (shape == PathShape::Lines) return Lerp(p1, p2, t);
    // Catmull-Rom through the points; the ends repeat their own point.
    const Vector3 p0 = i > 0 ? path[i - 1] : p1;
    const Vector3 p3 = i + 2 < path.size() ? path[i + 2] : p2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t 0 only p1 * 2 is left and at t 1 the terms add up to p2 * 2, so after halving,
    // neighbouring stretches meet at their shared point.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

} // namespace

void TweenSystem::BeginPath(Data& tween) {
    tween.path.front() = tween.from;
    const std::size_t stretches = tween.path.size() - 1;
    // Entry k is the length up to sample k, and PathPoint relies on that: two stretches give 25
    // entries, with the middle point at entry 12.
    tween.pathLengths.assign(1, 0);
    Vector3 last = tween.from;
    for (std::size_t i = 0; i < stretches; ++i) {
        for (int k = 1; k <= PathResolution; ++k) {
            const Vector3 next = Stretch(tween.path, tween.pathShape, i, static_cast<float>(k) / PathResolution);
            tween.pathLengths.push_back(tween.pathLengths.back() + Vector3::Distance(last, next));
            last = next;
        }
    }
    // The given duration was a speed: a path 12 long at 4 a second takes 3 seconds. A speed of 0
    // gives a duration of 0.
    if (tween.speedBased) tween.duration = tween.duration > 0 ? tween.pathLengths.back() / tween.duration : 0;
}

// For straight lines of length 1 and then 3, a share of 0.5 is a distance of 2: sample 16, along
// 1.33, a third of the way through the second stretch. The clamp holds an overshooting ease at the
// path's ends.
Vector3 TweenSystem::PathPoint(const Data& tween, float share) {
    const std::vector<float>& lengths = tween.pathLengths;
    // With no points given there is no stretch to sample, and the subtractions of 2 below would
    // wrap round.
    if (lengths.size() < 2) return tween.to;
    // The sample the distance falls in, and how far into it: an even pace however the points are spaced.
    const float target = Mathf::Clamp01(share) * lengths.back();
    const auto after = std::upper_bound(lengths.begin(), lengths.end(), target);
    // The first length is 0, so after is never the first entry. A target equal to the whole length
    // finds none longer and takes the last span.
    const std::size_t k =
        after == lengths.end() ? lengths.size() - 2 : static_cast<std::size_t>(after - lengths.begin()) - 1;
    const float span = lengths[k + 1] - lengths[k];
    const float within = span > 0 ? (target - lengths[k]) / span : 0;
    const float along = (static_cast<float>(k) + within) / PathResolution;
    // At the very end along equals the number of stretches; the limit keeps the last stretch, at t
    // 1.
    const auto stretch = std::min(static_cast<std::size_t>(along), tween.path.size() - 2);
    return Stretch(tween.path, tween.pathShape, stretch, along - static_cast<float>(stretch));
}

// The callback and the owner's name are taken out before the slot is cleared. The callback runs
// last, so it finds the tween already inactive and may add others.
void TweenSystem::Finish(int slot, bool complete) {
    Data& tween = tweens_[static_cast<std::size_t>(slot)];
    std::function<void()> onComplete = complete ? std::move(tween.onComplete) : nullptr;
    std::string ownerName = onComplete && tween.owner ? tween.owner->Name() : std::string();
    tween.live = false;
    tween.owner = nullptr;
    tween.onValue = nullptr;
    tween.onComplete = nullptr;
    // Taken off the active list at the end of the pass, all at once: a fight ends hundreds of tweens a frame
    // among thousands, and one by one each would cost a walk of the list.
    finished_.push_back(slot);
    if (onComplete) Guarded("tween completion", ownerName, onComplete);
}

void TweenSystem::Compact() {
    if (finished_.empty()) return;
    // Keeps the rest in order: of two tweens on the same value, the one added later is applied
    // last and wins.
    std::erase_if(active_, [this](int slot) { return !tweens_[static_cast<std::size_t>(slot)].live; });
    // Only now may a finished slot be handed out again, so the active list never holds one slot twice.
    freeSlots_.insert(freeSlots_.end(), finished_.begin(), finished_.end());
    finished_.clear();
}

void TweenSystem::AfterLateUpdate() {
    // A pass over the tweens live at its start: those made by a completion wait for the next frame.
    pass_ = active_;
    for (int slot : pass_) {
        Data& tween = tweens_[static_cast<std::size_t>(slot)];
        if (!tween.live) continue;
        if (!tween.owner) { // its object is gone: the tween goes quietly
            Finish(slot, false);
            continue;
        }
        // A tween made earlier in this frame waits, so time that passed before it existed is not
        // counted.
        if (tween.bornFrame == Time::frameCount) continue;
        tween.elapsed += tween.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        if (tween.elapsed < tween.delay) continue;
        // Must come before the cycle is worked out, as Begin may turn a path's speed into its
        // duration.
        if (!tween.started) Begin(tween);
        const float played = tween.elapsed - tween.delay;
        const float cycle = tween.duration > 0 ? played / tween.duration : 1;
        // Loops count from 0, so the odd ones run back. Progress is mirrored before easing: InQuad
        // at 0.25 on the way back gives 0.75 squared, 0.5625.
        const bool backwards = tween.loopMode == LoopMode::Yoyo && tween.loopsDone % 2 == 1;
        const float progress = std::min(cycle, 1.f);
        const std::uint32_t generation = tween.generation;
        Guarded("tween", tween.owner->Name(),
                [&] { Apply(tween, Evaluate(tween.ease, backwards ? 1 - progress : progress)); });
        Data* still = Get(slot, generation); // Apply may run game code that kills this tween
        if (!still || cycle < 1) continue;
        ++still->loopsDone;
        if (still->loops < 0 || still->loopsDone < still->loops) {
            // Carries the overrun into the next loop without waiting the delay again: delay 1,
            // duration 0.5 and elapsed 1.6 leave 1.1.
            still->elapsed = still->delay + (played - still->duration);
            continue;
        }
        Finish(slot, true);
    }
    Compact();
}

} // namespace bg
