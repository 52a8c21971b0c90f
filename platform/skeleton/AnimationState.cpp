/*
 * Plays keyframed animations on numbered tracks, raises callbacks as time passes them, and poses a
 * skeleton from the result. Setting or queueing links a pooled record to a track; Update advances
 * the tracks, hands over to queued successors and delivers signals; Apply samples the timelines at
 * the times reached. Handlers run in the middle of these steps and may change the tracks, so state
 * is altered before a signal goes out and checked again afterwards. Ended records stay retired
 * until a later Update frees them.
 */
#include "skeleton/AnimationState.hpp"

#include "object/Component.hpp"
#include "object/Guard.hpp"
#include "object/Log.hpp"
#include "object/SceneObject.hpp"
#include "skeleton/Skeleton.hpp"

#include <algorithm>

namespace bg {

/// One entry's state. Records are pooled by the animation state: an ended record stays readable until the
/// next update, then its generation moves on and it is reused, so playing animations allocates nothing once
/// the pool has grown to the skeleton's needs.
struct TrackEntryRecord {
    // Points into data_ or, after SetData, into old data that retiredData_ holds until the record
    // is recycled.
    const AnimationData* animation = nullptr;
    int track = 0;
    int next = -1; // the entry queued after this one
    bool loop = false;
    bool started = false;
    bool ended = false;
    float timeScale = 1;
    double trackTime = 0;
    float animationTime = 0;
    std::uint32_t nextEvent = 0; // the first keyframe event of this pass not yet raised
    int completions = 0;
    double startAt = 0; // queued behind an entry: starts when that entry's track time reaches this
    float delay = 0;    // first in line on an empty track: seconds left to wait
    std::uint32_t generation = 0;
    std::uint32_t bornInUpdate = 0; // the update it was set in, or 0 when set outside updates

    Event<TrackEntry> start;
    Event<TrackEntry> interrupt;
    Event<TrackEntry> end;
    Event<TrackEntry> complete;
    Event<TrackEntry, const KeyframeEvent&> keyframe;
};

namespace {

const std::string& NoName() {
    static const std::string none;
    return none;
}

/// The events handed out by empty handles: whatever is added there is dropped the next time one is handed out.
template <class E>
E& Detached() {
    static E detached;
    detached.Clear();
    return detached;
}

/// The key line's value at `time`: linear between keys, held before the first and after the last.
BoneKey Sample(const std::vector<BoneKey>& keys, float time) {
    // Needs at least one key, in time order. The two early returns ensure that a later key and one
    // before it both exist. With a = 10 at time 0 and a = 30 at time 2, time 0.5 gives f = 0.25
    // and a = 15.
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const BoneKey& key) { return t < key.time; });
    const BoneKey& to = *after;
    const BoneKey& from = *(after - 1);
    const float span = to.time - from.time;
    if (span <= 0) return to;
    const float f = (time - from.time) / span;
    return {time, Mathf::LerpUnclamped(from.a, to.a, f), Mathf::LerpUnclamped(from.b, to.b, f)};
}

} // namespace

// --- the handle ----------------------------------------------------------------------------------------------

TrackEntry::TrackEntry(AnimationState& state, int slot, std::uint32_t generation)
    : state_(state), slot_(slot), generation_(generation) {}

// Null once the state is gone or the record has been recycled, which moves its generation past the
// handle's. An ended record is still returned until then, so setters also test IsActive.
TrackEntryRecord* TrackEntry::Get() const {
    AnimationState* state = state_.Get();
    if (!state || slot_ < 0 || slot_ >= static_cast<int>(state->entries_.size())) return nullptr;
    TrackEntryRecord* record = state->entries_[slot_].get();
    return record->generation == generation_ ? record : nullptr;
}

bool TrackEntry::IsActive() const {
    const TrackEntryRecord* record = Get();
    return record && !record->ended;
}

const std::string& TrackEntry::AnimationName() const {
    const TrackEntryRecord* record = Get();
    return record ? record->animation->name : NoName();
}

const AnimationData* TrackEntry::Animation() const {
    const TrackEntryRecord* record = Get();
    return record ? record->animation : nullptr;
}

int TrackEntry::TrackIndex() const {
    const TrackEntryRecord* record = Get();
    return record ? record->track : -1;
}

bool TrackEntry::Loop() const {
    const TrackEntryRecord* record = Get();
    return record && record->loop;
}

TrackEntry& TrackEntry::SetLoop(bool loop) {
    if (IsActive()) Get()->loop = loop;
    return *this;
}

float TrackEntry::TimeScale() const {
    const TrackEntryRecord* record = Get();
    return record ? record->timeScale : 0;
}

TrackEntry& TrackEntry::SetTimeScale(float scale) {
    if (IsActive()) Get()->timeScale = std::max(0.f, scale);
    return *this;
}

double TrackEntry::TrackTime() const {
    const TrackEntryRecord* record = Get();
    return record ? record->trackTime : 0;
}

float TrackEntry::AnimationTime() const {
    const TrackEntryRecord* record = Get();
    return record ? record->animationTime : 0;
}

int TrackEntry::Completions() const {
    const TrackEntryRecord* record = Get();
    return record ? record->completions : 0;
}

float TrackEntry::Duration() const {
    const TrackEntryRecord* record = Get();
    return record ? record->animation->duration : 0;
}

Event<TrackEntry>& TrackEntry::Start() const {
    TrackEntryRecord* record = Get();
    return record ? record->start : Detached<Event<TrackEntry>>();
}

Event<TrackEntry>& TrackEntry::Interrupt() const {
    TrackEntryRecord* record = Get();
    return record ? record->interrupt : Detached<Event<TrackEntry>>();
}

Event<TrackEntry>& TrackEntry::End() const {
    TrackEntryRecord* record = Get();
    return record ? record->end : Detached<Event<TrackEntry>>();
}

Event<TrackEntry>& TrackEntry::Complete() const {
    TrackEntryRecord* record = Get();
    return record ? record->complete : Detached<Event<TrackEntry>>();
}

Event<TrackEntry, const KeyframeEvent&>& TrackEntry::Keyframe() const {
    TrackEntryRecord* record = Get();
    return record ? record->keyframe : Detached<Event<TrackEntry, const KeyframeEvent&>>();
}

// Compares the records reached, so two handles that both read as empty are equal, whatever they
// once pointed at.
bool TrackEntry::operator==(const TrackEntry& other) const {
    return Get() == other.Get();
}

// --- the state: setting and clearing -------------------------------------------------------------------------

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : SkeletonData::Empty()) {}

// Defined here because destroying the pool's unique_ptrs needs the full TrackEntryRecord type,
// which the header only declares.
AnimationState::~AnimationState() = default;

// Clears first so End callbacks still see the old animations. The old data is parked because ended
// records point into it until Recycle. Null selects the empty skeleton data.
void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    retiredData_.push_back(std::move(data_));
    data_ = data ? std::move(data) : SkeletonData::Empty();
    ++version_;
}

void AnimationState::SetTimeScale(float scale) {
    timeScale_ = std::max(0.f, scale);
}

bool AnimationState::CheckTrack(int track) const {
    if (track >= 0 && track < MaxTracks) return true;
    Log::Error("skeleton ", data_->name, ": track ", track, " is outside 0 to ", MaxTracks - 1);
    return false;
}

const AnimationData* AnimationState::FindAnimation(std::string_view animationName) {
    if (const AnimationData* animation = data_->FindAnimation(animationName)) return animation;
    // A caller asking every frame for a missing animation is reported once, not sixty times a second.
    if (lastUnknownName_ != animationName) {
        lastUnknownName_ = animationName;
        Log::Error("skeleton ", data_->name, " on ", OwnerName().empty() ? "no object" : OwnerName(),
                   ": no animation '", animationName, "'; the track keeps what it plays");
    }
    return nullptr;
}

TrackEntry AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    if (!CheckTrack(track)) return {};
    const AnimationData* animation = FindAnimation(animationName);
    if (!animation) return {};
    // Handlers run by Replace may call SetAnimation again. The count is the depth of such calls; a
    // seventeenth level is refused before the track changes.
    if (nestedSets_ >= MaxNestedSets) {
        Log::Error("skeleton ", data_->name, ": SetAnimation('", animationName,
                   "') refused: animation callbacks keep setting animations inside each other");
        return {};
    }
    ++nestedSets_;
    const int entry = Allocate(*animation, loop, track);
    Replace(track, entry);
    --nestedSets_;
    return Handle(entry);
}

TrackEntry AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
    if (!CheckTrack(track)) return {};
    const AnimationData* animation = FindAnimation(animationName);
    if (!animation) return {};
    const int entry = Allocate(*animation, loop, track);
    TrackEntryRecord& added = *entries_[entry];
    Track& slot = tracks_[track];
    int last = slot.current >= 0 ? slot.current : slot.waiting;
    if (last < 0) {
        added.delay = std::max(0.f, delay);
        slot.waiting = entry;
    } else {
        while (entries_[last]->next >= 0)
            last = entries_[last]->next;
        const TrackEntryRecord& before = *entries_[last];
        // The end of the pass it is in; for one that has not started, the end of its first pass.
        const float passLeft = before.animation->duration - before.animationTime;
        // startAt is in the earlier entry's own track time. A loop of duration 2 at animation time
        // 1 and track time 5 has 1 left, giving 6. A positive delay counts from that entry's
        // start, so 1.5 would already be past there and the handover comes at the next advance.
        added.startAt = delay > 0 ? delay : before.trackTime + std::max(0.f, passLeft);
        entries_[last]->next = entry;
    }
    return Handle(entry);
}

// The track is emptied and its link to the queue cut before any callback, so a handler can already
// set a new animation here; the old queue is then discarded without touching it.
void AnimationState::ClearTrack(int track) {
    if (!CheckTrack(track)) return;
    Track& slot = tracks_[track];
    const int current = slot.current;
    const int queued = current >= 0 ? entries_[current]->next : slot.waiting;
    if (current >= 0) entries_[current]->next = -1;
    slot.current = -1;
    slot.waiting = -1;
    ++version_;
    if (current >= 0) EndEntry(current);
    DiscardQueue(queued);
}

void AnimationState::ClearTracks() {
    for (int track = 0; track < MaxTracks; ++track)
        ClearTrack(track);
}

// An entry still counting down its delay is not current, so the handle is empty then. The cast is
// there because a handle refers to a mutable state.
TrackEntry AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= MaxTracks || tracks_[track].current < 0) return {};
    return const_cast<AnimationState*>(this)->Handle(tracks_[track].current);
}

const std::string& AnimationState::CurrentAnimationName(int track) const {
    if (track < 0 || track >= MaxTracks || tracks_[track].current < 0) return NoName();
    return entries_[tracks_[track].current]->animation->name;
}

int AnimationState::Allocate(const AnimationData& animation, bool loop, int track) {
    int entry;
    if (!free_.empty()) {
        entry = free_.back();
        free_.pop_back();
    } else {
        entry = static_cast<int>(entries_.size());
        // Held by pointer so references to a record stay valid when a handler's SetAnimation grows
        // the pool.
        entries_.push_back(std::make_unique<TrackEntryRecord>());
    }
    // Generation and events are not reset here: for a reused record, Recycle has already dealt
    // with both.
    TrackEntryRecord& record = *entries_[entry];
    record.animation = &animation;
    record.track = track;
    record.next = -1;
    record.loop = loop;
    record.started = false;
    record.ended = false;
    record.timeScale = 1;
    record.trackTime = 0;
    record.animationTime = 0;
    record.nextEvent = 0;
    record.completions = 0;
    record.startAt = 0;
    record.delay = 0;
    // Keeps an entry made by a callback from also being moved by the update that raised the
    // callback.
    record.bornInUpdate = updating_ ? updateSerial_ : 0;
    return entry;
}

// Suppose A plays and B is set. If A's End handler sets C, the nested call finds B current, ends
// it with End alone and starts C; back here the track holds C, so B stays unstarted.
void AnimationState::Replace(int track, int entry) {
    Track& slot = tracks_[track];
    const int old = slot.current;
    const int queued = old >= 0 ? entries_[old]->next : slot.waiting;
    if (old >= 0) entries_[old]->next = -1;
    slot.current = entry;
    slot.waiting = -1;
    ++version_;
    if (old >= 0) EndEntry(old);
    DiscardQueue(queued);
    // The callbacks above may have set yet another animation here; then this one never starts.
    if (slot.current == entry && !entries_[entry]->ended) {
        entries_[entry]->started = true;
        Deliver(Signal::Start, entry);
    }
}

// Marked ended before the callbacks, so handlers find the entry inactive. It is retired, not
// freed, to stay readable for them.
void AnimationState::EndEntry(int entry) {
    TrackEntryRecord& record = *entries_[entry];
    record.ended = true;
    if (record.started) Deliver(Signal::Interrupt, entry);
    Deliver(Signal::End, entry);
    retired_.push_back(entry);
}

// These entries never played, so they get End without Interrupt. The link is saved and cut before
// the callback.
void AnimationState::DiscardQueue(int first) {
    for (int entry = first; entry >= 0;) {
        TrackEntryRecord& record = *entries_[entry];
        const int next = record.next;
        record.next = -1;
        record.ended = true;
        Deliver(Signal::End, entry);
        retired_.push_back(entry);
        entry = next;
    }
}

// The entry that played out gets End without Interrupt, and by then its successor is already
// current. False means a handler replaced the successor or the owner halted, and AdvanceTrack must
// stop.
bool AnimationState::Handover(int track, int from, int to) {
    Track& slot = tracks_[track];
    TrackEntryRecord& ending = *entries_[from];
    ending.next = -1;
    ending.ended = true;
    slot.current = to;
    ++version_;
    Deliver(Signal::End, from);
    retired_.push_back(from);
    if (slot.current != to || entries_[to]->ended) return false;
    entries_[to]->started = true;
    Deliver(Signal::Start, to);
    return Live(track, to);
}

// --- the state: time -----------------------------------------------------------------------------------------

void AnimationState::Update(float deltaSeconds) {
    if (updating_) return; // a callback asking for a nested update: the running one covers it
    // Skipped while handlers run: an Update called from a SetAnimation callback would otherwise
    // clear the events being raised and free records still in use.
    if (dispatching_ == 0) Recycle();
    updating_ = true;
    ++updateSerial_;
    const float delta = std::max(0.f, deltaSeconds) * timeScale_;
    // A delta of 0 still visits the tracks, so an entry already due can start while the state is
    // paused.
    for (int track = 0; track < MaxTracks && !Halted(); ++track)
        AdvanceTrack(track, delta);
    if (delta > 0) ++version_;
    updating_ = false;
}

void AnimationState::AdvanceTrack(int track, float delta) {
    Track& slot = tracks_[track];
    if (slot.current < 0) {
        if (slot.waiting < 0) return;
        const int waiting = slot.waiting;
        TrackEntryRecord& record = *entries_[waiting];
        if (record.bornInUpdate == updateSerial_) return;
        record.delay -= delta;
        if (record.delay > 0) return;
        // The overshoot goes to the entry: a delay of 0.3 with a delta of 0.5 leaves -0.2, so it
        // plays 0.2 in this update.
        delta = -record.delay;
        slot.waiting = -1;
        slot.current = waiting;
        record.started = true;
        ++version_;
        Deliver(Signal::Start, waiting);
        if (!Live(track, waiting)) return;
    }
    for (int handovers = 0; handovers <= MaxHandoversPerUpdate; ++handovers) {
        const int entry = slot.current;
        TrackEntryRecord& record = *entries_[entry];
        if (record.bornInUpdate == updateSerial_) return;
        const double scaled = static_cast<double>(delta) * record.timeScale;
        const int next = record.next;
        if (next < 0) {
            AdvanceEntry(track, entry, scaled);
            return;
        }
        const double needed = std::max(0.0, entries_[next]->startAt - record.trackTime);
        if (needed > scaled) {
            AdvanceEntry(track, entry, scaled);
            return;
        }
        if (needed > 0 && !AdvanceEntry(track, entry, needed)) return;
        // needed is in the entry's time, delta in the track's. With a delta of 0.5, a scale of 2
        // and 0.4 needed, 0.2 is used and 0.3 goes to the successor. At scale 0 with the successor
        // already due, the whole delta passes on and nothing is divided by zero.
        if (record.timeScale > 0) delta = std::max(0.f, delta - static_cast<float>(needed / record.timeScale));
        if (record.next != next) continue; // a callback changed the queue: look again
        if (!Handover(track, entry, next)) return;
    }
}

// Returns false once a callback has made the entry no longer live; the caller must then leave the
// track alone. For a loop of duration 1 at 0.8, a step of 2.5 reaches the end three times, with
// 2.3, 1.3 and 0.3 left, and stops at 0.3.
bool AnimationState::AdvanceEntry(int track, int entry, double seconds) {
    TrackEntryRecord& record = *entries_[entry];
    // Moves on even for a finished one-shot; otherwise a successor whose delay is longer than the
    // animation would never come due.
    record.trackTime += seconds;
    if (seconds <= 0) return true;
    if (!record.loop && record.completions > 0) return true; // a finished one-shot holds its last pose
    const AnimationData& animation = *record.animation;
    const auto& events = animation.events;
    const float duration = animation.duration;
    float remaining = static_cast<float>(seconds);
    for (int passes = 0;;) {
        const float toEnd = duration - record.animationTime;
        if (remaining < toEnd) {
            const float until = record.animationTime + remaining;
            // Relies on events being in time order. One exactly at the stopping point waits for
            // the next advance.
            while (record.nextEvent < events.size() && events[record.nextEvent].time < until) {
                if (!DeliverKeyframe(track, entry, events[record.nextEvent++])) return false;
            }
            record.animationTime = until;
            return true;
        }
        // The end of a pass takes in whatever is left, including an event exactly at the duration,
        // before Complete.
        while (record.nextEvent < events.size()) {
            if (!DeliverKeyframe(track, entry, events[record.nextEvent++])) return false;
        }
        record.animationTime = duration;
        remaining -= toEnd;
        ++record.completions;
        Deliver(Signal::Complete, entry);
        if (!Live(track, entry)) return false;
        // Read after Complete, so a handler can stop a loop on its last pose with SetLoop(false).
        if (!record.loop) return true;
        record.animationTime = 0;
        record.nextEvent = 0;
        // A looping animation of no length completes once per update rather than without end.
        if (duration <= 0 || ++passes >= MaxPassesPerUpdate) return true;
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    if (skeleton.SharedData() != data_) {
        Log::Error("skeleton ", skeleton.Data().name, ": posed by the animations of ", data_->name);
        return;
    }
    // Without this, a bone that no track moves any more would keep its old pose.
    skeleton.SetBonesToSetupPose();
    std::vector<Bone>& bones = skeleton.Bones();
    for (const Track& slot : tracks_) {
        if (slot.current < 0) continue;
        const TrackEntryRecord& record = *entries_[slot.current];
        // A current entry is unstarted while Replace is still raising End for what it cut off; the
        // track then poses nothing.
        if (!record.started) continue;
        for (const BoneTimeline& timeline : record.animation->bones) {
            // Values are assigned, not added to the bone, so a higher track overrides a lower one
            // in the channels it has keys for: setup 30 with a key of 15 gives 45 whatever was
            // there.
            const BoneData& setup = data_->bones[timeline.bone];
            Bone& bone = bones[timeline.bone];
            if (!timeline.rotate.empty())
                bone.rotation = setup.rotation + Sample(timeline.rotate, record.animationTime).a;
            if (!timeline.translate.empty()) {
                const BoneKey offset = Sample(timeline.translate, record.animationTime);
                bone.x = setup.x + offset.a;
                bone.y = setup.y + offset.b;
            }
        }
    }
    skeleton.UpdateWorldTransform();
}

// --- the state: callbacks ------------------------------------------------------------------------------------

void AnimationState::Deliver(Signal signal, int entry) {
    // Indexed by the Signal value, so the order must match the enum.
    static constexpr const char* names[] = {"animation start", "animation interrupt", "animation end",
                                            "animation complete"};
    TrackEntryRecord& record = *entries_[entry];
    Event<TrackEntry>* own = nullptr;
    Event<TrackEntry>* shared = nullptr;
    switch (signal) {
    case Signal::Start:
        own = &record.start;
        shared = &Start;
        break;
    case Signal::Interrupt:
        own = &record.interrupt;
        shared = &Interrupt;
        break;
    case Signal::End:
        own = &record.end;
        shared = &End;
        break;
    case Signal::Complete:
        own = &record.complete;
        shared = &Complete;
        break;
    }
    const TrackEntry handle = Handle(entry);
    const char* what = names[static_cast<int>(signal)];
    ++version_; // a handler may read the pose as it is at this moment
    // A count rather than a flag, because a handler can set or clear animations and so deliver
    // further signals inside this one.
    ++dispatching_;
    Guarded(what, OwnerName(), [&] { own->Raise(handle); });
    Guarded(what, OwnerName(), [&] { shared->Raise(handle); });
    --dispatching_;
}

bool AnimationState::DeliverKeyframe(int track, int entry, const KeyframeEvent& event) {
    TrackEntryRecord& record = *entries_[entry];
    // Brings the pose to the event's moment before handlers look; max keeps it from going back.
    record.animationTime = std::max(record.animationTime, event.time);
    const TrackEntry handle = Handle(entry);
    ++version_; // a handler may read the pose at the event's time
    ++dispatching_;
    Guarded("animation event", OwnerName(), [&] { record.keyframe.Raise(handle, event); });
    Guarded("animation event", OwnerName(), [&] { Keyframe.Raise(handle, event); });
    --dispatching_;
    return Live(track, entry);
}

bool AnimationState::Live(int track, int entry) const {
    return !Halted() && tracks_[track].current == entry && !entries_[entry]->ended;
}

// Without an owner nothing halts. Asked before a track is advanced and again after callbacks,
// since a handler may disable or destroy the object. The owner is a plain pointer and must stay
// valid while set.
bool AnimationState::Halted() const {
    return owner_ && (!owner_->IsActiveAndEnabled() || owner_->GetObject().IsDestroying());
}

// Raising the generation empties handles still held, and clearing the events keeps old handlers
// from firing for the slot's next animation. The old data can then go, as no handle reaches a
// record that points into it.
void AnimationState::Recycle() {
    for (int entry : retired_) {
        TrackEntryRecord& record = *entries_[entry];
        ++record.generation;
        record.start.Clear();
        record.interrupt.Clear();
        record.end.Clear();
        record.complete.Clear();
        record.keyframe.Clear();
        free_.push_back(entry);
    }
    retired_.clear();
    retiredData_.clear();
}

TrackEntry AnimationState::Handle(int entry) {
    return TrackEntry(*this, entry, entries_[entry]->generation);
}

const std::string& AnimationState::OwnerName() const {
    return owner_ ? owner_->GetObject().Name() : NoName();
}

} // namespace bg
