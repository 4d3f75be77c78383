#pragma once
#include <deque>
#include <string>
#include <vector>
#include "platform/core/GameObject.h"

class Camera;
class SkeletonAnimation;
class Text;
class RectTransform;

// The animation viewer: pick any skeleton under the skeleton folder and any
// of its animations, play or pause it, step it a frame at a time, and watch
// its events pass on a timeline. Buttons on screen, and keys:
//   Space play / pause        Left / Right one frame back / on (pauses)
//   Up / Down animation       Tab next skeleton (Shift+Tab back)
//   L loop / once             R from the start
//   F mirror                  S next skin
//   - / = slower / faster
class SkeletonViewer : public Component {
    BG_COMPONENT(SkeletonViewer)
public:
    // Set by the scene builder.
    Ref<SkeletonAnimation> figure;
    Ref<Camera> camera;
    Ref<GameObject> canvas;

    static constexpr float kFrame = 1.f / 60.f;

    void Start() override;
    void Update() override;

    // The operations behind the buttons and keys (also for tests).
    void SelectSkeleton(int index);
    void SelectAnimation(int index);
    void TogglePause();
    void StepFrames(int frames);  // negative goes back
    void ToggleLoop();
    void Restart();
    void ToggleFlip();
    void NextSkin();
    void ChangeSpeed(int direction);

    const std::vector<std::string>& skeletons() const { return skeletons_; }
    const std::vector<std::string>& animations() const { return animations_; }
    int skeletonIndex() const { return skeletonIndex_; }
    int animationIndex() const { return animationIndex_; }
    bool paused() const { return paused_; }
    bool looping() const { return loop_; }
    float speed() const;
    // What fired lately, newest last ("hit1 @0.27", "end of attack").
    const std::deque<std::string>& eventLog() const { return log_; }
    std::string StatusLine() const;

private:
    void BuildPanels();
    void RebuildAnimationButtons();
    void RebuildTimeline();
    void Play();
    void Frame();
    void Note(const std::string& line);

    std::vector<std::string> skeletons_;
    std::vector<std::string> animations_;
    int skeletonIndex_ = -1;
    int animationIndex_ = -1;
    int skinIndex_ = -1;  // -1: the path's own skins
    int speedIndex_ = 3;
    bool paused_ = false;
    bool loop_ = true;
    std::deque<std::string> log_;
    Ref<Text> status_, events_;
    Ref<RectTransform> playhead_;
    Ref<GameObject> timeline_;
    std::vector<Ref<GameObject>> skeletonButtons_, animButtons_, markers_;
    int listener_ = 0;
};
