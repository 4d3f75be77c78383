/*
 * Runs one chain of entries per track: the current entry sits in tracks_ and owns the queued ones
 * through `next`. Update moves each chain on by the elapsed time, and Advance puts the events and
 * ends it passes into queue_. DeliverNotifications later empties that queue to the listeners.
 * Posing is separate: TakePose notes animation and time per track, and ApplyPose lays them over
 * the set-up pose in track order. generation_ lets a delivery notice that the tracks were wiped
 * under it, and dirty_ marks a pose that is out of date.
 */
#include "platform/anim/AnimationState.h"
#include <algorithm>
#include <cmath>
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"

// A loop wraps and a one-shot clamps: at 5 s into a 2 s animation a loop reads 1 s, a one-shot 2
// s. A waiting entry, with its time below 0, reads 0.
float TrackEntry::AnimationTime() const {
    const double d = Duration();
    const double t = std::max(trackTime, 0.0);
    if (loop) return d > 0 ? static_cast<float>(std::fmod(t, d)) : 0.f;
    return static_cast<float>(std::min(t, d));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    tracks_.clear();
    queue_.clear();
    // Makes a delivery in progress stop after the listener that called this.
    ++generation_;
    dirty_ = true;
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& name, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error("animation track " + std::to_string(track) + " is out of range 0.." + std::to_string(kMaxTracks - 1));
        return nullptr;
    }
    const Animation* anim = data_ ? data_->FindAnimation(name) : nullptr;
    if (!anim) {
        if (!data_) Log::Error("animation \"" + name + "\" asked of a figure without skeleton data");
        else if (data_->FirstMissOf(name)) Log::Error(data_->source + ": no animation \"" + name + "\"");
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->animation = anim;
    e->data_ = data_;
    e->name = anim->name;
    e->trackIndex = track;
    e->loop = loop;
    // May reallocate tracks_, so callers take references to its elements only after MakeEntry
    // returns.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (track >= 0 && track < static_cast<int>(tracks_.size())) {
        auto& cur = tracks_[static_cast<size_t>(track)];
        if (cur && cur->name == name && cur->loop == loop && !cur->completed) {
            // The running entry stays, but what was queued behind it is dropped as for a fresh
            // start.
            cur->next = nullptr;
            return cur;
        }
    }
    auto e = MakeEntry(track, name, loop);
    if (!e) return nullptr;
    tracks_[static_cast<size_t>(track)] = e;
    dirty_ = true;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto e = MakeEntry(track, name, loop);
    if (!e) return nullptr;
    auto& cur = tracks_[static_cast<size_t>(track)];
    if (!cur) {
        // The wait is negative track time: a delay of 0.5 starts at -0.5. Until it reaches 0,
        // Advance queues nothing and TakePose leaves the track out.
        e->trackTime = -std::max(delay, 0.f);
        cur = e;
        dirty_ = true;
        return e;
    }
    TrackEntry* last = cur.get();
    while (last->next) last = last->next.get();
    e->delay = delay;
    last->next = e;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

std::string AnimationState::CurrentName(int track) const {
    auto e = GetCurrent(track);
    return e ? e->name : std::string();
}

// Empties the track in place so that higher tracks keep their numbers. Unlike ClearTracks it
// leaves queue_ alone, so notifications already queued from this track are still delivered.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    tracks_[static_cast<size_t>(track)] = nullptr;
    dirty_ = true;
}

void AnimationState::ClearTracks() {
    tracks_.clear();
    queue_.clear();
    ++generation_;
    dirty_ = true;
}

void AnimationState::Update(float deltaSeconds) {
    const double delta = static_cast<double>(std::max(deltaSeconds, 0.f)) * std::max(timeScale, 0.f);
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]) UpdateTrack(static_cast<int>(i), delta);
}

// Track time of `cur` at which `next` takes over. Without a delay, a 2 s loop standing at 3 s
// gives k = 1 and a start at 4 s; at time 0 no end has been passed yet, so the loop first plays
// through to 2 s.
double AnimationState::NextStart(const TrackEntry& cur, const TrackEntry& next) {
    if (next.delay > 0) return next.delay;
    const double d = cur.Duration();
    if (!cur.loop) return d;
    if (d <= 0) return cur.trackTime;
    const double t = std::max(cur.trackTime, 0.0);
    const double k = std::floor(t / d);
    // Standing exactly on a loop end that was already reported: start now.
    if (k >= 1 && k * d == t) return t;
    return (k + 1) * d;
}

// Spends `delta` on the current entry and passes what is left to the next, so one long update can
// run through several queued entries.
void AnimationState::UpdateTrack(int track, double delta) {
    std::shared_ptr<TrackEntry> e = tracks_[static_cast<size_t>(track)];
    while (e) {
        const double scale = std::max(e->timeScale, 0.f);
        const double step = delta * scale;
        if (e->next && e->trackTime >= 0) {
            const double start = NextStart(*e, *e->next);
            if (e->trackTime + step >= start) {
                // The start may already lie behind, for instance when an entry with a short delay
                // was queued late; the old entry then gets no more time.
                const double used = std::max(start - e->trackTime, 0.0);
                Advance(e, used);
                // The rest of this update belongs to the next entry.
                delta = scale > 0 ? (step - used) / scale : 0.0;
                std::shared_ptr<TrackEntry> n = e->next;
                // Callers and notifications may still hold the old entry; cutting the link keeps
                // it from owning the rest of the chain.
                e->next = nullptr;
                n->trackTime = 0;
                tracks_[static_cast<size_t>(track)] = n;
                dirty_ = true;
                e = n;
                continue;
            }
        }
        Advance(e, step);
        break;
    }
}

// Moves the entry's time and queues what lies in the half-open span from the old time up to, but
// not including, the new one. An event at 0.5 s is thus sent by the update that goes from 0.5 to
// 0.75, not by the one that ends at 0.5. Events at or past the duration are sent together with the
// end.
void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double step) {
    TrackEntry& e = *entry;
    const double prev = e.trackTime;
    const double cur = prev + step;
    // Time runs on even after a one-shot completed, so an entry queued behind a 2 s one-shot with
    // a delay of 5 still reaches its start.
    e.trackTime = cur;
    if (!e.animation || cur < 0) return;
    const auto& events = e.animation->events;
    const double d = e.animation->duration;
    // When a waiting entry starts within this step, its events count from 0.
    const double from = std::max(prev, 0.0);

    if (!e.loop) {
        if (e.completed) return;
        for (const EventData& ev : events)
            if (ev.time < d && ev.time >= from && ev.time < cur) QueueEvent(entry, ev);
        if (cur >= d) {
            for (const EventData& ev : events)
                if (ev.time >= d) QueueEvent(entry, ev);
            e.completed = true;
            QueueComplete(entry);
        }
        return;
    }

    if (d <= 0) {
        // An empty loop ends once per update that moves time.
        if (step <= 0) return;
        for (const EventData& ev : events) QueueEvent(entry, ev);
        QueueComplete(entry);
        return;
    }
    // Walk the loops this step touches. Every test compares against the
    // same k * d values, so an event or an end exactly on a frame boundary
    // belongs to exactly one update.
    double k = std::max(std::floor(from / d) - 1, 0.0);
    for (;; k += 1) {
        const double base = k * d;
        if (base >= cur) break;
        for (const EventData& ev : events) {
            if (ev.time >= d) continue;
            const double at = base + ev.time;
            if (at >= from && at < cur) QueueEvent(entry, ev);
        }
        const double end = base + d;
        if (end > cur) break;
        // An end equal to `cur` is reported now; the next update has it as `from`, and this test
        // keeps it from being sent twice.
        if (end > from) {
            for (const EventData& ev : events)
                if (ev.time >= d) QueueEvent(entry, ev);
            QueueComplete(entry);
        }
    }
}

void AnimationState::QueueEvent(const std::shared_ptr<TrackEntry>& entry, const EventData& ev) {
    const TrackEntry& e = *entry;
    AnimationNotification n;
    n.kind = AnimationNotification::Kind::Event;
    n.trackIndex = e.trackIndex;
    n.animation = e.name;
    n.event = ev.name;
    n.intValue = ev.intValue;
    n.floatValue = ev.floatValue;
    n.stringValue = ev.stringValue;
    n.time = ev.time;
    // Ends before this event: 0 throughout the first pass, even for an event at the very end,
    // which is queued before QueueComplete raises the count.
    n.loopCount = e.loopCount;
    n.entry = entry;
    queue_.push_back(std::move(n));
}

void AnimationState::QueueComplete(const std::shared_ptr<TrackEntry>& entry) {
    TrackEntry& e = *entry;
    ++e.loopCount;
    AnimationNotification n;
    n.kind = AnimationNotification::Kind::Complete;
    n.trackIndex = e.trackIndex;
    n.animation = e.name;
    n.loopCount = e.loopCount;
    n.entry = entry;
    queue_.push_back(std::move(n));
}

void AnimationState::Apply(Skeleton& skeleton) const {
    std::vector<PoseTrack> pose;
    TakePose(skeleton, pose);
    ApplyPose(skeleton, pose);
}

// Other skeleton data leaves `out` empty, which ApplyPose turns into the plain set-up pose. The
// entries hold bare animation pointers, so they must not outlive the data.
void AnimationState::TakePose(const Skeleton& skeleton, std::vector<PoseTrack>& out) const {
    out.clear();
    // The animations belong to the skeleton's own data, which it keeps.
    if (skeleton.DataPtr() == data_) {
        for (const auto& e : tracks_)
            if (e && e->animation && e->trackTime >= 0) out.push_back({e->animation, e->AnimationTime()});
    }
    dirty_ = false;
}

void AnimationState::ApplyPose(Skeleton& skeleton, const std::vector<PoseTrack>& pose) {
    // Needed first, because animations leave unkeyed values alone and the last pose would
    // otherwise linger.
    skeleton.SetToSetupPose();
    for (const PoseTrack& t : pose) t.animation->Apply(skeleton, t.time);
    skeleton.UpdateWorldTransform();
}

void AnimationState::DeliverNotifications() {
    if (queue_.empty()) return;
    std::vector<AnimationNotification> pending;
    // Taken out before any call, so notifications queued by a listener wait for the next delivery
    // and do not disturb this loop.
    pending.swap(queue_);
    const unsigned gen = generation_;
    for (const AnimationNotification& n : pending) {
        // A listener may add or remove listeners; each one registered when
        // this notification starts and still registered when its turn
        // comes is called once.
        std::vector<ListenerSlot> snapshot = listeners_;
        // The copied slots share ownership of the function, so a listener that removes itself
        // stays alive until its call returns.
        for (const ListenerSlot& l : snapshot) {
            bool live = std::any_of(listeners_.begin(), listeners_.end(),
                                    [&](const ListenerSlot& s) { return s.id == l.id; });
            if (!live) continue;
            (*l.fn)(n);
            // Drops the rest of `pending`, which belongs to the tracks just wiped.
            if (generation_ != gen) return;
        }
    }
}

int AnimationState::AddListener(Listener fn) {
    int id = nextListener_++;
    listeners_.push_back({id, std::make_shared<Listener>(std::move(fn))});
    return id;
}

void AnimationState::RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const ListenerSlot& s) { return s.id == id; }),
                     listeners_.end());
}

void AnimationState::ClearListeners() { listeners_.clear(); }
