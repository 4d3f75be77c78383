/*
 * Flies the support plane across the field and turns its drop animation into the power-up offer.
 * Update chooses between flying with the gift, dropping it and flying on, from isfly, isdrop and
 * the hero's position. The step from dropping to flying on comes from an event in the drop
 * animation, so the skeleton listener set in Start is part of the control flow.
 */
#include "battle/PlaneSupport.h"
#include "battle/PlayerController.h"
#include "battle/UIGamePlay.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"

void PlaneSupport::Awake() { _trans = gameObject; }

void PlaneSupport::Start() {
    if (UIGamePlay* d = _UIGamePlay.get())
        if (PlayerController* hero = d->_PlayerCon.get()) _transPlayer = hero->gameObject;
    if (!skeletonFly) skeletonFly = gameObject->GetComponentInChildren<SkeletonAnimation>();
    if (SkeletonAnimation* body = skeletonFly.get())
        eventListener_ = body->onEvent([this](const std::string& anim, const std::string& ev) { AnimationEvent(anim, ev); });
}

void PlaneSupport::OnDestroy() {
    if (SkeletonAnimation* body = skeletonFly.get())
        if (eventListener_ >= 0) body->RemoveListener(eventListener_);
    eventListener_ = -1;
}

void PlaneSupport::Update() {
    const float x = transform().position().x;
    // Without a hero to bring the gift to, the plane just crosses the sky.
    GameObject* hero = _transPlayer.get();
    // Tested first, because after the drop the plane is still to the right of the hero and would
    // otherwise stop again.
    if (isdrop) {
        SetAnim("run", true);
        Fly();
    } else if (hero && x > hero->transform.position().x) {
        isfly = false;
        SetAnim("attack1", false);
    } else if (isfly) {
        SetAnim("run_gift", true);
        Fly();
    } else {
        // Reached when the plane has stopped and the hero then runs ahead or disappears; the drop
        // carries on where it began.
        SetAnim("attack1", false);
    }
    if (transform().position().x > kGone) Destroy(gameObject);
}

void PlaneSupport::Fly() {
    Vector3 p = transform().position();
    p.x += kSpeed * Time::deltaTime;
    gameObject->transform.SetPosition(p);
}

void PlaneSupport::SetAnim(const std::string& name, bool loop) {
    SkeletonAnimation* body = skeletonFly.get();
    if (!body || !body->HasSkeleton()) return;
    // Update asks for an animation every frame; restarting it each time would hold it at its first
    // frame.
    if (body->CurrentAnimation(0) == name) return;
    body->SetAnimation(0, name, loop);
}

void PlaneSupport::AnimationEvent(const std::string& anim, const std::string&) {
    if (anim != "attack1" || isdrop) return;
    // Set before the battle's state is looked at, so the plane flies on even when no offer is
    // made.
    isdrop = true;
    // A battle already decided gets no power-up offer.
    if (GameManager::isWin) return;
    if (UIGamePlay* d = _UIGamePlay.get()) d->ShowUIAdsVideo();
}

void PlaneSupport::RegisterConsoleFields() {
    auto c = ConsoleClass<PlaneSupport>::Component();
    CONSOLE_FIELD(c, isfly);
    CONSOLE_FIELD(c, isdrop);
    CONSOLE_FIELD(c, _transPlayer);
    c.Computed("x", [](const PlaneSupport& p) { return ValueText::FormatFloat(p.transform().position().x, true); });
    c.Computed("animation", [](const PlaneSupport& p) {
        SkeletonAnimation* body = p.skeletonFly.get();
        return ValueText::Quote(body ? body->CurrentAnimation(0) : std::string());
    });
}
