#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "platform/anim/SkeletonPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

class Engine;

// The side of a skeleton component that the animation pass sees, shared by
// the world figure (SkeletonAnimation) and the interface one
// (SkeletonGraphic), so one hook drives both.
class SkeletonFigureBase {
public:
    SkeletonFigureBase();
    virtual ~SkeletonFigureBase();
    SkeletonFigureBase(const SkeletonFigureBase&) = delete;
    SkeletonFigureBase& operator=(const SkeletonFigureBase&) = delete;

    virtual Component* FigureComponent() = 0;
    // Seconds this figure advances this frame (game or real time, times
    // its own speed).
    virtual float FigureDeltaTime() const = 0;
    SkeletonPlayer& player() { return player_; }
    const SkeletonPlayer& player() const { return player_; }

    // Adds the Animation hook to the engine (once per engine): every frame,
    // after LateUpdate, each active figure is advanced and posed, and then
    // each one's queued end and event notifications are handed out, so a
    // listener may set the next animation (the figure is posed again).
    static void Install(Engine& engine);
    // What the hook does, for code that drives frames by hand.
    static void UpdateAll();
    // Every live figure, world and interface, in creation order.
    static const std::vector<SkeletonFigureBase*>& All();

protected:
    SkeletonPlayer player_;
};

// The component API of a skeleton figure on top of a component base
// (WorldRenderer for the world, Graphic for interfaces).
template <class Base>
class SkeletonFigure : public Base, public SkeletonFigureBase {
public:
    // Set by templates before the object wakes; read in Awake.
    std::string skeletonDataPath;
    std::string startingAnimation;  // played on track 0 when it wakes, if set
    bool startingLoop = true;

    bool flipX = false;         // mirrored: faces left
    bool flipY = false;
    float timeScale = 1;        // playback speed of this figure
    bool unscaledTime = false;  // keeps playing while the game is paused

    // Loads the figure at `path` ("SkeletonHero/Hero0_2_Wing1", "demo") with
    // the skins the path names. On failure the previous figure stays, the
    // error is logged once per path, and the result is false.
    bool SetSkeletonData(const std::string& path) {
        if (!player_.Load(path)) return false;
        skeletonDataPath = path;
        return true;
    }
    const std::string& SkeletonDataPath() const { return player_.path(); }
    bool HasSkeleton() const { return player_.loaded(); }
    // Puts on these skins over "default" instead of the path's own.
    bool SetSkins(const std::vector<std::string>& skins) { return player_.SetSkins(skins); }
    std::vector<std::string> Skins() const { return player_.Skins(); }

    Skeleton* skeleton() { return player_.skeleton(); }
    const Skeleton* skeleton() const { return player_.skeleton(); }
    AnimationState& state() { return player_.state(); }
    const AnimationState& state() const { return player_.state(); }

    // Setting the animation that is current on the track again, with the
    // same loop flag, does not restart it (see AnimationState).
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop) {
        return player_.SetAnimation(track, name, loop);
    }
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0) {
        return player_.AddAnimation(track, name, loop, delay);
    }
    std::string CurrentAnimation(int track = 0) const { return player_.state().CurrentName(track); }
    bool HasAnimation(const std::string& name) const { return player_.HasAnimation(name); }
    void ClearTracks() { player_.ClearTracks(); }
    // Bones and slots back to the set-up pose at once.
    void SetToSetupPose() { player_.SetToSetupPose(); }

    // Listeners: each call adds one more, so several parts may listen; the
    // returned id removes it again.
    int onComplete(std::function<void(const std::string& anim)> fn) { return player_.onComplete(std::move(fn)); }
    int onEvent(std::function<void(const std::string& anim, const std::string& event)> fn) {
        return player_.onEvent(std::move(fn));
    }
    int onNotification(std::function<void(const AnimationNotification&)> fn) {
        return player_.onNotification(std::move(fn));
    }
    void RemoveListener(int id) { player_.RemoveListener(id); }
    void ClearListeners() { player_.ClearListeners(); }

    // Skeleton space -> the object's world space, mirroring included.
    virtual Affine2D SkeletonToWorld() const = 0;
    // Where a bone is in world space (muzzle and hand points); the object's
    // position for an unknown bone (logged once per name).
    Vector2 BoneWorldPosition(const std::string& bone) const {
        int b = player_.BoneIndex(bone);
        if (b < 0) return this->gameObject ? this->gameObject->transform.position().xy() : Vector2{};
        return SkeletonToWorld().Apply(player_.skeleton()->BoneWorldPosition(b));
    }
    float BoneWorldRotation(const std::string& bone) const {
        int b = player_.BoneIndex(bone);
        if (b < 0) return this->gameObject ? this->gameObject->transform.rotationZ() : 0.f;
        Affine2D w = SkeletonToWorld() * player_.skeleton()->bones[static_cast<size_t>(b)].world;
        return std::atan2(w.b, w.a) * 57.29577951f;
    }
    // Bounds of the attachments as posed now, in skeleton space.
    Rect SkeletonBounds() const { return player_.Bounds(); }

    void Awake() override {
        Base::Awake();
        if (!skeletonDataPath.empty()) SetSkeletonData(skeletonDataPath);
        if (HasSkeleton() && !startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
    }

    Component* FigureComponent() override { return this; }
    float FigureDeltaTime() const override {
        float dt = unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
        return dt * (timeScale > 0 ? timeScale : 0.f);
    }

    static void Install(Engine& engine) { SkeletonFigureBase::Install(engine); }
    static void UpdateAll() { SkeletonFigureBase::UpdateAll(); }

protected:
    Affine2D FlipMatrix() const { return Affine2D::TRS({0, 0}, 0, {flipX ? -1.f : 1.f, flipY ? -1.f : 1.f}); }
};
