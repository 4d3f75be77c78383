#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/render/Picture.h"
#include "platform/render/Rect.h"

// The playing figure behind the world and interface skeleton components:
// loaded data, worn skins, pose, animation state, listeners and the
// pictures its attachments draw with.
class SkeletonPlayer {
public:
    // Loads the figure at `path` with the skins the path names. On failure
    // the previous figure stays, the error is logged (once per path) and
    // the result is false.
    bool Load(const std::string& path);
    const std::string& path() const { return path_; }
    bool loaded() const { return skeleton_ != nullptr; }
    bool SetSkins(const std::vector<std::string>& skins);
    std::vector<std::string> Skins() const;

    // The figure, posed as the last animation pass (or change of animation)
    // left it.
    Skeleton* skeleton() {
        EnsurePose();
        return skeleton_.get();
    }
    const Skeleton* skeleton() const {
        EnsurePose();
        return skeleton_.get();
    }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    bool HasAnimation(const std::string& name) const;
    void ClearTracks();
    void SetToSetupPose();

    int onComplete(std::function<void(const std::string& anim)> fn);
    int onEvent(std::function<void(const std::string& anim, const std::string& event)> fn);
    int onNotification(std::function<void(const AnimationNotification&)> fn);
    void RemoveListener(int id) { state_.RemoveListener(id); }
    void ClearListeners() { state_.ClearListeners(); }

    // Advance by `seconds` and pose; then hand out the notifications and
    // pose again if a listener changed the animation.
    void Step(float seconds);
    void Deliver();

    // Index of a bone, -1 (logged once per name) when the figure has none.
    int BoneIndex(const std::string& bone) const;
    // Each attachment as posed now, in slot order: its picture, the matrix
    // from the unit square centred on 0 to skeleton space, and the slot
    // colour times `tint`.
    void ForEachAttachment(Color tint, const std::function<void(const Picture&, const Affine2D&, Color)>& fn);
    // Bounds of the attachments as posed now, in skeleton space.
    Rect Bounds() const;

private:
    // A figure is posed when its pose is looked at (drawn, measured, read
    // through skeleton()), not at every animation pass: a headless battle
    // never looks at most of its figures. RequestPose writes down what the
    // pass would pose; EnsurePose poses it, with the same result as posing
    // at once, since a pose depends only on what was written down.
    void RequestPose();
    void EnsurePose() const;
    const Picture& PictureOf(const AttachmentData& a);
    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
    std::string path_;
    std::unordered_map<const AttachmentData*, Picture> pictures_;
    // Per slot: the part it drew last and its picture (a value in pictures_,
    // whose nodes stay put until Load clears both).
    std::vector<std::pair<const AttachmentData*, const Picture*>> slotPictures_;
    mutable std::set<std::string> missingBones_;
    std::vector<AnimationState::PoseTrack> pose_;
    mutable bool posePending_ = false;
};
