/*
 * Builds the tutorial hand, binds it to one screen and turns a tap on the highlighted button into
 * one tutorial step. A screen's hook reaches one of the binding methods, which store the screen
 * and call Bind; the tap handler later calls OnclickHandTutorial. That method matches two counters
 * shared through GameManager, together with the owning screen, and plays the button's own action.
 * LateUpdate runs beside this and takes the hand down if its button or screen disappears.
 * RegisterTemplates and RegisterHooks have to run first, because they supply the hand and the way
 * to bind it.
 */
#include "flow/TutorialController.h"
#include <algorithm>
#include <array>
#include "battle/SpawnEnemy.h"
#include "battle/SystemWinController.h"
#include "battle/UIGamePlay.h"
#include "flow/SelectMapController.h"
#include "flow/WindowStage.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "screens/MainController.h"
#include "state/GameManager.h"
// The upgrade screens come with their own tutorial seams; each is wired as
// soon as its screen is in the tree.
#if __has_include("screens/SystemHero.h")
#include "screens/SystemHero.h"
#define BG_TUT_HERO 1
#endif
#if __has_include("screens/SystemWeapon.h")
#include "screens/SystemWeapon.h"
#define BG_TUT_WEAPON 1
#endif
#if __has_include("screens/SystemSkill.h")
#include "screens/SystemSkill.h"
#define BG_TUT_SKILL 1
#endif
#if __has_include("screens/ScreenTutorial.h")
#include "screens/ScreenTutorial.h"
#define BG_TUT_SCREEN_SEAM 1
#endif

namespace {
// Where the glove sits in the arrow: its fingertip rests just below and to
// the right of the control's centre, so the control's face stays readable,
// and the rise pokes it.
constexpr float kGloveSize = 110;
// The glove picture's fingertip, from its centre (y up), at that size.
constexpr Vector2 kFingertip{-20.f * kGloveSize / 128, 59.f * kGloveSize / 128};
// Where the fingertip rests, from the control's centre (pointing up).
constexpr Vector2 kFingertipTarget{30, 25};
// Space between the fingertip and the control's edge. When the glove points up, the 20-unit rise
// of the arrow is larger than this gap, so the tip crosses the edge.
constexpr float kFingertipGap = 4;
// Controls in the lowest part of the screen, or at its right edge.
constexpr float kLowBand = 0.3f;
// Both bands are fractions of the screen's size, measured from its lower left corner.
constexpr float kRightBand = 0.85f;
// Dims everything but the highlighted control and catches every stray tap.
constexpr Color kBackdrop{0.02f, 0.01f, 0.06f, 0.55f};

GameObject* buildHand() {
    RectTransform* root = UIFactory::CreateRect("Tutorial", nullptr, {0, 0}, {0, 0});
    GameObject* g = root->gameObject;
    // Sized to the screen once the hand knows where it is (FitToScreen).
    UIFactory::CreateImage("Backdrop", g, Picture::Solid(kBackdrop), {0, 0}, {1280, 720});
    // The tween moves this node while FitToScreen places and mirrors the glove inside it, so the
    // two never overwrite each other's position.
    RectTransform* arrow = UIFactory::CreateRect("arrow", g, {0, 0}, {0, 0});
    // The glove's centre is the target minus the fingertip's offset: x is 30 + 17.19 = 47.19 and y
    // is -25 - 50.70 = -75.70.
    Image* glove = UIFactory::CreateImage("Hand", arrow->gameObject, "UI/tutorialHand",
                                          {kFingertipTarget.x - kFingertip.x, -kFingertipTarget.y - kFingertip.y},
                                          {kGloveSize, kGloveSize});
    // Lets a tap on the glove picture pass through to the control it overlaps.
    glove->raycastTarget = false;
    auto* tc = g->AddComponent<TutorialController>();
    tc->arrow = arrow;
    return g;
}

TutorialController* handOf(GameObject* hand) { return hand ? hand->GetComponent<TutorialController>() : nullptr; }

std::function<void()> tapOf(TutorialController* tc) {
    // The handler may outlive the hand, so it holds a Ref and does nothing once the controller is
    // gone.
    Ref<TutorialController> ref(tc);
    return [ref] {
        if (TutorialController* t = ref.get()) t->OnclickHandTutorial();
    };
}

// Reads the parent, sibling index, scale and anchored position as they are now, so call it before
// the control is moved into the hand.
TutorialHook::Home homeOf(Button* control) {
    TutorialHook::Home home;
    GameObject* b = control->gameObject;
    home.parent = b->parent();
    home.sibling = b->GetSiblingIndex();
    home.scale = b->transform.localScale;
    if (RectTransform* r = b->GetComponent<RectTransform>()) home.anchored = r->anchoredPosition();
    return home;
}
}  // namespace

// ---- phases -------------------------------------------------------------------

bool TutorialController::IsPhase(int tutorial) { return NearestPhase(tutorial) == tutorial; }

// Rounds down to a known phase; IsPhase relies on a valid phase coming back unchanged.
int TutorialController::NearestPhase(int tutorial) { return GameManager::TutorialPhaseAtOrBelow(tutorial); }

// ---- binding ------------------------------------------------------------------

void TutorialController::Bind(Owner o) {
    owner_ = o;
    // Opens the gate for taps and for the watch in LateUpdate; an unbound hand does neither.
    isStart = true;
    // A screen may be reached without the step before it (opened from the
    // console, or straight into the first battle); its first highlight then
    // still answers, instead of a hand that ignores every tap.
    const int T = GameManager::Tutorial;
    int& N = GameManager::TutorialNoSave;
    int first = -1;
    switch (o) {
        case Owner::Map: first = (T == 0 || T == 4) ? 1 : -1; break;
        case Owner::Window: first = (T == 0 || T == 4) ? 2 : -1; break;
        case Owner::Battle: first = T == 0 ? 3 : -1; break;
        case Owner::Hero: first = T == 1 ? 1 : -1; break;
        case Owner::Weapon: first = (T == 2 || T == 11) ? 1 : -1; break;
        case Owner::Skill: first = T == 3 ? 1 : -1; break;
        default: break;
    }
    // The counter is only ever raised. In the first battle 0 becomes 3, but a later lesson's hand
    // arriving with 5 keeps 5 instead of falling back to the jump lesson.
    if (first > N) N = first;
}

void TutorialController::SelectMapTut(SelectMapController* _param) {
    _selectMap = _param;
    Bind(Owner::Map);
}
void TutorialController::WindowStageTut(WindowStage* _param) {
    _windowStage = _param;
    Bind(Owner::Window);
}
void TutorialController::UIGamePlayTut(UIGamePlay* _param) {
    // _UIGamePlay is inherited, so the base handles the screen before Bind marks this hand as the
    // battle's.
    TutorialHand::UIGamePlayTut(_param);
    Bind(Owner::Battle);
}
void TutorialController::SystemWinControllerTut(SystemWinController* _param) {
    _systemWin = _param;
    Bind(Owner::Win);
}
void TutorialController::MainControllerTut(MainController* _param) {
    _main = _param;
    Bind(Owner::Hub);
}
// The upgrade screens arrive as plain components and are cast back in the step machine, so this
// class needs none of their headers.
void TutorialController::SystemHeroTut(Component* _param) {
    _systemHero = _param;
    Bind(Owner::Hero);
}
void TutorialController::SystemWeaponTut(Component* _param) {
    _systemWeapon = _param;
    Bind(Owner::Weapon);
}
void TutorialController::SystemSkillTut(Component* _param) {
    _systemSkill = _param;
    Bind(Owner::Skill);
}

void TutorialController::RememberHome(Button* control, const TutorialHook::Home& home) {
    if (!control) return;
    held_ = control;
    heldSeen_ = true;
    home_ = home;
    // Without a parent there is nowhere to return the control to, so ReleaseHeld then leaves it
    // alone.
    homeKnown_ = static_cast<bool>(home.parent);
}

std::string TutorialController::OwnerName() const {
    // Indexed by the enum's value, so the order must follow Owner: Battle is 3 and gives "battle".
    // A new owner needs its name at the same place.
    static const char* names[] = {"none", "map", "window", "battle", "win", "hub", "hero", "weapon", "skill"};
    return names[static_cast<int>(owner_)];
}

// ---- the hand -----------------------------------------------------------------

void TutorialController::FitToScreen() {
    // Runs at Start and again in LateUpdate, so the backdrop and glove follow a moved hand or a
    // resized screen.
    Canvas* canvas = gameObject->GetComponentInParent<Canvas>();
    RectTransform* screen = canvas ? canvas->gameObject->GetComponent<RectTransform>() : nullptr;
    if (!screen) return;
    Vector2 c[4];
    screen->GetWorldCorners(c);
    const Vector2 size{c[2].x - c[0].x, c[2].y - c[0].y};
    // A screen without size yet would make the fractions below divide by zero; a later frame tries
    // again.
    if (size.x <= 0 || size.y <= 0) return;
    if (GameObject* shade = backdrop_.get()) {
        // Placed in world coordinates because the backdrop is a child of the hand, and the hand
        // can stand anywhere on the screen.
        shade->transform.SetPosition({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0});
        RectOf(shade)->SetSizeDelta(size);
    }
    // The glove points up at the control from below; near the bottom of the
    // screen it would be cut off, so there it hangs above and points down,
    // and near the right edge it comes from the left.
    if (GameObject* glove = glove_.get()) {
        const Vector3 at = gameObject->transform.position();
        // On a 1280 by 720 screen whose corner is at 0, a hand at (1100, 150) gives fx 0.86 and fy
        // 0.21: past the right band and inside the low band, so the glove is mirrored and points
        // down.
        const float fx = (at.x - c[0].x) / size.x, fy = (at.y - c[0].y) / size.y;
        const bool pointUp = fy >= kLowBand;
        const float sx = fx <= kRightBand ? 1.f : -1.f;
        // Fingertip target, and the fingertip's offset from the glove's
        // centre once mirrored (scale) and turned (rotation).
        // The fingertip rests just off the control's edge, so its caption
        // stays readable; the rise then pokes the control.
        Vector2 target = kFingertipTarget;
        if (Button* b = HeldControl())
            if (RectTransform* r = b->gameObject->GetComponent<RectTransform>()) {
                const Vector2 sz = r->size();
                // For a control of 200 by 80 this gives {min(50, 30), 40 + 4} = {30, 44}. Small
                // controls get a smaller sideways offset, so the tip stays over their width.
                target = {std::min(sz.x * 0.25f, kFingertipTarget.x), sz.y * 0.5f + kFingertipGap};
            }
        const Vector2 tip{sx * target.x, pointUp ? -target.y : target.y};
        // A half turn negates both coordinates after the mirror, hence the signs when pointing
        // down. These must agree with the rotation and scale set below, or the tip misses its
        // target.
        const Vector2 o = pointUp ? Vector2{kFingertip.x * sx, kFingertip.y} : Vector2{-kFingertip.x * sx, -kFingertip.y};
        // With target {30, 44} and no mirror, pointing up gives (30 + 17.19, -44 - 50.70) =
        // (47.19, -94.70); pointing down gives (12.81, 94.70).
        RectOf(glove)->SetAnchoredPosition({tip.x - o.x, tip.y - o.y});
        glove->transform.localRotationZ = pointUp ? 0.f : 180.f;
        glove->transform.localScale = {sx, 1, 1};
    }
}

void TutorialController::Start() {
    // Both children are found by the names buildHand gives them; a name changed there has to
    // change here too.
    backdrop_ = gameObject->FindChild("Backdrop");
    if (RectTransform* a = arrow.get()) glove_ = a->gameObject->FindChild("Hand");
    FitToScreen();
    // The hand keeps beckoning while the battle stands frozen for a lesson.
    if (RectTransform* a = arrow.get())
        arrowTween_ = a->DOAnchorPosY(kArrowRise, kArrowTime)
                          .SetEase(Ease::Linear)
                          .SetLoops(-1, LoopType::Yoyo)
                          .SetUpdate(true)
                          .SetTarget(a->gameObject);
}

// Looks at the hand's direct children each time instead of trusting held_, so a control already
// sent home no longer counts. Children waiting to be destroyed are skipped.
Button* TutorialController::HeldControl() const {
    for (auto& ch : gameObject->children())
        if (!ch->IsPendingDestroy())
            if (auto* b = ch->GetComponent<Button>()) return b;
    return nullptr;
}

bool TutorialController::OwnerAlive() const {
    switch (owner_) {
        case Owner::Map: return static_cast<bool>(_selectMap);
        // A window already marked for destruction counts as gone, so the hand does not wait for
        // the reference to clear. The three upgrade screens are treated the same way.
        case Owner::Window: return static_cast<bool>(_windowStage) && !_windowStage->gameObject->IsPendingDestroy();
        case Owner::Battle: return static_cast<bool>(_UIGamePlay);
        case Owner::Win: return static_cast<bool>(_systemWin);
        case Owner::Hub: return static_cast<bool>(_main);
        case Owner::Hero: return static_cast<bool>(_systemHero) && !_systemHero->gameObject->IsPendingDestroy();
        case Owner::Weapon: return static_cast<bool>(_systemWeapon) && !_systemWeapon->gameObject->IsPendingDestroy();
        case Owner::Skill: return static_cast<bool>(_systemSkill) && !_systemSkill->gameObject->IsPendingDestroy();
        // An unbound hand has no screen to lose.
        case Owner::None: return true;
    }
    return true;
}

void TutorialController::LateUpdate() {
    if (finished_ || gameObject->IsPendingDestroy()) return;
    FitToScreen();
    if (!isStart) return;
    // Adopts a control that was placed in the hand without RememberHome. Once one is known it is
    // not replaced here.
    if (!heldSeen_)
        if (Button* b = HeldControl()) {
            held_ = b;
            heldSeen_ = true;
        }
    // heldSeen_ tells "no control yet" from "the control is gone": held_ is empty in both cases,
    // and only the second should end the hand.
    const bool controlGone = heldSeen_ && (!held_ || held_->gameObject->IsPendingDestroy());
    if (controlGone || !OwnerAlive()) PutEverythingBack();
}

void TutorialController::ReleaseHeld() {
    // Does nothing when the control has already left the hand, so a step may release early and
    // still call Finish, which releases again.
    Button* b = HeldControl();
    if (!b) return;
#ifdef BG_TUT_SCREEN_SEAM
    // ScreenTutorial's binding does not go through RememberHome, so home_ is not filled in for
    // these two screens and ScreenTutorial returns the control itself.
    if (owner_ == Owner::Hero || owner_ == Owner::Weapon) {
        ScreenTutorial::PutBack(b);
        return;
    }
#endif
    if (owner_ == Owner::Battle) return;  // the director takes its own buttons home
    // home_ describes the remembered control only; another button found in the hand must not be
    // sent to that place.
    if (homeKnown_ && b == held_.get()) TutorialHook::PutBack(b, home_);
}

void TutorialController::Finish() {
    if (finished_) return;
    // Set before anything else, so a repeated call, a second tap or the watch in LateUpdate stops
    // at the flag while the destruction is still pending.
    finished_ = true;
    // The control is a child of the hand by now and would be destroyed along with it if it stayed.
    ReleaseHeld();
    Destroy(gameObject);
}

void TutorialController::PutEverythingBack() {
    // The tutorial counters are left as they are, so a step cut short this way is not counted as
    // done.
    Log::Debug("Tutorial: the highlighted control or its screen went away; the hand is taken down");
    if (owner_ == Owner::Battle)
        if (UIGamePlay* d = _UIGamePlay.get()) {
            // The double-jump lesson freezes the battle; the first battle holds
            // its spawner and hides pause until the last lesson.
            if (Time::timeScale == 0.f) Time::timeScale = 1.f;
            // Later phases also highlight battle buttons, but they get no pause button or spawner
            // handed back here.
            if (GameManager::Tutorial == 0) {
                if (Button* p = d->btnPause.get()) p->gameObject->SetActive(true);
                if (SpawnEnemy* s = d->_SpawnEnemy.get()) s->ContinueInstance();
            }
        }
    Finish();
}

// ---- the step machine -----------------------------------------------------------

void TutorialController::OnclickHandTutorial() {
    // Needs a bound hand, and ignores further taps between Finish and the actual destruction.
    if (!isStart || finished_) return;
    // T and N are references, so assigning them moves the shared progress at once. Steps that
    // change them do so before the button's action, so whatever the action opens already sees the
    // new step.
    int& T = GameManager::Tutorial;
    int& N = GameManager::TutorialNoSave;
    // At most one of these five pointers is set, the one for the owner. The others are null and
    // make step() fail, so equal counters on another screen do nothing.
    MainController* hub = owner_ == Owner::Hub ? _main.get() : nullptr;
    SelectMapController* map = owner_ == Owner::Map ? _selectMap.get() : nullptr;
    WindowStage* window = owner_ == Owner::Window ? _windowStage.get() : nullptr;
    UIGamePlay* battle = owner_ == Owner::Battle ? _UIGamePlay.get() : nullptr;
    SystemWinController* win = owner_ == Owner::Win ? _systemWin.get() : nullptr;
    // A step runs only on the screen it belongs to; any other pair does
    // nothing and the hand stays.
    auto step = [&](int t, int n, bool onScreen) { return T == t && N == n && onScreen; };

    // ---- phase 0: the first battle ----
    if (step(0, 0, hub)) {
        N = 1;
        // The hand is not finished here. A second tap finds (0, 1) on the hub, which matches no
        // step, and LateUpdate clears the hand if the hub goes away.
        hub->OnclickStart();
        return;
    }
    if (step(0, 1, map)) {
        N = 2;
        // Returns the stage button to the map before its window opens; Finish then has nothing
        // left to release.
        ReleaseHeld();
        map->OnclickStage(0);
        Finish();
        return;
    }
    if (step(0, 2, window)) {
        N = 3;
        window->OnclickBattle();
        return;
    }
    if (step(0, 3, battle)) {
        N = 4;
        battle->OnclickJump();
        battle->AfterTutorialJump();
        Finish();
        // The return is needed: N is 4 now on the same battle, so the next test would match and
        // one tap would run two lessons.
        return;
    }
    if (step(0, 4, battle)) {
        N = 5;
        // Restarts the frozen battle first, so the second jump happens in running time.
        Time::timeScale = 1;
        battle->OnclickJump();
        battle->AfterTutorialDoubleJump();
        Finish();
        return;
    }
    if (step(0, 5, battle)) {
        N = 6;
        battle->OnclickAttack();
        battle->AfterTutorialAttack();
        Finish();
        return;
    }
    if (step(0, 6, battle)) {
        N = 7;
        battle->OnclickGun();
        battle->AfterTutorialGun();
        Finish();
        return;
    }
    if (step(0, 7, battle)) {
        // Neither counter moves in this step, so the flag set by Finish is what keeps a second tap
        // from matching (0, 7) again.
        battle->OnclickSkill1();
        battle->AfterTutorialSkill1();
        Finish();
        return;
    }
    // ---- the win screen's Home (after the first battle and the fifth stage) ----
    if ((step(1, 10, win) || step(11, 10, win))) {
        win->OnclickHome();
        return;
    }
    // ---- phases 1 to 4: the upgrade screens and the second map visit ----
    if (step(1, 0, hub)) {
        N = 1;
        hub->OnclickHero();
        hub->btnComeBack(0);
        Finish();
        return;
    }
    if (step(2, 0, hub) || step(11, 0, hub)) {
        // Phases 2 and 11 open the same screen with N at 1; there T decides between the upgrade
        // (2) and the wing (11).
        N = 1;
        hub->OnclickWeapon();
        hub->btnComeBack(1);
        Finish();
        return;
    }
    if (step(3, 0, hub)) {
        N = 1;
        hub->OnclickSkill();
        hub->btnComeBack(2);
        Finish();
        return;
    }
#ifdef BG_TUT_HERO
    if (SystemHero* hero = owner_ == Owner::Hero ? dynamic_cast<SystemHero*>(_systemHero.get()) : nullptr) {
        if (step(1, 1, hero)) {
            // The phase advances with the upgrade, not with closing the screen. The close button
            // is therefore tested as (2, 10), and the same pattern returns for the weapon and
            // skill screens.
            T = 2;
            N = 10;
            hero->OnclickUgrade();
            hero->AfterTutorialUpgrade();
            Finish();
            return;
        }
        if (step(2, 10, hero)) {
            // Back to 0, so the hub's next step, (2, 0), can match.
            N = 0;
            // Finish comes before the close, so the hand no longer watches a screen that is about
            // to go.
            Finish();
            hero->OnclickCloseTut();
            return;
        }
    }
#endif
#ifdef BG_TUT_WEAPON
    if (SystemWeapon* weapon = owner_ == Owner::Weapon ? dynamic_cast<SystemWeapon*>(_systemWeapon.get()) : nullptr) {
        if (step(2, 1, weapon)) {
            T = 3;
            N = 10;
            weapon->OnclickUpgradeWeapon();
            weapon->AfterTutorialUpgrade();
            Finish();
            return;
        }
        if (step(3, 10, weapon) || step(12, 10, weapon)) {
            // T stays at 3 or 12, so the hub continues with the skill screen or with the end of
            // the tutorial.
            N = 0;
            Finish();
            weapon->OnclickCloseTut();
            return;
        }
        if (step(11, 1, weapon)) {
            N = 2;
            weapon->OnclickBtnAll(2);
            weapon->AfterTutorialPickWing();
            Finish();
            return;
        }
        if (step(11, 2, weapon)) {
            // Unlocking leads to one more step than upgrading: 9 is the pick, and 10 then closes
            // the screen.
            T = 12;
            N = 9;
            weapon->OnclickUnlock();
            weapon->AfterTutorialUnlock();
            Finish();
            return;
        }
        if (step(12, 9, weapon)) {
            N = 10;
            weapon->OnclickPick();
            // The pick button goes home before the close button is lifted:
            // it must not go down with this hand.
            ReleaseHeld();
            weapon->AfterTutorialUpgrade();
            Finish();
            return;
        }
    }
#endif
#ifdef BG_TUT_SKILL
    if (SystemSkill* skill = owner_ == Owner::Skill ? dynamic_cast<SystemSkill*>(_systemSkill.get()) : nullptr) {
        if (step(3, 1, skill)) {
            T = 4;
            N = 10;
            skill->OnclickUgrade();
            skill->AfterTutorialUpgrade();
            Finish();
            return;
        }
        if (step(4, 10, skill)) {
            // Leaves (4, 0), which the hub answers with the second visit to the map.
            N = 0;
            Finish();
            skill->OnclickCloseTut();
            return;
        }
    }
#endif
    if (step(4, 0, hub)) {
        N = 1;
        hub->OnclickStart();
        return;
    }
    if (step(4, 1, map)) {
        N = 2;
        ReleaseHeld();
        // Stage indices start at 0, so this is the second stage; the first visit opened index 0.
        map->OnclickStage(1);
        Finish();
        return;
    }
    if (step(4, 2, window)) {
        // Both counters are set before the battle starts, because the master summon is tested as
        // (5, 0). Bind raises N for a battle in phase 0 only, so the 0 survives.
        T = 5;
        N = 0;
        window->OnclickBattle();
        return;
    }
    // ---- phases 5 and 6: the master summon and the unit call ----
    if (step(5, 0, battle)) {
        T = 6;
        battle->OnclickSpecial();
        battle->AfterTutorialSpecial();
        Finish();
        // Without this return the next test would match as well, since (6, 0) belongs to the same
        // battle, and one tap would use up both lessons.
        return;
    }
    if (step(6, 0, battle)) {
        // No step here answers phase 10, so taps have no effect until the phase changes again.
        T = 10;
        // The lesson's unit is free: no gems, and the button stays for a paid call.
        battle->CallUnit();
        Finish();
        return;
    }
    // ---- phase 12: back to the map, and the tutorial is over ----
    if (step(12, 0, hub)) {
        // No step matches 20, so it ends the tutorial; TestGame stores the same value to skip it.
        T = 20;
        Finish();
        hub->OnclickStart();
        return;
    }
}

// ---- registration -----------------------------------------------------------------

void TutorialController::RegisterTemplates() { Resources::RegisterTemplate("Tutorial", buildHand); }

void TutorialController::RegisterHooks() {
    // The type of the owner selects the binding. An owner of another type leaves isStart false,
    // and taps on that hand are ignored.
    TutorialHook::bind = [](GameObject* hand, Component* owner, Button* control, const TutorialHook::Home& home) {
        TutorialController* tc = handOf(hand);
        if (!tc) return;
        if (auto* m = dynamic_cast<MainController*>(owner)) tc->MainControllerTut(m);
        else if (auto* s = dynamic_cast<SelectMapController*>(owner)) tc->SelectMapTut(s);
        else if (auto* w = dynamic_cast<WindowStage*>(owner)) tc->WindowStageTut(w);
        tc->RememberHome(control, home);
    };
    TutorialHook::onclickHand = [](GameObject* hand) {
        if (TutorialController* tc = handOf(hand)) tc->OnclickHandTutorial();
    };
    SystemWinController::tutorialHandBinder = [](GameObject* hand, Component* screen) -> std::function<void()> {
        TutorialController* tc = handOf(hand);
        auto* win = dynamic_cast<SystemWinController*>(screen);
        // The empty function means there is no tap handler; a caller has to test it before calling
        // it.
        if (!tc || !win) return {};
        tc->SystemWinControllerTut(win);
        if (Button* home = win->btnHome.get()) {
            // The home is read at this moment, so the Home button must still be in its own place
            // when the win screen calls this.
            tc->RememberHome(home, homeOf(home));
            home->heldBy = hand;
        }
        return tapOf(tc);
    };
#ifdef BG_TUT_SCREEN_SEAM
    ScreenTutorial::bindHand = [](GameObject* hand, Component* owner, Button* control) {
        TutorialController* tc = handOf(hand);
        if (!tc || !control) return;
#ifdef BG_TUT_HERO
        if (auto* h = dynamic_cast<SystemHero*>(owner)) tc->SystemHeroTut(h);
#endif
#ifdef BG_TUT_WEAPON
        if (auto* w = dynamic_cast<SystemWeapon*>(owner)) tc->SystemWeaponTut(w);
#endif
        control->heldBy = hand;
        // This hook attaches the tap itself, while the win and skill hooks return it for the
        // caller to attach.
        control->onClick.AddListener(tapOf(tc));
    };
#endif
#ifdef BG_TUT_SKILL
    SystemSkill::SystemSkillTut = [](GameObject* hand, SystemSkill* owner) -> std::function<void()> {
        TutorialController* tc = handOf(hand);
        if (!tc || !owner) return {};
        tc->SystemSkillTut(owner);
        // Unlike the win screen's hook, this one finds the control among the hand's children, so
        // the button has to be lifted into the hand before the call.
        if (Button* control = tc->HeldControl()) control->heldBy = hand;
        return tapOf(tc);
    };
#endif
}

// Mirrors RegisterTemplates and RegisterHooks. A hook added there must be cleared here too, or a
// screen could still reach the tutorial after its removal.
void TutorialController::RemoveFromGame() {
    Resources::UnregisterTemplate("Tutorial");
    TutorialHook::bind = nullptr;
    TutorialHook::onclickHand = nullptr;
    SystemWinController::tutorialHandBinder = nullptr;
#ifdef BG_TUT_SCREEN_SEAM
    ScreenTutorial::bindHand = nullptr;
#endif
#ifdef BG_TUT_SKILL
    SystemSkill::SystemSkillTut = nullptr;
#endif
}

void TutorialController::RegisterConsoleFields() {
    auto c = ConsoleClass<TutorialController>::Component();
    // The binding lives in the battle's base; read it through the hand.
    c.Computed("isStart", [](const TutorialController& t) { return std::string(t.isStart ? "true" : "false"); });
    CONSOLE_FIELD(c, arrow);
    CONSOLE_FIELD(c, _main);
    CONSOLE_FIELD(c, _selectMap);
    CONSOLE_FIELD(c, _windowStage);
    c.Computed("_UIGamePlay", [](const TutorialController& t) {
        return std::string(t._UIGamePlay ? t._UIGamePlay->gameObject->name : "none");
    });
    CONSOLE_FIELD(c, _systemWin);
    // Shows what sits in the hand right now, so it reads "none" once the control has gone home,
    // even if held_ still refers to it.
    c.Computed("held", [](const TutorialController& t) {
        Button* b = t.HeldControl();
        return b ? b->gameObject->name : std::string("none");
    });
    c.Computed("owner", [](const TutorialController& t) { return t.OwnerName(); });
    // Prints the shared counters, not anything of this hand: "0 3" is the jump lesson of the first
    // battle.
    c.Computed("step", [](const TutorialController&) {
        return std::to_string(GameManager::Tutorial) + " " + std::to_string(GameManager::TutorialNoSave);
    });
    c.Computed("backdrop", [](const TutorialController& t) {
        GameObject* b = t.gameObject->FindChild("Backdrop");
        if (!b) return std::string("none");
        Vector2 corner[4];
        RectOf(b)->GetWorldCorners(corner);
        // Two opposite corners, x before y, are enough to compare the backdrop with the screen.
        return std::to_string(corner[0].x) + " " + std::to_string(corner[0].y) + " " + std::to_string(corner[2].x) +
               " " + std::to_string(corner[2].y);
    });
    // Swings between 0 and kArrowRise while the tween runs, so two readings that differ show that
    // the hand is moving.
    c.Computed("arrowY", [](const TutorialController& t) {
        RectTransform* a = t.arrow.get();
        return a ? std::to_string(a->anchoredPosition().y) : std::string("none");
    });
}
