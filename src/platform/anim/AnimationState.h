#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "platform/anim/SkeletonData.h"

class Skeleton;

// One animation playing (or waiting to play) on a track.
struct TrackEntry {
    const Animation* animation = nullptr;
    std::string name;
    int trackIndex = 0;
    bool loop = false;
    double trackTime = 0;  // seconds played; below 0 while a queued start waits
    float delay = 0;       // queued entries: when to start (see AddAnimation)
    float timeScale = 1;   // this entry's own speed, times the state's
    int loopCount = 0;     // ends reached so far
    bool completed = false;  // a one-shot that reached its end (holds the last pose)

    float Duration() const { return animation ? animation->duration : 0.f; }
    // Where in the animation the track is now.
    float AnimationTime() const;

private:
    friend class AnimationState;
    std::shared_ptr<TrackEntry> next;
    // Keeps `animation` valid while anyone holds the entry, even after the
    // figure switched data or the library cache was cleared.
    std::shared_ptr<const SkeletonData> data_;
};

// What playback passed during an update, handed to listeners afterwards.
struct AnimationNotification {
    enum class Kind { Event, Complete };
    Kind kind = Kind::Event;
    int trackIndex = 0;
    std::string animation;
    std::string event;        // Event: its name
    int intValue = 0;         // Event: its values
    float floatValue = 0;
    std::string stringValue;
    float time = 0;           // Event: its time in the animation
    int loopCount = 0;        // Complete: ends reached so far, counting this one
    std::shared_ptr<TrackEntry> entry;
};

// Plays animations of one skeleton on numbered tracks (higher tracks are
// laid over lower ones). Update advances time and queues what it passed;
// DeliverNotifications then calls the listeners, so a listener may set the
// next animation without disturbing the update that is running.
//
// Rules the game relies on:
// - SetAnimation with the animation that is current on the track and the
//   same loop flag keeps it running (no restart, no new events), so a figure
//   told "walk" every frame keeps walking. A one-shot that already ended, or
//   a different loop flag, starts it again from the beginning.
// - An unknown animation name is logged once per skeleton and name, and the
//   track keeps what it was playing.
// - A one-shot sends Complete once at its end and then holds its last pose
//   and stays current; a loop sends Complete at every end of a loop.
// - Every event sends exactly once per pass of its time, in time order, also
//   when one long update passes several events or several loops. An event
//   at the very end of an animation comes before that end's Complete.
class AnimationState {
public:
    using Listener = std::function<void(const AnimationNotification&)>;
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);

    // Switches to other data: tracks, queued entries and undelivered
    // notifications are dropped; listeners stay.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

    // Plays `name` on `track` now, dropping anything queued there. Returns
    // the entry (the running one when nothing changes), nullptr when the
    // name is unknown or the track out of range.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues `name` after the track's last entry. delay > 0: it starts that
    // many seconds after the entry before it started; delay <= 0: at the
    // next end of the entry before it (a one-shot's end, a loop's next
    // loop end). On an empty track it starts after `delay` seconds (and is
    // the current entry meanwhile, the set-up pose showing).
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0);

    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    // Name of the current animation on the track, "" when it is empty.
    std::string CurrentName(int track = 0) const;
    void ClearTrack(int track);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    // Playback speed of every track; negative values count as 0.
    float timeScale = 1;

    void Update(float deltaSeconds);
    // The pose of the tracks over the set-up pose, then world transforms.
    void Apply(Skeleton& skeleton) const;
    // Apply in two halves, for an owner that poses only when the pose is
    // looked at: TakePose writes down what Apply would pose on `skeleton`
    // now (and, like Apply, counts the pose as up to date); ApplyPose poses
    // it, with the very same result whenever it runs.
    struct PoseTrack {
        const Animation* animation;
        float time;
    };
    void TakePose(const Skeleton& skeleton, std::vector<PoseTrack>& out) const;
    static void ApplyPose(Skeleton& skeleton, const std::vector<PoseTrack>& pose);
    // Hands the queued notifications to the listeners in order. Stops early
    // when a listener switches the data or clears the tracks.
    void DeliverNotifications();
    bool HasPendingNotifications() const { return !queue_.empty(); }
    // Set when tracks changed since the last Apply (a listener's new
    // animation), so the owner can pose again before drawing.
    bool NeedsApply() const { return dirty_; }

    int AddListener(Listener fn);
    void RemoveListener(int id);
    void ClearListeners();

private:
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop);
    void UpdateTrack(int track, double delta);
    void Advance(const std::shared_ptr<TrackEntry>& entry, double step);
    void QueueEvent(const std::shared_ptr<TrackEntry>& entry, const EventData& ev);
    void QueueComplete(const std::shared_ptr<TrackEntry>& entry);
    static double NextStart(const TrackEntry& current, const TrackEntry& next);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<AnimationNotification> queue_;
    struct ListenerSlot { int id; std::shared_ptr<Listener> fn; };
    std::vector<ListenerSlot> listeners_;
    int nextListener_ = 1;
    unsigned generation_ = 0;  // bumped by SetData / ClearTracks
    mutable bool dirty_ = true;
};
