/*
 * Turns swipe events into shots while the component is enabled. Enabling resets the count and
 * takes three touch subscriptions, whose ids are kept so that disabling or destroying can give
 * them back. Swipe events add frame time to a running total, and the one that brings it to the
 * interval fires at the finger.
 */
#include "battle/SwipeBarrage.h"
#include "battle/BarrageShot.h"
#include "audio/AudioController.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/ui/TouchInput.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"

void Special::OnEnable() {
    count = 0;
    SetText();
    // Drops ids from an earlier enable; a doubled subscription would count the same frame time
    // twice.
    Unsubscribe();
    subscriptions_.push_back(
        TouchInput::Subscribe(TouchInput::Event::SwipeStart, [this](const Finger& f) { OnSwipeStart(f); }, this));
    subscriptions_.push_back(
        TouchInput::Subscribe(TouchInput::Event::Swipe, [this](const Finger& f) { OnSwipe(f); }, this));
    subscriptions_.push_back(
        TouchInput::Subscribe(TouchInput::Event::SwipeEnd, [this](const Finger& f) { OnSwipeEnd(f); }, this));
}

void Special::OnDisable() { Unsubscribe(); }
void Special::OnDestroy() { Unsubscribe(); }

void Special::Unsubscribe() {
    for (int id : subscriptions_) TouchInput::Unsubscribe(id);
    subscriptions_.clear();
}

void Special::OnSwipeStart(const Finger&) {}
void Special::OnSwipeEnd(const Finger&) {}

void Special::OnSwipe(const Finger& finger) {
    // Only the time spent swiping counts, and it is kept between swipes.
    currentTime += Time::deltaTime;
    if (currentTime < kShotInterval) return;
    Vector3 target = finger.GetWorldPosition(kFingerDepth);
    if (AudioController* a = AudioController::Instance()) a->SoundGun6();
    count++;
    if (GameObject* shot = Instantiate(Bullet, transform().position(), 0))
        if (auto* b = shot->GetComponent<BulletSpecial>()) b->AnimRun(target);
    // The excess is not carried over: at 0.04 s per event, the third reaches 0.12 s and fires, and
    // the next shot takes three more.
    currentTime = 0;
    SetText();
}

void Special::SetText() {
    if (Text* t = textCount.get()) t->text = std::to_string(count);
}
