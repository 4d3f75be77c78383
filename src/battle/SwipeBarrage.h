#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Text;
struct Finger;

// The swipe barrage: while the player swipes over the battlefield, a shot
// flies every 0.1 s from this object's position to the finger. Time spent
// swiping carries over from one swipe to the next.
class Special : public Component {
    BG_COMPONENT(Special)
public:
    std::string Bullet;       // template of the barrage shot (carries BulletSpecial)
    int count = 0;            // shots fired since enabled
    Ref<Text> textCount;      // shows count, if set
    float currentTime = 0;    // seconds toward the next shot

    static constexpr float kShotInterval = 0.1f;
    static constexpr float kFingerDepth = 5.f;  // the finger's world point is this far from the camera

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnSwipeStart(const Finger& finger);
    void OnSwipe(const Finger& finger);
    void OnSwipeEnd(const Finger& finger);
    void SetText();

private:
    void Unsubscribe();
    std::vector<int> subscriptions_;
};
