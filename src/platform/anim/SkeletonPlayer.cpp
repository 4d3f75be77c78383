/*
 * Runs one figure from its animation tracks to the pictures and matrices a component draws. Time
 * moves in Step, which only notes the pose; Deliver then lets listeners react and change the
 * animation. Looking at the figure applies the noted pose first, so code here that reads posed
 * bones or slots has to call EnsurePose before. Without a loaded figure, stepping and drawing do
 * nothing and the bounds are empty.
 */
#include "platform/anim/SkeletonPlayer.h"
#include <algorithm>
#include "platform/core/Log.h"

bool SkeletonPlayer::Load(const std::string& path) {
    SkeletonAsset asset = SkeletonData::Load(path);
    if (!asset) return false;  // the library has logged why
    // Built aside and put in place only once its skins are on, so a failure leaves the old figure
    // as it was.
    auto sk = std::make_unique<Skeleton>(asset.data);
    std::string error;
    if (!sk->SetSkins(asset.skins, &error)) {
        Log::Error(error);
        return false;
    }
    skeleton_ = std::move(sk);
    path_ = path;
    // Both picture lists go by attachment addresses in the old data, which may be freed and used
    // again for other parts.
    pictures_.clear();
    slotPictures_.clear();
    missingBones_.clear();
    state_.SetData(asset.data);
    RequestPose();
    return true;
}

// Needs a loaded figure; the callers see to that. Several requests before the figure is looked at
// cost one posing.
void SkeletonPlayer::RequestPose() {
    state_.TakePose(*skeleton_, pose_);
    posePending_ = true;
}

// Only RequestPose sets posePending_, so a pending pose means that skeleton_ is there.
void SkeletonPlayer::EnsurePose() const {
    if (!posePending_) return;
    posePending_ = false;
    AnimationState::ApplyPose(*skeleton_, pose_);
}

bool SkeletonPlayer::SetSkins(const std::vector<std::string>& skins) {
    if (!skeleton_) return false;
    // Applies the pose noted so far before the skins change, keeping the order of the calls.
    EnsurePose();
    std::string error;
    if (!skeleton_->SetSkins(skins, &error)) {
        Log::Error(error);
        return false;
    }
    return true;
}

std::vector<std::string> SkeletonPlayer::Skins() const {
    return skeleton_ ? skeleton_->Skins() : std::vector<std::string>{};
}

std::shared_ptr<TrackEntry> SkeletonPlayer::SetAnimation(int track, const std::string& name, bool loop) {
    auto e = state_.SetAnimation(track, name, loop);
    // Show the new pose at once, even before the next animation pass.
    if (skeleton_ && state_.NeedsApply()) RequestPose();
    return e;
}

std::shared_ptr<TrackEntry> SkeletonPlayer::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto e = state_.AddAnimation(track, name, loop, delay);
    if (skeleton_ && state_.NeedsApply()) RequestPose();
    return e;
}

bool SkeletonPlayer::HasAnimation(const std::string& name) const {
    return skeleton_ && skeleton_->Data().FindAnimation(name) != nullptr;
}

void SkeletonPlayer::ClearTracks() {
    state_.ClearTracks();
    if (skeleton_) RequestPose();
}

void SkeletonPlayer::SetToSetupPose() {
    if (!skeleton_) return;
    posePending_ = false;  // the set-up pose replaces whatever was pending
    skeleton_->SetToSetupPose();
    // ForEachAttachment and Bounds read the bones' world matrices, and with nothing pending no
    // later step here would bring these up to date.
    skeleton_->UpdateWorldTransform();
}

int SkeletonPlayer::onComplete(std::function<void(const std::string&)> fn) {
    return state_.AddListener([fn = std::move(fn)](const AnimationNotification& n) {
        if (n.kind == AnimationNotification::Kind::Complete) fn(n.animation);
    });
}

int SkeletonPlayer::onEvent(std::function<void(const std::string&, const std::string&)> fn) {
    return state_.AddListener([fn = std::move(fn)](const AnimationNotification& n) {
        if (n.kind == AnimationNotification::Kind::Event) fn(n.animation, n.event);
    });
}

int SkeletonPlayer::onNotification(std::function<void(const AnimationNotification&)> fn) {
    return state_.AddListener(std::move(fn));
}

void SkeletonPlayer::Step(float seconds) {
    if (!skeleton_) return;
    state_.Update(seconds);
    RequestPose();
}

void SkeletonPlayer::Deliver() {
    state_.DeliverNotifications();
    // A listener may also change the animation through state(), which asks for no pose by itself.
    if (skeleton_ && state_.NeedsApply()) RequestPose();
}

int SkeletonPlayer::BoneIndex(const std::string& bone) const {
    int b = skeleton_ ? skeleton_->FindBone(bone) : -1;
    if (b < 0 && missingBones_.insert(bone).second)
        Log::Error("skeleton \"" + path_ + "\": no bone \"" + bone + "\"");
    return b;
}

const Picture& SkeletonPlayer::PictureOf(const AttachmentData& a) {
    auto it = pictures_.find(&a);
    if (it == pictures_.end()) it = pictures_.emplace(&a, Picture::Load(a.picture)).first;
    return it->second;
}

void SkeletonPlayer::ForEachAttachment(Color tint,
                                       const std::function<void(const Picture&, const Affine2D&, Color)>& fn) {
    if (!skeleton_) return;
    EnsurePose();
    const SkeletonData& data = skeleton_->Data();
    // Each slot remembers the picture of the part it showed last: a slot
    // mostly shows the same part frame after frame, and the map is the
    // fallback when it changes.
    if (slotPictures_.size() != skeleton_->slots.size()) slotPictures_.assign(skeleton_->slots.size(), {});
    // fn must not call Load on this player, which would clear the lists this loop walks.
    for (size_t i = 0; i < skeleton_->slots.size(); ++i) {
        const AttachmentData* att = skeleton_->GetAttachment(static_cast<int>(i));
        if (!att) continue;
        auto& shown = slotPictures_[i];
        if (shown.first != att) shown = {att, &PictureOf(*att)};
        const Color& c = skeleton_->slots[i].color;
        const Affine2D& bone = skeleton_->bones[static_cast<size_t>(data.slots[i].bone)].world;
        fn(*shown.second, bone * att->local, Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a));
    }
}

Rect SkeletonPlayer::Bounds() const {
    if (!skeleton_) return {};
    EnsurePose();
    bool any = false;
    Vector2 lo{0, 0}, hi{0, 0};
    const SkeletonData& data = skeleton_->Data();
    for (size_t i = 0; i < skeleton_->slots.size(); ++i) {
        const AttachmentData* att = skeleton_->GetAttachment(static_cast<int>(i));
        if (!att) continue;
        Affine2D m = skeleton_->bones[static_cast<size_t>(data.slots[i].bone)].world * att->local;
        // All four corners count, since a turned part reaches further: a unit square at 45 degrees
        // spans about 0.71 either way, not 0.5.
        for (Vector2 c : {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{0.5f, 0.5f}, Vector2{-0.5f, 0.5f}}) {
            Vector2 p = m.Apply(c);
            // The first corner sets the box; starting from (0, 0) would stretch one over x 2 to 3
            // into 0 to 3. With no attachment shown, an empty rect at the origin comes back.
            if (!any) {
                lo = hi = p;
                any = true;
            }
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    return Rect::MinMax(lo, hi);
}
