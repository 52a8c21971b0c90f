#pragma once

#include "object/Event.hpp"
#include "object/Tracked.hpp"
#include "skeleton/SkeletonData.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

class AnimationState;
class Component;
class Skeleton;
struct TrackEntryRecord; // what a track entry handle points at; kept by the state

/// A handle to one animation set or queued on a track. It is safe to keep: once the entry has ended it reads as
/// inactive and its setters do nothing, and once the state has moved on (the next update) it reads as empty.
/// An empty handle (what a failed SetAnimation returns) behaves the same way.
class TrackEntry {
public:
    TrackEntry() = default;

    /// Playing, or queued to play.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    /// The animation's name; still readable in the entry's own interrupt and end callbacks. Empty for an empty
    /// handle.
    const std::string& AnimationName() const;
    const AnimationData* Animation() const;
    int TrackIndex() const;
    bool Loop() const;
    TrackEntry& SetLoop(bool loop);
    /// Speed of this entry on top of the state's time scale; 0 holds it where it is (negative reads as 0).
    float TimeScale() const;
    TrackEntry& SetTimeScale(float scale);
    /// Seconds this entry has played, in its own time, over all its passes.
    double TrackTime() const;
    /// Where in the animation it is: from 0 to the animation's duration.
    float AnimationTime() const;
    float Duration() const;
    /// Times the entry has reached the end of its animation: a one-shot that has completed holds its last pose
    /// and stays current, but is no longer playing.
    int Completions() const;

    /// The entry's own callbacks, raised just before the state's callbacks of the same kind. Handlers added to
    /// an empty handle are never called.
    Event<TrackEntry>& Start() const;
    Event<TrackEntry>& Interrupt() const;
    Event<TrackEntry>& End() const;
    Event<TrackEntry>& Complete() const;
    Event<TrackEntry, const KeyframeEvent&>& Keyframe() const;

    bool operator==(const TrackEntry& other) const;

private:
    friend class AnimationState;
    TrackEntry(AnimationState& state, int slot, std::uint32_t generation);
    TrackEntryRecord* Get() const;

    Ref<AnimationState> state_;
    int slot_ = -1;
    std::uint32_t generation_ = 0;
};

/// Plays animations on numbered tracks and tells game code what happens, in time order:
/// - Start: an entry begins playing.
/// - Interrupt: a playing entry is cut off by SetAnimation or a clear (it then ends).
/// - End: an entry leaves its track for good: cut off, cleared, followed by its queued successor, or discarded
///   from the queue unplayed. Every entry gets exactly one End.
/// - Complete: an entry reaches the end of its animation, once per pass for a looping one.
/// - Keyframe: an event of the animation is passed, once per pass.
/// When one update covers several passes (a long frame, a high time scale) each pass's events and its Complete
/// are raised in turn. A handler may set or clear animations, or destroy or disable the object: the update stops
/// delivering what the change made moot (the replaced entry's later events, everything for a gone object).
/// An animation set during an update starts playing at the next update. Higher tracks pose over lower ones.
class AnimationState final : public Tracked {
public:
    static constexpr int MaxTracks = 8;
    /// Safety stops against data or handlers that would spin forever: passes of one entry per update, queue
    /// hand-overs per track per update, and SetAnimation calls nested inside callbacks.
    static constexpr int MaxPassesPerUpdate = 1000;
    static constexpr int MaxHandoversPerUpdate = 16;
    static constexpr int MaxNestedSets = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState() override;
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Clears every track (their entries end) and plays from other data.
    void SetData(std::shared_ptr<const SkeletonData> data);
    /// The component whose object must stay active for callbacks to go on being delivered; null for none.
    void SetOwner(const Component* owner) { owner_ = owner; }

    /// Plays the animation on the track now, cutting off what plays there and discarding what is queued.
    /// An unknown name or track is logged as an error; the track keeps playing what it played, and the
    /// returned handle is empty.
    TrackEntry SetAnimation(int track, std::string_view animationName, bool loop);
    /// Queues the animation after the last entry of the track. It starts once that entry has played `delay`
    /// seconds of its own time or, for a delay of 0 or less, once that entry finishes the pass it is in.
    /// On an empty track it starts after `delay` seconds.
    TrackEntry AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    /// Ends what plays and what is queued on the track.
    void ClearTrack(int track);
    void ClearTracks();

    /// The entry playing on the track, or an empty handle.
    TrackEntry GetCurrent(int track) const;
    /// The name of the animation playing on the track; empty when nothing plays. A one-shot animation that has
    /// completed stays current, holding its last pose, until something else is set.
    const std::string& CurrentAnimationName(int track) const;

    /// Speed of the whole state; 0 pauses it (negative reads as 0).
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);

    /// Moves every track on by `deltaSeconds` times the state's time scale, raising the callbacks on the way.
    void Update(float deltaSeconds);
    /// Poses the skeleton (which must be made from the same data) at the tracks' current times.
    void Apply(Skeleton& skeleton) const;
    /// Changes whenever the pose Apply would give may have changed.
    std::uint64_t Version() const { return version_; }

    Event<TrackEntry> Start;
    Event<TrackEntry> Interrupt;
    Event<TrackEntry> End;
    Event<TrackEntry> Complete;
    Event<TrackEntry, const KeyframeEvent&> Keyframe;

private:
    friend class TrackEntry;
    enum class Signal { Start, Interrupt, End, Complete };
    struct Track {
        int current = -1; // the entry playing
        int waiting = -1; // the first entry queued on an empty track, counting down its delay
    };

    bool CheckTrack(int track) const;
    const AnimationData* FindAnimation(std::string_view animationName);
    int Allocate(const AnimationData& animation, bool loop, int track);
    void Replace(int track, int entry);
    void EndEntry(int entry);
    void DiscardQueue(int first);
    bool Handover(int track, int from, int to);
    void AdvanceTrack(int track, float delta);
    bool AdvanceEntry(int track, int entry, double seconds);
    void Deliver(Signal signal, int entry);
    bool DeliverKeyframe(int track, int entry, const KeyframeEvent& event);
    bool Live(int track, int entry) const;
    bool Halted() const;
    void Recycle();
    TrackEntry Handle(int entry);
    const std::string& OwnerName() const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<const SkeletonData>> retiredData_; // read by ended entries until recycled
    std::vector<std::unique_ptr<TrackEntryRecord>> entries_;
    std::vector<int> free_;
    std::vector<int> retired_;
    std::array<Track, MaxTracks> tracks_{};
    const Component* owner_ = nullptr;
    float timeScale_ = 1;
    std::uint64_t version_ = 0;
    std::uint32_t updateSerial_ = 0;
    int dispatching_ = 0;
    int nestedSets_ = 0;
    bool updating_ = false;
    std::string lastUnknownName_;
};

} // namespace bg
